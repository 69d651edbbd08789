/*
 * Shows the active streams as small rows that adapt to the height of the panel. A StreamMonitor
 * supplies the figures; on each update rebuildRows copies them into m_rows, and painting, hit
 * testing, tips and clicks work from that copy. layoutMode picks tall rows, compact rows, one
 * summary row or nothing, and rowRect turns the choice into rectangles. Painting and rowAt both
 * use these, so what is drawn and what reacts to the mouse agree.
 */
#include "ui/main/streamstatuspanel.h"

#include "core/engine.h"
#include "ui/statusbar/streammonitor.h"
#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QUrl>

#include <cmath>

namespace kelm::ui {
namespace {

const QColor kGreen(60, 210, 110);
const QColor kOrange(238, 136, 14);
const QColor kRed(255, 45, 61);
const QColor kDarkText(11, 13, 15);

// Orders levels by severity for the summary dot. A value outside 1 to 3 counts as 0, so it cannot
// outrank a real level.
int rank(int level)
{
    return level == 3 ? 3 : level == 2 ? 2 : level == 1 ? 1 : 0;
}

// Digits change every second: numbers sit right-aligned in a box as wide as the widest sample,
// so the text beside them never moves.
int numberBoxWidth(const QFont &font, const QString &sample)
{
    return QFontMetrics(font).horizontalAdvance(sample);
}

void drawNumber(QPainter &painter, const QRect &box, const QString &text)
{
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
}

} // namespace

QColor streamLevelColour(int level)
{
    switch (level) {
    case 1:
        return kGreen;
    case 2:
        return kOrange;
    case 3:
        return kRed;
    default:
        return themeColours()[theme::DimmedText];
    }
}

// A negative rate means that none is known and shows as a dash. The limits lie where rounding
// would add a digit: 999.4 gives "999 kb/s", while 999.6 gives "1.0 Mb/s" and not "1000 kb/s". In
// the same way 99949 gives "99.9 Mb/s" and 99950 gives "100 Mb/s", which keeps the text short
// enough for its number box.
QString formatStreamRate(double kbps)
{
    if (kbps < 0)
        return QStringLiteral("-");
    if (kbps < 999.5)
        return QStringLiteral("%1 kb/s").arg(qint64(std::round(kbps)));
    return QStringLiteral("%1 Mb/s").arg(kbps / 1000, 0, 'f', kbps < 99950 ? 1 : 0);
}

StreamStatusPanel::StreamStatusPanel(Engine *engine, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
{
    // Move events must arrive with no button pressed, or the hover highlight and the hand cursor
    // would not follow the pointer.
    setAttribute(Qt::WA_MouseTracking);
    setMonitor(nullptr);
}

// Passing null makes the panel use a monitor of its own, created on first need as its child. A
// monitor passed in is not owned here. The panel has a monitor from construction on, because the
// constructor passes null.
void StreamStatusPanel::setMonitor(StreamMonitor *monitor)
{
    // Cuts the old monitor off from this panel; without it, setting the same monitor twice would
    // rebuild the rows twice per update.
    if (m_monitor)
        disconnect(m_monitor, nullptr, this, nullptr);
    if (monitor) {
        // The panel's own monitor is no longer needed once another takes over, but it must survive
        // being passed back in itself.
        if (m_ownMonitor && m_ownMonitor != monitor) {
            delete m_ownMonitor;
            m_ownMonitor = nullptr;
        }
        m_monitor = monitor;
    } else {
        if (!m_ownMonitor)
            m_ownMonitor = new StreamMonitor(m_engine, this);
        m_monitor = m_ownMonitor;
    }
    connect(m_monitor, &StreamMonitor::updated, this, &StreamStatusPanel::rebuildRows);
    // Shows the new monitor's streams at once instead of waiting for its next update.
    rebuildRows();
}

StreamMonitor *StreamStatusPanel::monitor() const
{
    return m_monitor;
}

// Takes a snapshot with one row per active slot. The slot index is kept in the row because the two
// numbers differ: with slots 0 and 2 active, row 1 belongs to slot 2, and a click has to report
// the slot.
void StreamStatusPanel::rebuildRows()
{
    QList<Row> rows;
    if (m_monitor) {
        for (const int index : m_monitor->activeSlots()) {
            const StreamMonitor::Slot &s = m_monitor->slot(index);
            rows.append({index, s.lastHealth.level, s.lastHealth.reason, s.lastState, s.platform, s.label,
                         s.info.elapsedMs, s.info.bitrateKbps, s.info.droppedFrames, rowTooltip(index)});
        }
    }
    m_rows = rows;
    update();
}

// Picks the roomiest layout that fits: 3 for tall rows, 2 for compact rows, 1 for one summary row,
// 0 for nothing. Three streams need 3 x 30 + 2 x 3 = 96 pixels tall or 3 x 16 + 2 x 2 = 52
// compact, so a height of 60 gives 2 and a height of 40 gives 1.
int StreamStatusPanel::layoutMode() const
{
    const int n = int(m_rows.size());
    if (n == 0)
        return 0;
    const int h = height();
    if (30 * n + 3 * (n - 1) <= h)
        return 3;
    if (16 * n + 2 * (n - 1) <= h)
        return 2;
    return h >= 16 ? 1 : 0;
}

// The steps are row height plus gap, 30 + 3 and 16 + 2, and must change together with the sums in
// layoutMode. In tall mode row 2 starts at 66 and ends at the 96 pixels counted there.
QRect StreamStatusPanel::rowRect(int row) const
{
    switch (layoutMode()) {
    case 3:
        return QRect(0, 33 * row, width(), 30);
    case 2:
        return QRect(0, 18 * row, width(), 16);
    case 1:
        return QRect(0, 0, width(), 16);
    default:
        return QRect();
    }
}

// Gives -1 outside the rows, the gaps between them included. In summary mode 0 stands for the one
// row that covers all streams.
int StreamStatusPanel::rowAt(const QPoint &point) const
{
    const int mode = layoutMode();
    if (mode == 0)
        return -1;
    if (mode == 1)
        return rowRect(0).contains(point) ? 0 : -1;
    for (int row = 0; row < m_rows.size(); ++row) {
        if (rowRect(row).contains(point))
            return row;
    }
    return -1;
}

// Needs a current monitor and a valid slot index; rebuildRows supplies both. The text is composed
// at each rebuild, so an open tip keeps the figures it was opened with.
QString StreamStatusPanel::rowTooltip(int index) const
{
    const StreamMonitor::Slot &s = m_monitor->slot(index);
    const OutputsConfig::Streaming &streaming = m_engine->settings().outputs.streaming;
    const OutputsConfig::StreamSlot &settings = streaming.streamSlots[size_t(index)];
    const OutputsConfig::StreamQuality &quality = effectiveStreamQuality(streaming, index);
    QStringList lines;
    const QString destination =
        settings.label.isEmpty() ? settings.destination : QStringLiteral("%1 · %2").arg(settings.destination, settings.label);
    lines << tr("송출 %1: %2").arg(index + 1).arg(destination);
    lines << tr("상태: %1").arg(streamReasonText(s.lastHealth.reason));
    // Scheme, host and port only: the path and query carry the stream key.
    const QUrl url(s.info.url.isEmpty() ? settings.url : s.info.url, QUrl::TolerantMode);
    // The address in use is preferred to the configured one. A URL without a host adds no line,
    // and port() is -1 when the address names no port.
    if (url.isValid() && !url.host().isEmpty()) {
        QString address = url.scheme() + QStringLiteral("://") + url.host();
        if (url.port() >= 1)
            address += QStringLiteral(":%1").arg(url.port());
        lines << tr("주소: %1").arg(address);
    }
    if (!s.info.encoder.isEmpty())
        lines << tr("인코더: %1").arg(s.info.encoder);
    // A display rate more than one frame above the limit is halved: 59.94 with a limit of 30 is
    // shown as 29.97, while 30 stays 30. A limit of 0 means no limit.
    double fps = m_engine->settings().displayFrameRate;
    if (quality.maxFps >= 1 && fps > quality.maxFps + 1)
        fps /= 2;
    // Whole rates are written without decimals, others with two.
    const QString fpsText = fps == std::floor(fps) ? QString::number(fps, 'f', 0) : QString::number(fps, 'f', 2);
    lines << tr("화면: %1x%2, %3 fps, 목표 %4 kb/s (영상 %5 + 오디오 %6)")
                 .arg(quality.width)
                 .arg(quality.height)
                 .arg(fpsText)
                 .arg(quality.videoKbps + quality.audioKbps)
                 .arg(quality.videoKbps)
                 .arg(quality.audioKbps);
    lines << tr("전송률: %1 · 버린 프레임: %2 · 대기열: %3프레임")
                 .arg(formatStreamRate(s.info.bitrateKbps))
                 .arg(s.info.droppedFrames)
                 .arg(s.info.queuedFrames);
    lines << tr("재연결: %1번").arg(s.info.reconnects);
    if (!s.info.lastError.isEmpty())
        lines << tr("마지막 오류: %1").arg(s.info.lastError);
    lines << tr("클릭: 송출 설정 열기");
    return lines.join(QLatin1Char('\n'));
}

bool StreamStatusPanel::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    const int row = rowAt(help->pos());
    // A tip still open from another row is closed here, and true tells Qt that the request has
    // been dealt with.
    if (row < 0) {
        QToolTip::hideText();
        return true;
    }
    // The summary row speaks for all streams, so their tips are joined with a blank line between
    // them. The rectangle passed to showText lets Qt close the tip when the pointer leaves the
    // row.
    if (layoutMode() == 1) {
        QStringList all;
        for (const Row &r : std::as_const(m_rows))
            all << r.tooltip;
        QToolTip::showText(help->globalPos(), all.join(QStringLiteral("\n\n")), this, rowRect(0));
    } else {
        QToolTip::showText(help->globalPos(), m_rows[row].tooltip, this, rowRect(row));
    }
    return true;
}

void StreamStatusPanel::mouseMoveEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().toPoint());
    // Repaints only when the pointer crosses into another row or out of the rows, not on every
    // move.
    if (row != m_hoveredRow) {
        m_hoveredRow = row;
        setCursor(row >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void StreamStatusPanel::mousePressEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().toPoint());
    // A left press on a row reports its slot and ends here; other presses take the default path of
    // QWidget. In summary mode the slot reported is that of the first stream.
    if (row >= 0 && event->button() == Qt::LeftButton) {
        Q_EMIT streamClicked(m_rows[row].slot);
        return;
    }
    QWidget::mousePressEvent(event);
}

