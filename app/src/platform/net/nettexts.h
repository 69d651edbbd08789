// Sorting network adapters into kinds by interface type and names (tunnels, filters, virtual
// machines, VPNs, tethered phones), and the short texts of rates, link speeds, Wi-Fi bands and
// link slotIds. No state beyond patterns compiled once; any thread.
#pragma once

#include "platform/decimaltext.h"
#include "platform/net/netrecords.h"

#include <QString>

namespace kelm::platform::net {

// IANA interface types the classification knows.
enum IfType : quint32 {
    IfEthernet = 6,
    IfPpp = 23,
    IfSoftwareLoopback = 24,
    IfFastEthernet = 62,
    IfFastEthernetFx = 69,
    IfIeee80211 = 71,
    IfGigabitEthernet = 117,
    IfTunnel = 131,
    IfWwanPp = 243,
    IfWwanPp2 = 244,
};

// Tunnels, filter layers and debugger interfaces: never listed, numbered or kept.
bool isPseudoInterface(const QString &alias, const QString &description);
bool isMobileName(const QString &alias, const QString &description);
bool isVirtualName(const QString &alias, const QString &description);
// A LinkKind.
int classifyKind(quint32 ifType, const QString &alias, const QString &description);
QString kindName(int kind);
bool isListable(const AdapterInfo &adapter);
// "2.4 GHz", "5 GHz", "6 GHz" or empty; a frequency (MHz, 0 unknown) wins over the channel.
QString wifiBand(int channel, int frequencyMhz);
// 0 to 100 from dBm; -1 for 0 dBm (unknown).
int rssiToQuality(int rssiDbm);
QString formatBitRate(double bitsPerSecond);
QString formatRatePair(double sendBitsPerSecond, double receiveBitsPerSecond);
// The status bar's numbers, kb/s implied: "9999", "12.3M", "1.2G", "-" when unknown.
QString formatCompactRate(double bitsPerSecond);
QString formatLinkSpeed(quint64 bitsPerSecond);
// Slots 0-3 are LAN 1-4, slot 4 is the Wi-Fi slot.
QString linkSlotLabel(int slot, bool shortForm);
constexpr int kLinkSlotCount = 5;
constexpr int kWifiSlot = 4;
// The slot that holds the id, -1 for none or an empty id.
int slotOf(const QString *slotIds, const QString &id);

} // namespace kelm::platform::net
