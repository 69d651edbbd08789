/*
 * Drives a TcpApiServer through real loopback connections and checks its line protocol, its tally
 * pushes and its limits on clients. Before each test, init builds a fresh engine with three inputs
 * and a server listening on it; cleanup takes both down. Most tests open a QTcpSocket with
 * connectClient, which uses up the greeting, so the next line read answers the first command.
 * Waits go through QTest's helpers because they keep the event loop turning while a reply is on
 * its way. Tests about stalled clients use raw sockets instead, which leave received bytes in the
 * kernel.
 */
#include "common/testmain.h"
#include "idlepeers.h"
#include "api/tcpapiserver.h"
#include "core/engine.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace kelm;

namespace {

// Turns the event loop until a whole line is buffered. After five seconds without one it returns
// an empty array, so a comparison fails instead of hanging. The line ending is kept, which is why
// expected replies end in \r\n.
QByteArray readTcpLine(QTcpSocket &socket)
{
    if (!QTest::qWaitFor([&socket] { return socket.canReadLine(); }, 5000))
        return {};
    return socket.readLine();
}

// The random key matters: a preview is set by key, so two inputs sharing one could not be told
// apart in the tally.
InputItem tcpTestInput(const QString &title)
{
    InputItem item;
    item.key = QUuid::createUuid();
    item.type = 1;
    item.title = title;
    return item;
}

// A client from `from` that subscribes to tallies, asks for the state document `requests` times
// and never reads a byte; its receive buffer is small, as a stalled peer's fills.
class NeverReadingSubscriber
{
public:
    // Uses a plain socket because a QTcpSocket reads into its own buffer whenever events run, and
    // the kernel's queue would then never fill. If bind or connect fails, m_sent stays false, so a
    // test must check sent() before relying on the client.
    NeverReadingSubscriber(const char *from, quint16 port, int requests)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The receive buffer has to be set before connect to limit the window offered to the
        // server from the start.
        const int small = 4096;
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &local.sin_addr);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(port);
        ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        // Binding before connecting chooses the source address the server sees; the port is left
        // at 0 for the kernel to pick.
        if (::bind(m_fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0
            || ::connect(m_fd, reinterpret_cast<sockaddr *>(&server), sizeof server) != 0)
            return;
        QByteArray lines = "SUBSCRIBE TALLY\n";
        for (int i = 0; i < requests; ++i)
            lines += "XML\n";
        // A partial send counts as failure. With 1000 requests the text is 16 + 4 * 1000 = 4016
        // bytes. MSG_NOSIGNAL turns a write to a closed connection into an error instead of a
        // SIGPIPE that would end the test program.
        m_sent = ::send(m_fd, lines.constData(), size_t(lines.size()), MSG_NOSIGNAL) == lines.size();
    }
    ~NeverReadingSubscriber() { ::close(m_fd); }
    bool sent() const { return m_sent; }
    // The server has closed or reset the connection.
    bool dropped() const
    {
        // A timeout of 0 only samples the present state. POLLRDHUP reports the server's close even
        // with unread data still queued, so nothing has to be read to notice it. poll reports
        // POLLHUP and POLLERR without being asked.
        pollfd entry{m_fd, POLLRDHUP, 0};
        return ::poll(&entry, 1, 0) > 0 && (entry.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    }

private:
    int m_fd = -1;
    bool m_sent = false;
};

} // namespace

class TcpApiTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<TcpApiServer> m_server;

    // Connects and consumes the greeting. waitForConnected can succeed before the server has
    // accepted anything, since the kernel completes the handshake for a listening socket; reading
    // the greeting is what shows that the client was let in.
    bool connectClient(QTcpSocket &socket)
    {
        socket.connectToHost(QHostAddress::LocalHost, m_server->serverPort());
        return socket.waitForConnected(5000) && readTcpLine(socket) == "VERSION OK 0.1.29\r\n";
    }

