// The fullscreen output: the display button opens a real top-level window on the chosen screen
// (two 1920 x 1080 screens: side by side offscreen, or two X screens of one Xvfb), which Esc and
// a double-click on the operator's own monitor switch off; the window follows the route, the
// second output's display and the main window's minimising.
#include "common/testmain.h"
#include "render/outputframes.h"
#include "tst_mainwindow_commands_rig.h"
#include "ui/main/panelbutton.h"
#include "ui/main/topbar.h"
#include "ui/output/fullscreenoutput.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace kelm;
using namespace commandstest;

namespace {

const QString kCoverHint =
    QStringLiteral("전체 화면 출력이 이 모니터를 덮고 있습니다. Esc 키나 더블클릭으로 끌 수 있습니다.");

QString outputTitle()
{
    return QStringLiteral("%1 전체 화면").arg(QCoreApplication::applicationName());
}

// The shown fullscreen window among the top-level widgets; null when there is none.
QWidget *shownOutput()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == outputTitle())
            return widget;
    }
    return nullptr;
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void clickDisplayButton(WindowRig &rig)
{
    ui::PanelButton *button = rig.main().findChild<ui::TopBar *>()->displayButton;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->arrowRect().left() / 2, button->height() / 2));
}

// An engine, a render engine on a stand-in compositor and a host for the fullscreen outputs.
struct OutputRig
{
    monitortest::MonitorRig rig;
    QWidget host;
    std::unique_ptr<ui::FullscreenOutput> output;

    explicit OutputRig(bool monitorWindows, int index = 1) : rig(monitorWindows)
    {
        host.resize(800, 600);
        host.setScreen(QGuiApplication::primaryScreen());
        host.show();
        output = std::make_unique<ui::FullscreenOutput>(*rig.engine, rig.render.get(), &host, index);
        output->applySettings(Settings());
    }
    ~OutputRig()
    {
        output.reset();
        flushDeletes();
    }
    void fullscreen(bool on) { QVERIFY(rig.call(on ? QStringLiteral("FullscreenOn") : QStringLiteral("FullscreenOff")).ok); }
    void route(int source, quint32 overlays = 65535)
    {
        OutputRoute &r = rig.engine->mutableState().outputRoutes[size_t(4 + output->index() - 1)];
        r.source = source;
        r.overlays = overlays;
        rig.engine->markChanged(true);
    }
};

} // namespace

class FullscreenOutputTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(QGuiApplication::screens().size() >= 2);
    }
    void cleanup() { flushDeletes(); }

    // The display button lights and a window shows the program on the chosen display; on the
    // operator's own monitor the status bar says how to switch it off, and a double-click does.
    void displayButtonOpensTheOutput_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("covers");
        QTest::addRow("automatic: the screen without the window") << 0 << 1 << false;
        QTest::addRow("display 2") << 2 << 1 << false;
        QTest::addRow("display 1, the operator's own") << 1 << 0 << true;
        QTest::addRow("a display that is not there") << 7 << 1 << false;
    }
    void displayButtonOpensTheOutput()
    {
        QFETCH(int, display);
        QFETCH(int, screen);
        QFETCH(bool, covers);
        Settings settings;
        settings.displayFullscreenDisplay = display;
        WindowRig rig(settings);
        rig.main().setGeometry(100, 100, 1600, 900);
        rig.main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.main()));
        QCOMPARE(rig.main().screen(), QGuiApplication::primaryScreen());

        clickDisplayButton(rig);
        QVERIFY(rig.engine().state().fullscreen);
        QWidget *output = shownOutput();
        QVERIFY(output);
        QVERIFY(output->isWindow());
        QCOMPARE(output->screen(), QGuiApplication::screens().at(screen));
        QCOMPARE(output->geometry(), QGuiApplication::screens().at(screen)->geometry());
        QVERIFY(output->isFullScreen());
        QVERIFY(output->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(rig.statusMessage() == kCoverHint, covers);

        // A double-click turns it off only where it hides the operator's own monitor.
        QTest::mouseDClick(output, Qt::LeftButton, {}, output->rect().center());
        QCOMPARE(rig.engine().state().fullscreen, !covers);
        if (!covers)
            clickDisplayButton(rig);
        QVERIFY(!rig.engine().state().fullscreen);
        QVERIFY(!shownOutput());
        flushDeletes();
    }

    // Esc switches the output off whichever window has the keyboard.
    void escapeSwitchesItOff()
    {
        WindowRig rig;
        rig.main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.main()));
        clickDisplayButton(rig);
        QWidget *output = shownOutput();
        QVERIFY(output);
        QTest::keyClick(output, Qt::Key_Escape);
        QVERIFY(!rig.engine().state().fullscreen);
        QVERIFY(!shownOutput());
    }

    // With the compositor's own monitor window, that window is the output.
    void compositorWindowIsTheOutputWhenItHasOne()
    {
        OutputRig rig(true);
        QVERIFY(!rig.output->isActive());
        rig.fullscreen(true);
        QVERIFY(rig.output->isActive());
        QWindow *window = rig.output->outputWindow();
        QVERIFY(window);
        QVERIFY(!shownOutput()); // no painted widget
        QCOMPARE(window->title(), outputTitle());
        QVERIFY(window->flags() & Qt::WindowDoesNotAcceptFocus);
        QCOMPARE(window->screen(), QGuiApplication::screens().at(1));
        QCOMPARE(window->geometry(), QGuiApplication::screens().at(1)->geometry());
        QPointer<QWindow> guard(window);
        rig.fullscreen(false);
        QVERIFY(!rig.output->isActive());
        flushDeletes();
        QVERIFY(!guard);
    }

    // A custom rectangle gives a normal frameless window at that place on the display; a
    // rectangle with no width keeps the whole display.
    void customRectangle_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QRect>("expected"); // from display 2's top left corner
        QTest::addColumn<bool>("fullScreen");
        QTest::addRow("a part of display 2") << 640 << QRect(100, 50, 640, 360) << false;
        QTest::addRow("no width") << 0 << QRect(0, 0, 1920, 1080) << true;
    }
    void customRectangle()
    {
        QFETCH(int, width);
        QFETCH(QRect, expected);
        QFETCH(bool, fullScreen);
        QScreen *display2 = QGuiApplication::screens().at(1);
        QCOMPARE(display2->size(), QSize(1920, 1080));
        OutputRig rig(false);
        Settings settings;
        settings.displayFullscreenDisplay = 2;
        settings.displayFullscreenPositionOn = true;
        settings.displayFullscreenX = 100;
        settings.displayFullscreenY = 50;
        settings.displayFullscreenW = width;
        settings.displayFullscreenH = 360;
        rig.output->applySettings(settings);
        rig.fullscreen(true);
        QWidget *output = shownOutput();
        QVERIFY(output);
        QCOMPARE(output->screen(), display2);
        QCOMPARE(output->geometry(), expected.translated(display2->geometry().topLeft()));
        QCOMPARE(output->isFullScreen(), fullScreen);
    }

    // The window is made again when what it shows changes, and never reused.
    void routeChangeRebuildsTheWindow()
    {
        OutputRig rig(false);
        OutputFrames frames(*rig.rig.engine, *rig.rig.cache, *rig.rig.render);
        rig.output->setOutputFrames(&frames);
        rig.fullscreen(true);
        QPointer<QWidget> first = shownOutput();
        QVERIFY(first);
        rig.route(int(OutputTargetKind::Output)); // the same key: the same window
        QCOMPARE(shownOutput(), first.data());
        rig.route(int(OutputTargetKind::Output), 65534); // fewer overlays: the route's own picture
        QPointer<QWidget> second = shownOutput();
        QVERIFY(second);
        QVERIFY(second != first);
        flushDeletes();
        QVERIFY(!first);
    }

    void secondOutputFollowsItsDisplay_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<bool>("shown");
        QTest::addRow("not used") << -1 << false;
        QTest::addRow("automatic") << 0 << true;
    }
    void secondOutputFollowsItsDisplay()
    {
        QFETCH(int, display);
        QFETCH(bool, shown);
        OutputRig rig(false, 2);
        OutputsConfig config = rig.rig.engine->settings().outputs;
        config.fullscreen2.display = display;
        rig.rig.engine->setOutputsConfig(config);
        rig.fullscreen(true);
        QCOMPARE(rig.output->isActive(), shown);
        if (shown)
            QCOMPARE(shownOutput()->screen(), QGuiApplication::screens().at(1));
    }

    void closesWhileTheMainWindowIsMinimised()
    {
        OutputRig rig(false);
        Settings settings;
        settings.displayFullscreenMinimise = true;
        rig.output->applySettings(settings);
        rig.fullscreen(true);
        QVERIFY(rig.output->isActive());
        rig.output->setMainWindowMinimised(true);
        QVERIFY(!rig.output->isActive());
        rig.output->setMainWindowMinimised(false);
        QVERIFY(rig.output->isActive());
    }

    // Without anything to draw the picture the switch goes back off: the button never claims
    // an output that is not there.
    void withoutARendererTheSwitchGoesOff()
    {
        monitortest::MonitorRig engineRig;
        QWidget host;
        ui::FullscreenOutput output(*engineRig.engine, nullptr, &host, 1);
        output.applySettings(Settings());
        QVERIFY(engineRig.call(QStringLiteral("FullscreenOn")).ok);
        QVERIFY(!output.isActive());
        QVERIFY(!engineRig.state().fullscreen);
    }
};

VASK_TEST_CLASS(FullscreenOutputTest)
#include "tst_fullscreenoutput.moc"
