// A call session on a page host that records what it is asked: the page it starts and how, the
// files and return media its virtual host serves, its configuration, the page's messages and
// what they do to the call, the guest's sound, and Connect mode against a loopback call server.
#include "audio/audioengine.h"
#include "audio/audioring.h"
#include "call/callmessages.h"
#include "call/callsession.h"
#include "call/callrig.h"
#include "core/inputitem.h"
#include "platform/webhost.h"
#include "common/testmain.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtEndian>

#include <cmath>

using namespace kelm;
using namespace kelm::call;

namespace {

// Plays both the browser and the page for a session. What the session sets up or posts is stored
// in plain fields, page() sends a message back as the page would, and get() asks the virtual host
// handler for a resource as a browser would. No page is loaded, so nothing happens on the page's
// side until a test makes it happen.
class FakeHost : public platform::WebHost
{
public:
    using platform::WebHost::WebHost;
    // The host the factory made last. It is a plain pointer that owns nothing and is replaced when
    // the next session asks for a host, so read it right after constructing the session under
    // test.
    static inline FakeHost *last = nullptr;

    void setOptions(const platform::WebHostOptions &o) override { options = o; }
    void setVirtualHost(const QString &name, platform::WebHostResourceHandler h) override
    {
        hostName = name;
        handler = std::move(h);
    }
    // Offers no shared memory, so the tests read the return media by path through get(), using the
    // paths named in the "sharedbuffer" messages.
    void *createSharedBuffer(qint64, const QString &, bool) override { return nullptr; }
    void releaseSharedBuffers() override {}
    void releaseSharedBuffer(void *) override {}
    // Only records the size and address. There is no page to announce itself, so a test that needs
    // the configuration has to send "ready" through page().
    void start(QSize s, const QString &u, const QString &) override
    {
        size = s;
        url = u;
    }
    void navigate(const QString &) override {}
    void goBack() override {}
    void goForward() override {}
    void reload() override {}
    void resize(QSize s) override { size = s; }
    void executeScript(const QString &, int) override {}
    // Text that is not a JSON object is stored as an empty object. It then still counts in posted
    // and shows up in types() as an empty string instead of vanishing.
    void postMessage(const QString &message) override
    {
        posted.append(QJsonDocument::fromJson(message.toUtf8()).object());
    }
    quint32 browserProcessId() override { return 0; }
    double frameRate() override { return 0; }
    void sendMouse(int, QPoint, Qt::MouseButtons, Qt::KeyboardModifiers, int) override {}
    void sendKey(bool, int, const QString &, Qt::KeyboardModifiers, bool) override {}

    // Goes out through the same signal and text form as a real page message, so the session's own
    // parsing is covered. The tests compare results on the very next line, which relies on the
    // session handling the signal before emit returns.
    void page(const QJsonObject &message) { emit messageReceived(QString::fromUtf8(messageText(message))); }
    // Keeps the posting order, so comparing the whole list checks the order and also that nothing
    // else was posted.
    QStringList types() const
    {
        QStringList list;
        for (const QJsonObject &m : posted)
            list.append(m.value(QLatin1String("t")).toString());
        return list;
    }
    // Searches from the end because "config" and "sharedbuffer" can be posted several times and
    // the newest one counts. Without a match the result is an empty object whose values read as
    // defaults, so a check that expects false or 0 should not rely on it alone.
    QJsonObject lastOf(const QString &type) const
    {
        for (auto it = posted.crbegin(); it != posted.crend(); ++it) {
            if (it->value(QLatin1String("t")).toString() == type)
                return *it;
        }
        return {};
    }
    // An empty body is how a refused path shows. The type starts as text/plain, so a handler that
    // leaves it alone is told apart from one that sets the expected type.
    QByteArray get(const QString &path, QString *mime = nullptr) const
    {
        QString type = QStringLiteral("text/plain");
        const QByteArray body = handler ? handler(path, &type) : QByteArray();
        if (mime)
            *mime = type;
        return body;
    }

    platform::WebHostOptions options;
    QString hostName;
    platform::WebHostResourceHandler handler;
    QSize size;
    QString url;
    // Oldest message first. Some tests index it directly, and others clear it so that a later
    // check sees only what the next step posted.
    QList<QJsonObject> posted;
};

void installFakeHost()
{
    // The factory is a setting outside any one session, so it stays in force until replaced. That
    // is why init() installs it again and cleanupTestCase() takes it out.
    platform::setWebHostFactory(
        [](QObject *parent) -> platform::WebHost * {
            // The parent handed in by the caller owns the new host; last merely points at it.
            FakeHost::last = new FakeHost(parent);
            return FakeHost::last;
        },
        QStringLiteral("fake page host"));
}

// Gives a new random key on every call, so two results are two different inputs. A test that wants
// an edited version of the same input has to copy the first one or its key. The edit runs last and
// can override any call setting.
InputItem callInput(const std::function<void(InputCallSettings &)> &edit = {})
{
    InputItem input;
    input.key = QUuid::createUuid();
    input.type = InputKind::VideoCall;
    input.title = QStringLiteral("Call");
    // The default argument is an empty function, and calling an empty std::function throws.
    if (edit)
        edit(input.call);
    return input;
}

// Builds the page's sound message: the letter A, then base64 of 16-bit little-endian samples that
// all have the value 1000. With two channels a frame takes 4 bytes, so 3840 bytes are 960 frames.
QByteArray pcmText(qsizetype bytes)
{
    QByteArray pcm(bytes, '\0');
    // The bound i + 1 < bytes keeps the two-byte write inside the array for odd lengths. With 3841
    // bytes the last sample goes to offsets 3838 and 3839, and the byte at 3840 stays zero.
    for (qsizetype i = 0; i + 1 < bytes; i += 2)
        qToLittleEndian<qint16>(qint16(1000), pcm.data() + i);
    return "A" + pcm.toBase64();
}

} // namespace

