// What the operator does on an input tile: clicks on the picture and the strip, collapsing,
// closing, the drag that reorders or files an input, and the tool tips.
#include "ui/inputbar/inputtile.h"

#include "core/busnames.h"
#include "core/engine.h"
#include "core/inputitem.h"
#include "core/vocabulary.h"
#include "ui/callenginefunction.h"
#include "ui/inputbar/categories.h"
#include "ui/inputmenus/tilemenus.h"
#include "ui/operatorlock.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>

namespace kelm::ui {

namespace {

constexpr int kDragPixmapWidth = 160;

} // namespace

// The fallback serves only when the input's record is missing. An action that yields no function
// name is ignored.
void InputTile::runAction(const QString &action, const QString &fallback)
{
    const InputItem *item = input();
    const FunctionCall call = tileActionCall(item ? action : fallback, keyText());
    if (!call.function.isEmpty())
        m_engine.executeCall(call);
}

void InputTile::askClose()
{
    if (operatorLocked)
        return;
    // The question appears only when the setting asks for it, and any answer but Yes, including
    // closing the box, keeps the input.
    if (m_engine.settings().optionsConfirmInputClose) {
        const InputItem *item = input();
        const QString title = item ? item->title : QString();
        if (QMessageBox::question(this, tr("입력 닫기"), tr("%1 입력을 닫을까요?").arg(title))
            != QMessageBox::Yes)
            return;
    }
    callEngineFunction(m_engine, QStringLiteral("RemoveInput"), keyText());
}

void InputTile::mousePressEvent(QMouseEvent *event)
{
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    const QPoint point = event->position().toPoint();
    const Hit hit = hitTest(point);
    const bool left = button == Qt::LeftButton;
    // Picture also covers the side column and the whole of a collapsed tile. A right press
    // therefore expands a collapsed tile, collapses an open one when it lands left of m_s, and
    // opens the type menu elsewhere.
    if (hit.area == TileArea::Picture) {
        if (!left) {
            if (m_collapsed)
                callEngineFunction(m_engine, QStringLiteral("SetInputCollapsed"), keyText(), QStringLiteral("False"));
            else if (point.x() < m_s)
                callEngineFunction(m_engine, QStringLiteral("SetInputCollapsed"), keyText(), QStringLiteral("True"));
            else
                buildTypeMenu();
            return;
        }
        // The action may rebuild the bar and delete this tile.
        QPointer<InputTile> alive(this);
        const InputItem *item = input();
        // The action runs on the press, so it has already happened when a drag begins. The
        // conditional makes its own copy of the action text, which does not depend on the record
        // staying in place during the call.
        runAction(item ? item->clickAction : QString(), QStringLiteral("Preview"));
        if (alive) {
            // Armed only after the action and only if the tile survived it, since writing members
            // of a deleted tile would corrupt memory. The position is in tile coordinates, as in
            // mouseMoveEvent.
            m_pressArmed = true;
            m_pressPosition = point;
        }
        return;
    }
    if (hit.area == TileArea::Close) {
        if (left)
            askClose();
        else
            callEngineFunction(m_engine, QStringLiteral("SetInputCollapsed"), keyText(), QStringLiteral("True"));
        return;
    }
    pressStrip(hit, button, event->globalPosition().toPoint());
}

// The first switch takes the areas that treat the right button in a way of their own and returns
// from each. What remains responds to the left button only, and a miss (None) falls through both
// switches without effect.
void InputTile::pressStrip(const Hit &hit, Qt::MouseButton button, const QPoint &global)
{
    const QString key = keyText();
    const bool left = button == Qt::LeftButton;
    const InputItem *item = input();
    switch (hit.area) {
    case TileArea::Overlay:
        // Button 3 calls OverlayInput3 on a left press and PreviewOverlayInput3 on a right press.
        callEngineFunction(m_engine, QString(left ? "OverlayInput%1" : "PreviewOverlayInput%1").arg(hit.number), key);
        return;
    case TileArea::Bus:
        if (!left)
            return;
        // Button numbers start at 1 and bus letters at index 0, hence the subtraction. A bus
        // without a device sends nothing; its tool tip appears at once to explain why the click
        // had no effect.
        if (busEnabled(hit.number))
            callEngineFunction(m_engine, QStringLiteral("AudioBus"), key, QString(audio::busLetter(hit.number - 1)));
        else
            QToolTip::showText(global, toolTipAt(mapFromGlobal(global)), this, areaRect(TileArea::Bus, hit.number));
        return;
    case TileArea::Settings:
        if (left)
            Q_EMIT settingsRequested(m_key);
        else
            buildTileMenu();
        return;
    default:
        break;
    }
    if (!left)
        return;
    switch (hit.area) {
    case TileArea::Go:
        runAction(item ? item->goAction : QString(), QStringLiteral("QuickPlay"));
        break;
    case TileArea::Cut:
        callEngineFunction(m_engine, QStringLiteral("Cut"), key);
        break;
    case TileArea::Loop:
        callEngineFunction(m_engine, QStringLiteral("Loop"), key);
        break;
    case TileArea::Play:
        callEngineFunction(m_engine, QStringLiteral("PlayPause"), key);
        break;
    case TileArea::Audio:
        // The button can be hit on an input without sound, so the check is made here.
        if (item && item->hasAudio)
            callEngineFunction(m_engine, QStringLiteral("Audio"), key);
        break;
    case TileArea::PreviewWindow:
        callEngineFunction(m_engine, QStringLiteral("InputPreviewShowHide"), key);
        break;
    default:
        break;
    }
}

void InputTile::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressArmed || !(event->buttons() & Qt::LeftButton))
        return;
    // The distance is the sum of both axes. With Qt's default of 10, a move of 6 and 4 starts a
    // drag, while 5 and 4 is still a click.
    if ((event->position().toPoint() - m_pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    // Disarmed before the drag, because QDrag runs its own event loop and the release that would
    // clear the flag may never reach this tile.
    m_pressArmed = false;
    startDrag();
}

void InputTile::mouseReleaseEvent(QMouseEvent *)
{
    m_pressArmed = false;
}

// Qt sends the second press of a double click here instead of to mousePressEvent, and the base
// class is not called, so the click action runs once, for the first press. The side column counts
// as picture here too.
void InputTile::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !m_collapsed
        && hitTest(event->position().toPoint()).area == TileArea::Picture)
        Q_EMIT settingsRequested(m_key);
}

