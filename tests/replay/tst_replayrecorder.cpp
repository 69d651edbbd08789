/*
 * Records small test pictures to a temporary session folder and reads them back, first through
 * ReplayReader and then through ReplayPlayer. Time is divided into slots of kSlotMs; most tests
 * tick the recorder by hand at a slot number, which makes the written entries predictable.
 * Pictures are recognised by colour, since patternPicture(n) is expected to come back as
 * patternColour(n) after JPEG coding. The order is the same throughout: set up the cameras, start,
 * tick, stop, rescan the reader, then look pictures up by time. Failures to start and to write,
 * and live pictures without a recording, are covered as well.
 */
#include "common/testmain.h"
#include "replay/replayplayer.h"
#include "replay/replayreader.h"
#include "replay/replayrecorder.h"
#include "replayrig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

using namespace kelm;
using namespace kelm::replay;
using namespace replaytest;

class ReplayRecorderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A camera shows pattern n/2 in slot n; the recorder writes one entry per slot (every other
    // one a repeat), and the index gives back the picture of every slot's time.
    void recordedPicturesComeBackByTime()
    {
        RecorderRig rig;
        const qint64 start = rig.clockMs;
        QString error;
        QVERIFY2(rig.recorder.start(rig.logPath(), &error), qPrintable(error));
        QVERIFY(rig.recorder.isRecording());
        // Half the processor threads, held between 2 and 12: 8 threads give 4, 2 give 2 and 32
        // give 12.
        QCOMPARE(rig.recorder.encoderThreads(), std::clamp(QThread::idealThreadCount() / 2, 2, 12));
        for (int slot = 0; slot < 20; ++slot) {
            if (slot % 2 == 0)
                rig.pictures.show(rig.camera, patternPicture(slot / 2));
            rig.tickAt(start, slot);
            rig.tickAt(start, slot); // a second tick in the same slot adds nothing
        }
        // The counters and files are read straight after stop() with no waiting, so stop() has to
        // finish the pending writes first.
        rig.recorder.stop();
        QVERIFY(!rig.recorder.isRecording());
        const auto counters = rig.recorder.cameraCounters();
        QCOMPARE(counters.size(), 1);
        // 20 slots give 20 entries, although the loop ticked 40 times. Ten pictures were encoded;
        // the odd slots point back to the picture before them.
        QCOMPARE(counters.at(0).second.framesWritten, 20);
        QCOMPARE(counters.at(0).second.encodedWritten, 10);
        QCOMPARE(counters.at(0).second.noPicture, 0);

        ReplayReader reader(rig.sessionFolder());
        reader.rescan();
        for (int slot = 0; slot < 20; ++slot) {
            // 5 ms into a slot still belongs to that slot: the lookup returns its entry, with the
            // slot's start as its time.
            const FrameRef ref = reader.findFrame(1, start + slot * kSlotMs + 5);
            QCOMPARE(ref.timeMs, start + slot * kSlotMs);
            QVERIFY2(showsColour(reader.readFrame(1, ref), patternColour(slot / 2)), qPrintable(QString::number(slot)));
        }
        QCOMPARE(reader.readFrame(1, reader.findFrame(1, start)).size(), QSize(160, 90));
        const QString log = rig.log();
        QVERIFY2(log.contains(QStringLiteral("Camera1: Cam, 160x90, 50.00 fps, JPEG quality 92")), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("StartRecording: 1 cameras, 160x90, Progressive")));
        QVERIFY(log.contains(QStringLiteral("StopRecording Camera1: Frames 20, Encoded 10, Dropped Frames DueToCPUOrDisk 0, "
                                            "SourceTooSlow 0")));
        // Log lines end in CR LF, also on the last line.
        QVERIFY(log.endsWith(QStringLiteral(" MB\r\n")));
    }

    // Missed slots and slots without a picture write nothing and are counted.
    void missingSlotsAreCounted()
    {
        RecorderRig rig;
        const qint64 start = rig.clockMs;
        QVERIFY(rig.recorder.start(QString(), nullptr));
        rig.tickAt(start, 0); // no picture yet
        rig.pictures.show(rig.camera, patternPicture(1));
        rig.tickAt(start, 1);
        rig.tickAt(start, 4); // slots 2 and 3 missed
        rig.recorder.stop();
        const ReplayCameraCounters counters = rig.recorder.cameraCounters().at(0).second;
        // Slot 0 had no picture and slots 2 and 3 were skipped, which makes 3; slots 1 and 4 were
        // written.
        QCOMPARE(counters.noPicture, 3);
        QCOMPARE(counters.framesWritten, 2);
        ReplayReader reader(rig.sessionFolder());
        reader.rescan();
        // A time before the first entry gives the first entry. A time in a gap gives the entry
        // before it: slot 3 falls back to slot 1.
        QCOMPARE(reader.findFrame(1, start).timeMs, start + kSlotMs);
        QCOMPARE(reader.findFrame(1, start + 3 * kSlotMs).timeMs, start + kSlotMs);
        QCOMPARE(reader.findFrame(1, start + 4 * kSlotMs).timeMs, start + 4 * kSlotMs);
    }

    // After 20 minutes a camera continues in a new segment named by its first picture's time;
    // a segment that cannot be opened stops the recording with a message.
    void segmentsRotateAndWriteFailuresStop()
    {
        RecorderRig rig;
        const qint64 start = rig.clockMs;
        // Number of slots in one segment, so slot 0 plus rotation is the first slot past the
        // segment's length. The test jumps there directly instead of ticking through 20 minutes.
        const qint64 rotation = segmentLengthMs / kSlotMs;
        QVERIFY(rig.recorder.start(QString(), nullptr));
        rig.pictures.show(rig.camera, patternPicture(0));
        rig.tickAt(start, 0);
        rig.tickAt(start, rotation); // unchanged: a new segment cannot begin with a repeat
        rig.pictures.show(rig.camera, patternPicture(1));
        rig.tickAt(start, rotation + 1);
        rig.recorder.stop();
        // The name holds the time of slot rotation + 1, which shows that the unchanged picture one
        // slot earlier opened no file.
        const QString second = segmentBaseName(start + (rotation + 1) * kSlotMs, 1) + QStringLiteral(".mjpg");
        QVERIFY(QFileInfo::exists(QDir(rig.sessionFolder()).filePath(second)));
        ReplayReader reader(rig.sessionFolder());
        reader.rescan();
        QVERIFY(showsColour(reader.readFrame(1, reader.findFrame(1, start + 5)), patternColour(0)));
        // Segments are numbered from 0 in the reader, so the second one is 1. The time asked for
        // lies a little after its first picture.
        const FrameRef late = reader.findFrame(1, start + segmentLengthMs + 100);
        QCOMPARE(late.segment, 1);
        QCOMPARE(late.timeMs, start + (rotation + 1) * kSlotMs);
        QVERIFY(showsColour(reader.readFrame(1, late), patternColour(1)));

        QSignalSpy failed(&rig.recorder, &ReplayRecorder::failed);
        const qint64 restart = rig.clockMs;
        QVERIFY(rig.recorder.start(QString(), nullptr));
        // Ticks once in the new recording before the folder is taken away, so the failure comes
        // from changing segments and not from starting.
        rig.tickAt(restart, 0);
        // The data folder becomes a file: the next segment's index cannot be made.
        const QString data = sessionDataFolder(rig.sessionFolder());
        QVERIFY(QDir(data).removeRecursively());
        QFile blocker(data);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A new picture is needed, because a repeat would not open the next segment and nothing
        // would fail.
        rig.pictures.show(rig.camera, patternPicture(2));
        qint64 slot = rotation + 1;
        // QTRY_VERIFY calls this again and again while events are processed. A second tick in the
        // same slot adds nothing, so each call moves on by one slot until the recorder has
        // stopped.
        const auto tickUntilStopped = [&] {
            rig.tickAt(restart, slot++);
            return !rig.recorder.isRecording();
        };
        QTRY_VERIFY(tickUntilStopped());
        // One signal for the whole failure, even though ticks may go on after it. Below, the fixed
        // start of the message is compared; the detail after the colon is not.
        QCOMPARE(failed.size(), 1);
        QVERIFY2(failed.at(0).at(0).toString().startsWith(QStringLiteral("리플레이 녹화를 쓸 수 없어 멈췄습니다: ")),
                 qPrintable(failed.at(0).at(0).toString()));
    }

    // A program-output camera takes the output's frames; a program that does not change is
    // encoded once and repeated after that.
    void outputCameraRecordsTheProgram()
    {
        RecorderRig rig;
        rig.replay().session.cameras[0] = ReplayCameraSource{ReplayCameraSource::Output, {}, 1};
        rig.recorder.setClock({}); // the render engine ticks on the real clock
        QVERIFY(rig.recorder.start(rig.logPath(), nullptr));
        rig.renderEngine.start();
        const auto written = [&] { return rig.recorder.cameraCounters().at(0).second.framesWritten; };
        // Frames arrive in real time here, so the test waits for ten entries with a generous limit
        // instead of counting slots.
        QTRY_VERIFY_WITH_TIMEOUT(written() >= 10, 20000);
        rig.recorder.stop();
        const ReplayCameraCounters counters = rig.recorder.cameraCounters().at(0).second;
        // At least ten entries were written, but the program stayed the same, so one encoded
        // picture serves them.
        QCOMPARE(counters.encodedWritten, 1);
        QVERIFY(rig.log().contains(QStringLiteral("Camera1: Output 1, 160x90")));
        ReplayReader reader(rig.sessionFolder());
        reader.rescan();
        qint64 first = 0;
        // With the real clock the start time is not known in advance, so it is taken from the
        // reader; the end is not needed and passed as null.
        reader.timeRange(&first, nullptr);
        QCOMPARE(reader.readFrame(1, reader.findFrame(1, first)).size(), QSize(160, 90));
    }

    void startRefusals()
    {
        RecorderRig rig;
        // None and Clips give the recorder nothing to record, so a session with just these two is
        // refused as having no cameras.
        rig.replay().session.cameras[0] = ReplayCameraSource();
        rig.replay().session.cameras[1] = ReplayCameraSource{ReplayCameraSource::Clips, {}, 1};
        QString error;
        QVERIFY(!rig.recorder.start(QString(), &error));
        QCOMPARE(error, QStringLiteral("No replay cameras are configured."));

        // The session folder lies under a file: the first camera's segment cannot be opened.
        QFile blocker(rig.dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        rig.replay().session.folder = blocker.fileName() + QStringLiteral("/session");
        // Camera 3 is a source that can be recorded, which takes start() past the camera check and
        // on to opening files.
        rig.replay().session.cameras[2] = ReplayCameraSource{ReplayCameraSource::Output, {}, 2};
        QVERIFY(!rig.recorder.start(QString(), &error));
        QVERIFY2(error.startsWith(QStringLiteral("Cannot write ")), qPrintable(error));
        // A start that fails halfway must not leave the recorder in the recording state.
        QVERIFY(!rig.recorder.isRecording());
    }

    void qualities_data()
    {
        QTest::addColumn<QString>("quality");
        QTest::addColumn<int>("jpeg");
        QTest::addRow("LQ") << QStringLiteral("LQ") << 70;
        QTest::addRow("SQ") << QStringLiteral("SQ") << 82;
        QTest::addRow("HQ") << QStringLiteral("HQ") << 92;
        // Matching depends on case, and unknown text falls back to 92, so "lq" gets the HQ value.
        // applyReplayOption() stores the quality in capitals, which is why its users do get 70.
        QTest::addRow("lower case") << QStringLiteral("lq") << 92;
    }
    void qualities()
    {
        QFETCH(QString, quality);
        // QTEST compares with the value of the named column in the current row.
        QTEST(jpegQualityFor(quality), "jpeg");
    }

    // What the recorder wrote, the player shows: the picture at the channel's position.
    void playerShowsTheRecordedPicture()
    {
        RecorderRig rig;
        rig.addReplayInputs();
        const qint64 start = rig.clockMs;
        QVERIFY(rig.recorder.start(QString(), nullptr));
        for (int slot = 0; slot < 10; ++slot) {
            rig.pictures.show(rig.camera, patternPicture(slot));
            rig.tickAt(start, slot);
        }
        rig.recorder.stop();
        ReplayReader reader(rig.sessionFolder());
        ReplayPlayer player(*rig.production.engine, rig.renderEngine, *rig.production.cache, rig.audioEngine, reader);
        // The reader learns of the recorded files by rescanning, so this comes after stop() and
        // before the first player tick.
        reader.rescan();

        ReplayState &replay = rig.replay();
        replay.recordedEndMs = start + 9 * kSlotMs;
        // In mode A, channel B uses its own position; in AB it would follow A and show the same
        // picture.
        replay.channelMode = QStringLiteral("A");
        // 7 ms into slot 3, so the picture of slot 3 is expected and not the next one.
        replay.channels[0].positionMs = start + 3 * kSlotMs + 7;
        replay.channels[1].positionMs = 0; // the newest picture
        player.onFrameTick();
        // The picture may arrive some time after onFrameTick() returns, so the result is polled.
        QTRY_VERIFY(showsColour(player.channelImage(0), patternColour(3)));
        QTRY_VERIFY(showsColour(player.channelImage(1), patternColour(9)));
        QCOMPARE(player.channelImage(0).size(), QSize(160, 90));

        replay.channels[0].positionMs = start + 6 * kSlotMs;
        player.onFrameTick();
        QTRY_VERIFY(showsColour(player.channelImage(0), patternColour(6)));

        // A camera with nothing recorded shows black; channels C and D only in quad view.
        replay.channels[0].camera = 2;
        player.onFrameTick();
        QTRY_COMPARE(player.channelImage(0).size(), QSize(192, 108));
        QVERIFY(showsColour(player.channelImage(0), Qt::black));
        QVERIFY(player.channelImage(2).isNull());
        replay.quadMode = true;
        replay.channels[2].camera = 1;
        player.onFrameTick();
        // Channel C was given a camera but no position. It shows picture 6, the slot at which
        // channel A stands, and not the newest one, 9.
        QTRY_VERIFY(showsColour(player.channelImage(2), patternColour(6)));
        // An index past the last channel gives a null image.
        QVERIFY(player.channelImage(7).isNull());

        // Removing the replay inputs empties the quad pictures.
        replay.hasInput = false;
        player.syncOutputs();
        // Checked without polling: the pictures have to be gone when syncOutputs() returns.
        QVERIFY(player.channelImage(0).isNull());
        QVERIFY(player.channelImage(2).isNull());
    }

    // During a transition the outgoing picture covers the new one at first and fades out.
    void transitionMixesTheOutgoingPicture()
    {
        RecorderRig rig;
        rig.addReplayInputs();
        // The second camera has to be configured before start(), so that both cameras have an
        // entry in slot 0.
        const QUuid second = rig.production.addInput(QStringLiteral("Cam 2"), InputKind::Capture);
        rig.replay().session.cameras[1] = ReplayCameraSource{ReplayCameraSource::Input, second, 1};
        rig.pictures.show(rig.camera, patternPicture(0));  // red
        rig.pictures.show(second, patternPicture(2));      // blue
        const qint64 start = rig.clockMs;
        QVERIFY(rig.recorder.start(QString(), nullptr));
        rig.tickAt(start, 0);
        rig.recorder.stop();
        ReplayReader reader(rig.sessionFolder());
        reader.rescan();
        ReplayPlayer player(*rig.production.engine, rig.renderEngine, *rig.production.cache, rig.audioEngine, reader);
        ReplayState &replay = rig.replay();
        replay.channelMode = QStringLiteral("A");
        ReplayChannel &a = replay.channels[0];
        a.camera = 1;
        a.positionMs = start;
        a.transitioning = true;
        // The outgoing side has its own camera and position, so at progress 0.0 the blue of camera
        // 2 hides the red of camera 1.
        a.fromCamera = 2;
        a.fromPositionMs = start;
        a.transitionProgress = 0.0;
        player.onFrameTick();
        QTRY_VERIFY(showsColour(player.channelImage(0), patternColour(2)));
        a.transitionProgress = 0.5;
        player.onFrameTick();
        // Half of red 255 and half of blue 255 give about 128 each.
        QTRY_VERIFY(showsColour(player.channelImage(0), QColor(128, 0, 128)));
        // With the flag off, the outgoing camera is ignored, even though progress still stands at
        // 0.5.
        a.transitioning = false;
        player.onFrameTick();
        QTRY_VERIFY(showsColour(player.channelImage(0), patternColour(0)));
    }

    void liveSourcesWhileIdle()
    {
        RecorderRig rig;
        rig.addReplayInputs();
        // The input has to be known to the cache before a picture can be set for it, and update()
        // comes after both.
        rig.production.cache->syncInputs();
        rig.production.cache->setImage(rig.camera, patternPicture(4));
        rig.production.cache->update();
        ReplayReader reader(rig.sessionFolder());
        ReplayPlayer player(*rig.production.engine, rig.renderEngine, *rig.production.cache, rig.audioEngine, reader);
        rig.replay().options.showLiveSources = true;
        rig.replay().live = true;
        player.onFrameTick();
        // Checked at once, without polling, because the picture comes from the cache and not from
        // a file. Live, idle and showLiveSources are all set at this point.
        QVERIFY(showsColour(player.channelImage(0), patternColour(4)));
        rig.replay().channels[0].playing = true; // playing: the recording, here nothing
        player.onFrameTick();
        QTRY_COMPARE(player.channelImage(0).size(), QSize(192, 108));
    }
};

VASK_TEST_CLASS(ReplayRecorderTest)
#include "tst_replayrecorder.moc"