private Q_SLOTS:
    void init()
    {
        m_engine = std::make_unique<Engine>(std::make_shared<ManualClock>());
        // Three inputs give the tally three digits, one for each: 000 with nothing selected, 020
        // with the second in preview.
        for (int i = 1; i <= 3; ++i)
            m_engine->mutableState().inputs << tcpTestInput(QStringLiteral("In %1").arg(i));
        m_server = std::make_unique<TcpApiServer>(*m_engine);
        QString error;
        // Port 0 lets the system choose a free port, so clients must ask serverPort() for the
        // number.
        QVERIFY2(m_server->listen(QStringLiteral("127.0.0.1"), 0, true, &error), qPrintable(error));
    }
    void cleanup()
    {
        // The server was built on the engine, so it goes first.
        m_server.reset();
        m_engine.reset();
    }

    void commands()
    {
        QTcpSocket socket;
        QVERIFY(connectClient(socket));
        // Both \r\n and \n end a command, and names are case sensitive. A leading space leaves the
        // command name empty, hence a reply that starts with a space. The final empty line gets no
        // reply: the next line read below already belongs to FUNCTION.
        socket.write("VERSION x\r\nversion\n VERSION\n\n");
        QCOMPARE(readTcpLine(socket), QByteArray("VERSION OK 0.1.29\r\n"));
        QCOMPARE(readTcpLine(socket), QByteArray("version ER Unknown Command\r\n"));
        QCOMPARE(readTcpLine(socket), QByteArray(" ER Unknown Command\r\n"));
        socket.write("FUNCTION\nFUNCTION Nope Function=Cut\nTALLY\n");
        QCOMPARE(readTcpLine(socket), QByteArray("FUNCTION ER Function parameter is required.\r\n"));
        QCOMPARE(readTcpLine(socket), QByteArray("FUNCTION ER No suitable Function could be found.\r\n"));
        QCOMPARE(readTcpLine(socket), QByteArray("TALLY OK 000\r\n"));
        socket.write("XML\n");
        const QByteArray header = readTcpLine(socket);
        QVERIFY(header.startsWith("XML "));
        // The header carries the body's length in bytes after "XML ", and that count includes the
        // body's closing \r\n. The body can arrive in pieces, so the test waits for all n bytes
        // before reading.
        const int n = header.mid(4).trimmed().toInt();
        QVERIFY(QTest::qWaitFor([&] { return socket.bytesAvailable() >= n; }, 5000));
        const QByteArray body = socket.read(n);
        QVERIFY(body.startsWith("<zovo>") && body.endsWith("</zovo>\r\n"));
        // VERSION travels behind QUIT in the same write. No line being left after the disconnect
        // shows that commands following QUIT are not answered.
        socket.write("QUIT\nVERSION\n");
        QCOMPARE(readTcpLine(socket), QByteArray("QUIT OK Bye\r\n"));
        QVERIFY(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 5000));
        QVERIFY(!socket.canReadLine());
    }

    // The session a person has with netcat: one command a line, the replies in order, QUIT ends it.
    void netcatSession()
    {
        const QString nc = QStandardPaths::findExecutable(QStringLiteral("nc"));
        if (nc.isEmpty())
            QSKIP("netcat is not installed (tools/install-deps installs it)");
        QProcess process;
        // With -N, nc shuts down its sending side when its standard input ends, which
        // closeWriteChannel brings about below.
        process.start(nc, {QStringLiteral("-N"), QStringLiteral("127.0.0.1"), QString::number(m_server->serverPort())});
        QVERIFY(process.waitForStarted(5000));
        process.write("FUNCTION PreviewInput Input=2\r\nTALLY\r\nXMLTEXT /zovo/preview\r\nNOPE\r\nQUIT\r\n");
        process.closeWriteChannel();
        // Waiting through the event loop lets the server answer nc in the meantime; a blocking
        // waitForFinished would hold up this thread.
        QVERIFY(QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 10000));
        QCOMPARE(process.exitCode(), 0);
        // The empty last element comes from splitting after the final \r\n, so it proves that the
        // last reply was terminated and nothing followed it.
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).split(QStringLiteral("\r\n")),
                 (QStringList{"VERSION OK 0.1.29", "FUNCTION OK Completed", "TALLY OK 020", "XMLTEXT OK 2",
                              "NOPE ER Unknown Command", "QUIT OK Bye", ""}));
    }

    void tallyPushes()
    {
        // Input counts from 1 while the list counts from 0: Input=2 takes inputs.at(1), and the
        // tally becomes 020. The number must lie between 1 and 3 here.
        m_engine->registerFunction(QStringLiteral("PickTwo"), [this](const FunctionCall &call) {
            m_engine->mutableState().preview = m_engine->state().inputs.at(call.input.toInt() - 1).key;
            return functionSucceeded();
        });
        QTcpSocket socket;
        QVERIFY(connectClient(socket));
        // A subscription is confirmed first and then followed by the current tally, without
        // waiting for a change. The topic is case sensitive too, so the second line is refused.
        socket.write("SUBSCRIBE TALLY\nSUBSCRIBE tally\n");
        QCOMPARE(readTcpLine(socket), QByteArray("SUBSCRIBE OK TALLY Subscribed\r\n"));
        QCOMPARE(readTcpLine(socket), QByteArray("TALLY OK 000\r\n"));
        QCOMPARE(readTcpLine(socket), QByteArray("SUBSCRIBE ER Unknown Command\r\n"));
        socket.write("FUNCTION PickTwo Input=2\n");
        QCOMPARE(readTcpLine(socket), QByteArray("FUNCTION OK Completed\r\n"));
        QCOMPARE(readTcpLine(socket), QByteArray("TALLY OK 020\r\n"));
        // Input 3 changes the preview after the subscription has ended. Reading the VERSION reply
        // straight after the function's reply proves that no push came between them.
        socket.write("UNSUBSCRIBE TALLY\nFUNCTION PickTwo Input=3\nVERSION\n");
        QCOMPARE(readTcpLine(socket), QByteArray("UNSUBSCRIBE OK TALLY Unsubscribed\r\n"));
        QCOMPARE(readTcpLine(socket), QByteArray("FUNCTION OK Completed\r\n"));
        QCOMPARE(readTcpLine(socket), QByteArray("VERSION OK 0.1.29\r\n"));
    }

    // A burst of slow calls in one segment runs a slice at a time: a timer that falls due after the
    // first call (the frame clock's, in the program) runs long before the last call, and every call
    // still runs once, in order, with its reply and its push.
    void burstLeavesTheEventLoopBetweenSlices()
    {
        int runs = 0;
        int runsWhenTimerFired = -1;
        QList<int> order;
        m_engine->registerFunction(QStringLiteral("Slow"), [&](const FunctionCall &call) {
            // The zero timer is armed inside the first call, so it is due as soon as the event
            // loop gets a turn. It reads runs by reference and so records how many calls had been
            // made by then.
            if (runs++ == 0)
                QTimer::singleShot(0, [&] { runsWhenTimerFired = runs; });
            order << call.value.toInt();
            QElapsedTimer spent;
            spent.start();
            // Spinning keeps the thread busy, as a slow function would; 40 calls take at least 80
            // ms together.
            while (spent.elapsed() < 2) {
            }
            return functionSucceeded();
        });
        constexpr int calls = 40;
        QTcpSocket socket;
        QVERIFY(connectClient(socket));
        QByteArray burst = "SUBSCRIBE TALLY\n";
        for (int i = 1; i <= calls; ++i)
            burst += "FUNCTION Slow Value=" + QByteArray::number(i) + "\n";
        socket.write(burst);
        QCOMPARE(readTcpLine(socket), QByteArray("SUBSCRIBE OK TALLY Subscribed\r\n"));
        QCOMPARE(readTcpLine(socket), QByteArray("TALLY OK 000\r\n"));
        // Each call is followed by a push even though the tally stays 000, so both lines have to
        // be read every time.
        for (int i = 1; i <= calls; ++i) {
            QCOMPARE(readTcpLine(socket), QByteArray("FUNCTION OK Completed\r\n"));
            QCOMPARE(readTcpLine(socket), QByteArray("TALLY OK 000\r\n"));
        }
        QCOMPARE(runs, calls);
        // A value of -1 means the timer had not fired by now, and 40 would mean that the whole
        // burst ran before it.
        QVERIFY2(runsWhenTimerFired > 0 && runsWhenTimerFired < calls,
                 qPrintable(QStringLiteral("the timer ran after call %1 of %2").arg(runsWhenTimerFired).arg(calls)));
        QList<int> expected;
        for (int i = 1; i <= calls; ++i)
            expected << i;
        QCOMPARE(order, expected);
    }

    void longLineLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("dropped");
        // The data holds no line break, so the server sees one unfinished line. Exactly
        // maxLineBytes is still accepted; one byte more ends the connection.
        QTest::addRow("exactly 1 MiB") << TcpApiServer::maxLineBytes << false;
        QTest::addRow("one more") << TcpApiServer::maxLineBytes + 1 << true;
    }
    void longLineLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, dropped);
        QTcpSocket socket;
        QVERIFY(connectClient(socket));
        socket.write(QByteArray(size, 'a'));
        QVERIFY(socket.waitForBytesWritten(5000) || socket.bytesToWrite() == 0);
        // Staying connected gives no event to wait for, so both rows get the same fixed time for
        // the server to receive the data and react.
        QTest::qWait(300);
        QCOMPARE(socket.state() == QAbstractSocket::UnconnectedState, dropped);
    }

    // A caller's line breaks never reach the wire inside a reply: each command gives one line.
    void replyIsOneLine_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("reply");
        // %0D%0A decodes to two characters and each becomes a space, hence the two spaces after
        // "a"; the lone %0A leaves one.
        QTest::addRow("function error echoes the caller")
            << QByteArray("FUNCTION Echo Value=a%0D%0ATALLY OK 111%0AFUNCTION OK Completed\n")
            << QByteArray("FUNCTION ER a  TALLY OK 111 FUNCTION OK Completed\r\n");
        // A bare \r does not end a command. It stays part of the name, which runs up to the first
        // space, and appears as a space in the reply.
        QTest::addRow("carriage return inside a command")
            << QByteArray("TALLY\rVERSION OK x\n") << QByteArray("TALLY VERSION ER Unknown Command\r\n");
    }
    void replyIsOneLine()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, reply);
        m_engine->registerFunction(QStringLiteral("Echo"),
                                   [](const FunctionCall &call) { return functionFailed(call.value); });
        QTcpSocket socket;
        QVERIFY(connectClient(socket));
        // The trailing VERSION is a marker: if the reply had spilled onto a second line, that line
        // would be read in its place.
        socket.write(command + "VERSION\n");
        QCOMPARE(readTcpLine(socket), reply);
        QCOMPARE(readTcpLine(socket), QByteArray("VERSION OK 0.1.29\r\n"));
    }

    // One address holding every client place it can get leaves the others room.
    void otherPeerServedWhileOneHoldsItsShare()
    {
        const ApiLimits limits;
        const IdlePeers held(m_server->serverPort(), limits.maxConnections);
        // What one address attempts beyond its own share is refused, so this many of the held
        // connections must close.
        const int refused = limits.maxConnections - limits.maxConnectionsPerPeer;
        QTRY_COMPARE_WITH_TIMEOUT(held.closed(), refused, 10000);

        QTcpSocket other;
        QVERIFY(other.bind(QHostAddress(QStringLiteral("127.0.0.2"))));
        QElapsedTimer clock;
        clock.start();
        other.connectToHost(QHostAddress::LocalHost, m_server->serverPort());
        QCOMPARE(readTcpLine(other), QByteArray("VERSION OK 0.1.29\r\n"));
        other.write("TALLY\n");
        QCOMPARE(readTcpLine(other), QByteArray("TALLY OK 000\r\n"));
        QVERIFY(clock.elapsed() < 2000);
        // An unchanged count shows that serving the newcomer cost none of the held clients its
        // place.
        QCOMPARE(held.closed(), refused);
    }

    // Subscribers from four addresses holding every place, each at its address's cap, do not
    // lock out a fifth address: it takes the place of the busiest address's quietest client.
    void fifthAddressServedWhileSubscribersHoldEveryPlace()
    {
        const ApiLimits limits;
        std::vector<std::unique_ptr<QTcpSocket>> held;
        const int perAddress = limits.maxConnections / 4;
        // If a quarter of the places exceeded the cap for one address, the setup itself would be
        // refused and the server never filled.
        QVERIFY(perAddress <= limits.maxConnectionsPerPeer);
        for (const char *from : {"127.0.0.21", "127.0.0.22", "127.0.0.23", "127.0.0.24"}) {
            for (int i = 0; i < perAddress; ++i) {
                held.push_back(std::make_unique<QTcpSocket>());
                QTcpSocket &socket = *held.back();
                QVERIFY(socket.bind(QHostAddress(QString::fromLatin1(from))));
                QVERIFY(connectClient(socket));
                socket.write("SUBSCRIBE TALLY\n");
                QCOMPARE(readTcpLine(socket), QByteArray("SUBSCRIBE OK TALLY Subscribed\r\n"));
            }
        }
        // Counts from the client side. A socket learns of a close only while events run, so the
        // final check retries instead of comparing once.
        const auto open = [&held] {
            return int(std::count_if(held.begin(), held.end(), [](const std::unique_ptr<QTcpSocket> &socket) {
                return socket->state() == QAbstractSocket::ConnectedState;
            }));
        };
        QCOMPARE(open(), limits.maxConnections);

        // One more from a held address is over that address's share: refused, nobody dropped.
        QTcpSocket again;
        QVERIFY(again.bind(QHostAddress(QStringLiteral("127.0.0.21"))));
        again.connectToHost(QHostAddress::LocalHost, m_server->serverPort());
        // The refusal shows as a connection that closes again, because the kernel may complete the
        // handshake before the server turns the client away.
        QVERIFY(QTest::qWaitFor([&] { return again.state() == QAbstractSocket::UnconnectedState; }, 5000));
        QCOMPARE(open(), limits.maxConnections);

        QTcpSocket fifth;
        QVERIFY(fifth.bind(QHostAddress(QStringLiteral("127.0.0.25"))));
        QVERIFY(connectClient(fifth));
        fifth.write("TALLY\n");
        QCOMPARE(readTcpLine(fifth), QByteArray("TALLY OK 000\r\n"));
        // Exactly one held client makes way for the fifth address.
        QTRY_COMPARE_WITH_TIMEOUT(open(), limits.maxConnections - 1, 5000);
    }

    // A subscriber that stops taking its pushes goes at the idle time like a quiet client.
    void subscriberThatStopsReadingGoesWhenIdle()
    {
        ApiLimits limits;
        // A subscriber that takes its pushes outlasts the idle time, as quietClient checks; here
        // the subscription must not protect the client, because it takes nothing.
        limits.tcpIdleTimeout = std::chrono::milliseconds(500);
        m_server->setLimits(limits);
        // Asks for more state documents than the kernel's queues hold, then never reads.
        NeverReadingSubscriber stalled("127.0.0.31", m_server->serverPort(), 300);
        QVERIFY(stalled.sent());
        QTRY_VERIFY_WITH_TIMEOUT(stalled.dropped(), 10000);
    }

    // Subscribers from four addresses that take every place and never read are dropped once their
    // untaken replies pass the cap; a client from a fifth address is then served.
    void clientsThatNeverReadAreDropped()
    {
        ApiLimits limits;
        // Four addresses with two clients each fill all eight places. The idle time keeps its
        // default, unlike in the test above.
        limits.maxConnections = 8;
        limits.maxConnectionsPerPeer = 2;
        m_server->setLimits(limits);
        std::vector<std::unique_ptr<NeverReadingSubscriber>> stalled;
        for (const char *from : {"127.0.0.11", "127.0.0.12", "127.0.0.13", "127.0.0.14"}) {
            for (int i = 0; i < limits.maxConnectionsPerPeer; ++i) {
                stalled.push_back(std::make_unique<NeverReadingSubscriber>(from, m_server->serverPort(), 1000));
                QVERIFY(stalled.back()->sent());
            }
        }
        const auto allDropped = [&stalled] {
            return std::all_of(stalled.begin(), stalled.end(),
                               [](const std::unique_ptr<NeverReadingSubscriber> &client) { return client->dropped(); });
        };
        // The wait is long because the eight clients together ask for up to 8 * 1000 documents.
        QTRY_VERIFY_WITH_TIMEOUT(allDropped(), 60000);
        QTcpSocket other;
        QVERIFY(other.bind(QHostAddress(QStringLiteral("127.0.0.15"))));
        QVERIFY(connectClient(other));
        other.write("TALLY\n");
        QCOMPARE(readTcpLine(other), QByteArray("TALLY OK 000\r\n"));
    }

    // A client that sends nothing goes after the idle time unless it listens for pushes.
    void quietClient_data()
    {
        QTest::addColumn<QByteArray>("opening");
        QTest::addColumn<bool>("keepsTalking");
        QTest::addColumn<bool>("dropped");
        QTest::addRow("silent") << QByteArray() << false << true;
        QTest::addRow("tally subscriber") << QByteArray("SUBSCRIBE TALLY\n") << false << false;
        QTest::addRow("activator subscriber") << QByteArray("SUBSCRIBE ACTS\n") << false << false;
        // Unsubscribing puts the client back under the idle rule, so it is dropped like the silent
        // one.
        QTest::addRow("subscribed and left")
            << QByteArray("SUBSCRIBE TALLY\nUNSUBSCRIBE TALLY\n") << false << true;
        QTest::addRow("asks again and again") << QByteArray() << true << false;
    }
    void quietClient()
    {
        QFETCH(QByteArray, opening);
        QFETCH(bool, keepsTalking);
        QFETCH(bool, dropped);
        ApiLimits limits;
        limits.tcpIdleTimeout = std::chrono::milliseconds(300);
        m_server->setLimits(limits);
        QTcpSocket socket;
        QVERIFY(connectClient(socket));
        socket.write(opening);
        QTimer talk;
        connect(&talk, &QTimer::timeout, &socket, [&socket] { socket.write("VERSION\n"); });
        // A command every 100 ms stays well inside the idle time of 300 ms. The replies are never
        // read here, but QTcpSocket still takes them from the kernel.
        if (keepsTalking)
            talk.start(100);
        // This spans four idle periods, enough for a drop to show and for a kept client to prove
        // that it stays.
        QTest::qWait(1200);
        QCOMPARE(socket.state() == QAbstractSocket::UnconnectedState, dropped);
    }

    void peerOutsideLocalNetworkGetsNoGreeting()
    {
        // Rejecting every address makes even this loopback client count as an outsider.
        m_server->setLocalNetworkTest([](const QHostAddress &) { return false; });
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_server->serverPort());
        QVERIFY(socket.waitForConnected(5000));
        QVERIFY(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 5000));
        // The connection closes without a single byte, so an outsider does not even learn the
        // version.
        QCOMPARE(socket.readAll(), QByteArray());
    }
};

VASK_TEST_CLASS(TcpApiTest)
#include "tst_tcpapi.moc"
