/*
 * Times TCP handshakes to one target from several local addresses at once. probeReachability
 * splits the target, resolves it a single time, starts a non-blocking connect per request and
 * waits for them together, so a slow link doesn't hold up the others. Progress lives in ProbeEntry
 * values local to that call, which closes the sockets after the wait. The name cache is the state
 * shared between calls, and resolveProbeTarget uses it under its mutex.
 */
#include "platform/net/netprobe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QUrl>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace kelm::platform::net {

namespace {

constexpr quint16 kDefaultProbePort = 443;
constexpr int kWaitSliceMs = 100;

// The descriptor is a plain int with no closing destructor, so entries can be copied into the list
// and probeReachability has to close it. While connecting is true the socket is open and has no
// verdict yet.
struct ProbeEntry
{
    ProbeResult result;
    int socket = -1;
    QElapsedTimer timer;
    bool connecting = false;
};

QMutex &cacheMutex()
{
    static QMutex mutex;
    return mutex;
}

// Callers must hold cacheMutex for as long as they use the returned reference.
QHash<QString, ResolvedTarget> &nameCache()
{
    static QHash<QString, ResolvedTarget> cache;
    return cache;
}

// Splits at the last colon: "host:8443" gives port 8443, plain "host" gets 443. A port that can't
// be read or exceeds 65535 becomes 0, not the default.
void parseTarget(const QString &target, QString *host, quint16 *port)
{
    const qsizetype colon = target.lastIndexOf(QLatin1Char(':'));
    if (colon >= 1) {
        *host = target.left(colon);
        bool ok = false;
        const uint number = target.mid(colon + 1).toUInt(&ok, 10);
        *port = ok && number <= 65535 ? quint16(number) : 0;
    } else {
        *host = target;
        *port = kDefaultProbePort;
    }
    if (host->startsWith(QLatin1Char('[')) && host->endsWith(QLatin1Char(']')))
        *host = host->mid(1, host->size() - 2);
}

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Starts the connection of one request; leaves the entry reached, failed or connecting.
void startConnect(ProbeEntry &entry, const ProbeRequest &request, const ResolvedTarget &target)
{
    // The early returns below set an error text and leave connecting false, so the wait skips the
    // entry. A socket already opened stays in it for the caller to close.
    if (!target.hasV4 && !target.hasV6) {
        entry.result.errorText = QCoreApplication::translate("QObject", "이름 확인 실패");
        return;
    }
    sockaddr_in source4{};
    sockaddr_in6 source6{};
    int family = 0;
    // IPv4 is preferred. IPv6 gets its turn when the target has no IPv4 address or the request's
    // IPv4 text is empty or malformed, since source and target must be of one family.
    if (target.hasV4 && !request.ipv4.isEmpty()
        && inet_pton(AF_INET, request.ipv4.toLatin1().constData(), &source4.sin_addr) == 1) {
        family = AF_INET;
        source4.sin_family = AF_INET;
    } else {
        const QString address6 = request.ipv6.section(QLatin1Char('%'), 0, 0);
        if (target.hasV6 && !address6.isEmpty()
            && inet_pton(AF_INET6, address6.toLatin1().constData(), &source6.sin6_addr) == 1) {
            family = AF_INET6;
            source6.sin6_family = AF_INET6;
        }
    }
    if (family == 0) {
        entry.result.errorText = QCoreApplication::translate("QObject", "주소 없음");
        return;
    }
    entry.socket = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
    if (entry.socket < 0) {
        entry.result.errorText = probeErrorText(errno);
        return;
    }
    char interfaceName[IF_NAMESIZE] = {};
    if (request.ifIndex != 0 && if_indextoname(request.ifIndex, interfaceName)) {
        // Without the right to tie a socket to a device the source address still picks the link.
        (void)setsockopt(entry.socket, SOL_SOCKET, SO_BINDTODEVICE, interfaceName, socklen_t(strlen(interfaceName)));
    }
    const int bound = family == AF_INET ? ::bind(entry.socket, reinterpret_cast<sockaddr *>(&source4), sizeof source4)
                                        : ::bind(entry.socket, reinterpret_cast<sockaddr *>(&source6), sizeof source6);
    if (bound != 0) {
        entry.result.errorText = QCoreApplication::translate("QObject", "주소를 쓸 수 없음");
        return;
    }
    // Started right before connect, so the latency leaves out name resolution and socket setup.
    entry.timer.start();
    const int connected = family == AF_INET
                              ? ::connect(entry.socket, reinterpret_cast<const sockaddr *>(&target.v4), sizeof target.v4)
                              : ::connect(entry.socket, reinterpret_cast<const sockaddr *>(&target.v6), sizeof target.v6);
    if (connected == 0) {
        entry.result.reached = true;
        entry.result.latencyMs = elapsedMs(entry.timer);
    } else if (errno == EINPROGRESS || errno == EAGAIN) {
        entry.connecting = true;
    } else {
        entry.result.errorText = probeErrorText(errno);
    }
}

// Waits for the connecting entries together until all answered, the deadline or a stop.
void waitForConnects(QList<ProbeEntry> &entries, int deadlineMs, const std::atomic<quint8> *stop)
{
    QElapsedTimer run;
    run.start();
    for (;;) {
        // waiting[i] belongs to waits[i]. Both are rebuilt each round so that answered entries
        // drop out; the pointers stay valid because the list isn't resized meanwhile.
        std::vector<pollfd> waits;
        std::vector<ProbeEntry *> waiting;
        for (ProbeEntry &entry : entries) {
            if (entry.connecting) {
                waits.push_back(pollfd{entry.socket, POLLOUT, 0});
                waiting.push_back(&entry);
            }
        }
        if (waits.empty())
            return;
        const qint64 remaining = deadlineMs - run.elapsed();
        if (remaining < 1 || (stop && stop->load() != 0))
            return;
        // With 3000 ms allowed and 2950 gone this waits at most 50 ms; earlier the 100 ms slice
        // applies, so the loop comes back to look at stop.
        const int ready = ::poll(waits.data(), nfds_t(waits.size()), int(std::min<qint64>(remaining, kWaitSliceMs)));
        // An interrupted poll goes round again with a fresh remaining time. Other failures end the
        // wait, and the caller reports the open entries as unanswered.
        if (ready < 0 && errno != EINTR)
            return;
        for (size_t i = 0; ready > 0 && i < waits.size(); ++i) {
            if (waits[i].revents == 0)
                continue;
            ProbeEntry &entry = *waiting[i];
            entry.connecting = false;
            // A finished connect wakes poll whether it succeeded or failed; SO_ERROR tells which.
            int error = 0;
            socklen_t length = sizeof error;
            if (getsockopt(entry.socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                error = errno;
            if (error == 0 && (waits[i].revents & (POLLERR | POLLHUP)) == 0) {
                entry.result.reached = true;
                entry.result.latencyMs = elapsedMs(entry.timer);
            } else {
                // POLLERR or POLLHUP without a pending error still counts as a failure, with
                // ECONNRESET as its code.
                entry.result.errorText = probeErrorText(error != 0 ? error : ECONNRESET);
            }
        }
    }
}

} // namespace

QString probeTarget()
{
    const QString fromEnvironment = qEnvironmentVariable("KELM_NET_PROBE_TARGET").trimmed();
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QUrl relay(QSettings().value(QStringLiteral("call/relayUrl")).toString().trimmed());
    if (!relay.isValid() || relay.host().isEmpty())
        return QString();
    // QUrl::host() drops the brackets of an IPv6 literal. They are put back so that parseTarget
    // finds the port after the last colon and not a piece of the address.
    const QString host = relay.host().contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(relay.host()) : relay.host();
    return QStringLiteral("%1:%2").arg(host).arg(kDefaultProbePort);
}

// The lookup runs before the mutex is taken, because getaddrinfo can block for long. A success
// replaces the cached entry as a whole, even if it found fewer address families than before.
ResolvedTarget resolveProbeTarget(const QString &host, quint16 port)
{
    ResolvedTarget found;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo *answers = nullptr;
    // A numeric service makes getaddrinfo write the port into the returned addresses, ready for
    // connect; the cache key includes the port for that reason.
    const QByteArray service = QByteArray::number(port);
    if (!host.isEmpty() && getaddrinfo(host.toUtf8().constData(), service.constData(), &hints, &answers) == 0) {
        for (const addrinfo *a = answers; a; a = a->ai_next) {
            if (a->ai_family == AF_INET && !found.hasV4 && a->ai_addrlen >= sizeof(sockaddr_in)) {
                std::memcpy(&found.v4, a->ai_addr, sizeof(sockaddr_in));
                found.hasV4 = true;
            } else if (a->ai_family == AF_INET6 && !found.hasV6 && a->ai_addrlen >= sizeof(sockaddr_in6)) {
                std::memcpy(&found.v6, a->ai_addr, sizeof(sockaddr_in6));
                found.hasV6 = true;
            }
        }
        freeaddrinfo(answers);
    }
    const QString key = host + QLatin1Char(':') + QString::number(port);
    QMutexLocker lock(&cacheMutex());
    if (found.hasV4 || found.hasV6) {
        nameCache().insert(key, found);
        return found;
    }
    // For a key that was never resolved this is a default value with both flags false, which
    // startConnect turns into an error text.
    return nameCache().value(key);
}

QList<ProbeResult> probeReachability(const QString &target, const QList<ProbeRequest> &requests, int deadlineMs,
                                     const std::atomic<quint8> *stop)
{
    QString host;
    quint16 port = 0;
    parseTarget(target, &host, &port);
    const ResolvedTarget resolved = resolveProbeTarget(host, port);

    QList<ProbeEntry> entries;
    entries.reserve(requests.size());
    for (const ProbeRequest &request : requests) {
        ProbeEntry entry;
        entry.result.id = request.id;
        entry.result.startedMs = monotonicMs();
        startConnect(entry, request, resolved);
        entries.append(entry);
    }
    waitForConnects(entries, deadlineMs, stop);

    // Read once, so the unanswered entries of one run all get the same reason.
    const bool stopped = stop && stop->load() != 0;
    QList<ProbeResult> results;
    results.reserve(entries.size());
    for (ProbeEntry &entry : entries) {
        if (entry.connecting)
            entry.result.errorText = stopped ? QCoreApplication::translate("QObject", "중단") : QCoreApplication::translate("QObject", "응답 없음");
        if (entry.socket >= 0)
            ::close(entry.socket);
        results.append(entry.result);
    }
    return results;
}

// ETIMEDOUT shares its text with a probe that ran into the deadline. Codes not listed keep their
// number in the text.
QString probeErrorText(int code)
{
    switch (code) {
    case EADDRNOTAVAIL:
        return QCoreApplication::translate("QObject", "주소를 쓸 수 없음");
    case ENETDOWN:
    case ENETUNREACH:
    case EHOSTUNREACH:
        return QCoreApplication::translate("QObject", "경로 없음");
    case ETIMEDOUT:
        return QCoreApplication::translate("QObject", "응답 없음");
    case ECONNREFUSED:
        return QCoreApplication::translate("QObject", "연결 거부");
    default:
        return QCoreApplication::translate("QObject", "오류 %1").arg(code);
    }
}

} // namespace kelm::platform::net
