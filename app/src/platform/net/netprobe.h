// Reachability of the probe target from each link: a TCP connection from the link's own address,
// tied to its interface, timed and closed at once; nothing is sent. Runs on the monitor's probe
// thread; the name cache is shared under a mutex.
#pragma once

#include "platform/net/netrecords.h"

#include <QList>
#include <QString>

#include <atomic>

#include <netinet/in.h>

namespace kelm::platform::net {

struct ResolvedTarget
{
    bool hasV4 = false;
    bool hasV6 = false;
    sockaddr_in v4{};
    sockaddr_in6 v6{};
};

// KELM_NET_PROBE_TARGET (trimmed) when set, else the host of the configured call relay address
// ("call/relayUrl") on port 443, else empty: without a configured target nothing is probed.
QString probeTarget();
// One result per request, in request order, within deadlineMs plus name resolution; *stop set
// by another thread ends the wait within 100 ms.
QList<ProbeResult> probeReachability(const QString &target, const QList<ProbeRequest> &requests, int deadlineMs,
                                     const std::atomic<quint8> *stop);
// The target's first IPv4 and IPv6 address; a failed resolution answers the last good one.
ResolvedTarget resolveProbeTarget(const QString &host, quint16 port);
// The translated reason for an errno value.
QString probeErrorText(int code);

} // namespace kelm::platform::net
