#include "common/testmain.h"
#include "recorderfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <numeric>
#include <sys/resource.h>

using namespace recordertest;

namespace {

constexpr double kFrame = 1.0 / 30.0;
constexpr size_t kAacPriming = 1024; // samples the AAC encoder puts before the sound

// The longest run of samples below -40 dB.
qsizetype longestQuietRun(const std::vector<float> &sound)
{
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const float v : sound) {
        run = std::abs(v) < 0.01f ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

QStringList mp4Files(const QString &folder)
{
    QStringList files;
    for (const QFileInfo &info : QDir(folder).entryInfoList({"*.mp4"}, QDir::Files, QDir::Name))
        files << info.absoluteFilePath();
    return files;
}

QString joinTimes(const QList<double> &times)
{
    QStringList texts;
    for (const double t : times)
        texts << QString::number(t);
    return texts.join(' ');
}

QString logOf(const QString &file)
{
    const QFileInfo info(file);
    return readText(info.absolutePath() + "/logs/" + info.fileName() + ".log");
}

// Every picture offered is in the file, or counted as dropped in its log when the encoder fell
// behind (a loaded machine); empty when so, else what differs.
QString framesAgainstLog(const QString &file, int offered)
{
    const QString log = logOf(file);
    const int frames = mediatest::probeField(file, "v", "nb_read_frames", true).toInt();
    if (!log.contains(QString(", Frames: %1\n").arg(frames))
        || !log.contains(QString(", DroppedFrames: %1\n").arg(offered - frames)) || frames < offered * 9 / 10)
        return QString("%1 frames in the file; log:\n%2").arg(frames).arg(log);
    return {};
}

// Each part holds its pictures (`frames`, 30 fps) and exactly their length of sound (the last one
// at least that), without the
// encoder's priming: laid end to end the parts give one unbroken 1 kHz tone. Empty when so.
QString toneRunsOn(const QStringList &parts, const QList<int> &frames)
{
    if (parts.size() != frames.size())
        return QString("%1 parts").arg(parts.size());
    std::vector<float> joined;
    std::vector<size_t> joins;
    for (int i = 0; i < parts.size(); ++i) {
        const QString counted = framesAgainstLog(parts[i], frames[i]);
        if (!counted.isEmpty())
            return counted;
        const size_t length = size_t(frames[i]) * 1600;
        const std::vector<float> sound = decodedSound(parts[i]);
        const bool last = i + 1 == parts.size(); // ends with the last sound block, not at a split
        if (sound.size() < kAacPriming + length || (!last && sound.size() >= kAacPriming + length + 1024))
            return QString("part %1: %2 sound frames for %3 pictures").arg(i + 1).arg(sound.size()).arg(frames[i]);
        joined.insert(joined.end(), sound.begin() + kAacPriming, sound.begin() + qsizetype(kAacPriming + length));
        joins.push_back(joined.size());
    }
    if (longestQuietRun(joined) >= 48)
        return QString("%1 quiet samples").arg(longestQuietRun(joined));
    // A 1 kHz sine obeys x[n] = 2 cos(w) x[n-1] - x[n-2]: a lost or repeated sample at a join
    // breaks it there. The coding noise stays near 0.02; the tone (0.7 after the mix to mono)
    // passes zero at the joins, where one sample more or less breaks it by about 0.09.
    const double c = 2.0 * std::cos(2.0 * M_PI * 1000.0 / 48000.0);
    for (size_t j = 0; j + 1 < joins.size(); ++j) {
        for (size_t n = joins[j] - 50; n < joins[j] + 50; ++n) {
            const double broken = std::abs(joined[n] - (c * joined[n - 1] - joined[n - 2]));
            if (broken >= 0.05)
                return QString("tone broken by %1 at the join after part %2").arg(broken).arg(j + 1);
        }
    }
    return {};
}

// Runs this test program as a child that records on its own: `slot` of RecorderChild.
struct Child
{
    QProcess process;

    void start(const QString &slot, const QString &folder, const QByteArray &limit = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VASK_RECORDER_CHILD_FOLDER", folder);
        if (!limit.isEmpty())
            environment.insert("VASK_RECORDER_CHILD_LIMIT", limit);
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationFilePath(), {"RecorderChild", slot});
    }
};

} // namespace

class RecorderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(mediatest::libavReady(&why), qPrintable(why));
    }

    // Ten seconds that flash white with a beep at every second: the pictures all arrive, and the
    // beeps start where the flashes do, moved by the recording's sound offset.
    void flashesAndBeepsAgree_data()
    {
        QTest::addColumn<int>("settingMs");
        QTest::addColumn<int>("engineDelayMs");
        QTest::addColumn<int>("offsetMs");
        QTest::addRow("no offset") << 0 << 0 << 0;
        QTest::addRow("engine delay plays it earlier") << 0 << -200 << -200;
        // The setting counts whole; the engine's delay only up to 2000 ms.
        QTest::addRow("setting and engine delay, clamped") << -1700 << 5000 << 300;
    }
    void flashesAndBeepsAgree()
    {
        QFETCH(int, settingMs);
        QFETCH(int, engineDelayMs);
        QFETCH(int, offsetMs);
        QTemporaryDir dir;
        kelm::Settings settings = smallRecording(dir.path());
        settings.recordingAudioOffsetMs = settingMs;
        Bench b(dir.path(), settings);
        kelm::OutputsConfig outputs = b.engine->settings().outputs;
        outputs.recordingAudioDelayMs = engineDelayMs;
        b.engine->setOutputsConfig(outputs);
        QString error;
        QVERIFY2(b.start(&error), qPrintable(error));
        QVERIFY(b.engine->state().recording);
        QCOMPARE(b.sources.tapBuses, QList<int>{0});
        playProgramme(b, 5.0);
        b.recorder->writeLogNote("Marker");
        playProgramme(b, 5.0);
        const QString file = b.recorder->currentInfo().file;
        QVERIFY(b.stop());
        QCOMPARE(b.savedFiles(), QStringList{file});
        QVERIFY(!b.engine->state().recording);

        const QString log = logOf(file);
        const QString counted = framesAgainstLog(file, 300);
        QVERIFY2(counted.isEmpty(), qPrintable(counted));
        QList<double> flashes = flashTimes(file);
        flashes.removeIf([](double t) { return t > 9.9; }); // the end of the file ends the last black
        const QList<double> beeps = beepTimes(file);
        QCOMPARE(flashes.size(), 9); // 1 s to 9 s; the first flash starts the file
        for (const double flash : flashes) {
            const double expected = flash + offsetMs / 1000.0;
            const bool found = std::any_of(beeps.begin(), beeps.end(),
                                           [&](double beep) { return qAbs(beep - expected) <= kFrame; });
            QVERIFY2(found, qPrintable(QString("no beep near %1 s; beeps at %2").arg(expected).arg(joinTimes(beeps))));
        }

        QVERIFY2(log.contains(QString(", AudioDelay: %1\n").arg(offsetMs)), qPrintable(log));
        QVERIFY(log.contains(", FaultTolerant: True (fragmented MP4)\n"));
        QVERIFY(log.contains(", AudioBitRate: 128 Kbps\n"));
        QVERIFY(!log.contains("Part: "));
        QVERIFY2(QRegularExpression(", Duration: 00:00:0[45] Marker\n").match(log).hasMatch(), qPrintable(log));
        QVERIFY(log.contains(", AudioSamples: "));
        QVERIFY(log.contains(",       Output (test sink)\n"));
        QVERIFY(log.contains(",       Tone\n"));
    }

    // Pictures lost on the way are written to the part's log in the second they were lost: the
    // lines add up to what the file lacks against the programme's clock (ffprobe counts it).
    void lostPicturesAreLoggedEverySecond()
    {
        QTemporaryDir dir;
        Bench b(dir.path());
        QString error;
        QVERIFY2(b.start(&error), qPrintable(error));
        playProgramme(b, 2.0);
        b.sources.framesPlayed += 5; // five program frames never reach the recorder
        b.sources.renderDrops += 5;
        playProgramme(b, 2.0);
        const QString file = b.recorder->currentInfo().file;
        QVERIFY(b.stop());

        const int frames = mediatest::probeField(file, "v", "nb_read_frames", true).toInt();
        const QString log = logOf(file);
        const QRegularExpression line(", Dropped: (\\d+) frames in the last second \\(render readback (\\d+), render "
                                      "timing (\\d+), encoder queue (\\d+)\\), (\\d+) sound frames(; frame clock (\\d+) "
                                      "ticks late)?\n");
        int logged = 0;
        int readback = 0;
        int late = 0;
        for (auto it = line.globalMatch(log); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            logged += m.captured(1).toInt();
            readback += m.captured(2).toInt();
            late += m.captured(7).toInt();
        }
        QCOMPARE(readback, 5);
        QCOMPARE(late, 5);
        QVERIFY2(frames + logged == 125, qPrintable(QString("%1 frames in the file, %2 logged as lost; log:\n%3")
                                                         .arg(frames)
                                                         .arg(logged)
                                                         .arg(log)));
    }

    // A recording that loses nothing writes no loss line.
    void cleanRecordingLogsNoLoss()
    {
        QTemporaryDir dir;
        Bench b(dir.path());
        QString error;
        QVERIFY2(b.start(&error), qPrintable(error));
        playProgramme(b, 2.5);
        const QString file = b.recorder->currentInfo().file;
        QVERIFY(b.stop());
        const QString log = logOf(file);
        if (log.contains(", DroppedFrames: 0\n")) // a loaded machine may still drop at the encoder
            QVERIFY2(!log.contains(", Dropped: "), qPrintable(log));
        else
            QVERIFY2(log.contains(", Dropped: "), qPrintable(log));
    }

    // Sound the recorder does not take while no picture arrives waits in the tap's ring; what
    // does not fit is counted as lost sound, never dropped unreported.
    void soundBeyondTheRingIsCounted()
    {
        QTemporaryDir dir;
        Bench b(dir.path());
        QString error;
        QVERIFY2(b.start(&error), qPrintable(error));
        playProgramme(b, 1.0);
        const qint64 before = b.recorder->currentInfo().droppedSamples;
        std::vector<float> block(480 * 2, 0.25f);
        {
            std::lock_guard lock(b.sources.mutex);
            for (int i = 0; i < 1200; ++i) { // 12 s with no picture to take them
                b.sources.tap(block.data(), 2, 480, b.sources.sample + b.sources.soundPlayed);
                b.sources.soundPlayed += 480;
            }
        }
        playProgramme(b, 0.5);
        const qint64 lost = b.recorder->currentInfo().droppedSamples - before;
        // At least what the ring refused; the writer's own queue counts what it refuses too.
        QVERIFY2(lost >= 200 * 480 && lost <= 1200 * 480, qPrintable(QString::number(lost)));
        QVERIFY(b.stop());
    }

    // Parts of five seconds: each holds its 150 pictures, and a tone runs on across the join.
    void partsJoinWithoutSilence()
    {
        const SplitSeconds split("5");
        QTemporaryDir dir;
        Bench b(dir.path());
        QString error;
        QVERIFY2(b.start(&error), qPrintable(error));
        playProgramme(b, 10.0, true);
        QVERIFY(b.stop(2));
        const QStringList parts = b.savedFiles();
        QCOMPARE(parts.size(), 2);
        // A third part prepared ahead is removed once its own writer has finished.
        QTRY_COMPARE_WITH_TIMEOUT(mp4Files(dir.path()).size(), 2, 20000);
        QVERIFY(b.messages.contains(QStringLiteral("새 녹화 파일로 이어서 녹화합니다: %1").arg(parts[1])));

        const QString joins = toneRunsOn(parts, {150, 150});
        QVERIFY2(joins.isEmpty(), qPrintable(joins));
        QVERIFY(logOf(parts[0]).contains(", Part: 1 (every 150 frames)\n"));
        QVERIFY(logOf(parts[1]).contains(", Part: 2 (every 150 frames)\n"));
    }

    // A part whose next file is not ready at its length runs a second longer, and the sound it
    // had already handed to the next part comes back: the tone still runs on across the join.
    void lateNextPartLengthensThePart()
    {
        const SplitSeconds split("1");
        QTemporaryDir dir;
        Bench b(dir.path());
        QString error;
        QVERIFY2(b.start(&error), qPrintable(error));
        // Sound runs 20 pictures ahead, so some lies past the first split point before frame 15
        // prepares the next file, whose outcome then waits until frame 45 is past.
        b.sources.soundLeadFrames = 20;
        playProgramme(b, 0.5, true);
        playProgramme(b, 1.0, true, QSize(320, 180), false);
        playProgramme(b, 2.5, true);
        // On a busy machine a later part can wait for its file too and run a second longer in
        // its turn, so the parts are taken as saved: the last one's log numbers them.
        const QString last = b.recorder->currentInfo().file;
        b.recorder->stopRecording();
        QVERIFY(Bench::waitFor([&] { return b.savedFiles().contains(last); }));
        const QRegularExpression partLine(QStringLiteral(", Part: (\\d+) \\(every 30 frames\\)\n"));
        const int count = partLine.match(logOf(last)).captured(1).toInt();
        QVERIFY(count >= 2);
        QVERIFY(Bench::waitFor([&] { return b.savedCount() >= count; }));
        const QStringList parts = b.savedFiles();
        QList<int> frames;
        const QRegularExpression framesLine(QStringLiteral(", Frames: (\\d+)\n"));
        for (const QString &part : parts)
            frames << framesLine.match(logOf(part)).captured(1).toInt();
        QCOMPARE(std::accumulate(frames.cbegin(), frames.cend(), 0), 120);
        QVERIFY2(frames[0] >= 60, qPrintable(QString::number(frames[0])));
        for (int i = 0; i + 1 < frames.size(); ++i)
            QCOMPARE(frames[i] % 30, 0);
        const QString joins = toneRunsOn(parts, frames);
        QVERIFY2(joins.isEmpty(), qPrintable(joins));
        QVERIFY(logOf(parts[0]).contains(", Part: 1 (every 30 frames)\n"));
    }

    // Pictures of another size than the output are scaled into the file, never overread.
    void picturesOfAnotherSizeAreScaled_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addRow("smaller") << QSize(100, 60);
        QTest::addRow("larger") << QSize(1280, 720);
        QTest::addRow("other shape, odd") << QSize(33, 401);
    }
    void picturesOfAnotherSizeAreScaled()
    {
        QFETCH(QSize, size);
        QTemporaryDir dir;
        Bench b(dir.path());
        QString error;
        QVERIFY2(b.start(&error), qPrintable(error));
        playProgramme(b, 1.0, false, size);
        const QString file = b.recorder->currentInfo().file;
        QVERIFY(b.stop());
        QCOMPARE(mediatest::probeField(file, "v", "width"), QString("320"));
        QCOMPARE(mediatest::probeField(file, "v", "height"), QString("180"));
        QVERIFY2(framesAgainstLog(file, 30).isEmpty(), qPrintable(framesAgainstLog(file, 30)));
    }

    // The rates and codec a part is written with, as its file and its log show them.
    void ratesAndCodecs_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("audioKbps");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QStringList>("lines");
        const QString capped = "AudioBitRate: %1 Kbps (requested %2; the AAC encoder takes 96 to 576)";
        QTest::addRow("AAC 384 stays")
            << "H264High" << 384 << "h264"
            << QStringList{"Codec: H264 (MP4, H264High)", "AudioBitRate: 384 Kbps", "BitRate: 2 Mbps"};
        QTest::addRow("AAC 1000 is capped at 576") << "H264Main" << 1000 << "h264" << QStringList{capped.arg(576).arg(1000)};
        QTest::addRow("AAC 160 stays") << "H264Main" << 160 << "h264"
                                       << QStringList{"Codec: H264 (MP4, H264Main)", "AudioBitRate: 160 Kbps"};
        QTest::addRow("AAC 150 stays") << "H264Baseline" << 150 << "h264" << QStringList{"AudioBitRate: 150 Kbps"};
        QTest::addRow("AAC 64 gives 96") << "H264Baseline" << 64 << "h264" << QStringList{capped.arg(96).arg(64)};
        QTest::addRow("HEVC") << "hevcmain" << 192 << "hevc"
                              << QStringList{"Codec: HEVC (MP4, hevcmain)", "AudioBitRate: 192 Kbps"};
    }
    void ratesAndCodecs()
    {
        QFETCH(QString, profile);
        QFETCH(int, audioKbps);
        QFETCH(QString, codec);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        kelm::Settings settings = smallRecording(dir.path());
        settings.recordingProfile = profile;
        settings.recordingAudioKbps = audioKbps;
        settings.recordingBitrateMbps = 2;
        Bench b(dir.path(), settings);
        QString error;
        QVERIFY2(b.start(&error), qPrintable(error));
        playProgramme(b, 0.5);
        const QString file = b.recorder->currentInfo().file;
        QVERIFY(b.stop());
        QCOMPARE(mediatest::probeField(file, "v", "codec_name"), codec);
        QCOMPARE(mediatest::probeField(file, "a", "codec_name"), QString("aac"));
        const QString log = logOf(file);
        for (const QString &line : lines)
            QVERIFY2(log.contains(", " + line + "\n"), qPrintable(line + "\n" + log));
    }

    // Destroying the recorder while it records finishes the file and its log first.
    void destroyedWhileRecordingFinishesTheFile()
    {
        QTemporaryDir dir;
        Bench b(dir.path());
        QString error;
        QVERIFY2(b.start(&error), qPrintable(error));
        playProgramme(b, 1.0);
        const QString file = b.recorder->currentInfo().file;
        b.recorder.reset();
        QCOMPARE(b.savedFiles(), QStringList{file});
        QVERIFY(!b.engine->state().recording);
        QVERIFY2(framesAgainstLog(file, 30).isEmpty(), qPrintable(framesAgainstLog(file, 30)));
    }

    // A second start while one recording runs, or still opens, is refused and changes nothing.
    void secondStartIsRefused()
    {
        QTemporaryDir dir;
        Bench b(dir.path());
        QString error;
        QVERIFY(b.recorder->startRecording(&error));
        QVERIFY(!b.recorder->startRecording(&error)); // still opening
        QVERIFY2(error.startsWith("A recording is already running: "), qPrintable(error));
        QVERIFY(Bench::waitFor([&] { return b.recorder->active(); }));
        const QString file = b.recorder->currentInfo().file;
        error.clear();
        QVERIFY(!b.recorder->startRecording(&error));
        QCOMPARE(error, QString("A recording is already running: %1").arg(file));
        playProgramme(b, 1.0);
        QVERIFY(b.stop());
        QCOMPARE(mp4Files(dir.path()), QStringList{file});
        QVERIFY2(framesAgainstLog(file, 30).isEmpty(), qPrintable(framesAgainstLog(file, 30)));
    }

    // A stop, or the end of the recorder, while the first file still opens records nothing and
    // leaves no file.
    void endWhileOpeningLeavesNothing_data()
    {
        QTest::addColumn<bool>("destroy");
        QTest::addRow("stop") << false;
        QTest::addRow("recorder destroyed") << true;
    }
    void endWhileOpeningLeavesNothing()
    {
        QFETCH(bool, destroy);
        QTemporaryDir dir;
        Bench b(dir.path());
        QString error;
        QVERIFY(b.recorder->startRecording(&error));
        QVERIFY(b.engine->state().recording);
        if (destroy) {
            b.recorder.reset();
        } else {
            b.recorder->stopRecording();
            QVERIFY(Bench::waitFor([&] { return !b.recorder->isRecording(); }));
            QVERIFY(!b.recorder->active());
        }
        QVERIFY(!b.engine->state().recording);
        QCOMPARE(mp4Files(dir.path()), QStringList());
        QCOMPARE(b.messages, QStringList());
    }

    // What the operator is told for each way a recording starts and ends.
    void messages_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("errorPattern");
        QTest::addColumn<QStringList>("messagePatterns");
        QTest::addRow("saved") << "plain" << true << "" << QStringList{"^녹화 파일을 저장했습니다: .*take - .*\\.mp4$"};
        QTest::addRow("no hardware encoder")
            << "hardware" << true << ""
            << QStringList{"^하드웨어 인코더를 찾지 못해 소프트웨어 인코더로 녹화합니다 \\(이 PC에 하드웨어 H.264 인코더가 없음\\)\\.$",
                           "^녹화 파일을 저장했습니다: "};
        QTest::addRow("audio rate above what AAC takes")
            << "audio 1000" << true << ""
            << QStringList{"^오디오 비트레이트 1000 kbps는 MP4 녹화에서 쓸 수 없어 576 kbps로 녹화합니다$",
                           "^녹화 파일을 저장했습니다: "};
        QTest::addRow("writer cannot open") << "odd size" << true << ""
                                            << QStringList{"^녹화를 시작할 수 없습니다: Invalid picture size 321x180"};
        QTest::addRow("folder cannot be made") << "folder" << false << "^Recording folder cannot be created: .*/file/sub$"
                                               << QStringList{};
    }
    void messages()
    {
        QFETCH(QString, situation);
        QFETCH(bool, started);
        QFETCH(QString, errorPattern);
        QFETCH(QStringList, messagePatterns);
        QTemporaryDir dir;
        kelm::Settings settings = smallRecording(dir.path());
        if (situation == "hardware") {
            if (kelm::media::MfMp4Writer::hasHardwareH264Encoder())
                QSKIP("this computer has a hardware H.264 encoder");
            settings.recordingHardwareEncoder = true;
        } else if (situation == "audio 1000") {
            settings.recordingAudioKbps = 1000;
        } else if (situation == "odd size") {
            settings.displayOutputSize = QSize(321, 180);
        } else if (situation == "folder") {
            QFile file(dir.filePath("file"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            settings.recordingFolder = dir.filePath("file/sub");
        }
        Bench b(dir.path(), settings);
        QString error;
        QCOMPARE(b.recorder->startRecording(&error), started);
        QVERIFY2(QRegularExpression(errorPattern).match(error).hasMatch(), qPrintable(error));
        if (started) {
            Bench::waitFor([&] { return b.recorder->active() || !b.recorder->isRecording(); });
            if (b.recorder->active()) {
                playProgramme(b, 0.5);
                const QString encoder = b.recorder->currentInfo().encoder;
                QVERIFY(b.stop());
                QVERIFY(!encoder.isEmpty());
                QVERIFY(logOf(b.savedFiles().value(0)).contains(
                    situation == "hardware" ? QString(", Note: No hardware H.264 encoder; using " + encoder + "\n") : QString(", StopRecording\n")));
            }
        }
        QCOMPARE(b.messages.size(), messagePatterns.size());
        for (int i = 0; i < messagePatterns.size(); ++i)
            QVERIFY2(QRegularExpression(messagePatterns[i]).match(b.messages[i]).hasMatch(), qPrintable(b.messages[i]));
        QVERIFY(!b.engine->state().recording);
    }

    // A recording killed mid-way keeps every finished fragment; the log has its header.
    void killedRecordingKeepsItsFragments()
    {
        QTemporaryDir dir;
        Child child;
        child.start("recordUntilKilled", dir.path());
        QVERIFY(child.process.waitForStarted());
        QDeadlineTimer deadline(120000);
        QByteArray err;
        while (!err.contains("SECONDS 6") && !deadline.hasExpired() && child.process.state() == QProcess::Running) {
            child.process.waitForReadyRead(200);
            err += child.process.readAllStandardError();
        }
        QVERIFY2(child.process.state() == QProcess::Running, err.constData());
        child.process.kill();
        QVERIFY(child.process.waitForFinished());
        const QStringList files = mp4Files(dir.path());
        QCOMPARE(files.size(), 1);
        const int frames = mediatest::probeField(files[0], "v", "nb_read_frames", true).toInt();
        QVERIFY2(frames >= 60 && frames <= 7 * 30, qPrintable(QString::number(frames)));
        QCOMPARE(mediatest::probeField(files[0], "a", "codec_name"), QString("aac"));
        QVERIFY(logOf(files[0]).contains(", StartRecording\n"));
    }

    // A full disk (a file size limit in a child) ends the recording with a clear message; the
    // file keeps what was written and plays.
    void fullDiskEndsWithAPlayableFile()
    {
        QTemporaryDir dir;
        Child child;
        child.start("recordIntoAFullDisk", dir.path(), "120000");
        QVERIFY(child.process.waitForFinished(120000));
        const QByteArray err = child.process.readAllStandardError();
        const QByteArray out = child.process.readAllStandardOutput();
        QVERIFY2(child.process.exitStatus() == QProcess::NormalExit && child.process.exitCode() == 0,
                 QByteArray(out + err).constData());
        QVERIFY2(err.contains("MESSAGE 녹화 오류: Write: File too large"), err.constData());
        // The program's log and the production's state say why too.
        QVERIFY2(QByteArray(out + err).contains("Recording stopped: Write: File too large"), QByteArray(out + err).constData());
        QVERIFY2(err.contains("STOPREASON Write: File too large\n"), err.constData());
        QVERIFY2(err.contains("MESSAGE 녹화 파일을 저장했습니다: "), err.constData());
        const QStringList files = mp4Files(dir.path());
        QCOMPARE(files.size(), 1);
        QVERIFY(QFileInfo(files[0]).size() <= 120000);
        const int frames = mediatest::probeField(files[0], "v", "nb_read_frames", true).toInt();
        QVERIFY2(frames >= 30, qPrintable(QString::number(frames)));
        const QString log = logOf(files[0]);
        QVERIFY2(log.contains(", Error: Write: File too large\n"), qPrintable(log));
    }
};

// Runs only as the child process of the tests above.
class RecorderChild : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordUntilKilled()
    {
        const QString folder = qEnvironmentVariable("VASK_RECORDER_CHILD_FOLDER");
        if (folder.isEmpty() || qEnvironmentVariableIsSet("VASK_RECORDER_CHILD_LIMIT"))
            QSKIP("runs in a process of its own");
        QString why;
        QVERIFY2(mediatest::libavReady(&why), qPrintable(why));
        Bench b(folder);
        QVERIFY2(b.start(&why), qPrintable(why));
        for (int second = 1;; ++second) {
            playProgramme(b, 1.0);
            std::fprintf(stderr, "SECONDS %d\n", second);
            std::fflush(stderr);
        }
    }

    void recordIntoAFullDisk()
    {
        const QString folder = qEnvironmentVariable("VASK_RECORDER_CHILD_FOLDER");
        const rlim_t limit = qEnvironmentVariable("VASK_RECORDER_CHILD_LIMIT").toULongLong();
        if (folder.isEmpty() || limit == 0)
            QSKIP("runs in a process of its own");
        QString why;
        QVERIFY2(mediatest::libavReady(&why), qPrintable(why));
        Bench b(folder);
        QObject::connect(b.recorder.get(), &kelm::media::Recorder::message, [](const QString &text) {
            std::fprintf(stderr, "MESSAGE %s\n", qPrintable(text));
        });
        std::signal(SIGXFSZ, SIG_IGN); // writes beyond the limit fail with EFBIG
        rlimit fileSize{};
        getrlimit(RLIMIT_FSIZE, &fileSize);
        fileSize.rlim_cur = limit;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &fileSize), 0);
        QVERIFY2(b.start(&why), qPrintable(why));
        for (int second = 0; second < 60 && b.recorder->active(); ++second) {
            playProgramme(b, 1.0, true);
        }
        QVERIFY(!b.recorder->active());
        QVERIFY(Bench::waitFor([&] { return b.savedCount() == 1; }));
        std::fprintf(stderr, "STOPREASON %s\n", qPrintable(kelm::recordingStopReason(*b.engine)));
    }
};

VASK_TEST_CLASS(RecorderTest)
VASK_TEST_CLASS(RecorderChild)
#include "tst_recorder.moc"
