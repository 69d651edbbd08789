/*
 * Paints one card per network link and a totals card directly onto a single widget, without child
 * widgets. refresh() copies the monitor's links into m_adapters, sorts them and sets the minimum
 * size; painting works from that copy, so new rates show only after another refresh(). Slot ids,
 * the clock and the probe results are still read from the monitor at paint time. paintEvent() has
 * to set m_probing before it calls paintCard(), and it gathers the sums and histories that
 * paintTotals() draws. The free functions keep nothing between calls.
 */
#include "ui/net/linkcards.h"

#include "platform/net/netprobe.h"
#include "platform/net/nettexts.h"
#include "ui/net/networkmonitor.h"
#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kelm::ui::netui {

namespace net = platform::net;

namespace {

constexpr int kCardPitch = 100;
constexpr int kCardHeight = 94;
constexpr int kTotalsHeight = 66;
constexpr int kMargin = 8;
constexpr double kLowestScale = 8000.0;

const QColor kCardGreen(60, 210, 110);
const QColor kCardRed(255, 69, 58);

QColor sendBlue()
{
    return QColor(29, 111, 196).lighter(150);
}

const QColor &themeColour(int index)
{
    return themeColours()[index];
}

// Lower keys come first: 0-4 for a link that holds a slot, 5 for another listable link, 6 for the
// rest. linkLabel() tests in the same order, so change both together.
int sortKey(const std::array<QString, 5> &slotIds, const net::AdapterInfo &adapter)
{
    const int slot = net::slotOf(slotIds.data(), adapter.id);
    if (slot >= 0)
        return slot;
    return net::isListable(adapter) ? 5 : 6;
}

// Leaves its font and pen set on the painter, without save and restore. Code that draws afterwards
// must set its own pen, as the badge and the graph do.
void paintText(QPainter &painter, const QRectF &box, int flags, const QString &text, const QFont &font,
              const QColor &colour)
{
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}

} // namespace

// A value without a case of its own gets the secondary text colour. paintCard() recognises a
// disabled link by comparing this result with the dimmed colour, so that case must keep returning
// it.
QColor healthColour(int health)
{
    switch (health) {
    case net::Good:
        return kCardGreen;
    case net::HealthDisabled:
        return themeColour(theme::DimmedText);
    case net::Warning:
        return kCardRed;
    default:
        return themeColour(theme::SecondaryText);
    }
}

// -1 also covers wired and other links, and a link that is not up. Otherwise the quality is cut
// into rough thirds: 80 gives 3, 50 gives 2, 20 gives 1, and only 0 gives 0.
int signalSteps(const net::AdapterInfo &adapter)
{
    if ((adapter.kind != net::WiFi && adapter.kind != net::Mobile) || adapter.status != net::Up
        || adapter.signalQuality < 0)
        return -1;
    if (adapter.signalQuality >= 67)
        return 3;
    if (adapter.signalQuality >= 34)
        return 2;
    return adapter.signalQuality >= 1 ? 1 : 0;
}

LinkCards::LinkCards(net::NetworkMonitor *monitor, QWidget *parent)
    : QWidget(parent)
    , m_monitor(monitor)
{
    setAutoFillBackground(false);
    refresh();
}

void LinkCards::refresh()
{
    QList<net::AdapterInfo> listed = m_monitor ? m_monitor->listedAdapters() : QList<net::AdapterInfo>();
    if (m_monitor) {
        const auto &slotIds = m_monitor->linkSlots();
        // The sort is stable, so links with an equal key, such as two without a slot, stay in the
        // monitor's order.
        std::stable_sort(listed.begin(), listed.end(), [&slotIds](const net::AdapterInfo &a, const net::AdapterInfo &b) {
            return sortKey(slotIds, a) < sortKey(slotIds, b);
        });
    }
    m_adapters = listed;
    // 82 is the 8 px top margin, the 66 px totals card and 8 px below it. Three links need 100 * 3
    // + 82 = 382 px.
    setMinimumHeight(kCardPitch * int(m_adapters.size()) + 82);
    setMinimumWidth(620);
    update();
}