// A menu entry may rebuild the bar and delete this tile while the menu runs; the menu, a child
// of the tile, then goes with it, hence the guarded delete.
void InputTile::buildTypeMenu()
{
    const InputItem *item = input();
    if (!item)
        return;
    // The menu may be null, in which case nothing opens. The QPointer becomes null if the menu is
    // destroyed while it runs, and deleting null does nothing.
    QPointer<QMenu> menu = buildPictureMenu(this, m_engine, *item, playsMedia());
    if (!menu)
        return;
    menu->exec(QCursor::pos());
    delete menu.data();
}

void InputTile::buildTileMenu()
{
    // The qualified name is needed: inside the class, plain buildTileMenu finds this member, which
    // takes no arguments and hides the free function.
    QPointer<QMenu> menu = kelm::ui::buildTileMenu(this, m_engine, m_key);
    if (!menu)
        return;
    menu->exec(QCursor::pos());
    delete menu.data();
}

QPixmap InputTile::dragPixmap()
{
    // grab paints the tile afresh, so the picture shows its present look. At width 208 and a pixel
    // ratio of 1, the 230 x 117 area shrinks to 160 wide and about 81 high, while a collapsed tile
    // of 26 keeps its size.
    const QPixmap pixmap = grab(m_collapsed ? rect() : QRect(0, 0, m_s + m_w, m_h));
    return pixmap.width() > kDragPixmapWidth ? pixmap.scaledToWidth(kDragPixmapWidth, Qt::SmoothTransformation)
                                             : pixmap;
}

void InputTile::startDrag()
{
    QMimeData *mime = inputKeyMimeData(m_key);
    const QPixmap pixmap = dragPixmap();
    // The drag takes ownership of the mime data, and Qt deletes the drag object itself once it is
    // over, so neither is deleted here.
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(pixmap);
    drag->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height() / 2));
    // Blocks until the drop, which may reorder inputs and rebuild the bar. Keep it last, so that
    // no member is used after it.
    drag->exec(Qt::MoveAction);
}

