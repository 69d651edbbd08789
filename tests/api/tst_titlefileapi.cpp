// A title whose template file is read off the GUI thread, added through the HTTP and TCP APIs:
// each call is answered with what became of the file, and the servers serve other calls while
// the file is being read.
#include "api/apicall.h"
#include "api/apiserver.h"
#include "api/tcpapiserver.h"
#include "common/enginerig.h"
#include "common/testmain.h"
#include "titles/titlesmodule.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

using namespace kelm;

namespace {

const char kGoodTemplate[] = R"({"id":"mine","elements":[{"type":"text","field":"Say.Text","text":"hi"}]})";

void writeTemplateFile(const QString &path, const QByteArray &json)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(json);
}

// The title kind of AddInput behind both APIs on loopback.
struct TitleFileRig
{
    testing::EngineRig rig;
    ApiServer http{*rig.engine};
    TcpApiServer tcp{*rig.engine};

    TitleFileRig()
    {
        rig.addModule<titles::TitlesModule>();
        QString error;
        if (!http.listen(QStringLiteral("127.0.0.1"), 0, &error) || !tcp.listen(QStringLiteral("127.0.0.1"), 0, true, &error))
            qFatal("%s", qPrintable(error));
    }
    int inputCount() const { return int(rig.engine->state().inputs.size()); }
};

// A TCP client of the rig's line protocol.
struct TcpClient
{
    QTcpSocket socket;

    explicit TcpClient(quint16 port)
    {
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        socket.waitForConnected(5000);
        greeting = reply();
    }
    QByteArray greeting; // the server's VERSION line
    void send(const QByteArray &line) { socket.write(line + '\n'); }
    // The next reply line without its CR LF; empty when none came within the limit.
    QByteArray reply()
    {
        if (!QTest::qWaitFor([this] { return socket.canReadLine(); }, 15000))
            return {};
        return socket.readLine().trimmed();
    }
};

QByteArray tcpAddTitle(const QString &path)
{
    return "FUNCTION AddInput Value=" + QUrl::toPercentEncoding(QStringLiteral("Title|") + path);
}

// curl started, not waited for: the test's event loop answers it.
struct RunningCurl
{
    QProcess curl;

    RunningCurl(quint16 port, const QString &query)
    {
        curl.start(QStringLiteral("curl"),
                   {QStringLiteral("-s"), QStringLiteral("--noproxy"), QStringLiteral("*"), QStringLiteral("--max-time"),
                    QStringLiteral("60"), QStringLiteral("-w"), QStringLiteral("\n%{http_code}"),
                    QStringLiteral("http://127.0.0.1:%1/api?%2").arg(port).arg(query)});
        curl.waitForStarted();
    }
    bool running() const { return curl.state() != QProcess::NotRunning; }
    HttpAnswer finish()
    {
        if (!QTest::qWaitFor([this] { return !running(); }, 60000))
            return HttpAnswer();
        return curlAnswer(curl.readAllStandardOutput());
    }
};

// Holds every thread of the global pool until released, so that a file read queued there waits.
struct HeldThreadPool
{
    QSemaphore release;
    int threads = QThreadPool::globalInstance()->maxThreadCount();

    HeldThreadPool()
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        QThreadPool::globalInstance()->start([this] { release.acquire(); });
    }
    void letGo()
    {
        if (release.available() == 0)
            release.release();
    }
    ~HeldThreadPool()
    {
        letGo();
        QThreadPool::globalInstance()->waitForDone();
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
    }
};

} // namespace

class TitleFileApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first AddInput of a file waits for the file; the answer is the final one either way.
    void addTitleFile_data()
    {
        QTest::addColumn<bool>("overTcp");
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QString>("answer");     // the body, or the reply after "FUNCTION "
        QTest::addColumn<int>("added");
        const QByteArray notJson("{\"id\":\"mine\",");
        const QByteArray noElements(R"({"id":"mine","elements":[]})");
        for (const bool tcp : {false, true}) {
            const char *over = tcp ? "TCP" : "HTTP";
            QTest::addRow("%s good file", over) << tcp << QByteArray(kGoodTemplate)
                                                << (tcp ? "OK Completed" : "Function completed successfully.") << 1;
            QTest::addRow("%s not JSON", over) << tcp << notJson
                                               << QStringLiteral("%1Title template is not valid JSON: ").arg(tcp ? "ER " : "")
                                               << 0;
            QTest::addRow("%s no elements", over)
                << tcp << noElements
                << QStringLiteral("%1Title template needs an id and at least one element.").arg(tcp ? "ER " : "") << 0;
            QTest::addRow("%s missing file", over)
                << tcp << QByteArray() << QStringLiteral("%1Title template not found: ").arg(tcp ? "ER " : "") << 0;
        }
    }
    void addTitleFile()
    {
        QFETCH(bool, overTcp);
        QFETCH(QByteArray, content);
        QFETCH(QString, answer);
        QFETCH(int, added);
        TitleFileRig r;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("card.kelmtitle"));
        if (!content.isEmpty())
            writeTemplateFile(path, content);
        const bool success = added > 0;
        if (overTcp) {
            TcpClient client(r.tcp.serverPort());
            client.send(tcpAddTitle(path));
            client.send("VERSION");
            const QByteArray reply = client.reply();
            QVERIFY2(reply.startsWith(QByteArray(QByteArray("FUNCTION ") + answer.toUtf8())), reply.constData());
            // A later line of the same client is answered after the call.
            QVERIFY(client.reply().startsWith("VERSION OK"));
        } else {
            const HttpAnswer reply = callApi(r.http.port(), {{"Function", "AddInput"}, {"Value", QStringLiteral("Title|") + path}});
            QCOMPARE(reply.status, success ? 200 : 500);
            QVERIFY2(QString::fromUtf8(reply.body).startsWith(answer), reply.body.constData());
        }
        QCOMPARE(r.inputCount(), added);
        if (success)
            QCOMPARE(r.rig.engine->state().inputs.constLast().titleTemplate, path);
    }

    // While a file waits to be read, the state document and other clients are served; the call
    // is answered once the read is done.
    void otherCallsServedWhileAFileIsRead()
    {
        TitleFileRig r;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("slow.kelmtitle"));
        writeTemplateFile(path, kGoodTemplate);
        HeldThreadPool pool;
        QSignalSpy calls(r.rig.engine.get(), &Engine::functionExecuted);
        const QString query = QStringLiteral("Function=AddInput&Value=")
                              + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Title|") + path));
        RunningCurl add(r.http.port(), query);
        TcpClient waiting(r.tcp.serverPort());
        waiting.send(tcpAddTitle(path));
        waiting.send("VERSION");
        QTRY_COMPARE_WITH_TIMEOUT(calls.size(), 2, 15000); // both calls made and waiting for the file

        const HttpAnswer state = callApi(r.http.port(), {});
        QCOMPARE(state.status, 200);
        QVERIFY(state.body.startsWith("<zovo>"));
        TcpClient other(r.tcp.serverPort());
        other.send("TALLY");
        QVERIFY(other.reply().startsWith("TALLY OK"));
        QVERIFY(add.running());
        QCOMPARE(waiting.socket.bytesAvailable(), 0);
        QCOMPARE(r.inputCount(), 0);

        pool.letGo();
        const HttpAnswer added = add.finish();
        QCOMPARE(added.status, 200);
        QCOMPARE(added.body, QByteArray("Function completed successfully."));
        QCOMPARE(waiting.reply(), QByteArray("FUNCTION OK Completed"));
        QVERIFY(waiting.reply().startsWith("VERSION OK"));
        QCOMPARE(r.inputCount(), 2);
    }
};

VASK_TEST_CLASS(TitleFileApiTest)
#include "tst_titlefileapi.moc"
