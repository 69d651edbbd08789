/*
 * Checks how the engine keeps the state of media, streams, outputs and recordings up to date as
 * cuts, seeks and reports come in. The first tests cut between inputs and look at what starts,
 * pauses, rewinds or changes its sound. The others call the engine's report methods directly and
 * count signals, since reports come often and must announce only what they should. Elapsed times
 * come from a clock that the tests set by hand, so every expected number of seconds can be worked
 * out from the code.
 */
#include "common/testmain.h"
#include "controlrig.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using kelm::testing::ControlRig;

namespace {

constexpr int kVideo = 3;
constexpr int kYouTube = 25;

} // namespace

class MediaStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cutToACompletedVideoRewindsAndPlays()
    {
        ControlRig rig(2, kVideo);
        InputItem &video = rig.input(2);
        // At its end the video would have nothing left to show, so the cut must rewind it before
        // it plays.
        video.completed = true;
        video.position = 9000;
        QSignalSpy seeks(rig.engine.get(), &Engine::mediaSeekRequested);
        QVERIFY(rig.call("Cut", "2").ok);
        QVERIFY(rig.input(2).playing);
        QVERIFY(!rig.input(2).completed);
        QCOMPARE(rig.input(2).position, 0);
        QCOMPARE(seeks.count(), 1);
        QCOMPARE(seeks.at(0).at(1).toLongLong(), 0);
    }

    void autoRestartRewindsEvenWhenNotCompleted()
    {
        ControlRig rig(2, kVideo);
        rig.input(2).autoRestart = true;
        // Not completed this time: autoRestart alone is the reason for the rewind.
        rig.input(2).position = 4000;
        QSignalSpy seeks(rig.engine.get(), &Engine::mediaSeekRequested);
        QVERIFY(rig.call("Cut", "2").ok);
        QCOMPARE(rig.input(2).position, 0);
        QCOMPARE(seeks.count(), 1);
    }

    void cuttingAwayPausesUnlessAnOverlayShowsIt()
    {
        ControlRig rig(3, kVideo);
        rig.input(1).playing = true;
        QVERIFY(rig.call("Cut", "2").ok);
        QVERIFY(!rig.input(1).playing);

        // Back on air, and then shown in overlay 1 as well. The next cut takes it off the program
        // only, so it must go on playing.
        QVERIFY(rig.call("Cut", "1").ok);
        QVERIFY(rig.call("OverlayInput1In", "1").ok);
        QVERIFY(rig.input(1).playing);
        QVERIFY(rig.call("Cut", "3").ok);
        QVERIFY(rig.input(1).playing); // still on air through overlay channel 1
    }

    void soundFollowsThePicture()
    {
        ControlRig rig(3);
        rig.input(2).hasAudio = true;
        // Starts muted, so that the cut has to open the sound. The next cut takes the input off
        // air and mutes it again.
        rig.input(2).muted = true;
        QVERIFY(rig.call("Cut", "2").ok);
        QVERIFY(!rig.input(2).muted);
        QVERIFY(rig.call("Cut", "3").ok);
        QVERIFY(rig.input(2).muted);
    }

    void youTubeShownInsideAnotherIsNotRestartedByTheStub()
    {
        // Without the YouTube area nothing shows one input inside another: it plays like media.
        ControlRig rig(2, kYouTube);
        QVERIFY(rig.call("Cut", "2").ok);
        QVERIFY(rig.input(2).playing);
    }

    void positionReports()
    {
        ControlRig rig(1, kVideo);
        rig.input(1).duration = 60000;
        QSignalSpy changed(rig.engine.get(), &Engine::stateChanged);
        QSignalSpy progress(rig.engine.get(), &Engine::playbackProgress);
        rig.engine->reportMediaPosition(rig.keys[0], 1200, 60000);
        // The duration is the known one, so only the position moved. That sends progress but not
        // stateChanged, which would otherwise fire with every position report.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(progress.count(), 1);
        QCOMPARE(rig.input(1).position, 1200);
        // A value of -1 means not known and leaves the stored one alone. The report still counts
        // as progress.
        rig.engine->reportMediaPosition(rig.keys[0], -1, -1);
        QCOMPARE(rig.input(1).position, 1200);
        QCOMPARE(rig.input(1).duration, 60000);
        rig.engine->reportMediaPosition(rig.keys[0], 1300, 61000);
        // A new duration is a real change of state, so this report sends both signals.
        QCOMPARE(changed.count(), 1);
        rig.engine->reportMediaPosition(QUuid::createUuid(), 1, 1); // a removed input: ignored
        // Three reports for the known input, none for the unknown one.
        QCOMPARE(progress.count(), 3);
    }

    void seekClampsAndClearsCompleted_data()
    {
        QTest::addColumn<qint64>("to");
        QTest::addColumn<qint64>("expected");
        QTest::addRow("past the end") << qint64(120000) << qint64(60000);
        QTest::addRow("negative") << qint64(-5) << qint64(0);
        QTest::addRow("inside") << qint64(30000) << qint64(30000);
    }
    void seekClampsAndClearsCompleted()
    {
        QFETCH(qint64, to);
        QFETCH(qint64, expected);
        ControlRig rig(1, kVideo);
        rig.input(1).duration = 60000;
        rig.input(1).completed = true;
        QSignalSpy seeks(rig.engine.get(), &Engine::mediaSeekRequested);
        // The position is clamped to 0 and the duration, here 60000, and the signal carries the
        // clamped value too.
        rig.engine->seekInput(rig.input(1), to);
        QCOMPARE(rig.input(1).position, expected);
        QVERIFY(!rig.input(1).completed);
        QCOMPARE(seeks.at(0).at(1).toLongLong(), expected);
    }

    void completionRaisesOnCompletionOnlyWithoutLoop()
    {
        ControlRig rig(2, kVideo);
        rig.input(1).duration = 5000;
        rig.input(1).playing = true;
        rig.input(1).loop = true;
        // The trigger puts input 1 in preview, so the last check shows that its action ran, not
        // only that it was announced.
        rig.addTrigger(rig.keys[0], "OnCompletion", "PreviewInput", "1");
        QSignalSpy fired(rig.engine.get(), &Engine::triggerExecuted);
        // A looping input has no end: it goes on playing and its trigger stays quiet.
        rig.engine->onMediaCompleted(rig.keys[0]);
        QCOMPARE(fired.count(), 0);
        QVERIFY(rig.input(1).playing);

        rig.input(1).loop = false;
        rig.engine->onMediaCompleted(rig.keys[0]);
        QCOMPARE(fired.count(), 1);
        QVERIFY(!rig.input(1).playing);
        QVERIFY(rig.input(1).completed);
        // The position is set to the full duration, even though no report had brought it there.
        QCOMPARE(rig.input(1).position, 5000);
        QCOMPARE(rig.state().preview, rig.keys[0]);
    }

    void streamElapsedTimeSurvivesReconnects()
    {
        ControlRig rig(0);
        rig.clock->setNowMs(10'000);
        rig.engine->setStreamState(0, 1, "Connecting");
        rig.clock->setNowMs(12'000);
        rig.engine->setStreamState(0, 2, "Live");
        rig.engine->setStreamState(0, 3, "Reconnecting");
        rig.engine->setStreamState(0, 2, QString());
        rig.clock->setNowMs(15'500);
        // Time counts from the first report at 10000, not from going live at 12000 and not from
        // the reconnect: 5500 ms give 5 whole seconds.
        QCOMPARE(rig.engine->streamElapsedSeconds(0), 5);
        QCOMPARE(rig.state().streams[0].text, QStringLiteral("Reconnecting")); // empty text keeps it

        rig.engine->setStreamState(0, 4, "Failed");
        // A failure ends the count, so the next report at 20000 starts a new one, which stands at
        // 1 second at 21000.
        QCOMPARE(rig.engine->streamElapsedSeconds(0), 0);
        rig.clock->setNowMs(20'000);
        rig.engine->setStreamState(0, 1, QString());
        rig.clock->setNowMs(21'000);
        QCOMPARE(rig.engine->streamElapsedSeconds(0), 1);
        // A stream number out of range gives 0 instead of reading past the list.
        QCOMPARE(rig.engine->streamElapsedSeconds(7), 0);
        rig.engine->setStreamState(9, 2, "ignored"); // out of range: nothing happens
    }

    void streamReportWithStoredStateAndEmptyTextStillCounts()
    {
        ControlRig rig(0);
        rig.engine->setStreamState(1, 2, "Live");
        QSignalSpy changed(rig.engine.get(), &Engine::stateChanged);
        QSignalSpy outputs(rig.engine.get(), &Engine::outputsChanged);
        // Same state and same text: nothing is announced.
        rig.engine->setStreamState(1, 2, "Live");
        QCOMPARE(outputs.count(), 0);
        // Same state with an empty text is announced, although the stored text stays. Both counts
        // below come from this report alone.
        rig.engine->setStreamState(1, 2, QString());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(outputs.count(), 1);
        QCOMPARE(rig.state().streams[1].text, QStringLiteral("Live"));
        rig.engine->setStreamState(1, 0, QString());
        QVERIFY(rig.state().streams[1].text.isEmpty()); // a stop clears it
    }

    void outputSwitchesEmitOnlyOnChange()
    {
        ControlRig rig(0);
        QSignalSpy outputs(rig.engine.get(), &Engine::outputsChanged);
        // Both outputs are off already, so switching them off again is not a change.
        rig.engine->setExternalOutputActive(false);
        rig.engine->setMultiCorderActive(false);
        QCOMPARE(outputs.count(), 0);
        rig.clock->setNowMs(700);
        rig.engine->setMultiCorderActive(true);
        rig.engine->setExternalOutputActive(true);
        QCOMPARE(outputs.count(), 2);
        // Switching on also stores the time of the start.
        QCOMPARE(rig.state().multiCorderStart, 700);
        rig.engine->setSrtOutputState(3, true, "Listening");
        rig.engine->setSrtOutputState(4, true, "ignored");
        // Output 3 is the last valid one. The report for 4 is dropped, so only one signal is
        // added.
        QCOMPARE(outputs.count(), 3);
        QVERIFY(rig.state().srtOutputs[3].running);

        QSignalSpy changed(rig.engine.get(), &Engine::stateChanged);
        Settings settings;
        rig.engine->setOutputsConfig(settings.outputs); // equal: nothing
        QCOMPARE(outputs.count(), 3);
        OutputsConfig other = rig.engine->settings().outputs;
        other.streaming.streamSlots[0].url = QStringLiteral("rtmp://127.0.0.1/live");
        // A changed configuration is announced through outputsChanged only, and stateChanged stays
        // silent.
        rig.engine->setOutputsConfig(other);
        QCOMPARE(outputs.count(), 4);
        QCOMPARE(changed.count(), 0);
    }

    void recordingTimeCountsFromTheFirstReport()
    {
        ControlRig rig(0);
        QCOMPARE(rig.engine->recordingElapsedSeconds(), 0);
        QSignalSpy recording(rig.engine.get(), &Engine::recordingChanged);
        rig.clock->setNowMs(5000);
        rig.engine->setRecordingActive(true, "/tmp/a.mp4");
        rig.clock->setNowMs(8000);
        // A second report while recording keeps the start time, and its empty name keeps the file
        // name.
        rig.engine->setRecordingActive(true, QString()); // does not restart the time
        rig.clock->setNowMs(9999);
        // 9999 - 5000 = 4999 ms, rounded down to 4 seconds. Counted from the second report it
        // would be 1.
        QCOMPARE(rig.engine->recordingElapsedSeconds(), 4);
        QCOMPARE(rig.state().recordingFile, QStringLiteral("/tmp/a.mp4"));
        rig.engine->setRecordingActive(false, QString());
        QCOMPARE(rig.engine->recordingElapsedSeconds(), 0);
        // Stopping sets the elapsed time back to 0, but hasRecorded remains true.
        QVERIFY(rig.state().hasRecorded);
        // Each of the three reports sends the signal, the repeated start included.
        QCOMPARE(recording.count(), 3);
    }
};

VASK_TEST_CLASS(MediaStateTest)
#include "tst_mediastate.moc"
