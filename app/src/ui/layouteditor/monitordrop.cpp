/*
 * Filters the events of a monitor and its render window and finds the layout box under the
 * pointer. A point is taken from widget coordinates into the 16:9 picture, then into a frame of
 * 1920 by 1080, and is tested there against the boxes. Drags only set or clear the highlight; a
 * drop on a box goes to dropMaterialsOnBox, and one beside the boxes is handed to the monitor's
 * window. The input is looked up again on each event, because the preview and the output can
 * change between two of them.
 */
#include "ui/layouteditor/monitordrop.h"

#include "core/engine.h"
#include "layouts/layoutmotion.h"
#include "ui/layouteditor/materialboxes.h"
#include "ui/layouteditor/materialboxmenu.h"
#include "ui/layouteditor/sourcepopup.h"
#include "ui/monitor/monitorview.h"
#include "ui/theme/theme.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragMoveEvent>
#include <QMenu>
#include <QMessageBox>
#include <QWindow>

namespace kelm::ui {
namespace {

// boxRects and boxAt have to use the same frame, since the point is compared with the rectangles.
// The highlight divides the size out again.
constexpr double kDropFrameWidth = 1920.0;
constexpr double kDropFrameHeight = 1080.0;
const QColor kProgramAskColour(255, 176, 32);

// A child of the monitor, so it is deleted with it and its pointer to the monitor stays valid. The
// engine is not owned and has to live as long.
class MonitorDrop : public QObject
{
public:
    MonitorDrop(MonitorView *monitor, Engine *engine)
        : QObject(monitor), m_monitor(monitor), m_engine(engine), m_program(monitor->kind() == MonitorView::Program)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QUuid layoutInputKey() const;
    int boxAt(const QRect &area, QPointF point) const;
    static QList<QRectF> boxRects(const InputItem &input);
    void clearHint() { m_monitor->setHighlight(QRectF(), QColor(), QString()); }
    bool dragOver(QDragMoveEvent *event, QPointF point);
    bool drop(QDropEvent *event, QPointF point);
    bool handToWindow(QDropEvent *event, QPointF point);

