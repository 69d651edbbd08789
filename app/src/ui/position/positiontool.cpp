/*
 * Turns mouse drags on the preview monitor into PanX and PanY changes in the engine. Event filters
 * on the monitor and its render window pass mouse events to one handler in monitor coordinates,
 * which are converted to picture units for hit tests and drag distances. A press freezes the
 * target and its starting position, and moves recompute the pan from that start until a release
 * keeps it or Esc restores it. Engine signals and the tool's own steps meet in refresh(), which
 * reads the engine again, can end a drag, and hands the monitor a new overlay snapshot when
 * something visible changed.
 */
#include "ui/position/positiontool.h"

#include "core/engine.h"
#include "ui/monitor/monitorview.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace kelm::ui::positiontool {
namespace {

constexpr int kPositionMessageMs = 4000;
// Longer than the message's life, so that the timer finds it already expired when it fires.
constexpr int kPositionMessageTimerMs = 4100;
// Margin around the content for hit tests, so thin items can still be grabbed: about 5 by 4 pixels
// on a 1280 x 720 picture.
constexpr double kPositionHitWidenX = 0.004; // picture units
constexpr double kPositionHitWidenY = 0.006;
constexpr double kPositionMagnetPixels = 8.0;

// The context has to equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and the source text is shown.
QString positionToolText(const char *text)
{
    return QCoreApplication::translate("kelm::ui::positiontool::Tool", text);
}

// Exact comparison without a tolerance; a NaN on either side counts as a difference.
bool positionPanDiffers(double a, double b)
{
    return std::isnan(a) || std::isnan(b) || a != b;
}

bool positionMouseKind(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
           || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

// A bare modifier is rendered with a trailing plus, such as "Ctrl+", which is dropped for use
// inside a sentence. The native form follows the platform's own key name.
QString positionCtrlText()
{
    return QKeySequence(Qt::CTRL).toString(QKeySequence::NativeText).remove(QLatin1Char('+'));
}

} // namespace

EscFilter::EscFilter(std::function<bool()> onEscape, QObject *parent)
    : QObject(parent)
    , m_onEscape(std::move(onEscape))
{
}

// Swallows Esc when the callback reports that it used the key. Auto-repeat is ignored because a
// held key would first cancel a drag and then, on the repeat, switch the tool off.
bool EscFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && !key->isAutoRepeat() && m_onEscape && m_onEscape())
            return true;
    }
    return QObject::eventFilter(watched, event);
}

// The monitor becomes the parent and so owns the tool. Callers get null for a missing monitor or
// engine and for the program monitor.
Tool *attach(MonitorView *monitor, Engine *engine)
{
    if (!monitor || !engine || monitor->isProgram())
        return nullptr;
    return new Tool(monitor, engine, monitor);
}

Tool::Tool(MonitorView *monitor, Engine *engine, QObject *parent)
    : QObject(parent)
    , m_monitorWidget(monitor)
    , m_window(monitor ? monitor->renderWindow() : nullptr)
    , m_engine(engine)
{
    if (monitor) {
        monitor->installEventFilter(this);
        connect(monitor, &MonitorView::headerIconClicked, this, [this](const QString &which) {
            if (which == QLatin1String("position"))
                setOn(!m_on);
        });
    }
    // The render window receives mouse events of its own, so filtering the monitor widget alone
    // would miss those over the video.
    if (m_window)
        m_window->installEventFilter(this);
    // Both signals can move, remove or lock the current target, even during a drag.
    connect(m_engine, &Engine::stateChanged, this, &Tool::refresh);
    connect(m_engine, &Engine::inputsChanged, this, &Tool::refresh);
}

// Gives null once the MonitorView part is gone. That can be the case in the tool's destructor,
// since a child is deleted while its parent is being torn down, so callers check the result.
MonitorView *Tool::monitor() const
{
    return qobject_cast<MonitorView *>(m_monitorWidget.data());
}

// Undoes what setOn(true) installed without calling setOn(false), which would refresh and emit
// toggled from a dying object. The Esc filter hangs on the application, not on the monitor, and
// has to be taken off here.
Tool::~Tool()
{
    if (m_escFilter) {
        qApp->removeEventFilter(m_escFilter);
        delete m_escFilter;
    }
    if (!m_on)
        return;
    if (monitor()) {
        monitor()->setMouseTracking(m_savedTracking);
        monitor()->setOverlayPainter({}, QString());
        monitor()->setHeaderIconActive(QStringLiteral("position"), false);
        if (m_cursorSet)
            monitor()->unsetCursor();
    }
    if (m_window && m_cursorSet)
        m_window->unsetCursor();
}