void LinkCards::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), themeColour(theme::WindowBackground));
    const qint64 now = m_monitor ? m_monitor->now() : net::monotonicMs();
    // Latency counts as probed only while the network window is among the monitor's watchers and a
    // target is set. It is a member because paintCard() reads it.
    m_probing = m_monitor && (m_monitor->watchers() & net::NetworkMonitor::WatchNetworkWindow)
                && !net::probeTarget().isEmpty();
    const std::array<QString, 5> slotIds = m_monitor ? m_monitor->linkSlots() : std::array<QString, 5>();
    double receiveSum = 0;
    double sendSum = 0;
    QList<double> receiveTotal;
    QList<double> sendTotal;
    // Sums two histories aligned at their newest sample; the total grows at its old end.
    const auto addAligned = [](QList<double> &total, const QList<double> &history) {
        // Example: total {5, 6, 7} plus history {1, 2} gives {5, 7, 9}. With total {5} and history
        // {1, 2}, a zero is first put in front and the result is {1, 7}.
        while (total.size() < history.size())
            total.prepend(0.0);
        for (qsizetype k = 1; k <= history.size(); ++k)
            total[total.size() - k] += history.at(history.size() - k);
    };
    for (int i = 0; i < int(m_adapters.size()); ++i) {
        const net::AdapterInfo &adapter = m_adapters.at(i);
        const QRect card(kMargin, kMargin + kCardPitch * i, width() - 2 * kMargin, kCardHeight);
        paintCard(painter, card, adapter, linkLabel(slotIds, adapter), now);
        if (!adapter.present)
            continue;
        receiveSum += std::max(adapter.rxBitsPerSecond, 0.0);
        sendSum += std::max(adapter.txBitsPerSecond, 0.0);
        addAligned(receiveTotal, adapter.rxHistory);
        addAligned(sendTotal, adapter.txHistory);
    }
    const QRect totals(kMargin, kMargin + kCardPitch * int(m_adapters.size()), width() - 2 * kMargin, kTotalsHeight);
    paintTotals(painter, totals, receiveSum, sendSum, receiveTotal, sendTotal);
}

