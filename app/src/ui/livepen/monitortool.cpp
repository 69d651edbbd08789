/*
 * Lets the user draw on the telestrator shown on a monitor. refresh() derives the pen input,
 * drawing mode, key filter, tool strip and cursor from the engine state, and runs again on engine
 * changes and mode signals. While drawing, the event filter turns pointer positions into the pen's
 * own 0..1 coordinates for the stroke tracker and key presses into engine function calls. Pointer
 * events come from the monitor widget or from its render window, whose coordinates start at the
 * video area's corner.
 */
#include "ui/livepen/monitortool.h"

#include "core/engine.h"
#include "livepen/livepenmodule.h"
#include "ui/callenginefunction.h"
#include "ui/enginewatch.h"
#include "ui/livepen/drawingwindow.h"
#include "ui/livepen/toolbar.h"
#include "ui/monitor/monitorview.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTextEdit>
#include <QWindow>
#include <cmath>

namespace kelm::ui::livepenui {

// The monitor's main picture fills the frame; otherwise the highest overlay channel showing the
// input decides. The input's own position is then nested inside that rectangle. An input on
// neither gets the full frame, changed only by its position.
QRectF pictureRectOnMonitor(const Engine &engine, const QUuid &input, bool program)
{
    const InputItem *item = engine.findInput(input);
    if (!item)
        return QRectF();
    QRectF r(0, 0, 1, 1);
    const SwitcherState &state = engine.state();
    if ((program ? state.output : state.preview) != input) {
        for (int channel = overlayChannelCount - 1; channel >= 0; --channel) {
            const OverlayChannel &overlay = state.overlays[size_t(channel)];
            if (overlay.input != input || overlay.state != (program ? 1 : 2))
                continue;
            const OverlaySettings &settings = state.overlaySettings[size_t(channel)];
            if (settings.type == 1 && !overlay.zoomed) {
                // Pan runs from -1 to 1 and positive panY moves up. A zoomX of 0.5 and a panX of
                // 0.5 give a width of 0.5 and a left edge of 0.25 + 0.5 - 0.25 = 0.5.
                const double w = std::clamp(settings.zoomX, 0.0, 4.0);
                const double h = std::clamp(settings.zoomY, 0.0, 4.0);
                const QRectF destination(std::clamp(settings.panX, -1.0, 1.0) * 0.5 + 0.5 - w * 0.5,
                                         0.5 - std::clamp(settings.panY, -1.0, 1.0) * 0.5 - h * 0.5, w, h);
                // The destination holds just the cropped part, so the result grows to where the
                // uncropped picture would lie. With a destination from 0.5 to 1 and a quarter
                // cropped left and right, m is 0.5 and the result runs from 0.25 to 1.25. The
                // bound of 0.001 avoids dividing by zero.
                const double m = std::max(0.001, 1 - settings.cropLeft - settings.cropRight);
                const double n = std::max(0.001, 1 - settings.cropTop - settings.cropBottom);
                r = QRectF(destination.left() - settings.cropLeft / m * destination.width(),
                           destination.top() - settings.cropTop / n * destination.height(), destination.width() / m,
                           destination.height() / n);
            }
            break;
        }
    }
    const InputPosition &position = item->video.position;
    if (!isIdentityPosition(position)) {
        const QRectF p(position.panX * 0.5 + 0.5 - position.zoomX * 0.5, 0.5 - position.panY * 0.5 - position.zoomY * 0.5,
                       position.zoomX, position.zoomY);
        r = QRectF(r.left() + p.left() * r.width(), r.top() + p.top() * r.height(), p.width() * r.width(),
                   p.height() * r.height());
    }
    return r;
}

MonitorTool::MonitorTool(MonitorView *monitor, bool program, Engine &engine, QObject *parent)
    : QObject(parent), m_monitor(monitor), m_renderWindow(monitor->renderWindow()), m_program(program), m_engine(engine)
{
    m_toolbar = new Toolbar(engine, monitor, true, true);
    if (m_renderWindow) {
        // A native render window would cover an ordinary child widget, so the strip gets a window
        // of its own; the first attribute keeps its ancestors from becoming native too.
        m_toolbar->setAttribute(Qt::WA_DontCreateNativeAncestors);
        m_toolbar->setAttribute(Qt::WA_NativeWindow);
    }
    m_toolbar->hide();
    m_initialTracking = monitor->hasMouseTracking();
    connect(m_toolbar, &Toolbar::windowRequested, this, [this] { Q_EMIT windowRequested(m_pen); });
    monitor->installEventFilter(this);
    if (m_renderWindow)
        m_renderWindow->installEventFilter(this);
    new EngineWatch(engine, this, EngineWatch::AllChanges, [this] { refresh(); });
    if (livepen::Runtime *runtime = livepen::runtimeOf(engine))
        connect(runtime, &livepen::Runtime::drawingModeChanged, this, &MonitorTool::refresh);
    refresh();
}

// Usable only while m_monitor is non-null, which callers check first. The destructor must not use
// it, since the MonitorView part of the object may already be gone.
MonitorView *MonitorTool::view() const
{
    return static_cast<MonitorView *>(m_monitor.data());
}

MonitorTool::~MonitorTool()
{
    if (m_keyFilter)
        qApp->removeEventFilter(this);
    if (m_renderWindow)
        m_renderWindow->removeEventFilter(this);
    if (m_monitor) {
        m_monitor->removeEventFilter(this);
        m_monitor->setMouseTracking(m_initialTracking);
    }
}

void MonitorTool::refresh()
{
    const QUuid pen = telestratorOnMonitor(m_engine, m_program);
    if (pen != m_pen && m_tracker.isDrawing())
        m_tracker.end(m_engine);
    m_pen = pen;
    if (m_toolbar->penInput() != pen) {
        m_toolbar->setPenInput(pen);
        m_toolbar->refresh();
    }
    const livepen::Runtime *runtime = livepen::runtimeOf(m_engine);
    const bool drawing = !pen.isNull() && runtime && runtime->isDrawingMode(pen);
    if (drawing != m_drawing) {
        m_drawing = drawing;
        if (!drawing) {
            if (m_tracker.isDrawing())
                m_tracker.end(m_engine);
            if (m_keyFilter) {
                qApp->removeEventFilter(this);
                m_keyFilter = false;
            }
        } else if (!m_keyFilter) {
            // Filtering the whole application lets the keys work whichever widget of the window
            // has the focus. It sees the events of the entire GUI, so it is installed only in
            // drawing mode.
            qApp->installEventFilter(this);
            m_keyFilter = true;
        }
        // Without tracking, moves arrive only with a button held, and the cursor could not change
        // on reaching the playback strip.
        if (m_monitor)
            m_monitor->setMouseTracking(drawing || m_initialTracking);
    }
    updateCursorAtMouse();
    if (m_monitor) {
        m_toolbar->setVisible(!pen.isNull());
        placeToolbar();
    }
}

// Does nothing while the strip is hidden; a Show event of the monitor calls it again. rebuild()
// comes before sizeHint() so that the hint fits the chosen layout.
void MonitorTool::placeToolbar()
{
    if (!m_monitor || !m_toolbar->isVisible())
        return;
    const QRect area = view()->videoArea();
    const bool compact = area.width() < 560;
    if (compact != m_toolbar->isCompact()) {
        m_toolbar->setCompact(compact);
        m_toolbar->rebuild();
    }
    const QSize hint = m_toolbar->sizeHint();
    // Leaves 6 pixels on both sides: an area 300 wide gives at most 288. Below 13 the width is 0
    // rather than negative.
    const int width = area.width() < 13 ? 0 : std::min(hint.width(), area.width() - 12);
    m_toolbar->setGeometry(area.left() + 6, area.top() + 6, width, hint.height());
    m_toolbar->raise();
}

// A true result stops the event from reaching its target. With the application filter installed,
// an event for the monitor that is let through comes here twice, once for the application and once
// for the monitor's own filter.
bool MonitorTool::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_monitor && (type == QEvent::Resize || type == QEvent::Show)) {
        placeToolbar();
        updateCursorAtMouse();
        return false;
    }
    if (type == QEvent::KeyPress && m_keyFilter) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Keys count only while the monitor's window is active, and a held key acts once. The
        // fields checked next keep their keys for typing.
        if (!m_monitor || m_monitor->window() != QApplication::activeWindow() || key->isAutoRepeat())
            return false;
        QWidget *focus = QApplication::focusWidget();
        if (qobject_cast<QLineEdit *>(focus) || qobject_cast<QTextEdit *>(focus) || qobject_cast<QAbstractSpinBox *>(focus))
            return false;
        if (key->key() == Qt::Key_Escape) {
            callEngineFunction(m_engine, QStringLiteral("LivePenDrawingOff"), inputKeyText(m_pen));
            return true;
        }
        return handleShortcutKey(m_engine, m_pen, key->key(), key->modifiers());
    }
    if (!m_drawing || !m_monitor)
        return false;
    if (m_renderWindow && watched == m_renderWindow) {
        // The strip is moved by minus the video area's corner to match window coordinates, and the
        // offset leads back to widget coordinates: with the corner at (10, 20), (5, 5) becomes
        // (15, 25).
        const QRect area(QPoint(0, 0), m_renderWindow->size());
        return handlePointerEvent(event, area, playbackStripRect(true), view()->videoArea().topLeft());
    }
    if (watched == m_monitor)
        return handlePointerEvent(event, view()->videoArea(), playbackStripRect(false), QPoint(0, 0));
    return false;
}

