/*
 * Turns the monitor's stream slots into plain chip values, measures them, picks a detail mode for
 * the width at hand and paints the result. build() copies finished texts and figures into the
 * chips, so measuring and painting need no monitor. Widths come from partWidths(), which both
 * chipWidth() and paintChip() use; a rectangle from layout() therefore fits its chip only when
 * painting gets the same chips and mode. The caller hands the previous mode back to layout(),
 * which has no memory of its own.
 */
#include "ui/statusbar/streamchips.h"

#include "ui/main/streamstatuspanel.h"
#include "platform/net/nettexts.h"
#include "ui/net/linkcards.h"
#include "ui/net/networkmonitor.h"
#include "ui/statusbar/streamlook.h"
#include "ui/statusbar/streammonitor.h"
#include "ui/statusbar/tabulartext.h"
#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"

#include <QPainter>

namespace kelm::ui {

namespace {

constexpr int kStepUpSpareWidth = 40;
constexpr qint64 kHourMs = 3600000;


QFont nameFont()
{
    return uiFont(12, true);
}

QFont badgeFont()
{
    return uiFont(9, true);
}

QString stateLabel(const StreamMonitor::Slot &slot, qint64 now)
{
    switch (slot.lastState) {
    case 1:
        return StreamChips::tr("연결 중");
    case 2:
        // A live slot shows a word only at level 2, and not when the reason is 1; at other levels
        // the live chip relies on its dot and outline.
        return slot.lastHealth.level == 2 && slot.lastHealth.reason != 1 ? StreamChips::tr("불안정") : QString();
    case 3:
        // A negative downSince means no start time, so the outage counts as 0 ms; subtracting it
        // would give a span longer than the sample time.
        return StreamChips::tr("다시 연결 중 %1").arg(formatStreamDuration(slot.downSince < 0 ? 0 : now - slot.downSince));
    case 4:
        return StreamChips::tr("오류로 멈춤");
    default:
        return QString();
    }
}

QString networkLine(const QString &link, const QString &rate)
{
    if (link.isEmpty())
        return StreamChips::tr("회선: -");
    if (rate.isEmpty())
        return StreamChips::tr("회선: %1").arg(link);
    return StreamChips::tr("회선: %1 (보내기 %2)").arg(link, rate);
}

// Level 2 raises an alert only while live, so a slot that is still connecting at level 2 gets no
// orange outline. Level 3 does so in any state.
bool isAlertChip(const StreamChips::Chip &chip)
{
    return chip.level == 3 || (chip.level == 2 && chip.streamState == streamlook::liveState);
}

// Fill, outline and health dot shared by the chips and the summary.
void paintBackground(QPainter &painter, const QRect &rect, int level, bool alert, bool hovered)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    QColor fill(255, 255, 255, hovered ? 26 : 12);
    QPen outline(Qt::NoPen);
    if (alert && level == 3) {
        fill = streamlook::withAlpha(streamlook::red, hovered ? 60 : 38);
        outline = QPen(streamlook::red, 1);
    } else if (alert && level == 2) {
        outline = QPen(streamlook::orange, 1);
    }
    painter.setPen(outline);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(streamLevelColour(level));
    const int cy = rect.center().y();
    painter.drawEllipse(QRectF(rect.left() + 6, cy - 3, 7, 7));
    painter.setBrush(Qt::NoBrush);
}

// Widths in pixels without the gaps between parts. For parts other than the name, 0 means absent,
// which chipWidth() and paintChip() both test.
struct PartWidths
{
    int badge = 0;
    int name = 0;
    int state = 0;
    int rate = 0;
    int drops = 0;
    int uptime = 0;
};

PartWidths partWidths(const StreamChips::Chip &chip, int mode)
{
    const bool live = chip.streamState == streamlook::liveState;
    const QFontMetrics bold(nameFont());
    const QFontMetrics tabular(tabularDigitsFont());
    PartWidths w;
    if (live)
        w.badge = QFontMetrics(badgeFont()).horizontalAdvance(QStringLiteral("LIVE")) + 6;
    w.name = bold.horizontalAdvance(chip.name);
    if (!chip.stateLabel.isEmpty())
        w.state = tabularTextWidth(bold, chip.stateLabel);
    // Both units are measured and the wider one is kept, so a change of unit moves nothing.
    if (live && mode <= 1)
        w.rate = std::max(tabularTextWidth(tabular, QStringLiteral("000 kb/s")),
                          tabularTextWidth(tabular, QStringLiteral("00.0 Mb/s")));
    if (live) {
        const QString count = QString::number(chip.dropped);
        // Counts of up to four digits share the width of 0000; 12345 has five and is measured as
        // itself. The 3 is the gap between word and number, which paintChip() subtracts again.
        w.drops = tabular.horizontalAdvance(StreamChips::tr("끊김"))
                  + tabularTextWidth(tabular, count.size() < 5 ? QStringLiteral("0000") : count) + 3;
    }
    // The longer template is used from one hour on, so the chip widens at that point.
    if (live && mode == 0)
        w.uptime = tabularTextWidth(tabular, chip.longUptime ? QStringLiteral("0:00:00") : QStringLiteral("00:00"));
    return w;
}

} // namespace