// No move events arrive once the pointer is outside, so the highlight has to be cleared here.
void StreamStatusPanel::leaveEvent(QEvent *event)
{
    m_hoveredRow = -1;
    update();
    QWidget::leaveEvent(event);
}

void StreamStatusPanel::paintEvent(QPaintEvent *)
{
    const int mode = layoutMode();
    if (mode == 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor *theme = themeColours();
    const int count = mode == 1 ? 1 : int(m_rows.size());
    for (int row = 0; row < count; ++row) {
        const QRect rect = rowRect(row);
        QPainterPath back;
        back.addRoundedRect(QRectF(rect), 3, 3);
        painter.fillPath(back, theme[row == m_hoveredRow ? theme::ButtonHover : theme::ChipBackground]);
        int level = m_rows[row].level;
        // One dot stands for all streams, so it takes the worst level: levels 1, 3 and 2 give the
        // red of level 3.
        if (mode == 1) {
            level = m_rows.first().level;
            for (const Row &r : std::as_const(m_rows)) {
                if (rank(r.level) > rank(level))
                    level = r.level;
            }
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(streamLevelColour(level));
        // In a tall row the dot sits beside the first text line; in the 16-pixel rows it is
        // centred in the height.
        const qreal dotTop = mode == 3 ? rect.top() + 5.5 : rect.center().y() - 3;
        painter.drawEllipse(QRectF(rect.left() + 5, dotTop, 7, 7));
        if (mode == 1)
            paintSummary(painter, rect);
        else if (mode == 2)
            paintCompactRow(painter, rect, m_rows[row]);
        else
            paintTallRow(painter, rect, m_rows[row]);
    }
}

void StreamStatusPanel::paintSummary(QPainter &painter, const QRect &rect)
{
    const QFont font = uiFont(11, true);
    painter.setFont(font);
    painter.setPen(themeColours()[theme::Text]);
    // 17 pixels on the left clear the dot and 5 stay free on the right. Clamping below keeps a
    // very narrow panel from producing a negative width.
    const int width = rect.right() - rect.left() - 22;
    const QString text = QFontMetrics(font).elidedText(tr("송출 %1개").arg(m_rows.size()), Qt::ElideRight, std::max(0, width));
    painter.drawText(QRect(rect.left() + 17, rect.top(), std::max(0, width), rect.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
}

void StreamStatusPanel::paintCompactRow(QPainter &painter, const QRect &rect, const Row &row)
{
    const QColor *theme = themeColours();
    int left = rect.left() + 17;
    int right = rect.right() - 5;
    // Only a live stream has its rate shown. The box has the width of the sample whatever the
    // digits, so the title to its left keeps its place, and the title is cut to what remains.
    if (row.state == 2) {
        const QFont numbers = uiFont(10);
        const int box = numberBoxWidth(numbers, QStringLiteral("00.0 Mb/s"));
        painter.setFont(numbers);
        painter.setPen(theme[theme::SecondaryText]);
        drawNumber(painter, QRect(right - box, rect.top(), box, rect.height()), formatStreamRate(row.bitrateKbps));
        right -= box + 4;
    }
    const QFont font = uiFont(11, true);
    painter.setFont(font);
    painter.setPen(theme[theme::Text]);
    const QString title = row.label.isEmpty() ? row.platform : QStringLiteral("%1 %2").arg(row.platform, row.label);
    const int width = std::max(0, right - left);
    painter.drawText(QRect(left, rect.top(), width, rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(title, Qt::ElideRight, width));
}

void StreamStatusPanel::paintTallRow(QPainter &painter, const QRect &rect, const Row &row)
{
    const QColor *theme = themeColours();
    const QFont numbers = uiFont(10);
    // First line: platform, label and, when frames were dropped, their count.
    const int lineTop = rect.top() + 2;
    const int left = rect.left() + 17;
    int right = rect.right() - 5;
    // Laid out from the right edge inwards: the count, then a small triangle pointing down, then
    // the new right limit for the names. Without drops the names get the whole line.
    if (row.droppedFrames > 0) {
        const QString count = QString::number(row.droppedFrames);
        const int width = QFontMetrics(numbers).horizontalAdvance(count);
        painter.setFont(numbers);
        painter.setPen(kOrange);
        drawNumber(painter, QRect(right - width, lineTop, width, 13), count);
        const int x = right - width - 13;
        painter.setPen(Qt::NoPen);
        painter.setBrush(kOrange);
        const QPointF triangle[] = {{qreal(x), qreal(rect.top() + 6)}, {qreal(x + 6), qreal(rect.top() + 6)},
                                    {qreal(x + 3), qreal(rect.top() + 11)}};
        painter.drawPolygon(triangle, 3);
        right = x - 4;
    }
    const QFont bold = uiFont(11, true);
    const QFontMetrics boldMetrics(bold);
    const int width = std::max(0, right - left);
    const QString platform = boldMetrics.elidedText(row.platform, Qt::ElideRight, width);
    painter.setFont(bold);
    painter.setPen(theme[theme::Text]);
    painter.drawText(QRect(left, lineTop, width, 13), Qt::AlignLeft | Qt::AlignVCenter, platform);
    // The label follows the platform name as actually drawn, cut or not, and is left out when 10
    // pixels or fewer remain.
    const int labelLeft = left + boldMetrics.horizontalAdvance(platform) + 4;
    if (!row.label.isEmpty() && right - labelLeft > 10) {
        const QFont plain = uiFont(11);
        painter.setFont(plain);
        painter.setPen(theme[theme::SecondaryText]);
        painter.drawText(QRect(labelLeft, lineTop, right - labelLeft, 13), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(plain).elidedText(row.label, Qt::ElideRight, right - labelLeft));
    }

    // Second line: the state badge, then the rate and the time on air of a live stream.
    const int top = rect.top() + 16;
    int x = rect.left() + 5;
    QString badge;
    QColor fill;
    QColor text;
    switch (row.state) {
    case 1:
        badge = tr("연결 중"), fill = kOrange, text = kDarkText;
        break;
    case 2:
        badge = QStringLiteral("LIVE"), fill = kRed, text = Qt::white;
        break;
    case 3:
        badge = tr("재연결"), fill = kOrange, text = kDarkText;
        break;
    case 4:
        badge = tr("오류"), fill = kRed, text = Qt::white;
        break;
    // Other states have no badge, and the second line then stays empty.
    default:
        break;
    }
    if (!badge.isEmpty()) {
        const QFont badgeFont = uiFont(9, true);
        const int advance = QFontMetrics(badgeFont).horizontalAdvance(badge);
        const QRect box(x, top, advance + 6, 12);
        QPainterPath path;
        path.addRoundedRect(QRectF(box), 2, 2);
        painter.fillPath(path, fill);
        painter.setFont(badgeFont);
        painter.setPen(text);
        painter.drawText(box, Qt::AlignCenter, badge);
        // The box is the text plus 6 pixels; 4 more separate it from the time.
        x += advance + 10;
    }
    if (row.state != 2)
        return;
    painter.setFont(numbers);
    int end = rect.right() - 5;
    // The wider of the two samples, so the box keeps its width when the rate passes from kb/s to
    // Mb/s.
    const int rateBox = std::max(numberBoxWidth(numbers, QStringLiteral("000 kb/s")),
                                 numberBoxWidth(numbers, QStringLiteral("00.0 Mb/s")));
    // The box widens once, at one hour, when the clock gains its hour digit.
    const int timeBox =
        numberBoxWidth(numbers, row.elapsedMs >= 3600000 ? QStringLiteral("0:00:00") : QStringLiteral("00:00"));
    // The rate has first claim on the space right of the badge and the time takes what is left.
    // With x at 50, end at 115 and a rate box of 60, the rate fits and end becomes 51, so a time
    // box of 30 is left out. If the rate does not fit, end stays put and the time may still be
    // drawn.
    if (end - rateBox >= x) {
        painter.setPen(theme[theme::SecondaryText]);
        drawNumber(painter, QRect(end - rateBox, top, rateBox, 12), formatStreamRate(row.bitrateKbps));
        end -= rateBox + 4;
    }
    if (x + timeBox <= end) {
        painter.setPen(theme[theme::Text]);
        painter.drawText(QRect(x, top, timeBox, 12), Qt::AlignLeft | Qt::AlignVCenter, formatStreamClock(row.elapsedMs));
    }
}

} // namespace kelm::ui
