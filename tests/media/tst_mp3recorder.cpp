/*
 * Runs an Mp3FileRecorder on generated sound and judges the files it leaves with mp3val and a
 * probing helper. Sound enters through queueSound(). drain() has to come before the encoded frames
 * are counted, and stop() before a file is measured or probed. Further tests pin the choice of bit
 * rate, the splitting into numbered parts, the delay, the refusals and the loading of the LAME
 * library. The full disk case needs a process of its own: Mp3RecorderTest starts Mp3RecorderChild
 * under a file size limit and reads the result from its standard error.
 */
#include "audio/audioengine.h"
#include "common/testmain.h"
#include "media/outputs/mp3recorder.h"
#include "mediafixture.h"
#include "platform/lameruntime.h"
#include "soundrecorderfixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace kelm::media;
using kelm::platform::LameRuntime;

namespace {

// The channel count must agree with the one given to parseAudioRoute() for the same recording: 2
// for "Master", 8 for the four mixes.
void feed(Mp3FileRecorder &recorder, double seconds, int channels)
{
    soundtest::feedSeconds([&recorder](const float *s, int c, int n) { recorder.queueSound(s, c, n); }, seconds,
                           channels);
}

// mp3val's verdict: empty when it found nothing to warn about. The files carry no ID3 tag on
// purpose, so its note about missing tags is not a problem.
QString mp3valProblems(const QString &file)
{
    const auto run = mediatest::runTool("mp3val", {file});
    // A failed run is turned into a problem text too, because its output could hold no warning
    // lines and would then look like a good file.
    if (run.exitCode != 0)
        return QStringLiteral("mp3val failed: ") + QString::fromUtf8(run.err);
    QStringList problems;
    for (const QString &line : QString::fromUtf8(run.out).split(QLatin1Char('\n'))) {
        // Has to come before the severity check below, or this note would count as a problem when
        // it is printed as a warning.
        if (line.contains(QLatin1String("No supported tags in the file")))
            continue;
        if (line.startsWith(QLatin1String("WARNING")) || line.startsWith(QLatin1String("ERROR")))
            problems << line;
    }
    // No problems join to an empty string, which is what the callers test for.
    return problems.join(QLatin1Char('\n'));
}

// A stereo "Master" route in which nothing but the delay differs from the parsed one. The delay
// reaches the recorder as part of the route given to start().
audio::AudioRoute delayed(int delayMs)
{
    audio::AudioRoute route = audio::parseAudioRoute("Master", 2);
    route.delayMs = delayMs;
    return route;
}

} // namespace

