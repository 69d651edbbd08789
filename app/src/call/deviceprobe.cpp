/*
 * Finds out whether a device is reachable on the local network by connecting to several of its
 * addresses at once and waiting for a greeting that carries its token. The first match wins; the
 * attempt fails when the sockets have all dropped or the timer fires. Each device has at most one
 * attempt in m_attempts, and taking it out is what ends it, so late events find nothing to act on.
 * cancel() ends an attempt silently, whereas finish() also emits finished.
 */
#include "call/deviceprobe.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QTcpSocket>
#include <QTimer>

namespace kelm::call {

namespace {

bool isProbeAddress(const QHostAddress &address)
{
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const quint32 ip = address.toIPv4Address();
    const quint32 first = ip >> 24;
    const quint32 second = (ip >> 16) & 0xff;
    return first == 10 || (first == 172 && second >= 16 && second <= 31) || (first == 192 && second == 168)
           || (first == 169 && second == 254);
}

void discard(QTcpSocket *socket, QObject *receiver)
{
    // Disconnected first, because abort() can emit signals that would re-enter dropSocket.
    // Deletion is deferred since this may run inside one of the socket's own signals.
    socket->disconnect(receiver);
    socket->abort();
    socket->deleteLater();
}

} // namespace

DeviceProbe::DeviceProbe(QObject *parent)
    : QObject(parent)
{
}

DeviceProbe::~DeviceProbe()
{
    const QStringList devices = m_attempts.keys();
    for (const QString &device : devices)
        cancel(device);
}

// Replaces the built-in address test; an empty function brings it back.
void DeviceProbe::setAddressFilter(std::function<bool(const QHostAddress &)> accept)
{
    m_accept = std::move(accept);
}

QStringList DeviceProbe::targets(const QStringList &addresses) const
{
    QStringList chosen;
    for (const QString &text : addresses) {
        QHostAddress address;
        // setAddress accepts only literals: host names are never looked up.
        if (!address.setAddress(text.trimmed()) || !(m_accept ? m_accept(address) : isProbeAddress(address)))
            continue;
        chosen.append(text);
        if (chosen.size() == kMaxTargets)
            break;
    }
    return chosen;
}

void DeviceProbe::probe(const QString &device, const QStringList &addresses, int port, const QString &token,
                        int timeoutMs)
{
    cancel(device);
    const QStringList chosen = targets(addresses);
    if (chosen.isEmpty() || port < 1024 || port > 65535 || token.size() < 8) {
        // Queued, so a refused probe reports after probe() has returned.
        QMetaObject::invokeMethod(this, [this, device] { Q_EMIT finished(device, false); }, Qt::QueuedConnection);
        return;
    }
    ProbeAttempt attempt;
    attempt.token = token;
    attempt.timer = new QTimer(this);
    attempt.timer->setSingleShot(true);
    connect(attempt.timer, &QTimer::timeout, this, [this, device] { finish(device, false); });
    // The newline is part of the match, so a longer token with the same beginning fails. An
    // 8-character token makes 20 bytes.
    const QByteArray expected = QByteArrayLiteral("VASKPROBE1 ") + token.toLatin1() + '\n';
    for (const QString &target : chosen) {
        auto *socket = new QTcpSocket(this);
        attempt.sockets.append(socket);
        connect(socket, &QTcpSocket::readyRead, this,
                [this, device, socket, expected, target] { checkGreeting(device, socket, expected, target); });
        connect(socket, &QTcpSocket::disconnected, this, [this, device, socket] { dropSocket(device, socket); });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, device, socket] { dropSocket(device, socket); });
    }
    attempt.timer->start(timeoutMs);
    const QList<QTcpSocket *> sockets = attempt.sockets;
    // Stored before connecting, because a connection failing at once must find its attempt in
    // dropSocket.
    m_attempts.insert(device, attempt);
    // A failure inside connectToHost may end the attempt and discard the remaining sockets, hence
    // the check on each round and the separate list.
    for (qsizetype i = 0; i < sockets.size() && m_attempts.contains(device); ++i)
        sockets.at(i)->connectToHost(QHostAddress(chosen.at(i).trimmed()), quint16(port), QIODevice::ReadWrite);
}

void DeviceProbe::checkGreeting(const QString &device, QTcpSocket *socket, const QByteArray &expected,
                                const QString &target)
{
    // Peeking leaves the bytes in the buffer, so a greeting arriving in pieces is compared from
    // its start each time.
    const QByteArray seen = socket->peek(kMaxGreeting);
    if (seen.size() >= expected.size() && seen.startsWith(expected)) {
        // Emitted before finish() so the address is known when finished arrives.
        Q_EMIT reached(device, target);
        finish(device, true);
        return;
    }
    // A complete line or a full buffer without a match cannot become one; anything shorter waits
    // for more data.
    if (seen.contains('\n') || seen.size() >= kMaxGreeting)
        dropSocket(device, socket);
}

void DeviceProbe::dropSocket(const QString &device, QTcpSocket *socket)
{
    const auto attempt = m_attempts.find(device);
    // Ignores a socket already removed or belonging to an earlier attempt for this device.
    if (attempt == m_attempts.end() || !attempt->sockets.removeOne(socket))
        return;
    discard(socket, this);
    if (attempt->sockets.isEmpty())
        finish(device, false);
}

void DeviceProbe::finish(const QString &device, bool local)
{
    if (!m_attempts.contains(device))
        return;
    // The attempt is removed before the signal, so a slot may start a new probe for the same
    // device.
    cancel(device);
    Q_EMIT finished(device, local);
}

void DeviceProbe::cancel(const QString &device)
{
    const auto attempt = m_attempts.find(device);
    if (attempt == m_attempts.end())
        return;
    // Copied and erased before the teardown, so the map no longer holds the attempt while its
    // sockets close.
    const ProbeAttempt ended = *attempt;
    m_attempts.erase(attempt);
    for (QTcpSocket *socket : ended.sockets)
        discard(socket, this);
    ended.timer->disconnect(this);
    ended.timer->stop();
    ended.timer->deleteLater();
}

} // namespace kelm::call
