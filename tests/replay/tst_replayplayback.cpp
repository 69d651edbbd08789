/*
 * Steps a replay module through engine ticks at chosen clock times and checks how channel
 * positions, clip lists, transitions and the program output move. PlaybackFixture prepares a
 * finished one-minute recording. The tests then write channel fields straight into the engine's
 * state or call playReplayClips(), advance the clock in 100 ms ticks and compare exact positions.
 * No pictures are involved: a position is a time in ms, and a tick moves it by the elapsed time
 * multiplied by the speed. The last test covers the recording flag and the recorded span
 * themselves.
 */
#include "common/enginerig.h"
#include "common/modulechangespy.h"
#include "common/testmain.h"
#include "replaytestrig.h"
#include "replay/replaymodule.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace {

constexpr qint64 kStart = 1'700'000'000'000; // replay ms of the recorded span's start
constexpr qint64 kEnd = kStart + 60'000;

// A replay pair behind a colour input, with one minute recorded and recording stopped.
// Ticks run every 100 ms of engine clock from 0.
struct PlaybackFixture
{
    // Member order matters: rig is built from dir's path and module lives in rig. Destruction runs
    // in reverse, so the engine is gone before the temporary folder is removed.
    QTemporaryDir dir;
    testing::EngineRig rig{replaytest::recordingInto(dir.path())};
    replay::ReplayModule &module = rig.addModule<replay::ReplayModule>();
    qint64 clockMs = 0;

    PlaybackFixture()
    {
        // QVERIFY returns from the function it stands in, so by default a failure here is recorded
        // and leaves the constructor, but does not end the test that made the fixture.
        rig.defaultOrigin = OriginUser;
        rig.addInput(QStringLiteral("Red"));
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Replay")).ok);
        // Stopping writes its own recorded end, taken from the clock, so the fixed span has to be
        // set after the stop.
        module.setReplayRecording(true, kStart, QString());
        module.setReplayRecording(false, 0, QString());
        module.setReplayRecordedSpan(kStart, kEnd);
        // Gives the module a tick at 0, so that the first ticks(1) is a step of exactly 100 ms.
        rig.tickAt(clockMs);
    }
    ReplayState &replay() { return rig.engine->mutableState().replay; }
    ReplayChannel &channel(int c) { return replay().channels[size_t(c)]; }
    // Moves the clock before ticking, so ticks(n) covers n full steps and later calls carry on
    // from the same clock.
    void ticks(int count, qint64 stepMs = 100)
    {
        for (int i = 0; i < count; ++i) {
            clockMs += stepMs;
            rig.tickAt(clockMs);
        }
    }
    // Looks the input up on each call and dereferences the result, so the replay pair has to
    // exist.
    const InputItem &inputA() const { return *rig.engine->findInput(rig.state().replay.inputAKey); }
    const InputItem &inputB() const { return *rig.engine->findInput(rig.state().replay.inputBKey); }
    static ReplayClip clip(int id, int camera, qint64 in, qint64 out, double speed = 1.0)
    {
        return ReplayClip{id, camera, in, out, speed};
    }
};

} // namespace

class ReplayPlaybackTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freePlayStopsAtTheRecordedEnds()
    {
        PlaybackFixture f;
        f.replay().live = false;
        f.channel(0).positionMs = kEnd - 250;
        f.channel(0).playing = true;
        // The end is 250 ms away and five ticks cover 500 ms: the third would overshoot, so the
        // position is held at kEnd and playing is cleared.
        f.ticks(5);
        QCOMPARE(f.channel(0).positionMs, kEnd);
        QVERIFY(!f.channel(0).playing);

        // Backward at half speed a tick moves 50 ms: two ticks go from 150 to 50 ms after the
        // start, and the third lands on the start and stops.
        f.channel(0).positionMs = kStart + 150;
        f.channel(0).backward = true;
        f.channel(0).playing = true;
        f.channel(0).speed = 0.5;
        f.ticks(2);
        QCOMPARE(f.channel(0).positionMs, kStart + 50);
        f.ticks(1);
        QCOMPARE(f.channel(0).positionMs, kStart);
        QVERIFY(!f.channel(0).playing);
    }

    void whileRecordingFreePlayStaysAtTheNewestTime()
    {
        PlaybackFixture f;
        // A start time of 0 means the module's own clock. While recording, the end moves on with
        // time, so reaching it must not stop the channel.
        f.module.setReplayRecording(true, 0, QString());
        f.replay().live = false;
        f.channel(0).positionMs = f.module.replayNowMs() - 50;
        f.channel(0).playing = true;
        // At this rate the 50 ms gap is soon used up. The channel then drops back to 0.0, the
        // value for no fast play, and stays at now.
        f.channel(0).fastMultiple = 4.0;
        f.ticks(3);
        QVERIFY(f.channel(0).playing);
        QCOMPARE(f.channel(0).fastMultiple, 0.0);
        QCOMPARE(f.channel(0).positionMs, f.module.replayNowMs());
    }

    void inModeABChannelBFollowsA()
    {
        PlaybackFixture f;
        f.replay().live = false;
        f.channel(0).positionMs = kStart + 1000;
        f.channel(0).playing = true;
        f.channel(1).positionMs = kStart + 5000;
        f.channel(1).playing = true;
        // Ten ticks are 1000 ms. B's stored position stays put, while channelPositionMs() and the
        // B input report A's time. Input positions count from the recorded start, hence 2000.
        f.ticks(10);
        QCOMPARE(f.channel(0).positionMs, kStart + 2000);
        QCOMPARE(f.channel(1).positionMs, kStart + 5000); // not moved by itself
        QCOMPARE(f.replay().channelPositionMs(1), kStart + 2000);
        QVERIFY(f.inputB().playing);
        QCOMPARE(f.inputB().position, 2000);
        QCOMPARE(f.inputA().duration, 60000);

        // Outside the AB mode, B runs from its own stored position: 5000 ms plus ten ticks gives
        // 6000.
        f.replay().channelMode = QStringLiteral("A");
        f.ticks(10);
        QCOMPARE(f.channel(1).positionMs, kStart + 6000);
        QCOMPARE(f.inputB().position, 6000);
    }

    void liveKeepsTheCurrentChannelAtNow()
    {
        PlaybackFixture f;
        f.replay().live = true;
        // Mode B makes channel index 1 the current one. With recording stopped, now is the
        // recorded end; the other channel is left alone.
        f.replay().channelMode = QStringLiteral("B");
        f.channel(0).positionMs = 0;
        f.ticks(1);
        QCOMPARE(f.channel(1).positionMs, kEnd);
        QCOMPARE(f.channel(0).positionMs, 0);
    }

    void clipsStepThroughAndFinish()
    {
        PlaybackFixture f;
        // With a cut there is no overlap, so the second clip begins when the first reaches its out
        // point: 300 ms is three ticks, then 200 ms is two.
        f.replay().session.eventTransition.effect = QStringLiteral("Cut");
        testing::ModuleChangeSpy completed(f.rig.engine.get(), replay::change::module, replay::change::eventsCompleted);
        QVERIFY(f.module.playReplayClips(0, {PlaybackFixture::clip(1, 3, kStart, kStart + 300),
                                             PlaybackFixture::clip(2, 4, kStart + 10000, kStart + 10200)},
                                         false, OriginUser).ok);
        QCOMPARE(f.channel(0).camera, 3);
        f.ticks(3);
        QCOMPARE(f.channel(0).clipIndex, 1);
        QCOMPARE(f.channel(0).camera, 4);
        QCOMPARE(f.channel(0).positionMs, kStart + 10000);
        f.ticks(2);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(completed.at(0).value.toInt(), 0);
        QVERIFY(f.channel(0).clips.isEmpty());
        QCOMPARE(f.channel(0).clipIndex, -1);
        QVERIFY(!f.channel(0).playing); // continuePlayback is off
        // Finishing clears the list, but the channel rests on the last clip's out point.
        QCOMPARE(f.channel(0).positionMs, kStart + 10200);

        QCOMPARE(f.module.playReplayClips(0, {}, false, OriginUser).message, QStringLiteral("There are no events to play."));
    }

    void loopRestartsWithoutCompleting()
    {
        PlaybackFixture f;
        // Loop wins over completion: after 200 ms the single clip starts again at its in point and
        // no eventsCompleted is sent.
        f.replay().loop = true;
        f.replay().options.continuePlayback = true;
        f.replay().session.eventTransition.durationMs = 0;
        testing::ModuleChangeSpy completed(f.rig.engine.get(), replay::change::module, replay::change::eventsCompleted);
        QVERIFY(f.module.playReplayClips(0, {PlaybackFixture::clip(1, 2, kStart, kStart + 200)}, false, OriginUser).ok);
        f.ticks(2);
        QCOMPARE(f.channel(0).clipIndex, 0);
        QCOMPARE(f.channel(0).positionMs, kStart);
        QVERIFY(f.channel(0).playing);
        QCOMPARE(completed.count(), 0);

        // The list was kept while looping, so switching loop off lets the current round run out
        // and complete normally.
        f.replay().loop = false;
        f.ticks(2);
        QCOMPARE(completed.count(), 1);
        QVERIFY(f.channel(0).playing); // keeps playing freely on
    }

    void automaticTransitionStretchesWithMatchSpeed()
    {
        PlaybackFixture f;
        f.replay().session.matchSpeed = true; // Fade, 500 ms at speed 0.5 lasts 1000 ms
        // At speed 0.5 a tick covers 50 ms of recording. The transition needs 500 ms of recording
        // from the outgoing clip, which at that speed takes 1000 ms of clock.
        QVERIFY(f.module.playReplayClips(0, {PlaybackFixture::clip(1, 1, kStart, kStart + 1000, 0.5),
                                             PlaybackFixture::clip(2, 2, kStart + 20000, kStart + 21000, 1.0)},
                                         false, OriginUser).ok);
        f.ticks(9); // 450 ms of recording: 550 left
        QVERIFY(!f.channel(0).transitioning);
        f.ticks(1); // 500 left: the transition starts
        QVERIFY(f.channel(0).transitioning);
        QCOMPARE(f.channel(0).transitionDurationMs, 1000);
        QCOMPARE(f.channel(0).fromCamera, 1);
        QCOMPARE(f.channel(0).camera, 2);
        QCOMPARE(f.channel(0).clipIndex, 1);
        QCOMPARE(f.channel(0).fromPositionMs, kStart + 500);
        // Four ticks are 400 of 1000 ms, so progress is 0.4, and the outgoing position moves on by
        // 4 x 50 ms from 500 to 700. Six more ticks complete it.
        f.ticks(4);
        QCOMPARE(f.channel(0).fromPositionMs, kStart + 700); // the outgoing clip's speed
        QCOMPARE(f.channel(0).transitionProgress, 0.4);
        f.ticks(6);
        QVERIFY(!f.channel(0).transitioning);
        QCOMPARE(f.channel(0).transitionProgress, 1.0);
    }

    void toOutputTransitionsInAndBack()
    {
        PlaybackFixture f;
        const QUuid red = f.rig.key(1);
        // Red has to be on program first, because the input on program when playback starts is the
        // one to return to.
        f.rig.engine->mutableState().output = red;
        QSignalSpy executed(f.rig.engine.get(), &Engine::functionExecuted);
        f.replay().session.inTransition = ReplayTransition{QStringLiteral("Cut"), 0};
        f.replay().session.outTransition = ReplayTransition{QStringLiteral("Cut"), 0};
        QVERIFY(f.module.playReplayClips(0, {PlaybackFixture::clip(1, 1, kStart, kStart + 200)}, true, OriginUser).ok);
        QCOMPARE(f.replay().returnInputKey, red);
        QCOMPARE(executed.count(), 1);
        QCOMPARE(executed.at(0).at(0).value<FunctionCall>().function, QStringLiteral("Cut"));
        QCOMPARE(f.rig.state().output, f.replay().inputAKey);
        // The clip lasts two ticks; after three, program is back on Red and the saved key is
        // cleared, so a later playback does not return to an old input.
        f.ticks(3);
        QCOMPARE(f.rig.state().output, red);
        QVERIFY(f.replay().returnInputKey.isNull());

        // Already on program: nothing saved, no transition.
        f.rig.engine->mutableState().output = f.replay().inputAKey;
        // Drops the calls counted in the first half, so the count below belongs to the second
        // playback.
        executed.clear();
        QVERIFY(f.module.playReplayClips(0, {PlaybackFixture::clip(1, 1, kStart, kStart + 200)}, true, OriginUser).ok);
        QVERIFY(f.replay().returnInputKey.isNull());
        QCOMPARE(executed.count(), 0);
    }

    void recordingStateAndSpan()
    {
        PlaybackFixture f;
        ReplayState &r = f.replay();
        // The fixture's own recording has already filled these; zeroing them shows what a start
        // without a time sets.
        r.sessionStartMs = 0;
        r.recordingStartMs = 0;
        testing::ModuleChangeSpy messages(f.rig.engine.get(), replay::change::module, replay::change::message);
        f.module.setReplayRecording(true, 0, QStringLiteral("Recording"));
        QVERIFY(r.recording);
        QVERIFY(r.recordingStartMs > 0);
        QCOMPARE(r.sessionStartMs, r.recordingStartMs);
        QCOMPARE(messages.count(), 1);
        // A span start of 0 is stored as it is, and replaySessionStartMs() then falls back to the
        // start of the recording.
        f.module.setReplayRecordedSpan(0, kEnd);
        QCOMPARE(r.sessionStartMs, 0);
        QCOMPARE(f.module.replaySessionStartMs(), r.recordingStartMs);
        // A stop time of 0 takes the current clock, replacing kEnd; the 1000 ms allow for time
        // passing before the comparison. The empty text sends no message, so the count stays at 1.
        f.module.setReplayRecording(false, 0, QString());
        QVERIFY(r.recordedEndMs >= f.module.replayClockMs() - 1000);
        QCOMPARE(messages.count(), 1);
        // A negative end is stored as 0.
        f.module.setReplayRecordedSpan(kStart, -5);
        QCOMPARE(r.recordedEndMs, 0);
    }
};

VASK_TEST_CLASS(ReplayPlaybackTest)
#include "tst_replayplayback.moc"