// Text starts 46 px in, right of the glyph; rates, graph and latency share a 236 px column at the
// right edge. The first row is chained: label, name, status and badge each start after the
// measured width of the one before, so measure with the same font that draws.
void LinkCards::paintCard(QPainter &painter, const QRect &a, const net::AdapterInfo &adapter, const QString &label,
                          qint64 now)
{
    const int health = adapter.health(now);
    const QColor colour = healthColour(health);
    drawCardFrame(painter, a);
    drawLinkGlyph(painter, adapter.kind, health, signalSteps(adapter), QRectF(a.x() + 12, a.y() + 12, 22, 22));

    const int left = a.x() + 46;
    // 304 is the 46 px indent, the 246 px taken by the right column and a 12 px gap between them.
    const int textWidth = a.right() - a.x() - 304;
    const QRect column(a.right() - 246, a.y() + 6, 236, a.height() - 12);
    const int vcenter = Qt::AlignLeft | Qt::AlignVCenter;

    const QFont titleFont = uiFont(14, true);
    paintText(painter, QRect(left, a.y() + 6, textWidth, 22), vcenter, label, titleFont, themeColour(theme::Text));
    const int tw = QFontMetrics(titleFont).horizontalAdvance(label);

    const QFont nameFont = uiFont(13);
    const QString name =
        QFontMetrics(nameFont).elidedText(adapter.alias, Qt::ElideRight, std::max(textWidth / 2, 40));
    paintText(painter, QRect(left + tw + 8, a.y() + 6, textWidth, 22), vcenter, name, nameFont,
             themeColour(theme::SecondaryText));
    const int nw = QFontMetrics(nameFont).horizontalAdvance(name);

    const QFont statusFont = uiFont(12, true);
    const QString status = net::statusText(adapter, now);
    const int statusX = left + tw + 8 + nw + 10;
    paintText(painter, QRect(statusX, a.y() + 6, textWidth, 22), vcenter, status, statusFont,
             colour == themeColour(theme::DimmedText) ? themeColour(theme::SecondaryText) : colour);
    const int sw = QFontMetrics(statusFont).horizontalAdvance(status);

    if (adapter.isDefaultRoute && adapter.present) {
        const QFont badgeFont = uiFont(11, true);
        const QString badge = QCoreApplication::translate("QObject", "기본 경로");
        const QRectF box(statusX + sw + 10, a.y() + 9, QFontMetrics(badgeFont).horizontalAdvance(badge) + 12, 17);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(themeColour(theme::SecondaryText), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        painter.restore();
        paintText(painter, box, Qt::AlignCenter, badge, badgeFont, themeColour(theme::Text));
    }

    const QFont small = uiFont(12);
    const QFontMetrics smallMetrics(small);
    QStringList second{net::kindName(adapter.kind)};
    const QString speed = linkSpeedText(adapter);
    if (!speed.isEmpty())
        second << QCoreApplication::translate("QObject", "링크 %1").arg(speed);
    if (!adapter.description.isEmpty() && adapter.description != adapter.alias)
        second << adapter.description;
    paintText(painter, QRect(left, a.y() + 30, textWidth, 18), vcenter,
             smallMetrics.elidedText(second.join(QStringLiteral(" · ")), Qt::ElideRight, textWidth), small,
             themeColour(theme::SecondaryText));
    // Eliding in the middle keeps both ends, so a long line loses its inner characters before the
    // leading IPv4 address or the MAC at the end.
    paintText(painter, QRect(left, a.y() + 49, textWidth, 18), vcenter,
             smallMetrics.elidedText(addressText(adapter), Qt::ElideMiddle, textWidth), small, themeColour(theme::Text));
    QString fourth;
    if (adapter.isWlan && adapter.status == net::Up)
        fourth = wifiText(adapter);
    else if (adapter.isWlan && adapter.radioOff)
        fourth = QCoreApplication::translate("QObject", "Wi-Fi 꺼짐");
    else
        fourth = QCoreApplication::translate("QObject", "총 받기 %1 · 총 보내기 %2")
                     .arg(byteSizeText(adapter.bytesIn), byteSizeText(adapter.bytesOut));
    paintText(painter, QRect(left, a.y() + 68, textWidth, 18), vcenter,
             smallMetrics.elidedText(fourth, Qt::ElideRight, textWidth), small, themeColour(theme::SecondaryText));

    // A link with a warning still shows its rates if it has a usable address. In any other state
    // but good both rates become a dash, while the graph is drawn from the histories regardless.
    const bool live = health == net::Good || (health == net::Warning && net::hasUsableAddress(adapter));
    const QFont rateFont = uiFont(12, true);
    const int half = column.width() / 2;
    paintText(painter, QRect(column.x(), column.y(), half, 18), vcenter,
             QStringLiteral("↑ %1").arg(live ? net::formatBitRate(adapter.txBitsPerSecond) : QStringLiteral("-")), rateFont,
             live ? sendBlue() : themeColour(theme::SecondaryText));
    paintText(painter, QRect(column.x() + half, column.y(), half, 18), vcenter,
             QStringLiteral("↓ %1").arg(live ? net::formatBitRate(adapter.rxBitsPerSecond) : QStringLiteral("-")), rateFont,
             live ? kCardGreen : themeColour(theme::SecondaryText));

    // Scale 0 makes each card choose its own scale, so curves of equal height on two cards can
    // mean different rates; the figure in the graph's corner tells them apart.
    drawRateGraph(painter, QRectF(column.x(), column.y() + 21, 236, 36), adapter.rxHistory, adapter.txHistory, 0);

    // latencyText() sets the tone on each of its paths, and the tone alone picks the colour.
    // Without a monitor m_probing is false, so the empty table is not searched.
    LatencyTone tone = LatencyTone::Quiet;
    const QString latency =
        latencyText(m_monitor ? m_monitor->probeResults() : QHash<QString, net::ProbeResult>(), m_probing, adapter, &tone);
    paintText(painter, QRect(column.x(), column.y() + 60, 236, 18), vcenter, latency, rateFont,
             tone == LatencyTone::Failure ? kCardRed
             : tone == LatencyTone::Measured ? themeColour(theme::Text)
                                             : themeColour(theme::SecondaryText));
}

void LinkCards::paintTotals(QPainter &painter, const QRect &r, double receiveSum, double sendSum,
                            const QList<double> &receiveHistory, const QList<double> &sendHistory)
{
    drawCardFrame(painter, r);
    const int vcenter = Qt::AlignLeft | Qt::AlignVCenter;
    paintText(painter, QRect(r.x() + 46, r.y() + 8, 200, 22), vcenter, QCoreApplication::translate("QObject", "합계"),
             uiFont(14, true), themeColour(theme::Text));
    // Only links that are both present and up count as in use, whereas the total beside it
    // includes absent ones.
    int up = 0;
    for (const net::AdapterInfo &adapter : std::as_const(m_adapters)) {
        if (adapter.present && adapter.status == net::Up)
            ++up;
    }
    paintText(painter, QRect(r.x() + 46, r.y() + 32, r.right() - r.x() - 304, 18), vcenter,
             QCoreApplication::translate("QObject", "연결 %1개 중 %2개 사용 중 · %3")
                 .arg(m_adapters.size())
                 .arg(up)
                 .arg(net::formatRatePair(sendSum, receiveSum)),
             uiFont(12), themeColour(theme::SecondaryText));
    const QFont rateFont = uiFont(12, true);
    paintText(painter, QRect(r.right() - 246, r.y() + 6, 118, 18), vcenter,
             QStringLiteral("↑ %1").arg(net::formatBitRate(sendSum)), rateFont, sendBlue());
    paintText(painter, QRect(r.right() - 128, r.y() + 6, 118, 18), vcenter,
             QStringLiteral("↓ %1").arg(net::formatBitRate(receiveSum)), rateFont, kCardGreen);
    drawRateGraph(painter, QRectF(r.right() - 246, r.y() + 27, 236, 32), receiveHistory, sendHistory, 0);
}

void drawCardFrame(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(themeColour(theme::Divider), 1));
    painter.setBrush(themeColour(theme::BarBackground));
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    painter.restore();
}