void Tool::setOn(bool on)
{
    if (on == m_on)
        return;
    // Runs while m_on is still true and keeps the pan reached so far.
    if (!on && m_dragging)
        endDrag(false);
    m_on = on;
    if (monitor()) {
        monitor()->setHeaderIconActive(QStringLiteral("position"), on);
        if (on) {
            // The early return above matters here: a second setOn(true) would save the tool's own
            // tracking setting as the monitor's.
            m_savedTracking = monitor()->hasMouseTracking();
            // Without tracking a widget gets moves just while a button is held, and hovering would
            // find no target.
            monitor()->setMouseTracking(true);
        } else {
            monitor()->setMouseTracking(m_savedTracking);
        }
    }
    if (on) {
        if (!m_escFilter)
            m_escFilter = new EscFilter([this] { return escape(); });
        qApp->installEventFilter(m_escFilter);
    } else if (m_escFilter) {
        qApp->removeEventFilter(m_escFilter);
        // Esc reaches this line from inside the filter's own eventFilter(), so deleting it at once
        // would destroy an object whose method is still running.
        m_escFilter->deleteLater();
        m_escFilter.clear();
    }
    m_hover = Target();
    m_message.clear();
    // Taking the current cursor position lets a target under the pointer light up without waiting
    // for a move. (-1, -1) stands for no pointer.
    m_hoverPoint = on && monitor() ? QPointF(monitor()->mapFromGlobal(QCursor::pos())) : QPointF(-1, -1);
    refresh();
    Q_EMIT toggled(on);
}

// The output picture fitted into the video area and centred, in monitor coordinates. An output of
// 1920 x 1080 in an area of 1000 x 600 gives 1000 x 562.5, starting 18.75 below the area's top.
// Empty when either size is empty.
QRectF Tool::pictureRect() const
{
    if (!monitor())
        return QRectF();
    const QRect area = monitor()->videoArea();
    const QSize output = m_engine->settings().displayOutputSize;
    if (area.isEmpty() || output.isEmpty())
        return QRectF();
    const QSizeF fitted = QSizeF(output).scaled(QSizeF(area.size()), Qt::KeepAspectRatio);
    QRectF picture(QPointF(), fitted);
    picture.moveCenter(QRectF(area).center());
    return picture;
}

// Points outside the picture give values outside 0..1, which a drag beyond the edge relies on. An
// empty picture gives (-1, -1) and avoids a division by zero.
QPointF Tool::toUnit(QPointF point) const
{
    const QRectF picture = pictureRect();
    if (picture.isEmpty())
        return QPointF(-1, -1);
    return QPointF((point.x() - picture.left()) / picture.width(), (point.y() - picture.top()) / picture.height());
}

// The bottom strip is left to the monitor while there is a playable input, so presses there don't
// start a drag.
bool Tool::isUsableAt(QPointF point) const
{
    if (!monitor() || !pictureRect().contains(point))
        return false;
    return !(monitor()->bottomStripArea().contains(point.toPoint()) && monitor()->hasPlayableInput());
}

bool Tool::isPenDrawing() const
{
    // The live pen has no drawing mode on the preview monitor in this build: nothing to yield to.
    return false;
}

Target Tool::hoverTarget() const
{
    if (!isUsableAt(m_hoverPoint) || isPenDrawing())
        return Target();
    const QPointF unit = toUnit(m_hoverPoint);
    const QList<Target> targets = collectTargets(*m_engine);
    // The first hit wins, so the order of the list decides between overlapping targets.
    for (const Target &target : targets) {
        if (target.content.adjusted(-kPositionHitWidenX, -kPositionHitWidenY, kPositionHitWidenX, kPositionHitWidenY).contains(unit))
            return target;
    }
    return Target();
}

