/*
 * Paints the category strip and turns mouse, tooltip and drop events into signals. The chips are
 * not widgets: painting and hit testing both compute their rectangles from the same functions, so
 * what is drawn and what reacts stay together. Those functions build on each other, from the right
 * limit to the common chip width, to the chip places and to the search button that follows the
 * last chip. Current, hovered, drop and edited chips are held as category numbers, while the
 * keyboard ring is held as a position in the chip order.
 */
#include "ui/inputbar/categorybar.h"

#include "ui/inputbar/categories.h"
#include "ui/inputbar/inputtile.h"
#include "ui/theme/fonts.h"
#include "ui/theme/glyphs.h"
#include "ui/theme/theme.h"

#include <QDragMoveEvent>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <cmath>

namespace kelm::ui {

namespace {

// Must equal the length of Categories::displayOrder(), because paintChip indexes that list with
// each position below this count.
constexpr int kChipCount = 8;
const QColor kReplayOn(46, 196, 182);
const QColor kReplayOnText(6, 32, 27);

// A resize drag is measured on the screen, since the bar itself may move under the pointer as the
// area above changes; a y within the widget would shift along with it.
int globalY(const QMouseEvent *event)
{
    return int(std::lround(event->globalPosition().y()));
}

void fillRounded(QPainter &painter, const QRectF &r, const QColor &fill)
{
    QPainterPath path;
    path.addRoundedRect(r, 3, 3);
    painter.fillPath(path, fill);
}

} // namespace

CategoryBar::CategoryBar(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(24);
    setToolTip(QString());
    // Without tracking, move events come only while a button is held, and neither the hover colour
    // nor the cursor would follow the pointer.
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::TabFocus);
}

int CategoryBar::rightLimit() const
{
    return m_replayShown ? replayTabRect().left() : width() - 4;
}

// All chips share one width: the longest name plus 25, held between 56 and 110, then reduced to
// what fits. In an 800-pixel bar without the replay tab the limit is 796 and (796 - 24 - 36) / 8 =
// 92 fits, so a longest name of 50 pixels gives 75 and one of 80 gives 92 instead of 105. The
// floor of 34 wins over the fit.
int CategoryBar::chipWidth() const
{
    // Measured in the font of a selected chip, so that selecting a chip does not change the
    // widths.
    const QFontMetrics metrics(uiFont(12, true));
    int advance = 0;
    for (int category : Categories::displayOrder())
        advance = qMax(advance, metrics.horizontalAdvance(Categories::name(category)));
    const int preferred = qBound(56, advance + 25, 110);
    // The 36 leaves room for the search button: with chips of width w it ends at 8w + 49, at least
    // 11 pixels before the limit.
    const int fitted = (rightLimit() - 3 * kChipCount - 36) / kChipCount;
    return qMax(34, qMin(fitted, preferred));
}

QRect CategoryBar::chipRect(int position) const
{
    const int w = chipWidth();
    return QRect(position * (w + 3) + 2, 1, w, 20);
}

QRect CategoryBar::chipRectOf(int category) const
{
    const int position = Categories::displayOrder().indexOf(category);
    return position < 0 ? QRect() : chipRect(position);
}

QRect CategoryBar::searchButtonRect() const
{
    // QRect::right() is the last pixel inside the chip, hence the + 1 before the gap of 4.
    return QRect(chipRect(kChipCount - 1).right() + 1 + 4, 1, 22, 20);
}

QRect CategoryBar::replayTabRect() const
{
    const int w = qMax(128, QFontMetrics(uiFont(12)).horizontalAdvance(tr("인스턴트 리플레이")) + 32);
    return QRect(width() - w - 4, 1, w, 20);
}

// The three-pixel gaps between chips belong to no chip, so they count as empty strip.
int CategoryBar::chipAt(const QPoint &point) const
{
    const QList<int> order = Categories::displayOrder();
    for (int p = 0; p < order.size(); ++p) {
        if (chipRect(p).contains(point))
            return order.at(p);
    }
    return -1;
}

void CategoryBar::selectCategory(int category)
{
    if (!Categories::displayOrder().contains(category))
        return;
    // Set before the signal, so that a receiver reading currentCategory() already gets the new
    // one.
    m_current = category;
    update();
    Q_EMIT categorySelected(category);
}

void CategoryBar::setSearchText(const QString &text)
{
    m_searchText = text;
    update();
}

