/*
 * Checks the replay module's event functions: setting In and Out points, moving them, and editing
 * an event's speed, texts and cameras. Each test builds its own MarkingFixture, moves the manual
 * clock with tickAt, sends functions by name through call, and then reads the outcome from the
 * engine's ReplayState. Recording here is only a state of the module, with no camera or recorder
 * behind it, so results depend on clock time, channel positions and values the test writes into
 * the state. Marks made while recording are compared with recordingStart, since they are stored in
 * replay clock time and not in engine ticks.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "replaytestrig.h"
#include "replay/replaymodule.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace {

// A replay pair on the manual clock; recording starts at clock 1000 ms and runs until stopped.
struct MarkingFixture
{
    // Declared before the rig that records into it, so it is destroyed after the rig and the
    // folder outlives the engine.
    QTemporaryDir dir;
    testing::EngineRig rig{replaytest::recordingInto(dir.path())};
    replay::ReplayModule &module = rig.addModule<replay::ReplayModule>();
    // Replay clock time at which the recording began. It stays 0 when the fixture is built with
    // record false, so those tests work with absolute times.
    qint64 recordingStart = 0;

    // The field between the two bars is empty, so no session folder is named, yet the state still
    // has to hold one: a test looks for the saved events file in session.folder.
    explicit MarkingFixture(const QString &description = QStringLiteral("Replay||FrameRate=50p"), bool record = true)
    {
        rig.defaultOrigin = OriginUser;
        rig.tickAt(0);
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, description).ok);
        if (!record)
            return;
        // The clock must stand at 1000 before recording is switched on. From then on tick T is
        // recordingStart + T - 1000, so tick 6000 lies 5 s into the recording.
        rig.tickAt(1000);
        module.setReplayRecording(true, 0, QString());
        recordingStart = module.replayClockMs();
    }
    FunctionResult call(const QString &function, const QString &value = {}, const QString &channel = {})
    {
        return replaytest::channelCall(rig, function, value, channel);
    }
    // Gives the engine's own state, not a copy, so a test can set options, positions and events
    // without passing the functions' checks.
    ReplayState &replay() { return rig.engine->mutableState().replay; }
    ReplayEventList &list(int n = 0) { return replay().lists[size_t(n)]; }
    // The index is a place in list n, not an event id. AutoSort can move events, so the same index
    // may mean another event after a mark or an edit.
    ReplayEvent &event(int index, int n = 0) { return replay().lists[size_t(n)].events[index]; }
    // Ten seconds recorded, recording stopped, working on the recorded material.
    void stopAfterTenSeconds()
    {
        // The clock moves before the recording stops: 11000 - 1000 gives the ten seconds. In the
        // other order the recording would end with no length.
        rig.tickAt(11'000);
        module.setReplayRecording(false, 0, QString());
        // With live off, ReplayMarkIn and ReplayMarkOut take the channel's position; with it on
        // they take the replay clock.
        replay().live = false;
    }
};

} // namespace

class ReplayMarkingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Follows one pending event from Mark In to Mark Out, then a second one that is cancelled.
    // openEventId holds the pending event's id, or -1 when there is none.
    void liveMarkInAndOutWithPreAndPostRoll()
    {
        MarkingFixture f;
        f.replay().options.preRollSec = 3;
        f.replay().options.postRollSec = 2;
        f.replay().channels[0].camera = 4;
        f.rig.tickAt(6000);
        QVERIFY(f.call(QStringLiteral("ReplayMarkIn")).ok);
        QCOMPARE(f.list().events.size(), 1);
        QCOMPARE(f.event(0).id, 0);
        // Tick 6000 is 5 s into the recording, and the pre-roll of 3 s brings the In point back to
        // 2 s.
        QCOMPARE(f.event(0).inMs, f.recordingStart + 2000);
        QCOMPARE(f.event(0).outMs, -1);
        // Cameras are a bit mask with angle n at bit n - 1, so the channel's camera 4 gives 1 <<
        // 3.
        QCOMPARE(f.event(0).cameras, 1u << 3);
        QCOMPARE(f.list().selectedIds, QList<int>{0});
        QCOMPARE(f.replay().openEventId, 0);

        // A second Mark In moves the pending event's In point.
        f.rig.tickAt(7000);
        QVERIFY(f.call(QStringLiteral("ReplayMarkInLive")).ok);
        QCOMPARE(f.list().events.size(), 1);
        QCOMPARE(f.event(0).inMs, f.recordingStart + 3000);

        // The Out point may lie after the newest recorded time.
        f.rig.tickAt(10'000);
        QVERIFY(f.call(QStringLiteral("ReplayMarkOut")).ok);
        // The clock stands 9 s into the recording and the post-roll adds 2 s, so the Out point
        // lies at 11 s, where nothing has been recorded yet.
        QCOMPARE(f.event(0).outMs, f.module.replayClockMs() + 2000);
        QCOMPARE(f.replay().openEventId, -1);
        QCOMPARE(f.call(QStringLiteral("ReplayMarkOut")).message, QStringLiteral("There is no event started with Mark In."));
        QCOMPARE(f.call(QStringLiteral("ReplayMarkCancel")).message, QStringLiteral("There is no event started with Mark In."));

        // The pre-roll never reaches before the session start.
        f.replay().options.preRollSec = 30;
        // 9 s minus a pre-roll of 30 s would be 21 s before the recording, so the In point is held
        // at its start. That is earlier than the first event's 3 s, hence the new event sorts to
        // index 0.
        QVERIFY(f.call(QStringLiteral("ReplayMarkIn")).ok);
        QCOMPARE(f.event(0).id, 1); // AutoSort puts it first
        QCOMPARE(f.event(0).inMs, f.recordingStart);
        QVERIFY(QFile::exists(f.replay().session.folder + QStringLiteral("/replay-events.xml")));
        QVERIFY(f.call(QStringLiteral("ReplayMarkCancel")).ok);
        QCOMPARE(f.list().events.size(), 1);
        QVERIFY(f.list().selectedIds.isEmpty());
        // Cancelling removes event 1 but does not give its id back, so the next event gets id 2
        // and an id is not used twice.
        QCOMPARE(f.replay().nextEventId, 2);
    }

    void recordedMarksUseTheCurrentChannel()
    {
        MarkingFixture f;
        f.stopAfterTenSeconds();
        const qint64 t = f.recordingStart + 6000;
        f.replay().channels[0].positionMs = t;
        QVERIFY(f.call(QStringLiteral("ReplayMarkIn")).ok);
        QCOMPARE(f.event(0).inMs, t);
        // Scrubbed back before the In point: the points change places.
        f.replay().channels[0].positionMs = t - 2500;
        // The In point is at t and the channel now at t - 2500. Mark Out swaps the two so that In
        // stays before Out, unlike ReplayUpdateSelectedOutPoint, which stops at the In point.
        QVERIFY(f.call(QStringLiteral("ReplayMarkOut")).ok);
        QCOMPARE(f.event(0).inMs, t - 2500);
        QCOMPARE(f.event(0).outMs, t);

        // In mode "B" channel B's position and list; a pending event in another list stays pending there.
        f.replay().channelMode = QStringLiteral("B");
        f.replay().channels[1].listIndex = 5;
        f.replay().channels[1].positionMs = t + 1000;
        QVERIFY(f.call(QStringLiteral("ReplayMarkInRecorded")).ok);
        QCOMPARE(f.list(5).events.size(), 1);
        QCOMPARE(f.event(0, 5).inMs, t + 1000);
        f.replay().channels[1].listIndex = 6;
        // The pending event is in list 5 while channel B now shows list 6. Mark In therefore
        // starts a new event instead of moving the old In point, and openEventId passes to the new
        // one.
        QVERIFY(f.call(QStringLiteral("ReplayMarkInRecorded")).ok);
        QCOMPARE(f.list(5).events.size(), 1);
        QCOMPARE(f.list(6).events.size(), 1);
        QCOMPARE(f.replay().openEventId, f.event(0, 6).id);

        // In mode "AB" channel A, whatever B shows; a position of 0 takes the newest time.
        f.replay().channelMode = QStringLiteral("AB");
        // Channel A works on list 0, whose only event already has its Out point. Mark Out still
        // succeeds, so the pending event is not looked for in the shown list alone.
        QVERIFY(f.call(QStringLiteral("ReplayMarkOut")).ok);
        f.replay().channels[0].positionMs = 0;
        QVERIFY(f.call(QStringLiteral("ReplayMarkInOutRecorded"), QStringLiteral("2")).ok);
        QCOMPARE(f.list().events.last().inMs, f.module.replayNowMs() - 2000);
        QCOMPARE(f.list().events.last().outMs, f.module.replayNowMs());

        // Mark In at the newest time leaves live and stops the channel.
        f.replay().live = true;
        f.replay().channels[0].playing = true;
        QVERIFY(f.call(QStringLiteral("ReplayMarkInRecordedNow")).ok);
        QVERIFY(!f.replay().live);
        QVERIFY(!f.replay().channels[0].playing);
        QCOMPARE(f.list().events.last().inMs, f.module.replayNowMs());
    }

    // An empty message means the call must succeed. The numbers need their qint64 casts, because
    // QtTest requires the type of a value to match its column.
    void markInOut_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint64>("inAfterStart");
        QTest::addColumn<qint64>("outAfterStart");
        // Marked live at 9 s after the recording's start, pre-roll 1 s, post-roll 2 s.
        const QString seconds = QStringLiteral("Value must be a number of seconds (1-3600).");
        // 9 s less the 5 s asked for and 1 s of pre-roll gives 3 s; 9 s plus 2 s of post-roll
        // gives 11 s. The spaces around the 5 are accepted.
        QTest::addRow("past") << "ReplayMarkInOut" << " 5 " << QString() << qint64(3000) << qint64(11'000);
        // 3600 is the largest accepted value. It reaches far before the recording, so the In point
        // is held at 0.
        QTest::addRow("live past") << "ReplayMarkInOutLive" << "3600" << QString() << qint64(0) << qint64(11'000);
        // The future form counts forward: In is 9 - 1 = 8 s, Out is 9 + 10 + 2 = 21 s.
        QTest::addRow("future") << "ReplayMarkInOutLiveFuture" << "10" << QString() << qint64(8000) << qint64(21'000);
        QTest::addRow("zero") << "ReplayMarkInOut" << "0" << seconds << qint64(0) << qint64(0);
        QTest::addRow("too long") << "ReplayMarkInOutLive" << "3601" << seconds << qint64(0) << qint64(0);
        QTest::addRow("fraction") << "ReplayMarkInOut" << "1.5" << seconds << qint64(0) << qint64(0);
        QTest::addRow("empty") << "ReplayMarkInOutLiveFuture" << "" << seconds << qint64(0) << qint64(0);
    }
    void markInOut()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(qint64, inAfterStart);
        QFETCH(qint64, outAfterStart);
        MarkingFixture f;
        f.replay().options.preRollSec = 1;
        f.replay().options.postRollSec = 2;
        // An id that no event here has. Marking In and Out in one call must leave the pending
        // event alone, so 77 has to be there unchanged at the end.
        f.replay().openEventId = 77;
        f.rig.tickAt(10'000);
        const FunctionResult result = f.call(function, value);
        QCOMPARE(replaytest::refusal(result), message);
        // A refused call must not leave a half-made event behind; the time columns of these rows
        // are not read.
        if (!message.isEmpty()) {
            QVERIFY(f.list().events.isEmpty());
            return;
        }
        QCOMPARE(f.event(0).inMs - f.recordingStart, inAfterStart);
        QCOMPARE(f.event(0).outMs - f.recordingStart, outAfterStart);
        QCOMPARE(f.list().selectedIds, QList<int>{0});
        QCOMPARE(f.replay().openEventId, 77);
    }

    void marksNeedARecordingAndTheInput()
    {
        MarkingFixture f(QStringLiteral("Replay"), false);
        QCOMPARE(f.call(QStringLiteral("ReplayMarkIn")).message, QStringLiteral("Nothing has been recorded yet."));
        QCOMPARE(f.call(QStringLiteral("ReplayMarkInOut"), QStringLiteral("3")).message,
                 QStringLiteral("Nothing has been recorded yet."));
        QVERIFY(f.rig.call(QStringLiteral("RemoveInput"), QStringLiteral("1")).ok);
        // Nothing is recorded or pending here either, but the message is about the input, so the
        // check for the input has to come before the others.
        for (const char *name : {"ReplayMarkIn", "ReplayMarkOut", "ReplayMarkCancel", "ReplayMarkInRecordedNow"})
            QCOMPARE(f.call(QLatin1String(name)).message, QStringLiteral("There is no Instant Replay input."));
    }

    // Values are frames at the session's rate, turned into milliseconds: 5 frames are 100 ms at
    // 50p and about 83.4 ms at 59.94p, stored as 83. A move that would pass the other point stops
    // there: 500 frames at 50p are 10 s, so In would reach 20000 but is held at an Out of 12000. A
    // pending event has no Out to stop at.
    void pointMoves_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("outMs"); // of the event before, -1 for none
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint64>("inAfter");
        QTest::addColumn<qint64>("outAfter");
        // The event starts at 10000.
        QTest::addRow("in by 5 at 50p") << "50p" << "ReplayMoveSelectedInPoint" << "5" << qint64(12'000) << QString() << qint64(10'100) << qint64(12'000);
        QTest::addRow("in by 5 at 59.94p") << "59.94p" << "ReplayMoveSelectedInPoint" << "5" << qint64(12'000) << QString() << qint64(10'083) << qint64(12'000);
        QTest::addRow("in stops at out") << "50p" << "ReplayMoveSelectedInPoint" << "500" << qint64(12'000) << QString() << qint64(12'000) << qint64(12'000);
        QTest::addRow("pending in unbounded") << "50p" << "ReplayMoveSelectedInPoint" << "500" << qint64(-1) << QString() << qint64(20'000) << qint64(-1);
        QTest::addRow("in backwards") << "25p" << "ReplayMoveSelectedInPoint" << " -25 " << qint64(12'000) << QString() << qint64(9000) << qint64(12'000);
        QTest::addRow("out stops at in") << "50p" << "ReplayMoveSelectedOutPoint" << "-500" << qint64(12'000) << QString() << qint64(10'000) << qint64(10'000);
        QTest::addRow("pending out refused") << "50p" << "ReplayMoveSelectedOutPoint" << "1" << qint64(-1) << QStringLiteral("The selected event has no Out point yet.") << qint64(10'000) << qint64(-1);
        QTest::addRow("not whole") << "50p" << "ReplayMoveSelectedInPoint" << "1.5" << qint64(12'000) << QStringLiteral("Value must be a whole number of frames (+ or -).") << qint64(10'000) << qint64(12'000);
    }
    void pointMoves()
    {
        QFETCH(QString, rate);
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(qint64, outMs);
        QFETCH(QString, message);
        QFETCH(qint64, inAfter);
        QFETCH(qint64, outAfter);
        MarkingFixture f(QStringLiteral("Replay||FrameRate=") + rate, false);
        ReplayEvent event;
        event.id = 3;
        event.inMs = 10'000;
        event.outMs = outMs;
        // The event is written straight into the list, so no recording is needed. The selection
        // names it by id 3, not by its index 0.
        f.list().events = {event};
        f.list().selectedIds = {3};
        // The points are compared after refusals too; in those rows the expected values are the
        // starting ones, so a refused move must change nothing.
        QCOMPARE(replaytest::refusal(f.call(function, value)), message);
        QCOMPARE(f.event(0).inMs, inAfter);
        QCOMPARE(f.event(0).outMs, outAfter);
    }

    // Runs as one sequence on two events, each step starting from what the previous ones left.
    // Event a, id 1, is the selected one; event b, id 2, is the last one.
    void fieldsOfTheSelectedAndLastEvent()
    {
        MarkingFixture f;
        f.stopAfterTenSeconds();
        ReplayEvent a;
        a.id = 1;
        a.inMs = f.recordingStart + 5000;
        a.outMs = a.inMs + 1000;
        ReplayEvent b = a;
        b.id = 2;
        b.inMs = f.recordingStart + 7000;
        b.outMs = b.inMs + 1000;
        f.list().events = {b, a}; // by hand: the last event is b though it stands first
        f.list().selectedIds = {1};
        f.replay().options.autoSort = true;

        // The channel before the In point gives an Out point equal to the In point; AutoSort re-sorts.
        f.replay().channels[0].positionMs = f.recordingStart + 4000;
        QVERIFY(f.call(QStringLiteral("ReplayUpdateSelectedOutPoint")).ok);
        // Sorting by In point puts a, at 5 s, before b, at 7 s. From here on event(0) is a and
        // event(1) is b.
        QCOMPARE(f.list().events.at(0).id, 1);
        QCOMPARE(f.event(0).outMs, f.event(0).inMs);
        QVERIFY(f.call(QStringLiteral("ReplayUpdateSelectedInPoint")).ok);
        // Only now can In move to 4 s without passing Out, which the step before set to 5 s.
        QCOMPARE(f.event(0).inMs, f.recordingStart + 4000);
        f.replay().channels[0].speed = 0.25;
        QVERIFY(f.call(QStringLiteral("ReplayUpdateSelectedSpeed")).ok);
        QCOMPARE(f.event(0).speed, 0.25);
        // Qt's number parsing takes "inf" as a valid double, so it is the 0-1 range that has to
        // refuse it.
        QCOMPARE(f.call(QStringLiteral("ReplayUpdateSelectedSpeedFromValue"), QStringLiteral("inf")).message,
                 QStringLiteral("Value must be a speed 0-1."));
        QVERIFY(f.call(QStringLiteral("ReplayUpdateSelectedSpeedFromValue"), QStringLiteral(" 0.5 ")).ok);
        QCOMPARE(f.event(0).speed, 0.5);
        QVERIFY(f.call(QStringLiteral("ReplayUpdateSelectedSpeedDefault")).ok);
        // -1 lies outside the 0-1 range and stands for the default speed, so it cannot be mistaken
        // for a speed someone entered.
        QCOMPARE(f.event(0).speed, -1.0);

        // Texts: set exactly as given, appended without a separator.
        QVERIFY(f.call(QStringLiteral("ReplaySetLastEventText"), QStringLiteral(" Goal ")).ok);
        QVERIFY(f.call(QStringLiteral("ReplayAppendLastEventText"), QStringLiteral("!")).ok);
        QCOMPARE(f.event(1).text, QStringLiteral(" Goal !"));
        // Only the first comma separates the angle from the text; the later comma and the space
        // after it belong to the text. Angle 2 is stored at index 1.
        QVERIFY(f.call(QStringLiteral("ReplaySetSelectedEventTextCamera"), QStringLiteral("2,wide, left")).ok);
        QVERIFY(f.call(QStringLiteral("ReplayAppendSelectedEventTextCamera"), QStringLiteral(" 2 ,!")).ok);
        QCOMPARE(f.event(0).angleTexts[1], QStringLiteral("wide, left!"));
        QCOMPARE(f.call(QStringLiteral("ReplaySetSelectedEventTextCamera"), QStringLiteral("9,x")).message,
                 QStringLiteral("Value must be \"<angle 1-8>,<text>\"."));
        QCOMPARE(f.call(QStringLiteral("ReplaySetSelectedEventTextCamera"), QStringLiteral("2")).message,
                 QStringLiteral("Value must be \"<angle 1-8>,<text>\"."));

        // Cameras: on, off (down to none), single, toggle twice.
        f.event(0).cameras = 1;
        QVERIFY(f.call(QStringLiteral("ReplaySelectedEventCameraOn"), QStringLiteral("3")).ok);
        QCOMPARE(f.event(0).cameras, 0b101u);
        QVERIFY(f.call(QStringLiteral("ReplaySelectedEventCameraOff"), QStringLiteral("1")).ok);
        QVERIFY(f.call(QStringLiteral("ReplaySelectedEventCameraOff"), QStringLiteral("3")).ok);
        // An event may end up with no camera at all; switching off the last one is not refused.
        QCOMPARE(f.event(0).cameras, 0u);
        QVERIFY(f.call(QStringLiteral("ReplaySelectedEventSingleCameraOn"), QStringLiteral("8")).ok);
        QCOMPARE(f.event(0).cameras, 0x80u);
        QCOMPARE(f.call(QStringLiteral("ReplaySelectedEventCameraOn"), QStringLiteral("0")).message,
                 QStringLiteral("Value must be a camera angle 1-8."));
        QVERIFY(f.call(QStringLiteral("ReplayToggleSelectedEventCamera3")).ok);
        QVERIFY(f.call(QStringLiteral("ReplayToggleSelectedEventCamera3")).ok);
        QCOMPARE(f.event(0).cameras, 0x80u);
        // The angle is part of the function's name here, so the refusal names the camera instead
        // of describing a value.
        QCOMPARE(f.call(QStringLiteral("ReplayToggleLastEventCamera9")).message,
                 QStringLiteral("Camera 9 does not exist (cameras 1-8)."));

        // Jumps stop the channel and leave live.
        f.replay().live = true;
        f.replay().channels[0].playing = true;
        QVERIFY(f.call(QStringLiteral("ReplayJumpToSelectedOutPoint")).ok);
        QCOMPARE(f.replay().channels[0].positionMs, f.event(0).outMs);
        QVERIFY(!f.replay().live);
        QVERIFY(!f.replay().channels[0].playing);
        // Makes the event pending again: the jump to Out must now be refused, while the jump to In
        // still works.
        f.event(0).outMs = -1;
        QCOMPARE(f.call(QStringLiteral("ReplayJumpToSelectedOutPoint")).message,
                 QStringLiteral("The selected event has no Out point yet."));
        QVERIFY(f.call(QStringLiteral("ReplayJumpToSelectedInPoint")).ok);
        QCOMPARE(f.replay().channels[0].positionMs, f.event(0).inMs);
    }

    // The cameras column holds the expected mask, which starts as 1. The angle3 column is read
    // only for text functions that succeed.
    void editsById_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<uint>("cameras");
        QTest::addColumn<QString>("angle3");
        const QString camerasUsage = QStringLiteral("Value must be \"<id>,<angles>\" (e.g. 0003,1,3).");
        const QString textUsage = QStringLiteral("Value must be \"<id>,<angle 1-8>,<text>\".");
        // Leading zeros in the id do not matter, so 0003 finds event 3. Each digit after it is an
        // angle of its own: 13 means angles 1 and 3, bits 0 and 2.
        QTest::addRow("digits split") << "ReplaySetEventCamerasByID" << "0003,13" << QString() << 0b101u << QString();
        // One bad digit refuses the whole call: angle 1 is valid, but the mask keeps its old
        // value.
        QTest::addRow("nine is no angle") << "ReplaySetEventCamerasByID" << "0003,19" << QStringLiteral("Camera angles must be 1-8.") << 1u << QString();
        QTest::addRow("eight alone") << "ReplaySetEventCamerasByID" << "0003;8" << QString() << 0x80u << QString();
        // Bars and spaces separate as well as commas. Angles 2 and 4 replace the old mask, so bit
        // 0 is cleared.
        QTest::addRow("several") << "ReplaySetEventCamerasByID" << "3 | 2 4" << QString() << 0b1010u << QString();
        QTest::addRow("no angles") << "ReplaySetEventCamerasByID" << "3" << camerasUsage << 1u << QString();
        QTest::addRow("cameras unknown id") << "ReplaySetEventCamerasByID" << "0009,2" << QStringLiteral("Event not found: 0009") << 1u << QString();
        // Only the first two commas separate; those after them stay in the text, even at its end.
        QTest::addRow("text with commas") << "ReplaySetEventTextCameraByID" << "0003,3,a, b,," << QString() << 1u << QStringLiteral("a, b,,");
        // The second comma is present, so the text is given but empty, and it clears "old".
        // Without that comma, as in the next row, the call is refused.
        QTest::addRow("empty text") << "ReplaySetEventTextCameraByID" << "3,3," << QString() << 1u << QString();
        QTest::addRow("text too short") << "ReplaySetEventTextCameraByID" << "3,3" << textUsage << 1u << QString();
        QTest::addRow("text bad angle") << "ReplaySetEventTextCameraByID" << "3,9,x" << textUsage << 1u << QString();
        // The refusal quotes the id as it was typed, spaces included.
        QTest::addRow("text unknown id") << "ReplaySetEventTextCameraByID" << " 8 ,1,x" << QStringLiteral("Event not found:  8 ") << 1u << QString();
    }
    void editsById()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(uint, cameras);
        QFETCH(QString, angle3);
        MarkingFixture f(QStringLiteral("Replay"), false);
        ReplayEvent event;
        event.id = 3;
        event.cameras = 1;
        event.angleTexts[2] = QStringLiteral("old");
        f.list(7).events = {event}; // not the channel's list: ids are found in every list
        QCOMPARE(replaytest::refusal(f.call(function, value)), message);
        QCOMPARE(f.event(0, 7).cameras, quint32(cameras));
        // After a refusal the text set up beforehand must still be there.
        if (function.contains(QLatin1String("Text")))
            QCOMPARE(f.event(0, 7).angleTexts[2], message.isEmpty() ? angle3 : QStringLiteral("old"));
    }
};

VASK_TEST_CLASS(ReplayMarkingTest)
#include "tst_replaymarking.moc"