// Returns true when the event is consumed and must not reach the monitor. The point is in monitor
// coordinates whichever object received the event.
bool Tool::handleMouse(QMouseEvent *event, QPointF point)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Presses of other buttons are swallowed during a drag and passed on otherwise.
        if (event->button() != Qt::LeftButton)
            return m_dragging;
        if (m_dragging)
            return true;
        if (isPenDrawing() || !isUsableAt(point))
            return false;
        m_hoverPoint = point;
        // Finds the target again at the press point, since the last hover may be older than the
        // press or lie elsewhere.
        refresh();
        if (m_hover.isEmpty())
            return false;
        if (m_hover.locked) {
            showMessage(positionToolText(QT_TRANSLATE_NOOP("kelm::ui::positiontool::Tool", "송출 화면에도 나오고 있어 PVW에서는 옮기지 않습니다. 송출에서 내린 뒤 옮기거나, "
                                 "입력 설정 > 위치에서 옮기세요.")));
            return true;
        }
        const std::optional<InputPosition> start = positionOf(*m_engine, m_hover);
        if (!start)
            return false;
        // refresh() switches to m_dragTarget as soon as m_dragging is set, so the start values are
        // filled in first. The stored target keeps the content rectangle from the start of the
        // drag, from which the magnet measures.
        m_dragTarget = m_hover;
        m_startPosition = *start;
        m_dragStart = toUnit(point);
        m_delta = QPointF(0, 0);
        m_guideX = m_guideY = -1.0;
        m_dragging = true;
        m_message.clear();
        refresh();
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (event->button() != Qt::LeftButton || !m_dragging)
            return false;
        // Applies the release point before ending. The engine's response may already have ended
        // the drag through refresh(); endDrag() then does nothing.
        dragTo(point, event->modifiers());
        endDrag(false);
        return true;
    case QEvent::MouseMove:
        if (m_dragging) {
            dragTo(point, event->modifiers());
            return true;
        }
        // qFuzzyCompare works relative to size and is of no use near zero, hence the shift by 1.
        // Skipping unchanged points saves a search through the targets.
        if (!qFuzzyCompare(point.x() + 1.0, m_hoverPoint.x() + 1.0)
            || !qFuzzyCompare(point.y() + 1.0, m_hoverPoint.y() + 1.0)) {
            m_hoverPoint = point;
            refresh();
        }
        return false;
    default:
        return false;
    }
}

void Tool::dragTo(QPointF point, Qt::KeyboardModifiers modifiers)
{
    m_hoverPoint = point;
    // The whole distance since the press, not a step from the last move, so rounding doesn't build
    // up and content leaves a magnet line once the pointer is far enough away.
    const QPointF raw = toUnit(point) - m_dragStart;
    const QPointF delta = (modifiers & Qt::ShiftModifier) ? lockAxis(raw) : raw;
    if (modifiers & Qt::ControlModifier) {
        m_delta = delta;
        m_guideX = m_guideY = -1.0;
    } else {
        const QRectF picture = pictureRect();
        // The same 8 pixels differ per axis in picture units: 0.00625 across and about 0.0111 down
        // on 1280 x 720. The lower bound of 1 guards the division.
        const Snap snap = snapDelta(m_dragTarget.content, delta, kPositionMagnetPixels / std::max(picture.width(), 1.0),
                                    kPositionMagnetPixels / std::max(picture.height(), 1.0));
        m_delta = QPointF(snap.dx, snap.dy);
        m_guideX = snap.guideX;
        m_guideY = snap.guideY;
    }
    sendPan(panFromDelta(m_startPosition, m_delta, m_dragTarget.frame));
    refresh();
}

void Tool::sendPan(const InputPosition &position)
{
    // Compares with the engine's present values, so an axis that hasn't changed sends no command.
    // A target whose position can't be found is skipped.
    const std::optional<InputPosition> current = positionOf(*m_engine, m_dragTarget);
    if (!current)
        return;
    const QString key = m_dragTarget.ownerKey.toString(QUuid::WithoutBraces);
    auto send = [this, &key](const char *property, double value) {
        // The value reads "slot,property,number", for example "2,PanX,0.125". QString::number
        // writes a decimal point in any locale, so the number can't add a comma to the list.
        m_engine->executeFunction(QStringLiteral("SetInputPosition"), key,
                                  QStringLiteral("%1,%2,%3")
                                      .arg(m_dragTarget.index)
                                      .arg(QLatin1String(property), QString::number(value, 'g', 12)),
                                  QString(), QString(), QString(), OriginUser);
    };
    if (positionPanDiffers(position.panX, current->panX))
        send("PanX", position.panX);
    if (positionPanDiffers(position.panY, current->panY))
        send("PanY", position.panY);
}

