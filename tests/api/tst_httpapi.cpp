/*
 * Exercises the HTTP API from outside, as real clients would. Each test row gets a fresh engine
 * and a server on a free loopback port, then sends requests with a curl process, a hand-driven TCP
 * socket or headless Chromium. The server answers from the event loop of the test's own thread, so
 * waits for a reply have to keep that loop spinning; a blocking wait would stall the very server
 * it waits for. Handlers that count their calls show whether a request really ran a function or
 * was only answered.
 */
#include "common/testmain.h"
#include "idlepeers.h"
#include "api/apiserver.h"
#include "core/engine.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace kelm;

namespace {

// What one curl run brought back. A status of 0 means no HTTP status line arrived, as after a
// timeout or a dropped connection, and otherPeerServedWhileOneHoldsItsShare() relies on that
// value.
struct CurlAnswer
{
    int status = 0;
    QString contentType;
    QByteArray body;
    QByteArray headers;
};

// Runs curl against the server while this thread's event loop serves the request.
CurlAnswer runCurl(const QStringList &arguments)
{
    QProcess curl;
    // -i puts the headers on standard output ahead of the body, which the parsing below depends
    // on. The wildcard for --noproxy keeps proxy variables in the environment from diverting
    // loopback requests. Callers' arguments come after these, so a second --max-time replaces the
    // 10 seconds given here.
    QStringList args{QStringLiteral("-s"), QStringLiteral("-i"), QStringLiteral("--noproxy"),
                     QStringLiteral("*"), QStringLiteral("--max-time"), QStringLiteral("10")};
    curl.start(QStringLiteral("curl"), args + arguments);
    curl.waitForStarted();
    CurlAnswer answer;
    // Waiting this way processes events, so the server can answer meanwhile. The 15 s lie above
    // curl's own 10 s limit, so curl normally gives up first and the early return with status 0 is
    // the last resort.
    if (!QTest::qWaitFor([&curl] { return curl.state() == QProcess::NotRunning; }, 15000))
        return answer;
    const QByteArray all = curl.readAllStandardOutput();
    // The first blank line ends the headers. If there is none, split is -1, which leaves headers
    // and body empty and the status 0.
    const qsizetype split = all.indexOf("\r\n\r\n");
    answer.headers = all.left(split);
    answer.body = split < 0 ? QByteArray() : all.mid(split + 4);
    const QList<QByteArray> lines = answer.headers.split('\n');
    // "HTTP/1.1 200 OK" split at spaces has "200" at index 1. An empty first line has no index 1,
    // and value(1) then yields an empty array that converts to 0.
    if (!lines.isEmpty())
        answer.status = lines.first().split(' ').value(1).toInt();
    for (const QByteArray &line : lines) {
        // Header names are case-insensitive, so the line is lowered for the comparison only. 13 is
        // the length of "content-type:", and trimmed() also removes the carriage return left over
        // from splitting at the line feed.
        if (line.toLower().startsWith("content-type:"))
            answer.contentType = QString::fromLatin1(line.mid(13).trimmed());
    }
    return answer;
}

// A plain TCP peer that speaks HTTP by hand: sends `opening` once connected and `again` every
// 100 ms, and keeps what comes back.
class RawHttpPeer
{
public:
    // Blocking in waitForConnected() works although the server shares this thread, because the
    // system completes connections to a listening port by itself. The written bytes and the
    // answers then move only while the test spins the event loop.
    RawHttpPeer(quint16 port, const QByteArray &opening, const QByteArray &again = QByteArray())
    {
        QObject::connect(&m_socket, &QTcpSocket::readyRead, &m_socket, [this] { m_received += m_socket.readAll(); });
        // The lambda holds its own copy of `again`, since the timer keeps firing long after the
        // constructor's argument is gone.
        QObject::connect(&m_again, &QTimer::timeout, &m_socket, [this, again] { m_socket.write(again); });
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        if (m_socket.waitForConnected(5000)) {
            m_socket.write(opening);
            if (!again.isEmpty())
                m_again.start(100);
        }
    }
    bool closed() const { return m_socket.state() == QAbstractSocket::UnconnectedState; }
    // Counts status lines by their exact text, so refusals are left out. The HTTP/1.0 rows of
    // connectionClose() count on this too: their answers must also carry an HTTP/1.1 status line.
    qsizetype answers() const { return m_received.count("HTTP/1.1 200 OK"); }
    const QByteArray &received() const { return m_received; }

private:
    QTcpSocket m_socket;
    QTimer m_again;
    QByteArray m_received;
};

// A browser fetches an image without any click, so loading this page is enough to send the request
// in target.
QByteArray imagePage(const QString &target)
{
    return QStringLiteral("<!doctype html><html><body><img src=\"%1\"></body></html>").arg(target).toUtf8();
}

// Loads url in headless Chromium and waits until the page, its images included, has loaded.
bool loadInChromium(const QString &chromium, const QString &url)
{
    // An empty profile for each run, so that no cache or running browser instance can influence
    // the result.
    QTemporaryDir profile;
    QProcess browser;
    // --dump-dom prints the document after loading and then exits, which makes the end of the
    // process the sign that loading is over.
    browser.start(chromium, {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                             QStringLiteral("--no-proxy-server"), QStringLiteral("--no-first-run"),
                             QStringLiteral("--user-data-dir=") + profile.path(), QStringLiteral("--dump-dom"), url});
    if (!browser.waitForStarted(10000))
        return false;
    // The page and its image may both come from servers in this thread, so the event loop must run
    // while the browser works.
    const bool ended = QTest::qWaitFor([&browser] { return browser.state() == QProcess::NotRunning; }, 60000);
    if (!ended) {
        browser.kill();
        browser.waitForFinished(5000);
    }
    // Finding the image tag in the dump shows that the test page itself was loaded and not an
    // error page. Otherwise a function count of 0 could simply mean that no request was ever sent.
    return ended && browser.readAllStandardOutput().contains("<img");
}

// Has no Connection header, so under HTTP/1.1 the connection stays open after the answer and the
// same bytes can be sent again on it.
const QByteArray kStateRequest("GET /api HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");

} // namespace

class HttpApiTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Engine> m_engine;
    // Built on *m_engine, so it must be destroyed before the engine.
    std::unique_ptr<ApiServer> m_server;
    // Scheme, host and port without a trailing slash. It changes with every init(), because the
    // port does.
    QString m_base;

private Q_SLOTS:
    // Runs before each data row as well as each plain test, so access settings, limits and
    // registered functions never carry over. Port 0 lets the system pick a free port, which is why
    // the real one is read back from port().
    void init()
    {
        m_engine = std::make_unique<Engine>(std::make_shared<ManualClock>());
        m_server = std::make_unique<ApiServer>(*m_engine);
        QString error;
        QVERIFY2(m_server->listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        QVERIFY(m_server->port() != 0);
        m_base = QStringLiteral("http://127.0.0.1:%1").arg(m_server->port());
    }
    void cleanup()
    {
        // The server goes first because it works on the engine.
        m_server.reset();
        m_engine.reset();
    }

    void localNetworkTable_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("local");
        QTest::addRow("loopback") << "127.0.0.1" << true;
        QTest::addRow("loopback net") << "127.8.0.1" << true;
        QTest::addRow("192.168") << "192.168.1.5" << true;
        QTest::addRow("10/8") << "10.0.0.1" << true;
        QTest::addRow("10 top") << "10.255.255.255" << true;
        // 172.31 is the top of the private block 172.16/12 and 172.32 lies just past it, so this
        // row and the next pin down the block's upper edge.
        QTest::addRow("172.31") << "172.31.255.255" << true;
        QTest::addRow("172.32") << "172.32.0.1" << false;
        QTest::addRow("192.169") << "192.169.0.1" << false;
        QTest::addRow("public") << "8.8.8.8" << false;
        QTest::addRow("link-local v4") << "169.254.3.4" << true;
        QTest::addRow("::1") << "::1" << true;
        QTest::addRow("fe80") << "fe80::1" << true;
        QTest::addRow("ula") << "fd12::5" << true;
        QTest::addRow("public v6") << "2001:db8::1" << false;
        // An IPv4 address wrapped in IPv6 is judged by the IPv4 address inside it, so the same
        // prefix gives true here and false in the next row.
        QTest::addRow("mapped private") << "::ffff:192.168.1.20" << true;
        QTest::addRow("mapped public") << "::ffff:8.8.8.8" << false;
    }
    void localNetworkTable()
    {
        QFETCH(QString, address);
        QFETCH(bool, local);
        QCOMPARE(isLocalNetworkAddress(QHostAddress(address)), local);
    }

    // The host is given as it stands in the header, port included and with brackets around an IPv6
    // address. A request that reaches this machine under a foreign name still carries that name in
    // Host, and an empty header does not count as own either.
    void hostHeaders_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("own");
        QTest::addRow("ip") << "127.0.0.1:8088" << true;
        QTest::addRow("v6") << "[::1]:8088" << true;
        QTest::addRow("localhost") << "localhost:8088" << true;
        QTest::addRow("foreign") << "evil.example:8088" << false;
        QTest::addRow("empty") << "" << false;
    }
    void hostHeaders()
    {
        QFETCH(QString, host);
        QFETCH(bool, own);
        QCOMPARE(ApiServer::isOwnHostHeader(host.toLatin1()), own);
    }

    // Without a Function parameter the state document is returned, even if other parameters are
    // present. A parameter that is there but empty is an error of its own, distinct from an
    // unknown function. Paths are matched with regard to case, unlike parameter names, which
    // appear here as both "Function" and "function".
    void stateDocumentAndFunctions()
    {
        CurlAnswer doc = runCurl({m_base + QStringLiteral("/api")});
        QCOMPARE(doc.status, 200);
        QCOMPARE(doc.contentType, QStringLiteral("text/xml; charset=utf-8"));
        QVERIFY(doc.body.startsWith("<zovo>"));
        QCOMPARE(runCurl({m_base + QStringLiteral("/api/?Input=1")}).status, 200);

        CurlAnswer nope = runCurl({m_base + QStringLiteral("/api?Function=Nope")});
        QCOMPARE(nope.status, 500);
        QCOMPARE(nope.body, QByteArray("No suitable Function could be found."));
        QCOMPARE(nope.contentType, QStringLiteral("text/plain; charset=utf-8"));
        CurlAnswer empty = runCurl({m_base + QStringLiteral("/api?function=")});
        QCOMPARE(empty.status, 500);
        QCOMPARE(empty.body, QByteArray("Function parameter is required."));

        QCOMPARE(runCurl({m_base + QStringLiteral("/API")}).status, 404);
        QCOMPARE(runCurl({m_base + QStringLiteral("/api/x")}).status, 404);
    }

    void functionRunsOnce()
    {
        int runs = 0;
        // Succeeds only for origin 1, so a status of 200 also proves that calls over HTTP reach
        // the handler with that origin.
        m_engine->registerFunction(QStringLiteral("CountMe"), [&runs](const FunctionCall &call) {
            ++runs;
            return call.origin == 1 ? functionSucceeded() : functionFailed(QStringLiteral("origin"));
        });
        CurlAnswer ok = runCurl({m_base + QStringLiteral("/api?FUNCTION=CountMe")});
        QCOMPARE(ok.status, 200);
        QCOMPARE(ok.body, QByteArray("Function completed successfully."));
        QCOMPARE(runs, 1);
        // HEAD and OPTIONS never run functions; other sites and other host names are refused.
        runCurl({QStringLiteral("-I"), m_base + QStringLiteral("/api?Function=CountMe")});
        runCurl({QStringLiteral("-X"), QStringLiteral("OPTIONS"), m_base + QStringLiteral("/api?Function=CountMe")});
        CurlAnswer origin = runCurl({QStringLiteral("-H"), QStringLiteral("Origin: http://evil.example"),
                                     m_base + QStringLiteral("/api?Function=CountMe")});
        QCOMPARE(origin.status, 403);
        CurlAnswer host = runCurl({QStringLiteral("-H"), QStringLiteral("Host: evil.example"),
                                   m_base + QStringLiteral("/api?Function=CountMe")});
        QCOMPARE(host.status, 403);
        // Still 1 after the HEAD, the OPTIONS and both refused requests, so this one check covers
        // all four.
        QCOMPARE(runs, 1);
        // An Origin equal to the server's own scheme, host and port is accepted, so the header's
        // mere presence is no ground for refusal.
        CurlAnswer same = runCurl({QStringLiteral("-H"), QStringLiteral("Origin: %1").arg(m_base),
                                   m_base + QStringLiteral("/api?Function=CountMe")});
        QCOMPARE(same.status, 200);
        QCOMPARE(runs, 2);
    }

    // What a browser sends along with a request another page made it send.
    void crossSiteMarks_data()
    {
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<bool>("runs");
        QTest::addRow("no marks (controllers, scripts)") << QStringList() << true;
        QTest::addRow("typed into the address bar") << QStringList{"Sec-Fetch-Site: none"} << true;
        QTest::addRow("own page") << QStringList{"Sec-Fetch-Site: same-origin"} << true;
        QTest::addRow("other site") << QStringList{"Sec-Fetch-Site: cross-site"} << false;
        // Browsers leave the port out when they decide what is same-site, so a page from another
        // port of this host is same-site without being same-origin.
        QTest::addRow("other port of this machine") << QStringList{"Sec-Fetch-Site: same-site"} << false;
        QTest::addRow("referer of another site") << QStringList{"Referer: http://evil.example/page.html"} << false;
        QTest::addRow("referer of another port") << QStringList{"Referer: http://127.0.0.1:1/"} << false;
        QTest::addRow("referer of a local file") << QStringList{"Referer: file:///tmp/page.html"} << false;
        // The %1 is filled in by the test, because data functions run before init() and the port
        // is not known yet.
        QTest::addRow("own referer") << QStringList{"Referer: %1/page.html"} << true;
        QTest::addRow("null origin") << QStringList{"Origin: null"} << false;
    }
    void crossSiteMarks()
    {
        QFETCH(QStringList, headers);
        QFETCH(bool, runs);
        int count = 0;
        m_engine->registerFunction(QStringLiteral("CountMe"), [&count](const FunctionCall &) {
            ++count;
            return functionSucceeded();
        });
        QStringList arguments;
        for (const QString &header : std::as_const(headers))
            arguments << QStringLiteral("-H") << QString(header).replace(QStringLiteral("%1"), m_base);
        // The << appends the URL to `arguments` itself, which is why the last call of this test
        // cuts off the final element before adding another URL.
        const CurlAnswer answer = runCurl(arguments << m_base + QStringLiteral("/api?Function=CountMe"));
        QCOMPARE(answer.status, runs ? 200 : 403);
        QCOMPARE(count, runs ? 1 : 0);
        // The state document stays readable for everyone.
        QCOMPARE(runCurl(arguments.mid(0, arguments.size() - 1) << m_base + QStringLiteral("/api")).status, 200);
    }

    // A page in a real browser that points an image at a function: only the API's own pages may.
    void browserImageTag_data()
    {
        // `runs` is how often the function may be called by loading the page, before the plain
        // curl call at the end of the test.
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("runs");
        QTest::addRow("page of the API itself") << "own" << 1;
        QTest::addRow("local file") << "file" << 0;
        QTest::addRow("page of another port") << "port" << 0;
        QTest::addRow("page of another host name") << "name" << 0;
    }
    void browserImageTag()
    {
        QFETCH(QString, from);
        QFETCH(int, runs);
        const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        if (chromium.isEmpty())
            QSKIP("chromium is not installed (tools/install-deps installs it)");
        int count = 0;
        m_engine->registerFunction(QStringLiteral("CountMe"), [&count](const FunctionCall &) {
            ++count;
            return functionSucceeded();
        });
        const QByteArray page = imagePage(m_base + QStringLiteral("/api?Function=CountMe"));
        QTemporaryDir folder;
        // Serves the page from a foreign origin. It listens only in the rows "port" and "name";
        // the other two leave it idle.
        QHttpServer other;
        QString url;
        if (from == QLatin1String("own")) {
            m_server->addPage(QStringLiteral("/page.html"), QStringLiteral("Pages"), [page](const QHttpServerRequest &) {
                return QHttpServerResponse(QByteArray("text/html"), page);
            });
            url = m_base + QStringLiteral("/page.html");
        } else if (from == QLatin1String("file")) {
            QFile file(folder.filePath(QStringLiteral("page.html")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(page);
            file.close();
            url = QUrl::fromLocalFile(file.fileName()).toString();
        } else {
            other.route(QStringLiteral("/page.html"), [page] { return QHttpServerResponse(QByteArray("text/html"), page); });
            const quint16 port = other.listen(QHostAddress::LocalHost);
            QVERIFY(port != 0);
            // The "port" row shares the API's host and differs only in the port, while the "name"
            // row differs in the host name as well.
            url = QStringLiteral("http://%1:%2/page.html")
                      .arg(from == QLatin1String("port") ? QStringLiteral("127.0.0.1") : QStringLiteral("localhost"))
                      .arg(port);
        }
        // Must succeed even where the call is refused, because a count of 0 means something only
        // if the page was really loaded.
        QVERIFY(loadInChromium(chromium, url));
        QCOMPARE(count, runs);
        // A plain call without any browser marks still runs.
        QCOMPARE(runCurl({m_base + QStringLiteral("/api?Function=CountMe")}).status, 200);
        // In the rows expecting 0 the count now becomes 1, which shows that the function was
        // reachable and the browser's request was what got refused.
        QCOMPARE(count, runs + 1);
    }

    void peerOutsideLocalNetwork()
    {
        // Makes the loopback peer count as a foreign one, so the refusal can be tested without a
        // second machine.
        m_server->setLocalNetworkTest([](const QHostAddress &) { return false; });
        CurlAnswer refused = runCurl({m_base + QStringLiteral("/api")});
        QCOMPARE(refused.status, 403);
        QCOMPARE(refused.body, QByteArray("Access is restricted to the local network."));
        QCOMPARE(runCurl({m_base + QStringLiteral("/ReplayAPI")}).status, 403);
        // Starts from the current settings so that only lanOnly changes. The replaced test still
        // answers false, so the 200 below is due to lanOnly alone.
        ApiServer::AccessSettings open = m_server->access();
        open.lanOnly = false;
        m_server->setAccess(open);
        QCOMPARE(runCurl({m_base + QStringLiteral("/api")}).status, 200);
    }

    void basicLogin()
    {
        ApiServer::AccessSettings access;
        // The colon in the password is deliberate: Basic credentials are split at the first colon,
        // so everything after "admin:" has to be taken as the password.
        access.password = QStringLiteral("s3cret:x");
        // curl connects from this machine, so no login would be asked for with this set to true,
        // as the end of the test shows.
        access.localWithoutLogin = false;
        m_server->setAccess(access);
        CurlAnswer missing = runCurl({m_base + QStringLiteral("/api")});
        QCOMPARE(missing.status, 401);
        QCOMPARE(missing.body, QByteArray("Login required."));
        QVERIFY(missing.headers.contains("WWW-Authenticate: Basic realm=\"VASK\""));
        QCOMPARE(runCurl({QStringLiteral("-u"), QStringLiteral("admin:s3cret:x"), m_base + QStringLiteral("/api")}).status, 200);
        QCOMPARE(runCurl({QStringLiteral("-u"), QStringLiteral("admin:wrong"), m_base + QStringLiteral("/api")}).status, 401);
        const QByteArray good = QByteArray("admin:s3cret:x").toBase64();
        // The credentials are right in this request and the next, but the scheme must be spelled
        // "Basic" and be followed by exactly one space.
        QCOMPARE(runCurl({QStringLiteral("-H"), QStringLiteral("Authorization: basic ") + good, m_base + QStringLiteral("/api")}).status, 401);
        QCOMPARE(runCurl({QStringLiteral("-H"), QStringLiteral("Authorization: Basic  ") + good, m_base + QStringLiteral("/api")}).status, 401);
        // The exempt section list never opens the replay documents.
        access.noLoginPages = {QStringLiteral("api")};
        m_server->setAccess(access);
        QCOMPARE(runCurl({m_base + QStringLiteral("/api")}).status, 200);
        QCOMPARE(runCurl({m_base + QStringLiteral("/ReplayAPI")}).status, 401);
        // The exemption is emptied first, so that the final 200 can come only from
        // localWithoutLogin.
        access.noLoginPages.clear();
        access.localWithoutLogin = true;
        m_server->setAccess(access);
        QCOMPARE(runCurl({m_base + QStringLiteral("/api")}).status, 200);
    }

    // One address holding every connection it can get leaves the others room.
    void otherPeerServedWhileOneHoldsItsShare()
    {
        const ApiLimits limits;
        // Opens as many connections as the server takes in total, all from one address. The server
        // keeps that address's share and closes the rest: with 10 in total and 4 per address, 6
        // would be closed.
        const IdlePeers held(m_server->port(), limits.maxConnections);
        const int refused = limits.maxConnections - limits.maxConnectionsPerPeer;
        QTRY_COMPARE_WITH_TIMEOUT(held.closed(), refused, 10000);
        const QString api = m_base + QStringLiteral("/api");
        const QStringList quick{QStringLiteral("--max-time"), QStringLiteral("2")};
        // curl uses the same address here, whose share is used up, so it gets no HTTP answer and
        // the status stays 0.
        QCOMPARE(runCurl(quick + QStringList{api}).status, 0);

        QElapsedTimer clock;
        clock.start();
        // --interface binds curl to a second loopback address, which the server sees as a
        // different peer.
        const CurlAnswer other =
            runCurl(quick + QStringList{QStringLiteral("--interface"), QStringLiteral("127.0.0.2"), api});
        QCOMPARE(other.status, 200);
        QVERIFY(other.body.startsWith("<zovo>"));
        QVERIFY(clock.elapsed() < 2000);
        // Unchanged, so the other address was served from free room and not by closing a held
        // connection.
        QCOMPARE(held.closed(), refused);
    }

    // Headers must be complete soon after a request starts, a body soon after its headers, and
    // a kept-alive connection goes when no request follows.
    void slowOrQuietConnection_data()
    {
        QTest::addColumn<QByteArray>("opening");
        QTest::addColumn<QByteArray>("again");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<int>("answers");
        QTest::addRow("silent") << QByteArray() << QByteArray() << true << 0;
        QTest::addRow("line ends only") << QByteArray() << QByteArray("\r\n") << true << 0;
        // The opening lacks the blank line that ends the headers, and a further header line
        // follows every 100 ms. The time limit must therefore run from the start of the request
        // and not begin anew with each byte.
        QTest::addRow("headers dribbled") << QByteArray("GET /api HTTP/1.1\r\nHost: 127.0.0.1\r\n")
                                          << QByteArray("X-Slow: 1\r\n") << true << 0;
        QTest::addRow("body never comes")
            << QByteArray("POST /api HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10\r\n\r\n") << QByteArray()
            << true << 0;
        QTest::addRow("idle after an answer") << kStateRequest << QByteArray() << true << 1;
        // About 14 requests fit into the 1.5 s at one per 100 ms; asking for only 5 answers leaves
        // room for a slow machine.
        QTest::addRow("asks again and again") << QByteArray() << kStateRequest << false << 5;
    }
    void slowOrQuietConnection()
    {
        QFETCH(QByteArray, opening);
        QFETCH(QByteArray, again);
        QFETCH(bool, dropped);
        QFETCH(int, answers);
        ApiLimits limits;
        limits.httpHeaderTimeout = std::chrono::milliseconds(300);
        limits.httpIdleTimeout = std::chrono::milliseconds(500);
        // Set before the peer connects, so its connection is under the short limits from the
        // start. The 1.5 s wait then exceeds the 300 ms and 500 ms together.
        m_server->setLimits(limits);
        RawHttpPeer peer(m_server->port(), opening, again);
        QTest::qWait(1500);
        QCOMPARE(peer.closed(), dropped);
        QVERIFY2(peer.answers() >= answers, peer.received().left(200).constData());
    }

    void connectionClose_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<bool>("closes");
        QTest::addRow("close")
            << QByteArray("GET /api HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n") << true;
        // The header name is in lower case and "Close" is the second item of a list, so the value
        // has to be split at commas and compared without regard to case.
        QTest::addRow("close among tokens")
            << QByteArray("GET /api HTTP/1.1\r\nHost: 127.0.0.1\r\nconnection: TE, Close\r\n\r\n") << true;
        QTest::addRow("HTTP/1.1 default") << kStateRequest << false;
        QTest::addRow("HTTP/1.0 default") << QByteArray("GET /api HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n") << true;
        QTest::addRow("HTTP/1.0 keep-alive")
            << QByteArray("GET /api HTTP/1.0\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n") << false;
    }
    void connectionClose()
    {
        QFETCH(QByteArray, request);
        QFETCH(bool, closes);
        RawHttpPeer peer(m_server->port(), request);
        if (closes) {
            QTRY_VERIFY_WITH_TIMEOUT(peer.closed(), 2000);
        } else {
            // That a connection stays open can only be seen by waiting. The limits are the
            // defaults here, so the idle timeout has to be longer than these 700 ms.
            QTest::qWait(700);
            QVERIFY(!peer.closed());
        }
        QCOMPARE(peer.answers(), 1);
        // The document must have arrived whole, with nothing after it, also when the server closes
        // the connection.
        QVERIFY(peer.received().endsWith("</zovo>"));
    }

    void oversizedBodyDropsConnection()
    {
        const QByteArray big(ApiServer::maxRequestBytes + 4096, 'a');
        QProcess curl;
        // The body is discarded and only the status code is printed; curl prints 000 if it never
        // received a response. runCurl() does not fit here, as it feeds nothing to standard input.
        curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                                            QStringLiteral("-w"), QStringLiteral("%{http_code}"),
                                            QStringLiteral("--noproxy"), QStringLiteral("*"),
                                            QStringLiteral("--data-binary"), QStringLiteral("@-"),
                                            m_base + QStringLiteral("/api")});
        curl.waitForStarted();
        curl.write(big);
        // curl reads "@-" up to the end of its input before it sends the request, so without this
        // it would wait forever.
        curl.closeWriteChannel();
        QTRY_VERIFY_WITH_TIMEOUT(curl.state() == QProcess::NotRunning, 15000);
        QCOMPARE(curl.readAllStandardOutput(), QByteArray("000"));
        QCOMPARE(runCurl({m_base + QStringLiteral("/api")}).status, 200);
    }
};

VASK_TEST_CLASS(HttpApiTest)
#include "tst_httpapi.moc"
