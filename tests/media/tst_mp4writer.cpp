/*
 * Records numbered pictures and a tone with MfMp4Writer and reads the files back with ffprobe and
 * ffmpeg. A recording goes through startAndWait(), pushVideo() and pushAudio(), then finish(),
 * whose result arrives by callback; counters and file are checked after that. The number drawn
 * into each picture shows which one ended up where. Two cases need a process of their own, one
 * that is killed and one with a file size limit: the test starts its own program again with
 * Mp4WriterChild, and environment variables tell the child which of its two roles to play.
 */
#include "common/testmain.h"
#include "mediafixture.h"

#include "media/outputs/mp4writer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

using kelm::media::MfMp4Writer;

namespace {

constexpr qint64 kTicks = 10000000; // 100 ns units per second

// Small pictures and software encoding, so the tests do not depend on the graphics hardware. Tests
// that need another profile, sound rate or a fragmented file change the returned copy before the
// start.
MfMp4Writer::Config smallMp4(const QString &path)
{
    MfMp4Writer::Config c;
    c.path = path;
    c.width = 320;
    c.height = 180;
    c.frameRateNum = 30;
    c.frameRateDen = 1;
    c.bitRate = 1000000;
    c.audioKbps = 128;
    c.hardwareTransforms = false;
    return c;
}

// Multiplies before dividing, so the rounding of one frame does not add up: frame 1 is at 333333
// and frame 3 at exactly 1000000, where three steps of 333333 would give 999999.
qint64 frameTime(int i) { return qint64(i) * kTicks / 30; }

// Pushes picture i with its 1600 sound frames; a refused picture is tried again after a pause,
// like a producer that may wait. Returns the pictures refused on the way.
int pushSecondsOf(MfMp4Writer &writer, int first, int count, QSize pictureSize = QSize(320, 180))
{
    int refused = 0;
    for (int i = first; i < first + count; ++i) {
        // There is no limit on the tries, so this is for a writer that is running and for pictures
        // it can accept. One that refuses for good, as after finish(), would keep the loop going
        // forever.
        while (!writer.pushVideo(mediatest::counterPicture(pictureSize, i), frameTime(i), kTicks / 30)) {
            ++refused;
            QThread::msleep(5);
        }
        // 1600 sound frames are 48000 / 30, the length of one picture. They are pushed after the
        // picture was accepted, so a repeated picture does not repeat its sound.
        writer.pushAudio(mediatest::sineBlock(qint64(i) * 1600, 1600, 2), frameTime(i));
    }
    return refused;
}

// Takes the length of the container, not of one stream. Output that is not a number becomes 0,
// which fails the comparison in the caller.
double probeDuration(const QString &file)
{
    const auto r = mediatest::runTool("ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", file});
    return QString::fromUtf8(r.out).trimmed().toDouble();
}

} // namespace

