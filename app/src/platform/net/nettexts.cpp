/*
 * Classifies network interfaces by name and type number, and formats rates, link speeds and slot
 * labels for display. Classification runs word lists and anchored patterns over the alias and
 * description; classifyKind and isListable build on those checks. formatBitRate and formatRatePair
 * first pick a unit and then scale the numbers to it, while the compact and link speed forms have
 * their own thresholds. Nothing is kept between calls except constant patterns.
 */
#include "platform/net/nettexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace kelm::platform::net {

namespace {

using Words = std::initializer_list<const char *>;

// Matches anywhere in the text, ignoring case, so a short entry such as "VPN" also hits "MyVPN2".
bool containsAnyWord(const QString &text, Words words)
{
    for (const char *word : words) {
        if (text.contains(QString::fromUtf8(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The line break keeps a listed word from matching across the border, as alias "V" and description
// "PN" would without it.
QString joined(const QString &alias, const QString &description)
{
    return alias + QLatin1Char('\n') + description;
}

// The anchors are in the patterns themselves, so a new pattern passed here needs its own ^ and $.
bool wholeMatch(const QRegularExpression &pattern, const QString &field)
{
    return !field.isEmpty() && pattern.match(field).hasMatch();
}

constexpr Words kPseudoWords{"WAN Miniport", "Teredo", "6to4", "ISATAP", "IP-HTTPS", "Kernel Debug", "커널 디버거",
                             "LightWeight Filter", "Packet Scheduler", "WFP Native", "WFP 802.3"};
constexpr Words kMobileWords{"Remote NDIS", "RNDIS", "iPhone", "iPad", "Android", "Mobile Broadband", "모바일 광대역",
                             "WWAN", "Apple Mobile Device", "Tethering", "테더링", "Modem", "모뎀", "Sierra Wireless",
                             "Quectel", "Fibocom", "Telit", "Huawei Mobile", "ZTE Mobile"};
constexpr Words kVirtualWords{"Hyper-V", "vEthernet", "VirtualBox", "VBox", "VMware", "VMnet", "Parallels", "Docker",
                              "WSL", "TAP-Windows", "TAP-Win32", "TAP Adapter", "WireGuard", "Wintun", "OpenVPN", "VPN",
                              "Tailscale", "ZeroTier", "Hamachi", "Fortinet", "FortiClient", "AnyConnect",
                              "GlobalProtect", "PANGP", "Npcap", "Loopback", "Bluetooth", "블루투스", "Wi-Fi Direct",
                              "WiFi Direct", "Virtual", "가상", "Tunnel", "Hosted Network"};
constexpr Words kWirelessWords{"Wi-Fi", "WiFi", "WLAN", "Wireless", "802.11"};

// Rate units shared by formatBitRate and formatRatePair: the divisor and the unit text.
struct RateUnit
{
    double divisor;
    const char *unit;
};

RateUnit rateUnit(double bitsPerSecond)
{
    if (bitsPerSecond >= 1e9)
        return {1e9, "Gb/s"};
    if (bitsPerSecond >= 1e6)
        return {1e6, "Mb/s"};
    return {1e3, "kb/s"};
}

QString rateNumber(double bitsPerSecond, const RateUnit &unit)
{
    const double value = std::max(bitsPerSecond, 0.0) / unit.divisor;
    if (unit.divisor == 1e9)
        return QString::number(value, 'f', 2);
    if (unit.divisor == 1e6)
        return QString::number(value, 'f', value < 100 ? 1 : 0);
    return QString::number(std::llround(value));
}

} // namespace

bool isPseudoInterface(const QString &alias, const QString &description)
{
    if (containsAnyWord(joined(alias, description), kPseudoWords))
        return true;
    static const QRegularExpression pattern(QStringLiteral("^(gif|stf|pktap)\\d+$"));
    return wholeMatch(pattern, alias) || wholeMatch(pattern, description);
}

bool isMobileName(const QString &alias, const QString &description)
{
    const QString text = joined(alias, description);
    if (containsAnyWord(text, kMobileWords))
        return true;
    // Word boundaries keep these short marks from matching inside longer ones: "USB 4G" matches,
    // "54G" doesn't.
    static const QRegularExpression pattern(QStringLiteral("\\b(LTE|5G|4G|3G|WWAN)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

bool isVirtualName(const QString &alias, const QString &description)
{
    if (containsAnyWord(joined(alias, description), kVirtualWords))
        return true;
    // A number must follow the name: "utun3" matches, "bridge" alone doesn't.
    static const QRegularExpression names(
        QStringLiteral("^(lo|utun|awdl|llw|bridge|anpi|ap|ipsec|ppp|vmenet|feth|nan|tun|tap)\\d+$"));
    static const QRegularExpression thunderbolt(QStringLiteral("^Thunderbolt( Bridge| \\d+)$"));
    return wholeMatch(names, alias) || wholeMatch(names, description) || wholeMatch(thunderbolt, alias);
}

// The name is asked first, because a tethered phone can report an Ethernet type and would
// otherwise end up as Wired. Within the Ethernet types, a wireless word in the name gives WiFi.
int classifyKind(quint32 ifType, const QString &alias, const QString &description)
{
    if (isMobileName(alias, description))
        return Mobile;
    switch (ifType) {
    case IfEthernet:
    case IfFastEthernet:
    case IfFastEthernetFx:
    case IfGigabitEthernet:
        return containsAnyWord(joined(alias, description), kWirelessWords) ? WiFi : Wired;
    case IfIeee80211:
        return WiFi;
    case IfWwanPp:
    case IfWwanPp2:
        return Mobile;
    default:
        return Other;
    }
}

QString kindName(int kind)
{
    switch (kind) {
    case Wired:
        return QCoreApplication::translate("QObject", "유선 LAN");
    case WiFi:
        return QStringLiteral("Wi-Fi");
    case Mobile:
        return QCoreApplication::translate("QObject", "모바일 (셀룰러·USB 테더링)");
    default:
        return QCoreApplication::translate("QObject", "기타");
    }
}

bool isListable(const AdapterInfo &adapter)
{
    return !adapter.isVirtual && !adapter.isLoopback && !isPseudoInterface(adapter.alias, adapter.description)
           && !adapter.id.isEmpty();
}

// A frequency in a known range decides, since channel numbers repeat between bands: channel 37 at
// 6135 MHz is 6 GHz, but with frequency 0 it is taken as 5 GHz.
QString wifiBand(int channel, int frequencyMhz)
{
    const QString band24 = QStringLiteral("2.4 GHz");
    const QString band5 = QStringLiteral("5 GHz");
    const QString band6 = QStringLiteral("6 GHz");
    if (frequencyMhz >= 2400 && frequencyMhz <= 2499)
        return band24;
    if (frequencyMhz >= 4900 && frequencyMhz <= 5924)
        return band5;
    if (frequencyMhz >= 5925 && frequencyMhz <= 7125)
        return band6;
    if (channel >= 1 && channel <= 14)
        return band24;
    if (channel >= 32 && channel <= 177)
        return band5;
    if (channel >= 178 && channel <= 233)
        return band6;
    // Of the numbers between the 2.4 and 5 GHz ranges, 17, 21, 25 and 29 pass this test.
    if (channel >= 15 && channel <= 31 && channel % 4 == 1)
        return band6;
    return QString();
}

// Linear from -100 dBm (0) to -50 dBm (100), so -60 gives 80. An unknown 0 must leave first, or
// the clamp would make it 100.
int rssiToQuality(int rssiDbm)
{
    if (rssiDbm == 0)
        return -1;
    return std::clamp(2 * rssiDbm + 200, 0, 100);
}

QString formatBitRate(double bitsPerSecond)
{
    if (bitsPerSecond < 0)
        return QStringLiteral("-");
    const RateUnit unit = rateUnit(bitsPerSecond);
    return QStringLiteral("%1 %2").arg(rateNumber(bitsPerSecond, unit), QLatin1String(unit.unit));
}

// The larger rate picks the unit for both, so the two numbers compare directly. If just one is
// unknown it shows as zero: -1 and 5e6 give "↑0.0 ↓5.0 Mb/s".
QString formatRatePair(double sendBitsPerSecond, double receiveBitsPerSecond)
{
    if (sendBitsPerSecond < 0 && receiveBitsPerSecond < 0)
        return QStringLiteral("↑- ↓-");
    const RateUnit unit = rateUnit(std::max(sendBitsPerSecond, receiveBitsPerSecond));
    return QStringLiteral("↑%1 ↓%2 %3")
        .arg(rateNumber(sendBitsPerSecond, unit), rateNumber(receiveBitsPerSecond, unit), QLatin1String(unit.unit));
}

// A number without a suffix is in kb/s: 9999 kb/s stays "9999", 10000 kb/s becomes "10.0M".
QString formatCompactRate(double bitsPerSecond)
{
    if (bitsPerSecond < 0)
        return QStringLiteral("-");
    const qint64 k = std::llround(bitsPerSecond / 1e3);
    if (k <= 9999)
        return QString::number(k);
    const double m = bitsPerSecond / 1e6;
    // From 99.95 on, one decimal would round to "100.0", so whole numbers take over.
    if (m < 99.95)
        return QStringLiteral("%1M").arg(m, 0, 'f', 1);
    // Tests the rounded value, so 9999.6 Mb/s moves on to "10.0G" instead of a five-digit
    // "10000M".
    if (std::llround(m) <= 9999)
        return QStringLiteral("%1M").arg(std::llround(m));
    const double g = bitsPerSecond / 1e9;
    if (g < 99.95)
        return QStringLiteral("%1G").arg(g, 0, 'f', 1);
    return QStringLiteral("%1G").arg(std::llround(g));
}

QString formatLinkSpeed(quint64 bitsPerSecond)
{
    if (bitsPerSecond == 0)
        return QStringLiteral("-");
    const double speed = double(bitsPerSecond);
    if (speed >= 1e9)
        return QStringLiteral("%1 Gb/s").arg(formatDecimal(speed / 1e9, 1));
    // One decimal is requested below 100 Mb/s, where a rate such as 5.5 Mb/s would lose too much
    // by rounding.
    if (speed >= 1e6)
        return QStringLiteral("%1 Mb/s").arg(formatDecimal(speed / 1e6, speed < 1e8 ? 1 : 0));
    if (speed >= 1e3)
        return QStringLiteral("%1 kb/s").arg(formatDecimal(speed / 1e3, 0));
    return QStringLiteral("%1 b/s").arg(bitsPerSecond);
}

// Slots count from 0 and labels from 1, so slot 0 is "L1" or "LAN 1". An unknown slot gives an
// empty string.
QString linkSlotLabel(int slot, bool shortForm)
{
    if (slot >= 0 && slot < kWifiSlot)
        return shortForm ? QStringLiteral("L%1").arg(slot + 1) : QStringLiteral("LAN %1").arg(slot + 1);
    if (slot == kWifiSlot)
        return shortForm ? QStringLiteral("W") : QStringLiteral("Wi-Fi");
    return QString();
}

// slotIds must point to at least kLinkSlotCount strings. An empty id is turned away first because
// it would equal a slot that holds an empty string.
int slotOf(const QString *slotIds, const QString &id)
{
    if (id.isEmpty())
        return -1;
    for (int slot = 0; slot < kLinkSlotCount; ++slot) {
        if (slotIds[slot] == id)
            return slot;
    }
    return -1;
}

} // namespace kelm::platform::net
