// The guest, phone-camera and screen pages in headless Chromium with fake devices, served by
// the call server over TLS on loopback. The test plays the switcher: it answers "join" and
// sends the offer of a host peer that runs in a second browser and sends a green return picture.
#include "api/headlesschromium.h"
#include "call/callserver.h"
#include "common/testmain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using call::CallServer;
using testing::HeadlessChromium;

namespace {

// Every browser in these tests gets these switches. The fake devices and the fake prompt let
// capture start with nobody to click, the certificate switch accepts the server's TLS on loopback,
// and the autoplay switch matters because pages driven by script get no user gesture.
const QStringList kBrowserMedia{QStringLiteral("--use-fake-device-for-media-stream"),
                                QStringLiteral("--use-fake-ui-for-media-stream"),
                                QStringLiteral("--ignore-certificate-errors"),
                                QStringLiteral("--autoplay-policy=no-user-gesture-required")};

// Compact JSON doubles as a JavaScript object literal, so the result can be put straight into a
// script given to evaluate().
QString json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A text as a script's string literal.
QString jsString(const QString &text)
{
    // QJsonDocument holds an array or object at the top, not a bare string, so the text is wrapped
    // in a one-element array and the brackets are cut off again. A text a"b becomes ["a\"b"] and
    // then "a\"b", already quoted and escaped.
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// The host side of the call: one video line that sends a green picture and receives the
// participant's, one audio line that receives. Its offer carries every candidate.
const char kHostOffer[] = R"JS((async () => {
  const canvas = document.createElement('canvas');
  canvas.width = 640; canvas.height = 360;
  const ctx = canvas.getContext('2d');
  setInterval(() => { ctx.fillStyle = '#00c000'; ctx.fillRect(0, 0, 640, 360); }, 33);
  const pc = new RTCPeerConnection({ bundlePolicy: 'max-bundle' });
  window.__pc = pc;
  pc.addTransceiver(canvas.captureStream(30).getVideoTracks()[0], { direction: 'sendrecv' });
  pc.addTransceiver('audio', { direction: 'recvonly' });
  await pc.setLocalDescription(await pc.createOffer());
  await new Promise(done => {
    pc.onicegatheringstatechange = () => { if (pc.iceGatheringState === 'complete') done(); };
    setTimeout(done, 5000);
  });
  return pc.localDescription.sdp;
})())JS";

// The aspect of the participant's picture once frames arrive: the sender may start smaller
// while its bit rate ramps up, never in another shape.
const char kHostReceived[] = R"JS((async () => {
  if (!window.__pc || window.__pc.connectionState !== 'connected') return '';
  let shape = '';
  (await window.__pc.getStats()).forEach(s => {
    if (s.type === 'inbound-rtp' && s.kind === 'video' && s.framesDecoded > 0 && s.frameWidth > 0)
      shape = s.frameWidth * 9 === s.frameHeight * 16 ? '16:9' : s.frameWidth + 'x' + s.frameHeight;
  });
  return shape;
})())JS";

// Plays the switcher for one participant page: answers its join with joined, sends the host's
// offer and passes the answer and candidates to the host peer.
class Switcher : public QObject
{
public:
    // Build it before the participant page opens: a page that joins by itself would otherwise send
    // its join with nobody listening. The server and host browser are held by reference and have
    // to outlive this object.
    Switcher(CallServer &server, HeadlessChromium &host, QJsonObject joined)
        : m_server(server), m_host(host), m_joined(std::move(joined))
    {
        // With this as the context, the connection ends when the Switcher is destroyed, so a later
        // test's messages don't reach it. Guests are not told apart here, which means one
        // participant page at a time.
        connect(&server, &CallServer::guestMessage, this, [this](int guest, const QJsonObject &message) {
            // Kept before any branch runs, so types that get no answer here, such as chat, status
            // and restart, can still be looked up by the tests.
            m_received.append(message);
            const QString type = message.value(QLatin1String("t")).toString();
            if (type == QLatin1String("join")) {
                m_guest = guest;
                // The page gets joined before the offer. The offer follows only when the host
                // script returns, and that script waits for its candidates for up to 5 seconds.
                m_server.send(guest, m_joined);
                // Each join runs the script again and puts a new peer in window.__pc. Answers and
                // candidates that follow go to that newest peer.
                const QString offer = m_host.evaluate(QLatin1String(kHostOffer)).toString();
                // The description is nested: the outer sdp holds an object with type and sdp,
                // which is the form the browser's own call takes. The answer comes back in the
                // same shape, so tests read sdp twice to reach its text.
                m_server.send(guest, {{"t", "sdp"}, {"sid", 1}, {"sdp", QJsonObject{{"type", "offer"}, {"sdp", offer}}}});
            } else if (type == QLatin1String("sdp")) {
                // The promise resolves to undefined, so then() turns it into a plain true for
                // evaluate() to return.
                m_host.evaluate(QStringLiteral("window.__pc.setRemoteDescription(%1).then(() => true)")
                                    .arg(json(message.value(QLatin1String("sdp")).toObject())));
            } else if (type == QLatin1String("ice")) {
                // A candidate the browser refuses gives false instead of a rejected promise. The
                // result is not looked at; a call that can't connect shows up in the tests as a
                // picture that never arrives.
                m_host.evaluate(QStringLiteral("window.__pc.addIceCandidate(%1).then(() => true, () => false)")
                                    .arg(json(message.value(QLatin1String("candidate")).toObject())));
            }
        });
    }

