// Whether a paired device answers directly on the local network: one TCP connection to each of
// at most four private IPv4 addresses it announced, and the device's greeting line with its
// token. GUI thread; the sockets work through the event loop and nothing is written to them.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QHostAddress;
class QTcpSocket;
class QTimer;

namespace kelm::call {

struct ProbeAttempt
{
    QList<QTcpSocket *> sockets; // still open, children of the probe
    QTimer *timer = nullptr;
    QString token;
};

class DeviceProbe : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxTargets = 4;
    static constexpr qsizetype kMaxGreeting = 256;

    explicit DeviceProbe(QObject *parent = nullptr);
    ~DeviceProbe() override;

    // Replaces a running attempt of the device. The results always come after the call returns.
    void probe(const QString &device, const QStringList &addresses, int port, const QString &token, int timeoutMs);
    // Ends the device's attempt without a signal.
    void cancel(const QString &device);
    bool isRunning(const QString &device) const { return m_attempts.contains(device); }

    // The addresses a probe tries, in order: private IPv4 literals only, at most four.
    QStringList targets(const QStringList &addresses) const;
    // Which literal addresses count as the device's own network; the default is the private
    // IPv4 ranges. Tests stand a loopback greeter in for a device with it.
    void setAddressFilter(std::function<bool(const QHostAddress &)> accept);

Q_SIGNALS:
    void finished(const QString &device, bool local);
    void reached(const QString &device, const QString &address);

private:
    void checkGreeting(const QString &device, QTcpSocket *socket, const QByteArray &expected, const QString &target);
    void dropSocket(const QString &device, QTcpSocket *socket);
    void finish(const QString &device, bool local);

    QHash<QString, ProbeAttempt> m_attempts;
    std::function<bool(const QHostAddress &)> m_accept;
};

} // namespace kelm::call