// Follows hitTest, so a button that cannot be clicked in the present mode has no tip. shownFor may
// be null when only the text is wanted.
QString InputTile::toolTipAt(const QPoint &point, QRect *shownFor) const
{
    const Hit hit = hitTest(point);
    const InputItem *item = input();
    if (shownFor) {
        *shownFor = areaRect(hit.area, hit.number);
        // The picture's own rectangle ends at m_h, but the column goes on down to the close
        // button. Without this, a tip for a point in the lower part would get an area that does
        // not contain the cursor.
        if (hit.area == TileArea::Picture && point.x() < m_s && !m_collapsed)
            *shownFor = QRect(0, 0, m_s, height() - 20);
    }
    switch (hit.area) {
    case TileArea::Picture: {
        QStringList lines;
        const int number = m_engine.inputNumber(m_key);
        // Trimming removes the space left behind when there is no title.
        lines << QStringLiteral("%1 %2").arg(number).arg(item ? inputDisplayTitle(*item) : QString()).trimmed();
        QStringList state;
        if (!m_key.isNull() && m_key == m_engine.state().output)
            state << tr("PGM: 송출 중");
        else if (!m_key.isNull() && m_key == m_engine.state().preview)
            state << tr("PVW: 미리보기에 있음");
        if (item && item->category > 0)
            state << tr("카테고리: %1").arg(Categories::name(item->category));
        lines << state.join(QStringLiteral(" · "));
        if (!m_collapsed)
            lines << tr("클릭 = %1, 더블클릭 = 입력 설정, 끌어서 다른 입력 위에 놓기 = 순서 이동, 제목 오른쪽 클릭 = 접기")
                         .arg(item ? item->clickAction : QStringLiteral("Preview"));
        // With neither a tally nor a category the state line is empty, and it is dropped here so
        // that the tip has no blank line.
        lines.removeAll(QString());
        return lines.join(QLatin1Char('\n'));
    }
    case TileArea::Close:
        return tr("입력 닫기 (실행 취소 가능)");
    case TileArea::Overlay:
        return tr("오버레이 %1: 클릭 = 켜기/끄기, 오른쪽 클릭 = Preview에서 먼저 확인").arg(hit.number);
    case TileArea::Bus:
        // The master has a text of its own and is settled first; the two texts below tell a usable
        // bus from one without a device.
        if (hit.number == 1)
            return tr("M (마스터)로 보내기: 클릭 = 켜기/끄기");
        if (busEnabled(hit.number))
            return tr("버스 %1로 보내기: 클릭 = 켜기/끄기").arg(audio::busLetter(hit.number - 1));
        return tr("버스 %1: 쓰지 않는 버스 (설정 > 오디오 출력에서 켜면 보낼 수 있음)").arg(audio::busLetter(hit.number - 1));
    case TileArea::Go:
        return tr("GO: %1").arg(item ? item->goAction : QStringLiteral("QuickPlay"));
    case TileArea::Cut:
        return tr("컷: 이 입력을 즉시 송출");
    case TileArea::Loop:
        return tr("반복 재생 켜기/끄기");
    case TileArea::Play:
        return tr("재생/일시정지");
    case TileArea::Audio:
        return item && item->hasAudio ? tr("이 입력 오디오 켜기/끄기") : tr("이 입력 오디오 켜기/끄기 (오디오가 없는 입력)");
    case TileArea::PreviewWindow:
        return tr("큰 미리보기 창 열기/닫기");
    case TileArea::Settings:
        if (item && (item->type == InputKind::Quote || item->type == InputKind::NewsBar))
            return tr("내용 편집 (입력 설정은 편집 창의 [입력 설정...])");
        if (item && item->category > 0)
            return tr("입력 설정 (카테고리: %1)").arg(Categories::name(item->category));
        return tr("입력 설정");
    case TileArea::None:
        break;
    }
    return QString();
}

// The buttons are not widgets, so one tile has to supply many tips. Passing the area makes Qt hide
// the tip when the cursor leaves that button, and an empty text clears a tip left from another.
// Returning true marks the event as handled.
bool InputTile::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    QRect area;
    const QString text = toolTipAt(help->pos(), &area);
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, this, area);
    return true;
}

} // namespace kelm::ui
