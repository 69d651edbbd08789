// The web controller and tally pages on a loopback API server: the answers of every route, the
// shortcut and tally texts, access and cross-site refusals, thumbnails, the texts the catalogues
// need, and the pages in a real headless Chromium (a shortcut button that cuts, the switcher
// page, a tally page that follows a Cut, a page of another site that is refused).
#include "api/apiserver.h"
#include "app/i18n.h"
#include "common/enginerig.h"
#include "common/testmain.h"
#include "control/tallymanager.h"
#include "control/webcontroller.h"
#include "control/webcontrollertexts.h"
#include "headlesschromium.h"
#include "ui/theme/theme.h"

#include <QFile>
#include <QHttpServer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTest>

using namespace kelm;
using kelm::testing::EngineRig;
using kelm::testing::HeadlessChromium;

namespace {

// A request that times out leaves these defaults: status 0 is no HTTP status, so the comparison in
// the calling test fails instead of passing on stale data.
struct Answer
{
    int status = 0;
    QString contentType;
    QByteArray body;
};

// The members are filled by position, the translation function first and the text colour function
// second. These are the program's own functions, not stubs, so the Korean texts and the contrast
// colours that the tests expect come from the real code.
control::WebPageServices programServices()
{
    return {i18n::translateHtmlTemplate, ui::contrastTextColour};
}

} // namespace

