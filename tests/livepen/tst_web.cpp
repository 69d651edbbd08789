// The live-pen pages and WebSocket on a loopback API server: routes and their headers, the
// protocol from a plain WebSocket client (strokes, functions, limits, malformed and oversized
// messages, refusals), the page texts the catalogues need, and the tablet page in a real
// headless Chromium drawing a stroke that shows in the program picture.
#include "api/apiserver.h"
#include "api/headlesschromium.h"
#include "app/i18n.h"
#include "common/enginerig.h"
#include "common/testmain.h"
#include "control/livepenweb.h"
#include "control/livepenwebmodule.h"
#include "control/livepenwebtexts.h"
#include "livepen/livepenmodule.h"
#include "penprogram.h"
#include "ui/theme/theme.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

using namespace kelm;
using kelm::testing::HeadlessChromium;

namespace {

// A small 16:9 output; the pages report its shape as data-aspect, 640 / 360 = 1.77778.
const QSize kWebOutput(640, 360);

// A page's connection: every message it was sent, by type.
struct Page
{
    QWebSocket socket;
    QList<QJsonObject> messages;
    // Stays -1 until the socket disconnects. WebSocket close codes are positive, so closed() can
    // wait for a value of 0 or more.
    int closeCode = -1;

    // The handlers are connected before the socket opens, so the first message cannot be missed.
    // They capture this, so a Page has to stay at its address; a list of pages holds them by
    // pointer.
    Page(const QString &url, const QByteArray &origin = QByteArray())
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this](const QString &text) {
            // Text that is not a JSON object is stored as an empty object, which matches no type
            // in last().
            messages.append(QJsonDocument::fromJson(text.toUtf8()).object());
        });
        QObject::connect(&socket, &QWebSocket::disconnected, &socket, [this] { closeCode = socket.closeCode(); });
        QNetworkRequest request{QUrl(url)};
        // Left out unless a test gives one, so a plain client and a page from a foreign site can
        // both be played.
        if (!origin.isEmpty())
            request.setRawHeader("Origin", origin);
        socket.setProxy(QNetworkProxy::NoProxy);
        socket.open(request);
    }
    // Returns at once if a message of this type has already come. To wait for a fresh answer,
    // clear messages before sending the request.
    bool waitFor(const QString &type)
    {
        return QTest::qWaitFor([&] { return last(type).has_value(); }, 10000);
    }
    // Searches from the newest message backwards, so a repeated type gives its latest state.
    std::optional<QJsonObject> last(const QString &type) const
    {
        for (qsizetype i = messages.size() - 1; i >= 0; --i) {
            if (messages.at(i).value(QLatin1String("t")).toString() == type)
                return messages.at(i);
        }
        return std::nullopt;
    }
    void send(const QJsonObject &object) { socket.sendTextMessage(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact))); }
    bool closed() { return QTest::qWaitFor([&] { return closeCode >= 0; }, 10000); }
};

} // namespace

// Runs the real server and its clients in one process. init() builds a new rig, server and page
// service for each test and cleanup() takes them down, so waits must keep the event loop running
// for the server to answer.
class LivePenWebTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<testing::EngineRig> m_rig;
    // Borrowed from the rig and valid until cleanup() destroys it.
    livepen::LivePenModule *m_pen = nullptr;
    std::unique_ptr<ApiServer> m_server;
    std::unique_ptr<control::LivePenWeb> m_web;
    QNetworkAccessManager m_network;
    QString m_base;
    QUuid m_key;

    QString wsUrl(const QString &query) const
    {
        return QStringLiteral("ws://127.0.0.1:%1/livepen/ws?%2").arg(m_server->port()).arg(query);
    }
    QString keyQuery() const { return QStringLiteral("key=") + m_key.toString(QUuid::WithoutBraces); }
    livepen::Document &document() { return m_pen->runtime().document(m_key); }

    // Waits by running the event loop, so that the server in this process can answer. A timeout is
    // not reported here; it shows when the caller checks the status or body. Callers take
    // ownership of the reply.
    QNetworkReply *get(const QString &path)
    {
        QNetworkReply *reply = m_network.get(QNetworkRequest(QUrl(m_base + path)));
        (void)QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000);
        return reply;
    }

