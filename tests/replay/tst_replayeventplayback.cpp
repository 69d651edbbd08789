/*
 * Drives the playback of replay events through operator calls and engine ticks, without any
 * recorded pictures. The fixture marks one minute as recorded; a test then fills event lists,
 * calls a play function and moves the clock on in steps of 100 ms. The call turns the chosen
 * events into a channel's clip list, with one clip for each camera an event names, and the ticks
 * carry the channel through the clips until the module reports completion. Results are read from
 * the channel state, so clips, position, camera and transition can be checked after any tick.
 */
#include "common/enginerig.h"
#include "common/modulechangespy.h"
#include "common/testmain.h"
#include "replaytestrig.h"
#include "replay/replayeventplayback.h"
#include "replay/replaymodule.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace {

constexpr qint64 kPlayStart = 1'700'000'000'000;
constexpr qint64 kPlayEnd = kPlayStart + 60'000;

// A negative length makes a pending event, one without an Out point, which playback leaves out.
// Bit n of the cameras stands for camera n + 1, so 0b10010 means cameras 2 and 5; with no bit set
// the clip takes the channel's camera. A negative speed means that the event sets none of its own.
ReplayEvent makeReplayEvent(int id, qint64 inAfterStart, qint64 lengthMs, double speed = -1.0, quint32 cameras = 0)
{
    ReplayEvent event;
    event.id = id;
    event.inMs = kPlayStart + inAfterStart;
    event.outMs = lengthMs < 0 ? -1 : event.inMs + lengthMs;
    event.speed = speed;
    event.cameras = cameras;
    return event;
}

// A replay pair behind a colour input with one minute recorded; engine ticks every 100 ms.
struct EventPlaybackFixture
{
    // The order of these members matters: the rig's settings need the folder's path and the module
    // is added to the rig. Destruction runs the other way, so the folder goes after the rig that
    // uses it.
    QTemporaryDir dir;
    testing::EngineRig rig{replaytest::recordingInto(dir.path())};
    replay::ReplayModule &module = rig.addModule<replay::ReplayModule>();
    qint64 clockMs = 0;

    EventPlaybackFixture()
    {
        rig.defaultOrigin = OriginUser;
        rig.addInput(QStringLiteral("Red"));
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Replay")).ok);
        // No recorder runs here. The module is told that a recording began and ended, and the span
        // is then set by hand, so that events within this minute have something to play.
        module.setReplayRecording(true, kPlayStart, QString());
        module.setReplayRecording(false, 0, QString());
        module.setReplayRecordedSpan(kPlayStart, kPlayEnd);
        // With cuts the clips follow each other without a transition, which keeps positions easy
        // to predict; a test that wants a fade sets it itself.
        replay().session.eventTransition.effect = QStringLiteral("Cut");
        replay().session.inTransition.effect = QStringLiteral("Cut");
        replay().session.outTransition.effect = QStringLiteral("Cut");
        // This tick at 0 gives the first step of 100 ms a time to count from.
        rig.tickAt(clockMs);
    }
    FunctionResult call(const QString &function, const QString &value = {}, const QString &channel = {})
    {
        return replaytest::channelCall(rig, function, value, channel);
    }
    ReplayState &replay() { return rig.engine->mutableState().replay; }
    // This and list() return references into the engine's live state, so a test can change a
    // channel or an event list between calls.
    ReplayChannel &channel(int c) { return replay().channels[size_t(c)]; }
    ReplayEventList &list(int n = 0) { return replay().lists[size_t(n)]; }
    // The clock runs on between calls: ticks(4) and then ticks(16) add up to two seconds.
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            clockMs += 100;
            rig.tickAt(clockMs);
        }
    }
};

QString clipText(const QList<ReplayClip> &clips)
{
    QStringList parts;
    for (const ReplayClip &clip : clips)
        parts << QStringLiteral("%1/%2@%3").arg(clip.eventId).arg(clip.camera).arg(clip.speed);
    return parts.join(QLatin1Char(' '));
}

} // namespace

class ReplayEventPlaybackTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anEventPlaysAtHalfSpeed()
    {
        EventPlaybackFixture f;
        f.replay().live = false;
        // Bit 2 selects camera 3, and the event runs for 1000 ms from 10 seconds into the
        // recording.
        f.list().events = {makeReplayEvent(0, 10'000, 1000, 0.5, 1u << 2)};
        f.list().selectedIds = {0};
        QVERIFY(f.call(QStringLiteral("ReplayPlaySelectedEvent")).ok);
        QCOMPARE(f.channel(0).camera, 3);
        QCOMPARE(f.channel(0).positionMs, kPlayStart + 10'000);
        QVERIFY(f.channel(0).playing);
        QList<qint64> positions;
        for (int i = 0; i < 4; ++i) {
            f.ticks(1);
            positions << f.channel(0).positionMs - kPlayStart;
        }
        // At half speed each tick of 100 ms moves the position by 50 ms.
        QCOMPARE(positions, (QList<qint64>{10'050, 10'100, 10'150, 10'200}));
        testing::ModuleChangeSpy completed(f.rig.engine.get(), replay::change::module, replay::change::eventsCompleted);
        // 1000 ms at half speed last 2000 ms, or 20 ticks. Four are done, so these 16 reach the
        // end exactly.
        f.ticks(16);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(f.channel(0).clipIndex, -1);
    }

    void aListPlaysInOrderAndGoesToProgram()
    {
        EventPlaybackFixture f;
        f.replay().live = false;
        f.replay().options.autoSort = false;
        // Hand order, not time order; the pending event is left out.
        f.list().events = {makeReplayEvent(0, 20'000, 300, 1.0, 1u << 1), makeReplayEvent(1, 5000, 200, -1.0, 0b10010),
                           makeReplayEvent(2, 30'000, -1)};
        // Each playable event here names its own cameras, so camera 6 must not appear in the
        // clips.
        f.channel(0).camera = 6;
        const QUuid red = f.rig.key(1);
        f.rig.engine->mutableState().output = red;
        QVERIFY(f.call(QStringLiteral("ReplayPlayAllEventsToOutput")).ok);
        QCOMPARE(f.rig.state().output, f.replay().inputAKey);
        // Event 1 names two cameras and so plays twice, first on camera 2 and then on camera 5.
        QCOMPARE(clipText(f.channel(0).clips), QStringLiteral("0/2@1 1/2@1 1/5@1"));
        QList<std::pair<int, int>> seen; // (event id, camera) each time a clip starts
        testing::ModuleChangeSpy completed(f.rig.engine.get(), replay::change::module, replay::change::eventsCompleted);
        int lastClip = -1;
        // The clips last 300 + 200 + 200 ms, seven ticks; the bound of 20 only ends the loop if
        // completion does not come.
        for (int i = 0; i < 20 && completed.isEmpty(); ++i) {
            if (f.channel(0).clipIndex != lastClip && f.channel(0).clipIndex >= 0) {
                lastClip = f.channel(0).clipIndex;
                seen << std::pair{f.channel(0).clips.at(lastClip).eventId, f.channel(0).camera};
                // This is read before the next tick, so a clip that has just begun must stand
                // exactly on its In point.
                QCOMPARE(f.channel(0).positionMs, f.channel(0).clips.at(lastClip).inMs);
            }
            f.ticks(1);
        }
        QCOMPARE(seen, (QList<std::pair<int, int>>{{0, 2}, {1, 2}, {1, 5}}));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(f.rig.state().output, red); // back to the input before
    }

    void clipLists()
    {
        ReplayState state;
        state.channels[0].speed = 0.8;
        state.channels[0].camera = 12; // read as 8
        const QList<ReplayEvent> events = {makeReplayEvent(0, 0, 100, 0.5), makeReplayEvent(1, 0, 100, -1.0, 0b10010),
                                           makeReplayEvent(2, 0, -1, 0.2), makeReplayEvent(3, 0, 100, 1.0)};
        // An event without a speed carries on with that of the clip before it: event 1 follows 0.5
        // and plays at 0.5, not at the channel's 0.8. The pending event 2 gives no clip.
        QCOMPARE(clipText(replay::buildClipList(state, 0, events)), QStringLiteral("0/8@0.5 1/2@0.5 1/5@0.5 3/8@1"));
        // With no clip before it, an event without a speed takes the channel's 0.8.
        QCOMPARE(clipText(replay::buildClipList(state, 0, {makeReplayEvent(4, 0, 100)})), QStringLiteral("4/8@0.8"));
    }

    void choosingEvents_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("clips");
        const QString number = QStringLiteral("Value must be an event number 0-1000 (0 = most recent).");
        QTest::addRow("last is the latest In") << "ReplayPlayLastEvent" << "" << QString() << "2/1@1";
        QTest::addRow("selected in list order") << "ReplayPlaySelectedEvent" << "" << QString() << "0/1@1 2/1@1";
        QTest::addRow("most recent") << "ReplayPlayEvent" << "0" << QString() << "2/1@1";
        // Counted back from the newest, the events are 2, 1, 0, so number 2 is event 0. Spaces
        // around the number are ignored.
        QTest::addRow("third most recent") << "ReplayPlayEvent" << " 2 " << QString() << "0/1@1";
        // A pending event keeps its place in the count, so number 1 finds event 1 and has nothing
        // to play instead of moving on to event 0.
        QTest::addRow("most recent but one is pending") << "ReplayPlayEvent" << "1" << "There are no events to play." << "";
        // 4 is a valid number, so the refusal speaks of missing events and not of the range.
        QTest::addRow("number past the list") << "ReplayPlayEvent" << "4" << "There are no events to play." << "";
        QTest::addRow("number negative") << "ReplayPlayEvent" << "-1" << number << "";
        QTest::addRow("number too big") << "ReplayPlayEvent" << "1001" << number << "";
        // Commas and semicolons both separate, leading zeros do not matter, a repeated id plays
        // again, and the unknown 7 is passed over because others were found.
        QTest::addRow("ids in any list, twice") << "ReplayPlayEventsByID" << "9;0002,2,7" << QString() << "9/1@1 2/1@1 2/1@1";
        QTest::addRow("ids bad") << "ReplayPlayEventsByID" << "x" << "Value must be event IDs (e.g. 0001,0003)." << "";
        QTest::addRow("ids unknown") << "ReplayPlayEventsByID" << "7" << "There are no events to play." << "";
        QTest::addRow("only a pending event") << "ReplayPlayEventsByID" << "1" << "There are no events to play." << "";
    }
    void choosingEvents()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, clips);
        EventPlaybackFixture f;
        f.replay().options.autoSort = false;
        f.list().events = {makeReplayEvent(0, 8000, 100), makeReplayEvent(1, 9000, -1), makeReplayEvent(2, 20'000, 100)};
        // Selected in the opposite order to the list, to show that playback follows the list.
        f.list().selectedIds = {2, 0};
        // Another list than the one shown by default, for the row that looks up ids in any list.
        f.list(11).events = {makeReplayEvent(9, 1000, 100)};
        QCOMPARE(replaytest::refusal(f.call(function, value)), message);
        // For the refused rows this expects an empty text: a refusal must leave no clips behind.
        QCOMPARE(clipText(f.channel(0).clips), clips);
    }

    void nextAndPrevious()
    {
        EventPlaybackFixture f;
        f.replay().live = false;
        f.replay().channelMode = QStringLiteral("A"); // channel B moves on its own
        QCOMPARE(f.call(QStringLiteral("ReplayPlayNext")).message, QStringLiteral("No events are playing."));
        // Event 1 has bits 0 and 1 set, so channel B gets three clips: event 0, then event 1 on
        // cameras 1 and 2.
        f.list().events = {makeReplayEvent(0, 1000, 5000), makeReplayEvent(1, 9000, 5000, -1.0, 0b11)};
        QVERIFY(f.call(QStringLiteral("ReplayPlayAllEvents"), {}, QStringLiteral("B")).ok);
        QCOMPARE(f.call(QStringLiteral("ReplayPlayPrevious"), {}, QStringLiteral("B")).message,
                 QStringLiteral("This is the first event."));
        // Two ticks at normal speed take channel B from 1000 to 1200, the position the fade below
        // has to start from.
        f.ticks(2);
        f.replay().session.eventTransition = ReplayTransition{QStringLiteral("Fade"), 400};
        // A paused channel must start playing again when the next clip is called.
        f.channel(1).playing = false;
        QVERIFY(f.call(QStringLiteral("ReplayPlayNext"), {}, QStringLiteral("B")).ok);
        QCOMPARE(f.channel(1).clipIndex, 1);
        QVERIFY(f.channel(1).playing);
        QVERIFY(f.channel(1).transitioning);
        QCOMPARE(f.channel(1).fromPositionMs, kPlayStart + 1200);
        QCOMPARE(f.channel(1).transitionDurationMs, 400);
        QCOMPARE(f.channel(1).positionMs, kPlayStart + 9000);
        f.replay().loop = true;
        QVERIFY(f.call(QStringLiteral("ReplayPlayNext"), {}, QStringLiteral("B")).ok);
        // The step leads to the same event's second camera, because next moves by clip and not by
        // event.
        QCOMPARE(f.channel(1).camera, 2);
        // Loop is on, yet next does not wrap round from the last clip to the first.
        QCOMPARE(f.call(QStringLiteral("ReplayPlayNext"), {}, QStringLiteral("B")).message,
                 QStringLiteral("This is the last event."));
        // The calls named channel B, so channel A must have been left alone.
        QVERIFY(f.channel(0).clips.isEmpty());
    }
};

VASK_TEST_CLASS(ReplayEventPlaybackTest)
#include "tst_replayeventplayback.moc"
