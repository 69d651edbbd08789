/*
 * Checks how replay sound gets into segment files and how a player turns those files back into
 * output. The test signal is a sawtooth whose value depends only on the frame number, so the
 * expected value of a frame read back can be worked out from its time. Recording tests write
 * through a single track, the camera audio or a whole recorder, then rescan a ReplayReader and
 * query it. Playback tests put a master recording into the rig's session folder, set the channel's
 * state, step the player by ticks and look at the counters and samples of output ring 0.
 */
#include "audio/audioring.h"
#include "common/testmain.h"
#include "replay/replayplayer.h"
#include "replay/replayreader.h"
#include "replay/replaysound.h"
#include "replayrig.h"

#include <QDir>
#include <QTest>

using namespace kelm;
using namespace kelm::replay;
using namespace replaytest;

namespace {


// Left: the frame's place in its second (0 to 1); right: the same plus 1.
AudioBlock sawBlock(qint64 firstFrame, int channels = 2)
{
    // 480 frames are 10 ms at 48000 Hz. Samples are interleaved, so channel c of frame f sits at f
    // * channels + c; sawBlock(480) begins with 0.01 on the left and 1.01 on the right.
    AudioBlock block{firstFrame, std::vector<float>(size_t(480) * channels)};
    for (int f = 0; f < 480; ++f) {
        for (int c = 0; c < channels; ++c)
            block.samples[size_t(f) * channels + c] = float((firstFrame + f) % 48000) / 48000.0f + float(c);
    }
    return block;
}

// `seconds` of the sawtooth as the master sound of the session, from kRecordingStartMs on.
void recordMasterSound(const QString &session, int seconds)
{
    SoundSegmentTrack track;
    track.number = masterSoundNumber;
    track.mediaFolder = session;
    track.dataFolder = sessionDataFolder(session);
    QVERIFY(track.open(kRecordingStartMs, nullptr));
    std::deque<AudioBlock> blocks;
    // Sample times start at 0 and run on without gaps: 2 seconds give 200 blocks. The time base
    // below ties frame 0 to kRecordingStartMs, which puts frame n at kRecordingStartMs + n / 48
    // ms.
    for (qint64 frame = 0; frame < qint64(seconds) * 48000; frame += 480)
        blocks.push_back(sawBlock(frame));
    track.write(blocks, SoundTimeBase{0, double(kRecordingStartMs)});
    closeAudioSegment(track.writer);
}

// A player on the rig with channel A playing in mode "A", its tick clock in the test's hands.
struct PlayerRig : ReplayRig
{
    // Declared before the player, which is built with it, so that it is destroyed after the
    // player.
    ReplayReader reader;
    std::unique_ptr<ReplayPlayer> player;
    // The player's tick clock reads this field through a lambda that captures the rig's address,
    // so the rig must stay where it was built.
    qint64 tickMs = 0;

    PlayerRig()
    {
        // The folder is set here but not scanned. A test can therefore write its recording after
        // building the rig, and play() will find it.
        addReplayInputs();
        reader.setFolder(sessionFolder());
        player = std::make_unique<ReplayPlayer>(*production.engine, renderEngine, *production.cache, audioEngine,
                                                reader);
        player->setTickClock([this] { return tickMs; });
        replay().channelMode = QStringLiteral("A");
        replay().session.audioSource = QStringLiteral("Master");
    }
    ReplayChannel &channelA() { return replay().channels[0]; }
    // Ticks of 20 ms, the channel moving as the engine's replay tick moves it.
    void play(int ticks, double speed)
    {
        reader.rescan();
        // The first tick of a call moves neither clock nor position, so n ticks cover (n - 1) x 20
        // ms: play(11, 1.0) plays 200 ms. The position is rounded to whole milliseconds per tick,
        // so speed 0.05 still moves it by 1 ms.
        for (int i = 0; i < ticks; ++i) {
            if (i > 0) {
                tickMs += 20;
                if (channelA().playing)
                    channelA().positionMs += std::llround((channelA().backward ? -20 : 20) * speed);
            }
            player->onFrameTick();
        }
    }
    // Counted in frames, not samples or bytes: a 20 ms step at normal speed adds 960. The tests
    // use the total to tell sound from silence.
    qint64 written() const { return player->outputRing(0)->stats().written; }
};

} // namespace

