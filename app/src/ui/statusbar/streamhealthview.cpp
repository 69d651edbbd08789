/*
 * Reads one slot out of the monitor on each repaint and draws a header, a grid of metric cards and
 * a rate graph from it. paintEvent() takes the slot from the window's selection, fills just the
 * background while there is none, and otherwise passes it on to the header, cards and graph. The
 * drop count and the graph both measure their minute back from slotNow(), so they cover the same
 * stretch of time. Vertical positions are fixed numbers, so a taller section means moving what
 * lies below it.
 */
#include "ui/statusbar/streamhealthview.h"

#include "ui/main/streamstatuspanel.h"
#include "ui/net/networkmonitor.h"
#include "ui/statusbar/streamalerts.h"
#include "ui/statusbar/streamchips.h"
#include "ui/statusbar/streamhealthwindow.h"
#include "ui/statusbar/streamlook.h"
#include "ui/statusbar/streammonitor.h"
#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QUrl>

#include <cmath>

namespace kelm::ui {

namespace {

// The drop card passes its own 60000 and the captions speak of 60 seconds, so those must change
// together with this.
constexpr qint64 kGraphMs = 60000;


// A stopped stream keeps its last minute: its clock stops at its newest sample.
qint64 slotNow(const StreamMonitor &monitor, const StreamMonitor::Slot &slot)
{
    if (slot.lastState == 0 && !slot.history.empty())
        return slot.history.back().timeMs;
    return monitor.sampleTime();
}

void drawLeft(QPainter &painter, const QRect &rect, const QString &text)
{
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace

StreamHealthView::StreamHealthView(const StreamMonitor *monitor, StreamHealthWindow *window)
    : QWidget(window)
    , m_monitor(monitor)
    , m_window(window)
{
    // The caption strip under the graph ends at 380 px: the graph starts at 214 and is 150 high,
    // and the strip begins 2 px below it and is 14 high.
    setMinimumSize(640, 386);
}

// paintEvent() places the cards by list index, three to a row, so the order here is the order on
// screen.
QList<StreamHealthView::Card> StreamHealthView::cards(const StreamMonitor &monitor, int slot,
                                                      const platform::net::NetworkMonitor *network)
{
    const StreamMonitor::Slot &s = monitor.slot(slot);
    const qint64 now = slotNow(monitor, s);
    const bool live = s.lastState == streamlook::liveState;
    const int reason = s.lastHealth.reason;
    const QColor strongRed = streamlook::red.lighter(135);
    QList<Card> list;

    Card rate{tr("지금 비트레이트"), formatStreamRate(live ? s.info.bitrateKbps : -1),
              tr("목표 %1").arg(formatStreamRate(s.targetKbps)), QColor()};
    if (live && (reason == 4 || reason == 5))
        rate.colour = streamlook::orange;
    list << rate;

    const qint64 minuteDrops = StreamMonitor::droppedInWindow(s, now, 60000);
    list << Card{tr("끊긴 프레임 (최근 1분)"), QString::number(minuteDrops),
                 tr("이번 송출 전체 %1").arg(s.droppedTotal), minuteDrops > 0 ? streamlook::orange : QColor()};

    const int depth = s.lastState == 0 ? 0 : s.info.queuedFrames;
    Card queue{tr("대기열"), QStringLiteral("%1/%2").arg(depth).arg(streamlook::queueCapacity), tr("보내기를 기다리는 프레임"),
               QColor()};
    // 8 waiting frames or more turn the card red, 3 to 7 orange. While live, reason 2 makes it
    // orange even at a lower depth.
    if (depth > 7)
        queue.colour = strongRed;
    else if (depth > 2 || (live && reason == 2))
        queue.colour = streamlook::orange;
    list << queue;

    list << Card{tr("다시 연결"), tr("%1번").arg(s.info.reconnects),
                 s.lastState == 3 ? StreamHealthWindow::statusText(monitor, slot)
                                  : tr("끊기면 5초마다 저절로 다시 연결"),
                 s.lastHealth.level == 3 && s.lastState != 0 ? strongRed : QColor()};

    list << Card{tr("송출 시간"), s.lastState != 0 ? formatStreamClock(s.info.elapsedMs) : QStringLiteral("-"),
                 s.startedAt.isValid() ? tr("시작 %1").arg(s.startedAt.toString(QStringLiteral("HH:mm:ss"))) : QString(),
                 QColor()};

    QString linkRate;
    const QString link = primaryLinkLabel(network, &linkRate);
    list << Card{tr("회선"), link.isEmpty() ? QStringLiteral("-") : link,
                 link.isEmpty() ? tr("네트워크 정보 없음")
                                : tr("보내기 %1").arg(linkRate.isEmpty() ? QStringLiteral("-") : linkRate),
                 QColor()};
    return list;
}

QString StreamHealthView::destinationText(int slot, const QString &url)
{
    QString text = tr("송출 %1").arg(slot + 1);
    const QUrl parsed(url);
    // An address that does not parse or has no host adds nothing, so its raw text is not shown in
    // its place.
    if (parsed.isValid() && !parsed.host().isEmpty())
        text += QStringLiteral(" · ") + parsed.scheme() + QStringLiteral("://") + parsed.host(QUrl::FullyDecoded);
    return text;
}

double StreamHealthView::graphScaleKbps(const StreamMonitor &monitor, int slot)
{
    const StreamMonitor::Slot &s = monitor.slot(slot);
    // A target of 4000 gives 5000; a sample of 5000 lifts that to 5750. The floor of 500 keeps the
    // scale above zero without a target, since paintGraph() divides by it. Samples without a rate
    // are negative and cannot raise it.
    double scale = std::max(s.targetKbps * 1.25, 500.0);
    for (const StreamMonitor::HistoryPoint &point : s.history)
        scale = std::max(scale, point.bitrateKbps * 1.15);
    return scale;
}

void StreamHealthView::paintEvent(QPaintEvent *)
{
    const QColor *colours = themeColours();
    QPainter painter(this);
    painter.fillRect(rect(), colours[theme::WindowBackground]);
    if (!m_monitor || !m_window || m_window->selectedSlot() < 0)
        return;
    const int slot = std::clamp(m_window->selectedSlot(), 0, StreamMonitor::slotCount - 1);
    paintHeader(painter, slot);

    const QList<Card> list = cards(*m_monitor, slot, m_window->networkMonitor());
    const int w = (width() - 16) / 3;
    for (int i = 0; i < int(list.size()); ++i) {
        const Card &card = list.at(i);
        // Index 4 lands in column 1 of row 1, so at a column width of 208 its box starts at x 216,
        // y 116.
        const QRect box(i % 3 * (w + 8), 44 + 72 * (i / 3), w, 64);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(colours[theme::Divider], 1));
        painter.setBrush(colours[theme::BarBackground]);
        painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        const QRect inner = box.adjusted(10, 6, -10, -6);
        painter.setFont(uiFont(11, true));
        painter.setPen(colours[theme::SecondaryText]);
        drawLeft(painter, QRect(inner.x(), inner.y(), inner.width(), 15), card.title);
        const QFont valueFont = uiFont(18, true);
        painter.setFont(valueFont);
        painter.setPen(card.colour.isValid() ? card.colour : colours[theme::Text]);
        drawLeft(painter, QRect(inner.x(), inner.y() + 15, inner.width(), 24),
                 QFontMetrics(valueFont).elidedText(card.value, Qt::ElideRight, inner.width()));
        const QFont subFont = uiFont(11);
        painter.setFont(subFont);
        painter.setPen(colours[theme::SecondaryText]);
        drawLeft(painter, QRect(inner.x(), inner.y() + 39, inner.width(), 14),
                 QFontMetrics(subFont).elidedText(card.sub, Qt::ElideRight, inner.width()));
    }
    painter.setFont(uiFont(12, true));
    painter.setPen(colours[theme::Text]);
    drawLeft(painter, QRect(0, 192, width(), 18), tr("비트레이트 (최근 60초)"));
    paintGraph(painter, QRect(0, 214, width(), 150), slot);
}

void StreamHealthView::paintHeader(QPainter &painter, int slot) const
{
    const QColor *colours = themeColours();
    const StreamMonitor::Slot &s = m_monitor->slot(slot);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(streamLevelColour(s.lastState == 0 ? 0 : s.lastHealth.level));
    painter.drawEllipse(QRectF(2, 13, 12, 12));
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);