// The extra 15 % keeps the peak off the top edge: 10,000,000 gives 11,500,000, so the peak is
// drawn at about 87 % of the height. A peak of 5,000 gives 5,750, which the floor lifts to 8,000.
// The floor also keeps the divisor in drawRateGraph() above zero.
double rateGraphScale(const QList<double> &receiveHistory, const QList<double> &sendHistory)
{
    double largest = 0;
    for (double v : receiveHistory)
        largest = std::max(largest, v);
    for (double v : sendHistory)
        largest = std::max(largest, v);
    return std::max(largest * 1.15, kLowestScale);
}

// Samples are placed from the right edge, newest last, so a short history leaves the left side
// empty. A curve needs two samples; with fewer, only the frame and the scale text appear.
double drawRateGraph(QPainter &painter, const QRectF &g, const QList<double> &receiveHistory,
                     const QList<double> &sendHistory, double scale)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(g, themeColour(theme::FieldBackground));
    painter.setPen(QPen(themeColour(theme::Divider), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(g.adjusted(0.5, 0.5, -0.5, -0.5));
    const double s = scale > 0 ? scale : rateGraphScale(receiveHistory, sendHistory);
    // 59 steps separate 60 samples. In a 236 px graph a step is 4 px, so with 30 samples the
    // oldest sits 116 px left of the edge. Nothing clips the curves here, so a history should hold
    // 60 samples at most.
    const double step = g.width() / 59.0;
    const auto pointOf = [&](const QList<double> &history, qsizetype i) {
        // The clamp matters when the caller gives the scale, since a sample may then exceed it.
        // Afterwards 0 lands 1 px above the bottom and 1 lands 2 px below the top.
        const double v = std::clamp(history.at(i) / s, 0.0, 1.0);
        return QPointF(g.right() - double(history.size() - 1 - i) * step, g.bottom() - 1 - (g.height() - 3) * v);
    };
    const auto lineOf = [&](const QList<double> &history) {
        QPainterPath path(pointOf(history, 0));
        for (qsizetype i = 1; i < history.size(); ++i)
            path.lineTo(pointOf(history, i));
        return path;
    };
    if (receiveHistory.size() >= 2) {
        // The filled shape starts on the baseline under the oldest sample, follows the curve and
        // drops to the bottom right corner. The sending line is drawn later, so the fill does not
        // cover it.
        QPainterPath area(QPointF(pointOf(receiveHistory, 0).x(), g.bottom()));
        for (qsizetype i = 0; i < receiveHistory.size(); ++i)
            area.lineTo(pointOf(receiveHistory, i));
        area.lineTo(g.right(), g.bottom());
        area.closeSubpath();
        QColor fill = kCardGreen;
        fill.setAlpha(55);
        painter.fillPath(area, fill);
        painter.strokePath(lineOf(receiveHistory), QPen(kCardGreen, 1.3));
    }
    if (sendHistory.size() >= 2)
        painter.strokePath(lineOf(sendHistory), QPen(sendBlue(), 1.3));
    painter.setFont(uiFont(10));
    painter.setPen(themeColour(theme::SecondaryText));
    painter.drawText(g.adjusted(4, 1, -4, -1), Qt::AlignLeft | Qt::AlignTop, net::formatBitRate(s));
    painter.restore();
    return s;
}

void drawLinkGlyph(QPainter &painter, int kind, int health, int steps, const QRectF &f)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(f.topLeft());
    painter.scale(f.width() / 14.0, f.height() / 14.0);
    const QColor c = healthColour(health);
    QColor faint = c;
    faint.setAlpha(70);
    switch (kind) {
    case net::Wired: {
        const QPolygonF outline{{2, 3}, {12, 3}, {12, 10}, {9.5, 10}, {9.5, 12}, {4.5, 12}, {4.5, 10}, {2, 10}};
        painter.setPen(QPen(c, 1.3));
        painter.setBrush(health == net::Good || health == net::Warning ? QBrush(faint) : QBrush(Qt::NoBrush));
        painter.drawPolygon(outline);
        painter.setPen(QPen(c, 1.1, Qt::SolidLine, Qt::FlatCap));
        for (double x : {4.6, 7.0, 9.4})
            painter.drawLine(QPointF(x, 4.6), QPointF(x, 6.8));
        break;
    }
    case net::WiFi: {
        const QPointF centre(7, 11.8);
        painter.setPen(Qt::NoPen);
        painter.setBrush(c);
        painter.drawEllipse(centre, 1.4, 1.4);
        painter.setBrush(Qt::NoBrush);
        // Unknown strength lights all three arcs, while 0 leaves them faint with only the dot in
        // full colour.
        const int full = steps < 0 ? 3 : steps;
        const double radii[] = {3.8, 6.8, 9.8};
        for (int i = 0; i < 3; ++i) {
            painter.setPen(QPen(i < full ? c : faint, 1.5, Qt::SolidLine, Qt::RoundCap));
            const double r = radii[i];
            // drawArc() counts in sixteenths of a degree, so this is a quarter circle from 45 to
            // 135 degrees, centred above the dot.
            painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
        }
        break;
    }
    case net::Mobile: {
        // Four bars show steps 0-3, so one more than the step is lit: step 0 keeps the first bar,
        // and unknown lights all four.
        const int full = steps < 0 ? 4 : steps + 1;
        const double heights[] = {3.5, 6, 8.5, 11};
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            painter.setBrush(i < full ? c : faint);
            painter.drawRoundedRect(QRectF(1.3 + 3.2 * i, 13 - heights[i], 2.3, heights[i]), 0.6, 0.6);
        }
        break;
    }
    case net::Other:
        painter.setPen(QPen(c, 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(7, 7.5), 5.5, 5.5);
        painter.drawEllipse(QPointF(7, 7.5), 2.4, 5.5);
        painter.drawLine(QPointF(1.5, 7.5), QPointF(12.5, 7.5));
        break;
    default:
        break;
    }
    painter.restore();
}

