// The operator lock in the main window: the lock button's look, closing refused while locked,
// and the tiles' close control; the engine's own calls stay free.
#include "common/testmain.h"
#include "mainwindowrig.h"
#include "ui/inputbar/inputtile.h"
#include "ui/main/footerbar.h"
#include "ui/main/panelbutton.h"
#include "ui/statusbar/statusbarview.h"

#include <QTest>

using kelm::ui::MainWindow;
using mainwindowtest::MainWindowRig;

// The lock is one flag in kelm::ui and not a member of the window, so it outlasts each rig. Every
// test therefore toggles it an even number of times and ends unlocked.
class MainWindowLockTest : public QObject
{
    Q_OBJECT

private:
    // The window reports both lock changes and refused actions in the status bar, so the tests
    // read its message to see what the operator is told.
    static QString statusText(const MainWindowRig &rig)
    {
        return rig.child<kelm::ui::StatusBarView>(QStringLiteral("statusBar"))->message();
    }

private Q_SLOTS:
    void lockButtonShowsTheState()
    {
        MainWindowRig rig;
        MainWindow &window = rig.makeSized(QSize(1600, 900));
        kelm::ui::PanelButton *button = rig.child<kelm::ui::FooterBar>(QStringLiteral("footerBar"))->lockButton;
        window.toggleOperatorLock();
        QVERIFY(kelm::ui::operatorLocked);
        QCOMPARE(button->backgroundColour(), QColor(238, 136, 14));
        QCOMPARE(button->toolTip(), QStringLiteral("잠금 해제"));
        QCOMPARE(statusText(rig), QStringLiteral("잠금: 닫기·입력 닫기·프리셋 열기·녹화 정지를 막습니다"));
        window.toggleOperatorLock();
        QVERIFY(!kelm::ui::operatorLocked);
        // An invalid colour means the button has no colour of its own, so unlocking removes the
        // orange instead of painting another colour.
        QVERIFY(!button->backgroundColour().isValid());
        QCOMPARE(button->toolTip(), QStringLiteral("잠금: 닫기·입력 닫기·프리셋 열기/마지막·녹화 정지 잠금"));
        QCOMPARE(statusText(rig), QStringLiteral("잠금을 풀었습니다"));
    }

    void closingWhileLockedIsRefusedAndTouchesNothing()
    {
        MainWindowRig rig;
        kelm::Settings settings;
        // With this setting a successful close stores the geometry. That gives meaning to the
        // missing key after the refused close: the refusal came before anything was saved.
        settings.optionsRememberWindowPosition = true;
        MainWindow &window = rig.makeSized(QSize(1600, 900), settings);
        window.toggleOperatorLock();
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QCOMPARE(statusText(rig), QStringLiteral("잠금 상태에서는 닫을 수 없습니다"));
        QVERIFY(!QSettings().contains(QStringLiteral("window/geometry")));

        window.toggleOperatorLock();
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
        QVERIFY(!QSettings().value(QStringLiteral("window/geometry")).toByteArray().isEmpty());
    }

    void tileCloseControlIsInertWhileLocked()
    {
        MainWindowRig rig;
        MainWindow &window = rig.makeSized(QSize(1600, 900));
        rig.rig.engine->markInputsChanged(); // the bar builds its tiles from the input list
        // Widgets released with deleteLater stay children until their deferred delete is handled,
        // and no event loop runs here to do that. Without this step the search below could also
        // count replaced tiles.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<kelm::ui::InputTile *> tiles = window.findChildren<kelm::ui::InputTile *>();
        QCOMPARE(tiles.size(), 3);
        window.toggleOperatorLock();
        QTest::mouseClick(tiles.first(), Qt::LeftButton, {}, tiles.first()->closeRect().center());
        QCOMPARE(rig.rig.engine->state().inputs.size(), 3);
        // The lock does not reach the engine: a call from outside still removes an input.
        QVERIFY(rig.rig.call(QStringLiteral("RemoveInput"), QStringLiteral("3")).ok);
        // The engine call takes the count from 3 to 2, where the click on the tile had left it at
        // 3.
        QCOMPARE(rig.rig.engine->state().inputs.size(), 2);

        window.toggleOperatorLock();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The tiles have to be searched again, because the pointers found earlier may belong to
        // tiles that are gone.
        tiles = window.findChildren<kelm::ui::InputTile *>();
        QTest::mouseClick(tiles.first(), Qt::LeftButton, {}, tiles.first()->closeRect().center());
        // The same click now removes an input, which shows that the earlier one did hit the close
        // control and was stopped by the lock.
        QCOMPARE(rig.rig.engine->state().inputs.size(), 1);
    }
};

VASK_TEST_CLASS(MainWindowLockTest)
#include "tst_mainwindow_lock.moc"
