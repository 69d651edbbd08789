// How many connections the HTTP and TCP APIs keep and how long a quiet one may stay, so that
// no peer can lock the others out. Plain values, any thread; tests lower them through setLimits().
#pragma once

#include <QHostAddress>

#include <chrono>

namespace kelm {

struct ApiLimits
{
    int maxConnections = 64; // open at once, per server
    int maxConnectionsPerPeer = 16; // open at once from one address, per server
    // HTTP: from a connection's start, or the first byte of a later request, to its blank line.
    std::chrono::milliseconds httpHeaderTimeout{10'000};
    // HTTP: a kept-alive connection between requests; a body and its response after the headers.
    std::chrono::milliseconds httpIdleTimeout{30'000};
    // TCP: a client that sends nothing; one subscribed to tallies or activators stays.
    std::chrono::milliseconds tcpIdleTimeout{60'000};
    // HTTP and TCP: the most a call that answers later holds its reply before it answers with
    // what the call said at first; below both idle times.
    std::chrono::milliseconds heldReplyTimeout{20'000};

    bool admits(int open, int openFromPeer) const
    {
        return open < maxConnections && openFromPeer < maxConnectionsPerPeer;
    }
};

// The address a peer is judged and counted under: an IPv4 peer of a dual-stack socket as IPv4.
inline QHostAddress apiPeerAddress(const QHostAddress &address)
{
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    return ok ? QHostAddress(v4) : address;
}

} // namespace kelm
