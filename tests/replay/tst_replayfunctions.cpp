/*
 * Calls the replay functions by name on a test engine and checks both the reply message and the
 * replay state left behind. A typical test builds a FunctionsFixture, shapes the state directly
 * where needed, makes the call and reads the state back. The recording is a fixed minute, so
 * positions are written as offsets from its start. Recording and export go through a
 * FakeReplayControl, which is registered as a service and withdrawn before it goes out of scope.
 * Several tests pin the order of the refusals by removing one obstacle at a time between calls.
 */
#include "common/enginerig.h"
#include "common/modulechangespy.h"
#include "common/testmain.h"
#include "replaytestrig.h"
#include "core/controlinterfaces.h"
#include "replay/replaymodule.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace {

// A fixed time in milliseconds keeps the expected positions independent of the real clock.
constexpr qint64 kRecordedStart = 1'700'000'000'000;
// At 25 frames per second a frame lasts 40 ms, so this span holds 60,000 / 40 = 1500 frames.
constexpr qint64 kRecordedEnd = kRecordedStart + 60'000;

// A replay pair with one minute recorded at 25 frames per second; recording stopped.
struct FunctionsFixture
{
    QTemporaryDir dir;
    // The rig is built from the folder's path, so dir has to be declared before it. Destruction
    // runs the other way round, and the rig is gone before the folder is deleted.
    testing::EngineRig rig{replaytest::recordingInto(dir.path())};
    replay::ReplayModule &module = rig.addModule<replay::ReplayModule>();

    // With withPair false the module is present but no replay input is added and no span is set,
    // which is the state the missing-input test needs.
    explicit FunctionsFixture(bool withPair = true)
    {
        rig.defaultOrigin = OriginUser;
        if (!withPair)
            return;
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Replay||FrameRate=25p")).ok);
        module.setReplayRecording(true, kRecordedStart, QString());
        module.setReplayRecording(false, 0, QString());
        // Stopping passes 0 as its time, so the end of the recording is set here explicitly.
        module.setReplayRecordedSpan(kRecordedStart, kRecordedEnd);
    }
    FunctionResult call(const QString &function, const QString &value = {}, const QString &channel = {})
    {
        return replaytest::channelCall(rig, function, value, channel);
    }
    // Hands out the engine's own state, not a copy. Tests use it to put positions, lists and modes
    // in place without going through the functions under test.
    ReplayState &replay() { return rig.engine->mutableState().replay; }
    // Index 0 is channel A, 1 is B and 2 is C. The index is not checked, so callers must stay
    // within the channel array.
    ReplayChannel &channel(int c) { return replay().channels[size_t(c)]; }
};

// Stands in for the recorder and exporter. An empty refusal means that starting succeeds. It never
// changes the engine's recording state, so a test has to report the start itself through
// setReplayRecording.
struct FakeReplayControl : ReplayControl
{
    bool startRecording(QString *error) override
    {
        // The text is written on success too, where it is simply empty.
        if (error)
            *error = refusal;
        return refusal.isEmpty();
    }
    void stopRecording() override { ++stops; }
    bool exportEvents(const QList<ReplayEvent> &events, const ReplayExportOptions &options, QString *) override
    {
        // The list is copied so that a test can still inspect it after the call has returned.
        exported = events;
        exportFolder = options.folder;
        return true;
    }
    bool deleteAll(QString *) override { return true; }
    QString refusal;
    int stops = 0;
    QList<ReplayEvent> exported;
    QString exportFolder;
};

} // namespace

class ReplayFunctionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One or two names from each family of functions, including high numbers such as camera 16 and
    // event list 20. These must be recognised as functions before the missing input can be
    // reported.
    void everyFunctionNeedsTheReplayInput_data()
    {
        QTest::addColumn<QString>("function");
        for (const char *name : {"ReplayPlay", "ReplayLive", "ReplayCamera3", "ReplayDCamera16", "ReplayMarkIn",
                                 "ReplaySelectEvents20", "ReplayPlaySelectedEventToOutput", "ReplayToggleLastEventCamera4",
                                 "ReplayUpdateSelectedSpeed", "ReplayStartRecording", "ReplayStopRecording",
                                 "ReplayShowHide", "SetReplayProperty", "ReplaySetEventCamerasByID"})
            QTest::addRow("%s", name) << QString::fromLatin1(name);
    }

    void everyFunctionNeedsTheReplayInput()
    {
        QFETCH(QString, function);
        FunctionsFixture f(false);
        // The same value goes to every function. It is well formed for SetReplayProperty, so that
        // row is refused for the missing input and not for its value.
        QCOMPARE(f.call(function, QStringLiteral("Quality,HQ")).message, QStringLiteral("There is no Instant Replay input."));
        // Still being live shows that the refused call did not touch the state.
        QVERIFY(f.replay().live);
    }

    void namesAndSelectors()
    {
        FunctionsFixture f;
        // Function names match in any letter case.
        QVERIFY(f.call(QStringLiteral("REPLAYPLAY")).ok);
        QVERIFY(f.channel(0).playing);
        // The channel selector is trimmed and also ignores case, so " b " means B.
        QVERIFY(f.call(QStringLiteral("replaypause"), {}, QStringLiteral(" b ")).ok);
        QCOMPARE(f.call(QStringLiteral("ReplayPlay"), {}, QStringLiteral("C")).message,
                 QStringLiteral("Channel must be A, B, Current or empty."));
        // The two camera limits differ. ReplayCamera17 is not a function at all, while
        // ReplayCamera12 is a known function that is then refused because only cameras 1-8 exist.
        QCOMPARE(f.call(QStringLiteral("ReplayCamera17")).message, QStringLiteral("No suitable Function could be found."));
        QCOMPARE(f.call(QStringLiteral("ReplayCamera12")).message, QStringLiteral("Camera 12 does not exist (cameras 1-8)."));
        // Channel C is refused until Quad View is switched on. The same call then succeeds and
        // sets the camera of channel index 2.
        QCOMPARE(f.call(QStringLiteral("ReplayCCamera2")).message, QStringLiteral("Channels C and D exist only in Quad View."));
        QVERIFY(f.call(QStringLiteral("ReplayQuadModeOn")).ok);
        QVERIFY(f.call(QStringLiteral("ReplayCCamera2")).ok);
        QCOMPARE(f.channel(2).camera, 2);
        // A call without a channel follows the channel mode, so camera 3 has to land on channel
        // index 1.
        f.replay().channelMode = QStringLiteral("B");
        QVERIFY(f.call(QStringLiteral("replaycamera3")).ok);
        QCOMPARE(f.channel(1).camera, 3);
    }

    void eventAdaptersAnswerBeforeTheirBodies()
    {
        FunctionsFixture f;
        // With an empty list the missing event is reported first, although camera 12 is out of
        // range as well. Once an event exists below, the same call gets the camera message.
        QCOMPARE(f.call(QStringLiteral("ReplayToggleLastEventCamera12")).message, QStringLiteral("The event list is empty."));
        QCOMPARE(f.call(QStringLiteral("ReplaySetSelectedEventText"), QStringLiteral("x")).message,
                 QStringLiteral("No event is selected."));
        QCOMPARE(f.call(QStringLiteral("ReplayUpdateSelectedInPoint")).message, QStringLiteral("No event is selected."));
        ReplayEvent event;
        event.id = 4;
        f.replay().lists[0].events = {event};
        QCOMPARE(f.call(QStringLiteral("ReplayToggleLastEventCamera12")).message,
                 QStringLiteral("Camera 12 does not exist (cameras 1-8)."));
        // The refused camera must not have set a bit in the mask.
        QCOMPARE(f.replay().lists[0].events[0].cameras, 0u);
        QVERIFY(f.call(QStringLiteral("ReplayToggleLastEventCamera2")).ok);
        // The cameras are a bit mask with camera 1 in the lowest bit, so camera 2 gives 1 << 1 =
        // 2.
        QCOMPARE(f.replay().lists[0].events[0].cameras, 2u);
    }

    void transportChanges_data()
    {
        QTest::addColumn<QStringList>("calls"); // "Function:value" in order
        QTest::addColumn<QString>("expected");  // playing,backward,fast,speed
        // Play ends the fast multiple but keeps the direction, so playback carries on backward at
        // normal speed.
        QTest::addRow("fast backward then play") << QStringList{"ReplayFastBackward:4", "ReplayPlay:"} << "1,1,0,1";
        QTest::addRow("fast forward 30") << QStringList{"ReplayFastForward:30"} << "1,0,30,1";
        QTest::addRow("set speed 0") << QStringList{"ReplaySetSpeed:0"} << "0,0,0,0";
        // 0.9 + 0.3 would be 1.2, and the result is held at 1. The next row does the same at the
        // other end, where 0.4 - 1 is held at 0. Neither call starts playback.
        QTest::addRow("change speed up to 1") << QStringList{"ReplaySetSpeed:0.9", "ReplayChangeSpeed:0.3"} << "0,0,0,1";
        QTest::addRow("change speed down to 0") << QStringList{"ReplaySetSpeed:0.4", "ReplayChangeSpeed:-1"} << "0,0,0,0";
        // An odd number of toggles from the paused start leaves the channel playing.
        QTest::addRow("play pause toggles") << QStringList{"ReplayPlayPause:", "ReplayPlayPause:", "ReplayPlayPause:"}
                                            << "1,0,0,1";
        QTest::addRow("play backward, change direction")
            << QStringList{"ReplayPlayBackward:", "ReplayChangeDirection:"} << "1,0,0,1";
        // Setting the direction alone does not start playback.
        QTest::addRow("direction backward") << QStringList{"ReplaySetDirectionBackward:"} << "0,1,0,1";
    }

    void transportChanges()
    {
        QFETCH(QStringList, calls);
        QFETCH(QString, expected);
        FunctionsFixture f;
        for (const QString &c : std::as_const(calls)) {
            // The part before the first colon is the function and the rest is its value, so
            // "ReplayPlay:" passes an empty value.
            const FunctionResult result = f.call(c.section(u':', 0, 0), c.section(u':', 1));
            QVERIFY2(result.ok, qPrintable(c + QStringLiteral(": ") + result.message));
        }
        const ReplayChannel &a = f.channel(0);
        // Flags are printed as 0 or 1, and a whole speed prints without decimals, so speed 1.0
        // matches "1" in the table.
        QCOMPARE(QStringLiteral("%1,%2,%3,%4").arg(int(a.playing)).arg(int(a.backward)).arg(a.fastMultiple).arg(a.speed),
                 expected);
    }

    void refusedNumbers_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        const QString multiple = QStringLiteral("Value must be a speed multiple 1-30.");
        QTest::addRow("fast 30.5") << "ReplayFastForward" << "30.5" << multiple;
        // Qt's number parsing accepts "inf" and "nan", so the range check has to turn them away.
        // NaN is the harder one, because a test for below 1 or above 30 is false for it and would
        // let it through.
        QTest::addRow("fast inf") << "ReplayFastForward" << "inf" << multiple;
        QTest::addRow("fast nan") << "ReplayFastBackward" << "nan" << multiple;
        QTest::addRow("fast empty") << "ReplayFastForward" << "" << multiple;
        QTest::addRow("speed below 0") << "ReplaySetSpeed" << "-0.1" << "Value must be a speed 0-1.";
        QTest::addRow("change beyond 1") << "ReplayChangeSpeed" << "1.5" << "Value must be a speed change -1..1.";
        QTest::addRow("frames not whole") << "ReplayJumpFrames" << "1.5" << "Value must be a whole number of frames (+ or -).";
        // The dot announces a fraction but no digits follow, so the text is refused instead of
        // being read as .000.
        QTest::addRow("timecode empty fraction") << "ReplaySetTimecode" << "2024-05-06T10:00:00."
                                                 << "Value must be a timecode yyyy-MM-ddTHH:mm:ss.fff.";
        QTest::addRow("timecode zero") << "ReplaySetTimecode" << "0001-01-01T00:00:00"
                                       << "Value must be a timecode yyyy-MM-ddTHH:mm:ss.fff.";
        QTest::addRow("audio source") << "ReplaySetAudioSource" << "Camera9" << "Value must be Camera1-8, Master or Follow.";
    }

    void refusedNumbers()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(QString, message);
        FunctionsFixture f;
        // This has to be a copy. A reference would follow the state and make the comparisons below
        // pass whatever happened.
        const ReplayChannel before = f.channel(0);
        QCOMPARE(f.call(function, value).message, message);
        // Only speed, position and fast multiple are compared, so the audio source row rests on
        // its message alone.
        QCOMPARE(f.channel(0).speed, before.speed);
        QCOMPARE(f.channel(0).positionMs, before.positionMs);
        QCOMPARE(f.channel(0).fastMultiple, before.fastMultiple);
    }

    void positionsStayInTheRecording()
    {
        FunctionsFixture f;
        // The text carries no time zone and is written in local time, so the function has to read
        // it as local time to arrive at the same millisecond.
        const auto timecode = [](qint64 ms) {
            return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        };
        // A time past the end is accepted and held at the last recorded moment. The call also
        // takes the replay out of live. A time before the start is held at the start in the same
        // way.
        QVERIFY(f.call(QStringLiteral("ReplaySetTimecode"), timecode(kRecordedEnd + 5000)).ok);
        QCOMPARE(f.channel(0).positionMs, kRecordedEnd);
        QVERIFY(!f.replay().live);
        QVERIFY(f.call(QStringLiteral("ReplaySetTimecode"), timecode(kRecordedStart - 5000)).ok);
        QCOMPARE(f.channel(0).positionMs, kRecordedStart);
        QVERIFY(f.call(QStringLiteral("ReplaySetTimecode"), timecode(kRecordedStart + 1234)).ok);
        QCOMPARE(f.channel(0).positionMs, kRecordedStart + 1234);

        f.channel(0).positionMs = kRecordedStart + 10'000;
        // 25 frames of 40 ms are 1000 ms, which takes the position from 10,000 to 9,000 after the
        // start.
        QVERIFY(f.call(QStringLiteral("ReplayJumpFrames"), QStringLiteral("-25")).ok);
        QCOMPARE(f.channel(0).positionMs, kRecordedStart + 9'000);
        QVERIFY(f.call(QStringLiteral("ReplayJumpFramesFastOn")).ok);
        QVERIFY(f.call(QStringLiteral("ReplayJumpFrames"), QStringLiteral("-25")).ok);
        // In fast mode the same 25 frames reach back at least the remaining 9,000 ms, and the
        // position stops at the start of the recording.
        QCOMPARE(f.channel(0).positionMs, kRecordedStart);

        // A position of 0 means that none has been set. The jump then counts from the end of the
        // recording, so one frame back gives the end minus 40 ms.
        f.channel(0).positionMs = 0;
        QVERIFY(f.call(QStringLiteral("ReplayJumpFramesFastOff")).ok);
        QVERIFY(f.call(QStringLiteral("ReplayJumpFrames"), QStringLiteral("-1")).ok);
        QCOMPARE(f.channel(0).positionMs, kRecordedEnd - 40);

        QVERIFY(f.call(QStringLiteral("ReplayJumpToNow")).ok);
        QCOMPARE(f.channel(0).positionMs, kRecordedEnd);
    }

    void acceleratedJumpsGrowWhileRepeated()
    {
        FunctionsFixture f;
        f.replay().session.frameRate = QStringLiteral("50p"); // 20 ms frames
        f.channel(0).positionMs = kRecordedStart;
        QList<qint64> steps;
        for (qint64 t : {0, 100, 200, 300, 400, 500, 600, 1000}) {
            // The growth depends on the time between calls, so the test moves the rig's clock
            // itself. Calls 100 ms apart count as repeated, while the last one comes after a gap
            // of 400 ms.
            f.rig.clock->setNowMs(10'000 + t);
            const qint64 before = f.channel(0).positionMs;
            QVERIFY(f.call(QStringLiteral("ReplayJumpFramesAcceleratedFast"), QStringLiteral("1")).ok);
            steps << (f.channel(0).positionMs - before) / 20;
        }
        // The step doubles up to 32 frames, stays there, and falls back to 1 after the pause. All
        // steps add up to 96 frames or 1920 ms, far from the end of the recording, so no step is
        // cut short.
        QCOMPARE(steps, (QList<qint64>{1, 2, 4, 8, 16, 32, 32, 1}));
    }

    void channelModeAndSwap()
    {
        FunctionsFixture f;
        f.channel(0).positionMs = kRecordedStart + 100;
        f.channel(0).camera = 3;
        f.channel(1).positionMs = kRecordedStart + 900;
        QVERIFY(f.call(QStringLiteral("ReplaySetChannelAToBTimecode")).ok); // B reads A's position in "AB"
        QCOMPARE(f.channel(0).positionMs, kRecordedStart + 100);
        QVERIFY(f.call(QStringLiteral("ReplaySwapChannels")).ok);
        // In "AB" the stored 900 of channel B does not count, and B swaps with the position it
        // reads from A. Both channels therefore end at 100 and only the cameras, 3 and 2, visibly
        // change places.
        QCOMPARE(f.channel(0).positionMs, kRecordedStart + 100);
        QCOMPARE(f.channel(1).positionMs, kRecordedStart + 100);
        QCOMPARE(f.channel(1).camera, 3);
        QCOMPARE(f.channel(0).camera, 2);

        // While the mode is "AB", choosing a list for B moves both channels. List numbers start at
        // 1, so list 3 is index 2.
        QVERIFY(f.call(QStringLiteral("ReplaySelectEvents3"), {}, QStringLiteral("B")).ok);
        QCOMPARE(f.channel(0).listIndex, 2);
        QCOMPARE(f.channel(1).listIndex, 2);
        // From here on B stands alone. The next selection moves only B, and its own position and
        // camera are what gets copied to A below.
        QVERIFY(f.call(QStringLiteral("ReplaySelectChannelB")).ok);
        QVERIFY(f.call(QStringLiteral("ReplaySelectEvents5")).ok);
        QCOMPARE(f.channel(1).listIndex, 4);
        QCOMPARE(f.channel(0).listIndex, 2);
        f.channel(1).positionMs = kRecordedStart + 700;
        f.channel(1).camera = 6;
        QVERIFY(f.call(QStringLiteral("ReplaySetChannelAToBTimecodeAndCamera")).ok);
        QCOMPARE(f.channel(0).positionMs, kRecordedStart + 700);
        QCOMPARE(f.channel(0).camera, 6);
    }

    void recordingThroughTheControl()
    {
        FunctionsFixture f;
        QCOMPARE(f.call(QStringLiteral("ReplayStartRecording")).message, QStringLiteral("No replay cameras are configured."));
        f.replay().session.cameras[3] = ReplayCameraSource{ReplayCameraSource::Clips, {}, 1};
        // A camera fed by clips does not count as one to record, so the first message stays until
        // a camera with an output source is added.
        QCOMPARE(f.call(QStringLiteral("ReplayStartRecording")).message, QStringLiteral("No replay cameras are configured."));
        f.replay().session.cameras[4] = ReplayCameraSource{ReplayCameraSource::Output, {}, 2};
        QCOMPARE(f.call(QStringLiteral("ReplayStartRecording")).message, QStringLiteral("Replay recording is not available."));
        f.rig.engine->mutableState().multiCorder = true;
        // There is still no control at this point, so this message shows that MultiCorder is
        // checked before the control is looked up.
        QCOMPARE(f.call(QStringLiteral("ReplayStartRecording")).message,
                 QStringLiteral("Replay cannot record while MultiCorder is running."));
        f.rig.engine->mutableState().multiCorder = false;

        FakeReplayControl control;
        f.rig.engine->services().provide<ReplayControl>(&control);
        control.refusal = QStringLiteral("Disk full.");
        // The control's own reason reaches the caller unchanged.
        QCOMPARE(f.call(QStringLiteral("ReplayStartStopRecording")).message, QStringLiteral("Disk full."));
        control.refusal.clear();
        QVERIFY(f.call(QStringLiteral("ReplayStartRecording")).ok);
        // The fake accepted the start without changing any state, so the test reports the running
        // recording itself. Without this the next start would not be refused.
        f.module.setReplayRecording(true, 0, QString());
        QCOMPARE(f.call(QStringLiteral("ReplayStartRecording")).message, QStringLiteral("Already recording."));
        QVERIFY(f.call(QStringLiteral("ReplayStartStopRecording")).ok);
        // The fake only counts the stop, so the engine still holds the recording as running. The
        // stop without a control below relies on that.
        QCOMPARE(control.stops, 1);
        f.rig.engine->services().withdraw<ReplayControl>();

        // Without a control the engine stops by itself.
        QVERIFY(f.call(QStringLiteral("ReplayStopRecording")).ok);
        QVERIFY(!f.replay().recording);
        QCOMPARE(f.call(QStringLiteral("ReplayStopRecording")).message, QStringLiteral("Not recording."));
    }

    void exportTakesOnlyFinishedEvents()
    {
        FunctionsFixture f;
        ReplayEvent done;
        done.id = 1;
        done.inMs = kRecordedStart;
        done.outMs = kRecordedStart + 1000;
        ReplayEvent open;
        open.id = 2;
        open.inMs = kRecordedStart + 5000;
        f.replay().lists[0].events = {done, open};
        // Only the last event is considered, and it has no out point. The finished event before it
        // is not taken in its place.
        QCOMPARE(f.call(QStringLiteral("ReplayExportLastEvent")).message, QStringLiteral("There are no events to export."));
        // One finished event is enough to get past the event check, so the missing control is
        // reported next.
        QCOMPARE(f.call(QStringLiteral("ReplayExportAllEvents")).message, QStringLiteral("Replay export is not available."));
        FakeReplayControl control;
        f.rig.engine->services().provide<ReplayControl>(&control);
        f.replay().lists[0].selectedIds = {2, 1};
        // Both events are selected but only the finished one is handed over. The folder is trimmed
        // and its backslashes become forward slashes.
        QVERIFY(f.call(QStringLiteral("ReplayExportSelectedEvents"), QStringLiteral(" C:\\Clips\\Goals ")).ok);
        f.rig.engine->services().withdraw<ReplayControl>();
        QCOMPARE(control.exported.size(), 1);
        QCOMPARE(control.exported[0].id, 1);
        QCOMPARE(control.exportFolder, QStringLiteral("C:/Clips/Goals"));
    }

    void stopEventsKeepsTheProgram()
    {
        FunctionsFixture f;
        // One playing clip and a return input are set by hand to imitate running event playback.
        f.channel(0).clips = {ReplayClip{}};
        f.channel(0).clipIndex = 0;
        f.channel(0).playing = true;
        f.replay().returnInputKey = QUuid::createUuid();
        const QUuid program = f.rig.state().output;
        QVERIFY(f.call(QStringLiteral("ReplayStopEvents")).ok);
        QVERIFY(f.channel(0).clips.isEmpty());
        QCOMPARE(f.channel(0).clipIndex, -1);
        QVERIFY(!f.channel(0).playing);
        // The return input is forgotten without being switched to, so the output below has to be
        // the same as before.
        QVERIFY(f.replay().returnInputKey.isNull());
        QCOMPARE(f.rig.state().output, program);
    }

    void setReplayPropertyCommits()
    {
        FunctionsFixture f;
        // The spy is created after the fixture, so the changes made during setup are not counted.
        testing::ModuleChangeSpy changed(f.rig.engine.get(), replay::change::module, replay::change::changed);
        // The comma is required even when there is no value, so "DeleteAll," is the accepted form
        // further down.
        QCOMPARE(f.call(QStringLiteral("SetReplayProperty"), QStringLiteral("DeleteAll")).message,
                 QStringLiteral("Value must be \"<Property>,<value>\"."));
        QVERIFY(f.call(QStringLiteral("SetReplayProperty"), QStringLiteral("quality,lq")).ok);
        QCOMPARE(f.replay().session.quality, QStringLiteral("LQ"));
        // The refused call before this one must not have signalled a change, so the count is
        // exactly 1.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.call(QStringLiteral("SetReplayProperty"), QStringLiteral("Folder,D:/x")).message,
                 QStringLiteral("Folder cannot change after the replay session was created."));

        f.replay().lists[2].events = {ReplayEvent{}};
        f.replay().nextEventId = 9;
        f.channel(0).positionMs = kRecordedStart + 5;
        // No control is registered here, so the engine has to clear the events, the id counter,
        // the session start and the positions without one.
        QVERIFY(f.call(QStringLiteral("SetReplayProperty"), QStringLiteral("DeleteAll,")).ok);
        QVERIFY(f.replay().lists[2].events.isEmpty());
        QCOMPARE(f.replay().nextEventId, 0);
        QCOMPARE(f.replay().sessionStartMs, 0);
        QCOMPARE(f.channel(0).positionMs, 0);
        // The input pair survives Delete All. Input A goes back to the duration that a newly added
        // replay input has.
        QCOMPARE(f.rig.engine->findInput(f.replay().inputAKey)->duration, -33);
        f.module.setReplayRecording(true, 0, QString());
        QCOMPARE(f.call(QStringLiteral("SetReplayProperty"), QStringLiteral("DeleteAll,")).message,
                 QStringLiteral("Stop the replay recording before Delete All."));
    }
};

VASK_TEST_CLASS(ReplayFunctionsTest)
#include "tst_replayfunctions.moc"
