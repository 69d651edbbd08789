// The YouTube player page: how it is assembled, where VASK_YOUTUBE_PAGE_ORIGIN has it served,
// the address query of an input, and the loopback page server's answers to curl and to raw
// sockets at its limits.
#include "common/scopedenv.h"
#include "common/testmain.h"
#include "core/inputitem.h"
#include "media/youtubepage.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

#include <functional>

using namespace kelm;
using namespace kelm::media;

namespace {

using EnvValue = testing::ScopedEnv;

// The smallest input the page address can be built from. Everything else keeps its default, so a
// query holds only what a test sets itself.
InputItem videoInput()
{
    InputItem item;
    item.key = QUuid::createUuid();
    item.type = InputKind::YouTube;
    item.media.youTube.videoId = QStringLiteral("dQw4w9WgXcQ");
    return item;
}

// Asks for the address with the origin set to local for this call only. Callers mainly need the
// port, which they must read from here and not assume.
QUrl serverUrl()
{
    const EnvValue local("VASK_YOUTUBE_PAGE_ORIGIN", "local");
    return QUrl(youTubePageServerUrl());
}

// Polls about every 20 ms and returns silently when the time is up, so callers have to look at the
// condition again themselves.
void waitUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the first wait. qWait turns the event loop, and the page
    // server on this thread cannot answer without it.
    while (!done() && clock.elapsed() < ms)
        QTest::qWait(20);
}

// curl's whole answer (status line, headers and body) for a request to the page server.
QByteArray curl(const QStringList &arguments)
{
    QProcess process;
    // -i puts the status line and headers into the output that the tests search. The limit of 5 s
    // is below the 10 s waited here, so curl normally gives up first, and --noproxy keeps a proxy
    // in the environment out of the way.
    process.start(QStringLiteral("curl"), QStringList{"-s", "-i", "--max-time", "5", "--noproxy", "*"} + arguments);
    // Without curl the returned text matches no status line, so the calling test fails with it as
    // the visible answer.
    if (!process.waitForStarted(5000))
        return "no curl";
    process.closeWriteChannel();
    // The server lives on this thread: turn the event loop while curl waits for it.
    waitUntil([&process] { return process.state() == QProcess::NotRunning; }, 10000);
    // If the wait ran out, this is only what had arrived by then.
    return process.readAllStandardOutput();
}

// Raw bytes to the page server, then whatever it answers until it closes (or 7 s pass).
QByteArray rawExchange(const QList<QByteArray> &pieces, bool *closed)
{
    const QUrl url = serverUrl();
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(url.port()));
    // This blocks the thread without turning its event loop, and still succeeds, because the
    // system completes the connection before the server accepts it. On failure *closed is left
    // untouched, so the caller has to start it as false.
    if (!socket.waitForConnected(3000))
        return "not connected";
    QByteArray answer;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { answer += socket.readAll(); });
    // The flush and the pause after each piece let the server read it before the next one is sent.
    // Without them the pieces could arrive joined together, and the tests of split requests would
    // prove nothing.
    for (const QByteArray &piece : pieces) {
        socket.write(piece);
        socket.flush();
        QTest::qWait(20);
    }
    waitUntil([&socket] { return socket.state() == QAbstractSocket::UnconnectedState; }, 7000);
    // Picks up bytes that came with the closing and were not yet collected by the handler.
    answer += socket.readAll();
    *closed = socket.state() == QAbstractSocket::UnconnectedState;
    return answer;
}

} // namespace

class YouTubePageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The folder with or without its slash and index.html give the page; every other path here is
    // refused.
    void pagePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("served");
        QTest::addRow("folder") << QStringLiteral("/player/youtube/") << true;
        QTest::addRow("no slash") << QStringLiteral("/player/youtube") << true;
        QTest::addRow("index") << QStringLiteral("/player/youtube/index.html") << true;
        // The bridge script is built into the page and has no address of its own.
        QTest::addRow("other file") << QStringLiteral("/player/youtube/youtube-bridge.js") << false;
        // Paths are compared with their case.
        QTest::addRow("capitals") << QStringLiteral("/Player/youtube/") << false;
        QTest::addRow("root") << QStringLiteral("/") << false;
        // The path is not resolved first, so one that would lead back to the folder is refused
        // too.
        QTest::addRow("climbing") << QStringLiteral("/player/youtube/../youtube/") << false;
    }

    void pagePaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, served);
        // A preset value shows whether the call wrote to it: a refused path must leave the type
        // alone.
        QString type = QStringLiteral("unchanged");
        const QByteArray body = youTubePageResponse(path, &type);
        // An empty body is how a refusal is told, so a served page can never be empty.
        QCOMPARE(!body.isEmpty(), served);
        QCOMPARE(type, served ? QStringLiteral("text/html; charset=utf-8") : QStringLiteral("unchanged"));
    }

    void pageHoldsTheBridgeAndItsSettings()
    {
        // Empty values stand for settings that were not made, so the environment the tests are
        // started from cannot change the result.
        const EnvValue origin("VASK_YOUTUBE_PAGE_ORIGIN", QByteArray());
        const EnvValue api("VASK_YOUTUBE_PLAYER_API", QByteArray());
        const QString page = youTubePlayerPage();
        // The marker has to be gone and the script's callback present: together they show that the
        // bridge was put in, not merely that the marker was removed.
        QVERIFY(!page.contains(QLatin1String("<!--VASK_BRIDGE-->")));
        QVERIFY(page.contains(QLatin1String("<!--VASK_ANONYMOUS-->"))); // inert unless asked
        QVERIFY(page.contains(QLatin1String("onYouTubeIframeAPIReady")));
        QVERIFY(page.contains(QLatin1String("\"api\":\"https://www.youtube.com/iframe_api\"")));
        QVERIFY(page.contains(QLatin1String("content=\"strict-origin-when-cross-origin\"")));
        // The player is attached to this element by its id, so it may appear only once.
        QCOMPARE(page.count(QLatin1String("<div id=\"player\">")), 1);
    }

    // The rule behind the rows: https is taken for any host, plain http only for this machine, and
    // everything else falls back to the site's own address.
    void playerApiAddress_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("used");
        const QString site = QStringLiteral("https://www.youtube.com/iframe_api");
        QTest::addRow("unset") << QByteArray() << site;
        QTest::addRow("loopback http") << QByteArray("http://127.0.0.1:55301/fake_api.js")
                                       << QStringLiteral("http://127.0.0.1:55301/fake_api.js");
        QTest::addRow("localhost http") << QByteArray("http://localhost:55301/a.js") << QStringLiteral("http://localhost:55301/a.js");
        QTest::addRow("https elsewhere") << QByteArray("https://cdn.example.test/api.js")
                                         << QStringLiteral("https://cdn.example.test/api.js");
        QTest::addRow("plain http elsewhere refused") << QByteArray("http://cdn.example.test/api.js") << site;
        QTest::addRow("file refused") << QByteArray("file:///etc/passwd") << site;
        // The angle brackets come back percent-encoded, so the value cannot end the script element
        // that the page writes it into.
        QTest::addRow("script in the value") << QByteArray("https://x.test/</script><script>alert(1)")
                                             << QStringLiteral("https://x.test/%3C/script%3E%3Cscript%3Ealert(1)");
    }

    void playerApiAddress()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, used);
        const EnvValue api("VASK_YOUTUBE_PLAYER_API", value);
        QCOMPARE(youTubePlayerApiUrl(), used);
        // Checked on the whole page as well, since the address is inserted there after it was
        // chosen.
        QVERIFY(!youTubePlayerPage().contains(QLatin1String("</script><script>alert")));
    }

    void anonymousVariant()
    {
        // Blanks and capitals in the value do not matter.
        const EnvValue origin("VASK_YOUTUBE_PAGE_ORIGIN", " NoReferrer ");
        // The type pointer may be null when only the body is wanted.
        const QString page = QString::fromUtf8(youTubePageResponse(QStringLiteral("/player/youtube/"), nullptr));
        QVERIFY(page.contains(QLatin1String("content=\"no-referrer\"")));
        QVERIFY(!page.contains(QLatin1String("strict-origin-when-cross-origin")));
        // The marker that stays in the ordinary page is replaced here by a script setting the
        // flag.
        QVERIFY(page.contains(QLatin1String("<script>window.__vaskYouTubeAnonymous = true;</script>")));
    }

    // The value is either a word, a bare https origin or a full page address. Only the bare origin
    // changes the host name; the other rows keep com.kelm.vask.
    void pageAddressByOrigin_data()
    {
        QTest::addColumn<QByteArray>("origin");
        QTest::addColumn<QString>("base"); // "server" for the loopback page server
        QTest::addColumn<QString>("host");
        QTest::addRow("unset: the page server") << QByteArray() << QStringLiteral("server") << QStringLiteral("com.kelm.vask");
        QTest::addRow("local") << QByteArray("LOCAL") << QStringLiteral("server") << QStringLiteral("com.kelm.vask");
        QTest::addRow("noreferrer") << QByteArray("noreferrer") << QStringLiteral("server") << QStringLiteral("com.kelm.vask");
        // With no path of its own the origin gets the page's usual path added. Blanks, capitals
        // and the final slash are evened out first.
        QTest::addRow("https origin in capitals with a slash") << QByteArray(" HTTPS://Player.Example.TEST/ ")
                                                               << QStringLiteral("https://player.example.test/player/youtube/")
                                                               << QStringLiteral("player.example.test");
        // An address with a path is used as it is, except that its old query is dropped to make
        // room for the input's.
        QTest::addRow("https page address") << QByteArray("https://pages.example.test/yt/index.html?old=1")
                                            << QStringLiteral("https://pages.example.test/yt/index.html")
                                            << QStringLiteral("com.kelm.vask");
        QTest::addRow("http page address") << QByteArray("http://127.0.0.1:55302/page")
                                           << QStringLiteral("http://127.0.0.1:55302/page") << QStringLiteral("com.kelm.vask");
    }

    void pageAddressByOrigin()
    {
        QFETCH(QByteArray, origin);
        QFETCH(QString, base);
        QFETCH(QString, host);
        // Taken before the row's value is set, because serverUrl() sets the same variable itself.
        const QString server = serverUrl().toString();
        const EnvValue env("VASK_YOUTUBE_PAGE_ORIGIN", origin);
        const QUrl url(youTubePlayerPageUrl(videoInput(), QStringLiteral("ko")));
        // The query is checked separately below, so that address and parameters fail apart from
        // each other.
        QCOMPARE(url.toString(QUrl::RemoveQuery), base == QLatin1String("server") ? server : base);
        QCOMPARE(url.query(), QStringLiteral("v=dQw4w9WgXcQ&hl=ko"));
        QCOMPARE(youTubePageOriginHost(), host);
    }

    void addressQuery()
    {
        const EnvValue env("VASK_YOUTUBE_PAGE_ORIGIN", "https://p.test");
        InputItem item = videoInput();
        // Default settings add no parameters, and an empty language leaves hl out, so only the
        // video id remains.
        QCOMPARE(QUrl(youTubePlayerPageUrl(item, QString())).query(), QStringLiteral("v=dQw4w9WgXcQ"));
        YouTubeInputSettings &y = item.media.youTube;
        y.list = QStringLiteral("PLabc");
        y.index = 3;
        y.start = 10;
        y.end = 20;
        y.playerMuted = true;
        y.playerVolume = 55;
        y.liveHint = true;
        y.captionsOn = true;
        y.captionsLanguage = QStringLiteral("en-GB");
        y.directControl = true;
        item.loop = true;
        // Compares the whole text, so the order of the parameters counts too. Flags are written as
        // 1, and hl is the language passed in, apart from cclang, the language of the captions.
        QCOMPARE(QUrl(youTubePlayerPageUrl(item, QStringLiteral("zh-CN"))).query(),
                 QStringLiteral("v=dQw4w9WgXcQ&list=PLabc&index=3&start=10&end=20&mute=1&vol=55&loop=1&live=1&cc=1"
                                "&cclang=en-GB&controls=1&hl=zh-CN"));
        y.items << YouTubeListItem{}; // a list input loops over its own entries
        QVERIFY(!QUrl(youTubePlayerPageUrl(item, QString())).query().contains(QLatin1String("loop")));
    }

    void serverAnswersCurl_data()
    {
        QTest::addColumn<QStringList>("arguments"); // the path is appended to the server address
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("type");
        // The path without its slash and with a query must still find the page, so the query has
        // to be split off before the path is compared.
        QTest::addRow("GET with a query") << QStringList{"player/youtube?v=dQw4w9WgXcQ&hl=en"} << QByteArray("HTTP/1.1 200 OK")
                                          << QByteArray("Content-Type: text/html; charset=utf-8");
        // -I makes curl send HEAD, which gets the same 404 as an unknown path: the page is given
        // out for GET only.
        QTest::addRow("HEAD") << QStringList{"-I", "player/youtube/"} << QByteArray("HTTP/1.1 404 Not Found")
                              << QByteArray("Content-Type: text/plain");
        // The -d option turns the request into a POST.
        QTest::addRow("POST") << QStringList{"-d", "x=1", "player/youtube/"} << QByteArray("HTTP/1.1 404 Not Found")
                              << QByteArray("Content-Type: text/plain");
        QTest::addRow("other path") << QStringList{"favicon.ico"} << QByteArray("HTTP/1.1 404 Not Found")
                                    << QByteArray("Content-Type: text/plain");
    }

    void serverAnswersCurl()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, type);
        const QUrl url = serverUrl();
        QVERIFY(url.isValid() && url.port() > 0);
        QCOMPARE(url.host(), QStringLiteral("127.0.0.1"));
        // Only the last argument is a path; the ones before it are switches for curl and stay as
        // they are.
        arguments.last() = QStringLiteral("http://127.0.0.1:%1/").arg(url.port()) + arguments.last();
        const QByteArray answer = curl(arguments);
        QVERIFY2(answer.startsWith(status), answer.left(200).constData());
        QVERIFY(answer.contains(type));
        // This header and the next are required on refusals as well as on the page, so they belong
        // to each answer.
        QVERIFY(answer.contains("Cache-Control: no-store"));
        QVERIFY(answer.contains("Referrer-Policy: strict-origin-when-cross-origin"));
        // The answer to HEAD is left out because curl shows no body for it.
        if (status.contains("404") && !arguments.contains("-I"))
            QVERIFY(answer.endsWith("\r\n\r\nnot found"));
        if (status.contains("200"))
            QVERIFY(answer.contains("onYouTubeIframeAPIReady"));
    }

    // A request counts as complete at its blank line and may not be larger than 16 KiB, that is
    // 16,384 bytes. The rows lie on both sides of these two conditions.
    void serverAtItsLimits_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QByteArray>("answerStart"); // empty: closed without an answer
        const QByteArray get = "GET /player/youtube/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        // Split inside the path and again before the blank line, so the server has to collect the
        // pieces before it reads the request.
        QTest::addRow("in pieces") << QList<QByteArray>{"GET /player/you", "tube/ HTTP/1.1\r\nHost: x\r\n", "\r\n"}
                                   << QByteArray("HTTP/1.1 200 OK");
        // A complete request padded to one byte over 16,384. The size has to be checked before the
        // blank line is looked for, or this would be answered.
        QTest::addRow("16,385 bytes with a blank line") << QList<QByteArray>{get + QByteArray(16385 - get.size(), 'x')}
                                                        << QByteArray();
        // 10,000 + 6,385 makes the same 16,385 bytes, but spread over two pieces, so the limit has
        // to apply to the sum. The blank line comes too late to matter.
        QTest::addRow("oversized, slowly") << QList<QByteArray>{QByteArray(10000, 'a'), QByteArray(6385, 'b'), "\r\n\r\n"}
                                           << QByteArray();
        // No blank line ever comes, so the server must close by its own time limit, within the 7 s
        // that rawExchange waits.
        QTest::addRow("a request never finished") << QList<QByteArray>{"GET /player/youtube/ HTTP/1.1\r\n"} << QByteArray();
    }

    void serverAtItsLimits()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QByteArray, answerStart);
        bool closed = false;
        const QByteArray answer = rawExchange(pieces, &closed);
        // Required for every row: the server also closes after a proper answer and does not keep
        // the connection for another request.
        QVERIFY(closed);
        if (answerStart.isEmpty())
            QVERIFY2(answer.isEmpty(), answer.left(100).constData());
        else
            QVERIFY2(answer.startsWith(answerStart), answer.left(100).constData());
    }

    // Sixteen connections may wait at once; the next one is closed at once.
    void serverTakesSixteenConnections()
    {
        const QUrl url = serverUrl();
        std::vector<std::unique_ptr<QTcpSocket>> waiting;
        // One more than the sixteen allowed, so only the last socket meets the limit.
        for (int i = 0; i < 17; ++i) {
            waiting.push_back(std::make_unique<QTcpSocket>());
            waiting.back()->connectToHost(QHostAddress::LocalHost, quint16(url.port()));
            // Holds for the seventeenth as well, because the system accepts the connection before
            // the server can turn it away.
            QVERIFY(waiting.back()->waitForConnected(3000));
            // Lets the server take each connection in turn, so that the last one made is also the
            // last one counted.
            QTest::qWait(10);
        }
        QTRY_COMPARE_WITH_TIMEOUT(waiting.back()->state(), QAbstractSocket::UnconnectedState, 3000);
        // The limit must cost the newcomer its connection and not one that was already waiting.
        QCOMPARE(waiting.front()->state(), QAbstractSocket::ConnectedState);
        // A connection that has waited silently is still served once its request arrives.
        waiting.front()->write("GET /player/youtube/ HTTP/1.1\r\n\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(waiting.front()->bytesAvailable() > 0, 3000);
        QVERIFY(waiting.front()->readAll().startsWith("HTTP/1.1 200 OK"));
        // Destroying the sockets closes them, which should free all the places. The server notices
        // only as the event loop turns, hence the repeated tries below.
        waiting.clear();
        // Once they are gone, new connections are served again.
        QTRY_VERIFY_WITH_TIMEOUT(curl({QStringLiteral("http://127.0.0.1:%1/player/youtube/").arg(url.port())})
                                     .startsWith("HTTP/1.1 200 OK"),
                                 3000);
    }
};

VASK_TEST_CLASS(YouTubePageTest)
#include "tst_youtubepage.moc"