// The usual run of a test is to construct a session, take FakeHost::last, send "ready", act, and
// compare the session's runtime or the posted messages. Functions ending in _data supply the rows
// for the test of the same name, which then runs once for every row.
class CallSessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and data row, which restores the fake host
    // after the test that removes the factory.
    void init() { installFakeHost(); }
    void cleanupTestCase() { platform::setWebHostFactory({}, QString()); }

    void withoutAPageHostTheCallIsInError()
    {
        platform::setWebHostFactory({}, QString());
        CallSession session(callInput(), SessionContext{});
        QSignalSpy published(&session, &CallSession::runtimeChanged);
        // The spy is attached after the constructor has run, so this passes only if the change is
        // published later, from the event loop. A signal emitted inside the constructor would go
        // unseen and the wait would time out.
        QVERIFY(published.wait(1000));
        QCOMPARE(session.runtime().state, int(CallError));
        QCOMPARE(session.runtime().statusText, platform::webView2VersionText());
        QCOMPARE(session.host(), nullptr);
    }

    // The page runs muted, without devices or local files, in the call profile, under the
    // session's own host; it is told nothing before it is ready.
    void thePageStartsHiddenAndConfined()
    {
        // Kept in a variable because the expected host name is built from this input's key.
        const InputItem input = callInput();
        SessionContext context;
        context.outputSize = QSize(1920, 1080);
        CallSession session(input, context);
        FakeHost *host = FakeHost::last;
        QCOMPARE(host->options.profileFolder, QStringLiteral("WebView2Call"));
        QCOMPARE(host->options.disabledFeatures, QStringList{QStringLiteral("WebRtcHideLocalIpsWithMdns")});
        QVERIFY(host->options.muted);
        QVERIFY(!host->options.allowMediaDevices);
        QVERIFY(!host->options.readsLocalFiles);
        QCOMPARE(host->hostName, input.key.toString(QUuid::WithoutBraces) + QStringLiteral(".call.vask.example"));
        QCOMPARE(host->url, QStringLiteral("https://%1/host.html").arg(host->hostName));
        QCOMPARE(host->size, QSize(1920, 1080));
        QCOMPARE(session.runtime().state, int(CallWaiting));
        // The link is set before the page is ready and must not be posted on its own. After
        // "ready" the full list is two buffers and a single configuration, with the buffers first.
        session.setLink(QStringLiteral("https://x/?p=1"));
        QVERIFY(host->posted.isEmpty());
        host->page({{"t", "ready"}});
        QCOMPARE(host->types(), (QStringList{"sharedbuffer", "sharedbuffer", "config"}));
    }

    // Paths are matched exactly, including their case. The fonts row checks that a ".." segment
    // does not lead back to a file that is served under its plain name, and the media row that a
    // made-up middle part gives no media.
    void pageFilesAreServedByExactPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("mime");
        QTest::addRow("page") << "/host.html" << true << "text/html; charset=utf-8";
        QTest::addRow("script") << "/host.js" << true << "text/javascript; charset=utf-8";
        QTest::addRow("icon") << "/icon.svg" << true << "image/svg+xml";
        QTest::addRow("other case") << "/HOST.html" << false << "";
        QTest::addRow("unknown") << "/secret.txt" << false << "";
        QTest::addRow("outside the fonts") << "/fonts/../host.html" << false << "";
        QTest::addRow("media without a secret") << "/media/x/video/1/0/16" << false << "";
    }
    void pageFilesAreServedByExactPath()
    {
        QFETCH(QString, path);
        QFETCH(bool, found);
        QFETCH(QString, mime);
        SessionContext context;
        // Swaps one known marker for its translation context in brackets. The status element then
        // reads [CallHost], which proves both that the page passes through this hook and which
        // context it is given.
        context.translatePage = [](const QByteArray &page, const char *ctx) -> QByteArray {
            const QByteArray marked = QByteArray("[") + QByteArray(ctx) + QByteArray("]");
            return QByteArray(page).replace("{{tr:게스트를 기다리는 중}}", marked);
        };
        CallSession session(callInput(), context);
        QString type;
        const QByteArray body = FakeHost::last->get(path, &type);
        QCOMPARE(!body.isEmpty(), found);
        // For a refused path the empty body is the whole result; the type is not compared, so the
        // mime column of those rows stays empty.
        if (!found)
            return;
        QCOMPARE(type, mime);
        // The page files carry an {{APP}} placeholder that has to be filled in before serving.
        QVERIFY(!body.contains("{{APP}}"));
        if (path == QLatin1String("/host.html"))
            QVERIFY(body.contains("<div id=\"status\">[CallHost]</div>"));
    }

    // Every text of the page files is listed for the translation tools, and nothing else.
    void pageTextsAreListed()
    {
        QSet<QString> keys;
        for (const char *file : {":/call/host.html", ":/call/host.js"}) {
            QFile f(QString::fromLatin1(file));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Group 1 is the kind of marker and group 2 the text, which is the part collected. The
            // text ends at the first closing brace, so a page text that contains one would not be
            // matched.
            static const QRegularExpression marker(QStringLiteral("\\{\\{(tr|trjs):([^}]*)\\}\\}"));
            auto it = marker.globalMatch(QString::fromUtf8(f.readAll()));
            while (it.hasNext())
                keys.insert(it.next().captured(2));
        }
        const QStringList listed = hostPageTexts();
        // Comparing as sets lets a text appear in both files, or twice in the list, without
        // failing. A text missing on either side does fail.
        QCOMPARE(keys, QSet<QString>(listed.cbegin(), listed.cend()));
    }

    // The size, kbps and maxFps columns describe the picture sent back to the other side, while
    // startKbps follows the quality asked of a remote device. An unknown bandwidth name falls back
    // to 1280x720 at 1200 kbps, and the remote rows with an empty one get 640x360 at 600 kbps and
    // 15 frames.
    void configFollowsTheInput_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("bandwidth");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("kbps");
        QTest::addColumn<int>("maxFps");
        QTest::addColumn<int>("startKbps");
        QTest::addColumn<QString>("cardWord");
        QTest::addRow("high") << "" << "High1080" << "" << QSize(1920, 1080) << 4000 << 30 << 0 << "CONNECT";
        QTest::addRow("unknown bandwidth") << "" << "Whatever" << "" << QSize(1280, 720) << 1200 << 30 << 0 << "CONNECT";
        QTest::addRow("remote camera 1080p60") << "Camera" << "" << "1080p60" << QSize(640, 360) << 600 << 15 << 5600 << "CAMERA";
        QTest::addRow("remote screen 720p") << "Screen" << "" << "720p" << QSize(640, 360) << 600 << 15 << 1750 << "";
    }
    void configFollowsTheInput()
    {
        QFETCH(QString, remote);
        QFETCH(QString, bandwidth);
        QFETCH(QString, quality);
        QFETCH(QSize, size);
        QFETCH(int, kbps);
        QFETCH(int, maxFps);
        QFETCH(int, startKbps);
        QFETCH(QString, cardWord);
        CallSession session(callInput([&](InputCallSettings &s) {
                                s.remote = remote;
                                s.bandwidth = bandwidth;
                                s.quality = quality;
                                // The remote rows ask for a return explicitly, so all rows expect
                                // return video to be enabled. Return audio is expected only where
                                // there is no remote device.
                                s.remoteReturn = remote.isEmpty() ? QString() : QStringLiteral("Program");
                            }),
                            SessionContext{});
        FakeHost::last->page({{"t", "ready"}});
        const QJsonObject config = FakeHost::last->lastOf("config");
        const QJsonObject video = config.value("returnVideo").toObject();
        QCOMPARE(QSize(video.value("w").toInt(), video.value("h").toInt()), size);
        QCOMPARE(video.value("kbps").toInt(), kbps);
        QCOMPARE(video.value("maxFps").toInt(), maxFps);
        QCOMPARE(video.value("enabled").toBool(), true);
        QCOMPARE(config.value("returnAudio").toBool(), remote.isEmpty());
        QCOMPARE(config.value("remoteStartKbps").toInt(), startKbps);
        QCOMPARE(config.value("cardWord").toString(), cardWord);
        QCOMPARE(config.value("role").toString(), QStringLiteral("host"));
    }

    // With the video source set to None neither buffer is announced, the sound one included, and
    // the configuration turns both returns off.
    void withoutReturnTheConfigSaysSo()
    {
        CallSession session(callInput([](InputCallSettings &s) { s.videoSource = QStringLiteral("None"); }),
                            SessionContext{});
        FakeHost::last->page({{"t", "ready"}});
        QVERIFY(!FakeHost::last->types().contains("sharedbuffer"));
        const QJsonObject config = FakeHost::last->lastOf("config");
        QVERIFY(!config.value("returnVideo").toObject().value("enabled").toBool());
        QVERIFY(!config.value("returnAudio").toBool());
    }

    void peerToPeerOnlyKeepsTurnAway()
    {
        SessionContext context;
        // Relay is forced in the context on purpose. The input's peer-to-peer setting has to win
        // over it, which the policy "all" at the end shows.
        context.forceRelay = true;
        // One entry mixes a stun and a turn address and carries a login, so the filter has to look
        // inside the entry and remove the login fields too.
        context.iceServers = QJsonArray{
            QJsonObject{{"urls", QJsonArray{"stun:stun.example:3478", "turn:turn.example"}}, {"username", "u"}, {"credential", "c"}}};
        CallSession session(callInput([](InputCallSettings &s) { s.p2pOnly = true; }), context);
        FakeHost::last->page({{"t", "ready"}});
        const QJsonObject config = FakeHost::last->lastOf("config");
        // Turning the whole list back into text lets one substring search cover every nested
        // address and field.
        const QByteArray ice = QJsonDocument(config.value("iceServers").toArray()).toJson();
        QVERIFY(!ice.contains("turn") && !ice.contains("username") && !ice.contains("credential"));
        QCOMPARE(config.value("icePolicy").toString(), QStringLiteral("all"));
    }

    // The return media are read only under the session's secret path, from the buffer of the
    // generation the page was told, within its bounds.
    void returnMediaAreReadOnlyUnderTheSecretPath()
    {
        CallSession session(callInput(), SessionContext{});
        FakeHost *host = FakeHost::last;
        host->page({{"t", "ready"}});
        // The sound buffer is posted first and the video buffer second. A path reads
        // /media/secret/video/1, where the last part is the generation; splitting at the slashes
        // gives an empty string, "media" and then the 32-character secret at index 2.
        const QString video = host->posted.at(1).value("path").toString();
        const QString audio = host->posted.at(0).value("path").toString();
        QVERIFY(video.startsWith("/media/") && video.endsWith("/video/1"));
        QCOMPARE(video.split('/').at(2).size(), 32);
        QString mime;
        // The two numbers after the path are an offset and a length. The first four bytes differ
        // between the video and sound buffers, so they show which one was served.
        QCOMPARE(host->get(video + "/0/4", &mime), QByteArray("KCVI"));
        QCOMPARE(mime, QStringLiteral("application/octet-stream"));
        QCOMPARE(host->get(audio + "/0/4"), QByteArray("KCAL"));
        // A 64-byte header and three frames, each with 16 bytes in front of 1280x720 pixels of 4
        // bytes: 64 + 3 * 3686416 = 11059312. The last readable byte is at 11059311, and a read
        // starting at 11059312 gives nothing.
        const qint64 videoBytes = 64 + 3 * (16 + 1280 * 720 * 4);
        QCOMPARE(host->get(video + QStringLiteral("/%1/1").arg(videoBytes - 1)).size(), 1);
        QVERIFY(host->get(video + QStringLiteral("/%1/1").arg(videoBytes)).isEmpty());
        QVERIFY(host->get(video + "/0/0").isEmpty());
        QVERIFY(host->get(video + "/-1/4").isEmpty());
        QString wrong = video;
        // "/media/" takes indexes 0 to 6, so index 8 is the second character of the secret.
        // Choosing between 0 and 1 makes sure the character really changes whatever the random
        // secret holds.
        wrong[8] = wrong[8] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        QVERIFY(host->get(wrong + "/0/4").isEmpty());
        // Replaces the final generation 1 with 2, which the page has not been told about.
        QVERIFY(host->get(video.chopped(1) + "2/0/4").isEmpty());
        // The sound pump's read: the header, then what was written since its counter.
        QCOMPARE(host->get(audio + "/since/0").size(), 16);
        QCOMPARE(host->get(audio + "/since/0").left(4), QByteArray("KCAL"));
        QVERIFY(host->get(audio + "/since/x").isEmpty());
        // A rebuilt buffer is a new generation: the old path answers nothing.
        InputItem bigger = callInput([](InputCallSettings &s) { s.bandwidth = QStringLiteral("High1080"); });
        // callInput() made a new key; taking over the session's key makes this an edit of the same
        // input. The larger bandwidth changes the picture size, and that forces the video buffer
        // to be rebuilt.
        bigger.key = session.inputKey();
        session.applyInput(bigger);
        QVERIFY(host->get(video + "/0/4").isEmpty());
        QCOMPARE(host->get(host->lastOf("sharedbuffer").value("path").toString() + "/0/4"), QByteArray("KCVI"));
    }

    // The page's sound pump gets what the mix-minus tap wrote since its counter, or the newest
    // 960 frames once it fell more than the ring behind.
    void returnSoundIsReadSinceTheCounter_data()
    {
        // The column says how many frames the page's counter lies behind the write counter. The
        // last row is one frame more than the 48000 the ring holds, so what the page missed can no
        // longer be given in full.
        QTest::addColumn<qint64>("behind");
        QTest::addColumn<int>("frames");
        QTest::addRow("all of it") << qint64(4800) << 4800;
        QTest::addRow("up to date") << qint64(0) << 0;
        QTest::addRow("one block") << qint64(480) << 480;
        QTest::addRow("a ring behind") << qint64(48001) << 960;
    }
    void returnSoundIsReadSinceTheCounter()
    {
        QFETCH(qint64, behind);
        QFETCH(int, frames);
        // Declared before the session so that it is destroyed after it, since the context holds
        // only a pointer to the engine.
        media::AudioEngine audio;
        SessionContext context;
        context.audioEngine = &audio;
        CallSession session(callInput(), context);
        FakeHost *host = FakeHost::last;
        host->page({{"t", "ready"}});
        // Mixes after "ready", when the sound buffer has been announced, and brings the write
        // counter to 4800.
        audio.mixDueBlocks(4800);
        const QString audioPath = host->posted.at(0).value("path").toString();
        QVERIFY(audioPath.endsWith(QLatin1String("/audio/1")));
        // The counter is an unsigned 32-bit number that wraps. In the last row 4800 - 48001 is
        // -43201, which becomes 4294924095, so the session has to work out the distance with
        // wrapping arithmetic.
        const quint32 counter = quint32(qint64(4800) - behind);
        const QByteArray bytes = host->get(audioPath + QStringLiteral("/since/%1").arg(counter));
        // A 16-byte header and 8 bytes a frame: 480 frames give 3856 bytes, and a page that is up
        // to date gets the 16 header bytes alone.
        QCOMPARE(bytes.size(), 16 + frames * 8);
        // Bytes 4 to 7 of the header hold the write counter. It is 4800 in all rows, whatever
        // number of frames was returned, and gives the page the value to ask from next.
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 4), 4800u);
    }

    // The same "failed" from the page means Disconnected when a guest is attached and Waiting when
    // none is. In the rows with a guest the name stays after the connection is lost.
    void pageMessagesDriveTheCall_data()
    {
        QTest::addColumn<bool>("guest");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("guestName");
        QTest::addRow("failed with a guest") << true << "failed" << int(CallDisconnected) << "Kim";
        QTest::addRow("failed without a guest") << false << "failed" << int(CallWaiting) << "";
        QTest::addRow("disconnected with a guest") << true << "disconnected" << int(CallDisconnected) << "Kim";
        QTest::addRow("connected") << true << "connected" << int(CallConnected) << "Kim";
        QTest::addRow("connecting") << true << "connecting" << int(CallConnecting) << "Kim";
    }
    void pageMessagesDriveTheCall()
    {
        QFETCH(bool, guest);
        QFETCH(QString, state);
        QFETCH(int, expected);
        QFETCH(QString, guestName);
        CallSession session(callInput(), SessionContext{});
        FakeHost::last->page({{"t", "ready"}});
        if (guest)
            session.attachGuest(7, QStringLiteral("Kim"));
        // All rows send the message text, but it is expected as the status only for "failed".
        FakeHost::last->page({{"t", "state"}, {"state", state}, {"message", "firewall"}});
        QCOMPARE(session.runtime().state, expected);
        QCOMPARE(session.runtime().guestName, guestName);
        if (state == QLatin1String("failed"))
            QCOMPARE(session.runtime().statusText, QStringLiteral("firewall"));
        if (expected == CallWaiting)
            QCOMPARE(session.runtime().health, 0);
    }

    // Signals go to the attached guest only; statistics count only while connected; a message
    // past 64 KB is not even read.
    void pageMessagesAreFiltered()
    {
        CallSession session(callInput(), SessionContext{});
        FakeHost *host = FakeHost::last;
        host->page({{"t", "ready"}});
        QSignalSpy toGuest(&session, &CallSession::sendToGuest);
        // The page wraps what is meant for the guest in a "signal" message. The session passes on
        // the inner object alone, so the guest receives type "ice", along with the guest's number
        // as the first argument.
        const QJsonObject signal{{"t", "signal"}, {"data", QJsonObject{{"t", "ice"}, {"sid", 1}}}};
        host->page(signal);
        QCOMPARE(toGuest.size(), 0);
        session.attachGuest(3, QStringLiteral("Lee"));
        host->page(signal);
        QCOMPARE(toGuest.size(), 1);
        QCOMPARE(toGuest.at(0).at(0).toInt(), 3);
        QCOMPARE(toGuest.at(0).at(1).toJsonObject().value("t").toString(), QStringLiteral("ice"));
        const QJsonObject stats{{"t", "stats"}, {"rttMs", 42}, {"route", "host"}};
        host->page(stats);
        // A guest is attached but not yet connected, so the statistics are ignored and the round
        // trip time stays at -1, its value for unknown.
        QCOMPARE(session.runtime().rttMs, -1);
        host->page({{"t", "state"}, {"state", "connected"}});
        host->page(stats);
        QCOMPARE(session.runtime().rttMs, 42);
        QString huge = QString::fromUtf8(messageText({{"t", "state"}, {"state", "failed"}}));
        // Pads with spaces after the opening brace, where JSON allows them. The text stays valid
        // and only its length can be the reason to ignore it; if it were read, "failed" would move
        // the call out of Connected.
        huge.insert(1, QString(kPageMessageLimit, QLatin1Char(' ')));
        emit host->messageReceived(huge);
        QCOMPARE(session.runtime().state, int(CallConnected));
    }

    void guestSoundEntersTheRing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("frames");
        QTest::addRow("20 ms") << pcmText(3840) << 960;
        // 3841 bytes are not a multiple of the 4-byte frame. The whole message is dropped instead
        // of cutting off the odd byte, so the count is 0 and not 960.
        QTest::addRow("not whole frames") << pcmText(3841) << 0;
        QTest::addRow("bad base64") << QByteArray("A!!!!") << 0;
    }
    void guestSoundEntersTheRing()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, frames);
        media::AudioEngine audio;
        SessionContext context;
        context.audioEngine = &audio;
        CallSession session(callInput(), context);
        // No "ready" comes before this, so guest sound is taken in whether or not the page has
        // announced itself.
        emit FakeHost::last->messageReceived(QString::fromLatin1(text));
        QCOMPARE(session.guestAudioFrames(), qint64(frames));
    }

    void releasingTheGuestReturnsToWaiting()
    {
        CallSession session(callInput(), SessionContext{});
        FakeHost *host = FakeHost::last;
        host->page({{"t", "ready"}});
        session.attachGuest(5, QStringLiteral("Park"));
        QCOMPARE(host->lastOf("guest").value("name").toString(), QStringLiteral("Park"));
        host->posted.clear();
        // The number belongs to no attached guest. A late release for someone else must not end
        // the current call, so nothing is posted and the state stays as attachGuest() left it.
        session.releaseGuest(6);
        QVERIFY(host->posted.isEmpty());
        QCOMPARE(session.runtime().state, int(CallConnecting));
        session.releaseGuest(5);
        QCOMPARE(host->types(), QStringList{"hangup"});
        QCOMPARE(session.runtime().state, int(CallWaiting));
        QCOMPARE(session.runtime().guestName, QString());
    }

    void aNewPasswordDropsTheGuest()
    {
        const InputItem input = callInput([](InputCallSettings &s) { s.password = QStringLiteral("abcdefgh"); });
        CallSession session(input, SessionContext{});
        FakeHost::last->page({{"t", "ready"}});
        session.attachGuest(9, QStringLiteral("Choi"));
        QSignalSpy dropped(&session, &CallSession::dropGuest);
        // Starts as a copy with the same key and is then changed in two steps, so each
        // applyInput() differs from the one before in a single setting. The title merely sends a
        // new configuration; the password also ends the call for the guest who joined with the old
        // one.
        InputItem changed = input;
        changed.title = QStringLiteral("Renamed");
        session.applyInput(changed);
        QCOMPARE(dropped.size(), 0);
        QCOMPARE(FakeHost::last->lastOf("config").value("title").toString(), QStringLiteral("Renamed"));
        changed.call.password = QStringLiteral("hgfedcba");
        session.applyInput(changed);
        QCOMPARE(dropped.size(), 1);
        QCOMPARE(dropped.at(0).at(1).toJsonObject().value("t").toString(), QStringLiteral("ended"));
        QCOMPARE(session.runtime().state, int(CallWaiting));
    }

    void manyChangesPublishOnce()
    {
        // The rig holds the engine that the context points to, so it is declared first and
        // outlives the session.
        calltest::CallRig rig;
        QVERIFY(rig.add(QStringLiteral("VideoCall|Password=12345678")).ok);
        SessionContext context;
        context.engine = rig.engine.get();
        CallSession session(rig.last(), context);
        QSignalSpy published(&session, &CallSession::runtimeChanged);
        FakeHost::last->page({{"t", "ready"}});
        // The loop does not return to the event loop, so the 20 changes are pending together and
        // have to be merged into one publication carrying the last of them, code19.
        for (int i = 0; i < 20; ++i)
            session.setJoinCode(QStringLiteral("code%1").arg(i), 1000 + i);
        QVERIFY(published.wait(1000));
        // Leaves time for a second publication to arrive, which the count of 1 would then reveal.
        QTest::qWait(20);
        QCOMPARE(published.size(), 1);
        QCOMPARE(rig.last().call.runtime.joinCode, QStringLiteral("code19"));
        // A connected guest names the call.
        session.attachGuest(1, QStringLiteral("Yoon"));
        FakeHost::last->page({{"t", "state"}, {"state", "connected"}});
        QVERIFY(published.wait(1000));
        QCOMPARE(rig.last().title, serviceBrandName() + QStringLiteral(" - Yoon"));
    }

    void remoteDeviceStatusShowsItsNotice()
    {
        CallSession session(callInput([](InputCallSettings &s) {
                                s.remote = QStringLiteral("Camera");
                                s.remoteReturn = QStringLiteral("Program");
                            }),
                            SessionContext{});
        FakeHost *host = FakeHost::last;
        host->page({{"t", "ready"}});
        session.attachGuest(2, QStringLiteral("Phone"));
        session.applyGuestStatus({{"state", "nomedia"}, {"error", "denied"}});
        QVERIFY(session.runtime().statusText.contains(QLatin1String("denied")));
        host->posted.clear();
        // The device reports that its picture-in-picture is off, and the session passes this to
        // the page as "returnActive". The default of true in the check below makes a missing
        // message fail, since the expected value is false.
        session.applyGuestStatus({{"state", "pip"}, {"on", false}});
        QCOMPARE(host->lastOf("returnActive").value("on").toBool(true), false);
        const int count = host->posted.size();
        // The same status a second time changes nothing and must not be posted again.
        session.applyGuestStatus({{"state", "pip"}, {"on", false}});
        QCOMPARE(host->posted.size(), count);
        host->posted.clear();
        session.releaseGuest(2);
        // Releasing the guest posts "returnActive" once more, before the hangup, because the
        // device had switched it during the call.
        QCOMPARE(host->types(), (QStringList{"returnActive", "hangup"}));
    }

    // Plain ws is used for localhost and the loopback address, or when http was typed; other
    // addresses get wss, private ones included. The port defaults to 8098, and a typed path, query
    // or fragment is replaced by /ws. A join link also gives the room, in lower case: AbCdEf12
    // becomes abcdef12.
    void connectAddressesNameTheCallServer_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("room");
        QTest::addRow("localhost") << "localhost" << "ws://localhost:8098/ws" << "";
        QTest::addRow("loopback literal") << "127.0.0.1" << "ws://127.0.0.1:8098/ws" << "";
        QTest::addRow("private address") << "192.168.0.20" << "wss://192.168.0.20:8098/ws" << "";
        QTest::addRow("own port") << "192.168.0.20:9443" << "wss://192.168.0.20:9443/ws" << "";
        QTest::addRow("host name") << "studio.example" << "wss://studio.example:8098/ws" << "";
        QTest::addRow("typed http") << "http://10.1.2.3:8100/x?y#z" << "ws://10.1.2.3:8100/ws" << "";
        QTest::addRow("pinned") << "studio.example#fp=ab" << "wss://studio.example:8098/ws" << "";
        QTest::addRow("join link") << "https://relay.example:8443/j/AbCdEf12?x=1#p=secret" << "wss://relay.example:8443/ws"
                                   << "abcdef12";
    }
    void connectAddressesNameTheCallServer()
    {
        QFETCH(QString, address);
        QFETCH(QString, url);
        QFETCH(QString, room);
        // Starts with a value that no row expects, so an address without a room has to clear it
        // explicitly to pass.
        QString gotRoom = QStringLiteral("unset");
        QCOMPARE(callServerUrl(address, &gotRoom).toString(), url);
        QCOMPARE(gotRoom, room);
    }

    // Connect mode joins a loopback call server as "remote" with the input's password, follows
    // its "joined", and ends without a retry on "ended".
    void connectModeJoinsAnotherSwitcher()
    {
        QWebSocketServer server(QStringLiteral("test"), QWebSocketServer::NonSecureMode);
        // Port 0 lets the system choose a free port, and the address in the input is then built
        // from serverPort().
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QList<QJsonObject> received;
        // Filled in when the session connects. It is used only after a message has been received,
        // because by then the connection must exist.
        QWebSocket *peer = nullptr;
        connect(&server, &QWebSocketServer::newConnection, this, [&] {
            peer = server.nextPendingConnection();
            peer->setParent(&server);
            connect(peer, &QWebSocket::textMessageReceived, this,
                    [&](const QString &text) { received.append(QJsonDocument::fromJson(text.toUtf8()).object()); });
        });
        const InputItem input = callInput([&](InputCallSettings &s) {
            s.connectMode = true;
            s.connectAddress = QStringLiteral("127.0.0.1:%1").arg(server.serverPort());
            s.connectName = QStringLiteral("Studio B");
            s.password = QStringLiteral("secret12");
        });
        CallSession session(input, SessionContext{});
        FakeHost *host = FakeHost::last;
        host->page({{"t", "ready"}});
        QCOMPARE(host->lastOf("config").value("role").toString(), QStringLiteral("remote"));
        QTRY_COMPARE(received.size(), 1);
        // Compares the whole object, so an extra or missing field in the join message fails too.
        QCOMPARE(received.at(0), (QJsonObject{{"t", "join"}, {"name", "Studio B"}, {"password", "secret12"}, {"role", "remote"}}));
        peer->sendTextMessage(QStringLiteral("{\"t\":\"joined\",\"host\":\"Main\",\"iceServers\":[{\"urls\":\"stun:a\"}]}"));
        QTRY_COMPARE(session.runtime().guestName, QStringLiteral("Main"));
        // An empty ICE list of the session takes the host's.
        QCOMPARE(host->lastOf("config").value("iceServers").toArray().size(), 1);
        // Checks both directions of the relay: a message from the server reaches the page wrapped
        // in "signal", and the page's "signal" reaches the server as a second message after the
        // join.
        peer->sendTextMessage(QStringLiteral("{\"t\":\"sdp\",\"sid\":1,\"sdp\":{\"type\":\"offer\",\"sdp\":\"v=0\"}}"));
        QTRY_COMPARE(host->lastOf("signal").value("data").toObject().value("sid").toInt(), 1);
        host->page({{"t", "signal"}, {"data", QJsonObject{{"t", "sdp"}, {"sid", 1}}}});
        QTRY_COMPARE(received.size(), 2);
        peer->sendTextMessage(QStringLiteral("{\"t\":\"ended\"}"));
        QTRY_COMPARE(session.runtime().state, int(CallDisconnected));
        QTest::qWait(100);
        QCOMPARE(session.runtime().state, int(CallDisconnected));
    }

    // Certificate errors pass only for a loopback or private IPv4 literal or a pinned
    // certificate; otherwise nothing, the password least of all, is sent.
    void connectModeChecksTheCertificate_data()
    {
        // %1 takes the server's port and %2 the certificate's fingerprint. The certificate used
        // has errors for all rows, so the column joins tells which addresses may go on in spite of
        // them.
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("pin");
        QTest::addColumn<bool>("joins");
        QTest::addRow("loopback literal") << "https://127.0.0.1:%1" << false << true;
        QTest::addRow("host name") << "https://localhost:%1" << false << false;
        QTest::addRow("host name, pinned") << "https://localhost:%1#fp=%2" << true << true;
    }
    void connectModeChecksTheCertificate()
    {
        QFETCH(QString, address);
        QFETCH(bool, pin);
        QFETCH(bool, joins);
        QTemporaryDir dir;
        const QString keyFile = dir.filePath("key.pem");
        const QString certFile = dir.filePath("cert.pem");
        // Makes a self-signed certificate for a name that none of the rows connect to, so both its
        // issuer and its name are wrong. This needs the openssl program on the search path; if it
        // cannot be started, the result is not 0 and the test stops here.
        QCOMPARE(QProcess::execute("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", keyFile,
                                               "-out", certFile, "-days", "1", "-subj", "/CN=other.example"}),
                 0);
        QFile keyData(keyFile);
        QFile certData(certFile);
        QVERIFY(keyData.open(QIODevice::ReadOnly) && certData.open(QIODevice::ReadOnly));
        const QSslCertificate certificate(certData.readAll());
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificate);
        tls.setPrivateKey(QSslKey(keyData.readAll(), QSsl::Rsa));
        QWebSocketServer server(QStringLiteral("test"), QWebSocketServer::SecureMode);
        server.setSslConfiguration(tls);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QList<QJsonObject> received;
        connect(&server, &QWebSocketServer::newConnection, this, [&] {
            QWebSocket *peer = server.nextPendingConnection();
            peer->setParent(&server);
            connect(peer, &QWebSocket::textMessageReceived, this,
                    [&](const QString &text) { received.append(QJsonDocument::fromJson(text.toUtf8()).object()); });
        });
        // The pin is the SHA-256 digest of the certificate as lower-case hex, without separators.
        const QString fingerprint = QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex());
        // Filled in two steps because arg() replaces the lowest marker left: first the port for
        // %1, then the fingerprint for %2. Rows without a pin have no %2, hence the condition.
        QString typed = address.arg(server.serverPort());
        if (pin)
            typed = typed.arg(fingerprint);
        CallSession session(callInput([&](InputCallSettings &s) {
                                s.connectMode = true;
                                s.connectAddress = typed;
                                s.password = QStringLiteral("secret12");
                            }),
                            SessionContext{});
        FakeHost::last->page({{"t", "ready"}});
        if (joins) {
            QTRY_COMPARE(received.size(), 1);
            QCOMPARE(received.at(0).value("password").toString(), QStringLiteral("secret12"));
        } else {
            QTRY_COMPARE(session.runtime().state, int(CallError));
            // Waits past the error so that a join message still under way would be seen before the
            // list is checked for being empty.
            QTest::qWait(200);
            QVERIFY(received.isEmpty());
        }
    }

    // "offline" leaves the call Disconnected and tries again after 5 s; any other error ends it.
    void connectModeRetriesOnlyWhenTheHostIsOffline_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("connections");
        QTest::addRow("offline") << "offline" << int(CallDisconnected) << 2;
        QTest::addRow("password") << "password" << int(CallError) << 1;
    }
    void connectModeRetriesOnlyWhenTheHostIsOffline()
    {
        QFETCH(QString, code);
        QFETCH(int, state);
        QFETCH(int, connections);
        QWebSocketServer server(QStringLiteral("test"), QWebSocketServer::NonSecureMode);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        int joins = 0;
        connect(&server, &QWebSocketServer::newConnection, this, [&] {
            QWebSocket *peer = server.nextPendingConnection();
            peer->setParent(&server);
            // Answers any message with the row's error code and counts it. As the session sends
            // just its join here, the count equals the number of attempts. The socket is captured
            // by value because the local variable is gone when the message comes.
            connect(peer, &QWebSocket::textMessageReceived, this, [&, peer](const QString &) {
                ++joins;
                peer->sendTextMessage(QString::fromUtf8(messageText({{"t", "error"}, {"code", code}, {"message", "no"}})));
            });
        });
        CallSession session(callInput([&](InputCallSettings &s) {
                                s.connectMode = true;
                                s.connectAddress = QStringLiteral("127.0.0.1:%1").arg(server.serverPort());
                            }),
                            SessionContext{});
        FakeHost::last->page({{"t", "ready"}});
        QTRY_COMPARE(joins, 1);
        QTRY_COMPARE(session.runtime().state, state);
        QCOMPARE(session.runtime().statusText, QStringLiteral("no"));
        // Waits beyond the 5 s retry delay. For "password" the count must still be 1 after that;
        // for "offline" the second attempt has come, while a third would be due only about 5 s
        // later, so the count is 2.
        QTest::qWait(5600);
        QTRY_COMPARE_WITH_TIMEOUT(joins, connections, 2000);
    }

    void connectModeWithoutAnAddressIsAnError()
    {
        CallSession session(callInput([](InputCallSettings &s) { s.connectMode = true; }), SessionContext{});
        FakeHost::last->page({{"t", "ready"}});
        // Compared without waiting: with no address there is nothing to connect to, so the error
        // has to be set while "ready" is being handled.
        QCOMPARE(session.runtime().state, int(CallError));
        QVERIFY(!session.runtime().statusText.isEmpty());
    }

    void hangUpInConnectModeSaysBye()
    {
        QWebSocketServer server(QStringLiteral("test"), QWebSocketServer::NonSecureMode);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QStringList received;
        // Starts at -1, which is no valid close code, so the check at the end can pass only after
        // the socket has really closed.
        int closeCode = -1;
        connect(&server, &QWebSocketServer::newConnection, this, [&] {
            QWebSocket *peer = server.nextPendingConnection();
            peer->setParent(&server);
            connect(peer, &QWebSocket::textMessageReceived, this, [&](const QString &text) { received.append(text); });
            connect(peer, &QWebSocket::disconnected, this, [&, peer] { closeCode = peer->closeCode(); });
        });
        CallSession session(callInput([&](InputCallSettings &s) {
                                s.connectMode = true;
                                s.connectAddress = QStringLiteral("localhost:%1").arg(server.serverPort());
                                s.password = QStringLiteral("secret12");
                            }),
                            SessionContext{});
        FakeHost::last->page({{"t", "ready"}});
        // Waits for the join first, so that the hang-up happens on an open connection and "bye" is
        // the second message.
        QTRY_COMPARE(received.size(), 1);
        session.hangUp();
        QTRY_COMPARE(received.size(), 2);
        QCOMPARE(received.at(1), QStringLiteral("{\"t\":\"bye\"}"));
        // 1000 is the WebSocket code for a normal closure. It shows that the session closed the
        // connection properly after "bye" instead of just dropping it.
        QTRY_COMPARE(closeCode, 1000);
        // Gives the session time to react to the closed socket; the state must remain Disconnected
        // and not turn into an error or a new attempt.
        QTest::qWait(100);
        QCOMPARE(session.runtime().state, int(CallDisconnected));
    }
};

VASK_TEST_CLASS(CallSessionTest)
#include "tst_callsession.moc"