void Tool::endDrag(bool restore)
{
    if (!m_dragging)
        return;
    // Has to come before the reset below, because sendPan() addresses m_dragTarget.
    if (restore)
        sendPan(m_startPosition);
    // Cleared before refresh(), which would otherwise treat the drag as still running.
    m_dragging = false;
    m_dragTarget = Target();
    m_delta = QPointF(0, 0);
    m_guideX = m_guideY = -1.0;
    refresh();
}

void Tool::showMessage(const QString &text)
{
    m_message = text;
    m_messageExpiry = QDateTime::currentMSecsSinceEpoch() + kPositionMessageMs;
    // A later message moves the expiry, so an earlier timer leaves it alone: shown at 0 and again
    // at 3000 ms, the first timer fires at 4100 and finds 7000 as the expiry.
    QTimer::singleShot(kPositionMessageTimerMs, this, [this] {
        if (QDateTime::currentMSecsSinceEpoch() >= m_messageExpiry)
            m_message.clear();
        refresh();
    });
    refresh();
}

// Esc works in two steps: during a drag it restores the starting position and leaves the tool on;
// otherwise it turns the tool off. It returns false in other windows and in text or number fields,
// so they keep the key.
bool Tool::escape()
{
    if (!m_on || !monitor() || monitor()->window() != QApplication::activeWindow())
        return false;
    const QWidget *focus = QApplication::focusWidget();
    if (qobject_cast<const QLineEdit *>(focus) || qobject_cast<const QTextEdit *>(focus)
        || qobject_cast<const QPlainTextEdit *>(focus) || qobject_cast<const QAbstractSpinBox *>(focus))
        return false;
    if (m_dragging)
        endDrag(true);
    else
        setOn(false);
    return true;
}

bool Tool::eventFilter(QObject *watched, QEvent *event)
{
    // Comes before the m_on check so that the icon explains itself while the tool is off too.
    if (watched == m_monitorWidget && event->type() == QEvent::ToolTip) {
        const QRect icon = monitor()->headerIconRect(QStringLiteral("position")).adjusted(-3, -3, 3, 3);
        const auto *help = static_cast<QHelpEvent *>(event);
        if (!icon.isEmpty() && icon.contains(help->pos())) {
            const QString text = m_on ? positionToolText(QT_TRANSLATE_NOOP("kelm::ui::positiontool::Tool", "위치 조정 켜짐: PVW 화면의 자막·레이어·입력을 끌어 옮깁니다. 송출 중인 "
                                                 "것은 옮기지 않습니다. 누르거나 Esc로 끕니다."))
                                      : positionToolText(QT_TRANSLATE_NOOP("kelm::ui::positiontool::Tool", "위치 조정: 켜면 PVW 화면의 자막·레이어·입력을 끌어 옮깁니다 (송출 중인 "
                                                 "것은 잠김)."));
            QToolTip::showText(help->globalPos(), text, monitor(), icon);
            return true;
        }
        return false;
    }
    if (!m_on)
        return false;
    if (watched == m_monitorWidget) {
        // Leaving is ignored during a drag, which carries on outside the monitor.
        if (event->type() == QEvent::Leave && !m_dragging) {
            m_hoverPoint = QPointF(-1, -1);
            refresh();
            return false;
        }
        if (positionMouseKind(event->type())) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            return handleMouse(mouse, mouse->position());
        }
    } else if (watched == m_window && monitor() && positionMouseKind(event->type())) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Window coordinates start at the video area's corner: with that corner at (0, 28), a
        // point (100, 50) becomes (100, 78) in the monitor.
        return handleMouse(mouse, mouse->position() + QPointF(monitor()->videoArea().topLeft()));
    }
    return false;
}

void Tool::updateCursor()
{
    if (m_on && !isPenDrawing() && monitor()) {
        Qt::CursorShape shape = Qt::OpenHandCursor;
        if (m_dragging)
            shape = Qt::ClosedHandCursor;
        else if (m_hover.isEmpty())
            shape = Qt::ArrowCursor;
        else if (m_hover.locked)
            shape = Qt::ForbiddenCursor;
        monitor()->setCursor(shape);
        // The render window has its own cursor, so both get the shape and both are reset below.
        if (m_window)
            m_window->setCursor(shape);
        m_cursorSet = true;
    } else if (m_cursorSet) {
        if (monitor())
            monitor()->unsetCursor();
        if (m_window)
            m_window->unsetCursor();
        m_cursorSet = false;
    }
}