void CategoryBar::setReplayTab(bool shown, bool active)
{
    m_replayShown = shown;
    m_replayActive = active;
    update();
}

void CategoryBar::paintChip(QPainter &painter, int position)
{
    const QColor *colours = themeColours();
    const int c = Categories::displayOrder().at(position);
    const QRect r = chipRect(position);
    const QColor k = Categories::colour(c);
    const bool selected = c == m_current;
    const bool ring = hasFocus() && position == m_focusPosition;
    const bool dropping = c == m_drop;
    fillRounded(painter, r, selected ? k : (c == m_hover || ring) ? colours[theme::ButtonHover] : colours[theme::ButtonFace]);
    QColor outline;
    // The ring normally takes the chip's own colour, but a selected chip is filled with that very
    // colour, so there it turns white, as it does during a drop.
    if (ring)
        outline = (dropping || selected) ? QColor(Qt::white) : k;
    else if (dropping)
        outline = Qt::white;
    if (outline.isValid()) {
        painter.setPen(QPen(outline, dropping ? 2.0 : 1.5));
        painter.setBrush(Qt::NoBrush);
        // Inset by half of the 1.5 pen, so the outline stays within the chip.
        painter.drawRoundedRect(QRectF(r).adjusted(0.75, 0.75, -0.75, -0.75), 3, 3);
    }
    const bool narrow = r.width() < 44;
    int textLeft = r.left() + 6;
    // Chips of 44 pixels and more have room for the colour dot. A selected chip omits the dot but
    // keeps the indent, so its name does not jump sideways.
    if (r.width() > 43) {
        if (!selected) {
            const QRectF dot(r.left() + 6, r.center().y() + 0.5 - 3.5, 8, 8);
            painter.setPen(c == 0 ? QPen(colours[theme::Border], 1) : Qt::NoPen);
            painter.setBrush(k);
            painter.drawRoundedRect(dot, 2, 2);
        }
        textLeft = r.left() + 19;
    }
    // The rename editor lies over the name, which would otherwise show around its edges.
    if (c == m_editing)
        return;
    painter.setFont(uiFont(12, selected));
    painter.setPen(selected ? textColourOn(k) : colours[theme::Text]);
    // The 23 is the indent of 19 plus a right margin of 4: a chip of 75 leaves 52 pixels for the
    // name.
    const int room = qMax(0, r.width() - (narrow ? 10 : 23));
    const QString text = painter.fontMetrics().elidedText(Categories::name(c), Qt::ElideRight, room);
    const QRect textRect(textLeft, r.top(), r.right() - 4 - textLeft + 1, r.height());
    painter.drawText(narrow ? r : textRect, narrow ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter), text);
}

void CategoryBar::paintEvent(QPaintEvent *)
{
    const QColor *colours = themeColours();
    QPainter painter(this);
    painter.fillRect(rect(), colours[theme::WindowBackground]);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int p = 0; p < kChipCount; ++p)
        paintChip(painter, p);
    // Smoothing serves the rounded chips; the one-pixel frame of the search button needs sharp
    // edges.
    painter.setRenderHint(QPainter::Antialiasing, false);

    const QRect search = searchButtonRect();
    painter.fillRect(search, colours[theme::ButtonFace]);
    painter.setPen(QPen(colours[theme::Border], 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's width and height, so both are
    // reduced by one.
    painter.drawRect(search.adjusted(0, 0, -1, -1));
    paintGlyph(painter, GlyphKind::Search, search.adjusted(3, 2, -3, -2), colours[theme::Text]);
    if (!m_searchText.isEmpty()) {
        // The text starts 6 pixels after the button, which leaves 8 before the limit. With 12
        // pixels or less it is left out.
        const int room = rightLimit() - (search.right() + 1) - 14;
        if (room > 12) {
            painter.setFont(uiFont(12));
            painter.setPen(colours[theme::Text]);
            painter.drawText(QRect(search.right() + 1 + 6, 0, room, height()), Qt::AlignLeft | Qt::AlignVCenter,
                             painter.fontMetrics().elidedText(m_searchText, Qt::ElideRight, room));
        }
    }
    if (m_replayShown) {
        const QRect tab = replayTabRect();
        painter.fillRect(tab, m_replayActive ? kReplayOn : colours[theme::ButtonFace]);
        const QColor content = m_replayActive ? kReplayOnText : QColor(Qt::white);
        paintGlyph(painter, GlyphKind::Refresh, QRectF(tab.left() + 4, tab.top() + 2, 16, 16), content);
        painter.setFont(uiFont(12));
        painter.setPen(content);
        painter.drawText(tab.adjusted(22, 0, 0, 0), Qt::AlignCenter, tr("인스턴트 리플레이"));
    }
    // The chips end at pixel row 20 of 24, so the divider on the last three rows does not cover
    // them.
    painter.fillRect(QRect(0, height() - 3, width(), 3), colours[theme::Divider]);
}

void CategoryBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        return; // the context menu event follows
    const QPoint point = event->position().toPoint();
    if (m_replayShown && replayTabRect().contains(point)) {
        Q_EMIT replayTabClicked();
        return;
    }
    if (searchButtonRect().contains(point)) {
        Q_EMIT searchRequested();
        return;
    }
    if (const int category = chipAt(point); category >= 0) {
        // Moves the keyboard ring along, so the arrow keys continue from the clicked chip.
        m_focusPosition = Categories::displayOrder().indexOf(category);
        selectCategory(category);
        return;
    }
    // The controls above answer to other buttons as well, but a resize starts with the left one
    // only, the same that mouseReleaseEvent waits for.
    if (event->button() == Qt::LeftButton) {
        m_resizing = true;
        m_lastY = globalY(event);
    }
}

