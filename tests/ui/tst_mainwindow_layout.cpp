// The main window's geometry: the worked 1600 x 900 example, the remembered monitor height and
// mixer width, the two drags, the detached mixer, basic mode and the right-hand column's panels.
#include "common/testmain.h"
#include "mainwindowrig.h"
#include "ui/inputbar/categorybar.h"
#include "ui/main/panelbutton.h"
#include "ui/main/topbar.h"
#include "ui/inputbar/inputbar.h"
#include "ui/settings/processpriority.h"
#include "ui/statusbar/statusbarview.h"

#include <QTest>

using kelm::ui::MainWindow;
using mainwindowtest::MainWindowRig;

// The expected numbers all follow from one set of sums, so a changed bar height or gap moves
// several of them at once. Preferences are stored before the window is sized, and dragged values
// are read back through QSettings.
class MainWindowLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExampleRectangles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("expected");
        // Downwards the parts add up to 900: the top bar ends at 28, the monitors run from 29 to
        // 427, the category bar from 431 to 455, the input bar and mixer from 457 to 846, the
        // footer from 848 to 878, and the status bar takes the last 22.
        QTest::addRow("top bar") << "topBar" << QRect(0, 0, 1600, 28);
        // Across, the row is symmetric: margin 7, monitor 662, gap 16, column 230, gap 16, monitor
        // 662, margin 7, which makes 1600. The height of 398 is 370 of video plus 28.
        QTest::addRow("preview") << "previewMonitor" << QRect(7, 29, 662, 398);
        QTest::addRow("transition column") << "transitionColumn" << QRect(685, 29, 230, 402);
        QTest::addRow("program") << "programMonitor" << QRect(931, 29, 662, 398);
        QTest::addRow("category bar") << "categoryBar" << QRect(0, 431, 1600, 24);
        QTest::addRow("mixer") << "mixerPanel" << QRect(1300, 457, 300, 389);
        // The handle sits directly left of the mixer, 1300 - 5 = 1295, and the input bar fills
        // everything from 0 up to it.
        QTest::addRow("drag handle") << "mixerHandle" << QRect(1295, 457, 5, 389);
        QTest::addRow("input bar") << "inputBar" << QRect(0, 457, 1295, 389);
        QTest::addRow("footer") << "footerBar" << QRect(0, 848, 1600, 30);
        QTest::addRow("status bar") << "statusBar" << QRect(0, 878, 1600, 22);
    }

    void workedExampleRectangles()
    {
        QFETCH(QString, name);
        QFETCH(QRect, expected);
        MainWindowRig rig;
        MainWindow &window = rig.makeSized(QSize(1600, 900));
        // The expected rectangles hold only if the central widget fills the whole window, so this
        // is checked before them.
        QCOMPARE(window.centralWidget()->size(), QSize(1600, 900));
        QCOMPARE(rig.rectOf(name), expected);
        QCOMPARE(window.monitorHeight(), 370);
        // With no remembered height the monitors take their natural height, so both values agree.
        QCOMPARE(window.naturalMonitorHeight(), 370);
        QCOMPARE(window.mixerWidth(), 300);
        QVERIFY(rig.child(name)->isVisible());
    }

    void workedExampleDisplayButtonOverColumn()
    {
        MainWindowRig rig;
        rig.makeSized(QSize(1600, 900));
        auto *bar = rig.child<kelm::ui::TopBar>(QStringLiteral("topBar"));
        const QRect button = bar->displayButton->geometry();
        // The middle of the window is also the middle of the transition column, 685 + 230 / 2 =
        // 800. One pixel of slack covers the integer halving of an odd button width.
        QVERIFY2(qAbs(button.left() + button.width() / 2 - 800) <= 1, qPrintable(QString::number(button.left())));
    }

    // 1352 x 900 makes the automatic height 300.
    void rememberedMonitorHeight_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        // A stored height is held between a floor of 248 and the natural height: 100 rises to 248,
        // 500 drops to 300 and 270 stays. The value -1 is not clamped like 100 but means
        // automatic, which gives the natural 300.
        QTest::addRow("below the floor") << 100 << 248;
        QTest::addRow("above natural") << 500 << 300;
        QTest::addRow("between") << 270 << 270;
        QTest::addRow("automatic") << -1 << 300;
    }

    void rememberedMonitorHeight()
    {
        QFETCH(int, stored);
        QFETCH(int, expected);
        MainWindowRig rig;
        rig.storePreference(QStringLiteral("window/monitorVideoHeight"), stored);
        MainWindow &window = rig.makeSized(QSize(1352, 900));
        QCOMPARE(window.naturalMonitorHeight(), 300);
        QCOMPARE(window.monitorHeight(), expected);
        // The monitor widget is 28 pixels taller than its video, so a stored 270 gives a widget of
        // 298.
        QCOMPARE(rig.rectOf(QStringLiteral("previewMonitor")).height(), expected + 28);
    }

    void categoryBarDragStoresHeightOrAutomatic()
    {
        MainWindowRig rig;
        MainWindow &window = rig.makeSized(QSize(1600, 900));
        auto *bar = rig.child<kelm::ui::CategoryBar>(QStringLiteral("categoryBar"));
        // The signals are emitted directly in place of a mouse drag. A negative distance is
        // upwards and shrinks the video: 370 - 50 = 320.
        Q_EMIT bar->resizeDragged(-50);
        QCOMPARE(window.monitorHeight(), 320);
        // The bar follows the monitors: 29 + 320 + 28 + 4 = 381, which is 50 above its place at
        // 431.
        QCOMPARE(rig.rectOf(QStringLiteral("categoryBar")).top(), 29 + 320 + 28 + 4);
        Q_EMIT bar->resizeDragFinished();
        QCOMPARE(QSettings().value(QStringLiteral("window/monitorVideoHeight")).toInt(), 320);
        // Down past the natural height: back to automatic.
        Q_EMIT bar->resizeDragged(80);
        // 320 + 80 = 400 would pass the natural 370, so the height stops there.
        QCOMPARE(window.monitorHeight(), 370);
        Q_EMIT bar->resizeDragFinished();
        // Storing -1 instead of 370 keeps the height tied to the window, so a window of another
        // size gets its own natural height and not a frozen 370.
        QCOMPARE(QSettings().value(QStringLiteral("window/monitorVideoHeight")).toInt(), -1);
    }

    void mixerWidthIsClamped_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        // The limits are 22 and 480. Even a stored width of 3 leaves a strip of the column instead
        // of hiding it.
        QTest::addRow("too wide") << 1000 << 480;
        QTest::addRow("too narrow") << 3 << 22;
        QTest::addRow("in range") << 350 << 350;
    }

    void mixerWidthIsClamped()
    {
        QFETCH(int, stored);
        QFETCH(int, expected);
        MainWindowRig rig;
        rig.storePreference(QStringLiteral("window/mixerWidth"), stored);
        MainWindow &window = rig.makeSized(QSize(1600, 900));
        QCOMPARE(window.mixerWidth(), expected);
        // The panel stays against the right edge, so its left side moves with the width: a stored
        // 1000 becomes 480 and starts at 1120.
        QCOMPARE(rig.rectOf(QStringLiteral("mixerPanel")), QRect(1600 - expected, 457, expected, 389));
        // The 1 and the 4 together are the 5 pixels of the handle. At width 480 the bar is 1115
        // wide and ends where the handle begins.
        QCOMPARE(rig.rectOf(QStringLiteral("inputBar")).width(), 1600 - 1 - expected - 4);
    }

    void mixerHandleDragWidensAndStoresClampedWidth()
    {
        MainWindowRig rig;
        MainWindow &window = rig.makeSized(QSize(1600, 900));
        QWidget *handle = rig.child(QStringLiteral("mixerHandle"));
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(2, 100));
        // Positions are relative to the handle. From 2 to -38 is 40 pixels to the left, and moving
        // left widens the column: 300 + 40 = 340.
        QTest::mouseMove(handle, QPoint(-38, 100));
        QCOMPARE(window.mixerWidth(), 340);
        QCOMPARE(rig.rectOf(QStringLiteral("mixerHandle")).left(), 1600 - 340 - 5);
        // Far past the limit: the column stops at 480, and 480 is what is stored.
        QTest::mouseMove(handle, QPoint(-1000, 100));
        QCOMPARE(window.mixerWidth(), 480);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(-1000, 100));
        // The stored value is the width on screen, not the distance dragged, so the next start
        // finds a width within the limits.
        QCOMPARE(QSettings().value(QStringLiteral("window/mixerWidth")).toInt(), 480);
    }

    void detachedMixerLeavesNoColumn()
    {
        MainWindowRig rig;
        MainWindow &window = rig.makeSized(QSize(1600, 900));
        window.setMixerDetached(true);
        QVERIFY(window.isMixerDetached());
        QVERIFY(!rig.child(QStringLiteral("mixerHandle"))->isVisible());
        // Without the column and its handle the input bar grows to 1596, keeping 4 pixels free.
        QCOMPARE(rig.rectOf(QStringLiteral("inputBar")).width(), 1600 - 4);
        QWidget *mixerWindow = rig.child(QStringLiteral("mixerWindow"));
        QVERIFY(mixerWindow && mixerWindow->isVisible());
        // Detaching moves the one existing panel to another parent; it does not make a second one.
        // The docking checks below look for the same panel under the central widget.
        QCOMPARE(rig.child(QStringLiteral("mixerPanel"))->parentWidget(), mixerWindow);

        // Docking puts the panel back at the remembered width and keeps the window for next time.
        window.setMixerDetached(false);
        QCOMPARE(rig.child(QStringLiteral("mixerPanel"))->parentWidget(), window.centralWidget());
        QCOMPARE(rig.rectOf(QStringLiteral("mixerPanel")), QRect(1300, 457, 300, 389));
        QVERIFY(!mixerWindow->isVisible());
        window.setMixerDetached(true);
        // Comparing pointers shows that the second detach reuses the first window.
        QCOMPARE(rig.child(QStringLiteral("mixerWindow")), mixerWindow);
    }

    void askingForTheFloatingMixerNeverHidesIt()
    {
        MainWindowRig rig;
        MainWindow &window = rig.makeSized(QSize(1600, 900));
        window.setMixerDetached(true);
        QWidget *mixerWindow = rig.child(QStringLiteral("mixerWindow"));
        // Hiding the window directly leaves the mixer detached but out of sight. The toggle then
        // has to bring it back, where a plain flip of the detached state would dock it.
        mixerWindow->hide();
        window.toggleAudioMixer();
        QVERIFY(mixerWindow->isVisible());
        QVERIFY(window.isMixerVisible());
    }

    void closingTheMixerWindowDocksThePanel()
    {
        MainWindowRig rig;
        MainWindow &window = rig.makeSized(QSize(1600, 900));
        window.setMixerDetached(true);
        QWidget *mixerWindow = rig.child(QStringLiteral("mixerWindow"));
        QVERIFY(!mixerWindow->close()); // refused while it holds the panel; the dock follows
        // No event loop runs between close() and these checks, so the docking must already be done
        // when close() returns.
        QVERIFY(!window.isMixerDetached());
        QCOMPARE(rig.child(QStringLiteral("mixerPanel"))->parentWidget(), window.centralWidget());
    }

    void mixerToggleHidesTheColumn()
    {
        MainWindowRig rig;
        MainWindow &window = rig.makeSized(QSize(1600, 900));
        window.toggleAudioMixer();
        QVERIFY(!rig.child(QStringLiteral("mixerPanel"))->isVisible());
        QVERIFY(!rig.child(QStringLiteral("mixerHandle"))->isVisible());
        // The bar gets the same 1596 as with a detached mixer, since in both cases the column
        // takes no room.
        QCOMPARE(rig.rectOf(QStringLiteral("inputBar")).width(), 1596);
        QCOMPARE(window.mixerWidth(), 300); // kept for the column's return
        window.toggleAudioMixer();
        QCOMPARE(rig.rectOf(QStringLiteral("mixerPanel")), QRect(1300, 457, 300, 389));
    }

    void replayPanelTakesTheColumnOnlyWhileAvailable()
    {
        MainWindowRig rig;
        MainWindow &window = rig.makeSized(QSize(1600, 900));
        window.toggleReplayPanel();
        QVERIFY(!window.isReplayPanelShown());

        // The flag is written straight into the engine's state, so the next toggle has to read it
        // at that moment to see that replay is now available.
        rig.rig.engine->mutableState().replay.hasInput = true;
        window.toggleReplayPanel();
        QVERIFY(window.isReplayPanelShown());
        QVERIFY(rig.child(QStringLiteral("replayPanel"))->isVisible());
        QVERIFY(!rig.child(QStringLiteral("mixerPanel"))->isVisible());
        // The replay panel takes exactly the mixer's rectangle, so the rest of the window does not
        // move when they swap.
        QCOMPARE(rig.rectOf(QStringLiteral("replayPanel")), QRect(1300, 457, 300, 389));

        // The mixer replaces the replay panel.
        window.toggleAudioMixer();
        QVERIFY(!window.isReplayPanelShown());
        QVERIFY(rig.child(QStringLiteral("mixerPanel"))->isVisible());

        // Replay going away closes the panel at the next input change.
        window.toggleReplayPanel();
        QVERIFY(window.isReplayPanelShown());
        rig.rig.engine->mutableState().replay.hasInput = false;
        // The panel closes on this announcement of changed inputs; the test does not rely on the
        // flag being noticed by itself.
        rig.rig.engine->markInputsChanged();
        QVERIFY(!window.isReplayPanelShown());
        QVERIFY(!rig.child(QStringLiteral("replayPanel"))->isVisible());
    }

    void appliedSettingsReachTheBars()
    {
        MainWindowRig rig;
        kelm::Settings settings;
        settings.displayInputSize = QStringLiteral("320x240");
        settings.performanceStatusNetwork = false;
        settings.performanceGpuCpuAlerts = true;
        // A maximised start would replace the requested size and with it the numbers checked
        // below.
        settings.optionsStartMaximised = false;
        MainWindow &window = rig.makeSized(QSize(1600, 700), settings);
        window.applyStartupSettings();
        auto *bar = rig.child<kelm::ui::InputBar>(QStringLiteral("inputBar"));
        QCOMPARE(bar->tileWidth(), 320);
        // Only the width is taken from "320x240". The picture height is 180, which is 16:9 for a
        // width of 320, and not the 240 in the text; another 41 pixels are added to it.
        QCOMPARE(bar->tileHeight(), 180 + 41);
        auto *status = rig.child<kelm::ui::StatusBarView>(QStringLiteral("statusBar"));
        QVERIFY(!status->showsNetwork());
        QVERIFY(status->gpuCpuAlerts());
        // Taller tiles leave less room for the monitors: the bar's minimum grows from 166 to 229
        // (393 with the default tiles).
        QCOMPARE(window.naturalMonitorHeight(), 393 - (229 - 166));
    }

    void priorityNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("nice");
        // A lower nice value means a higher priority, so the numbers fall as the names rise.
        QTest::addRow("idle") << "Idle" << true << 19;
        QTest::addRow("below normal") << "BelowNormal" << true << 10;
        QTest::addRow("normal") << "Normal" << true << 0;
        QTest::addRow("above normal") << "AboveNormal" << true << -5;
        QTest::addRow("high") << "High" << true << -10;
        // Names match with their exact case, so "high" is as unknown as a name that is not in the
        // list.
        QTest::addRow("other case") << "high" << false << 0;
        QTest::addRow("realtime") << "Realtime" << false << 0;
    }

    void priorityNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        QFETCH(int, nice);
        int value = 0;
        QCOMPARE(kelm::ui::priorityNiceValue(name, &value), known);
        // Known names are only looked up and not applied, which leaves the test process at its own
        // priority. Only unknown names go to applyProcessPriority, which must refuse them.
        if (known)
            QCOMPARE(value, nice);
        else
            QVERIFY(!kelm::ui::applyProcessPriority(name));
    }

    void basicModeHidesTheStatusBar()
    {
        MainWindowRig rig;
        kelm::Settings settings;
        settings.optionsStartAdvanced = false;
        settings.optionsStartMaximised = false;
        MainWindow &window = rig.makeSized(QSize(1600, 900), settings);
        window.applyStartupSettings();
        QVERIFY(window.isBasicMode());
        QVERIFY(!rig.child(QStringLiteral("statusBar"))->isVisible());
        // The footer moves down by the 22 pixels of the hidden status bar, from 848 to 870, and
        // ends at 900.
        QCOMPARE(rig.rectOf(QStringLiteral("footerBar")), QRect(0, 870, 1600, 30));
        QCOMPARE(rig.rectOf(QStringLiteral("transitionColumn")).width(), 130);
    }
};

VASK_TEST_CLASS(MainWindowLayoutTest)
#include "tst_mainwindow_layout.moc"
