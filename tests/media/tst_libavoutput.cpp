#include "common/testmain.h"
#include "mediafixture.h"

#include "media/ffmpeg/sharedpictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

using kelm::media::EncodeConfig;
using kelm::media::LibavOutput;

namespace {

EncodeConfig smallConfig(const QString &target)
{
    EncodeConfig c;
    c.target = target;
    c.sourceSize = c.outputSize = QSize(320, 180);
    c.frameRateNum = 30;
    c.frameRateDen = 1;
    c.videoBitrateKbps = 1500;
    c.lowLatency = false;
    return c;
}

// Counts zero crossings of decoded mono sound in its second second: 2000 for a 1 kHz tone.
int crossingsInSecondSecond(const QByteArray &pcm)
{
    const auto *s = reinterpret_cast<const qint16 *>(pcm.constData());
    const qsizetype n = pcm.size() / 2;
    int crossings = 0;
    for (qsizetype i = 48001; i < std::min<qsizetype>(n, 96000); ++i)
        crossings += (s[i - 1] < 0) != (s[i] < 0);
    return crossings;
}

// Lets files of this process grow only to `bytes` while it lives (-1: no limit); writes
// beyond fail with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (bytes == rlim_t(-1))
            return;
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (!m_active)
            return;
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_saved{};
    void (*m_signal)(int) = SIG_DFL;
    bool m_active = false;
};

} // namespace

class LibavOutputTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(mediatest::libavReady(&why), qPrintable(why));
    }

    // 300 numbered pictures and a 1 kHz tone through each family into its container, read
    // back with ffprobe and ffmpeg.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("videoCodec");
        QTest::addColumn<QString>("audioCodec");
        QTest::addColumn<QString>("encoder");
        QTest::addRow("mp4 H.264 AAC") << "mp4" << "H264" << "aac" << "libx264";
        QTest::addRow("mkv HEVC AAC") << "mkv" << "HEVC" << "aac" << "libx265";
        QTest::addRow("mov ProRes PCM") << "mov" << "PRORES" << "pcm_s16le" << "prores_ks";
        QTest::addRow("avi MJPEG PCM") << "avi" << "MJPEG" << "pcm_s16le" << "mjpeg";
        QTest::addRow("ts MPEG-2 AAC") << "ts" << "MPEG-2" << "aac" << "mpeg2video";
        QTest::addRow("webm AV1 Opus") << "webm" << "AV1" << "opus" << "libaom-av1";
    }

    void roundTrip()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, videoCodec);
        QFETCH(QString, audioCodec);
        QFETCH(QString, encoder);
        QTemporaryDir dir;
        const QString file = dir.filePath("out." + suffix);
        EncodeConfig config = smallConfig(file);
        config.videoCodec = videoCodec;
        config.audioCodec = audioCodec;
        config.profile = videoCodec == "PRORES" ? "hq" : "High";

        QString error;
        LibavOutput::Stats stats;
        QVERIFY2(mediatest::writeProgramme(config, 300, &error, &stats), qPrintable(error));
        QCOMPARE(stats.encoder, encoder); // hardware candidates do not open here
        QCOMPARE(stats.framesOffered, 300);
        QCOMPARE(stats.framesDropped, 0);
        QCOMPARE(stats.videoPackets, 300);
        QCOMPARE(stats.audioFrames, 480000);
        QCOMPARE(stats.audioFramesDropped, 0);
        QVERIFY(stats.bytesWritten > 0);

        QCOMPARE(mediatest::probeField(file, "v", "nb_read_frames", true), QString("300"));
        QCOMPARE(mediatest::probeField(file, "a", "sample_rate"), QString("48000"));

        const QString last = dir.filePath("last.png");
        const auto decoded = mediatest::runTool("ffmpeg", {"-v", "error", "-i", file, "-map", "0:v:0", "-update", "1", "-y", last});
        QVERIFY2(decoded.exitCode == 0, decoded.err.constData());
        QCOMPARE(mediatest::readCounter(QImage(last)), 299);

        const auto sound = mediatest::runTool("ffmpeg", {"-v", "error", "-i", file, "-map", "0:a:0", "-ac", "1", "-f", "s16le", "-"});
        QVERIFY2(sound.exitCode == 0, sound.err.constData());
        const qsizetype samples = sound.out.size() / 2;
        QVERIFY2(qAbs(samples - 480000) < 4800, qPrintable(QString::number(samples)));
        QVERIFY(qAbs(crossingsInSecondSecond(sound.out) - 2000) <= 4);
    }

    // Channel pairs become stereo tracks, created before the picture when asked.
    void soundTracksBeforeThePicture()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("tracks.mkv");
        EncodeConfig config = smallConfig(file);
        config.audioChannels = 4;
        config.audioPairTracks = true;
        config.audioFirst = true;
        QString error;
        QVERIFY2(mediatest::writeProgramme(config, 30, &error), qPrintable(error));
        const auto streams = mediatest::runTool("ffprobe", {"-v", "error", "-show_entries", "stream=codec_type,channels",
                                                            "-of", "csv=p=0", file});
        QCOMPARE(QString::fromUtf8(streams.out).trimmed().split('\n'), (QStringList{"audio,2", "audio,2", "video"}));
    }

    // Every failure text of the writer from a case that makes it: opening failures arrive
    // through the opened callback, later ones through the error callback (once) and finish.
    void failures_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("videoCodec");
        QTest::addColumn<QString>("audioCodec");
        QTest::addColumn<int>("audioKbps");
        QTest::addColumn<int>("sourceWidth");
        QTest::addColumn<int>("rateNum");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<QString>("expected");
        QTest::addRow("bad folder") << "%1/missing/out.mp4" << "" << "H264" << "aac" << 128 << 320 << 30 << 0
                                    << "^Cannot open /.+/missing/out\\.mp4: No such file or directory$";
        QTest::addRow("unknown container") << "%1/out.xyz" << "nosuchmuxer" << "H264" << "aac" << 128 << 320 << 30 << 0
                                           << "^Output format nosuchmuxer: Invalid argument$";
        QTest::addRow("no video encoder opens")
            << "%1/out.mkv" << "" << "AV1" << "aac" << 128 << 320 << 0 << 0
            << "^No video encoder could be opened: av1_vaapi.*; av1_nvenc.*; av1_qsv.*; libaom-av1: Invalid argument$";
        QTest::addRow("source one pixel wide") << "%1/out.mp4" << "" << "H264" << "aac" << 128 << 1 << 30 << 0
                                               << "^Pixel conversion to 320x180 is not possible\\.$";
        QTest::addRow("sound encoder refuses") << "%1/out.mkv" << "" << "H264" << "opus" << 1000 << 320 << 30 << 0
                                               << "^Audio encoder \\(2 channels\\): Invalid argument$";
        QTest::addRow("container refuses the streams") << "%1/out.webm" << "" << "AV1" << "aac" << 128 << 320 << 30 << 0
                                                       << "^Cannot start the output: Invalid argument$";
        QTest::addRow("address with its key masked")
            << "rtmp://127.0.0.1:1/live/sekrit-key-123" << "" << "H264" << "aac" << 128 << 320 << 30 << 0
            << "^Cannot open rtmp://127\\.0\\.0\\.1:1/live/\\*\\*\\*\\*: Connection refused$";
        QTest::addRow("disk full while writing") << "/dev/full" << "mpegts" << "MJPEG" << "aac" << 128 << 320 << 30 << 60
                                                 << "^Write: No space left on device$";
        // The file may grow past the header and what fits the write buffer, not by the trailer.
        QTest::addRow("disk full at the trailer") << "%1/out.mp4" << "" << "H264" << "aac" << 128 << 320 << 30 << 3
                                                  << "^Trailer: File too large$";
    }

    void failures()
    {
        QFETCH(QString, target);
        QFETCH(QString, container);
        QFETCH(QString, videoCodec);
        QFETCH(QString, audioCodec);
        QFETCH(int, audioKbps);
        QFETCH(int, sourceWidth);
        QFETCH(int, rateNum);
        QFETCH(int, pictures);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        FileSizeLimit limit(QByteArray(QTest::currentDataTag()) == "disk full at the trailer" ? 4096 : -1);
        EncodeConfig config = smallConfig(target.contains("%1") ? target.arg(dir.path()) : target);
        config.container = container;
        config.videoCodec = videoCodec;
        config.audioCodec = audioCodec;
        config.audioBitrateKbps = audioKbps;
        config.sourceSize.setWidth(sourceWidth);
        config.frameRateNum = rateNum;
        const QRegularExpression pattern(expected);

        LibavOutput writer;
        mediatest::Outcome opened;
        mediatest::Outcome finished;
        QStringList errors;
        std::mutex errorsMutex;
        writer.setErrorCallback([&](const QString &text) {
            std::lock_guard lock(errorsMutex);
            errors << text;
        });
        writer.start(config, opened.callback());
        QVERIFY(opened.wait());
        if (pictures == 0) {
            QVERIFY(!opened.ok());
            QVERIFY2(pattern.match(opened.text()).hasMatch(), qPrintable(opened.text()));
        } else {
            QVERIFY2(opened.ok(), qPrintable(opened.text()));
            mediatest::pushProgramme(writer, config, pictures);
        }
        writer.finish(finished.callback());
        QVERIFY(finished.wait());
        QVERIFY(!finished.ok());
        QVERIFY2(pattern.match(finished.text()).hasMatch(), qPrintable(finished.text()));
        QCOMPARE(writer.stats().lastError, finished.text());
        {
            std::lock_guard lock(errorsMutex);
            // Opening failures go to the opened callback only; a later one is reported once.
            QCOMPARE(errors, pictures == 0 ? QStringList() : QStringList{finished.text()});
        }
        const QStringList log = writer.takeLog();
        QVERIFY(log.contains("Error: " + finished.text()));
        QVERIFY2(!log.join('\n').contains("sekrit"), qPrintable(log.join('\n')));
        QVERIFY(writer.takeLog().isEmpty());
        if (pictures == 0 && !config.target.contains("://"))
            QVERIFY(!QFileInfo::exists(config.target)); // a failed open leaves no file behind
    }

    // Before FFmpeg has loaded, a start answers at once on the caller's thread with the reason
    // (in a fresh copy of this program, where nothing has loaded FFmpeg yet).
    void startBeforeFfmpegLoaded()
    {
        QProcess fresh;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VASK_MEDIA_FRESH_PROCESS", "1");
        fresh.setProcessEnvironment(environment);
        fresh.start(QCoreApplication::applicationFilePath(), {"FreshProcessTest"});
        QVERIFY(fresh.waitForFinished(60000));
        QVERIFY2(fresh.exitCode() == 0, fresh.readAllStandardOutput().constData());
    }

    // Cancelling while the connection waits for the server ends the open promptly.
    void cancelWhileConnecting()
    {
        QTcpServer silent; // accepts in the kernel's backlog, never answers the handshake
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        LibavOutput writer;
        mediatest::Outcome opened;
        EncodeConfig config = smallConfig(QStringLiteral("rtmp://127.0.0.1:%1/live/key").arg(silent.serverPort()));
        writer.start(config, opened.callback());
        QVERIFY(!opened.wait(300)); // still connecting
        QElapsedTimer timer;
        timer.start();
        writer.cancel();
        QVERIFY(timer.elapsed() < 2000);
        QCOMPARE(opened.calls(), 1);
        QVERIFY(!opened.ok());
        QCOMPARE(opened.text(), QString("Cancelled."));
    }

    // A cancelled recording is a file that plays up to where it stopped, or no file at all.
    void cancelledFileIsPlayableOrGone_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("pictures");
        QTest::addRow("mp4 with pictures") << "mp4" << 40;
        QTest::addRow("mov with pictures") << "mov" << 40;
        QTest::addRow("mp4 before any picture") << "mp4" << 0;
    }

    void cancelledFileIsPlayableOrGone()
    {
        QFETCH(QString, suffix);
        QFETCH(int, pictures);
        QTemporaryDir dir;
        const QString file = dir.filePath("cancelled." + suffix);
        EncodeConfig config = smallConfig(file);
        LibavOutput writer;
        mediatest::Outcome opened;
        mediatest::Outcome finished;
        writer.start(config, opened.callback());
        QVERIFY(opened.wait());
        QVERIFY(opened.ok());
        mediatest::pushProgramme(writer, config, pictures);
        QTRY_VERIFY(writer.stats().queuedFrames == 0 && (pictures == 0 || writer.stats().videoPackets > 0));
        writer.cancel();
        writer.finish(finished.callback()); // nothing left to finish: answers at once
        QCOMPARE(finished.calls(), 1);
        if (pictures == 0) {
            QVERIFY(!QFileInfo::exists(file));
            return;
        }
        const auto probe = mediatest::runTool("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0",
                                                          "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", file});
        QCOMPARE(probe.exitCode, 0);
        QVERIFY2(probe.err.isEmpty(), probe.err.constData());
        const int frames = QString::fromUtf8(probe.out).trimmed().toInt();
        QVERIFY2(frames > 0 && frames <= pictures, probe.out.constData());
    }

    // Three jobs on the same pictures: two of one size and format share one conversion per
    // picture, the third (another size) makes its own; every file holds every picture in order.
    void jobsShareTheirConversions()
    {
        QTemporaryDir dir;
        auto shared = std::make_shared<kelm::media::SharedPictures>();
        EncodeConfig same = smallConfig(dir.filePath("a.mp4"));
        same.audioEnabled = false;
        EncodeConfig again = same;
        again.target = dir.filePath("b.mp4");
        EncodeConfig smaller = same;
        smaller.target = dir.filePath("c.mp4");
        smaller.outputSize = QSize(160, 90);
        std::vector<std::unique_ptr<LibavOutput>> writers;
        for (const EncodeConfig &config : {same, again, smaller}) {
            auto writer = std::make_unique<LibavOutput>();
            writer->setSharedPictures(shared);
            mediatest::Outcome opened;
            writer->start(config, opened.callback());
            QVERIFY(opened.wait());
            QVERIFY2(opened.ok(), qPrintable(opened.text()));
            writers.push_back(std::move(writer));
        }
        constexpr int pictures = 60;
        for (int i = 0; i < pictures; ++i) {
            const QImage picture = mediatest::counterPicture(same.sourceSize, i);
            for (const auto &writer : writers) {
                QVERIFY(writer->waitForRoom(10000));
                QVERIFY(writer->pushVideo(picture, i));
            }
            // The next picture waits until each job has taken this one: two jobs of a size are
            // then never more than the kept pictures apart, however a busy machine schedules
            // their threads, so the second always finds the first one's conversion.
            QElapsedTimer waited;
            waited.start();
            while (std::any_of(writers.begin(), writers.end(), [](const auto &w) { return w->stats().queuedFrames > 0; })
                   && waited.elapsed() < 10000)
                QThread::msleep(1);
        }
        for (const auto &writer : writers) {
            mediatest::Outcome finished;
            writer->finish(finished.callback());
            QVERIFY(finished.wait());
            QVERIFY2(finished.ok(), qPrintable(finished.text()));
        }
        const kelm::media::SharedPictures::Counts counts = shared->counts();
        // Two targets: each picture converted once per target; the second job of a size takes the
        // first one's conversion, or converts again only when it lagged more than the kept pictures.
        QVERIFY2(counts.conversions >= 2 * pictures && counts.conversions + counts.shared == 3 * pictures,
                 qPrintable(QString("%1 conversions, %2 shared").arg(counts.conversions).arg(counts.shared)));
        // None shared would mean the hand-over is lost.
        QVERIFY2(counts.shared > 0, qPrintable(QString::number(counts.shared)));
        for (const char *name : {"a.mp4", "b.mp4", "c.mp4"})
            QCOMPARE(mediatest::probeField(dir.filePath(name), "v", "nb_read_frames", true).toInt(), pictures);
        // The shared planes are the right picture's: every counter comes back in order.
        const QByteArray raw = mediatest::runTool("ffmpeg", {"-v", "error", "-i", dir.filePath("b.mp4"), "-f", "rawvideo",
                                                             "-pix_fmt", "rgb32", "-"})
                                   .out;
        const qsizetype pictureBytes = qsizetype(same.sourceSize.width()) * same.sourceSize.height() * 4;
        QCOMPARE(raw.size(), pictureBytes * pictures);
        for (int i = 0; i < pictures; ++i) {
            const QImage decoded(reinterpret_cast<const uchar *>(raw.constData()) + pictureBytes * i,
                                 same.sourceSize.width(), same.sourceSize.height(), QImage::Format_RGB32);
            QCOMPARE(mediatest::readCounter(decoded), i);
        }
    }

    // The sending rate is that of the last seconds up to now: once nothing more goes out it
    // falls to 0, as the stream monitor's no-data rule needs from a stalled connection.
    void rateFallsWhenNothingGoesOut()
    {
        QTemporaryDir dir;
        const EncodeConfig config = smallConfig(dir.filePath("out.mp4"));
        LibavOutput writer;
        mediatest::Outcome opened;
        writer.start(config, opened.callback());
        QVERIFY(opened.wait());
        QVERIFY2(opened.ok(), qPrintable(opened.text()));
        writer.setSoundBase(0);
        for (int i = 0; i < 120; ++i) {
            QVERIFY(writer.waitForRoom(10000));
            QVERIFY(writer.pushVideo(mediatest::counterPicture(config.sourceSize, i), i));
        }
        QTRY_VERIFY_WITH_TIMEOUT(writer.stats().kbps > 0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(writer.stats().kbps, 0.0, 5000);
        mediatest::Outcome finished;
        writer.finish(finished.callback());
        QVERIFY(finished.wait());
        QVERIFY2(finished.ok(), qPrintable(finished.text()));
    }

    // Sound the writer thread does not take (no sound base yet: the encoder side stalls) fills
    // the ring; what does not fit is refused and counted, what fits reaches the file once the
    // base is set.
    void soundRingCountsWhatAStalledWriterCannotTake()
    {
        QTemporaryDir dir;
        EncodeConfig config = smallConfig(dir.filePath("out.mp4"));
        LibavOutput writer;
        mediatest::Outcome opened;
        writer.start(config, opened.callback());
        QVERIFY(opened.wait());
        QVERIFY2(opened.ok(), qPrintable(opened.text()));
        const QByteArray block = mediatest::sineBlock(0, 480, 2);
        const auto *samples = reinterpret_cast<const float *>(block.constData());
        constexpr qint64 base = 5000000; // the audio clock is far from zero
        qint64 accepted = 0;
        qint64 refused = 0;
        for (int i = 0; i < 1500; ++i) { // 15 s, faster than any writer could be asked to wait
            if (writer.pushSoundBlock(samples, 2, 480, base + qint64(i) * 480))
                ++accepted;
            else
                ++refused;
        }
        QVERIFY2(accepted >= 990 && accepted <= 1000, qPrintable(QString::number(accepted))); // ten seconds
        QCOMPARE(writer.stats().audioFramesDropped, refused * 480);
        writer.setSoundBase(base);
        for (int i = 0; i < 30; ++i) {
            QVERIFY(writer.waitForRoom(10000));
            QVERIFY(writer.pushVideo(mediatest::counterPicture(config.sourceSize, i), i));
        }
        mediatest::Outcome finished;
        writer.finish(finished.callback());
        QVERIFY(finished.wait());
        QVERIFY2(finished.ok(), qPrintable(finished.text()));
        QCOMPARE(writer.stats().audioFrames, accepted * 480);
        QVERIFY(writer.takeLog().join('\n').contains(QString("and %1 sound frames").arg(refused * 480)));
    }
};

// Runs only as the fresh process of LibavOutputTest::startBeforeFfmpegLoaded.
class FreshProcessTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startAnswersWithTheLoadingReason()
    {
        if (qEnvironmentVariableIsEmpty("VASK_MEDIA_FRESH_PROCESS"))
            QSKIP("runs in a process of its own");
        kelm::media::setApplicationFilePath(QStringLiteral(VASK_BINARY));
        LibavOutput writer;
        mediatest::Outcome opened;
        writer.start(smallConfig(QDir::temp().filePath("never.mp4")), opened.callback());
        QCOMPARE(opened.calls(), 1); // already answered, on this thread
        QVERIFY(!opened.ok());
        QCOMPARE(opened.text(), QString("FFmpeg 라이브러리를 불러오는 중입니다. 잠시 뒤 다시 시도하세요"));
    }
};

VASK_TEST_CLASS(LibavOutputTest)
VASK_TEST_CLASS(FreshProcessTest)
#include "tst_libavoutput.moc"
