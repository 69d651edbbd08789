#include "ui/inputbar/categorybar.h"

#include "ui/inputbar/categories.h"
#include "ui/theme/fonts.h"
#include "ui/theme/glyphs.h"
#include "ui/theme/theme.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace kelm::ui {

namespace {

constexpr char kInputKeyMime[] = "application/x-kelm-input-key";
constexpr int kTabWidth = 84;
constexpr int kTabGap = 2;
constexpr int kSearchWidth = 24;

int globalY(const QMouseEvent *event)
{
    return int(std::lround(event->globalPosition().y()));
}

QUuid droppedKey(const QMimeData *mime)
{
    if (!mime || !mime->hasFormat(QLatin1String(kInputKeyMime)))
        return QUuid();
    return QUuid::fromString(QString::fromUtf8(mime->data(QLatin1String(kInputKeyMime))).trimmed());
}

} // namespace

CategoryBar::CategoryBar(QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    setMouseTracking(true);
    setToolTip(tr("위아래로 끌어 모니터 크기 조절"));
}

QRect CategoryBar::tabRect(int index) const
{
    return QRect(4 + index * (kTabWidth + kTabGap), 2, kTabWidth, height() - 4);
}

QRect CategoryBar::replayTabRect() const
{
    if (!m_replayShown)
        return QRect();
    return tabRect(Categories::count + 1);
}

QRect CategoryBar::searchRect() const
{
    return QRect(width() - kSearchWidth - 4, 2, kSearchWidth, height() - 4);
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

int CategoryBar::categoryAt(const QPoint &point) const
{
    for (int index = 0; index <= Categories::count; ++index) {
        if (tabRect(index).contains(point))
            return index;
    }
    return -1;
}

void CategoryBar::paintEvent(QPaintEvent *)
{
    const QColor *colours = themeColours();
    QPainter painter(this);
    painter.fillRect(rect(), colours[theme::BarBackground]);
    painter.setFont(uiFont(11));
    for (int index = 0; index <= Categories::count; ++index) {
        const QRect tab = tabRect(index);
        const bool current = index == m_current;
        painter.fillRect(tab, current ? colours[theme::ButtonPressed] : colours[theme::ButtonFace]);
        if (index > 0)
            painter.fillRect(QRect(tab.left(), tab.bottom() - 1, tab.width(), 2), categoryColour(index));
        painter.setPen(current ? colours[theme::Text] : colours[theme::SecondaryText]);
        const QString label = index == 0 ? tr("전체") : Categories::name(index);
        painter.drawText(tab, Qt::AlignCenter, label);
    }
    if (m_replayShown) {
        const QRect tab = replayTabRect();
        painter.fillRect(tab, m_replayActive ? colours[theme::ButtonPressed] : colours[theme::ButtonFace]);
        painter.setPen(m_replayActive ? colours[theme::Text] : colours[theme::SecondaryText]);
        painter.drawText(tab, Qt::AlignCenter, tr("리플레이"));
    }
    const QRect search = searchRect();
    paintGlyph(painter, GlyphKind::Search, centredSquare(search, 0.7), colours[theme::SecondaryText]);
    if (!m_searchText.isEmpty()) {
        painter.setPen(colours[theme::Text]);
        const QRect textRect(search.left() - 240, 0, 234, height());
        painter.drawText(textRect, Qt::AlignRight | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(tr("검색: %1").arg(m_searchText), Qt::ElideRight, 234));
    }
}

void CategoryBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    if (const int category = categoryAt(point); category >= 0) {
        m_current = category;
        update();
        Q_EMIT categorySelected(category);
        return;
    }
    if (replayTabRect().contains(point)) {
        Q_EMIT replayTabClicked();
        return;
    }
    if (searchRect().contains(point)) {
        Q_EMIT searchRequested();
        return;
    }
    m_dragging = true;
    m_lastY = globalY(event);
}

void CategoryBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        const QPoint point = event->position().toPoint();
        const bool onControl = categoryAt(point) >= 0 || replayTabRect().contains(point) || searchRect().contains(point);
        setCursor(onControl ? Qt::ArrowCursor : Qt::SizeVerCursor);
        return;
    }
    const int y = globalY(event);
    if (y != m_lastY) {
        const int dy = y - m_lastY;
        m_lastY = y;
        Q_EMIT resizeDragged(dy);
    }
}

void CategoryBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    Q_EMIT resizeDragFinished();
}

void CategoryBar::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedKey(event->mimeData()).isNull())
        event->acceptProposedAction();
}

void CategoryBar::dragMoveEvent(QDragMoveEvent *event)
{
    if (categoryAt(event->position().toPoint()) > 0 && !droppedKey(event->mimeData()).isNull())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CategoryBar::dropEvent(QDropEvent *event)
{
    const int category = categoryAt(event->position().toPoint());
    const QUuid key = droppedKey(event->mimeData());
    if (category <= 0 || key.isNull())
        return;
    event->acceptProposedAction();
    Q_EMIT inputDroppedOnCategory(key, category);
}

} // namespace kelm::ui