// The tests send real HTTP requests over loopback to a server living in this same process. Waiting
// therefore has to keep the event loop running, as get() and the QTRY macros do; a plain sleep
// would stall the requests.
class WebControllerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<EngineRig> m_rig;
    // The order of these three members follows their dependencies: the server is built on the
    // rig's engine and the controller on the server. Members are destroyed in reverse order, so
    // the dependants go first here too.
    std::unique_ptr<ApiServer> m_server;
    std::unique_ptr<control::WebController> m_web;
    QNetworkAccessManager m_network;
    // Scheme, host and port without a closing slash, so a path handed to get() has to begin with
    // one.
    QString m_base;

    // Sends one request and runs the event loop until the reply has finished, for at most 10
    // seconds. The verb is passed on as given, which lets the same helper send HEAD, OPTIONS and
    // POST. Refusals come back as ordinary answers, because the status and body are read whether
    // or not Qt counts the reply as an error.
    Answer get(const QString &path, const QList<std::pair<QByteArray, QByteArray>> &headers = {},
               const QByteArray &verb = "GET")
    {
        QNetworkRequest request(QUrl(m_base + path));
        for (const auto &[name, value] : headers)
            request.setRawHeader(name, value);
        QNetworkReply *reply = m_network.sendCustomRequest(request, verb);
        Answer answer;
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000))
            return answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        answer.body = reply->readAll();
        // The caller of the network manager owns the reply. Status, type and body have been copied
        // out by now, so it can go at the next turn of the event loop.
        reply->deleteLater();
        return answer;
    }

    // Both fields are written by the CountMe function that init() registers. They show whether a
    // shortcut really reached the engine, which an HTTP status alone does not prove; an origin of
    // -1 means that no call has arrived since init().
    int m_calls = 0;
    int m_lastOrigin = -1;

    int countCalls() const { return m_calls; }

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so a row starts
    // with three inputs, no shortcuts set by an earlier row and a count of zero.
    void init()
    {
        // A proxy configured on the machine must not get between the test and its own loopback
        // server.
        m_network.setProxy(QNetworkProxy::NoProxy);
        Settings settings;
        // Pure red and pure green give texts that are easy to search for: #ff0000 and #00ff00 in
        // the pages, rgb(255, 0, 0) and rgb(0, 255, 0) in the browser.
        settings.displayOutputColour = QColor(255, 0, 0);
        settings.displayPreviewColour = QColor(0, 255, 0);
        m_rig = std::make_unique<EngineRig>(settings);
        m_rig->addInputs(3, QStringLiteral("Cam"));
        m_server = std::make_unique<ApiServer>(*m_rig->engine);
        QString error;
        // Port 0 lets the system choose a free port, so parallel test runs do not collide. The
        // chosen number is only known after listening, which is why the base address is put
        // together afterwards.
        QVERIFY2(m_server->listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        m_base = QStringLiteral("http://127.0.0.1:%1").arg(m_server->port());
        m_web = std::make_unique<control::WebController>(*m_server, programServices());
        m_calls = 0;
        m_lastOrigin = -1;
        // The function captures this test object, which outlives the engine holding it: cleanup()
        // destroys the engine after each test.
        m_rig->engine->registerFunction(QStringLiteral("CountMe"), [this](const FunctionCall &call) {
            ++m_calls;
            m_lastOrigin = call.origin;
            return functionSucceeded();
        });
    }
    // Takes the objects down in the reverse of the order init() built them, so that neither the
    // controller nor the server outlives what it was given a reference to. It runs after a failed
    // test as well.
    void cleanup()
    {
        m_web.reset();
        m_server.reset();
        m_rig.reset();
    }

    // The rows rely on the bare state left by init(): with no shortcuts and no thumbnail provider,
    // the start page shows its empty text, and id 0 is already past the end of the list.
    void routes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("contains");
        QTest::addRow("shortcuts, none yet") << "/" << 200 << "text/html; charset=utf-8"
                                             << "<p class=\"empty\">등록된 단축키가 없습니다.</p>";
        QTest::addRow("switcher") << "/controller" << 200 << "text/html; charset=utf-8"  << " - 스위처</title>";
        QTest::addRow("tally list") << "/tally" << 200 << "text/html; charset=utf-8" << "<h2>입력을 고르세요</h2>";
        // A key that matches no input falls back to the list of inputs with status 200, not to an
        // error.
        QTest::addRow("tally list, slash") << "/tally/?key=nonsense" << 200 << "text/html; charset=utf-8"
                                           << "<h2>입력을 고르세요</h2>";
        QTest::addRow("placeholder") << "/ravedir" << 200 << "text/html; charset=utf-8"
                                     << "<p class=\"empty\">RaveDIR(출력 영상 보기)은 아직 제공되지 않습니다.</p>";
        QTest::addRow("style sheet") << "/web/style.css" << 200 << "text/css; charset=utf-8" << "--program: #ff0000;";
        // The id is a position in the shortcut list counted from 0. A negative number, a word and
        // a position past the end get the same 404.
        QTest::addRow("shortcut -1") << "/shortcut?id=-1" << 404 << "text/plain; charset=utf-8" << "Not found";
        QTest::addRow("shortcut word") << "/shortcut?id=one" << 404 << "text/plain; charset=utf-8" << "Not found";
        QTest::addRow("shortcut past end") << "/shortcut?id=0" << 404 << "text/plain; charset=utf-8" << "Not found";
        QTest::addRow("colour without key") << "/tallyupdate" << 404 << "text/plain; charset=utf-8" << "Not found";
        QTest::addRow("thumbnail without provider") << "/thumbnail?key=" << 404 << "text/plain; charset=utf-8"
                                                    << "Not found";
    }
    void routes()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, type);
        QFETCH(QString, contains);
        const Answer answer = get(path);
        QCOMPARE(answer.status, status);
        // The character set is part of the comparison: the pages hold Korean text, which a browser
        // could garble if it were not told UTF-8.
        QCOMPARE(answer.contentType, type);
        QVERIFY2(QString::fromUtf8(answer.body).contains(contains), answer.body.constData());
        // Every placeholder is filled; none reaches a browser.
        QVERIFY2(!answer.body.contains("{{"), answer.body.constData());
    }

    // The data-id of a button is the shortcut's position in the list, the same number that
    // /shortcut?id= takes. The label is the key text, followed in small print by the function and
    // its value.
    void shortcutButtons()
    {
        // The three entries cover an ordinary key, a MIDI text that is no key sequence, and a
        // value holding both markup and a %1 mark.
        m_rig->engine->shortcuts = {
            Shortcut{QStringLiteral("Ctrl+F1"), QStringLiteral("Cut"), {}, {}, 1000, false, false},
            Shortcut{QStringLiteral("MIDI/CC/1/7"), QStringLiteral("PreviewInput"), {}, QStringLiteral("3"), 1000, false, false},
            Shortcut{QStringLiteral("F2"), QStringLiteral("SetText"), {}, QStringLiteral("<b>&amp; %1"), 1000, false, false},
        };
        const QString page = QString::fromUtf8(get(QStringLiteral("/")).body);
        // The native key text differs between platforms, so the expectation is made with the same
        // Qt conversion and not written out.
        QVERIFY(page.contains(QStringLiteral("<button class=\"shortcut\" data-id=\"0\">%1<small>Cut</small></button>")
                                  .arg(QKeySequence(QStringLiteral("Ctrl+F1")).toString(QKeySequence::NativeText))));
        QVERIFY(page.contains(
            QStringLiteral("<button class=\"shortcut\" data-id=\"1\">MIDI/CC/1/7<small>PreviewInput 3</small></button>")));
        // The ampersand of the existing entity is escaped again, so &amp; becomes &amp;amp; and
        // the browser shows the value exactly as entered. The %1 has to survive as plain text;
        // filling the page with chained arg() calls could replace it.
        QVERIFY(page.contains(QStringLiteral(
            "<button class=\"shortcut\" data-id=\"2\">F2<small>SetText &lt;b&gt;&amp;amp; %1</small></button>")));
        QVERIFY(!page.contains(QStringLiteral("class=\"empty\"")));
    }

    // A shortcut runs with the API's origin; a failing one answers 500 with the engine's message.
    void runningShortcuts()
    {
        // Position 0 runs the counting function and position 1 names a function the engine does
        // not know, so position 2 is the first one past the end.
        m_rig->engine->shortcuts = {
            Shortcut{QStringLiteral("F1"), QStringLiteral("CountMe"), {}, {}, 1000, false, false},
            Shortcut{QStringLiteral("F2"), QStringLiteral("NoSuchFunction"), {}, {}, 1000, false, false},
        };
        const Answer ran = get(QStringLiteral("/shortcut?id=0"));
        QCOMPARE(ran.status, 200);
        QCOMPARE(countCalls(), 1);
        QCOMPARE(m_lastOrigin, int(OriginApi));
        const Answer failed = get(QStringLiteral("/shortcut?id=1"));
        QCOMPARE(failed.status, 500);
        // Only the presence of a message is checked, as its wording belongs to the engine.
        QVERIFY(!failed.body.isEmpty());
        QCOMPARE(get(QStringLiteral("/shortcut?id=2")).status, 404);
    }

    // A browser that sends the shortcut for another site, and HEAD or OPTIONS, never run it.
    void foreignShortcutRequests_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("runs");
        // A request without browser headers is let through, as a simple HTTP client sends none of
        // them.
        QTest::addRow("plain") << QByteArray("GET") << QByteArray() << QByteArray() << 200 << 1;
        QTest::addRow("same origin") << QByteArray("GET") << QByteArray("Sec-Fetch-Site") << QByteArray("same-origin") << 200 << 1;
        QTest::addRow("cross-site") << QByteArray("GET") << QByteArray("Sec-Fetch-Site") << QByteArray("cross-site") << 403 << 0;
        // The value same-site is refused like cross-site: it covers other subdomains and ports of
        // the same site, and only same-origin means a page of this very server.
        QTest::addRow("same-site") << QByteArray("GET") << QByteArray("Sec-Fetch-Site") << QByteArray("same-site") << 403 << 0;
        QTest::addRow("foreign origin") << QByteArray("POST") << QByteArray("Origin") << QByteArray("http://evil.example") << 403 << 0;
        QTest::addRow("foreign referer") << QByteArray("GET") << QByteArray("Referer") << QByteArray("http://evil.example/x") << 403 << 0;
        // HEAD and OPTIONS are meant to have no side effects, so a shortcut must not run through
        // them even though the path and id are valid.
        QTest::addRow("head") << QByteArray("HEAD") << QByteArray() << QByteArray() << 405 << 0;
        QTest::addRow("options") << QByteArray("OPTIONS") << QByteArray() << QByteArray() << 405 << 0;
    }
    void foreignShortcutRequests()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, value);
        QFETCH(int, status);
        QFETCH(int, runs);
        m_rig->engine->shortcuts = {Shortcut{QStringLiteral("F1"), QStringLiteral("CountMe"), {}, {}, 1000, false, false}};
        QList<std::pair<QByteArray, QByteArray>> headers;
        // An empty name in the row means that no extra header is sent.
        if (!header.isEmpty())
            headers.append({header, value});
        QCOMPARE(get(QStringLiteral("/shortcut?id=0"), headers, verb).status, status);
        // The count is checked beside the status because a handler could run the shortcut first
        // and still answer with a refusal.
        QCOMPARE(countCalls(), runs);
    }

    // The pages keep the API's login: a section on the no-login list opens without it.
    void pagesKeepTheLogin()
    {
        ApiServer::AccessSettings access;
        access.password = QStringLiteral("secret");
        access.localWithoutLogin = false;
        access.noLoginPages = {QStringLiteral("tally")};
        m_server->setAccess(access);
        m_rig->engine->shortcuts = {Shortcut{QStringLiteral("F1"), QStringLiteral("CountMe"), {}, {}, 1000, false, false}};
        QCOMPARE(get(QStringLiteral("/")).status, 401);
        QCOMPARE(get(QStringLiteral("/controller")).status, 401);
        QCOMPARE(get(QStringLiteral("/shortcut?id=0")).status, 401);
        // The refused request must have been stopped before the shortcut ran, not merely answered
        // with 401.
        QCOMPARE(countCalls(), 0);
        QCOMPARE(get(QStringLiteral("/tally")).status, 200);
        // HTTP Basic login: user name, colon and password joined and encoded as Base64.
        const QByteArray login = "Basic " + QByteArray("admin:secret").toBase64();
        QCOMPARE(get(QStringLiteral("/shortcut?id=0"), {{"Authorization", login}}).status, 200);
        QCOMPARE(countCalls(), 1);
    }

    // The thumbnail fits a box of 256 by 144 and keeps the picture's shape. For 1920 x 1080 both
    // sides shrink by 7.5, giving 256 x 144. For 1080 x 1920 the height decides: 1920 to 144 is a
    // factor of 0.075, and 1080 x 0.075 is 81.
    void thumbnails_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("thumbnail");
        QTest::addRow("landscape") << QSize(1920, 1080) << QSize(256, 144);
        QTest::addRow("portrait") << QSize(1080, 1920) << QSize(81, 144);
    }
    void thumbnails()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, thumbnail);
        const QUuid shown = m_rig->key(2);
        // The provider returns a null image for keys other than the one shown, and the route turns
        // that into a 404.
        m_web->thumbnailProvider = [shown, picture](const QUuid &key) {
            QImage image;
            if (key == shown) {
                image = QImage(picture, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::blue);
            }
            return image;
        };
        const Answer answer = get(QStringLiteral("/thumbnail?key=") + shown.toString(QUuid::WithoutBraces));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.contentType, QStringLiteral("image/jpeg"));
        // Decoding explicitly as JPG checks that the body matches its declared type, and the
        // decoded size is the one a browser would see.
        QCOMPARE(QImage::fromData(answer.body, "JPG").size(), thumbnail);
        QCOMPARE(get(QStringLiteral("/thumbnail?key=") + m_rig->key(1).toString()).status, 404); // no picture
        // This text is no valid UUID, so it can match no input.
        QCOMPARE(get(QStringLiteral("/thumbnail?key=nothing")).status, 404);
    }

    // Program wins over preview; overlays count; the 1001st input has no tally.
    void tallyColours_data()
    {
        QTest::addColumn<bool>("program");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<int>("overlay"); // state of overlay channel 1 showing the input; 0 none
        QTest::addColumn<QString>("colour");
        QTest::addRow("program") << true << false << 0 << "#ff0000";
        QTest::addRow("preview") << false << true << 0 << "#00ff00";
        QTest::addRow("program and preview") << true << true << 0 << "#ff0000";
        // This colour stands for an input that is neither on program nor in preview; the test of
        // the inputs past the thousandth expects it too.
        QTest::addRow("neither") << false << false << 0 << "#1a3c75";
        // Overlay state 1 counts as program and state 2 as preview, even though the input is in
        // neither of the two main places.
        QTest::addRow("overlay on program") << false << false << 1 << "#ff0000";
        QTest::addRow("overlay on preview") << false << false << 2 << "#00ff00";
    }
    void tallyColours()
    {
        QFETCH(bool, program);
        QFETCH(bool, preview);
        QFETCH(int, overlay);
        QFETCH(QString, colour);
        // The state is set directly, without running switcher functions, so each row tests just
        // the mapping from state to colour.
        SwitcherState &state = m_rig->engine->mutableState();
        const QUuid key = m_rig->key(2);
        if (program)
            state.output = key;
        if (preview)
            state.preview = key;
        if (overlay) {
            state.overlays[0].input = key;
            state.overlays[0].state = overlay;
        }
        const QString query = QStringLiteral("?key=") + key.toString(QUuid::WithoutBraces);
        const Answer update = get(QStringLiteral("/tallyupdate/") + query);
        QCOMPARE(update.status, 200);
        QCOMPARE(update.contentType, QStringLiteral("text/javascript; charset=utf-8"));
        // The update is a script made of one call to tallyChange, so the whole body is compared
        // and not only the colour in it.
        QCOMPARE(update.body, QStringLiteral("tallyChange(\"%1\");").arg(colour).toUtf8());
        const QString page = QString::fromUtf8(get(QStringLiteral("/tally/") + query).body);
        // The page carries the current colour from its first load, so it does not have to wait for
        // an update to be right.
        QVERIFY(page.contains(QStringLiteral("var tallyColour = \"%1\";").arg(colour)));
        QVERIFY(page.contains(QStringLiteral("var tallyKey = \"%1\";").arg(key.toString(QUuid::WithoutBraces))));
    }

    // The 3 inputs from init() and 1000 more make 1003. Input 1001 is on program, yet its colour
    // is the neutral one. The list of states still has 1003 entries, so the limit shows in the
    // colour and not in the length.
    void inputsPastTheThousandthHaveNoTally()
    {
        m_rig->addInputs(1000, QStringLiteral("More"));
        m_rig->engine->mutableState().output = m_rig->key(1001);
        QCOMPARE(get(QStringLiteral("/tallyupdate?key=") + m_rig->key(1001).toString()).body,
                 QByteArray("tallyChange(\"#1a3c75\");"));
        QCOMPARE(control::tallyStates(*m_rig->engine).size(), 1003);
    }

    void tallyTextsAreEscaped()
    {
        m_rig->input(2).title = QStringLiteral("<Cam> & 2");
        const QString list = QString::fromUtf8(get(QStringLiteral("/tally")).body);
        // The link text is the input's number and its title. The title is escaped, while the key
        // in the link is written without braces.
        QVERIFY(list.contains(QStringLiteral("href=\"/tally/?key=%1\">2 &lt;Cam&gt; &amp; 2</a>")
                                  .arg(m_rig->key(2).toString(QUuid::WithoutBraces))));
        QVERIFY(list.contains(QStringLiteral("href=\"/tally/?key=%1\">1 Cam 1</a>")
                                  .arg(m_rig->key(1).toString(QUuid::WithoutBraces))));
        // Here the key is sent with its braces, so the page has to accept both spellings.
        const QString page = QString::fromUtf8(get(QStringLiteral("/tally?key=") + m_rig->key(2).toString()).body);
        QVERIFY(page.contains(QStringLiteral("<div id=\"label\">2 &lt;Cam&gt; &amp; 2</div>")));
    }

    void applicationNameIsEscaped()
    {
        // The application name is global to the process. It is put back before the checks, because
        // a failing QVERIFY returns at once and would leave the changed name to later tests.
        const QString name = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("A<B&C"));
        const QByteArray shortcuts = get(QStringLiteral("/")).body;
        const QByteArray list = get(QStringLiteral("/tally")).body;
        QCoreApplication::setApplicationName(name);
        QVERIFY(shortcuts.contains("<title>A&lt;B&amp;C - "));
        QVERIFY(list.contains("<title>A&lt;B&amp;C - "));
    }

    void styleSheetColours()
    {
        // A changed copy of the settings is applied to the running engine, and the sheet must
        // follow without a new controller. In hexadecimal 200 is c8, giving #0000c8, and 250, 250,
        // 120 give #fafa78. White text goes on the dark blue, near-black on the light yellow.
        Settings settings = m_rig->engine->settings();
        settings.displayPreviewColour = QColor(250, 250, 120); // light: near-black text
        settings.displayOutputColour = QColor(0, 0, 200);
        m_rig->engine->applySettings(settings);
        const QByteArray sheet = get(QStringLiteral("/web/style.css")).body;
        QVERIFY(sheet.contains("--program: #0000c8;"));
        QVERIFY(sheet.contains("--program-text: #ffffff;"));
        QVERIFY(sheet.contains("--preview: #fafa78;"));
        QVERIFY(sheet.contains("--preview-text: #0b0d0f;"));
    }

    // Every key the pages translate is in the list the catalogue tools read.
    void pageTextsReachTheCatalogues()
    {
        QByteArray pages;
        for (const char *name : {"index.html", "controller.html", "tally.html", "style.css"}) {
            // The files are read from the resources built into the program, so the check sees the
            // same text that the server can hand out.
            QFile file(QStringLiteral(":/web/") + QLatin1String(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), name);
            pages += file.readAll();
        }
        // These keys stand in no page file, so they are repeated by hand in the same notation. A
        // text added to such a page belongs here too, or the second loop below reports it as
        // listed but unused.
        pages += "{{tr:단축키}}{{tr:스위처}}{{tr:탈리 조명}}{{tr:입력을 고르세요}}"; // the pages made in code
        const QStringList listed = control::webControllerTexts();
        // Matches both the tr and the trjs form and captures the key up to the first closing
        // brace, so a key cannot contain that character.
        static const QRegularExpression key(QStringLiteral("\\{\\{(?:tr|trjs):([^}]*)\\}\\}"));
        QStringList found;
        for (auto it = key.globalMatch(QString::fromUtf8(pages)); it.hasNext();)
            found.append(it.next().captured(1));
        found.removeDuplicates();
        // The comparison goes both ways: this loop catches a text that a page uses but the list
        // lacks, the next one a listed text that no page uses any more.
        for (const QString &text : std::as_const(found))
            QVERIFY2(listed.contains(text), qPrintable(text));
        for (const QString &text : listed)
            QVERIFY2(found.contains(text), qPrintable(text));
    }

    // A real browser presses the first shortcut button: the shortcut cuts to the preview input.
    void browserShortcutButtonCuts()
    {
        if (HeadlessChromium::executable().isEmpty())
            QSKIP("chromium is not installed (tools/install-deps installs it)");
        m_rig->engine->shortcuts = {Shortcut{QStringLiteral("F1"), QStringLiteral("Cut"), {}, {}, 0, false, false}};
        // Program and preview start on different inputs, so seeing input 3 on program can only
        // come from the cut.
        m_rig->engine->mutableState().output = m_rig->key(1);
        m_rig->engine->mutableState().preview = m_rig->key(3);
        HeadlessChromium browser(m_base + QStringLiteral("/"));
        QVERIFY(browser.ok());
        // Loaded whole: the button's script has run too.
        QVERIFY(browser.waitForPage(m_base + QStringLiteral("/")));
        QCOMPARE(browser.evaluate(QStringLiteral("document.querySelectorAll('button.shortcut').length")).toInt(), 1);
        browser.evaluate(QStringLiteral("document.querySelector('button.shortcut').click()"));
        // The click returns before its request has been served. Polling keeps the event loop
        // running, so the server in this process can take the request and run the shortcut.
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->engine->inputNumber(m_rig->state().output), 3, 10000);
    }

    // The switcher page draws the inputs from the state document and a press on a preview button
    // puts that input on preview.
    void browserSwitcherPage()
    {
        if (HeadlessChromium::executable().isEmpty())
            QSKIP("chromium is not installed (tools/install-deps installs it)");
        HeadlessChromium browser(m_base + QStringLiteral("/controller"));
        QVERIFY(browser.ok());
        QVERIFY(browser.waitForPage(m_base + QStringLiteral("/controller")));
        // The buttons are drawn by script once the state has been fetched, which can be after the
        // page counts as loaded, hence the polling for the three inputs of init().
        QTRY_VERIFY_WITH_TIMEOUT(browser.evaluate(QStringLiteral("document.querySelectorAll('#preview button').length")).toInt() == 3, 15000);
        // The script counts buttons from 0, so index 1 is input 2.
        browser.evaluate(QStringLiteral("document.querySelectorAll('#preview button')[1].click()"));
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->state().preview, m_rig->key(2), 10000);
        // The next load marks it.
        QTRY_VERIFY_WITH_TIMEOUT(
            browser.evaluate(QStringLiteral("document.querySelectorAll('#preview button')[1].className")).toString().contains(QLatin1String("preview")),
            10000);
    }

    // The tally page of input 2 shows its preview colour and turns to the program colour after a
    // Cut, with no reload.
    void browserTallyFollowsCut()
    {
        if (HeadlessChromium::executable().isEmpty())
            QSKIP("chromium is not installed (tools/install-deps installs it)");
        m_rig->engine->mutableState().output = m_rig->key(1);
        m_rig->engine->mutableState().preview = m_rig->key(2);
        HeadlessChromium browser(m_base + QStringLiteral("/tally/?key=") + m_rig->key(2).toString(QUuid::WithoutBraces));
        QVERIFY(browser.ok());
        // The computed style is asked for, as it gives the colour really shown, in the rgb() form,
        // wherever it was set.
        const QString background = QStringLiteral("getComputedStyle(document.body).backgroundColor");
        QTRY_COMPARE_WITH_TIMEOUT(browser.evaluate(background).toString(), QStringLiteral("rgb(0, 255, 0)"), 15000);
        // The Cut is called on the engine and not through the page, so the browser can learn of it
        // only through its own updates. The state is already changed when the call returns, which
        // is why the next line compares without waiting.
        QVERIFY(m_rig->call(QStringLiteral("Cut"), {}, {}, QStringLiteral("0")).ok);
        QCOMPARE(m_rig->state().output, m_rig->key(2));
        QTRY_COMPARE_WITH_TIMEOUT(browser.evaluate(background).toString(), QStringLiteral("rgb(255, 0, 0)"), 10000);
        // Near-black label on green was white on red: white reads on pure red.
        QCOMPARE(browser.evaluate(QStringLiteral("document.getElementById('label').style.color")).toString(),
                 QStringLiteral("rgba(255, 255, 255, 0.8)"));
    }

    // A page of another site that calls the shortcut route from a real browser is refused.
    void browserForeignPageIsRefused()
    {
        if (HeadlessChromium::executable().isEmpty())
            QSKIP("chromium is not installed (tools/install-deps installs it)");
        m_rig->engine->shortcuts = {Shortcut{QStringLiteral("F1"), QStringLiteral("CountMe"), {}, {}, 1000, false, false}};
        QHttpServer other;
        other.route(QStringLiteral("/page.html"), [] { return QHttpServerResponse(QByteArray("text/html"), QByteArray("<!doctype html><p>x")); });
        const quint16 port = other.listen(QHostAddress::LocalHost);
        // A port of 0 means that listening failed.
        QVERIFY(port != 0);
        const QString foreignPage = QStringLiteral("http://localhost:%1/page.html").arg(port);
        HeadlessChromium browser(foreignPage);
        QVERIFY(browser.ok());
        QVERIFY(browser.waitForPage(foreignPage));
        // With no-cors the browser sends the request and resolves the promise whatever the status,
        // hiding the answer from the script. So the text sent proves only that the request got an
        // answer, and the refusal has to be read from the count.
        const QString send = QStringLiteral("fetch('%1/shortcut?id=0', {mode: 'no-cors'}).then(() => 'sent', () => 'failed')").arg(m_base);
        QCOMPARE(browser.evaluate(send).toString(), QStringLiteral("sent"));
        // The answer has already arrived at this point, so a shortcut that had run would be
        // counted.
        QCOMPARE(countCalls(), 0);
        // The same request from a page of the API server itself runs.
        HeadlessChromium own(m_base + QStringLiteral("/"));
        QVERIFY(own.ok());
        QVERIFY(own.waitForPage(m_base + QStringLiteral("/")));
        // The counterpart to the refusal: the same shortcut runs when the page comes from the API
        // server. Without it, a count of 0 above could also mean that the shortcut never worked.
        QCOMPARE(own.evaluate(QStringLiteral("fetch('/shortcut?id=0').then(a => a.status)")).toInt(), 200);
        QCOMPARE(countCalls(), 1);
    }
};

VASK_TEST_CLASS(WebControllerTest)
#include "tst_webcontroller.moc"