bool MonitorTool::handlePointerEvent(QEvent *event, const QRect &area, const QRect &strip, QPoint offset)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt reports a quick second press as a double click, so it has to start a stroke like any
    // press.
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // While the pen is down, mouse events are swallowed so that those derived from the pen do
        // not start a second stroke.
        if (m_tablet)
            return true;
        QPointF point;
        const bool inside = mapToDocument(mouse->position(), area, &point);
        const bool overStrip = strip.contains(mouse->position().toPoint());
        if (event->type() == QEvent::MouseMove) {
            if (m_tracker.isDrawing()) {
                // The inside test is not applied here: a stroke begun on the picture goes on
                // beyond its edge, with coordinates outside 0..1. A mouse has no pressure, so it
                // passes -1.0, a value outside the tablet's range of 0 to 1.
                m_tracker.move(m_engine, point, -1.0);
                return true;
            }
            if (overStrip != m_overStrip)
                updateCursor(mouse->position().toPoint() + offset);
            return false;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            if (!m_tracker.isDrawing())
                return false;
            m_tracker.end(m_engine);
            return true;
        }
        if (!inside || overStrip || (mouse->button() != Qt::LeftButton && mouse->button() != Qt::RightButton))
            return false;
        m_tracker.begin(m_engine, m_pen, point, -1.0, mouse->button() == Qt::RightButton);
        return true;
    }
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease: {
        auto *tablet = static_cast<QTabletEvent *>(event);
        QPointF point;
        const bool inside = mapToDocument(tablet->position(), area, &point);
        const bool overStrip = strip.contains(tablet->position().toPoint());
        if (event->type() == QEvent::TabletPress) {
            if (!inside || overStrip)
                return false;
            m_tablet = true;
            m_tracker.begin(m_engine, m_pen, point, tablet->pressure(),
                            tablet->pointerType() == QPointingDevice::PointerType::Eraser);
            tablet->accept();
            return true;
        }
        if (event->type() == QEvent::TabletMove) {
            if (!m_tracker.isDrawing())
                return inside && !overStrip;
            m_tracker.move(m_engine, point, tablet->pressure());
            tablet->accept();
            return true;
        }
        m_tracker.end(m_engine);
        m_tablet = false;
        tablet->accept();
        return true;
    }
    default:
        return false;
    }
}