    // Stays 0 until a join has come in, which is what the tests poll for.
    int guest() const { return m_guest; }
    // The earliest message of the type, or an empty object when none has arrived. Tests use
    // isEmpty() on the result as "not yet", and a later message of the same type does not change
    // what they get.
    QJsonObject first(const QString &type) const
    {
        for (const QJsonObject &message : m_received) {
            if (message.value(QLatin1String("t")).toString() == type)
                return message;
        }
        return {};
    }
    // In order of arrival. Each call builds a new list, so a polling test has to call it again to
    // see messages that came in meanwhile.
    QList<QJsonObject> all(const QString &type) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &message : m_received) {
            if (message.value(QLatin1String("t")).toString() == type)
                found.append(message);
        }
        return found;
    }

private:
    CallServer &m_server;
    HeadlessChromium &m_host;
    QJsonObject m_joined;
    QList<QJsonObject> m_received;
    int m_guest = 0;
};

// The joined reply for the camera and screen pages. Tests compare against its values: the tally
// starts in state program with #123456, the return picture is labelled PGM, and the media part
// serves cameraPage() as the base of its config messages. Change them together with those checks.
QJsonObject remoteJoined(const QString &kind, int width, int height)
{
    return {{"t", "joined"},
            {"app", "VASK"},
            {"host", "VASK"},
            {"iceServers", QJsonArray()},
            {"maxKbps", 0},
            {"lowLatency", true},
            {"kind", kind},
            {"title", "<b>Remote</b>"},
            {"icePolicy", "all"},
            {"media", QJsonObject{{"w", width}, {"h", height}, {"fps", 30}, {"kbps", 2500}, {"audio", true},
                                  {"ret", QJsonObject{{"enabled", true}, {"label", "PGM"}, {"view", "Program"}}}}},
            {"tally", QJsonObject{{"state", "program"}, {"program", "#123456"}, {"preview", "#654321"},
                                  {"programText", "#ffffff"}, {"previewText", "#0b0d0f"}}}};
}

// The keys of each language block of a page script's string table ("    ko: {" .. "    }").
QHash<QString, QSet<QString>> textKeys(const QString &resource)
{
    QFile file(resource);
    // An empty result is not reported here; the count of seven languages in textTables() catches
    // it.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString script = QString::fromUtf8(file.readAll());
    QHash<QString, QSet<QString>> keys;
    // Relies on the script's layout: a block opens and closes at exactly four spaces. The lazy
    // match ends at the first closing brace on that indentation, so braces indented deeper stay
    // inside the block. The language names are a fixed list, and a new language has to be added to
    // it to be counted.
    static const QRegularExpression block(QStringLiteral("\\n    (ko|en|ja|zh|de|fr|es): \\{(.*?)\\n    \\}"),
                                          QRegularExpression::DotMatchesEverythingOption);
    // A key is letters and underscores followed by a colon, one space and a single quote. Keys
    // with digits, or with texts in other quotes, are not found and would show up as a difference
    // in textTables().
    static const QRegularExpression key(QStringLiteral("(?:^|[\\s,{])([A-Za-z_]+): '"));
    for (auto match = block.globalMatch(script); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // The operator creates the set on first sight, so a language with an empty block still
        // counts as a table. The reference holds through the inner loop because nothing is
        // inserted into keys meanwhile.
        QSet<QString> &set = keys[found.captured(1)];
        for (auto inner = key.globalMatch(found.captured(2)); inner.hasNext();)
            set.insert(inner.next().captured(1));
    }
    return keys;
}

} // namespace

