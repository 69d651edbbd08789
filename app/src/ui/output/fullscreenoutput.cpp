/*
 * Keeps one frameless window in step with the engine's fullscreen switch. State changes run
 * sync(), while changes to the outputs or the screens run refresh(); both compare the open
 * window's key with windowKey() and leave the window alone while they match. openWindow() prefers
 * a window made by the compositor and falls back to a painted widget, which shows either the
 * compositor's CPU picture or the frames rendered for the route. Esc or a double-click does not
 * close the window directly but asks the engine to switch fullscreen off, so the engine's state
 * stays in charge.
 */
#include "ui/output/fullscreenoutput.h"

#include "core/engine.h"
#include "core/outputstate.h"
#include "render/compositor.h"
#include "render/outputframes.h"
#include "render/renderengine.h"
#include "ui/callenginefunction.h"
#include "ui/output/displays.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace kelm::ui {
namespace {

// The index is this plus m_index - 1: fullscreen 1 reads entry 4, fullscreen 2 entry 5.
constexpr int kFirstFullscreenRoute = 4; // routes: outputs 1-4, then fullscreen 1 and 2

// Black, then the picture scaled into the widget keeping its aspect and centred; the rectangle
// it was drawn into, empty without a picture.
QRect drawFitted(QWidget *widget, const QImage *picture)
{
    QPainter painter(widget);
    // The whole widget is filled before the early return, because openWindow() sets
    // WA_OpaquePaintEvent and Qt then erases nothing itself.
    painter.fillRect(widget->rect(), Qt::black);
    if (!picture || picture->isNull())
        return QRect();
    // A 1920x1080 picture in a 1280x1024 widget becomes 1280x720 and is drawn at (0, 152), with
    // black bars above and below.
    const QSize size = picture->size().scaled(widget->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((widget->width() - size.width()) / 2, (widget->height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, *picture);
    return target;
}

// The compositor's own program or preview picture, repainted with every rendered frame.
class CpuOutputWindow : public QWidget
{
public:
    CpuOutputWindow(RenderEngine &renderEngine, bool preview) : m_renderEngine(renderEngine), m_preview(preview)
    {
        // The empty qOverload picks update() without arguments from its overloads.
        connect(&renderEngine, &RenderEngine::framesReady, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Fetched anew for each paint; without a compositor the window is plain black.
        Compositor *compositor = m_renderEngine.compositor();
        drawFitted(this, compositor ? compositor->cpuImage(m_preview) : nullptr);
    }

private:
    RenderEngine &m_renderEngine;
    bool m_preview;
};

// The picture the output frames render for this fullscreen output's route; a click on a
// multiview tile puts that input on preview when the multiview allows it.
class RouteOutputWindow : public QWidget
{
public:
    RouteOutputWindow(Engine &engine, OutputFrames &frames, int index)
        : m_engine(engine), m_frames(&frames), m_index(index)
    {
        // The callback holds a bare this, so the sink must be removed before the window is gone;
        // the destructor does that with the id kept here.
        m_sinkId = frames.addFullscreenSink(index, [this](const CpuFrame &frame) {
            m_picture = frame.image;
            update();
        });
    }
    ~RouteOutputWindow() override
    {
        // The QPointer is null if the output frames were destroyed first, and then there is
        // nothing left to unregister from.
        if (m_frames)
            m_frames->removeProgramSink(m_sinkId);
    }

protected:
    // The drawn rectangle is kept because mousePressEvent() needs it to turn a widget position
    // into a picture position.
    void paintEvent(QPaintEvent *) override { m_drawn = drawFitted(this, &m_picture); }

    void mousePressEvent(QMouseEvent *event) override
    {
        const OutputRoute &route = m_engine.state().outputRoutes[size_t(kFirstFullscreenRoute + m_index - 1)];
        const int multiview = route.source == int(OutputTargetKind::MultiView)    ? 0
                              : route.source == int(OutputTargetKind::MultiView2) ? 1
                                                                                  : -1;
        // The test for an empty rectangle also guards the divisions below; it is empty until a
        // picture has been painted.
        if (multiview < 0 || !m_engine.settings().outputs.multiView[size_t(multiview)].clickToSelect
            || m_drawn.isEmpty() || !m_frames) {
            QWidget::mousePressEvent(event);
            return;
        }
        const QPointF at = event->position();
        // Position as a fraction of the picture. With the picture at (0, 152) and 1280x720 in
        // size, a click at (640, 512) gives (0.5, 0.5); a click on a black bar falls outside 0 to
        // 1.
        const QPointF point((at.x() - m_drawn.left()) / m_drawn.width(), (at.y() - m_drawn.top()) / m_drawn.height());
        const int input = m_frames->inputAt(multiview, point);
        // Only an input number above 0 is sent on, but the click counts as handled either way.
        if (input > 0)
            callEngineFunction(m_engine, QStringLiteral("PreviewInput"), QString::number(input));
        event->accept();
    }

private:
    Engine &m_engine;
    QPointer<OutputFrames> m_frames;
    int m_index;
    int m_sinkId = 0;
    QImage m_picture;
    QRect m_drawn;
};

} // namespace

FullscreenOutput::FullscreenOutput(Engine &engine, RenderEngine *renderEngine, QWidget *mainWindow, int index,
                                   OutputFrames *frames)
    : QObject(mainWindow)
    , m_engine(engine)
    , m_renderEngine(renderEngine)
    , m_mainWindow(mainWindow)
    , m_index(std::clamp(index, 1, 2))
    , m_frames(frames)
{
    connect(&engine, &Engine::stateChanged, this, &FullscreenOutput::sync);
    connect(&engine, &Engine::outputsChanged, this, &FullscreenOutput::refresh);
    connect(qApp, &QGuiApplication::screenAdded, this, &FullscreenOutput::refresh);
    connect(qApp, &QGuiApplication::screenRemoved, this, &FullscreenOutput::refresh);
}

FullscreenOutput::~FullscreenOutput()
{
    // The painted widget has no parent that would free it. Deleting a cleared QPointer's null does
    // nothing, so a window that is already gone needs no check.
    delete m_gpuWindow.data();
    delete m_cpuWindow.data();
}

void FullscreenOutput::applySettings(const Settings &settings)
{
    // Only fullscreen 1 is placed from this copy; fullscreen 2 reads the engine's settings in
    // effectiveSettings().
    m_settings = settings;
    refresh();
}

bool FullscreenOutput::isActive() const
{
    return (m_gpuWindow && m_gpuWindow->isVisible()) || (m_cpuWindow && m_cpuWindow->isVisible());
}

QWindow *FullscreenOutput::outputWindow() const
{
    // The compositor's window comes first. A widget's windowHandle() is itself null until its
    // native window exists.
    if (m_gpuWindow)
        return m_gpuWindow;
    return m_cpuWindow ? m_cpuWindow->windowHandle() : nullptr;
}

void FullscreenOutput::setMainWindowMinimised(bool minimised)
{
    // sync() closes the window only if its settings ask for that, and opens it again on restore if
    // the switch is still on.
    m_mainMinimised = minimised;
    sync();
}

FullscreenOutput::Placement FullscreenOutput::effectiveSettings() const
{
    if (m_index == 1) {
        const Settings &s = m_settings;
        return {s.displayFullscreenDisplay, s.displayFullscreenPositionOn, s.displayFullscreenX, s.displayFullscreenY,
                s.displayFullscreenW,       s.displayFullscreenH,          s.displayFullscreenHideCursor,
                s.displayFullscreenOnTop,   s.displayFullscreenMinimise};
    }
    const OutputsConfig::FullscreenWindow &f = m_engine.settings().outputs.fullscreen2;
    // A negative display means that fullscreen 2 is off. sync() tests the raw value for that, so
    // here it is only held to a usable number.
    return {std::max(0, f.display), f.positionOn, f.x, f.y, f.w, f.h, f.hideCursor, f.onTop, f.minimise};
}

QString FullscreenOutput::windowKey() const
{
    // Everything that forces a new window goes into the key: the route's source, input, overlays
    // and mix, and the display number. Position, size, cursor and stacking are not in it, so a
    // change to those alone does not rebuild an open window.
    const OutputRoute &route = m_engine.state().outputRoutes[size_t(kFirstFullscreenRoute + m_index - 1)];
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(route.source)
        .arg(route.input.toString())
        .arg(route.overlays)
        .arg(route.mix)
        .arg(effectiveSettings().display);
}

void FullscreenOutput::sync()
{
    const Placement placement = effectiveSettings();
    const bool enabled = m_index == 1 || m_engine.settings().outputs.fullscreen2.display >= 0;
    // Tested before the key, since an open window whose key still matches must close too when the
    // switch goes off.
    if (!m_engine.state().fullscreen || !enabled || (m_mainMinimised && placement.closeWhenMinimised)) {
        closeWindows();
        return;
    }
    if ((m_gpuWindow || m_cpuWindow) && m_key == windowKey())
        return;
    // openWindow() sets the window pointers without looking at old ones, so the previous window
    // has to go first.
    closeWindows();
    openWindow();
}

void FullscreenOutput::refresh()
{
    if ((m_gpuWindow || m_cpuWindow) && m_key == windowKey())
        return;
    if (m_gpuWindow || m_cpuWindow)
        closeWindows();
    sync();
}

void FullscreenOutput::openWindow()
{
    const OutputRoute &route = m_engine.state().outputRoutes[size_t(kFirstFullscreenRoute + m_index - 1)];
    const Placement placement = effectiveSettings();
    const bool preview = route.source == int(OutputTargetKind::Preview);
    // Direct routes show the program, preview or mix with all overlay channels. Any other route is
    // drawn from the output frames if there are any.
    const bool direct = route.overlays == allOverlayChannels
                        && (route.source == int(OutputTargetKind::Output) || preview
                            || route.source == int(OutputTargetKind::Mix));

    QScreen *screen = screenForDisplay(placement.display);
    QRect rect = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    // The position counts from the display's top left corner: x 100, y 50 on a display that starts
    // at (1920, 0) gives (2020, 50). A width or height of 0 or less leaves the window covering the
    // display.
    if (placement.positionOn && placement.w > 0 && placement.h > 0)
        rect = QRect(rect.topLeft() + QPoint(placement.x, placement.y), QSize(placement.w, placement.h));
    // Only a window that matches the screen exactly gets the full screen state; a smaller or
    // shifted one keeps its own rectangle.
    const bool fullscreenMode = screen && rect == screen->geometry();
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    if (placement.onTop)
        flags |= Qt::WindowStaysOnTopHint;
    const QString title = QCoreApplication::translate("kelm::ui::FullscreenOutput", "%1 전체 화면")
                              .arg(QCoreApplication::applicationName());

    Compositor *compositor = m_renderEngine ? m_renderEngine->compositor() : nullptr;
    // Without output frames even a route that is not direct uses the compositor's window. A null
    // window from the compositor leads to the painted widget below.
    if ((direct || !m_frames) && compositor) {
        if (QWindow *window = compositor->createMonitorWindow(preview ? 1 : 0)) {
            window->setFlags(flags);
            window->setTitle(title);
            if (screen)
                window->setScreen(screen);
            window->setGeometry(rect);
            if (placement.hideCursor)
                window->setCursor(Qt::BlankCursor);
            // Lets eventFilter() see Esc and double-clicks on a window whose class is not ours.
            window->installEventFilter(this);
            // Full screen without taking the keyboard from the operator's window.
            if (fullscreenMode)
                window->setWindowStates(Qt::WindowFullScreen);
            window->show();
            m_gpuWindow = window;
        }
    }
    if (!m_gpuWindow) {
        QWidget *widget = nullptr;
        if (m_frames && !direct)
            widget = new RouteOutputWindow(m_engine, *m_frames, m_index);
        else if (m_renderEngine)
            widget = new CpuOutputWindow(*m_renderEngine, preview);
        if (!widget) {
            // Nothing can draw the picture: the switch must not stay on without a window.
            callEngineFunction(m_engine, QStringLiteral("FullscreenOff"));
            return;
        }
        // Both widgets paint their full area through drawFitted(), so Qt need not clear it first.
        widget->setAttribute(Qt::WA_OpaquePaintEvent);
        widget->setWindowFlags(flags);
        widget->setWindowTitle(title);
        widget->setAttribute(Qt::WA_ShowWithoutActivating);
        if (screen)
            widget->setScreen(screen);
        widget->setGeometry(rect);
        if (placement.hideCursor)
            widget->setCursor(Qt::BlankCursor);
        widget->installEventFilter(this);
        if (fullscreenMode)
            widget->setWindowState(Qt::WindowFullScreen);
        widget->show();
        m_cpuWindow = widget;
    }
    // Stored only once a window exists; sync() and refresh() compare against it.
    m_key = windowKey();
    if (coversMainWindowScreen())
        Q_EMIT message(QCoreApplication::translate(
            "kelm::ui::FullscreenOutput", "전체 화면 출력이 이 모니터를 덮고 있습니다. Esc 키나 더블클릭으로 끌 수 있습니다."));
}

void FullscreenOutput::closeWindows()
{
    // The member is cleared before hide(), so isActive() and eventFilter() no longer count the
    // window as open. deleteLater() is needed because this can run from the window's own key or
    // mouse event, by way of FullscreenOff.
    if (QWindow *window = m_gpuWindow) {
        m_gpuWindow = nullptr;
        window->removeEventFilter(this);
        window->hide();
        window->deleteLater();
    }
    if (QWidget *widget = m_cpuWindow) {
        m_cpuWindow = nullptr;
        widget->removeEventFilter(this);
        widget->hide();
        widget->deleteLater();
    }
    m_key.clear();
}

bool FullscreenOutput::coversMainWindowScreen() const
{
    if (!m_mainWindow)
        return false;
    const QScreen *screen = m_gpuWindow ? m_gpuWindow->screen() : m_cpuWindow ? m_cpuWindow->screen() : nullptr;
    return screen && screen == m_mainWindow->screen();
}

bool FullscreenOutput::eventFilter(QObject *watched, QEvent *event)
{
    const bool ours = (m_gpuWindow && watched == m_gpuWindow.data()) || (m_cpuWindow && watched == m_cpuWindow.data());
    // Esc and double-click act only while the output hides the screen of the main window, where
    // the operator could not reach the switch. On another display they pass through to the window.
    if (ours && coversMainWindowScreen()) {
        const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
        const bool escape = event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
        if (doubleClick || escape) {
            callEngineFunction(m_engine, QStringLiteral("FullscreenOff"));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kelm::ui