class Mp4WriterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A failure here keeps the other tests of the class from running, so missing libraries give
    // one clear error and not a long row of them.
    void initTestCase()
    {
        QString why;
        QVERIFY2(mediatest::libavReady(&why), qPrintable(why));
    }

    void profilesAndSoundRates_data()
    {
        // Names are matched without regard to case, and an empty or unknown name falls back to
        // H.264 baseline, 66, and is not refused.
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("hevc");
        QTest::addColumn<int>("value");
        QTest::addRow("hevc in lower case") << "hevcmain" << true << 1;
        QTest::addRow("main") << "H264Main" << false << 77;
        QTest::addRow("high") << "H264High" << false << 100;
        QTest::addRow("baseline") << "H264Baseline" << false << 66;
        QTest::addRow("empty") << "" << false << 66;
        QTest::addRow("unknown") << "VP9" << false << 66;
    }
    void profilesAndSoundRates()
    {
        QFETCH(QString, profile);
        QFETCH(bool, hevc);
        QFETCH(int, value);
        const MfMp4Writer::Profile p = MfMp4Writer::profileOf(profile);
        QCOMPARE(p.hevc, hevc);
        QCOMPARE(p.value, value);
        // The sound rate is held between 96 and 576: 1000 becomes 576, 64 becomes 96, and values
        // between pass unchanged.
        QCOMPARE(MfMp4Writer::aacKbpsFor(384), 384);
        QCOMPARE(MfMp4Writer::aacKbpsFor(160), 160);
        QCOMPARE(MfMp4Writer::aacKbpsFor(1000), 576);
        QCOMPARE(MfMp4Writer::aacKbpsFor(64), 96);
    }

    // Three seconds of numbered pictures and a tone, read back with ffprobe.
    void recordsPictureAndTone_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("fragmented");
        QTest::addColumn<QString>("codec");
        QTest::addRow("H.264 plain") << "H264High" << false << "h264";
        QTest::addRow("H.264 fragmented") << "H264Baseline" << true << "h264";
        QTest::addRow("HEVC fragmented") << "HEVCMain" << true << "hevc";
    }
    void recordsPictureAndTone()
    {
        QFETCH(QString, profile);
        QFETCH(bool, fragmented);
        QFETCH(QString, codec);
        QTemporaryDir dir;
        const QString file = dir.filePath("rec.mp4");
        MfMp4Writer::Config config = smallMp4(file);
        config.profile = profile;
        config.fragmented = fragmented;
        // Replaces the 128 of smallMp4(). The rate is then followed through the writer, its stored
        // configuration and the encoder settings, and at last measured in the file.
        config.audioKbps = 384;
        MfMp4Writer writer;
        QString error;
        QVERIFY2(writer.startAndWait(config, &error), qPrintable(error));
        QCOMPARE(writer.audioKbps(), 384);
        QCOMPARE(writer.config().audioKbps, 384);
        QCOMPARE(MfMp4Writer::encodeConfig(writer.config()).audioBitrateKbps, 384);
        const int refused = pushSecondsOf(writer, 0, 90);
        // Has to stay alive until the callback has come, as finish() leaves its result here.
        mediatest::Outcome finished;
        writer.finish(finished.callback());
        QVERIFY(finished.wait());
        QVERIFY2(finished.ok(), qPrintable(finished.text()));
        // A refused push counts as dropped even if the same picture is accepted on a later try.
        // That is why refusals can be counted here while all 90 pictures are written.
        QCOMPARE(writer.videoFramesDropped(), quint64(refused));
        QCOMPARE(writer.videoFramesWritten(), quint64(90));
        QCOMPARE(writer.audioFramesLost(), quint64(0));
        QVERIFY(!writer.encoderName().isEmpty());
        QVERIFY(writer.lastError().isEmpty());

        QCOMPARE(mediatest::probeField(file, "v", "codec_name"), codec);
        QCOMPARE(mediatest::probeField(file, "a", "codec_name"), QString("aac"));
        // nb_read_frames is counted by reading through the stream, so it does not rest on what the
        // file header says.
        QCOMPARE(mediatest::probeField(file, "v", "nb_read_frames", true), QString("90"));
        QCOMPARE(mediatest::probeField(file, "a", "sample_rate"), QString("48000"));
        QCOMPARE(mediatest::probeField(file, "a", "channels"), QString("2"));
        // A tone at 384 kbit/s comes out well above what a 192 kbit/s cap would write.
        const int soundBitRate = mediatest::probeField(file, "a", "bit_rate").toInt();
        QVERIFY2(soundBitRate > 210000, qPrintable(QString::number(soundBitRate)));
        QVERIFY2(qAbs(probeDuration(file) - 3.0) < 0.1, qPrintable(QString::number(probeDuration(file))));
        const QString last = dir.filePath("last.png");
        // With -update 1 ffmpeg writes each decoded picture to the same file, and the last one
        // remains. Its number is 89 because the 90 pictures are counted from 0.
        const auto decoded = mediatest::runTool("ffmpeg", {"-v", "error", "-i", file, "-map", "0:v:0", "-update", "1", "-y", last});
        QVERIFY2(decoded.exitCode == 0, decoded.err.constData());
        QCOMPARE(mediatest::readCounter(QImage(last)), 89);
    }

    // Pictures smaller, larger and of another shape than the file are scaled, not cut or overread.
    void picturesOfAnotherSizeAreScaled()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("sizes.mp4");
        MfMp4Writer writer;
        QString error;
        QVERIFY2(writer.startAndWait(smallMp4(file), &error), qPrintable(error));
        // The pictures are numbered 0 to 9, 10 to 19 and 20 to 29 across the three sizes, so the
        // number read back later also tells which size it came from.
        pushSecondsOf(writer, 0, 10, QSize(100, 60));
        pushSecondsOf(writer, 10, 10, QSize(1280, 720));
        pushSecondsOf(writer, 20, 10, QSize(33, 400));
        // An empty picture is refused at once and must not be among the 30 written.
        QVERIFY(!writer.pushVideo(QImage(), frameTime(30), kTicks / 30));
        mediatest::Outcome finished;
        writer.finish(finished.callback());
        QVERIFY(finished.wait());
        QVERIFY2(finished.ok(), qPrintable(finished.text()));
        QCOMPARE(writer.videoFramesWritten(), quint64(30));
        QCOMPARE(mediatest::probeField(file, "v", "width"), QString("320"));
        QCOMPARE(mediatest::probeField(file, "v", "nb_read_frames", true), QString("30"));
        const QString frame = dir.filePath("f.png");
        // The comma is escaped because it separates filters in ffmpeg. Picture 15 comes from the
        // 1280x720 group, and its number has to be legible after scaling to 320x180.
        QVERIFY(mediatest::runTool("ffmpeg", {"-v", "error", "-i", file, "-vf", "select=eq(n\\,15)", "-frames:v", "1", "-y", frame}).exitCode == 0);
        QCOMPARE(mediatest::readCounter(QImage(frame)), 15);
    }

    void refusesWhatComesAfterFinishAndBadSizes()
    {
        QTemporaryDir dir;
        MfMp4Writer odd;
        QString error;
        MfMp4Writer::Config config = smallMp4(dir.filePath("odd.mp4"));
        // One pixel more than the usual 320 makes the width odd; the start is refused and the
        // error names the size.
        config.width = 321;
        QVERIFY(!odd.startAndWait(config, &error));
        QVERIFY(error.contains("321x180"));

        MfMp4Writer writer;
        QVERIFY2(writer.startAndWait(smallMp4(dir.filePath("after.mp4")), &error), qPrintable(error));
        pushSecondsOf(writer, 0, 5);
        mediatest::Outcome finished;
        writer.finish(finished.callback());
        // Pushed directly and not with pushSecondsOf(), which would try again without end. The
        // writer may still be working on its queue at this point, yet it takes nothing more.
        QVERIFY(!writer.pushVideo(mediatest::counterPicture(QSize(320, 180), 5), frameTime(5), 0));
        writer.pushAudio(mediatest::sineBlock(0, 480, 2), frameTime(5));
        QVERIFY(finished.wait());
        // Refusals after finish() are not counted as dropped, unlike those of a running writer.
        // This also expects the five pictures before it to go in without a single retry.
        QCOMPARE(writer.videoFramesDropped(), quint64(0));
        QCOMPARE(writer.videoFramesWritten(), quint64(5));
        QVERIFY(!writer.pushVideo(mediatest::counterPicture(QSize(320, 180), 6), frameTime(6), 0));
    }

    void openFailureIsReported()
    {
        MfMp4Writer writer;
        QString error;
        // The folder does not exist. The failure has to come back from the start itself, with its
        // text, and not later through a callback.
        QVERIFY(!writer.startAndWait(smallMp4("/nonexistent-folder/x.mp4"), &error));
        QVERIFY2(error.startsWith("Cannot open"), qPrintable(error));
    }

    // A writer dropped without finish still writes what was queued and closes a playable file.
    void destroyedWithoutFinishKeepsTheFile()
    {
        QTemporaryDir dir;
        // The inner block ends the writer's life before the file is probed; its destructor has to
        // write the queue and close the file.
        const QString file = dir.filePath("dropped.mp4");
        {
            MfMp4Writer writer;
            QString error;
            QVERIFY2(writer.startAndWait(smallMp4(file), &error), qPrintable(error));
            pushSecondsOf(writer, 0, 45);
        }
        QCOMPARE(mediatest::probeField(file, "v", "nb_read_frames", true), QString("45"));
    }

    // A fragmented recording whose process is killed keeps every finished fragment.
    void killedRecordingKeepsItsFragments()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("killed.mp4");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VASK_MP4_CHILD_FILE", file);
        child.setProcessEnvironment(environment);
        // Runs this same test program again with the child class as its argument; the variable set
        // above gives it the file to record.
        child.start(QCoreApplication::applicationFilePath(), {"Mp4WriterChild"});
        QVERIFY(child.waitForStarted());
        QDeadlineTimer deadline(120000);
        // Ends when the child reports its pictures as pushed, when two minutes are over, or when
        // the child has ended early, which the next check turns into a failure with the child's
        // output.
        while (!child.readAllStandardError().contains("PUSHED") && !deadline.hasExpired()
               && child.state() == QProcess::Running)
            child.waitForReadyRead(200);
        QVERIFY2(child.state() == QProcess::Running, child.readAllStandardOutput().constData());
        QThread::msleep(1000); // the writer thread catches up with what was pushed
        child.kill(); // SIGKILL: no trailer, no flush
        QVERIFY(child.waitForFinished());
        // Confirms that the signal ended the child and that it had not left by itself before.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const auto probe = mediatest::runTool("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0",
                                                          "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", file});
        // The file must be readable although it was never closed.
        QVERIFY2(probe.exitCode == 0, probe.err.constData());
        // 60 pictures are two seconds at 30 fps, one interval between key frames. The child has
        // pushed at least 150, so this leaves room for a slow encoder.
        const int frames = QString::fromUtf8(probe.out).trimmed().toInt();
        // Key frames every two seconds: at least the first fragment is complete, even on a slow run.
        QVERIFY2(frames >= 60, probe.out.constData());
        QCOMPARE(mediatest::probeField(file, "a", "codec_name"), QString("aac"));
    }

    // A full disk (a file size limit in a child) ends the file with a clear error; what was
    // written before stays readable.
    void fullDiskKeepsWhatWasWritten()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("full.mp4");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VASK_MP4_CHILD_FILE", file);
        environment.insert("VASK_MP4_CHILD_LIMIT", "150000");
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {"Mp4WriterChild"});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray err = child.readAllStandardError();
        // A normal exit is part of the test: going over the limit must not end the child by a
        // signal.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAllStandardOutput().constData());
        // The callback is expected once, although the child goes on pushing pictures after the
        // disk is full.
        QVERIFY2(err.contains("ERROR Write: File too large") && err.contains("ERRORS 1"), err.constData());
        QVERIFY(QFileInfo(file).size() <= 150000);
        // At least one second has to survive, and fewer than the 300 pictures pushed, or the limit
        // was never reached.
        const int frames = mediatest::probeField(file, "v", "nb_read_frames", true).toInt();
        QVERIFY2(frames >= 30 && frames < 300, qPrintable(QString::number(frames)));
    }
};

