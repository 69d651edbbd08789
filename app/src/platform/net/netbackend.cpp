/*
 * Builds a picture of the machine's network adapters from sysfs, the /proc/net tables and the
 * system's address list. A snapshot reads the shared tables once, then goes through the interface
 * folders and combines each folder's files with the matching routes, addresses and signal level.
 * The interface name is the key that joins these sources. The parsers work on text alone, and an
 * unreadable file counts as empty text, so an interface that vanishes midway yields zeros and
 * blanks instead of failing the snapshot.
 */
#include "platform/net/netbackend.h"

#include "platform/net/nettexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace kelm::platform::net {

namespace {

// Kernel hardware types (ARPHRD_*) and route flags (RTF_*).
constexpr int kArpEther = 1;
constexpr int kArpPpp = 512;
constexpr int kArpRawIp = 519;
constexpr int kArpTunnel = 768;
constexpr int kArpTunnel6 = 769;
constexpr int kArpLoopback = 772;
constexpr int kArpSit = 776;
constexpr int kArpIpGre = 778;
constexpr int kArpNone = 65534;
constexpr uint kRouteUp = 0x1;
constexpr uint kRouteGateway = 0x2;
constexpr uint kRouteReject = 0x200;

// Trimming removes the closing newline of sysfs values, which lets callers compare directly with
// "up" or "1". An unreadable file and an empty one look the same to the caller.
QByteArray readSmall(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll().trimmed();
}

// Unreadable or non-numeric text gives 0, which cannot be told from a counter that really is 0.
quint64 readCounter(const QString &path)
{
    return readSmall(path).toULongLong();
}

// A KEY=value line of a uevent file.
QString ueventValue(const QByteArray &uevent, const QByteArray &key)
{
    for (const QByteArray &line : uevent.split('\n')) {
        // The equals sign is part of the match, so the key DRIVER does not pick up a line starting
        // with DRIVER_X=.
        if (line.startsWith(QByteArray(key + '=')))
            return QString::fromUtf8(line.mid(key.size() + 1)).trimmed();
    }
    return QString();
}

// Translates the kernel's hardware type into the interface type numbers used by classifyKind. The
// mobile broadband test comes first because such a device can carry the Ethernet type: type 1 with
// DEVTYPE=wwan gives IfWwanPp, not IfEthernet.
quint32 ianaType(int arpType, bool wireless, const QString &devType)
{
    if (devType == QLatin1String("wwan") || arpType == kArpRawIp)
        return IfWwanPp;
    switch (arpType) {
    case kArpEther:
        return wireless ? IfIeee80211 : IfEthernet;
    case kArpLoopback:
        return IfSoftwareLoopback;
    case kArpPpp:
        return IfPpp;
    case kArpNone:
    case kArpTunnel:
    case kArpTunnel6:
    case kArpSit:
    case kArpIpGre:
        return IfTunnel;
    default:
        return 1; // "other"
    }
}

// "00:1a:2b:3c:4d:5e" becomes "00-1A-2B-3C-4D-5E". Empty text splits into one empty piece and
// gives an empty result, as does an address of zeros only, which the loopback interface has.
QString macText(const QByteArray &address)
{
    const QList<QByteArray> bytes = address.split(':');
    bool allZero = true;
    QStringList parts;
    for (const QByteArray &byte : bytes) {
        if (byte.isEmpty())
            return QString();
        allZero = allZero && byte.toUInt(nullptr, 16) == 0;
        parts << QString::fromLatin1(byte).toUpper();
    }
    return allZero ? QString() : parts.join(QLatin1Char('-'));
}

// Every radio switch of the Wi-Fi device blocks it (software or hardware); false without any.
bool radioSwitchedOff(const QString &interfaceDir)
{
    const QString phy = interfaceDir + QStringLiteral("/phy80211");
    const QStringList switches = QDir(phy).entryList({QStringLiteral("rfkill*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    if (switches.isEmpty())
        return false;
    for (const QString &name : switches) {
        const QString dir = phy + QLatin1Char('/') + name;
        // A switch that blocks neither by software nor by hardware settles the answer: the radio
        // is not off.
        if (readSmall(dir + QStringLiteral("/soft")) != "1" && readSmall(dir + QStringLiteral("/hard")) != "1")
            return false;
    }
    return true;
}

// Signal level in dBm per interface from the wireless statistics table; only negative levels
// are dBm, others are driver-relative and unknown here.
QHash<QString, int> wirelessLevels(const QByteArray &table)
{
    QHash<QString, int> levels;
    for (const QByteArray &line : table.split('\n')) {
        // Only interface lines have a colon after a name, so the table's heading lines are passed
        // over.
        const int colon = int(line.indexOf(':'));
        if (colon < 1)
            continue;
        const QString name = QString::fromUtf8(line.left(colon)).trimmed();
        const QList<QByteArray> fields = line.mid(colon + 1).simplified().split(' ');
        if (fields.size() < 3)
            continue;
        // For "wlan0: 0000 54. -56. -256" the fields after the colon are status, link quality and
        // level, so this is "-56.". The kernel may end the number with a dot, which has to go
        // before toInt accepts it.
        QByteArray level = fields.at(2);
        if (level.endsWith('.'))
            level.chop(1);
        bool ok = false;
        const int dbm = level.toInt(&ok);
        if (ok && dbm < 0)
            levels.insert(name, dbm);
    }
    return levels;
}

// Keeps nothing between snapshots but its sources, so each snapshot is read afresh.
class LinuxBackend final : public Backend
{
public:
    explicit LinuxBackend(LinuxNetSources sources)
        : m_sources(std::move(sources))
    {
    }

    QString name() const override { return QStringLiteral("sysfs + /proc/net"); }

    Snapshot snapshot() override
    {
        Snapshot snapshot;
        snapshot.timeMs = monotonicMs();
        snapshot.backendName = name();
        const QByteArray dirPath = QFile::encodeName(m_sources.sysClassNet);
        DIR *dir = opendir(dirPath.constData());
        // Without the listing there are no adapters to describe; the snapshot goes back with the
        // error text, and its time and back end name are already set.
        if (!dir) {
            snapshot.errorText = QStringLiteral("%1: %2").arg(m_sources.sysClassNet, QString::fromLocal8Bit(strerror(errno)));
            return snapshot;
        }
        QStringList names;
        while (const dirent *entry = readdir(dir)) {
            // Leaves out the "." and ".." entries.
            if (entry->d_name[0] != '.')
                names << QFile::decodeName(entry->d_name);
        }
        closedir(dir);

        // Read once, ahead of the loop, so the adapters of one snapshot are judged by the same
        // routes, addresses and levels.
        const RouteFacts routes =
            readRouteFacts(readSmall(m_sources.procNetRoute), readSmall(m_sources.procNetIpv6Route));
        // A supplied address function takes the place of the system call.
        const QHash<QString, InterfaceAddresses> addresses =
            m_sources.addresses ? m_sources.addresses() : systemAddresses();
        const QHash<QString, int> levels = wirelessLevels(readSmall(m_sources.procNetWireless));

        QList<std::pair<quint32, AdapterState>> found;
        for (const QString &name : std::as_const(names)) {
            AdapterState state = readInterface(name, routes, addresses, levels);
            found.append({state.ifIndex, std::move(state)});
        }
        // The kernel's own listing order is the interface index.
        std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        // The index was needed only for sorting. Adapters whose index could not be read have 0 and
        // come first, in the order they were listed.
        for (auto &entry : found)
            snapshot.adapters.append(std::move(entry.second));
        return snapshot;
    }

private:
    // The order of the steps matters: the type decides loopback, virtual and kind, and the status
    // must be known before the link speed, the default route and the Wi-Fi details. Wi-Fi comes
    // last because a blocked radio may still change the status.
    AdapterState readInterface(const QString &name, const RouteFacts &routes,
                               const QHash<QString, InterfaceAddresses> &addresses, const QHash<QString, int> &levels)
    {
        const QString dir = m_sources.sysClassNet + QLatin1Char('/') + name;
        const auto read = [&dir](const char *file) { return readSmall(dir + QLatin1Char('/') + QLatin1String(file)); };
        AdapterState state;
        state.id = name;
        state.alias = name;
        // The driver's name serves as the description; it stays empty for an interface with no
        // device behind it, such as a bridge.
        state.description = ueventValue(read("device/uevent"), "DRIVER");
        state.ifIndex = read("ifindex").toUInt();
        const int arpType = read("type").toInt();
        // The device link is present only when a bus device backs the interface, so its absence
        // marks bridges, tunnels and the like as virtual.
        const bool hardware = QFileInfo::exists(dir + QStringLiteral("/device"));
        state.isWlan = QFileInfo::exists(dir + QStringLiteral("/wireless")) || QFileInfo::exists(dir + QStringLiteral("/phy80211"));
        const quint32 type = ianaType(arpType, state.isWlan, ueventValue(read("uevent"), "DEVTYPE"));
        state.isLoopback = type == IfSoftwareLoopback;
        state.isVirtual = !state.isLoopback && (!hardware || isVirtualName(state.alias, state.description));
        state.kind = state.isWlan ? WiFi : classifyKind(type, state.alias, state.description);

        // The flags are hexadecimal text: "0x1003" has the lowest bit, IFF_UP, set. That bit says
        // whether the interface is switched on, not whether it has a link.
        const uint flags = read("flags").toUInt(nullptr, 16);
        const QByteArray operstate = read("operstate");
        if (!(flags & IFF_UP) || operstate == "notpresent")
            state.status = Disabled;
        else if (operstate == "up" || (operstate == "unknown" && read("carrier") == "1"))
            state.status = Up;
        else
            state.status = Down;
        if (state.status == Up) {
            // The kernel gives megabits per second, and -1 when the speed is unknown. 1000 becomes
            // 1000000000 for both directions; -1, 0 or an unreadable value leaves the speeds at
            // their defaults.
            const qint64 megabits = read("speed").toLongLong();
            if (megabits > 0)
                state.receiveLinkSpeed = state.transmitLinkSpeed = quint64(megabits) * 1000000ULL;
        }

        state.mac = macText(read("address"));
        const QString stats = dir + QStringLiteral("/statistics/");
        state.bytesIn = readCounter(stats + QStringLiteral("rx_bytes"));
        state.bytesOut = readCounter(stats + QStringLiteral("tx_bytes"));
        state.errorsIn = readCounter(stats + QStringLiteral("rx_errors"));
        state.errorsOut = readCounter(stats + QStringLiteral("tx_errors"));
        state.packetsIn = readCounter(stats + QStringLiteral("rx_packets"));
        state.packetsOut = readCounter(stats + QStringLiteral("tx_packets"));
        state.counterBits = 64;

        // An interface without addresses has no entry, and both lists then stay empty.
        const InterfaceAddresses own = addresses.value(name);
        state.ipv4 = own.ipv4;
        state.ipv6 = own.ipv6;
        state.hasGateway = routes.gatewayInterfaces.contains(name);
        // A route left on an interface that is not up does not make it the default.
        state.isDefaultRoute = state.status == Up && routes.defaultInterface == name;

        if (state.isWlan) {
            if (state.status == Up) {
                // The network name needs the wireless netlink interface; the signal comes from
                // the wireless statistics when the driver gives it in dBm.
                state.ssidHidden = true;
                // 0 stands for an unknown level; it cannot be mistaken for a measured one, since
                // wirelessLevels stores negative values only.
                state.rssiDbm = levels.value(name, 0);
                state.signalQuality = rssiToQuality(state.rssiDbm);
            } else if (radioSwitchedOff(dir)) {
                // Reached only when the interface is not up, so a blocked radio shows as Disabled
                // instead of merely Down, and the default route flag set earlier is already false.
                state.radioOff = true;
                state.status = Disabled;
            }
        }
        return state;
    }

    LinuxNetSources m_sources;
};

} // namespace

// The backend gets its own copy of the sources, so the caller's object need not outlive it.
std::unique_ptr<Backend> makeBackend(const LinuxNetSources &sources)
{
    return std::make_unique<LinuxBackend>(sources);
}

// Collects the interfaces with a gateway from both tables and picks one default interface. Among
// default routes the lowest metric wins, and the first listed wins a tie. Empty tables give empty
// facts.
RouteFacts readRouteFacts(const QByteArray &ipv4Table, const QByteArray &ipv6Table)
{
    RouteFacts facts;
    const auto noteGateway = [&facts](const QString &name) {
        if (!facts.gatewayInterfaces.contains(name))
            facts.gatewayInterfaces << name;
    };
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; addresses in hex.
    qint64 bestMetric = -1;
    const QList<QByteArray> lines4 = ipv4Table.split('\n');
    for (qsizetype i = 1; i < lines4.size(); ++i) {
        const QList<QByteArray> f = lines4.at(i).simplified().split(' ');
        // The mask at position 7 is the last field used; shorter lines, such as a blank one, are
        // skipped.
        if (f.size() < 8)
            continue;
        const QString name = QString::fromUtf8(f.at(0));
        const uint flags = f.at(3).toUInt(nullptr, 16);
        if (!(flags & kRouteUp) || (flags & kRouteReject))
            continue;
        // Flags 0003 are up plus gateway. The address is stored in the machine's byte order, which
        // is no concern here because it is only compared with zero.
        if ((flags & kRouteGateway) && f.at(2).toUInt(nullptr, 16) != 0)
            noteGateway(name);
        const qint64 metric = f.at(6).toLongLong();
        // Destination 0 with mask 0 matches any address, which is what makes a route the default;
        // it counts even without a gateway, as on point-to-point links. With metric 100 on eth0
        // and 600 on wlan0, eth0 is chosen.
        if (f.at(1).toUInt(nullptr, 16) == 0 && f.at(7).toUInt(nullptr, 16) == 0 && (bestMetric < 0 || metric < bestMetric)) {
            bestMetric = metric;
            facts.defaultInterface = name;
        }
    }
    // dest destlen src srclen nexthop metric refcnt use flags iface; one route a line, no header.
    QString default6;
    qint64 bestMetric6 = -1;
    for (const QByteArray &line : ipv6Table.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 10)
            continue;
        const QString name = QString::fromUtf8(f.at(9));
        const uint flags = f.at(8).toUInt(nullptr, 16);
        // The loopback interface is left out so that the kernel's own routes on it cannot be taken
        // for a way out.
        if (!(flags & kRouteUp) || (flags & kRouteReject) || name == QLatin1String("lo"))
            continue;
        // The next hop has 32 hex digits, too many for toUInt, so it counts as zero when its
        // number of '0' characters equals its length. The destination is tested the same way
        // below.
        const bool viaGateway = f.at(4).count('0') != f.at(4).size();
        if (viaGateway)
            noteGateway(name);
        // Hexadecimal here, unlike the decimal metric of the IPv4 table: "00000400" is 1024.
        const qint64 metric = f.at(5).toLongLong(nullptr, 16);
        if (f.at(0).count('0') == f.at(0).size() && f.at(1).toUInt(nullptr, 16) == 0
            && (bestMetric6 < 0 || metric < bestMetric6)) {
            bestMetric6 = metric;
            default6 = name;
        }
    }
    // IPv4 decides when it has a default route; the IPv6 one is used only in its absence, whatever
    // the metrics.
    if (facts.defaultInterface.isEmpty())
        facts.defaultInterface = default6;
    return facts;
}

// The system lists one entry per address, so an interface may turn up several times and its
// addresses are gathered under its name. One with no IP address gets no entry. A failed call
// returns an empty table, the same as no addresses at all.
QHash<QString, InterfaceAddresses> systemAddresses()
{
    QHash<QString, InterfaceAddresses> out;
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0)
        return out;
    for (const ifaddrs *entry = list; entry; entry = entry->ifa_next) {
        // Entries can come without an address, and the family below must not be read from a null
        // pointer.
        if (!entry->ifa_addr || !entry->ifa_name)
            continue;
        char text[INET6_ADDRSTRLEN] = {};
        const QString name = QString::fromLocal8Bit(entry->ifa_name);
        if (entry->ifa_addr->sa_family == AF_INET) {
            const auto *address = reinterpret_cast<const sockaddr_in *>(entry->ifa_addr);
            if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text))
                out[name].ipv4 << QString::fromLatin1(text);
        } else if (entry->ifa_addr->sa_family == AF_INET6) {
            const auto *address = reinterpret_cast<const sockaddr_in6 *>(entry->ifa_addr);
            if (!inet_ntop(AF_INET6, &address->sin6_addr, text, sizeof text))
                continue;
            QString shown = QString::fromLatin1(text);
            // A link-local address is unique only on its own link, so the interface is added, as
            // in "fe80::1%eth0". Addresses with scope 0 stay as they are.
            if (address->sin6_scope_id != 0)
                shown += QLatin1Char('%') + name;
            out[name].ipv6 << shown;
        }
    }
    // The list belongs to this function; the loop above has no early return that would skip its
    // release.
    freeifaddrs(list);
    return out;
}

} // namespace kelm::platform::net