// The class has no fields; each test builds the queue, folder or rig it needs.
class ReplaySoundTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void queuesAreBounded()
    {
        AudioBlockQueue queue;
        for (int i = 0; i < 1005; ++i)
            queue.push(sawBlock(i * 480));
        // A full queue gives up its oldest blocks, not the new ones: of 1005 blocks the first 5
        // go, so the front is the sixth, at frame 2400. Taking the blocks leaves the queue empty.
        const std::deque<AudioBlock> blocks = queue.take();
        QCOMPARE(blocks.size(), size_t(1000));
        QCOMPARE(blocks.front().sampleTime, 5 * 480);
        QCOMPARE(queue.dropped(), 5);
        QVERIFY(queue.take().empty());
    }

    // A track writes its blocks where their sample times put them, in a second file after 20 minutes.
    void soundTracksRotateAndReadBack()
    {
        QTemporaryDir dir;
        SoundSegmentTrack track;
        track.number = 3;
        track.mediaFolder = dir.filePath(QStringLiteral("storage"));
        track.dataFolder = sessionDataFolder(dir.path());
        QVERIFY(track.open(kRecordingStartMs, nullptr));
        QCOMPARE(track.openFiles().size(), 2);
        const qint64 late = qint64(segmentLengthMs) * 48; // 20 minutes of frames
        // The third block lies exactly one segment length after the first, at frame 57600000. The
        // jump in sample time alone has to start the second file, as no blocks fill the gap.
        std::deque<AudioBlock> blocks{sawBlock(0), sawBlock(480), sawBlock(late), sawBlock(late + 480)};
        track.write(blocks, SoundTimeBase{0, double(kRecordingStartMs)});
        QVERIFY(blocks.empty());
        closeAudioSegment(track.writer);
        const QString second = segmentBaseName(kRecordingStartMs + segmentLengthMs, 3) + QStringLiteral(".wav");
        QVERIFY(QFileInfo::exists(QDir(track.mediaFolder).filePath(second)));

        ReplayReader reader(dir.path());
        reader.rescan();
        QCOMPARE(reader.audioChannels(3), 2);
        QCOMPARE(reader.audioChannels(9), 0);
        // 10 ms is frame 480, the start of the second block, so the left value is 0.01. The read
        // below starts 5 ms into the second file, at frame 240, and expects 0.005 and 1.005.
        const std::vector<float> early = reader.readAudio(double(kRecordingStartMs) + 10.0, 4, 3);
        QCOMPARE(early[0], 480.0f / 48000.0f);
        const std::vector<float> after = reader.readAudio(double(kRecordingStartMs + segmentLengthMs) + 5.0, 4, 3);
        QCOMPARE(after[0], float((late + 240) % 48000) / 48000.0f);
        QCOMPARE(after[1], float((late + 240) % 48000) / 48000.0f + 1.0f);
        // Two segments, each with a media file and an index.
        QCOMPARE(reader.files().size(), 4);
    }

    // Input cameras record 2 channels, output cameras 2 or 4; an output without sound gets no track.
    void cameraTracks()
    {
        ReplayRig rig;
        ReplayCameraAudio cameras(rig.audioEngine);
        QList<ReplayCameraAudio::Camera> list;
        list << ReplayCameraAudio::Camera{1, audio::inputAudioRoute(rig.camera, 0), rig.sessionFolder()};
        // Three mixes would be 6 channels, as the master sound has in
        // masterChannelsFollowTheMixes; with 4 passed here the camera gets 4.
        list << ReplayCameraAudio::Camera{2, audio::parseAudioRoute(QStringLiteral("MAB"), 4), rig.sessionFolder()};
        list << ReplayCameraAudio::Camera{3, audio::parseAudioRoute(QStringLiteral("None"), 4), rig.sessionFolder()};
        cameras.start(rig.sessionFolder(), kRecordingStartMs, 0, double(kRecordingStartMs), list);
        QCOMPARE(cameras.channelsOf(1), 2);
        QCOMPARE(cameras.channelsOf(2), 4);
        QCOMPARE(cameras.channelsOf(3), 0);
        // 2 + 4 channels of 4-byte floats at 48000 Hz, 1152000 bytes a second. The camera without
        // sound adds nothing, and the two tracks hold a media file and an index each.
        QCOMPARE(cameras.bytesPerSecond(), 6.0 * 4 * 48000);
        QCOMPARE(cameras.openFiles().size(), 4);
        cameras.stop();
        QCOMPARE(cameras.openFiles().size(), 0);
        ReplayReader reader(rig.sessionFolder());
        reader.rescan();
        QCOMPARE(reader.files().size(), 4); // headers only, no entries yet
        QCOMPARE(reader.audioChannels(1), 0);
    }

    void masterChannelsFollowTheMixes()
    {
        RecorderRig rig;
        rig.replay().session.masterChannels = QStringLiteral("MAB");
        QVERIFY(rig.recorder.start(rig.logPath(), nullptr));
        rig.recorder.stop();
        QVERIFY2(rig.log().contains(QStringLiteral("ConfiguredAudio: MAB (6 channels, 48000 Hz 32-bit float)")),
                 qPrintable(rig.log()));
        QVERIFY(rig.log().contains(QStringLiteral("Camera1Audio: 2 channels")));
        // The name comes from the start time, so this finds the file only if clockMs has not moved
        // to another second since the start. 9 is the number of the master sound.
        const QString master = QDir(rig.sessionFolder()).filePath(segmentBaseName(rig.clockMs, 9) + QStringLiteral(".wav"));
        QVERIFY(QFileInfo::exists(master));
    }

    // The mixes reach the master file through the audio thread's tap and the recorder's tick.
    void mixedSoundIsRecorded()
    {
        RecorderRig rig;
        QVERIFY(rig.recorder.start(QString(), nullptr));
        const qint64 start = rig.clockMs;
        // The order matters: the blocks must be mixed after the recorder has started and before
        // the tick that hands them to the file.
        rig.audioEngine.mixDueBlocks(48000); // one second of mixed blocks, on the test thread
        rig.recorder.onFrameTick();
        rig.recorder.stop();
        ReplayReader reader(rig.sessionFolder());
        reader.rescan();
        QCOMPARE(reader.masterAudioChannels(), 2);
        const QString wav = QDir(rig.sessionFolder()).filePath(segmentBaseName(start, 9) + QStringLiteral(".wav"));
        // A 44-byte header and one second of stereo floats, 384000 bytes.
        QVERIFY(QFileInfo(wav).size() >= 44 + 48000 * 2 * 4);
        const std::vector<float> read = reader.readAudio(double(start) + 500.0, 480, 9);
        QCOMPARE(read.size(), size_t(960));
    }

    // At normal speed the output plays exactly the recording at the channel's position, whatever
    // audio source names the master sound (the only one recorded).
    void normalSpeedPlaysTheRecording_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addRow("master") << QStringLiteral("Master");
        QTest::addRow("camera without sound") << QStringLiteral("Camera3");
        QTest::addRow("follow") << QStringLiteral("Follow");
    }
    void normalSpeedPlaysTheRecording()
    {
        QFETCH(QString, source);
        PlayerRig rig;
        recordMasterSound(rig.sessionFolder(), 2);
        rig.replay().session.audioSource = source;
        rig.channelA().playing = true;
        rig.channelA().positionMs = kRecordingStartMs + 500;
        rig.play(11, 1.0);
        // Ten steps of 20 ms move the position from 500 to 700 ms and write 960 frames each; the
        // first tick only sets the starting point.
        QCOMPARE(rig.written(), 10 * 960);
        // The ring plays its newest 2400 frames: the 50 ms of recording before the position.
        std::vector<float> out(2400 * 2);
        QCOMPARE(rig.player->outputRing(0)->read(out.data(), 2400), 2400);
        // Position 700 ms is frame 33600, so the 2400 frames read are 31200 to 33599 and the first
        // left value is 0.65.
        const qint64 end = qint64(700) * 48;
        for (int i : {0, 1200, 2399}) {
            const float expected = float((end - 2400 + i) % 48000) / 48000.0f;
            QCOMPARE(out[size_t(i) * 2], expected);
            QCOMPARE(out[size_t(i) * 2 + 1], expected + 1.0f);
        }
        // Playing on fills the ring; a jump of more than 250 ms empties it and starts again there.
        rig.play(3, 1.0);
        QCOMPARE(rig.player->outputRing(0)->stats().fill, 1920);
        // The position goes from 740 to 1500 ms. The 1920 frames waiting are thrown away, and the
        // one step that follows leaves 960.
        rig.channelA().positionMs = kRecordingStartMs + 1500;
        rig.play(2, 1.0);
        QCOMPARE(rig.player->outputRing(0)->stats().fill, 960);
    }

    void quietCases_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<double>("fast");
        QTest::addColumn<bool>("below100");
        QTest::addColumn<bool>("sound");
        // A fast value of 0 means no fast forward. The two half speed rows differ only in
        // below100, which decides whether slow sound is heard; at 0.05 it stays silent even with
        // that option on, and at double speed the option does not matter.
        QTest::addRow("backward") << 1.0 << true << 0.0 << true << false;
        QTest::addRow("fast forward") << 1.0 << false << 2.0 << true << false;
        QTest::addRow("half speed, slow sound off") << 0.5 << false << 0.0 << false << false;
        QTest::addRow("half speed, stretched") << 0.5 << false << 0.0 << true << true;
        QTest::addRow("speed 0.05") << 0.05 << false << 0.0 << true << false;
        QTest::addRow("double speed") << 2.0 << false << 0.0 << false << true;
    }
    void quietCases()
    {
        QFETCH(double, speed);
        QFETCH(bool, backward);
        QFETCH(double, fast);
        QFETCH(bool, below100);
        QFETCH(bool, sound);
        PlayerRig rig;
        recordMasterSound(rig.sessionFolder(), 2);
        rig.replay().options.audioBelow100 = below100;
        ReplayChannel &a = rig.channelA();
        a.playing = true;
        a.speed = speed;
        a.backward = backward;
        a.fastMultiple = fast;
        a.positionMs = kRecordingStartMs + 1000;
        // Fast forward sets the pace instead of the channel's speed. The 20 steps end between 600
        // ms (backward) and 1800 ms (double speed), inside the 2 second recording, so a silent row
        // is not silent for lack of sound.
        rig.play(21, fast > 0 ? fast : speed);
        QCOMPARE(rig.written() > 0, sound);
        if (sound) {
            std::vector<float> out(2400 * 2);
            rig.player->outputRing(0)->read(out.data(), 2400);
            QVERIFY(std::any_of(out.begin(), out.end(), [](float v) { return v > 1.0f; })); // the right channel's sound
        }
        // Paused: nothing more is written.
        const qint64 before = rig.written();
        a.playing = false;
        rig.play(3, speed);
        QCOMPARE(rig.written(), before);
    }

    void musicPlaysUnderEvents()
    {
        PlayerRig rig;
        rig.replay().music = true;
        // One second of stereo music at a constant 0.25, so its level can be checked at any
        // position.
        rig.player->setMusic(QStringLiteral("/m.wav"), std::vector<float>(48000 * 2, 0.25f));
        ReplayChannel &a = rig.channelA();
        a.playing = true;
        a.positionMs = kRecordingStartMs;
        rig.play(3, 1.0);
        QCOMPARE(rig.written(), 0); // free play, no recording: nothing
        // The same channel now plays a clip of 5 seconds, still without any recording. The clip is
        // what lets the music through: three steps write 3 x 960 frames.
        a.clips = {ReplayClip{1, 1, kRecordingStartMs, kRecordingStartMs + 5000, 1.0}};
        a.clipIndex = 0;
        rig.play(4, 1.0);
        QCOMPARE(rig.written(), 3 * 960);
        std::vector<float> out(960 * 2);
        // Emptied so that the samples read below come from the next four ticks. Index 1919 is the
        // right channel of the last of the 960 frames.
        rig.player->outputRing(0)->clear();
        rig.play(4, 1.0);
        QCOMPARE(rig.player->outputRing(0)->read(out.data(), 960), 960);
        QCOMPARE(out[0], 0.25f);
        QCOMPARE(out[1919], 0.25f);
    }
};

VASK_TEST_CLASS(ReplaySoundTest)
#include "tst_replaysound.moc"