// Runs only as the child process of Mp4WriterTest::killedRecordingKeepsItsFragments: records
// until it is killed.
class Mp4WriterChild : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordUntilKilled()
    {
        const QString file = qEnvironmentVariable("VASK_MP4_CHILD_FILE");
        // The limit variable belongs to the other role. Checking it here keeps a child started for
        // the full disk from recording without end.
        if (file.isEmpty() || qEnvironmentVariableIsSet("VASK_MP4_CHILD_LIMIT"))
            QSKIP("runs in a process of its own");
        QString why;
        QVERIFY2(mediatest::libavReady(&why), qPrintable(why));
        MfMp4Writer::Config config = smallMp4(file);
        // A plain MP4 file gets its index when it is closed and would be unreadable after a kill;
        // a fragmented one describes each fragment as it goes.
        config.fragmented = true;
        MfMp4Writer writer;
        QVERIFY2(writer.startAndWait(config, &why), qPrintable(why));
        // Longer than two intervals between key frames, so whole fragments are on their way before
        // the parent is told.
        pushSecondsOf(writer, 0, 150); // five seconds
        // The word the parent waits for; the flush sends it before the endless loop begins.
        std::fputs("PUSHED\n", stderr);
        std::fflush(stderr);
        for (int i = 150;; i += 30) { // one second at a time, like a live programme
            pushSecondsOf(writer, i, 30);
            QThread::msleep(1000);
        }
    }

    void recordIntoAFullDisk()
    {
        const QString file = qEnvironmentVariable("VASK_MP4_CHILD_FILE");
        const rlim_t limit = qEnvironmentVariable("VASK_MP4_CHILD_LIMIT").toULongLong();
        // A variable that is not set converts to 0, so a run without a limit is skipped like one
        // without a file.
        if (file.isEmpty() || limit == 0)
            QSKIP("runs in a process of its own");
        // The default action for this signal would end the process before the writer could report
        // anything.
        std::signal(SIGXFSZ, SIG_IGN); // writes beyond the limit fail with EFBIG
        rlimit fileSize{};
        // Reads the present values first, so that just the soft limit is lowered and the hard one
        // is passed back as it was.
        getrlimit(RLIMIT_FSIZE, &fileSize);
        fileSize.rlim_cur = limit;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &fileSize), 0);
        QString why;
        QVERIFY2(mediatest::libavReady(&why), qPrintable(why));
        MfMp4Writer::Config config = smallMp4(file);
        config.fragmented = true;
        MfMp4Writer writer;
        // Atomic because the callback may run on the writer's thread while this one goes on
        // pushing.
        std::atomic<int> errors{0};
        // Set before the start, so that an error from the very first write is reported too.
        writer.setErrorCallback([&errors](const QString &text) {
            ++errors;
            std::fprintf(stderr, "ERROR %s\n", qPrintable(text));
        });
        QVERIFY2(writer.startAndWait(config, &why), qPrintable(why));
        // Ten seconds of pictures, far more than the limit allows. The loop ends only if the
        // writer still takes pictures after its write error.
        pushSecondsOf(writer, 0, 300);
        mediatest::Outcome finished;
        writer.finish(finished.callback());
        QVERIFY(finished.wait());
        QVERIFY(!finished.ok());
        // finish() hands over the same text that lastError() keeps.
        QCOMPARE(writer.lastError(), finished.text());
        // Printed after the callback of finish(), so errors from closing the file are in the count
        // as well.
        std::fprintf(stderr, "ERRORS %d\n", errors.load());
    }
};

VASK_TEST_CLASS(Mp4WriterTest)
VASK_TEST_CLASS(Mp4WriterChild)
#include "tst_mp4writer.moc"