void CategoryBar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_resizing) {
        const int y = globalY(event);
        if (y != m_lastY) {
            // Reports the step since the last move, not the total: y going from 100 to 103 to 101
            // sends 3 and then -2.
            const int dy = y - m_lastY;
            m_lastY = y;
            Q_EMIT resizeDragged(dy);
        }
        return;
    }
    const QPoint point = event->position().toPoint();
    const int hover = chipAt(point);
    if (hover != m_hover) {
        m_hover = hover;
        update();
    }
    const bool control = hover >= 0 || searchButtonRect().contains(point)
                         || (m_replayShown && replayTabRect().contains(point));
    // The resize cursor appears just where a left press would start a resize.
    setCursor(control ? Qt::ArrowCursor : Qt::SizeVerCursor);
}

void CategoryBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_resizing)
        return;
    m_resizing = false;
    Q_EMIT resizeDragFinished();
}

void CategoryBar::leaveEvent(QEvent *)
{
    m_hover = -1;
    update();
}

bool CategoryBar::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    const int category = chipAt(help->pos());
    if (category >= 0) {
        const QString text = Categories::isRenamable(category)
                                 ? tr("%1 — 오른쪽 클릭: 이름 바꾸기").arg(Categories::name(category))
                                 : tr("%1 (고정 카테고리)").arg(Categories::name(category));
        // Given the chip's rectangle, Qt hides the tip once the pointer leaves that chip, and the
        // next chip can show its own.
        QToolTip::showText(help->globalPos(), text, this, chipRectOf(category));
    } else if (searchButtonRect().contains(help->pos())) {
        QToolTip::showText(help->globalPos(), tr("입력 검색"), this, searchButtonRect());
    } else {
        QToolTip::hideText();
    }
    return true;
}

void CategoryBar::dragEnterEvent(QDragEnterEvent *event)
{
    // Accepted over the whole strip, because Qt sends no move events after a refused enter;
    // dragMoveEvent then decides chip by chip.
    if (event->mimeData()->hasFormat(QLatin1String(kInputKeyMime)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CategoryBar::dragMoveEvent(QDragMoveEvent *event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(kInputKeyMime))) {
        event->ignore();
        return;
    }
    const int category = chipAt(event->position().toPoint());
    if (category != m_drop) {
        m_drop = category;
        update();
    }
    if (category >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void CategoryBar::dragLeaveEvent(QDragLeaveEvent *)
{
    m_drop = -1;
    update();
}

void CategoryBar::dropEvent(QDropEvent *event)
{
    // A drop is not followed by a leave event, so the highlight is cleared here, also when the
    // drop is refused below.
    m_drop = -1;
    update();
    const int category = chipAt(event->position().toPoint());
    const QUuid key = droppedInputKey(event->mimeData());
    if (category < 0 || key.isNull()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT inputDroppedOnCategory(key, category);
}

} // namespace kelm::ui