class Mp3RecorderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QSKIP here skips the whole class, so a machine without LAME or mp3val reports skipped tests
    // and not failed ones.
    void initTestCase()
    {
        QString why;
        if (!LameRuntime::isAvailable(&why))
            QSKIP(qPrintable(why + " (libmp3lame0)"));
        if (QStandardPaths::findExecutable("mp3val").isEmpty())
            QSKIP("mp3val is not installed");
    }

    // The expected values use four rates: 128, 192, 256 and 320. Halfway between two of them the
    // lower one wins: 160 is 32 away from both 128 and 192 and gives 128, while 161 is 33 and 31
    // away and gives 192.
    void bitrateIsTheNearestOffered_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("used");
        // Zero and negative values are a case of their own: by distance 0 would give 128, but 192
        // is expected.
        QTest::addRow("zero") << 0 << 192;
        QTest::addRow("negative") << -64 << 192;
        QTest::addRow("tie 128/192 goes down") << 160 << 128;
        QTest::addRow("tie 192/256 goes down") << 224 << 192;
        QTest::addRow("tie 256/320 goes down") << 288 << 256;
        QTest::addRow("just above a tie") << 161 << 192;
        QTest::addRow("exact") << 256 << 256;
        QTest::addRow("far above") << 1000 << 320;
        QTest::addRow("far below") << 8 << 128;
    }

    void bitrateIsTheNearestOffered()
    {
        QFETCH(int, asked);
        QFETCH(int, used);
        QCOMPARE(Mp3FileRecorder::bitrateFor(asked), used);
    }

    // 192 kbit/s at 48 kHz: constant bit rate, a valid tag frame, two seconds long.
    void recordsAValidConstantBitRateFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("show.mp3");
        AudioEngine audio;
        Mp3FileRecorder recorder(audio);
        QString error;
        QVERIFY2(recorder.start(path, audio::parseAudioRoute("Master", 2), 192, &error), qPrintable(error));
        QVERIFY(recorder.isEncoderOpen());
        QCOMPARE(recorder.channels(), 2);
        feed(recorder, 2.0, 2);
        recorder.drain();
        // Frames are counted per channel: 2.0 s at 48000 Hz are 96000, not 192000. Without drain()
        // before it, blocks still in the queue would be missing from the count.
        QCOMPARE(recorder.framesEncoded(), qint64(96000));
        recorder.stop();
        QVERIFY(recorder.errorText().isEmpty());
        QVERIFY(!recorder.isEncoderOpen());
        // Compared after stop(), once the encoder is closed and the file has its final size.
        QCOMPARE(recorder.bytesWritten(), QFileInfo(path).size());
        QCOMPARE(mediatest::probeField(path, "a", "codec_name"), QString("mp3"));
        QCOMPARE(mediatest::probeField(path, "a", "sample_rate"), QString("48000"));
        QCOMPARE(mediatest::probeField(path, "a", "channels"), QString("2"));
        QCOMPARE(mediatest::probeField(path, "a", "bit_rate"), QString("192000"));
        // An MP3 file consists of whole frames of 1152 samples, 24 ms each at 48 kHz, so the
        // length cannot be exactly 2 s. The tolerance is about two such frames.
        QVERIFY(qAbs(mediatest::probeField(path, "a", "duration").toDouble() - 2.0) < 0.05);
        const QString problems = mp3valProblems(path);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // A positive delay leads with silence, a negative one skips the start; both within 2 s.
    void delayShiftsTheSound_data()
    {
        // One second of sound is fed, 48000 frames, and each millisecond of delay adds or removes
        // 48 of them. So 500 ms give 48000 + 24000 = 72000, and -500 ms leave 24000.
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<qint64>("frames");
        QTest::addRow("later") << 500 << qint64(48000 + 24000);
        QTest::addRow("earlier") << -500 << qint64(48000 - 24000);
        // 3000 ms are held to 2000 ms, which puts 2 x 48000 = 96000 frames of silence in front.
        QTest::addRow("clamped") << 3000 << qint64(48000 + 96000);
        QTest::addRow("none") << 0 << qint64(48000);
    }

    void delayShiftsTheSound()
    {
        QFETCH(int, delayMs);
        QFETCH(qint64, frames);
        // The order of these three matters at the end of the test: the recorder, which is not
        // stopped here, is destroyed first, then the engine it refers to, then the folder with its
        // file.
        QTemporaryDir dir;
        AudioEngine audio;
        Mp3FileRecorder recorder(audio);
        QString error;
        QVERIFY(recorder.start(dir.filePath("d.mp3"), delayed(delayMs), 128, &error));
        feed(recorder, 1.0, 2);
        recorder.drain();
        QCOMPARE(recorder.framesEncoded(), frames);
    }

    // Four mixes record the first pair, still in stereo.
    void manyMixesRecordTheFirstPair()
    {
        QTemporaryDir dir;
        AudioEngine audio;
        Mp3FileRecorder recorder(audio);
        QString error;
        // Four mixes of two channels make the eight input channels; the recorder still reports
        // two.
        QVERIFY(recorder.start(dir.filePath("m.mp3"), audio::parseAudioRoute("MABC", 8), 128, &error));
        QCOMPARE(recorder.channels(), 2);
        feed(recorder, 0.5, 8);
        recorder.drain();
        // 0.5 s x 48000 = 24000 frames, however many channels come in.
        QCOMPARE(recorder.framesEncoded(), qint64(24000));
    }

    void partsAreNumberedAndEachIsComplete()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("show.mp3");
        AudioEngine audio;
        Mp3FileRecorder recorder(audio);
        // The limit is in bytes and is set before start(). At 192 kbit/s a second takes 24000
        // bytes, so the 3 s fed below need about 72000 and cannot fit into one part.
        recorder.setPartLimit(40000); // about a second and a half at 192 kbit/s
        QString error;
        QVERIFY(recorder.start(path, audio::parseAudioRoute("Master", 2), 192, &error));
        feed(recorder, 3.0, 2);
        recorder.stop();
        const QStringList files = recorder.files();
        QVERIFY2(files.size() >= 2, qPrintable(files.join(", ")));
        QCOMPARE(files.at(0), path);
        // The first part keeps the plain name and the numbering begins with 2.
        QCOMPARE(files.at(1), dir.filePath("show (2).mp3"));
        double total = 0;
        qint64 bytes = 0;
        for (const QString &file : files) {
            // The limit is a ceiling for each file, so a part has to be closed before the data
            // that would exceed it.
            QVERIFY(QFileInfo(file).size() <= 40000);
            bytes += QFileInfo(file).size();
            total += mediatest::probeField(file, "a", "duration").toDouble();
            const QString problems = mp3valProblems(file);
            QVERIFY2(problems.isEmpty(), qPrintable(file + ": " + problems));
        }
        // bytesWritten() runs on across the parts and does not start again with a new one.
        QCOMPARE(recorder.bytesWritten(), bytes);
        // Each part is rounded to whole MP3 frames by itself, so the allowance grows with the
        // number of files: 0.2 s for two.
        QVERIFY2(qAbs(total - 3.0) < 0.1 * files.size(), qPrintable(QString::number(total)));
    }

    // A next part that cannot be opened fails the recording once; the first part is whole.
    void unopenableNextPartFailsOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("show.mp3");
        // A folder with the name of the second part makes opening that part for writing fail. The
        // recorder is expected to give up there and not to move on to number 3.
        QVERIFY(QDir(dir.path()).mkdir("show (2).mp3"));
        AudioEngine audio;
        Mp3FileRecorder recorder(audio);
        recorder.setPartLimit(40000);
        // Connected before start() so that no early signal is missed.
        QSignalSpy failed(&recorder, &Mp3FileRecorder::failed);
        QString error;
        QVERIFY(recorder.start(path, audio::parseAudioRoute("Master", 2), 192, &error));
        feed(recorder, 3.0, 2);
        recorder.drain();
        // wait() is true only for a signal that arrives while it runs the event loop, so the
        // failure has to be delivered here and not during drain().
        QVERIFY(failed.wait(2000));
        const QString text = QString("파일을 쓸 수 없습니다: %1").arg(dir.filePath("show (2).mp3"));
        QCOMPARE(failed.first().at(0).toString(), text);
        recorder.stop();
        // Runs the event loop once more, so that a second signal caused by stop() would be in the
        // count below.
        QTest::qWait(50);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(recorder.errorText(), text);
        // The part that could not be opened is not listed.
        QCOMPARE(recorder.files(), QStringList{path});
        const QString problems = mp3valProblems(path);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // The fixture supplies the columns route, blockedFolder and message; this recorder adds its
    // texts for an unwritable file and for a route without sound.
    void refusals_data()
    {
        soundtest::addRefusalRows("파일을 쓸 수 없습니다: %1", "녹음할 소리가 없습니다.");
    }

    void refusals()
    {
        QFETCH(QString, route);
        QFETCH(bool, blockedFolder);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = soundtest::refusalPath(QDir(dir.path()), "show.mp3", blockedFolder);
        AudioEngine audio;
        Mp3FileRecorder recorder(audio);
        QString error;
        QVERIFY(!recorder.start(path, audio::parseAudioRoute(route, 2), 192, &error));
        // A message without %1 comes out of arg() unchanged, with a warning from Qt in the log, so
        // one comparison serves both kinds of refusal.
        QCOMPARE(error, message.arg(path));
        QVERIFY(!recorder.isEncoderOpen());
    }

    // The loader over candidate files: absent, not a library, a library without the entry
    // points, and the real one.
    void loaderJudgesCandidates_data()
    {
        // An empty messageStart means the text is not checked. The status travels as an int, so
        // the enum needs no registration as a meta type.
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("messageStart");
        QTest::addRow("absent file") << "/nonexistent/libmp3lame.so.0" << int(platform::LameNotFound)
                                     << "/nonexistent/libmp3lame.so.0";
        // This source file exists but is no shared object, which separates "not loadable" from
        // "not found".
        QTest::addRow("not a library") << QString(VASK_TEST_DATA "/../tst_mp3recorder.cpp")
                                       << int(platform::LameNotLoadable) << "";
        // The math library loads but lacks the LAME functions. The message names the missing ones,
        // beginning with lame_init.
        QTest::addRow("no entry points") << "libm.so.6" << int(platform::LameNotLoadable) << "libm.so.6: no lame_init, ";
        QTest::addRow("the library") << QString(LameRuntime::soname) << int(platform::LameLoaded) << "";
    }

    void loaderJudgesCandidates()
    {
        QFETCH(QString, candidate);
        QFETCH(int, status);
        QFETCH(QString, messageStart);
        platform::LameLoad load = platform::loadLameLibrary({candidate});
        QCOMPARE(load.status, status);
        QVERIFY2(messageStart.isEmpty() || load.message.startsWith(messageStart), qPrintable(load.message));
        // Handle and function pointers are there together or not at all; a caller that tests one
        // may rely on the other.
        QCOMPARE(load.handle != nullptr, status == platform::LameLoaded);
        QCOMPARE(load.api.lame_init != nullptr, status == platform::LameLoaded);
        if (status == platform::LameLoaded)
            QVERIFY(!load.version.isEmpty());
        // Also called after a failed load, so it has to accept a null handle.
        closeLameLibrary(load);
    }

    // The detail appears in the "not loadable" text alone; for a missing library it is dropped.
    void userMessages_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addRow("not found") << int(platform::LameNotFound)
                                   << "MP3 녹음에 필요한 LAME 라이브러리(libmp3lame.so.0)가 프로그램 폴더에 없습니다.";
        QTest::addRow("not loadable") << int(platform::LameNotLoadable)
                                      << "MP3 녹음에 필요한 LAME 라이브러리를 불러올 수 없습니다: detail";
    }

    void userMessages()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QCOMPARE(LameRuntime::userMessage(status, "detail"), text);
    }

    // A full disk: one failure signal with its message; the frames before it stay playable.
    void fullDiskFailsOnceAndKeepsWhatWasWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("full.mp3");
        // At 24000 bytes a second the 30000 bytes allowed hold about 1.25 s, which explains the
        // range of 0.8 to 1.4 s below.
        const soundtest::ChildRun run = soundtest::runLimitedChild("Mp3RecorderChild", path, 30000);
        QVERIFY(run.finished);
        QVERIFY2(run.exitCode == 0, run.out.constData());
        // The number after FAILED is the count of signals the child saw, so a repeated failure
        // breaks the match.
        QVERIFY2(run.err.contains(QStringLiteral("FAILED 1 파일에 쓸 수 없습니다 (디스크가 가득 찼을 수 있습니다): %1")
                                      .arg(path)
                                      .toUtf8()),
                 run.err.constData());
        QVERIFY(QFileInfo(path).size() <= 30000);
        const double seconds = mediatest::probeField(path, "a", "duration").toDouble();
        QVERIFY2(seconds > 0.8 && seconds < 1.4, qPrintable(QString::number(seconds)));
    }
};