// The position becomes a fraction of the letterboxed output, then of the pen's rectangle in it. An
// output fraction of (0.75, 0.25) and a rectangle at (0.5, 0) sized 0.5 by 0.5 give the point
// (0.5, 0.5). The point is also written when it lies outside, but not when the rectangle is empty.
bool MonitorTool::mapToDocument(QPointF position, const QRect &area, QPointF *point) const
{
    const QRectF r = fitRect(area, outputSizeOf(m_engine));
    double u = 0, v = 0;
    bool inside = false;
    if (!r.isEmpty()) {
        u = (position.x() - r.left()) / r.width();
        v = (position.y() - r.top()) / r.height();
        inside = u >= 0 && u <= 1 && v >= 0 && v <= 1;
    }
    const QRectF picture = pictureRectOnMonitor(m_engine, m_pen, m_program);
    if (picture.isEmpty())
        return false;
    *point = QPointF((u - picture.left()) / picture.width(), (v - picture.top()) / picture.height());
    return inside && point->x() >= 0 && point->x() <= 1 && point->y() >= 0 && point->y() <= 1;
}

QRect MonitorTool::playbackStripRect(bool windowCoordinates) const
{
    if (!m_monitor || !view()->hasPlayableInput())
        return QRect();
    QRect strip = view()->bottomStripArea();
    if (windowCoordinates)
        strip.translate(-view()->videoArea().topLeft());
    return strip;
}

