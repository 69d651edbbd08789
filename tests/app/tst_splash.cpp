/*
 * Drives the start-up splash directly in the test process and reads back its progress, status text
 * and visibility. Each splash is held in a QPointer because it can disappear without the test
 * deleting it: after finish() it closes and destroys itself, and the pointer turns null. Tests
 * that do not call finish() delete the splash themselves.
 */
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
        splash->setProgress("a", 0.4);
        QCOMPARE(splash->progress(), 0.4);
        // A lower value changes the text to "b" but leaves the progress at 0.4; the 3.0 below is
        // cut to 1.0.
        splash->setProgress("b", 0.2);
        QCOMPARE(splash->progress(), 0.4);
        QCOMPARE(splash->statusText(), "b");
        splash->setProgress("c", 3.0);
        QCOMPARE(splash->progress(), 1.0);
        delete splash;
        kelm::startup::announceStep(splash, kelm::startup::StartStep::Window); // a gone splash: nothing
    }

    void startStepsAnnounceInOrder()
    {
        QPointer<kelm::ui::SplashScreen> splash = new kelm::ui::SplashScreen("0.1.29");
        kelm::startup::announceStep(splash, kelm::startup::StartStep::UpdateCheck);
        QCOMPARE(splash->progress(), 0.08);
        QCOMPARE(splash->statusText(), QString::fromUtf8("업데이트 확인 중…"));
        kelm::startup::announceStep(splash, kelm::startup::StartStep::Window);
        QCOMPARE(splash->progress(), 0.92);
        QCOMPARE(splash->statusText(), QString::fromUtf8("화면 여는 중…"));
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
        // Called only after the block has destroyed the dialog.
        splash->showAgain();
        QVERIFY(splash->isVisible());
        QVERIFY(!splash->hiddenForDialog());
        delete splash;
    }

    void finishClosesAfterMinimumTime()
    {
        // Started before the splash is built, so the reading covers the splash's whole life. It
        // must be gone within 5 seconds of finish(), yet not before 850 ms on this clock.
        QElapsedTimer up;
        up.start();
        QPointer<kelm::ui::SplashScreen> splash = new kelm::ui::SplashScreen("0.1.29");
        QWidget window;
        window.show();
        splash->finish(&window);
        QCOMPARE(splash->progress(), 1.0);
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 5000);
        QVERIFY(up.elapsed() >= 850);
    }

    void noSplashOffscreen()
    {
        QCOMPARE(kelm::ui::splashEnabled(true), false);
        QCOMPARE(kelm::ui::splashEnabled(false), false); // tests run on "offscreen"
    }
};

VASK_TEST_CLASS(SplashScreenTest)
#include "tst_splash.moc"