private Q_SLOTS:
    // Order matters: the server takes the rig's engine and the page service takes the server. Cam
    // is added first and becomes input 1 and the pen becomes input 2, which is why the tests
    // expect the title "2 Board" and use input=1 as one that is not a pen.
    void init()
    {
        m_network.setProxy(QNetworkProxy::NoProxy);
        kelm::Settings settings;
        settings.displayOutputSize = kWebOutput;
        m_rig = std::make_unique<testing::EngineRig>(settings);
        m_rig->defaultOrigin = OriginUser;
        m_pen = &m_rig->addModule<livepen::LivePenModule>();
        m_rig->addInput(QStringLiteral("Cam"));
        QVERIFY(m_rig->call(QStringLiteral("AddInput"), {}, QStringLiteral("Telestrator|Name=Board")).ok);
        m_key = m_rig->engine->lastAddedInput;
        // Cam was added first, so the pen is put on output by hand; the browser test looks for its
        // stroke in the program picture.
        m_rig->engine->mutableState().output = m_key;
        m_server = std::make_unique<ApiServer>(*m_rig->engine);
        QString error;
        // Port 0 lets the system pick a free port, so parallel runs do not collide. The port is
        // read back for the addresses below.
        QVERIFY2(m_server->listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        m_base = QStringLiteral("http://127.0.0.1:%1").arg(m_server->port());
        m_web = std::make_unique<control::LivePenWeb>(*m_server,
                                                      control::WebPageServices{i18n::translateHtmlTemplate, ui::contrastTextColour});
    }
    void cleanup()
    {
        // Taken down in the reverse order of init(), because each object refers to the one built
        // before it.
        m_web.reset();
        m_server.reset();
        m_rig.reset();
    }

    // The module serves the pages from its start on the API server among the services, and
    // needs the page texts there too.
    void moduleServesThePagesFromItsStart_data()
    {
        // Both rows request the same script. Without the page texts among the services the module
        // adds no routes, so the server answers 404.
        QTest::addColumn<bool>("withTexts");
        QTest::addColumn<int>("status");
        QTest::addRow("with the page texts") << true << 200;
        QTest::addRow("without them") << false << 404;
    }
    void moduleServesThePagesFromItsStart()
    {
        QFETCH(bool, withTexts);
        QFETCH(int, status);
        // A rig of its own, apart from the one init() made, because here the module has to create
        // the page service itself.
        testing::EngineRig rig;
        rig.addModule<livepen::LivePenModule>();
        rig.addModule<control::LivePenWebModule>();
        // Makes sure the module was accepted, so that a 404 below comes from the missing texts and
        // not from a refused module.
        QCOMPARE(rig.engine->refusedModules(), QStringList());
        ApiServer server(*rig.engine);
        QString error;
        QVERIFY2(server.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        const control::WebPageServices texts{i18n::translateHtmlTemplate, ui::contrastTextColour};
        // The services must be in place before startModules(), as the module looks for them when
        // it starts.
        rig.engine->services().provide<ApiServer>(&server);
        if (withTexts)
            rig.engine->services().provide<const control::WebPageServices>(&texts);
        rig.engine->startModules();
        std::unique_ptr<QNetworkReply> script(
            m_network.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/livepen/app.js").arg(server.port())))));
        QVERIFY(QTest::qWaitFor([&script] { return script->isFinished(); }, 10000));
        QCOMPARE(script->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
        rig.engine->stopModules(); // before the server goes
    }

    // Checks the routes by their status, headers and a few marks in the body, without a WebSocket.
    void routes()
    {
        std::unique_ptr<QNetworkReply> page(get(QStringLiteral("/livepen")));
        QCOMPARE(page->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QCOMPARE(page->rawHeader("Cache-Control"), QByteArray("no-store"));
        QCOMPARE(page->rawHeader("X-Content-Type-Options"), QByteArray("nosniff"));
        const QByteArray body = page->readAll();
        // With no key in the address, the page opens for the one pen there is.
        QVERIFY(body.contains(QByteArray("data-key=\"" + m_key.toString(QUuid::WithoutBraces).toUtf8() + "\"")));
        QVERIFY(body.contains("data-aspect=\"1.77778\""));
        QVERIFY(body.contains("2 Board"));
        // A leftover {{ would mean that a placeholder of the template was not filled in.
        QVERIFY(!body.contains("{{"));
        // A key that matches no pen gives the list to pick from and not an error. The /telestrator
        // address leads to the same pages.
        std::unique_ptr<QNetworkReply> list(get(QStringLiteral("/telestrator/?key=") + QUuid::createUuid().toString(QUuid::WithoutBraces)));
        QVERIFY(list->readAll().contains("class=\"pick\""));
        std::unique_ptr<QNetworkReply> frame(get(QStringLiteral("/livepen/frame.jpg?") + keyQuery()));
        // The pen exists but has no picture yet, so the answer is an empty 204. Input 1 below is
        // Cam, not a pen, and gives 404.
        QCOMPARE(frame->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 204);
        QCOMPARE(frame->rawHeader("Cache-Control"), QByteArray("no-store"));
        std::unique_ptr<QNetworkReply> missing(get(QStringLiteral("/livepen/frame.jpg?input=1")));
        QCOMPARE(missing->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
        std::unique_ptr<QNetworkReply> script(get(QStringLiteral("/livepen/app.js")));
        QVERIFY(script->header(QNetworkRequest::ContentTypeHeader).toString().startsWith(QLatin1String("text/javascript")));
        // The browser test reads the page's state through this object, so the script has to
        // provide it.
        QVERIFY(script->readAll().contains("__livePen"));
    }

    // The picture under the drawing is encoded once it was asked for, at the asked width.
    void framePictures()
    {
        QImage picture(1280, 720, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        m_web->frameProvider = [&picture](const QUuid &) { return picture; };
        // The first request finds nothing encoded and gets 204, but it marks the picture as
        // wanted, so the refresh that follows encodes it.
        std::unique_ptr<QNetworkReply> first(get(QStringLiteral("/livepen/frame.jpg?w=100&") + keyQuery()));
        QCOMPARE(first->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 204);
        m_web->refreshFrames();
        QImage jpeg;
        // Asks again until a picture comes, since it need not be ready when refreshFrames()
        // returns.
        QVERIFY(QTest::qWaitFor([&] {
            std::unique_ptr<QNetworkReply> next(get(QStringLiteral("/livepen/frame.jpg?") + keyQuery()));
            return next->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200 && jpeg.loadFromData(next->readAll(), "JPG");
        }, 10000));
        // Asking for a width of 100 still gives 320. The height follows the source's shape: 320 *
        // 720 / 1280 = 180.
        QCOMPARE(jpeg.size(), QSize(320, 180));
    }

    // Keeps the list for the translation catalogues equal to what the pages use, in both
    // directions: a text missing from the list fails, and so does a listed text that no page uses.
    void texts()
    {
        QByteArray pages;
        for (const char *name : {"livepen.html", "livepen.js", "livepen.css"}) {
            QFile file(QStringLiteral(":/web/") + QLatin1String(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), name);
            pages += file.readAll();
        }
        // Matches {{tr:X}} and {{trjs:X}} and captures X, the text to translate.
        static const QRegularExpression key(QStringLiteral("\\{\\{(?:tr|trjs):([^}]*)\\}\\}"));
        QStringList found;
        for (auto it = key.globalMatch(QString::fromUtf8(pages)); it.hasNext();)
            found.append(it.next().captured(1));
        // Repeats are removed from the page texts alone, so a text listed twice also fails the
        // comparison.
        found.removeDuplicates();
        found.sort();
        QStringList listed = control::livePenWebTexts();
        listed.sort();
        QCOMPARE(listed, found);
    }

    // One connection goes through the whole protocol in order. The steps depend on each other: the
    // first stroke must be undone before the long one is counted as the document's first.
    void strokesFunctionsAndLimits()
    {
        Page page(wsUrl(keyQuery()));
        QVERIFY(page.waitFor(QStringLiteral("hello")));
        QVERIFY(page.waitFor(QStringLiteral("state")));
        const QJsonObject hello = *page.last(QStringLiteral("hello"));
        QCOMPARE(hello.value(QLatin1String("palette")).toArray().first().toString(), QStringLiteral("#ff3b47"));
        QCOMPARE(page.last(QStringLiteral("state"))->value(QLatin1String("title")).toString(), QStringLiteral("2 Board"));

        page.send({{"t", "down"}, {"sid", "s1"}, {"x", 0.1}, {"y", 0.5}, {"p", -1}});
        // Points come as groups of three numbers. Seven numbers make two groups and a lone 0.4,
        // which is dropped, so the stroke has 1 + 2 = 3 points.
        page.send({{"t", "move"}, {"sid", "s1"}, {"pts", QJsonArray{0.2, 0.5, -1, 0.3, 0.5, -1, 0.4}}});
        page.send({{"t", "up"}, {"sid", "s1"}});
        QTRY_COMPARE_WITH_TIMEOUT(document().strokes().size(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(document().strokes().constFirst().finished, 10000);
        QCOMPARE(document().strokes().constFirst().points.size(), 3);
        // The tag ends with the page's own stroke id, and the same id comes back in the draw
        // message below, so a page can recognise its stroke.
        QVERIFY(document().strokes().constFirst().sourceTag.endsWith(QLatin1String(":s1")));
        QVERIFY(QTest::qWaitFor([&] {
            const auto draw = page.last(QStringLiteral("draw"));
            if (!draw)
                return false;
            const QJsonArray strokes = draw->value(QLatin1String("strokes")).toArray();
            return !strokes.isEmpty() && strokes.last().toObject().value(QLatin1String("f")).toBool()
                   && strokes.last().toObject().value(QLatin1String("sid")).toString() == QLatin1String("s1");
        }, 10000));

        // The socket runs LivePen functions and nothing else, so a page cannot switch the
        // programme with Cut.
        page.send({{"t", "fn"}, {"f", "Cut"}, {"v", ""}});
        QVERIFY(QTest::qWaitFor([&] { return page.last(QStringLiteral("result")).has_value(); }, 10000));
        QCOMPARE(page.last(QStringLiteral("result"))->value(QLatin1String("message")).toString(), QStringLiteral("Only LivePen* functions."));
        // The refusal above also came as a result; without clearing it, waitFor would accept that
        // old message. The function name below is in lower case and is still found.
        page.messages.clear();
        page.send({{"t", "fn"}, {"f", "livepenundo"}, {"v", ""}});
        QVERIFY(page.waitFor(QStringLiteral("result")));
        QVERIFY(page.last(QStringLiteral("result"))->value(QLatin1String("ok")).toBool());
        QVERIFY(document().strokes().isEmpty());

        // Malformed messages are ignored; one move applies at most 4000 points.
        page.socket.sendTextMessage(QStringLiteral("{not json"));
        page.socket.sendTextMessage(QStringLiteral("[1,2,3]"));
        page.send({{"t", "move"}, {"sid", "none"}, {"pts", QJsonArray{0.5, 0.5, 1}}});
        page.send({{"t", "down"}, {"sid", "s2"}, {"x", -0.5}, {"y", 0.2}, {"e", false}});
        QJsonArray many;
        // Makes 4001 points from left of the picture to x = -0.5 + 4001 * 0.0003 = 0.7003, one
        // more than a single move may apply.
        for (int i = 1; i <= 4001; ++i)
            many << -0.5 + i * 0.0003 << 0.2 << -1;
        page.send({{"t", "move"}, {"sid", "s2"}, {"pts", many}});
        page.messages.clear();
        // Messages are handled in the order they were sent, so once the pong is back the long move
        // has been applied and the points can be counted.
        page.send({{"t", "ping"}});
        QVERIFY(page.waitFor(QStringLiteral("pong")));
        QCOMPARE(document().strokes().constFirst().points.size(), 4001); // the first point and 4000 more

        // A message past the size limit closes the connection and changes nothing.
        const int before = int(document().strokes().constFirst().points.size());
        // 600 * 1024 = 614400 characters, sent as one message.
        page.socket.sendTextMessage(QString(600 * 1024, QLatin1Char('x')));
        QVERIFY(page.closed());
        QCOMPARE(int(document().strokes().constFirst().points.size()), before);
        QTRY_COMPARE_WITH_TIMEOUT(m_web->clientCount(), 0, 10000);
        QVERIFY(document().strokes().constFirst().finished); // the vanished page's stroke was ended
    }

    // A page drawing into a drawing at its bound keeps what it drew and is told once per stroke
    // why the rest was refused.
    void aFullDrawingTellsThePage()
    {
        // Fills the drawing directly through the document, which is much faster than sending all
        // the points through the socket.
        livepen::Settings pen;
        pen.pressure = false;
        for (int n = 0; n < livepen::kMaxDrawingPoints / livepen::kMaxPoints; ++n) {
            const int id = document().beginStroke(pen, QPointF(0.1, 0.1 + n * 0.01), -1, 0);
            // The first stroke stops 50 points short, leaving exactly that much room for the page.
            // beginStroke adds a point itself, so the loop below starts at 1.
            const int points = livepen::kMaxPoints - (n == 0 ? 50 : 0);
            for (int i = 1; i < points; ++i)
                document().extendStroke(id, QPointF(0.1 + (i % 2) * 0.002, 0.1 + n * 0.01), -1, 0);
            document().endStroke(id, 0);
        }
        QCOMPARE(document().pointCount(), qsizetype(livepen::kMaxDrawingPoints - 50));
        Page page(wsUrl(keyQuery()));
        QVERIFY(page.waitFor(QStringLiteral("hello")));
        page.send({{"t", "down"}, {"sid", "s1"}, {"x", 0.5}, {"y", 0.5}, {"p", -1}});
        QJsonArray points;
        for (int i = 1; i <= 100; ++i)
            points << 0.5 + i * 0.001 << 0.5 << -1;
        // The first point took one of the 50 free places, so this move fits 49 of its 100 points
        // and the rest are refused. The second move is refused completely but must not send
        // another message.
        page.send({{"t", "move"}, {"sid", "s1"}, {"pts", points}});
        page.send({{"t", "move"}, {"sid", "s1"}, {"pts", points}});
        page.send({{"t", "up"}, {"sid", "s1"}});
        // This stroke finds no room even for its first point. It adds nothing to the document but
        // is told so once.
        page.send({{"t", "down"}, {"sid", "s2"}, {"x", 0.5}, {"y", 0.6}, {"p", -1}});
        page.send({{"t", "ping"}});
        QVERIFY(page.waitFor(QStringLiteral("pong")));
        QCOMPARE(document().pointCount(), qsizetype(livepen::kMaxDrawingPoints));
        // The last stroke is still s1 with its 50 points, so the refused s2 left no empty stroke
        // behind.
        QCOMPARE(document().strokes().constLast().points.size(), 50);
        QStringList told;
        for (const QJsonObject &message : std::as_const(page.messages)) {
            if (message.value(QLatin1String("t")).toString() == QLatin1String("result"))
                told << message.value(QLatin1String("message")).toString();
        }
        // Two messages in all, one for s1 and one for s2, although three messages from the page
        // were refused in part or whole.
        QCOMPARE(told, QStringList(2, QStringLiteral("The drawing is full.")));
    }

    // A page may keep only a few strokes open at once, so that it cannot grow a drawing without end.
    void openStrokesAreCapped()
    {
        QVERIFY(m_rig->call(QStringLiteral("LivePenTool"), m_key.toString(QUuid::WithoutBraces), QStringLiteral("Laser")).ok);
        Page page(wsUrl(keyQuery()));
        QVERIFY(page.waitFor(QStringLiteral("hello")));
        // Begins 100 strokes with different ids and ends none of them, so the open ones add up
        // until the cap stops them.
        for (int i = 0; i < 100; ++i)
            page.send({{"t", "down"}, {"sid", QStringLiteral("l%1").arg(i)}, {"x", 0.5}, {"y", 0.5}});
        page.messages.clear();
        page.send({{"t", "ping"}});
        QVERIFY(page.waitFor(QStringLiteral("pong")));
        QCOMPARE(document().activeStrokeCount(), control::LivePenWeb::kMaxOpenStrokes);
    }

    // A request for the page's socket that the server will not upgrade is answered at once,
    // not held for the idle time.
    void upgradeTheServerWillNotMakeIsAnswered_data()
    {
        // A WebSocket handshake needs both "Connection: Upgrade" and "Upgrade: websocket". Each
        // row lacks one of the two or has the wrong value.
        QTest::addColumn<QByteArray>("headers");
        QTest::addRow("no Connection header") << QByteArray("Upgrade: websocket\r\n");
        QTest::addRow("Connection: keep-alive") << QByteArray("Connection: keep-alive\r\nUpgrade: websocket\r\n");
        QTest::addRow("no Upgrade header") << QByteArray("Connection: Upgrade\r\n");
    }
    void upgradeTheServerWillNotMakeIsAnswered()
    {
        QFETCH(QByteArray, headers);
        // Uses a plain socket because QWebSocket would send a correct handshake and could not
        // produce these requests.
        QTcpSocket socket;
        socket.setProxy(QNetworkProxy::NoProxy);
        socket.connectToHost(QHostAddress::LocalHost, m_server->port());
        QVERIFY(socket.waitForConnected(5000));
        const QByteArray host = "127.0.0.1:" + QByteArray::number(m_server->port());
        socket.write("GET /livepen/ws?" + keyQuery().toUtf8() + " HTTP/1.1\r\nHost: " + host + "\r\n" + headers
                     + "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n");
        // Waits with the event loop running so the server can answer. Five seconds is the longest
        // an answer given at once may take here.
        QVERIFY(QTest::qWaitFor([&socket] { return socket.canReadLine(); }, 5000));
        QCOMPARE(socket.readLine().trimmed(), QByteArray("HTTP/1.1 426 Upgrade Required"));
    }

    void refusals()
    {
        // An Origin from another site is refused. The connection is made first and then closed
        // with the policy code, so the test also checks that no hello was sent before that.
        Page stranger(wsUrl(keyQuery()), "http://evil.example");
        QVERIFY(stranger.closed());
        QCOMPARE(stranger.closeCode, int(QWebSocketProtocol::CloseCodePolicyViolated));
        QVERIFY(!stranger.last(QStringLiteral("hello")));
        Page unknown(wsUrl(QStringLiteral("key=") + QUuid::createUuid().toString(QUuid::WithoutBraces)));
        QVERIFY(unknown.closed());
        QCOMPARE(unknown.closeCode, int(QWebSocketProtocol::CloseCodePolicyViolated));
        QCOMPARE(unknown.socket.closeReason(), QStringLiteral("unknown input"));

        // Raised so that the server's limit per peer does not stop the connections before the page
        // service reaches its own limit.
        ApiLimits limits;
        limits.maxConnectionsPerPeer = 64; // every page of the test comes from loopback
        m_server->setLimits(limits);
        std::vector<std::unique_ptr<Page>> pages;
        for (int i = 0; i < control::LivePenWeb::kMaxClients; ++i) {
            pages.push_back(std::make_unique<Page>(wsUrl(keyQuery())));
            // Waiting for hello makes sure that this page is counted before the next one connects.
            QVERIFY(pages.back()->waitFor(QStringLiteral("hello")));
        }
        // One page more than kMaxClients; it is turned away while the others stay connected.
        Page busy(wsUrl(keyQuery()));
        QVERIFY(busy.closed());
        QCOMPARE(busy.socket.closeReason(), QStringLiteral("busy"));

        // Removing the input says goodbye to its pages.
        QVERIFY(m_rig->call(QStringLiteral("RemoveInput"), m_key.toString(QUuid::WithoutBraces)).ok);
        QVERIFY(pages.front()->closed());
        // The bye is sent before the close, so it is already among the messages once the socket
        // has closed.
        QCOMPARE(pages.front()->last(QStringLiteral("bye"))->value(QLatin1String("reason")).toString(), QStringLiteral("removed"));
        QCOMPARE(pages.front()->closeCode, int(QWebSocketProtocol::CloseCodeNormal));
    }

    // A real browser opens the tablet page and draws with the mouse: the stroke reaches the
    // document through the WebSocket and shows in the program picture.
    void browserDrawsOnProgram()
    {
        if (HeadlessChromium::executable().isEmpty())
            QSKIP("chromium is not installed (tools/install-deps installs it)");
        livepentest::PenProgram picture(*m_rig->engine, kWebOutput);
        // The middle of the picture must not be red beforehand, or the check after the stroke
        // would prove nothing.
        QVERIFY(!livepentest::isReddish(livepentest::pixelOf(picture.program(), 0.5, 0.5)));
        HeadlessChromium browser(m_base + QStringLiteral("/livepen/?") + keyQuery());
        QVERIFY(browser.ok());
        // Drawing starts once the page's script reports its socket open; pointer events sent
        // earlier could be lost.
        QTRY_VERIFY_WITH_TIMEOUT(browser.evaluate(QStringLiteral("!!window.__livePen && window.__livePen.connected()")).toBool(), 20000);
        // Draws from u = 0.3 to 0.3 + 10 * 0.04 = 0.7 at half height. The fifth move is at 0.5, so
        // the stroke crosses the pixel checked in the middle. The pointer is lifted 100 ms later,
        // and the promise resolves after that.
        const QString draw = QStringLiteral(
            "(function () {"
            "  var v = document.getElementById('viewport'), box = document.getElementById('ink').getBoundingClientRect();"
            "  function at(type, u, buttons) {"
            "    v.dispatchEvent(new PointerEvent(type, {pointerId: 7, pointerType: 'mouse', isPrimary: true, button: type === 'pointermove' ? -1 : 0,"
            "      buttons: buttons, clientX: box.left + u * box.width, clientY: box.top + 0.5 * box.height, bubbles: true, cancelable: true}));"
            "  }"
            "  at('pointerdown', 0.3, 1);"
            "  for (var i = 1; i <= 10; i++) at('pointermove', 0.3 + i * 0.04, 1);"
            "  return new Promise(function (done) { setTimeout(function () { at('pointerup', 0.7, 0); done(true); }, 100); });"
            "})()");
        QVERIFY(browser.evaluate(draw).toBool());
        QTRY_COMPARE_WITH_TIMEOUT(document().strokes().size(), 1, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(document().strokes().constFirst().finished, 15000);
        // A lower bound and not the exact number of events sent, as the page may join or drop
        // moves.
        QVERIFY(document().strokes().constFirst().points.size() >= 3);
        QVERIFY(livepentest::isReddish(livepentest::pixelOf(picture.program(), 0.5, 0.5)));
        // The page hears of the finished stroke and keeps the switcher's copy.
        QTRY_VERIFY_WITH_TIMEOUT(browser.evaluate(QStringLiteral("window.__livePen.order().length === 1 && Object.keys(window.__livePen.local()).length === 0")).toBool(),
                                 15000);
    }
};

VASK_TEST_CLASS(LivePenWebTest)
#include "tst_web.moc"