void MonitorTool::updateCursor(QPoint position)
{
    if (!m_monitor)
        return;
    const auto unset = [this] {
        m_monitor->unsetCursor();
        if (m_renderWindow)
            m_renderWindow->unsetCursor();
    };
    if (!m_drawing) {
        unset();
        return;
    }
    m_overStrip = playbackStripRect(false).contains(position);
    if (m_overStrip) {
        unset();
        return;
    }
    const InputItem *input = m_engine.findInput(m_pen);
    double d = input ? input->livePen.width : 6.0;
    if (input && input->livePen.tool == livepen::Tool::Highlighter)
        d *= 3;
    else if (input && input->livePen.tool == livepen::Tool::Eraser)
        d *= 2.5;
    const QRectF letterbox = fitRect(view()->videoArea(), outputSizeOf(m_engine));
    const QRectF picture = pictureRectOnMonitor(m_engine, m_pen, m_program);
    // The width counts pixels of a 1080-line picture: width 6 with the highlighter is 18, which on
    // a letterbox 540 high and a full-height picture gives a ring 9 across. The limits hold the
    // ring between 4 and 72.
    const double e = std::clamp(letterbox.height() * d * std::max(picture.height(), 0.05) / 1080.0, 4.0, 72.0);
    const QColor colour = input ? input->livePen.colour : QColor(Qt::white);
    const qreal ratio = m_monitor->devicePixelRatioF();
    const QString key = QStringLiteral("%1|%2|%3").arg(QString::number(e, 'f', 2), colour.name(QColor::HexArgb)).arg(ratio);
    // The pixmap is redrawn only when size, colour or pixel ratio has changed; otherwise m_cursor
    // is reused.
    if (key != m_cursorKey) {
        const int side = int(std::ceil(e)) + 6;
        QPixmap pixmap(QSize(side, side) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(side / 2.0, side / 2.0);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0, 0, 0, 200), 3));
        painter.drawEllipse(centre, e / 2, e / 2);
        painter.setPen(QPen(colour, 1.5));
        painter.drawEllipse(centre, e / 2, e / 2);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawPoint(centre);
        painter.end();
        m_cursor = QCursor(pixmap, side / 2, side / 2);
        m_cursorKey = key;
    }
    m_monitor->setCursor(m_cursor);
    if (m_renderWindow)
        m_renderWindow->setCursor(m_cursor);
}

// After a refresh or resize the mouse may not have moved, so its position is asked for instead of
// taken from an event.
void MonitorTool::updateCursorAtMouse()
{
    if (m_monitor)
        updateCursor(m_monitor->mapFromGlobal(QCursor::pos()));
}

void installMonitorTools(QWidget *mainWindow, Engine &engine, MediaCache &cache, RenderEngine *render,
                         MonitorView *previewMonitor, MonitorView *programMonitor)
{
    // Holds engine and cache by reference, so both must outlive the connections; mainWindow as
    // context object ends these when it is destroyed.
    const auto toggle = [mainWindow, &engine, &cache, render](const QUuid &input) {
        toggleDrawingWindow(engine, cache, render, input, mainWindow);
    };
    for (auto [monitor, program] : {std::pair{previewMonitor, false}, std::pair{programMonitor, true}}) {
        if (!monitor)
            continue;
        auto *tool = new MonitorTool(monitor, program, engine, monitor);
        QObject::connect(tool, &MonitorTool::windowRequested, mainWindow, toggle);
    }
    if (livepen::Runtime *runtime = livepen::runtimeOf(engine))
        QObject::connect(runtime, &livepen::Runtime::windowToggleRequested, mainWindow, toggle);
}

} // namespace kelm::ui::livepenui
