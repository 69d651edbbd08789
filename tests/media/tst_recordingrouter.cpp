/*
 * Checks how a recording request becomes running recorders and finished files. One group of tests
 * feeds plain functions with tables of values: encoder configuration, audio route, settings blocks
 * and free file names. The other group builds a rig in which the router sits over a fake MP4
 * recorder and the real FFmpeg recordings, applies settings to the engine, and then starts and
 * stops through the router. Outcomes are read from the fake's counters, the engine state, the
 * message signal and a temporary folder. The engine state changes at once on start and stop, while
 * files and their messages come later, so those tests poll with a timeout.
 */
#include "common/testmain.h"
#include "core/engine.h"
#include "core/settings.h"
#include "media/outputs/ffmpegrecordingconfig.h"
#include "media/outputs/ffmpegrecordings.h"
#include "media/outputs/recordingrouter.h"
#include "media/outputs/wavrecorder.h"
#include "mediafixture.h"
#include "platform/lameruntime.h"
#include "streamfixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace kelm::media;

namespace {

// Stands in for the MP4 recorder: counts what the router asks of it.
class FakeMp4Recorder : public RecordingControl
{
public:
    // Succeeds every time and leaves the error text alone, so a refused start in these tests
    // cannot come from the fake.
    bool startRecording(QString *) override
    {
        ++starts;
        running = true;
        return true;
    }
    // Counts the call even when nothing runs, so a surplus stop from the router shows up as a
    // wrong number.
    void stopRecording() override
    {
        ++stops;
        running = false;
    }
    bool isRecording() const override { return running; }

    int starts = 0;
    int stops = 0;
    // Open to the tests, which can clear it to imitate a recorder that ended by itself without
    // counting a stop.
    bool running = false;
};

// A live production (320 x 180 at 30 fps, sound from an engine without devices) with the FFmpeg
// recordings and the router over it, recording into a temporary folder.
struct RecordingRig
{
    // The order of these members matters. C++ builds them from top to bottom and destroys them in
    // reverse: the recordings take references into the production, and the router takes references
    // to the engine, the fake and the recordings. The folder also comes before the recordings, so
    // it is removed only after they are gone.
    streamtest::LiveProduction live;
    QTemporaryDir folder;
    FfmpegRecordings recordings{*live.production.engine, live.renderEngine, live.audioEngine, live.outputFrames};
    FakeMp4Recorder mp4;
    RecordingRouter router{*live.production.engine, mp4, recordings};
    // Connected before any test code runs, so it also catches messages sent during the first
    // start.
    QSignalSpy messages{&recordings, &FfmpegRecordings::message};

    Engine &engine() { return *live.production.engine; }

    // Starts from the engine's current settings and fills in folder and stem before calling
    // change, so a test can still override either of them. The engine then receives the whole set
    // in one call.
    template <typename Change>
    void configure(Change change)
    {
        Settings settings = engine().settings();
        settings.recordingFolder = folder.path();
        settings.recordingStem = QStringLiteral("show");
        change(settings);
        engine().applySettings(settings);
    }

    // Takes the first argument of each signal, in the order the signals were sent.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const QList<QVariant> &m : messages)
            texts << m.at(0).toString();
        return texts;
    }

    // Returns bare file names, sorted and without the folder; the pattern takes wildcards.
    QStringList files(const QString &pattern) const
    {
        return QDir(folder.path()).entryList({pattern}, QDir::Files, QDir::Name);
    }
};

} // namespace

class RecordingRouterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first six columns are arguments of recordingEncodeConfig, the other seven are the fields
    // expected from it.
    void encodeConfigOfFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<int>("mbps");
        QTest::addColumn<QString>("profileText");
        QTest::addColumn<bool>("hardware");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("videoCodec");
        QTest::addColumn<int>("videoKbps");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("usesHardware");
        QTest::addColumn<QString>("audioCodec");
        QTest::addColumn<QString>("finalQuality");
        // Read from a fresh EncodeConfig, so rows where the function must leave bitrate or profile
        // alone keep matching if those defaults change.
        const int dflt = EncodeConfig().videoBitrateKbps;
        const QString dfltProfile = EncodeConfig().profile;
        // Quality LQ goes in and HQ comes out. The 8 Mbps and the profile High have no effect on
        // MJPEG: both fields keep their defaults. HQAVI below differs only in passing the quality
        // through.
        QTest::addRow("AVI forces HQ") << "AVI" << "" << "LQ" << 8 << "High" << false << "avi" << "MJPEG" << dflt
                                       << dfltProfile << true << "pcm_s16le" << "HQ";
        QTest::addRow("HQAVI keeps quality") << "HQAVI" << "" << "LQ" << 8 << "" << false << "avi" << "MJPEG" << dflt
                                             << dfltProfile << true << "pcm_s16le" << "LQ";
        // Mbps become kbps by a factor of 1000, so 6 gives 6000.
        QTest::addRow("FFMPEG empty codec is MPEG-2") << "FFMPEG" << "" << "HQ" << 6 << "" << false << "mpegts"
                                                      << "MPEG-2" << 6000 << dfltProfile << true << "aac" << "HQ";
        // For ProRes the quality text ends up as the profile, here HQ. Without a quality the
        // profile becomes Proxy while the quality field itself stays empty, as the next row shows.
        QTest::addRow("ProRes takes the quality") << "FFMPEG" << "ProRes" << "HQ" << 8 << "" << false << "mov"
                                                  << "ProRes" << dflt << "HQ" << true << "pcm_s16le" << "HQ";
        QTest::addRow("ProRes without quality is Proxy") << "FFMPEG" << "ProRes" << "" << 8 << "" << false << "mov"
                                                         << "ProRes" << dflt << "Proxy" << true << "pcm_s16le" << "";
        // With FFMPEG the codec text decides: the profile text Baseline is passed over and High is
        // used.
        QTest::addRow("FFMPEG x264") << "FFMPEG" << "MP4 x264 AAC" << "HQ" << 1 << "Baseline" << false << "mp4"
                                     << "H264" << 1000 << "High" << false << "aac" << "HQ";
        // The hardware argument is false here, yet hardware encoding is on because the codec text
        // names NVENC.
        QTest::addRow("FFMPEG NVENC asks hardware") << "FFMPEG" << "MP4 NVENC AAC" << "HQ" << 10 << "" << false
                                                    << "mp4" << "H264" << 10000 << "High" << true << "aac" << "HQ";
        QTest::addRow("MKV HEVC Main") << "MKV" << "" << "HQ" << 12 << "HEVCMain" << true << "matroska" << "HEVC"
                                       << 12000 << "Main" << true << "aac" << "HQ";
        // Zero Mbps is raised to 1000 kbps, and the profile word is found whatever its case.
        QTest::addRow("MP4 lower-case high") << "MP4" << "" << "HQ" << 0 << "h264 high" << false << "mp4" << "H264"
                                             << 1000 << "High" << false << "aac" << "HQ";
        QTest::addRow("MP4 empty profile") << "MP4" << "" << "HQ" << 2 << "" << true << "mp4" << "H264" << 2000
                                           << "Baseline" << true << "aac" << "HQ";
        // Only upper-case HEVC selects that codec, while Main is still picked up from the same
        // text. Settings with another spelling therefore record H.264.
        QTest::addRow("hevc in lower case stays H.264") << "MP4" << "" << "HQ" << 8 << "hevcMain" << false << "mp4"
                                                        << "H264" << 8000 << "Main" << false << "aac" << "HQ";
    }

    void encodeConfigOfFormats()
    {
        QFETCH(QString, format);
        QFETCH(QString, codec);
        QFETCH(QString, quality);
        QFETCH(int, mbps);
        QFETCH(QString, profileText);
        QFETCH(bool, hardware);
        // Sound bitrate, sound off, size and frame rate are the same for every row, so their
        // results are compared directly below instead of through columns.
        const EncodeConfig c = recordingEncodeConfig(format, codec, quality, mbps, profileText, hardware, 256, false,
                                                     QSize(1280, 720), 29.97);
        QTEST(c.container, "container");
        QTEST(c.videoCodec, "videoCodec");
        QTEST(c.videoBitrateKbps, "videoKbps");
        QTEST(c.profile, "profile");
        QTEST(c.hardwareEncoder, "usesHardware");
        QTEST(c.audioCodec, "audioCodec");
        QTEST(c.quality, "finalQuality");
        QCOMPARE(c.outputSize, QSize(1280, 720));
        QCOMPARE(c.sourceSize, QSize(1280, 720));
        // 29.97 must become the exact broadcast fraction 30000/1001, not 2997/100, or time stamps
        // would drift over a long recording.
        QCOMPARE(std::make_pair(c.frameRateNum, c.frameRateDen), std::make_pair(30000, 1001));
        QCOMPARE(c.audioBitrateKbps, 256);
        QVERIFY(!c.audioEnabled);
        QVERIFY(!c.lowLatency);
        QCOMPARE(c.keyframeSec, 2.0);
    }

    // The column buses counts the stereo pairs that remain from a route of eight mixes.
    void audioRouteOfARecording_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("buses");
        QTest::addColumn<int>("routeDelay");
        QTest::addRow("AVI keeps eight pairs") << 1 << "AVI" << true << 0 << 8 << 0;
        QTest::addRow("MP4 keeps one pair") << 1 << "MP4" << true << 0 << 1 << 0;
        // With sound off the route is empty and its delay is zero.
        QTest::addRow("sound off: no route") << 1 << "MP4" << false << 0 << 0 << 0;
        // An MP3 has nothing but sound, so the sound switch does not apply to it. The lower-case
        // format name is accepted here.
        QTest::addRow("MP3 ignores sound off") << 2 << "mp3" << false << 300 << 1 << 300;
        // A delay of -5000 ms is held at the lower limit of -2000 ms.
        QTest::addRow("delay clamped") << 2 << "HQAVI" << true << -5000 << 8 << -2000;
    }

    void audioRouteOfARecording()
    {
        QFETCH(int, n);
        QFETCH(QString, format);
        QFETCH(bool, soundOn);
        QFETCH(int, delayMs);
        OutputsConfig config;
        const QString route = QStringLiteral("MABCDEFG"); // eight mixes
        // Both recordings get the same values, so a row may name either recording number without
        // changing what it expects.
        config.recordingAudio = config.recorder2.audio = route;
        config.recordingAudioOn = config.recorder2.audioOn = soundOn;
        config.recordingAudioDelayMs = config.recorder2.audioDelayMs = delayMs;
        const audio::AudioRoute r = recordingAudioRoute(config, n, format);
        QTEST(int(r.buses.size()), "buses");
        QTEST(r.delayMs, "routeDelay");
    }

    void recordingSettingsComeFromTheirBlocks()
    {
        Settings settings;
        settings.recordingStem = QStringLiteral("one");
        settings.outputs.recordingFormat = QStringLiteral("MKV");
        settings.outputs.recordingWav = true;
        settings.outputs.recorder2.stem = QStringLiteral("two");
        settings.outputs.recorder2.format = QStringLiteral("MP3");
        settings.outputs.recorder2.mp3Kbps = 320;
        settings.outputs.recorder2.source = 3;
        // Numbers below 1 fall back to recording 1. It counts as on although no switch for it is
        // set here.
        for (int n : {-1, 0, 1}) {
            const RecordingSettings r = recordingSettings(settings, n);
            QCOMPARE(r.number, 1);
            QCOMPARE(r.stem, QString("one"));
            QCOMPARE(r.format, QString("MKV"));
            QVERIFY(r.on && r.wav);
        }
        // A number above 2 falls back to recording 2, which is off because its enabled switch was
        // left untouched.
        for (int n : {2, 9}) {
            const RecordingSettings r = recordingSettings(settings, n);
            QCOMPARE(r.number, 2);
            QCOMPARE(r.stem, QString("two"));
            QCOMPARE(r.format, QString("MP3"));
            QCOMPARE(r.mp3Kbps, 320);
            QCOMPARE(r.source, 3);
            QVERIFY(!r.on);
        }
    }

    void freeNamesAreNumbered()
    {
        QTemporaryDir dir;
        // Nothing is in the folder yet, so the name comes back without a number.
        const QString first = uniqueRecordingPath(dir.path(), "show", "ts");
        QCOMPARE(first, QDir::toNativeSeparators(dir.filePath("show.ts")));
        // With these two names taken, the search has to pass both the plain name and number 2 and
        // arrive at 3. Numbering starts at 2 because the unnumbered file counts as the first.
        for (const char *name : {"show.ts", "show (2).ts"}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(uniqueRecordingPath(dir.path(), "show", "ts"), QDir::toNativeSeparators(dir.filePath("show (3).ts")));
        // The extension is part of the comparison: show.ts does not stop show.mov from being used.
        QCOMPARE(uniqueRecordingPath(dir.path(), "show", "mov"), QDir::toNativeSeparators(dir.filePath("show.mov")));
    }

    // MP4 from output 1 is the MP4 recorder's; from output 2 it is an FFmpeg job.
    void routerPicksThePath_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("toMp4Recorder");
        QTest::addRow("MP4 output 1") << "MP4" << 1 << true;
        // Source 0 is treated like output 1.
        QTest::addRow("MP4 output 0") << "MP4" << 0 << true;
        QTest::addRow("MP4 output 2") << "MP4" << 2 << false;
        // The router compares the format name exactly, so the lower-case spelling goes to the
        // FFmpeg recordings instead.
        QTest::addRow("mp4 in lower case") << "mp4" << 1 << false;
    }

    void routerPicksThePath()
    {
        QFETCH(QString, format);
        QFETCH(int, source);
        QFETCH(bool, toMp4Recorder);
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
        RecordingRig rig;
        rig.configure([&](Settings &s) {
            s.outputs.recordingFormat = format;
            s.outputs.recordingSource = source;
        });
        QString error;
        QVERIFY2(rig.router.startRecording(&error), qPrintable(error));
        QCOMPARE(rig.mp4.starts, toMp4Recorder ? 1 : 0);
        // Exactly one of the two paths may run recording 1, hence the negation of the line above's
        // condition.
        QCOMPARE(rig.recordings.isRunning(1), !toMp4Recorder);
        QVERIFY(rig.router.isRecording());
        QVERIFY(!rig.router.startRecording(&error)); // a second start is refused
        QVERIFY(error.startsWith("A recording is already running"));
        // The test production renders program output 1 only: only its job gets pictures.
        const bool fileExpected = !toMp4Recorder && source <= 1;
        if (fileExpected) { // the file appears just before the job reports itself open
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(rig.engine().state().recordingFile), 30000);
            // Gives the job another 1.5 seconds, about 45 pictures at 30 fps, so the stop does not
            // meet a file that has only just been opened.
            QTest::qWait(1500);
        }
        rig.router.stopRecording();
        QCOMPARE(rig.mp4.stops, toMp4Recorder ? 1 : 0);
        QVERIFY(!rig.router.isRecording());
        // The state is cleared by the time stopRecording returns, although the job may still be
        // finishing its file. That is why the saved message is waited for separately.
        QVERIFY(!rig.engine().state().recording);
        if (fileExpected) {
            QTRY_VERIFY_WITH_TIMEOUT(!rig.messages.isEmpty(), 90000);
            QVERIFY2(rig.messageTexts().join("|").contains("녹화 파일을 저장했습니다"), qPrintable(rig.messageTexts().join(" | ")));
            // Of the rows above, only the lower-case mp4 one gets here. Its file name is the stem,
            // a dash, a further part and the extension, and there must be exactly one such file.
            QVERIFY2(rig.files("show - *.mp4").size() == 1, qPrintable(rig.messageTexts().join(" | ")));
        }
    }

    // Recording 2 never makes a start fail: a second job in its still-running slot is refused
    // and said in a message, while recording 1 starts.
    void secondRecordingRefusalIsAMessage()
    {
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
        RecordingRig rig;
        rig.configure([](Settings &s) {
            s.outputs.recorder2.enabled = true;
            s.outputs.recorder2.format = QStringLiteral("MKV");
        });
        QString error;
        QVERIFY2(rig.router.startRecording(&error), qPrintable(error));
        // Recording 2 as MKV occupies the second FFmpeg slot, while recording 1 went to the fake.
        QVERIFY(rig.recordings.isRunning(2));
        rig.mp4.running = false; // the MP4 recorder ended on its own; recording 2 still runs
        // Accepted although recording 2 is still busy: only recording 1 decides whether the router
        // refuses a start.
        QVERIFY2(rig.router.startRecording(&error), qPrintable(error));
        QCOMPARE(rig.mp4.starts, 2);
        // Compares the whole list, so the first start must have sent no message at all. The text
        // says that recording 2 cannot start because it is already in progress.
        QCOMPARE(rig.messageTexts(), QStringList{"녹화 2를 시작할 수 없습니다: 녹화 2이(가) 이미 진행 중입니다"});
        // Must also end the recording 2 job left over from the first start.
        rig.router.stopRecording();
        QVERIFY(!rig.recordings.isRunning(2));
    }

    // A job stopped before its file opened made no file, and never says it saved one.
    void stopBeforeTheOpenSavesNothing()
    {
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
        RecordingRig rig;
        rig.configure([](Settings &s) { s.outputs.recordingFormat = QStringLiteral("MKV"); });
        QString error;
        QVERIFY2(rig.router.startRecording(&error), qPrintable(error));
        // The path is already in the engine state when start returns, before the file itself has
        // to exist.
        const QString file = rig.engine().state().recordingFile;
        rig.router.stopRecording();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.messages.isEmpty(), 30000);
        // Leaves time for a second, contradictory message. All texts are joined and compared as a
        // whole, so any extra one fails the test.
        QTest::qWait(200);
        const QString text = rig.messageTexts().join(" | ");
        if (QFileInfo::exists(file)) // the open won the race: then the file must be whole
            QCOMPARE(text, QString("녹화 파일을 저장했습니다: %1").arg(file));
        else
            QCOMPARE(text, QString("녹화 마무리 오류: 파일을 열기 전에 녹화가 멈췄습니다: %1").arg(file));
    }

    // Recording 1 as an MPEG-2 transport stream with its WAV beside it, recording 2 as MP3.
    void transportStreamWithWavAndSecondRecordingAsMp3()
    {
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
        // The second recording is an MP3 and needs LAME as well as libav, so either one missing
        // skips the test.
        if (!platform::LameRuntime::isAvailable(&why))
            QSKIP(qPrintable(why));
        RecordingRig rig;
        rig.configure([](Settings &s) {
            s.outputs.recordingFormat = QStringLiteral("FFMPEG");
            s.outputs.recordingCodec = QStringLiteral("MPEG-2");
            s.outputs.recordingWav = true;
            s.recordingBitrateMbps = 1;
            s.outputs.recorder2.enabled = true;
            s.outputs.recorder2.format = QStringLiteral("MP3");
            s.outputs.recorder2.stem = QStringLiteral("second");
            s.outputs.recorder2.wav = true; // never beside an MP3
            s.outputs.recorder2.mp3Kbps = 128;
        });
        QString error;
        QVERIFY2(rig.router.startRecording(&error), qPrintable(error));
        const QString ts = rig.engine().state().recordingFile;
        // FFMPEG with MPEG-2 yields a transport stream, whose extension is ts.
        QVERIFY2(ts.endsWith(".ts") && QFileInfo(ts).fileName().startsWith("show - "), qPrintable(ts));
        QVERIFY(rig.engine().state().recording);
        QVERIFY(rig.engine().state().secondRecording);
        QVERIFY(rig.engine().state().secondRecordingFile.endsWith(".mp3"));
        const RecordingStatus second = rig.recordings.recordingInfo(2);
        QVERIFY(second.active);
        QCOMPARE(second.kbps, 128);
        QCOMPARE(second.channels, 2);
        // No source was chosen for recording 2, so it records the Master mix.
        QCOMPARE(second.audioSource, QString("Master"));
        QCOMPARE(rig.recordings.recordingInfo(1).active, false); // FFmpeg jobs report through the engine
        // Two seconds of sound recorded, for the WAV file's length below.
        QTRY_VERIFY_WITH_TIMEOUT(rig.recordings.recordingInfo(2).frames > 2 * 48000, 30000);
        // One snapshot is used for both checks, because frames keep arriving and two calls could
        // return different counts. The duration follows from the frames: 96480 frames at 48 kHz
        // give 2010 ms.
        const RecordingStatus later = rig.recordings.recordingInfo(2);
        QVERIFY(later.frames > 48000);
        QCOMPARE(later.durationMs, later.frames * 1000 / 48000);
        rig.router.stopRecording();
        QVERIFY(!rig.engine().state().recording);
        QVERIFY(!rig.engine().state().secondRecording);
        // One saved message for each recording; the WAV belongs to recording 1 and is not expected
        // to announce itself.
        QTRY_COMPARE_WITH_TIMEOUT(rig.messageTexts().filter("녹화 파일을 저장했습니다").size(), 2, 30000);

        // The list holds the WAV of recording 1 and nothing else, which proves that the wav switch
        // of the MP3 recording was ignored.
        QCOMPARE(rig.files("*.wav"), QStringList{QFileInfo(wavPathFor(ts)).fileName()});
        QCOMPARE(mediatest::probeField(ts, "v", "codec_name"), QString("mpeg2video"));
        // Asks for one second of pictures at 30 fps, well under the two seconds of sound waited
        // for above.
        QVERIFY(mediatest::probeField(ts, "v", "nb_read_frames", true).toInt() >= 30);
        QCOMPARE(mediatest::probeField(wavPathFor(ts), "a", "sample_rate"), QString("48000"));
        // The two seconds were measured on the MP3 job, not on this file, so half a second of
        // difference is allowed.
        QVERIFY(mediatest::probeField(wavPathFor(ts), "a", "duration").toDouble() > 1.5);
        const QStringList mp3 = rig.files("second - *.mp3");
        QCOMPARE(mp3.size(), 1);
        QCOMPARE(mediatest::probeField(rig.folder.filePath(mp3.first()), "a", "bit_rate"), QString("128000"));
    }

    // An output size no recorder can take is refused before either path starts, with its
    // reason in the answer and in the log.
    void impossibleOutputSizeIsRefused_data()
    {
        // The last row keeps the width at its limit of 7680 and exceeds the height limit of 4320
        // by one, so each side has to be checked on its own.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("size");
        QTest::addRow("MP4 99999 square") << "MP4" << QSize(99999, 99999);
        QTest::addRow("MKV 16384 square") << "MKV" << QSize(16384, 16384);
        QTest::addRow("MP4 one pixel too tall") << "MP4" << QSize(7680, 4321);
    }
    void impossibleOutputSizeIsRefused()
    {
        QFETCH(QString, format);
        QFETCH(QSize, size);
        // There is no libav check here, because the expected refusal does not depend on it.
        RecordingRig rig;
        rig.configure([&](Settings &s) {
            s.outputs.recordingFormat = format;
            s.displayOutputSize = size;
        });
        const QString reason = QStringLiteral("출력 크기 %1x%2은(는) 녹화할 수 없습니다 (최대 7680x4320).")
                                   .arg(size.width())
                                   .arg(size.height());
        // Has to be registered before the start. Qt Test fails the test if this exact warning
        // never arrives, so the line also checks the log.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Recording not started: ") + reason));
        QString error;
        QVERIFY(!rig.router.startRecording(&error));
        QCOMPARE(error, reason);
        QCOMPARE(rig.mp4.starts, 0);
        QVERIFY(!rig.recordings.isRunning(1));
        QVERIFY(!rig.router.isRecording());
        QVERIFY(!rig.engine().state().recording);
    }

    void mp3RefusalLeavesNothingRunning()
    {
        RecordingRig rig;
        // A plain file cannot contain a folder, so creating blocker/inside is bound to fail.
        QFile blocker(rig.folder.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        rig.configure([&](Settings &s) {
            // Replaces the temporary folder that configure has just set.
            s.recordingFolder = rig.folder.filePath("blocker/inside");
            s.outputs.recordingFormat = QStringLiteral("MP3");
        });
        QString error;
        QVERIFY(!rig.router.startRecording(&error));
        // Two refusals are possible. Where LAME is missing, its reason is the answer, so it is
        // checked ahead of the folder; where it is present, the folder error comes through. The
        // test is therefore useful on both kinds of machine and skips nothing.
        QString lameMissing;
        if (platform::LameRuntime::isAvailable(&lameMissing))
            QCOMPARE(error, QString("녹화 폴더를 만들 수 없습니다: %1").arg(rig.folder.filePath("blocker/inside")));
        else
            QCOMPARE(error, lameMissing);
        QVERIFY(!rig.router.isRecording());
        QVERIFY(!rig.engine().state().recording);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
VASK_TEST_CLASS(RecordingRouterTest)
#include "tst_recordingrouter.moc"
