#include "call/deviceprobe.h"
#include "common/testmain.h"

#include <QHostAddress>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

using namespace kelm;

namespace {

const QString kToken = QStringLiteral("token-1234");

// A device's side of the probe on one loopback address: it greets every connection with the
// pieces given, a short pause between them, or stays silent when there are none.
class Greeter : public QObject
{
public:
    Greeter(const QString &address, quint16 port, QList<QByteArray> pieces)
        : m_pieces(std::move(pieces))
    {
        m_listening = m_server.listen(QHostAddress(address), port);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++m_connections;
                m_sockets.append(socket);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { m_received += socket->readAll().size(); });
                for (int i = 0; i < m_pieces.size(); ++i) {
                    QTimer::singleShot(i * 60, socket, [socket, piece = m_pieces.at(i)] {
                        socket->write(piece);
                        socket->flush();
                    });
                }
            }
        });
    }

    bool listening() const { return m_listening; }
    quint16 port() const { return m_server.serverPort(); }
    int connections() const { return m_connections; }
    // Bytes the probe sent: it only listens.
    qint64 received() const { return m_received; }
    // Connections the probe has closed again.
    int closed() const
    {
        int count = 0;
        for (const auto &socket : m_sockets)
            count += !socket || socket->state() != QAbstractSocket::ConnectedState;
        return count;
    }

private:
    QTcpServer m_server;
    QList<QByteArray> m_pieces;
    QList<QPointer<QTcpSocket>> m_sockets;
    int m_connections = 0;
    qint64 m_received = 0;
    bool m_listening = false;
};

QByteArray greeting(const QString &token = kToken)
{
    return QByteArrayLiteral("VASKPROBE1 ") + token.toLatin1() + '\n';
}

std::unique_ptr<call::DeviceProbe> loopbackProbe()
{
    auto probe = std::make_unique<call::DeviceProbe>();
    probe->setAddressFilter([](const QHostAddress &address) { return address.isLoopback(); });
    return probe;
}

} // namespace

class DeviceProbeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void targets_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QStringList>("targets");
        QTest::addRow("nothing usable") << QStringList{"203.0.113.5", "127.0.0.1", "fe80::1", "relay.example.net"}
                                        << QStringList{};
        QTest::addRow("six private, four kept")
            << QStringList{"10.0.0.1", "10.0.0.2", "192.168.1.3", "172.16.0.4", "169.254.0.5", "10.0.0.6"}
            << QStringList{"10.0.0.1", "10.0.0.2", "192.168.1.3", "172.16.0.4"};
        QTest::addRow("edges of 172.16/12") << QStringList{"172.15.255.1", "172.16.0.1", "172.31.255.1", "172.32.0.1"}
                                             << QStringList{"172.16.0.1", "172.31.255.1"};
        QTest::addRow("mapped and public skipped") << QStringList{"::ffff:10.0.0.1", "8.8.8.8", "192.168.0.9"}
                                                   << QStringList{"192.168.0.9"};
        QTest::addRow("link-local IPv4 kept") << QStringList{"169.254.10.10"} << QStringList{"169.254.10.10"};
        QTest::addRow("a name that looks like an address") << QStringList{"10.0.0.1.example.net", "10.0.0.x"}
                                                           << QStringList{};
    }

    void targets()
    {
        QFETCH(QStringList, addresses);
        QFETCH(QStringList, targets);
        call::DeviceProbe probe;
        QCOMPARE(probe.targets(addresses), targets);
    }

    void unusable_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("attempted");
        QTest::addRow("no usable address") << "203.0.113.5" << 0 << kToken << false;
        QTest::addRow("port 80") << "127.0.0.1" << 80 << kToken << false;
        QTest::addRow("port 70000") << "127.0.0.1" << 70000 << kToken << false;
        QTest::addRow("token of seven") << "127.0.0.1" << 0 << "1234567" << false;
        QTest::addRow("token of eight") << "127.0.0.1" << 0 << "12345678" << true;
        QTest::addRow("port 1024") << "127.0.0.1" << 1024 << kToken << true;
        QTest::addRow("port 65535") << "127.0.0.1" << 65535 << kToken << true;
    }

    void unusable()
    {
        QFETCH(QString, address);
        QFETCH(int, port);
        QFETCH(QString, token);
        QFETCH(bool, attempted);
        Greeter greeter(QStringLiteral("127.0.0.1"), 0, {greeting(token)});
        QVERIFY(greeter.listening());
        auto probe = loopbackProbe();
        QSignalSpy finished(probe.get(), &call::DeviceProbe::finished);
        probe->probe(QStringLiteral("pd_a"), {address}, port ? port : greeter.port(), token, 3000);
        QCOMPARE(finished.count(), 0); // always after the call returns
        QCOMPARE(probe->isRunning(QStringLiteral("pd_a")), attempted);
        QTRY_COMPARE(finished.count(), 1);
        if (!attempted) {
            QCOMPARE(finished.first(), (QVariantList{"pd_a", false}));
            QCOMPARE(greeter.connections(), 0);
        }
    }

    void greetings_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<bool>("local");
        const QByteArray line = greeting();
        QTest::addRow("greeting") << QList<QByteArray>{line} << true;
        QTest::addRow("greeting in two pieces") << QList<QByteArray>{line.left(7), line.mid(7)} << true;
        QTest::addRow("greeting and more") << QList<QByteArray>{line + "more bytes\n"} << true;
        QTest::addRow("another line") << QList<QByteArray>{"HELLO\n"} << false;
        QTest::addRow("another token") << QList<QByteArray>{greeting(QStringLiteral("token-9999"))} << false;
        QTest::addRow("greeting without line feed") << QList<QByteArray>{line.chopped(1) + "x\n"} << false;
        QTest::addRow("256 bytes, no line feed") << QList<QByteArray>{QByteArray(256, 'x')} << false;
    }

    // A wrong answer ends the attempt at once, long before its ten seconds are up.
    void greetings()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(bool, local);
        Greeter greeter(QStringLiteral("127.0.0.1"), 0, pieces);
        QVERIFY(greeter.listening());
        auto probe = loopbackProbe();
        QStringList events;
        connect(probe.get(), &call::DeviceProbe::reached, this,
                [&](const QString &, const QString &address) { events.append("reached " + address); });
        connect(probe.get(), &call::DeviceProbe::finished, this,
                [&](const QString &, bool ok) { events.append(ok ? "finished local" : "finished not local"); });
        probe->probe(QStringLiteral("pd_a"), {QStringLiteral("127.0.0.1")}, greeter.port(), kToken, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!events.isEmpty() && events.last().startsWith("finished"), 4000);
        const QStringList expected =
            local ? QStringList{"reached 127.0.0.1", "finished local"} : QStringList{"finished not local"};
        QCOMPARE(events, expected);
        QTRY_COMPARE(greeter.closed(), 1);
        QCOMPARE(greeter.received(), 0);
        QVERIFY(!probe->isRunning(QStringLiteral("pd_a")));
    }

    void silence()
    {
        Greeter greeter(QStringLiteral("127.0.0.1"), 0, {});
        auto probe = loopbackProbe();
        QSignalSpy finished(probe.get(), &call::DeviceProbe::finished);
        QSignalSpy reached(probe.get(), &call::DeviceProbe::reached);
        probe->probe(QStringLiteral("pd_a"), {QStringLiteral("127.0.0.1")}, greeter.port(), kToken, 300);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(1).toBool(), false);
        QCOMPARE(reached.count(), 0);
        QTRY_COMPARE(greeter.closed(), 1);
    }

    void fourConnectionsAtMost()
    {
        std::vector<std::unique_ptr<Greeter>> greeters;
        QStringList addresses;
        quint16 port = 0;
        for (int i = 11; i <= 16; ++i) {
            addresses.append(QStringLiteral("127.0.0.%1").arg(i));
            greeters.push_back(std::make_unique<Greeter>(addresses.last(), port, QList<QByteArray>{}));
            QVERIFY(greeters.back()->listening());
            port = greeters.back()->port();
        }
        auto probe = loopbackProbe();
        QSignalSpy finished(probe.get(), &call::DeviceProbe::finished);
        probe->probe(QStringLiteral("pd_a"), addresses, port, kToken, 500);
        QTRY_COMPARE(finished.count(), 1);
        int connections = 0;
        for (const auto &greeter : greeters)
            connections += greeter->connections();
        QCOMPARE(connections, 4);
        QCOMPARE(greeters.at(4)->connections() + greeters.at(5)->connections(), 0);
    }

    void oneRefusesOneGreets()
    {
        Greeter silent(QStringLiteral("127.0.0.3"), 0, {});
        QVERIFY(silent.listening());
        Greeter good(QStringLiteral("127.0.0.4"), silent.port(), {greeting()});
        QVERIFY(good.listening());
        auto probe = loopbackProbe();
        QStringList events;
        connect(probe.get(), &call::DeviceProbe::reached, this,
                [&](const QString &, const QString &address) { events.append("reached " + address); });
        connect(probe.get(), &call::DeviceProbe::finished, this,
                [&](const QString &, bool ok) { events.append(ok ? "local" : "not local"); });
        // 127.0.0.2 has no listener on the port and refuses; 127.0.0.3 never speaks.
        probe->probe(QStringLiteral("pd_a"), {"127.0.0.2", "127.0.0.3", "127.0.0.4"}, silent.port(), kToken, 10000);
        QTRY_COMPARE(events.size(), 2);
        QCOMPARE(events, (QStringList{"reached 127.0.0.4", "local"}));
        QTRY_COMPARE(silent.closed(), 1); // the other connection is ended too
    }

    void replacedAndCancelled()
    {
        Greeter silent(QStringLiteral("127.0.0.1"), 0, {});
        Greeter good(QStringLiteral("127.0.0.1"), 0, {greeting()});
        auto probe = loopbackProbe();
        QSignalSpy finished(probe.get(), &call::DeviceProbe::finished);
        probe->probe(QStringLiteral("pd_a"), {QStringLiteral("127.0.0.1")}, silent.port(), kToken, 200);
        probe->probe(QStringLiteral("pd_a"), {QStringLiteral("127.0.0.1")}, good.port(), kToken, 5000);
        QTRY_COMPARE(finished.count(), 1);
        QTest::qWait(400); // past the first attempt's time
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(1).toBool(), true);

        probe->probe(QStringLiteral("pd_b"), {QStringLiteral("127.0.0.1")}, silent.port(), kToken, 200);
        probe->cancel(QStringLiteral("pd_b"));
        probe->cancel(QStringLiteral("pd_none"));
        QTest::qWait(400);
        QCOMPARE(finished.count(), 1);
        QTRY_COMPARE(silent.closed(), silent.connections());

        // Destroying the probe ends its attempts without a word.
        probe->probe(QStringLiteral("pd_c"), {QStringLiteral("127.0.0.1")}, silent.port(), kToken, 200);
        probe.reset();
        QTest::qWait(300);
        QCOMPARE(finished.count(), 1);
    }
};

VASK_TEST_CLASS(DeviceProbeTest)
#include "tst_deviceprobe.moc"