// Runs only as the child of fullDiskFailsOnceAndKeepsWhatWasWritten.
class Mp3RecorderChild : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Feeds 6 x 0.5 s, about 72000 bytes, well past the limit. Draining after each half second
    // brings the write error in the middle of the recording, and the later rounds show that it is
    // not signalled again.
    void recordIntoAFullDisk()
    {
        const QString path = soundtest::limitedChildFile();
        // In an ordinary run of the test program no file is named and there is nothing to do.
        if (path.isEmpty())
            QSKIP("runs in a process of its own");
        AudioEngine audio;
        Mp3FileRecorder recorder(audio);
        QSignalSpy failed(&recorder, &Mp3FileRecorder::failed);
        QString error;
        QVERIFY(recorder.start(path, audio::parseAudioRoute("Master", 2), 192, &error));
        for (int i = 0; i < 6; ++i) {
            feed(recorder, 0.5, 2);
            recorder.drain();
        }
        recorder.stop();
        // Lets the event loop deliver a failure that is still pending before it is counted.
        QTest::qWait(100);
        // value(0) gives an empty value when there was no signal, so the line is printed in that
        // case too, with a count of 0.
        std::fprintf(stderr, "FAILED %d %s\n", int(failed.count()), qPrintable(failed.value(0).value(0).toString()));
    }
};

VASK_TEST_CLASS(Mp3RecorderTest)
VASK_TEST_CLASS(Mp3RecorderChild)
#include "tst_mp3recorder.moc"