    MonitorView *m_monitor;
    Engine *m_engine;
    bool m_program;
};

// Gives a null key when the monitor shows nothing or an input without a layout; callers take that
// as not their event.
QUuid MonitorDrop::layoutInputKey() const
{
    const QUuid key = m_program ? m_engine->state().output : m_engine->state().preview;
    const InputItem *input = key.isNull() ? nullptr : m_engine->findInput(key);
    return input && !input->newsGraphics.layout.preset.isEmpty() ? key : QUuid();
}

QList<QRectF> MonitorDrop::boxRects(const InputItem &input)
{
    // Box i is shown through layer slot i, so its slot position is where it lies on the picture.
    QList<QRectF> rects;
    const int count = std::min(int(input.newsGraphics.layout.boxes.size()), kLayerSlotCount);
    for (int i = 0; i < count; ++i) {
        // The position is in fractions of the picture: an x of 0.5 becomes 960 and a width of 0.25
        // becomes 480.
        const QRectF r = positionVisibleRect(input.video.layers[size_t(i)].position);
        rects << QRectF(r.x() * kDropFrameWidth, r.y() * kDropFrameHeight, r.width() * kDropFrameWidth, r.height() * kDropFrameHeight);
    }
    return rects;
}

int MonitorDrop::boxAt(const QRect &area, QPointF point) const
{
    const InputItem *input = m_engine->findInput(layoutInputKey());
    if (!input)
        return -1;
    // An area of 1600 by 1000 holds a picture of 1600 by 900 with bars of 50 above and below. A
    // point at 400, 500 in it becomes 480, 540 in the frame. Points on the bars belong to no box.
    const QSize size = QSize(16, 9).scaled(area.size(), Qt::KeepAspectRatio);
    // Also keeps the divisions below from dividing by zero.
    if (size.isEmpty())
        return -1;
    const QRect picture(area.left() + (area.width() - size.width()) / 2,
                        area.top() + (area.height() - size.height()) / 2, size.width(), size.height());
    if (!QRectF(picture).contains(point))
        return -1;
    const QPointF frame((point.x() - picture.left()) / picture.width() * kDropFrameWidth,
                        (point.y() - picture.top()) / picture.height() * kDropFrameHeight);
    const QList<QRectF> rects = boxRects(*input);
    // The box drawn last lies on top.
    for (qsizetype i = rects.size() - 1; i >= 0; --i) {
        if (rects.at(i).contains(frame))
            return int(i);
    }
    return -1;
}

// True means the event has been dealt with, even when the drag is refused; false leaves it to the
// monitor.
bool MonitorDrop::dragOver(QDragMoveEvent *event, QPointF point)
{
    const QUuid key = layoutInputKey();
    if (key.isNull() || !acceptsMaterialDrop(event->mimeData())) {
        clearHint();
        return false;
    }
    const int box = boxAt(m_monitor->videoArea(), point);
    // Accepted although no box is hit, so that the drop still arrives and can be handed to the
    // window.
    if (box < 0) {
        clearHint();
        event->acceptProposedAction();
        return true;
    }
    const InputItem *input = m_engine->findInput(key);
    const QRectF r = boxRects(*input).value(box);
    // The highlight takes fractions of the picture, so the frame size is divided out again.
    const QRectF hint(r.x() / kDropFrameWidth, r.y() / kDropFrameHeight, r.width() / kDropFrameWidth, r.height() / kDropFrameHeight);
    const QString label = materialBoxLabel(*input, box);
    // The preview takes the drop directly. The program monitor takes it only if asking is switched
    // on, and otherwise shows the refusal in the highlight.
    if (!m_program) {
        m_monitor->setHighlight(hint, previewColour(),
                                QCoreApplication::translate("MaterialUi", "%1에 놓기").arg(label));
        event->acceptProposedAction();
    } else if (programDropAsks()) {
        m_monitor->setHighlight(hint, kProgramAskColour,
                                QCoreApplication::translate("MaterialUi", "PGM %1 — 놓으면 물어봅니다").arg(label));
        event->acceptProposedAction();
    } else {
        m_monitor->setHighlight(
            hint, programColour(),
            QCoreApplication::translate("MaterialUi", "PGM %1 — 놓을 수 없음 (PVW에 놓으세요)").arg(label));
        // Accepting the enter keeps the moves coming, so the refusal follows the pointer.
        if (event->type() == QEvent::DragEnter)
            event->acceptProposedAction();
        else
            event->ignore();
    }
    return true;
}

bool MonitorDrop::handToWindow(QDropEvent *event, QPointF point)
{
    QWidget *window = m_monitor->window();
    // The window and the monitor have different origins, so the point goes through global
    // coordinates.
    const QPointF at = window->mapFromGlobal(m_monitor->mapToGlobal(point));
    QDropEvent forwarded(at, event->possibleActions(), event->mimeData(), event->buttons(), event->modifiers());
    // Straight to the window's handler: through the application the drop would come back here,
    // to the widget that took the drag.
    static_cast<QObject *>(window)->event(&forwarded);
    // The answer is copied back to the real event, because the source of the drag sees that one
    // and not the forwarded copy.
    event->setDropAction(forwarded.dropAction());
    event->setAccepted(forwarded.isAccepted());
    return true;
}

bool MonitorDrop::drop(QDropEvent *event, QPointF point)
{
    clearHint();
    const QUuid key = layoutInputKey();
    if (key.isNull() || !acceptsMaterialDrop(event->mimeData()))
        return false;
    const int box = boxAt(m_monitor->videoArea(), point);
    if (box < 0)
        return handToWindow(event, point);
    if (m_program) {
        const InputItem *input = m_engine->findInput(key);
        const QString label = input ? materialBoxLabel(*input, box) : QString();
        // With asking switched off the left side already decides, so the drop is refused without a
        // question. The default button is No, so pressing Enter by habit puts nothing on air.
        if (!programDropAsks()
            || QMessageBox::question(
                   m_monitor, QCoreApplication::translate("MaterialUi", "송출 중인 화면"),
                   QCoreApplication::translate("MaterialUi", "송출 중인 PGM 화면의 %1에 바로 넣을까요?").arg(label),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                   != QMessageBox::Yes) {
            // Refused but dealt with: returning false would let the monitor handle the same drop
            // again.
            event->ignore();
            return true;
        }
    }
    // The box found before the question counts, against the engine as it is now.
    QList<QUuid> created;
    dropMaterialsOnBox(*m_engine, key, box, event->mimeData(), &created);
    event->acceptProposedAction();
    if (!created.isEmpty())
        showSourcePopup(*m_engine, created, m_monitor, m_monitor->mapToGlobal(point.toPoint()));
    return true;
}

bool MonitorDrop::eventFilter(QObject *watched, QEvent *event)
{
    // The render window's positions start at the picture area.
    const QPointF offset = watched == m_monitor ? QPointF() : QPointF(m_monitor->videoArea().topLeft());
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so the cast holds for both types.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        return dragOver(drag, drag->position() + offset);
    }
    case QEvent::DragLeave:
        clearHint();
        return false;
    case QEvent::Drop: {
        auto *dropEvent = static_cast<QDropEvent *>(event);
        return drop(dropEvent, dropEvent->position() + offset);
    }
    case QEvent::ContextMenu: {
        // The program monitor gets a null key here, so the menu opens only on the preview.
        const QUuid key = m_program ? QUuid() : layoutInputKey();
        if (key.isNull())
            return false;
        QMenu menu(m_monitor);
        menu.setObjectName(QStringLiteral("monitorMaterialMenu"));
        addMaterialBoxMenu(&menu, m_monitor, *m_engine, key);
        // Runs until the menu closes, which is why the menu can live on the stack.
        menu.exec(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    default:
        return false;
    }
}

} // namespace

void installMonitorDrop(MonitorView *monitor, Engine *engine)
{
    if (!monitor || !engine)
        return;
    auto *filter = new MonitorDrop(monitor, engine);
    // Without this the widget would receive no drag events for the filter to see.
    monitor->setAcceptDrops(true);
    monitor->installEventFilter(filter);
    // The render window gets events of its own that do not pass through the widget. If there is
    // none at this moment, only the widget is watched.
    if (QWindow *window = monitor->renderWindow())
        window->installEventFilter(filter);
}

} // namespace kelm::ui
