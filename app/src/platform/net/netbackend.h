// The operating-system side of the network monitor: one Snapshot per call, read from the kernel's
// interface folders (/sys/class/net), its routing tables (/proc/net) and the interface address
// list. The monitor creates the back end on its status thread and calls it only there.
#pragma once

#include "platform/net/netrecords.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace kelm::platform::net {

class Backend
{
public:
    virtual ~Backend() = default;
    virtual Snapshot snapshot() = 0;
    virtual QString name() const = 0;
};

struct InterfaceAddresses
{
    QStringList ipv4;
    QStringList ipv6;
};

// Where the Linux back end reads. Tests point the paths into a temporary tree and give their own
// address list; an empty addresses function reads the system's (getifaddrs).
struct LinuxNetSources
{
    QString sysClassNet = QStringLiteral("/sys/class/net");
    QString procNetRoute = QStringLiteral("/proc/net/route");
    QString procNetIpv6Route = QStringLiteral("/proc/net/ipv6_route");
    QString procNetWireless = QStringLiteral("/proc/net/wireless");
    std::function<QHash<QString, InterfaceAddresses>()> addresses;
};

std::unique_ptr<Backend> makeBackend(const LinuxNetSources &sources = LinuxNetSources());

// Routing facts of the kernel's tables (/proc/net/route and /proc/net/ipv6_route texts).
struct RouteFacts
{
    QString defaultInterface;    // the IPv4 default route with the lowest metric, else the IPv6 one
    QStringList gatewayInterfaces; // interfaces with at least one route through a gateway
};
RouteFacts readRouteFacts(const QByteArray &ipv4Table, const QByteArray &ipv6Table);

// The system's interface addresses by interface name, in system order.
QHash<QString, InterfaceAddresses> systemAddresses();

} // namespace kelm::platform::net
