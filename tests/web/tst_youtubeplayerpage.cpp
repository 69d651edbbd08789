// The YouTube player page in a real page host, on a fake of the video site's player API served
// on loopback (VASK_YOUTUBE_PLAYER_API) and the program's own loopback page server: the page's
// picture, the commands that reach the player, and what the player's events do to the input.
// Nothing here reaches the video site.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/inputitem.h"
#include "core/mediafn/mediafunctionsmodule.h"
#include "media/youtubepage.h"
#include "media/youtubeplayerlink.h"
#include "web/webpagefixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace kelm;
using namespace webtest;

namespace {

// The player API as far as the bridge uses it. The player paints its element in a colour and
// keeps a list of the calls it got (window.fakeCalls). Video ids choose a script: "endsSoon___"
// ends 600 ms after it plays, "error150___" reports error 150, "liveStream1" has a duration that
// grows with the time.
const QByteArray kFakeApi = R"JS(
window.fakeCalls = [];
window.YT = { Player: function (id, options) {
    var self = this, state = -1, time = 0, started = Date.now(), muted = false, volume = 100;
    var video = options.videoId || '';
    var element = document.getElementById(id);
    element.style.background = '#3050d0';
    function set(s) { state = s; options.events.onStateChange({ data: s }); }
    function record(name, value) { window.fakeCalls.push(value === undefined ? name : name + ':' + value); }
    self.playVideo = function () {
        record('play');
        set(1);
        if (video === 'endsSoon___') setTimeout(function () { set(0); }, 600);
    };
    self.pauseVideo = function () { record('pause'); set(2); };
    self.stopVideo = function () { record('stop'); set(5); };
    self.seekTo = function (t) { record('seek', t); time = t; };
    self.mute = function () { record('mute'); muted = true; };
    self.unMute = function () { record('unMute'); muted = false; };
    self.isMuted = function () { return muted; };
    self.setVolume = function (v) { record('volume', v); volume = v; };
    self.getVolume = function () { return volume; };
    self.setLoop = function () {};
    self.nextVideo = function () { record('next'); };
    self.previousVideo = function () { record('previous'); };
    self.loadVideoById = function (a) { record('load', a.videoId); video = a.videoId; set(1); };
    self.cueVideoById = function (a) { record('cue', a.videoId); video = a.videoId; set(5); };
    self.getCurrentTime = function () { return state === 1 ? time + (Date.now() - started) / 1000 : time; };
    self.getDuration = function () { return video === 'liveStream1' ? 100 + (Date.now() - started) / 1000 : 30; };
    self.getVideoLoadedFraction = function () { return 0.5; };
    self.getPlayerState = function () { return state; };
    setTimeout(function () {
        if (video === 'error150___') { options.events.onError({ data: 150 }); return; }
        state = 5;
        options.events.onReady({});
    }, 100);
} };
window.onYouTubeIframeAPIReady();
)JS";

// Joins one YouTube input in an engine rig to a page host. Commands go out through the link's
// callback into postMessage, and the page's replies come back through messageReceived into
// handleMessage. Construction only sets up the input, so a test can still change its fields before
// start(). The link is declared last and so destroyed first, while the host and the rig's input it
// works with still exist.
struct PlayerRun
{
    testing::EngineRig rig;
    HostRun run{isolatedOptions()};
    std::unique_ptr<media::YouTubePlayerLink> link;

    explicit PlayerRun(const QString &videoId)
    {
        // The input has to be added before input(1) can give it its video id.
        rig.addModule<MediaFunctionsModule>();
        rig.addInput(QStringLiteral("Clip"), InputKind::YouTube);
        rig.input(1).media.youTube.videoId = videoId;
    }
    bool start()
    {
        link = std::make_unique<media::YouTubePlayerLink>(
            rig.input(1), rig.engine.get(), [this](const QString &c) { run.host->postMessage(c); }, nullptr);
        // Connected before the page loads, so that a message posted during loading already finds
        // the link. The link must exist by then, because the handler uses it unchecked.
        QObject::connect(run.host.get(), &platform::WebHost::messageReceived, run.host.get(),
                         [this](const QString &text) { link->handleMessage(text); });
        // True means only that loadFinished arrived. The player becomes ready later (the fake
        // waits 100 ms before onReady), so tests wait for that separately.
        return run.startAndLoad(QSize(320, 180), media::youTubePlayerPageUrl(rig.input(1), QStringLiteral("en")));
    }
    InputItem &item() { return rig.input(1); }
    QStringList calls()
    {
        QStringList names;
        for (const QJsonValue &v : QJsonDocument::fromJson(run.evaluate(QStringLiteral("window.fakeCalls || []")).toUtf8()).array())
            names << v.toString();
        return names;
    }
    bool waitFor(const std::function<bool()> &done, int ms)
    {
        // qWait keeps the event loop running, so signals from the page are handled between polls.
        // The limit is checked only between calls of done(), so a slow condition can overrun it.
        // done() is evaluated once more at the end and must be repeatable.
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms)
            QTest::qWait(50);
        return done();
    }
};

} // namespace

class YouTubePlayerPageTest : public QObject
{
    Q_OBJECT

    PageServer m_fake;

private slots:
    void initTestCase()
    {
        m_fake.add(QStringLiteral("fake_api.js"), kFakeApi);
        // This script loads successfully but defines no YT object and never calls
        // onYouTubeIframeAPIReady, so the page gets a script without a player.
        m_fake.add(QStringLiteral("silent_api.js"), "window.silent = true;");
        qunsetenv("VASK_YOUTUBE_PAGE_ORIGIN"); // the loopback page server
        // The port is known only once m_fake listens, so the address is composed at run time.
        qputenv("VASK_YOUTUBE_PLAYER_API", m_fake.url(QStringLiteral("fake_api.js")).toUtf8());
    }