QString primaryLinkLabel(const platform::net::NetworkMonitor *network, QString *rateText)
{
    // Cleared before any return, so a caller that reuses its string does not keep a rate from an
    // earlier call.
    if (rateText)
        rateText->clear();
    if (!network)
        return QString();
    for (const platform::net::AdapterInfo &adapter : network->adapters()) {
        if (!adapter.present || adapter.status != platform::net::Up || !adapter.isDefaultRoute)
            continue;
        if (rateText && adapter.txBitsPerSecond >= 0)
            *rateText = platform::net::formatBitRate(adapter.txBitsPerSecond);
        return netui::linkLabel(network->linkSlots(), adapter);
    }
    return QString();
}

QList<StreamChips::Chip> StreamChips::build(const StreamMonitor &monitor, const platform::net::NetworkMonitor *network)
{
    const qint64 now = monitor.sampleTime();
    QString linkRate;
    const QString link = primaryLinkLabel(network, &linkRate);
    QList<Chip> chips;
    for (int index : monitor.activeSlots()) {
        const StreamMonitor::Slot &s = monitor.slot(index);
        Chip chip;
        chip.slot = index;
        chip.level = s.lastHealth.level;
        chip.streamState = s.lastState;
        chip.name = StreamMonitor::slotTitle(s);
        chip.stateLabel = stateLabel(s, now);
        // Outside the live state -1 replaces the bitrate, so the last figure of a finished run is
        // not passed on as current.
        chip.rateText = formatStreamRate(s.lastState == streamlook::liveState ? s.info.bitrateKbps : -1);
        chip.dropped = s.droppedTotal;
        chip.uptimeText = formatStreamClock(s.info.elapsedMs);
        chip.longUptime = s.info.elapsedMs >= kHourMs;
        QStringList lines{StreamChips::tr("송출 %1 · %2").arg(index + 1).arg(chip.name),
                          StreamChips::tr("상태: %1").arg(streamReasonText(s.lastHealth.reason))};
        if (s.lastState == streamlook::liveState)
            lines << StreamChips::tr("전송률 %1 / 목표 %2").arg(chip.rateText, formatStreamRate(s.targetKbps));
        lines << StreamChips::tr("끊긴 프레임 %1 (최근 1분 %2)")
                     .arg(chip.dropped)
                     .arg(StreamMonitor::droppedInWindow(s, now, 60000));
        lines << StreamChips::tr("대기열 %1/%2").arg(s.info.queuedFrames).arg(streamlook::queueCapacity);
        lines << networkLine(link, linkRate);
        lines << StreamChips::tr("다시 연결: %1번").arg(s.info.reconnects);
        if (chip.level == 3 && !s.info.lastError.isEmpty())
            lines << StreamChips::tr("마지막 오류: %1").arg(s.info.lastError);
        lines << StreamChips::tr("클릭: 송출 상태 창");
        chip.toolTip = lines.join(QLatin1Char('\n'));
        chips << chip;
    }
    return chips;
}

// 18 px cover the dot and its margin, or 23 plus the badge; parts with a width add 8 px of gap and
// 6 px close the chip. Badge 30, name 60 and drops 50 give 53 + 60 + 58 + 6 = 177.
int StreamChips::chipWidth(const Chip &chip, int mode)
{
    const PartWidths w = partWidths(chip, mode);
    int width = (w.badge != 0 ? w.badge + 23 : 18) + w.name;
    for (int part : {w.state, w.rate, w.drops, w.uptime}) {
        if (part != 0)
            width += part + 8;
    }
    return width + 6;
}

int StreamChips::stripWidth(const QList<Chip> &chips, int mode)
{
    if (chips.isEmpty() || mode < 0 || mode > 3)
        return 0;
    if (mode == 3)
        return QFontMetrics(nameFont()).horizontalAdvance(summaryText(chips)) + 24;
    int width = 4 * int(chips.size() - 1);
    for (const Chip &chip : chips)
        width += chipWidth(chip, mode);
    return width;
}

