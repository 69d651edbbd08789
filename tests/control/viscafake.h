// A VISCA camera on loopback for the tests: a UDP socket that keeps every datagram it receives
// and answers from its own address when asked. Test thread only.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace kelm::testing {

struct ViscaFake
{
    QUdpSocket socket;
    QList<QByteArray> received;
    QHostAddress peerHost;
    quint16 peerPort = 0;

    explicit ViscaFake(const QHostAddress &host = QHostAddress::LocalHost)
    {
        socket.bind(host, 0);
        QObject::connect(&socket, &QUdpSocket::readyRead, &socket, [this] {
            while (socket.hasPendingDatagrams()) {
                const QNetworkDatagram d = socket.receiveDatagram();
                received.append(d.data());
                peerHost = d.senderAddress();
                peerPort = quint16(d.senderPort());
            }
        });
    }

    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(socket.localPort()); }
    void reply(const QByteArray &datagram) { socket.writeDatagram(datagram, peerHost, peerPort); }
    // "01 00 00 09 00 00 00 01 81 ..." for comparisons that show every byte.
    QString hexAt(int i) const { return QString::fromLatin1(received.value(i).toHex(' ')); }
};

} // namespace kelm::testing
