#include "common/testmain.h"

#include "app/startup.h"
#include "ui/splashscreen.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// The start-up splash: progress that only rises, hiding for dialogs, and the timed close.
class SplashScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void progressOnlyRises()
    {
        QPointer<kelm::ui::SplashScreen> splash = new kelm::ui::SplashScreen("0.1.29");
        kelm::ui::SplashScreen::setStep(splash, "a", 0.4);
        QCOMPARE(splash->progress(), 0.4);
        kelm::ui::SplashScreen::setStep(splash, "b", 0.2);
        QCOMPARE(splash->progress(), 0.4);
        QCOMPARE(splash->stepText(), "b");
        kelm::ui::SplashScreen::setStep(splash, "c", 3.0);
        QCOMPARE(splash->progress(), 1.0);
        delete splash;
        kelm::ui::SplashScreen::setStep(splash, "gone", 0.5);
        kelm::startup::announceStep(splash, kelm::startup::StartStep::Window);
        kelm::ui::SplashScreen::finish(splash, nullptr);
    }

    void startStepsAnnounceInOrder()
    {
        QPointer<kelm::ui::SplashScreen> splash = new kelm::ui::SplashScreen("0.1.29");
        kelm::startup::announceStep(splash, kelm::startup::StartStep::UpdateCheck);
        QCOMPARE(splash->progress(), 0.08);
        QCOMPARE(splash->stepText(), QString::fromUtf8("업데이트 확인 중…"));
        kelm::startup::announceStep(splash, kelm::startup::StartStep::Window);
        QCOMPARE(splash->progress(), 0.92);
        QCOMPARE(splash->stepText(), QString::fromUtf8("화면 여는 중…"));
        delete splash;
    }

    void hidesForDialogAndShowsAgain()
    {
        QPointer<kelm::ui::SplashScreen> splash = new kelm::ui::SplashScreen("0.1.29");
        QVERIFY(splash->isVisible());
        {
            QDialog dialog;
            dialog.show();
            QVERIFY(splash->hiddenForDialog());
            QVERIFY(!splash->isVisible());
        }
        splash->showAgain();
        QVERIFY(splash->isVisible());
        QVERIFY(!splash->hiddenForDialog());
        delete splash;
    }

    void finishClosesAfterMinimumTime()
    {
        QElapsedTimer up;
        up.start();
        QPointer<kelm::ui::SplashScreen> splash = new kelm::ui::SplashScreen("0.1.29");
        QWidget window;
        window.show();
        kelm::ui::SplashScreen::finish(splash, &window);
        QCOMPARE(splash->progress(), 1.0);
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 5000);
        QVERIFY(up.elapsed() >= 850);
    }

    void noSplashOffscreen()
    {
        QCOMPARE(kelm::ui::shouldShowSplash(true), false);
        QCOMPARE(kelm::ui::shouldShowSplash(false), false); // tests run on "offscreen"
    }
};

VASK_TEST_CLASS(SplashScreenTest)
#include "tst_splash.moc"