// Returns mode 4 with no rectangles when the list is empty or even the summary is too wide.
// lastMode should be the mode of the previous result, or 4 at the start.
StreamChips::Layout StreamChips::layout(const QList<Chip> &chips, int availableWidth, int barHeight, int lastMode)
{
    Layout result;
    if (chips.isEmpty())
        return result;
    int mode = 4;
    for (int m = 0; m < 4; ++m) {
        if (stripWidth(chips, m) <= availableWidth) {
            mode = m;
            break;
        }
    }
    if (mode == 4)
        return result;
    // Step down at once, but up only with room to spare, so the strip does not flicker.
    if (mode < lastMode && lastMode != 4 && stripWidth(chips, lastMode) <= availableWidth
        && stripWidth(chips, mode) + kStepUpSpareWidth > availableWidth)
        mode = lastMode;
    result.mode = mode;
    result.stripWidth = stripWidth(chips, mode);
    const int chipHeight = std::max(barHeight - 5, 10);
    if (mode == 3) {
        result.rects << QRect(0, 3, result.stripWidth, chipHeight);
        return result;
    }
    int x = 0;
    for (const Chip &chip : chips) {
        const int w = chipWidth(chip, mode);
        result.rects << QRect(x, 3, w, chipHeight);
        x += w + 4;
    }
    return result;
}

// Walks x through the same sums as chipWidth(), so a changed gap must be changed in both. Mode 3
// belongs to paintSummary().
void StreamChips::paintChip(QPainter &painter, const Chip &chip, const QRect &rect, int mode, bool hovered)
{
    const QColor *colours = themeColours();
    paintBackground(painter, rect, chip.level, isAlertChip(chip), hovered);
    const PartWidths w = partWidths(chip, mode);
    const int cy = rect.center().y();
    int x = rect.left() + 18;
    if (w.badge != 0) {
        painter.setBrush(streamlook::red);
        painter.drawRoundedRect(QRectF(x, cy - 6, w.badge, 12), 2, 2);
        painter.setBrush(Qt::NoBrush);
        painter.setFont(badgeFont());
        painter.setPen(Qt::white);
        painter.drawText(QRect(x, cy - 6, w.badge, 12), Qt::AlignCenter, QStringLiteral("LIVE"));
        x = rect.left() + w.badge + 23;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(nameFont());
    painter.setPen(colours[theme::Text]);
    painter.drawText(QRect(x, rect.top(), w.name + 2, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, chip.name);
    x += w.name;
    if (w.state != 0) {
        painter.setPen(chip.level == 3 ? streamlook::red.lighter(135) : streamlook::orange);
        drawTabularText(painter, QRect(x + 8, rect.top(), w.state, rect.height()), chip.stateLabel);
        x += w.state + 8;
    }
    painter.setFont(tabularDigitsFont());
    if (w.rate != 0) {
        painter.setPen(colours[theme::Text]);
        drawTabularText(painter, QRect(x + 8, rect.top(), w.rate, rect.height()), chip.rateText);
        x += w.rate + 8;
    }
    if (w.drops != 0) {
        painter.setPen(chip.dropped <= 0 ? colours[theme::DimmedText] : streamlook::orange);
        const QString word = StreamChips::tr("끊김");
        const int a = painter.fontMetrics().horizontalAdvance(word);
        painter.drawText(QRect(x + 8, rect.top(), a, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, word);
        drawTabularText(painter, QRect(x + 8 + a + 3, rect.top(), w.drops - a - 3, rect.height()),
                        QString::number(chip.dropped));
        x += w.drops + 8;
    }
    if (w.uptime != 0) {
        painter.setPen(colours[theme::SecondaryText]);
        drawTabularText(painter, QRect(x + 8, rect.top(), w.uptime, rect.height()), chip.uptimeText);
    }
}

void StreamChips::paintSummary(QPainter &painter, const QList<Chip> &chips, const QRect &rect, bool hovered)
{
    // One alerting chip is enough for the outline, while the dot shows the worst level. A lone
    // level 2 chip that is not live gives a level 2 dot without outline.
    const bool alert = std::any_of(chips.cbegin(), chips.cend(), isAlertChip);
    paintBackground(painter, rect, mostSevereLevel(chips), alert, hovered);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(nameFont());
    painter.setPen(themeColours()[theme::Text]);
    // right() is the last pixel inside, so for a text of 100 px the strip is 124 wide and the box
    // 105, enough for the whole text.
    painter.drawText(QRect(rect.left() + 18, rect.top(), rect.right() - (rect.left() + 18), rect.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, summaryText(chips));
}

int StreamChips::mostSevereLevel(const QList<Chip> &chips)
{
    int most = 0;
    for (const Chip &chip : chips) {
        // Mapping unknown values to 0 keeps them from winning the maximum: levels 2 and 7 give 2.
        const int level = chip.level >= 1 && chip.level <= 3 ? chip.level : 0;
        most = std::max(most, level);
    }
    return most;
}

QString StreamChips::summaryText(const QList<Chip> &chips)
{
    return chips.size() == 1 ? chips.first().name : tr("송출 %1곳").arg(chips.size());
}

} // namespace kelm::ui