// All tests share one server, started once on a free port. Tests that need a call open their own
// browsers as locals, so each page is gone before the next test listens to the server; languages()
// alone uses the shared browser.
class CallPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A skip here skips every test of the class, including textTables(), which needs no
        // browser.
        if (HeadlessChromium::executable().isEmpty())
            QSKIP("chromium is not installed");
        call::ServerConfig config;
        // Port 0 lets the system choose a free one, so runs side by side don't collide. base()
        // asks the server for the real number after the start.
        config.port = 0;
        // Browsers hand out camera, microphone and screen only in a secure context, and base()
        // builds https addresses to match.
        config.https = true;
        config.localTls = true;
        QString error;
        QVERIFY2(m_server.start(config, &error), qPrintable(error));
    }

    // Every text key of the pages in all seven languages; the guest page's error texts of the
    // relay and the switcher are the server's own in Korean.
    void textTables_data()
    {
        // The keys are written out by hand instead of being taken from one language's table, so a
        // text that is gone from all seven languages is noticed too.
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QStringList>("keys");
        QTest::addRow("guest") << ":/call/guest.js"
                               << QStringList{"title", "lead", "cameraOff", "permAllow", "retry", "name", "namePh", "password",
                                              "passwordPh", "camera", "mic", "hint", "join", "waiting", "chat", "close",
                                              "message", "send", "settings", "echo", "noise", "agc", "apply", "leave",
                                              "endedTitle", "rejoin", "needName", "lostTitle", "lostText", "noServer",
                                              "pillHost", "joinedChat", "cannotJoin", "replaced", "hostEnded", "connected",
                                              "reconnecting", "failedRetry", "slow", "leftTitle", "leftText", "notSecure",
                                              "allowBrowser", "noMedia"};
        QTest::addRow("remote") << ":/call/remote.js"
                                << QStringList{"pipShow", "pipHide", "pipTap", "screenTitle", "phoneScreenTitle",
                                               "connecting", "connected", "reconnecting", "slow", "waitingHost", "noServer",
                                               "switchCam", "micOn", "micOff", "torch", "zoom", "rotate", "ok", "startShare",
                                               "stopShare", "shareAgain", "shareLead", "shareAudio", "noAudio",
                                               "stoppedTitle", "stoppedText", "notSecure", "cameraTitle", "cameraText",
                                               "retry", "noShareMobile", "noShare", "noShareTitle", "linkGoneTitle",
                                               "linkGoneText", "replacedTitle", "replacedText", "reconnectBtn", "endedTitle",
                                               "endedText", "blocked", "noLinkTitle", "noLinkText"};
    }
    void textTables()
    {
        QFETCH(QString, resource);
        QFETCH(QStringList, keys);
        const QHash<QString, QSet<QString>> tables = textKeys(resource);
        // Without this check an unreadable resource would give no tables, and the loop below would
        // pass with nothing compared.
        QCOMPARE(tables.size(), 7);
        const QSet<QString> wanted(keys.cbegin(), keys.cend());
        const QSet<QString> errors{"err_blocked", "err_password", "err_room", "err_offline", "err_auth"};
        for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
            QSet<QString> expected = wanted;
            // The guest table has 44 keys in Korean and 49 in each other language, the five error
            // texts being added. The remote table has the same keys in all seven.
            if (resource.contains(QLatin1String("guest")) && it.key() != QLatin1String("ko"))
                expected |= errors;
            // Compared as whole sets, so a key too many fails just like a key too few. A new text
            // goes into every language block and into the list above.
            QCOMPARE(it.value(), expected);
        }
    }

    // The language each page takes, and one text of each page in it, before any connection.
    void languages_data()
    {
        // The lang column is what the address asks for and htmlLang what the page settles on. They
        // differ where a region is dropped or a language falls back to English.
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("htmlLang");
        QTest::addColumn<QString>("join");       // the guest page's join button
        QTest::addColumn<QString>("startShare"); // the screen page's start button
        QTest::addColumn<QString>("noLink");     // the camera page without a secret
        QTest::addRow("ko") << "ko" << "ko" << "참가" << "화면 공유 시작" << "링크가 올바르지 않습니다";
        QTest::addRow("en") << "en-GB" << "en" << "Join" << "Start sharing" << "The link is not valid";
        QTest::addRow("ja") << "ja" << "ja" << "参加" << "画面共有を開始" << "リンクが正しくありません";
        // The page reports zh-CN as its language, while the string table that textKeys() reads is
        // named zh.
        QTest::addRow("zh-CN") << "zh-CN" << "zh-CN" << "加入" << "开始共享屏幕" << "链接无效";
        // The underscore form has to work like de-AT, and the region is dropped.
        QTest::addRow("de") << "de_AT" << "de" << "Beitreten" << "Teilen starten" << "Der Link ist ungültig";
        QTest::addRow("fr") << "fr" << "fr" << "Rejoindre" << "Partager l’écran" << "Le lien n’est pas valide";
        QTest::addRow("es") << "es-419" << "es" << "Unirse" << "Compartir pantalla" << "El enlace no es válido";
        // The Chinese texts are Simplified, so a Traditional Chinese reader gets English instead.
        QTest::addRow("zh-TW is English") << "zh-TW" << "en" << "Join" << "Start sharing" << "The link is not valid";
        // The script part Hans decides here; going by the region HK alone would suggest
        // Traditional.
        QTest::addRow("Simplified with Hong Kong") << "zh-Hans-HK" << "zh-CN" << "加入" << "开始共享屏幕" << "链接无效";
        QTest::addRow("unknown is English") << "pt-BR" << "en" << "Join" << "Start sharing" << "The link is not valid";
    }
    void languages()
    {
        QFETCH(QString, lang);
        QFETCH(QString, htmlLang);
        QFETCH(QString, join);
        QFETCH(QString, startShare);
        QFETCH(QString, noLink);
        HeadlessChromium &browser = page();
        QVERIFY(browser.ok());
        // The three addresses differ on purpose. The screen page gets a made-up secret in the
        // fragment so that it shows its start button, while the camera page gets none so that it
        // shows its notice about the link.
        const struct
        {
            QString path;
            QString element;
            QString text;
        } pages[] = {{QStringLiteral("/?lang=%1"), QStringLiteral("joinButton"), join},
                     {QStringLiteral("/screen?lang=%1#p=nobody"), QStringLiteral("startButton"), startShare},
                     {QStringLiteral("/cam?lang=%1"), QStringLiteral("noticeTitle"), noLink}};
        for (const auto &each : pages) {
            const QString url = base() + each.path.arg(lang);
            // The address goes through jsString() so that it is quoted and escaped as a script
            // string.
            browser.evaluate(QStringLiteral("location.href = %1").arg(jsString(url)));
            // The wait is for the address without its fragment: "/screen?lang=ko#p=nobody" is
            // awaited as "/screen?lang=ko". It has to come before the language check, since the
            // page being left already has the same language and would satisfy that check at once.
            QVERIFY(browser.waitForPage(url.section(QLatin1Char('#'), 0, 0)));
            // Polled, because the page's script sets the language. The text below is then read
            // once without waiting, so the page must have filled it in by the time the language
            // shows.
            QVERIFY(QTest::qWaitFor([&] { return browser.evaluate(QStringLiteral("document.documentElement.lang")).toString() == htmlLang; }, 5000));
            QCOMPARE(browser.evaluate(QStringLiteral("document.getElementById('%1').textContent").arg(each.element)).toString(),
                     each.text);
        }
    }

    // The guest page joins with the link's password, answers the offer, shows the green return
    // picture and sends its own; names, chat and server texts stay text.
    void guestCall()
    {
        // A blank page is enough for the host: its whole peer is set up by the scripts the
        // Switcher and the tests evaluate in it.
        HeadlessChromium host(QStringLiteral("about:blank"), kBrowserMedia);
        QVERIFY(host.ok());
        Switcher switcher(m_server, host,
                          {{"t", "joined"}, {"app", "VASK"}, {"host", "VASK"}, {"iceServers", QJsonArray()}, {"maxKbps", 1500},
                           {"lowLatency", true}});
        // The name decodes to <b>Ann</b>, to show that markup travels as plain text. The password
        // sits in the fragment, which a browser leaves out of its page request, so it reaches the
        // server only through the join message checked below.
        HeadlessChromium guest(base() + QStringLiteral("/?name=%3Cb%3EAnn%3C%2Fb%3E&autojoin=1&stamp=1&lang=en#p=12345678"),
                               kBrowserMedia);
        QVERIFY(guest.ok());
        // qWaitFor keeps the event loop running while it polls, which is what lets the server and
        // the Switcher do their part of the call.
        QVERIFY(QTest::qWaitFor([&] { return switcher.guest() != 0; }, 30000));
        const QJsonObject join = switcher.first(QStringLiteral("join"));
        QCOMPARE(join.value("password").toString(), QStringLiteral("12345678"));
        QCOMPARE(join.value("name").toString(), QStringLiteral("<b>Ann</b>"));
        QVERIFY(!join.contains("room"));
        // The script gives an empty text until the peer is connected and a video frame has been
        // decoded, so anything else means pictures arrive.
        QVERIFY(QTest::qWaitFor([&] { return !host.evaluate(QLatin1String(kHostReceived)).toString().isEmpty(); }, 30000));
        // The shape is compared, not the size: 640x360 passes because 640 * 9 and 360 * 16 are
        // both 5760, and so does 1280x720. Any other shape would come back as its size and be
        // shown in the failure.
        QCOMPARE(host.evaluate(QLatin1String(kHostReceived)).toString(), QStringLiteral("16:9"));
        // No wait is needed here: the picture seen above can't arrive before the answer did.
        const QString answer = switcher.first(QStringLiteral("sdp")).value("sdp").toObject().value("sdp").toString();
        // The character classes stop at line ends, so stereo=1 has to stand in a format line
        // itself and not somewhere later in the answer.
        QVERIFY2(QRegularExpression(QStringLiteral("a=fmtp:\\d+ [^\\r\\n]*stereo=1[^\\r\\n]*")).match(answer).hasMatch(), qPrintable(answer));
        QVERIFY(answer.contains(QLatin1String("maxaveragebitrate=64000")));
        QVERIFY(QTest::qWaitFor([&] {
            return guest.evaluate(QStringLiteral("(window.__callStats() || {video: {}}).video.decoded > 0")).toBool();
        }, 30000));
        // The width of the canvas in kHostOffer, so the two change together.
        QCOMPARE(guest.evaluate(QStringLiteral("document.getElementById('remote').videoWidth")).toInt(), 640);
        QCOMPARE(guest.evaluate(QStringLiteral("document.getElementById('pill').className")).toString(), QStringLiteral("pill good"));
        QVERIFY(guest.evaluate(QStringLiteral("document.getElementById('callScreen').hidden")).toBool() == false);
        QVERIFY(guest.evaluate(QStringLiteral("document.getElementById('brand').textContent")).toString() == QStringLiteral("VASK CONNECT"));

        // The guest's own line goes out trimmed and marks nothing unread; the joining notice neither.
        guest.evaluate(QStringLiteral("document.getElementById('chatInput').value = '  hello  ';"
                                      "document.getElementById('chatForm').requestSubmit(); true"));
        QVERIFY(QTest::qWaitFor([&] { return !switcher.first(QStringLiteral("chat")).isEmpty(); }, 10000));
        QCOMPARE(switcher.first(QStringLiteral("chat")).value("text").toString(), QStringLiteral("hello"));
        // Read only after the chat line has reached the switcher, so the page has already dealt
        // with its own message.
        QVERIFY(guest.evaluate(QStringLiteral("document.getElementById('unread').hidden")).toBool());
        // Both the sender's name and the text carry markup, since the page shows both.
        m_server.send(switcher.guest(), {{"t", "chat"}, {"from", "<img src=x onerror=alert(1)>"}, {"text", "<b>hi</b>"}});
        QVERIFY(QTest::qWaitFor([&] {
            return guest.evaluate(QStringLiteral("document.getElementById('chatList').textContent")).toString().contains(QLatin1String("<b>hi</b>"));
        }, 10000));
        // The text check above proves the tags are visible as written; this one proves that no
        // elements were made from them.
        QCOMPARE(guest.evaluate(QStringLiteral("document.querySelectorAll('#chatList img, #chatList b').length")).toInt(), 0);
        // The counterpart of the earlier check: a line from the other side does mark the chat
        // unread.
        QVERIFY(!guest.evaluate(QStringLiteral("document.getElementById('unread').hidden")).toBool());

        m_server.send(switcher.guest(), {{"t", "ended"}});
        QVERIFY(QTest::qWaitFor([&] {
            return guest.evaluate(QStringLiteral("document.getElementById('endedText').textContent")).toString() == QStringLiteral("The host ended the call.");
        }, 10000));
    }

    // A refused join shows the server's words as text, the page's own for a known code.
    void guestRefused()
    {
        // The code weird is one the page doesn't know, so the server's message is shown as it
        // came. For password the Korean message gives way to the page's own English text.
        for (const auto &[code, message, shown] :
             {std::tuple{"weird", "<i>no</i>", "<i>no</i>"}, std::tuple{"password", "비밀번호가 맞지 않습니다.", "The password is not correct."}}) {
            // Created before the page opens and anew for each case, so its first entry belongs to
            // this page. No Switcher exists in this test, so the join stays unanswered until the
            // error is sent.
            QSignalSpy messages(&m_server, &CallServer::guestMessage);
            HeadlessChromium guest(base() + QStringLiteral("/?autojoin=1&stamp=1&name=Ann&lang=en#p=1"), kBrowserMedia);
            QVERIFY(QTest::qWaitFor([&] { return !messages.isEmpty(); }, 30000));
            // The first argument of the first recorded signal is the guest's number, which the
            // reply is addressed to.
            m_server.send(messages.at(0).at(0).toInt(), {{"t", "error"}, {"code", code}, {"message", message}});
            QVERIFY(QTest::qWaitFor([&] {
                return guest.evaluate(QStringLiteral("document.getElementById('formError').textContent")).toString() == QLatin1String(shown);
            }, 10000));
            QCOMPARE(guest.evaluate(QStringLiteral("document.querySelectorAll('#formError i').length")).toInt(), 0);
        }
    }

    // A refused join: the link is gone for good, or the page waits and comes back by itself.
    void cameraRefused_data()
    {
        // The element column says where the page speaks: a link that is gone replaces the page
        // with a notice, while a refusal that may pass only changes the status line.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("comesBack");
        QTest::addRow("wrong secret") << "password" << "noticeTitle" << "This link no longer works" << false;
        QTest::addRow("input not open") << "offline" << "status" << "This input is not open in %1 yet. Trying again in a moment." << true;
        QTest::addRow("too many tries") << "blocked" << "status" << "Too many wrong attempts. Trying again automatically in a moment."
                                        << false;
    }
    void cameraRefused()
    {
        QFETCH(QString, code);
        QFETCH(QString, element);
        QFETCH(QString, text);
        QFETCH(bool, comesBack);
        // Collects one entry per attempt, so its size tells whether the page came back.
        QList<int> joins;
        // Refuses every join in the same way, also the repeated ones. It is connected before the
        // page opens so that the first attempt is answered too.
        const QMetaObject::Connection refuse = connect(&m_server, &CallServer::guestMessage, this, [&](int guest, const QJsonObject &message) {
            if (message.value("t").toString() != QLatin1String("join"))
                return;
            joins.append(guest);
            // The markup in the message must not show: for these three codes the page is expected
            // to use its own words.
            m_server.send(guest, {{"t", "error"}, {"code", code}, {"message", "<i>refused</i>"}});
        });
        HeadlessChromium phone(base() + QStringLiteral("/cam?stamp=1&lang=en#p=old-token"), kBrowserMedia);
        QVERIFY(phone.ok());
        // Only the offline text has a place for the application's name. The other two come through
        // arg() unchanged, with a warning from Qt in the log.
        const QString expected = text.arg(QCoreApplication::applicationName());
        QVERIFY(QTest::qWaitFor([&] {
            return phone.evaluate(QStringLiteral("document.getElementById('%1').textContent").arg(element)).toString() == expected;
        }, 30000));
        // "offline" comes back after 5 s; a gone link never, a blocked address only after a minute.
        QTest::qWait(7000);
        disconnect(refuse);
        // The first join is always one entry, so more than one means a retry. Seven seconds leave
        // room for the offline retry after five and end well before a blocked page would try
        // again.
        QCOMPARE(joins.size() > 1, comesBack);
    }

    // The phone camera page: test picture at the media size, tally colours, return picture.
    void cameraPage()
    {
        HeadlessChromium host(QStringLiteral("about:blank"), kBrowserMedia);
        QVERIFY(host.ok());
        // The page is told to send 1280x720, which gives the host's shape check its 16:9.
        Switcher switcher(m_server, host, remoteJoined(QStringLiteral("Camera"), 1280, 720));
        HeadlessChromium phone(base() + QStringLiteral("/cam?stamp=1&mobile=1&lang=en#p=secret-token"), kBrowserMedia);
        QVERIFY(phone.ok());
        QVERIFY(QTest::qWaitFor([&] { return switcher.guest() != 0; }, 30000));
        const QJsonObject join = switcher.first(QStringLiteral("join"));
        QCOMPARE(join.value("role").toString(), QStringLiteral("cam"));
        QVERIFY(!join.contains("room")); // rooms are the relay's: its links carry one in the path
        QCOMPARE(join.value("password").toString(), QStringLiteral("secret-token"));
        // The address carries no name, so the page has to come up with one itself.
        QVERIFY(!join.value("name").toString().isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return host.evaluate(QLatin1String(kHostReceived)).toString() == QLatin1String("16:9"); }, 30000));
        // The program colour of remoteJoined() in the form the browser reports: #123456 is 18, 52,
        // 86.
        QCOMPARE(phone.evaluate(QStringLiteral("getComputedStyle(document.getElementById('tally')).borderTopColor")).toString(),
                 QStringLiteral("rgb(18, 52, 86)"));
        QCOMPARE(phone.evaluate(QStringLiteral("document.getElementById('onAir').textContent")).toString(), QStringLiteral("ON AIR"));
        QCOMPARE(phone.evaluate(QStringLiteral("document.getElementById('brand').textContent")).toString(), QCoreApplication::applicationName() + QStringLiteral(" CAPTURE"));
        // Decoded frames alone are not enough: the small return picture also has to be on view.
        QVERIFY(QTest::qWaitFor([&] {
            return phone.evaluate(QStringLiteral("(() => { const s = window.__remoteStats(); return !!s && s.pip.shown && s.pip.decoded > 0; })()")).toBool();
        }, 30000));
        const QString colour = phone.evaluate(QStringLiteral("window.__remoteStats().pipColor")).toString();
        // The colour reads #rrggbb, so positions 3 and 1 are green and red. The host paints
        // #00c000, that is green 192 and red 0; the limits of 150 and 60 leave room for what video
        // coding does to colours.
        QVERIFY2(colour.size() == 7 && colour.mid(3, 2).toInt(nullptr, 16) > 150 && colour.mid(1, 2).toInt(nullptr, 16) < 60, qPrintable(colour));
        QCOMPARE(phone.evaluate(QStringLiteral("document.getElementById('pipLabel').textContent")).toString(), QStringLiteral("PGM"));
        QVERIFY(!switcher.all(QStringLiteral("status")).isEmpty());

        // A new bit rate alone changes the sender; sound switched off takes the camera again
        // and asks for a new offer, since a track went.
        QJsonObject media = remoteJoined(QStringLiteral("Camera"), 1280, 720).value("media").toObject();
        // The media object is changed in place, so the second config below still carries 1200 and
        // differs from the first only in its sound.
        media.insert("kbps", 1200);
        m_server.send(switcher.guest(), {{"t", "config"}, {"media", media}});
        // That something doesn't happen can only be checked after a fixed wait; polling would
        // succeed at once.
        QTest::qWait(2000);
        QVERIFY(switcher.all(QStringLiteral("restart")).isEmpty());
        media.insert("audio", false);
        m_server.send(switcher.guest(), {{"t", "config"}, {"media", media}});
        // The Switcher only records the restart and sends no new offer, so the checks that follow
        // need nothing but the message channel and the page itself.
        QVERIFY(QTest::qWaitFor([&] { return !switcher.all(QStringLiteral("restart")).isEmpty(); }, 10000));

        // Tally and settings from the switcher; hiding the return picture tells it.
        m_server.send(switcher.guest(), {{"t", "tally"}, {"state", "preview"}, {"program", "#123456"}, {"preview", "#654321"}});
        // The preview colour this time: #654321 is 101, 67, 33.
        QVERIFY(QTest::qWaitFor([&] {
            return phone.evaluate(QStringLiteral("getComputedStyle(document.getElementById('tally')).borderTopColor")).toString()
                == QStringLiteral("rgb(101, 67, 33)");
        }, 10000));
        QCOMPARE(phone.evaluate(QStringLiteral("document.getElementById('onAir').textContent")).toString(), QStringLiteral("PREVIEW"));
        phone.evaluate(QStringLiteral("window.__pip.hide()"));
        QVERIFY(QTest::qWaitFor([&] {
            for (const QJsonObject &status : switcher.all(QStringLiteral("status"))) {
                // The default of true makes a status without an "on" value count as still shown,
                // so only an explicit false ends the wait.
                if (status.value("state").toString() == QLatin1String("pip") && !status.value("on").toBool(true))
                    return true;
            }
            return false;
        }, 10000));
        QVERIFY(phone.evaluate(QStringLiteral("document.getElementById('pip').hidden")).toBool());
        // With the picture hidden, the button that brings it back has to be there, or the user
        // could not undo it.
        QVERIFY(!phone.evaluate(QStringLiteral("document.getElementById('pipShow').hidden")).toBool());

        m_server.send(switcher.guest(), {{"t", "replaced"}});
        QVERIFY(QTest::qWaitFor([&] {
            return phone.evaluate(QStringLiteral("document.getElementById('noticeTitle').textContent")).toString() == QStringLiteral("Another device connected");
        }, 10000));
    }

    // Phones encode H.264 in hardware: the camera page puts the offer's H.264 formats first,
    // packetization mode 1 and constrained baseline before the rest, and sends H.264.
    void cameraPrefersH264()
    {
        HeadlessChromium host(QStringLiteral("about:blank"), kBrowserMedia);
        QVERIFY(host.ok());
        // Some Chromium builds come without H.264. The host is asked in place of the phone, as
        // both run the same browser.
        if (!host.evaluate(QStringLiteral("RTCRtpSender.getCapabilities('video').codecs.some(c => /h264/i.test(c.mimeType))")).toBool())
            QSKIP("this browser has no H.264");
        Switcher switcher(m_server, host, remoteJoined(QStringLiteral("Camera"), 1280, 720));
        HeadlessChromium phone(base() + QStringLiteral("/cam?stamp=1&h264=1&lang=en#p=h264-token"), kBrowserMedia);
        QVERIFY(phone.ok());
        QVERIFY(QTest::qWaitFor([&] { return host.evaluate(QLatin1String(kHostReceived)).toString() == QLatin1String("16:9"); }, 30000));
        const QString answer = switcher.first(QStringLiteral("sdp")).value("sdp").toObject().value("sdp").toString();
        // The numbers at the end of the video line stand in order of preference, so the first one
        // names the format the page wants most. From "m=video 9 UDP/TLS/RTP/SAVPF 102 96" the
        // match takes 102.
        const QRegularExpressionMatch video = QRegularExpression(QStringLiteral("m=video \\d+ \\S+ (\\d+)")).match(answer);
        QVERIFY2(video.hasMatch(), qPrintable(answer));
        const QString first = video.captured(1);
        QVERIFY2(answer.contains(QStringLiteral("a=rtpmap:%1 H264/90000").arg(first)), qPrintable(answer));
        // If that format has no parameter line, the captured text is empty and the next check
        // fails.
        const QRegularExpressionMatch format =
            QRegularExpression(QStringLiteral("a=fmtp:%1 ([^\\r\\n]*)").arg(first)).match(answer);
        QVERIFY(format.captured(1).contains(QLatin1String("packetization-mode=1")));
        // 42e0 is the constrained baseline profile; the two digits after it are the level and are
        // left open.
        QVERIFY2(format.captured(1).contains(QLatin1String("profile-level-id=42e0")), qPrintable(format.captured(1)));
        // The answer only states a preference. The stats tell which codec is really being sent.
        QVERIFY(QTest::qWaitFor([&] {
            return phone.evaluate(QStringLiteral("(window.__remoteStats() || {video: {}}).video.codec")).toString() == QLatin1String("H264");
        }, 15000));
    }

    // The screen page starts sharing by itself, joins as "screen" and answers with its picture.
    void screenPage()
    {
        HeadlessChromium host(QStringLiteral("about:blank"), kBrowserMedia);
        QVERIFY(host.ok());
        // 1920x1080 passes the host's shape check as well: 1920 * 9 and 1080 * 16 are both 17280.
        Switcher switcher(m_server, host, remoteJoined(QStringLiteral("Screen"), 1920, 1080));
        HeadlessChromium pc(base() + QStringLiteral("/screen?stamp=1&autostart=1&lang=de#p=screen-token"), kBrowserMedia);
        QVERIFY(pc.ok());
        QVERIFY(QTest::qWaitFor([&] { return switcher.guest() != 0; }, 30000));
        QCOMPARE(switcher.first(QStringLiteral("join")).value("role").toString(), QStringLiteral("screen"));
        QVERIFY(QTest::qWaitFor([&] { return host.evaluate(QLatin1String(kHostReceived)).toString() == QLatin1String("16:9"); }, 30000));
        QVERIFY(QTest::qWaitFor([&] {
            return pc.evaluate(QStringLiteral("(() => { const s = window.__remoteStats(); return !!s && s.pip.decoded > 0; })()")).toBool();
        }, 30000));
        // Still sharing, with pictures going out, once the call is up.
        QVERIFY(QTest::qWaitFor([&] { return pc.evaluate(QStringLiteral("window.__remoteStats().video.fps > 0")).toBool(); }, 15000));
        QVERIFY(pc.evaluate(QStringLiteral("document.getElementById('startView').hidden")).toBool());
        QVERIFY(!pc.evaluate(QStringLiteral("document.getElementById('stopButton').hidden")).toBool());
        QCOMPARE(pc.evaluate(QStringLiteral("document.title")).toString(), QStringLiteral("PC-Bildschirm · ") + QCoreApplication::applicationName());
        // The frame is drawn because the joined reply already puts the tally on program; no tally
        // message is sent in this test.
        QCOMPARE(pc.evaluate(QStringLiteral("getComputedStyle(document.getElementById('tally')).borderTopWidth")).toString(), QStringLiteral("6px"));
        bool live = false;
        // One live report among all statuses is enough, wherever it stands in the list.
        for (const QJsonObject &status : switcher.all(QStringLiteral("status")))
            live = live || status.value("state").toString() == QLatin1String("live");
        QVERIFY(live);
    }

    void cleanupTestCase()
    {
        // The browser goes first, so its page isn't left open on a server that has stopped. When
        // languages() never ran there is no browser, and reset() does nothing.
        m_browser.reset();
        m_server.stop();
    }

private:
    // Valid only after initTestCase() has started the server, since the port is not known before.
    QString base() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_server.port()); }
    // Started on first use and kept, so the ten rows of languages() share one browser instead of
    // starting one each.
    HeadlessChromium &page()
    {
        if (!m_browser)
            m_browser = std::make_unique<HeadlessChromium>(base() + QStringLiteral("/?lang=ko"), kBrowserMedia);
        return *m_browser;
    }

    // Declared before the browser, so it is also destroyed after it.
    CallServer m_server;
    std::unique_ptr<HeadlessChromium> m_browser;
};

VASK_TEST_CLASS(CallPagesTest)
#include "tst_callpages.moc"