    const QFont nameFont = uiFont(16, true);
    const QString name = StreamMonitor::slotTitle(s);
    painter.setFont(nameFont);
    painter.setPen(colours[theme::Text]);
    drawLeft(painter, QRect(22, 4, width() - 22, 30), name);
    const int f = QFontMetrics(nameFont).horizontalAdvance(name);

    const QFont statusFont = uiFont(13, true);
    const QString status = StreamHealthWindow::statusText(*m_monitor, slot);
    // Order matters: off comes before level 3, which comes before a warning, so old health values
    // cannot colour a stopped stream. Green is what remains.
    QColor statusColour = streamlook::green;
    if (s.lastState == 0)
        statusColour = colours[theme::SecondaryText];
    else if (s.lastHealth.level == 3)
        statusColour = streamlook::red.lighter(135);
    else if (streamAlertSeverity(s.lastState, s.lastHealth.level, s.lastHealth.reason) == 1)
        statusColour = streamlook::orange;
    painter.setFont(statusFont);
    painter.setPen(statusColour);
    drawLeft(painter, QRect(f + 34, 4, width() - f - 34, 30), status);
    const int sw = QFontMetrics(statusFont).horizontalAdvance(status);

    const QString right = destinationText(slot, s.info.url);
    const QFont rightFont = uiFont(12);
    const int left = f + sw + 50;
    painter.setFont(rightFont);
    painter.setPen(colours[theme::SecondaryText]);
    // A long name and status can use up the width, hence the floor of 0. Eliding on the left
    // sacrifices the start and keeps the host.
    painter.drawText(QRect(left, 4, width() - left, 30), Qt::AlignRight | Qt::AlignVCenter,
                     QFontMetrics(rightFont).elidedText(right, Qt::ElideLeft, std::max(0, width() - left)));
}

// Paints from back to front: ground, half-scale line, outages, target, rate, drop ticks, captions.
// A step moved forward would be covered by the later ones. The caption strip lies below area, so
// the caller must leave 16 px free there.
void StreamHealthView::paintGraph(QPainter &painter, const QRect &area, int slot) const
{
    const QColor *colours = themeColours();
    const StreamMonitor::Slot &s = m_monitor->slot(slot);
    painter.fillRect(area, colours[theme::FieldBackground]);
    painter.setPen(QPen(colours[theme::Divider], 1));
    painter.drawRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5));

    const qint64 tNow = slotNow(*m_monitor, s);
    const double scale = graphScaleKbps(*m_monitor, slot);
    const QRectF plot = QRectF(area).adjusted(1, 16, -1, -2);
    // Now sits on the right edge and 60 s ago on the left; a sample 15 s old lies a quarter of the
    // width from the right. Older ones get an x left of the plot and are filtered by the loops.
    const auto xOf = [&](qint64 t) { return plot.right() - plot.width() * double(tNow - t) / double(kGraphMs); };
    const auto yOf = [&](double r) { return plot.bottom() - plot.height() * std::clamp(r / scale, 0.0, 1.0); };

    painter.setPen(QPen(QColor(255, 255, 255, 18), 1));
    painter.drawLine(QPointF(plot.left(), yOf(scale / 2)), QPointF(plot.right(), yOf(scale / 2)));

    qint64 previous = -1;
    for (const StreamMonitor::HistoryPoint &point : s.history) {
        // A sample stands for the time since the one before it; the first has none and is taken as
        // 1 s long.
        const qint64 start = previous < 0 ? point.timeMs - 1000 : previous;
        // Updated before the skip below, so a healthy sample still marks where the next outage
        // begins.
        previous = point.timeMs;
        if (!point.down || xOf(point.timeMs) <= plot.left())
            continue;
        const double x0 = std::max(plot.left(), xOf(start));
        const double x1 = std::max(xOf(point.timeMs), x0 + 1);
        painter.fillRect(QRectF(x0, plot.top(), x1 - x0, plot.height()), streamlook::withAlpha(streamlook::red, 46));
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    if (s.targetKbps > 0) {
        const double y = yOf(s.targetKbps);
        QPen dashed(colours[theme::SecondaryText], 1.2, Qt::DashLine);
        painter.setPen(dashed);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setFont(uiFont(10));
        // The scale is at least 1.25 times the target, so the line lies at 80 % of the height or
        // lower. With a 132 px plot that leaves some 26 px above it, enough for the 15 px label.
        painter.drawText(QRectF(plot.left() + 4, y - 15, plot.width() - 8, 14), Qt::AlignRight | Qt::AlignVCenter,
                         tr("목표 %1").arg(formatStreamRate(s.targetKbps)));
    }

    QPainterPath line;
    QPainterPath fill;
    bool open = false;
    double lastX = 0;
    // Drops from the last point to the base line and closes the shape there, so each run of
    // samples gets its own filled area. Called while a run is open.
    const auto closeRun = [&] {
        if (open)
            fill.lineTo(lastX, plot.bottom());
        fill.closeSubpath();
        open = false;
    };
    for (const StreamMonitor::HistoryPoint &point : s.history) {
        const double x = xOf(point.timeMs);
        // A negative bitrate ends the run and leaves a gap instead of a line drawn across it. The
        // 1 px margin lets a sample just past the left edge still start the line.
        if (point.bitrateKbps < 0 || x < plot.left() - 1) {
            if (open)
                closeRun();
            continue;
        }
        const double y = yOf(point.bitrateKbps);
        if (open) {
            line.lineTo(x, y);
            fill.lineTo(x, y);
        } else {
            line.moveTo(x, y);
            fill.moveTo(x, plot.bottom());
            fill.lineTo(x, y);
            open = true;
        }
        lastX = x;
    }
    if (open)
        closeRun();
    painter.fillPath(fill, streamlook::withAlpha(streamlook::green, 45));
    painter.strokePath(line, QPen(streamlook::green, 1.6));
    painter.setRenderHint(QPainter::Antialiasing, false);

    painter.setPen(QPen(streamlook::red, 2));
    for (const StreamMonitor::HistoryPoint &point : s.history) {
        const double x = xOf(point.timeMs);
        if (point.droppedDelta <= 0 || x < plot.left())
            continue;
        // The length grows with the logarithm: 1 dropped frame gives 11 px, 7 give 17, and from 63
        // on it stays at 26.
        const double tick = std::min(3 * std::log2(double(point.droppedDelta) + 1) + 8, 26.0);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() - tick));
    }

    painter.setFont(uiFont(10));
    painter.setPen(colours[theme::SecondaryText]);
    painter.drawText(area.adjusted(4, 1, -4, -1), Qt::AlignLeft | Qt::AlignTop, formatStreamRate(scale));
    const QRect strip(area.left(), area.bottom() + 3, area.width(), 14);
    drawLeft(painter, strip, tr("60초 전"));
    painter.drawText(strip, Qt::AlignRight | Qt::AlignVCenter, tr("지금"));
    painter.setPen(streamlook::red);
    painter.drawText(strip, Qt::AlignHCenter | Qt::AlignVCenter, tr("빨간 눈금 = 끊긴 프레임"));
}

} // namespace kelm::ui