// The no-address text appears only when IPv4, IPv6 and MAC are all empty. At most two IPv6
// addresses are listed, to limit the length.
QString addressText(const net::AdapterInfo &adapter)
{
    QStringList parts;
    if (!adapter.ipv4.isEmpty())
        parts << QStringLiteral("IPv4 %1").arg(adapter.ipv4.join(QStringLiteral(", ")));
    if (!adapter.ipv6.isEmpty())
        parts << QStringLiteral("IPv6 %1").arg(adapter.ipv6.mid(0, 2).join(QStringLiteral(", ")));
    if (!adapter.mac.isEmpty())
        parts << QStringLiteral("MAC %1").arg(adapter.mac);
    return parts.isEmpty() ? QCoreApplication::translate("QObject", "주소 없음") : parts.join(QStringLiteral(" · "));
}

// The name is always given, if need be as hidden. A negative quality drops the whole signal part,
// an rssiDbm of 0 only the dBm figure, and a channel of 0 or less the channel.
QString wifiText(const net::AdapterInfo &adapter)
{
    QStringList parts;
    parts << QCoreApplication::translate("QObject", "SSID %1")
                 .arg(adapter.ssidHidden || adapter.ssid.isEmpty() ? QCoreApplication::translate("QObject", "이름 숨김")
                                                                   : adapter.ssid);
    if (adapter.signalQuality >= 0) {
        parts << (adapter.rssiDbm != 0
                      ? QCoreApplication::translate("QObject", "신호 %1 % (%2 dBm)").arg(adapter.signalQuality).arg(adapter.rssiDbm)
                      : QCoreApplication::translate("QObject", "신호 %1 %").arg(adapter.signalQuality));
    }
    if (adapter.channel > 0)
        parts << QCoreApplication::translate("QObject", "채널 %1").arg(adapter.channel);
    if (!adapter.band.isEmpty())
        parts << adapter.band;
    return parts.join(QStringLiteral(" · "));
}

