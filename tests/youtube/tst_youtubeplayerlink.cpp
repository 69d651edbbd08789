// The player link between a YouTube input and its page: the commands it posts for the input's
// wishes, and what the page's events do to the input (status, position, completion, errors, the
// viewer's play state), with the page's numbers treated as outside input.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/inputitem.h"
#include "core/mediafn/mediafunctionsmodule.h"
#include "media/youtubeplayerlink.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

using namespace kelm;
using namespace kelm::media;

namespace {

// One YouTube input, and a link whose commands are collected in place of a page. The link is made
// separately by make(), so a test can first set up the input that the link starts from.
struct LinkRig
{
    testing::EngineRig rig;
    QStringList sent;
    // Declared last and so destroyed first, while the engine and the command list it uses still
    // exist.
    std::unique_ptr<YouTubePlayerLink> link;

    LinkRig()
    {
        // The module has to be in the engine before the input is added and the link starts to work
        // on it.
        rig.addModule<MediaFunctionsModule>();
        rig.addInput(QStringLiteral("Clip"), InputKind::YouTube);
        YouTubeInputSettings &y = item().media.youTube;
        y.videoId = QStringLiteral("dQw4w9WgXcQ");
        // In milliseconds, and equal to the 50 seconds that ready() reports. It is also the value
        // that must remain when a reported duration is refused.
        item().duration = 50000;
    }
    // Looked up on each call, so that tests always see the engine's current input and not a copy.
    InputItem &item() { return rig.input(1); }
    // The callback captures this rig, which therefore must not be moved or copied afterwards.
    void make() { link = std::make_unique<YouTubePlayerLink>(item(), rig.engine.get(), [this](const QString &c) { sent << c; }, nullptr); }
    // Plays the page's part. It needs make() first, and the result tells whether the link took the
    // text as one of its own.
    bool event(const QByteArray &json) { return link->handleMessage(QString::fromUtf8(json)); }
    // A failing QVERIFY returns only from this helper: the test is marked as failed but runs on.
    void ready() { QVERIFY(event("{\"vaskYouTube\":1,\"ev\":\"ready\",\"state\":5,\"time\":0,\"duration\":50}")); }
    // The names in the order they were posted, repeats included, since several tests check the
    // order as well as the set.
    QStringList commandNames() const
    {
        QStringList names;
        for (const QString &c : sent)
            names << QJsonDocument::fromJson(c.toUtf8()).object().value("cmd").toString();
        return names;
    }
    // The full commands of one name, oldest first. The list may be empty, so tests check names or
    // size before they use at(0).
    QList<QJsonObject> commandsNamed(const QString &name) const
    {
        QList<QJsonObject> found;
        for (const QString &c : sent) {
            const QJsonObject o = QJsonDocument::fromJson(c.toUtf8()).object();
            if (o.value("cmd").toString() == name)
                found << o;
        }
        return found;
    }
    const YouTubePlayerStatus &stored() { return item().media.youTube.status; }
};

// Says that the YouTube player is not responding, because of the network or the player's
// configuration. It goes with error code -2.
const QString kNoAnswer = QStringLiteral("YouTube 플레이어가 응답하지 않습니다 (네트워크 또는 플레이어 구성 오류)");

} // namespace

class YouTubePlayerLinkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstSyncSendsEverythingOnce()
    {
        LinkRig r;
        r.item().playing = true;
        r.item().media.youTube.playerVolume = 40;
        r.item().media.youTube.nextRequests = 2; // asked before ready: not replayed
        r.make();
        // Asked for before the page is ready, so it is kept and sent with the first sync.
        r.link->seek(12000);
        QVERIFY(r.sent.isEmpty()); // the page hears nothing before it is ready
        r.ready();
        // The settings go out before the seek, and play comes last, so playback does not begin
        // with the wrong sound or at the wrong place.
        QCOMPARE(r.commandNames(), (QStringList{"mute", "volume", "loop", "seek", "play"}));
        // The link works in milliseconds and the page in seconds: 12000 becomes 12.
        QCOMPARE(r.commandsNamed("seek").at(0).value("t").toDouble(), 12.0);
        QCOMPARE(r.commandsNamed("volume").at(0).value("v").toInt(), 40);
        r.sent.clear();
        r.link->update(r.item());
        QVERIFY(r.sent.isEmpty()); // nothing changed
        // The requests are running counts and the link sends the difference: from 2 to 4 gives two
        // next commands, from 0 to 1 one previous. Volume and loop did not change and are not
        // sent.
        r.item().media.youTube.nextRequests = 4;
        r.item().media.youTube.previousRequests = 1;
        r.item().media.youTube.playerMuted = true;
        r.link->update(r.item());
        QCOMPARE(r.commandNames(), (QStringList{"mute", "next", "next", "previous"}));
    }

    void entryChangedBeforeReadyLoadsInsteadOfSeeking()
    {
        LinkRig r;
        r.make();
        // Meant for the old entry, so it has to be dropped once the entry changes; the list of
        // commands below holds no seek.
        r.link->seek(9000);
        YouTubeInputSettings &y = r.item().media.youTube;
        // The serial is what tells the link that the entry changed. The page was made with the old
        // video, hence a load must come before anything else.
        y.entrySerial = 1;
        y.videoId = QStringLiteral("abcdefghijk");
        y.start = 30;
        y.end = 20;
        y.liveHint = true;
        r.item().playing = true;
        r.link->update(r.item());
        r.ready();
        QCOMPARE(r.commandNames(), (QStringList{"load", "mute", "volume", "loop", "play"}));
        const QJsonObject load = r.commandsNamed("load").at(0);
        QCOMPARE(load.value("v").toString(), QStringLiteral("abcdefghijk"));
        QCOMPARE(load.value("start").toInt(), 30);
        QCOMPARE(load.value("live").toBool(), true);
        // The load carries the wish to play, so the new video need not wait for the play command
        // behind it.
        QCOMPARE(load.value("play").toBool(), true);
        // Another entry after ready: one load, nothing else.
        r.sent.clear();
        // Only the serial changes, not the video, and that alone must cause a load, as when a list
        // moves between two equal entries.
        y.entrySerial = 2;
        r.link->update(r.item());
        QCOMPARE(r.commandNames(), QStringList{"load"});
    }

    void seeksArePacedLastOneWinning()
    {
        LinkRig r;
        r.item().media.youTube.start = 30;
        r.make();
        r.ready();
        r.sent.clear();
        QElapsedTimer clock;
        clock.start();
        // Position 0 means the beginning of the chosen part and is sent as 30 s. Other positions
        // are sent unshifted, as the 7 s below show.
        r.link->seek(0); // the start offset
        QTest::qWait(50);
        r.link->seek(5000);
        QTest::qWait(50);
        r.link->seek(7000);
        // The first seek goes out at once; the next two come within its pause and wait.
        QCOMPARE(r.commandsNamed("seek").size(), 1);
        QCOMPARE(r.commandsNamed("seek").at(0).value("t").toDouble(), 30.0);
        QTRY_COMPARE_WITH_TIMEOUT(r.commandsNamed("seek").size(), 2, 1000);
        // The clock began before the first seek, so this bounds the gap between the two commands
        // from below, with a little room for timer tolerance.
        QVERIFY(clock.elapsed() >= 190);
        QCOMPARE(r.commandsNamed("seek").at(1).value("t").toDouble(), 7.0);
        // Gives a late command the time to show up, so that the count below really proves there is
        // none.
        QTest::qWait(300);
        QCOMPARE(r.commandsNamed("seek").size(), 2); // the second was never sent
    }

    // Positions far from a recent seek's target are held back until the seek arrives.
    void positionsWaitForARecentSeek()
    {
        LinkRig r;
        r.make();
        r.ready();
        r.item().position = 5000;
        r.link->seek(60000);
        // 10 s lies far from the 60 s asked for: it still describes the time before the seek, and
        // taking it would make the position jump back.
        r.event("{\"vaskYouTube\":1,\"ev\":\"tick\",\"state\":1,\"time\":10,\"duration\":100}");
        QCOMPARE(r.item().position, 5000);
        // 0.8 s short of the target is near enough to count as arrived, and the reported value is
        // taken, not the target.
        r.event("{\"vaskYouTube\":1,\"ev\":\"tick\",\"state\":1,\"time\":59.2,\"duration\":100}");
        QCOMPARE(r.item().position, 59200);
        r.event("{\"vaskYouTube\":1,\"ev\":\"tick\",\"state\":1,\"time\":10,\"duration\":100}");
        QCOMPARE(r.item().position, 10000); // the target was reached: no longer waiting
    }

    // The page's numbers come from the site's script: anything not finite, negative or beyond
    // the bounds (100 hours, 30 days live) is not a time, and the volume is clamped.
    void pageNumbersAreBounded_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<int>("volume");
        // Times are rounded to the nearest millisecond: 12.3456 s is 12345.6 ms and gives 12346.
        QTest::addRow("plain") << QByteArray("\"time\":12.3456,\"duration\":99.5,\"volume\":40") << qint64(12346)
                               << qint64(99500) << 40;
        // Each field is judged alone: the time is taken although the duration is refused and stays
        // at 50000.
        QTest::addRow("huge duration") << QByteArray("\"time\":1,\"duration\":1e300") << qint64(1000) << qint64(50000)
                                       << 100;
        // 100 hours are 360,000 s, so both values are out of bounds and the old ones remain. With
        // no volume in the event the result is 100.
        QTest::addRow("just past 100 hours") << QByteArray("\"time\":360000.5,\"duration\":360001") << qint64(7)
                                             << qint64(50000) << 100;
        // The live flag raises the bound to 30 days. The live duration is also cut to whole
        // seconds, so 2000000.9 gives 2000000000 ms.
        QTest::addRow("live keeps 30 days") << QByteArray("\"live\":true,\"time\":2000000,\"duration\":2000000.9")
                                            << qint64(2000000000) << qint64(2000000000) << 100;
        // 30 days are 2,592,000 s, one less than the duration here.
        QTest::addRow("live past 30 days") << QByteArray("\"live\":true,\"time\":1,\"duration\":2592001") << qint64(1000)
                                           << qint64(50000) << 100;
        // A number written as text is not converted: "12" is no duration and "loud" is no volume.
        QTest::addRow("negative and text") << QByteArray("\"time\":-4,\"duration\":\"12\",\"volume\":\"loud\"") << qint64(7)
                                           << qint64(50000) << 100;
        QTest::addRow("volume above and below") << QByteArray("\"volume\":1e12") << qint64(7) << qint64(50000) << 100;
        QTest::addRow("volume negative") << QByteArray("\"volume\":-3") << qint64(7) << qint64(50000) << 0;
    }

    void pageNumbersAreBounded()
    {
        QFETCH(QByteArray, fields);
        QFETCH(qint64, position);
        QFETCH(qint64, duration);
        QFETCH(int, volume);
        LinkRig r;
        // An odd starting value, so that a refused time can be told from one set to zero.
        r.item().position = 7;
        r.make();
        // The event is still taken as the link's own when its numbers are refused, and it counts
        // without a ready before it.
        QVERIFY(r.event("{\"vaskYouTube\":1,\"ev\":\"tick\",\"state\":2," + fields + "}"));
        QCOMPARE(r.item().position, position);
        QCOMPARE(r.item().duration, duration);
        QCOMPARE(r.stored().volume, volume);
    }

    void liveStaysLiveAndReportsWholeSeconds()
    {
        LinkRig r;
        r.make();
        r.event("{\"vaskYouTube\":1,\"ev\":\"tick\",\"state\":1,\"live\":true,\"duration\":100.2}");
        QCOMPARE(r.item().duration, 100000);
        // A later false does not take the live state back. If it did, 100.9 s would be stored as
        // 100900.
        r.event("{\"vaskYouTube\":1,\"ev\":\"tick\",\"state\":1,\"live\":false,\"duration\":100.9}");
        QCOMPARE(r.item().duration, 100000);
        QVERIFY(r.stored().live);
        // Without the flag in the event the earlier live state still decides, so 102.4 s is cut to
        // 102000.
        r.event("{\"vaskYouTube\":1,\"ev\":\"tick\",\"state\":1,\"duration\":102.4}");
        QCOMPARE(r.item().duration, 102000);
    }

    // State 0 reports an end, but the video may have looped or a playlist may have moved on. Only
    // a missing or true final flag completes the input.
    void endEvents_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<bool>("completes");
        QTest::addRow("looped") << QByteArray(",\"looped\":true") << false;
        QTest::addRow("a playlist moved on") << QByteArray(",\"final\":false") << false;
        QTest::addRow("final missing") << QByteArray() << true;
        QTest::addRow("final") << QByteArray(",\"final\":true,\"endTime\":true") << true;
    }

    void endEvents()
    {
        QFETCH(QByteArray, extra);
        QFETCH(bool, completes);
        LinkRig r;
        r.item().playing = true;
        r.make();
        r.ready();
        QVERIFY(r.event("{\"vaskYouTube\":1,\"ev\":\"state\",\"state\":0" + extra + "}"));
        QCOMPARE(r.item().completed, completes);
        // Completing also stops the input, while the other ends must leave it playing.
        QCOMPARE(r.item().playing, !completes);
    }

    // A pause or play the viewer made in the player is taken over, but not the echo of the
    // link's own command.
    void viewersPlayStateIsAdopted()
    {
        LinkRig r;
        r.item().playing = true;
        r.make();
        r.ready();
        r.sent.clear();
        r.event("{\"vaskYouTube\":1,\"ev\":\"state\",\"state\":2}");
        QVERIFY(r.item().playing); // right after the link's "play": its echo
        // Longer than the time after a command during which the page's state is taken for an echo.
        // With a shorter wait the pause below would be ignored too.
        QTest::qWait(1600);
        r.event("{\"vaskYouTube\":1,\"ev\":\"state\",\"state\":2}");
        QVERIFY(!r.item().playing);
        // The adopted pause has to count as already known to the page, otherwise this update would
        // send it back as a command.
        r.link->update(r.item());
        QVERIFY(r.sent.isEmpty()); // nothing echoed back to the page
        // Needs no wait, because no command was sent since the pause was adopted.
        r.event("{\"vaskYouTube\":1,\"ev\":\"state\",\"state\":1}");
        QVERIFY(r.item().playing);
    }

    void errorsShowTheirTextsAndPlayingClearsThem_data()
    {
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // The text says that embedding is blocked or the video cannot be viewed, and it repeats
        // the code.
        QTest::addRow("150") << QByteArray("{\"vaskYouTube\":1,\"ev\":\"error\",\"code\":150}") << 150
                             << QStringLiteral("YouTube: 퍼가기를 막았거나 볼 수 없는 영상입니다 (오류 150)");
        // Code -1 shows the text for a failed connection; the detail from the page does not appear
        // in it.
        QTest::addRow("script failed") << QByteArray("{\"vaskYouTube\":1,\"ev\":\"error\",\"code\":-1,\"detail\":\"iframe_api\"}")
                                       << -1 << QStringLiteral("YouTube에 연결할 수 없습니다 (네트워크)");
        QTest::addRow("no code counts as network") << QByteArray("{\"vaskYouTube\":1,\"ev\":\"error\"}") << -1
                                                   << QStringLiteral("YouTube에 연결할 수 없습니다 (네트워크)");
        // A code with no text of its own still shows its number, so that it can be looked up.
        QTest::addRow("unknown") << QByteArray("{\"vaskYouTube\":1,\"ev\":\"error\",\"code\":7}") << 7
                                 << QStringLiteral("YouTube 플레이어 오류 7");
    }

    void errorsShowTheirTextsAndPlayingClearsThem()
    {
        QFETCH(QByteArray, event);
        QFETCH(int, code);
        QFETCH(QString, text);
        LinkRig r;
        r.make();
        QVERIFY(r.event(event));
        QCOMPARE(r.stored().errorCode, code);
        QCOMPARE(r.item().statusText, text);
        // A report of playing proves the error is over, so both the code and the text have to go.
        r.event("{\"vaskYouTube\":1,\"ev\":\"state\",\"state\":1}");
        QCOMPARE(r.stored().errorCode, 0);
        QCOMPARE(r.item().statusText, QString());
    }

    void statusReachesTheInput()
    {
        LinkRig r;
        r.make();
        // This can come before ready and must be stored all the same.
        r.event("{\"vaskYouTube\":1,\"ev\":\"autoplayBlocked\"}");
        QVERIFY(r.stored().autoplayBlocked);
        // The ready event carries a full status, not just the fact: state 3 sets the buffering
        // flag as well as the number.
        r.event("{\"vaskYouTube\":1,\"ev\":\"ready\",\"state\":3,\"muted\":true,\"volume\":30}");
        QVERIFY(r.stored().ready);
        QVERIFY(r.stored().buffering);
        QCOMPARE(r.stored().state, 3);
        QVERIFY(r.stored().muted);
        QCOMPARE(r.stored().volume, 30);
        // Ticks repeat while the page runs, so an unchanged status must not raise the revision, or
        // the engine would seem to change constantly.
        const qint64 revision = r.rig.engine->revision();
        r.event("{\"vaskYouTube\":1,\"ev\":\"tick\",\"state\":3,\"muted\":true,\"volume\":30}");
        QCOMPARE(r.rig.engine->revision(), revision); // the same status is no change
    }

    void otherTextsAreNotTheLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("plain text") << QStringLiteral("hello");
        // The marker word appears only as a value. Searching the text for the word is not enough;
        // it has to be a key of the object.
        QTest::addRow("no marker key") << QStringLiteral("{\"ev\":\"ready\",\"note\":\"vaskYouTube\"}");
        QTest::addRow("not JSON") << QStringLiteral("vaskYouTube{");
        QTest::addRow("an array") << QStringLiteral("[\"vaskYouTube\"]");
    }

    void otherTextsAreNotTheLinks()
    {
        QFETCH(QString, text);
        LinkRig r;
        r.make();
        // False tells the caller that the text is not for the link and may belong to something
        // else.
        QVERIFY(!r.link->handleMessage(text));
        QVERIFY(!r.stored().ready);
    }

    void pageErrorAndSilentPage()
    {
        LinkRig r;
        r.make();
        // An error told by the owner and not by the page, shown with the same text as the page's
        // own code -1.
        r.link->reportPageError(QStringLiteral("the player page did not load"), -1);
        QCOMPARE(r.item().statusText, QStringLiteral("YouTube에 연결할 수 없습니다 (네트워크)"));
        // Code -1 from the owner does not stop the answer guard: a page that stays silent is told.
        QTRY_COMPARE_WITH_TIMEOUT(r.item().statusText, kNoAnswer, 22000);
        // The guard replaces the earlier -1 with its own code, so the status shows which of the
        // two came last.
        QCOMPARE(r.stored().errorCode, -2);
        // A page that answers late still recovers: ready clears the message.
        r.ready();
        QCOMPARE(r.item().statusText, QString());
    }
};

// The moc output included below belongs to the class above and has to follow it.
VASK_TEST_CLASS(YouTubePlayerLinkTest)
#include "tst_youtubeplayerlink.moc"