    void cleanupTestCase() { qunsetenv("VASK_YOUTUBE_PLAYER_API"); }

    void playerPaintsAndFollowsTheInput()
    {
        PlayerRun p(QStringLiteral("endsSoon___"));
        // Set before start(), without any update() afterwards: the volume has to reach the player
        // as part of its setup, where the fake records it as "volume:30".
        p.item().media.youTube.playerVolume = 30;
        QVERIFY(p.start());
        QVERIFY(p.waitFor([&] { return p.link->ready(); }, 15000));
        QVERIFY(p.item().media.youTube.status.ready);
        // The point is the centre of the 320x180 view, and the colour is the #3050d0 that the fake
        // gives its element.
        QVERIFY2(p.run.waitForPixel(QPoint(160, 90), qRgb(0x30, 0x50, 0xd0)), "no picture of the player's colour");
        // An optional path for saving the frame just checked; when the variable is unset, nothing
        // is written.
        const QByteArray shot = qgetenv("VASK_YOUTUBE_TRIAL_FRAME");
        if (!shot.isEmpty())
            p.run.lastFrame.save(QString::fromLocal8Bit(shot));
        QVERIFY(p.waitFor([&] { return p.calls().contains(QLatin1String("volume:30")); }, 5000));

        p.item().playing = true;
        p.link->update(p.item());
        // The link takes milliseconds and the player takes seconds, so 12000 is recorded as
        // "seek:12".
        p.link->seek(12000);
        QVERIFY(p.waitFor([&] { return p.calls().contains(QLatin1String("play")); }, 5000));
        QVERIFY(p.calls().contains(QLatin1String("seek:12")));
        // The fake reports state 1 from inside playVideo and state 0 just 600 ms later, which
        // leads to the completion checked next.
        QVERIFY(p.waitFor([&] { return p.item().media.youTube.status.state == 1; }, 5000));
        // The scripted end comes back as the input's completion.
        QVERIFY(p.waitFor([&] { return p.item().completed; }, 5000));
        QVERIFY(!p.item().playing);
        // The fake's getDuration returns 30 seconds, held by the input as 30000 ms.
        QCOMPARE(p.item().duration, 30000);
    }

    void playerErrorReachesTheInput()
    {
        PlayerRun p(QStringLiteral("error150___"));
        QVERIFY(p.start());
        // For this id the fake calls onError and returns before onReady, so the error has to get
        // through without the player ever having been ready.
        QVERIFY(p.waitFor([&] { return p.item().media.youTube.status.errorCode == 150; }, 15000));
        // The text says that the video blocks embedding or cannot be viewed, with the code in
        // brackets.
        QCOMPARE(p.item().statusText, QStringLiteral("YouTube: 퍼가기를 막았거나 볼 수 없는 영상입니다 (오류 150)"));
    }

    void liveDurationGrows()
    {
        PlayerRun p(QStringLiteral("liveStream1"));
        // Playing is already set when the page loads, so no command from the test starts the
        // player.
        p.item().playing = true;
        QVERIFY(p.start());
        QVERIFY(p.waitFor([&] { return p.item().media.youTube.status.live; }, 15000));
        // The fake starts at 100 seconds and adds the time since the player was made. After 1.4 s
        // it returns 101.4, while the input should hold 101000, at least 100000 and with no
        // fraction of a second.
        const qint64 first = p.item().duration;
        QVERIFY(first >= 100000);
        QCOMPARE(first % 1000, 0); // whole seconds
        QVERIFY(p.waitFor([&] { return p.item().duration >= first + 2000; }, 8000));
    }

    void unreachablePlayerScriptIsANetworkError()
    {
        // Replaced before the page is started. The page itself still loads from the program's own
        // server, so start() succeeds and only the player script is refused.
        qputenv("VASK_YOUTUBE_PLAYER_API", PageServer::refusedUrl().toUtf8());
        PlayerRun p(QStringLiteral("dQw4w9WgXcQ"));
        QVERIFY(p.start());
        QVERIFY(p.waitFor([&] { return p.item().media.youTube.status.errorCode == -1; }, 15000));
        QCOMPARE(p.item().statusText, QStringLiteral("YouTube에 연결할 수 없습니다 (네트워크)"));
        qputenv("VASK_YOUTUBE_PLAYER_API", m_fake.url(QStringLiteral("fake_api.js")).toUtf8());
    }

    void silentPlayerIsToldAfter20Seconds()
    {
        qputenv("VASK_YOUTUBE_PLAYER_API", m_fake.url(QStringLiteral("silent_api.js")).toUtf8());
        PlayerRun p(QStringLiteral("dQw4w9WgXcQ"));
        QVERIFY(p.start());
        // The two waits bracket the 20 seconds: after 15 s the status must still be empty, and
        // within 8 s more, by about 23 s, the error must be there. Code -2 sets this case apart
        // from the refused script's -1, since here the script did load.
        QTest::qWait(15000);
        QCOMPARE(p.item().statusText, QString());
        QVERIFY(p.waitFor([&] { return p.item().media.youTube.status.errorCode == -2; }, 8000));
        QCOMPARE(p.item().statusText,
                 QStringLiteral("YouTube 플레이어가 응답하지 않습니다 (네트워크 또는 플레이어 구성 오류)"));
        qputenv("VASK_YOUTUBE_PLAYER_API", m_fake.url(QStringLiteral("fake_api.js")).toUtf8());
    }
};

VASK_TEST_CLASS(YouTubePlayerPageTest)
#include "tst_youtubeplayerpage.moc"