void Tool::refresh()
{
    if (!monitor())
        return;
    if (!m_on) {
        // A non-empty key means a painter is installed, so it is removed once and not on each
        // engine signal.
        if (!m_painterKey.isEmpty()) {
            monitor()->setOverlayPainter({}, QString());
            m_painterKey.clear();
        }
        updateCursor();
        return;
    }
    if (m_dragging && isOnProgram(*m_engine, m_dragTarget.ownerKey)) {
        // The drag must end before the message is shown: showMessage() refreshes, and with
        // m_dragging still set it would enter this branch again without end.
        endDrag(false);
        showMessage(positionToolText(QT_TRANSLATE_NOOP("kelm::ui::positiontool::Tool", "송출 화면에 나가기 시작해 옮기기를 멈췄습니다.")));
        return; // both ran a refresh of their own
    }
    Target current;
    if (m_dragging) {
        const QList<Target> targets = collectTargets(*m_engine);
        // A fresh copy gives the rectangle where the content is now, so the frame follows the
        // drag. If the target has vanished, the drag ends.
        const auto found = std::find_if(targets.cbegin(), targets.cend(),
                                        [this](const Target &t) { return t.sameAs(m_dragTarget); });
        if (found == targets.cend()) {
            endDrag(false);
            return;
        }
        current = *found;
    } else {
        m_hover = hoverTarget();
        current = m_hover;
    }
    OverlayState state;
    state.header = positionToolText(QT_TRANSLATE_NOOP("kelm::ui::positiontool::Tool", "위치 조정")) + QLatin1Char('\n')
                   + positionToolText(QT_TRANSLATE_NOOP("kelm::ui::positiontool::Tool", "끌어서 옮기기 · Shift 한 방향 · %1 자석 끄기 · Esc 끄기")).arg(positionCtrlText());
    if (!current.isEmpty()) {
        const InputItem *shown = m_engine->findInput(current.shownKey);
        const QString name = QStringLiteral("%1 %2").arg(m_engine->inputNumber(current.shownKey))
                                 .arg(shown ? inputDisplayTitle(*shown) : QString());
        // The overlay channel takes precedence over the layer slot in the label.
        if (current.overlayChannel > 0)
            state.label = positionToolText(QT_TRANSLATE_NOOP("kelm::ui::positiontool::Tool", "오버레이 %1 · %2")).arg(current.overlayChannel).arg(name);
        else if (current.index > 0)
            state.label = positionToolText(QT_TRANSLATE_NOOP("kelm::ui::positiontool::Tool", "레이어 %1 · %2")).arg(current.index).arg(name);
        else
            state.label = name;
        if (current.locked)
            state.label = positionToolText(QT_TRANSLATE_NOOP("kelm::ui::positiontool::Tool", "%1 · 송출 중이라 옮길 수 없음")).arg(state.label);
    }
    state.target = current.content;
    state.dragging = m_dragging;
    state.locked = current.locked;
    state.guideX = m_guideX;
    state.guideY = m_guideY;
    state.message = m_message;
    const QRectF &r = state.target;
    // Covers every value the painter uses; a new OverlayState field has to be added here or its
    // change won't repaint. Five decimals ignore moves below about 0.02 pixels on a picture 1920
    // wide.
    const QString key = state.header + QLatin1Char('|') + QString::number(r.x(), 'f', 5) + QLatin1Char(',')
                        + QString::number(r.y(), 'f', 5) + QLatin1Char(',') + QString::number(r.width(), 'f', 5)
                        + QLatin1Char(',') + QString::number(r.height(), 'f', 5) + QLatin1Char('|') + state.label
                        + QLatin1Char('|') + QLatin1Char(state.dragging ? '1' : '0')
                        + QLatin1Char(state.locked ? '1' : '0') + QLatin1Char('|') + QString::number(state.guideX)
                        + QLatin1Char(',') + QString::number(state.guideY) + QLatin1Char('|') + state.message;
    if (key != m_painterKey) {
        m_painterKey = key;
        // The state is captured by value because painting happens after this function's local is
        // gone.
        monitor()->setOverlayPainter(
            [state](QPainter &painter, const QRect &picture) { paintOverlay(painter, picture, state); }, key);
    }
    updateCursor();
}

} // namespace kelm::ui::positiontool