// Empty when both speeds are 0, which makes paintCard() leave the part out. Both directions are
// shown only if they differ and the sending speed is not 0; otherwise the receiving speed stands
// for the link.
QString linkSpeedText(const net::AdapterInfo &adapter)
{
    if (adapter.receiveLinkSpeed == 0 && adapter.transmitLinkSpeed == 0)
        return QString();
    if (adapter.receiveLinkSpeed != adapter.transmitLinkSpeed && adapter.transmitLinkSpeed != 0)
        return QStringLiteral("↓%1 ↑%2")
            .arg(net::formatLinkSpeed(adapter.receiveLinkSpeed), net::formatLinkSpeed(adapter.transmitLinkSpeed));
    return net::formatLinkSpeed(adapter.receiveLinkSpeed);
}

// Units are powers of 1000, not 1024: 1,234,567 gives "1.2 MB" and 2,500,000,000 gives "2.50 GB".
QString byteSizeText(quint64 bytes)
{
    const double x = double(bytes);
    if (x >= 1e12)
        return QStringLiteral("%1 TB").arg(x / 1e12, 0, 'f', 2);
    if (x >= 1e9)
        return QStringLiteral("%1 GB").arg(x / 1e9, 0, 'f', 2);
    if (x >= 1e6)
        return QStringLiteral("%1 MB").arg(x / 1e6, 0, 'f', 1);
    if (x >= 1000)
        return QStringLiteral("%1 kB").arg(x / 1000, 0, 'f', 0);
    return QStringLiteral("%1 B").arg(bytes);
}

QString linkLabel(const std::array<QString, 5> &slotIds, const net::AdapterInfo &adapter)
{
    const int slot = net::slotOf(slotIds.data(), adapter.id);
    if (slot >= 0)
        return net::linkSlotLabel(slot, false);
    if (net::isListable(adapter))
        return adapter.kind == net::WiFi ? QStringLiteral("Wi-Fi +") : QStringLiteral("LAN +");
    return QCoreApplication::translate("QObject", "가상");
}

// The order of the tests matters: probing off, link not up, no result yet, then the result itself.
// A result left over for a link that has since gone down is therefore not shown. tone may be null.
QString latencyText(const QHash<QString, net::ProbeResult> &results, bool probing, const net::AdapterInfo &adapter,
                    LatencyTone *tone)
{
    if (tone)
        *tone = LatencyTone::Quiet;
    if (!probing)
        return QCoreApplication::translate("QObject", "지연: -");
    if (!adapter.present || adapter.status != net::Up)
        return QCoreApplication::translate("QObject", "지연: - (연결 안 됨)");
    const auto found = results.constFind(adapter.id);
    if (found == results.cend())
        return QCoreApplication::translate("QObject", "지연: 측정 중…");
    if (found->reached) {
        if (tone)
            *tone = LatencyTone::Measured;
        const double ms = found->latencyMs;
        // One decimal below 10 ms, whole numbers from there on: 4.26 gives 4.3 and 12.6 gives 13.
        const QString number = ms < 10 ? QString::number(ms, 'f', 1) : QString::number(std::llround(ms));
        return QCoreApplication::translate("QObject", "지연 %1 ms").arg(number);
    }
    if (tone)
        *tone = LatencyTone::Failure;
    return QCoreApplication::translate("QObject", "인터넷 안 됨 (%1)").arg(found->errorText);
}

} // namespace kelm::ui::netui
