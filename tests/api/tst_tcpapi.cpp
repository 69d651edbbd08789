#include "common/testmain.h"
#include "api/tcpapiserver.h"
#include "core/engine.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTest>

using namespace kelm;

namespace {

QByteArray readTcpLine(QTcpSocket &socket)
{
    if (!QTest::qWaitFor([&socket] { return socket.canReadLine(); }, 5000))
        return {};
    return socket.readLine();
}

InputItem tcpTestInput(const QString &title)
{
    InputItem item;
    item.key = QUuid::createUuid();
    item.type = 1;
    item.title = title;
    return item;
}

} // namespace

class TcpApiTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<TcpApiServer> m_server;

    bool connectClient(QTcpSocket &socket)
    {
        socket.connectToHost(QHostAddress::LocalHost, m_server->serverPort());
        return socket.waitForConnected(5000) && readTcpLine(socket) == "VERSION OK 0.1.29\r\n";
    }

private Q_SLOTS:
    void init()
    {
        m_engine = std::make_unique<Engine>(std::make_shared<ManualClock>());
        for (int i = 1; i <= 3; ++i)
            m_engine->mutableState().inputs << tcpTestInput(QStringLiteral("In %1").arg(i));
        m_server = std::make_unique<TcpApiServer>(*m_engine);
        QString error;
        QVERIFY2(m_server->listen(QStringLiteral("127.0.0.1"), 0, true, &error), qPrintable(error));
    }
    void cleanup()
    {
        m_server.reset();
        m_engine.reset();
    }

    void commands()
    {
        QTcpSocket socket;
        QVERIFY(connectClient(socket));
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
        const int n = header.mid(4).trimmed().toInt();
        QVERIFY(QTest::qWaitFor([&] { return socket.bytesAvailable() >= n; }, 5000));
        const QByteArray body = socket.read(n);
        QVERIFY(body.startsWith("<zovo>") && body.endsWith("</zovo>\r\n"));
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
        process.start(nc, {QStringLiteral("-N"), QStringLiteral("127.0.0.1"), QString::number(m_server->serverPort())});
        QVERIFY(process.waitForStarted(5000));
        process.write("FUNCTION PreviewInput Input=2\r\nTALLY\r\nXMLTEXT /zovo/preview\r\nNOPE\r\nQUIT\r\n");
        process.closeWriteChannel();
        QVERIFY(QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 10000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).split(QStringLiteral("\r\n")),
                 (QStringList{"VERSION OK 0.1.29", "FUNCTION OK Completed", "TALLY OK 020", "XMLTEXT OK 2",
                              "NOPE ER Unknown Command", "QUIT OK Bye", ""}));
    }

    void tallyPushes()
    {
        m_engine->registerFunction(QStringLiteral("PickTwo"), [this](const FunctionCall &call) {
            m_engine->mutableState().preview = m_engine->state().inputs.at(call.input.toInt() - 1).key;
            return functionSucceeded();
        });
        QTcpSocket socket;
        QVERIFY(connectClient(socket));
        socket.write("SUBSCRIBE TALLY\nSUBSCRIBE tally\n");
        QCOMPARE(readTcpLine(socket), QByteArray("SUBSCRIBE OK TALLY Subscribed\r\n"));
        QCOMPARE(readTcpLine(socket), QByteArray("TALLY OK 000\r\n"));
        QCOMPARE(readTcpLine(socket), QByteArray("SUBSCRIBE ER Unknown Command\r\n"));
        socket.write("FUNCTION PickTwo Input=2\n");
        QCOMPARE(readTcpLine(socket), QByteArray("FUNCTION OK Completed\r\n"));
        QCOMPARE(readTcpLine(socket), QByteArray("TALLY OK 020\r\n"));
        socket.write("UNSUBSCRIBE TALLY\nFUNCTION PickTwo Input=3\nVERSION\n");
        QCOMPARE(readTcpLine(socket), QByteArray("UNSUBSCRIBE OK TALLY Unsubscribed\r\n"));
        QCOMPARE(readTcpLine(socket), QByteArray("FUNCTION OK Completed\r\n"));
        QCOMPARE(readTcpLine(socket), QByteArray("VERSION OK 0.1.29\r\n"));
    }

    void longLineLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("dropped");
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
        QTest::qWait(300);
        QCOMPARE(socket.state() == QAbstractSocket::UnconnectedState, dropped);
    }

    void peerOutsideLocalNetworkGetsNoGreeting()
    {
        m_server->setLocalNetworkTest([](const QHostAddress &) { return false; });
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_server->serverPort());
        QVERIFY(socket.waitForConnected(5000));
        QVERIFY(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 5000));
        QCOMPARE(socket.readAll(), QByteArray());
    }
};

VASK_TEST_CLASS(TcpApiTest)
#include "tst_tcpapi.moc"
