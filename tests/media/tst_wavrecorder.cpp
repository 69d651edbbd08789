/*
 * Tests the WAV writer from its header builder up to whole recordings. Most tests start a
 * WavFileRecorder on a file in a temporary folder, hand it sound directly through feed, then drain
 * or stop it before reading the file back from disk. One test lets a running engine supply the
 * sound, and one runs a child process under a file size limit. The results are judged by
 * readHeader, which compares the header's sizes with the real file length, and in places by an
 * outside probe.
 */
#include "audio/audioengine.h"
#include "common/testmain.h"
#include "media/outputs/wavrecorder.h"
#include "mediafixture.h"
#include "soundrecorderfixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace kelm;
using namespace kelm::media;

namespace {

// A file that cannot be opened gives empty bytes, which readHeader then rejects by its length
// check.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// There is no bounds check, so callers must know that four bytes exist at the offset. The offset
// need not be aligned.
quint32 u32At(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 u16At(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

// What a reader takes from the header: channels, data size, and whether the sizes agree with
// the file's length.
struct HeaderView
{
    int channels = 0;
    // The value -1 means no header was read, which differs from 0, a valid file without sound.
    qint64 dataBytes = -1;
    bool consistent = false;
};

HeaderView readHeader(const QString &path)
{
    const QByteArray bytes = fileBytes(path);
    HeaderView view;
    // 44 bytes is the shortest complete header, with a 16-byte format chunk.
    if (bytes.size() < 44 || !bytes.startsWith("RIFF"))
        return view;
    view.channels = u16At(bytes, 22);
    // The data tag follows 12 bytes of RIFF and WAVE, 8 of chunk header and the format body: 12 +
    // 8 + 16 = 36 for mono and stereo, 12 + 8 + 40 = 60 for the extensible layout.
    const int dataTag = view.channels > 2 ? 60 : 36;
    view.dataBytes = u32At(bytes, dataTag + 4);
    // One second of stereo has 192000 data bytes, so the file must be 192044 bytes long and the
    // RIFF size 192036, which leaves out the first 8 bytes.
    view.consistent = bytes.mid(dataTag, 4) == "data" && bytes.size() == dataTag + 8 + view.dataBytes
                      && u32At(bytes, 4) == quint32(bytes.size() - 8);
    return view;
}

// Bypasses the engine, so the frame count is exact. The sound only counts as being in the file
// after a drain or a stop.
void feed(WavFileRecorder &recorder, double seconds, int channels)
{
    soundtest::feedSeconds([&recorder](const float *s, int c, int n) { recorder.queueSound(s, c, n); }, seconds,
                           channels);
}

} // namespace

class WavRecorderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerFields_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("formatTag");
        QTest::addColumn<int>("formatSize");
        // The header size is 12 + 8 + format body + 8 for the data chunk's tag and size: 44 with a
        // body of 16, 68 with a body of 40.
        QTest::addRow("mono") << 1 << 44 << 1 << 16;
        QTest::addRow("stereo") << 2 << 44 << 1 << 16;
        QTest::addRow("six channels") << 6 << 68 << 0xFFFE << 40;
        QTest::addRow("sixteen channels") << 16 << 68 << 0xFFFE << 40;
    }

    void headerFields()
    {
        QFETCH(int, channels);
        QFETCH(int, size);
        QFETCH(int, formatTag);
        QFETCH(int, formatSize);
        const QByteArray h = wavHeader(channels, 96000);
        QCOMPARE(h.size(), size);
        // The 20 extra bytes are the WAVE tag (4) and the two chunk headers (8 each). Stereo gives
        // 96000 + 16 + 20 = 96036.
        QCOMPARE(u32At(h, 4), quint32(96000 + formatSize + 20));
        QCOMPARE(h.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(int(u32At(h, 16)), formatSize);
        QCOMPARE(int(u16At(h, 20)), formatTag);
        QCOMPARE(int(u16At(h, 22)), channels);
        QCOMPARE(u32At(h, 24), 48000u);
        // Bytes per second are 48000 frames times 2 bytes times the channels. That this 96000
        // equals the data size passed in above is a coincidence.
        QCOMPARE(u32At(h, 28), quint32(channels * 96000));
        QCOMPARE(int(u16At(h, 32)), channels * 2);
        QCOMPARE(int(u16At(h, 34)), 16);
        if (channels > 2) {
            // The extension holds 2 bytes of valid bits, 4 of speaker mask and 16 of subformat, 22
            // in all. The mask at offset 40 is not checked here.
            QCOMPARE(int(u16At(h, 36)), 22);
            QCOMPARE(int(u16At(h, 38)), 16);
            QCOMPARE(h.mid(44, 16).toHex(), QByteArray("0100000000001000800000aa00389b71"));
        }
        // The data tag and size are the last 8 bytes in both layouts, so counting from the end
        // serves every row.
        QCOMPARE(h.mid(size - 8, 4), QByteArray("data"));
        QCOMPARE(u32At(h, size - 4), 96000u);
    }

    // The route decides the channels; ffprobe reads the PCM and the extensible layout alike.
    void routeGivesChannelsAndAPlayableFile_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("channels");
        QTest::addRow("one mix") << "Master" << 2;
        // Each mix is a stereo pair, so three mixes make six channels.
        QTest::addRow("three mixes") << "MAB" << 6;
    }

    void routeGivesChannelsAndAPlayableFile()
    {
        QFETCH(QString, route);
        QFETCH(int, channels);
        QTemporaryDir dir;
        const QString path = dir.filePath("show.wav");
        AudioEngine audio;
        WavFileRecorder recorder(audio);
        QString error;
        QVERIFY2(recorder.start(path, audio::parseAudioRoute(route, 16), &error), qPrintable(error));
        QCOMPARE(recorder.channels(), channels);
        feed(recorder, 1.0, channels);
        // No drain comes first, so stop itself must leave all queued sound in the file for the
        // count below to hold.
        recorder.stop();
        QCOMPARE(recorder.framesWritten(), qint64(48000));
        const HeaderView header = readHeader(path);
        QCOMPARE(header.channels, channels);
        QCOMPARE(header.dataBytes, qint64(48000) * channels * 2);
        QVERIFY(header.consistent);
        QCOMPARE(mediatest::probeField(path, "a", "channels"), QString::number(channels));
        QCOMPARE(mediatest::probeField(path, "a", "codec_name"), QString("pcm_s16le"));
        QCOMPARE(mediatest::probeField(path, "a", "sample_rate"), QString("48000"));
    }

    void samplesAreClampedAndRounded()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("s.wav");
        AudioEngine audio;
        WavFileRecorder recorder(audio);
        QString error;
        QVERIFY(recorder.start(path, audio::parseAudioRoute("Master", 2), &error));
        const float samples[] = {1.5f, -2.0f, 0.5f, -0.25f, 0.0f, 1.0f};
        recorder.queueSound(samples, 2, 3);
        recorder.stop();
        const QByteArray bytes = fileBytes(path);
        QCOMPARE(bytes.size(), 44 + 12);
        // Values are clamped to -1 to 1, then scaled by 32767, so -2.0 becomes -32767 and not
        // -32768. Rounding shows in 0.5, which is 16383.5 and becomes 16384, and in -0.25, which
        // is -8191.75 and becomes -8192; truncation would give 16383 and -8191.
        const qint16 expected[] = {32767, -32767, 16384, -8192, 0, 32767};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(qFromLittleEndian<qint16>(bytes.constData() + 44 + 2 * i), expected[i]);
    }

    void refusals_data()
    {
        soundtest::addRefusalRows("Cannot write %1", "No audio to record.");
    }

    void refusals()
    {
        QFETCH(QString, route);
        QFETCH(bool, blockedFolder);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = soundtest::refusalPath(QDir(dir.path()), "show.wav", blockedFolder);
        AudioEngine audio;
        WavFileRecorder recorder(audio);
        QString error;
        QVERIFY(!recorder.start(path, audio::parseAudioRoute(route, 2), &error));
        // The path fills %1 where the message has one; a message without the marker stays
        // unchanged.
        QCOMPARE(error, message.arg(path));
        QVERIFY(!recorder.isRecording());
    }

    // A reader at any moment after a drain finds a whole, truthful file.
    void headerIsCurrentAfterEveryDrain()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("live.wav");
        AudioEngine audio;
        WavFileRecorder recorder(audio);
        QString error;
        QVERIFY(recorder.start(path, audio::parseAudioRoute("Master", 2), &error));
        QVERIFY(readHeader(path).consistent); // empty, but already valid
        for (int second = 1; second <= 2; ++second) {
            feed(recorder, 1.0, 2);
            recorder.drain();
            const HeaderView header = readHeader(path);
            QVERIFY(header.consistent);
            QCOMPARE(header.dataBytes, qint64(second) * 48000 * 4);
            QCOMPARE(mediatest::probeField(path, "a", "duration").toDouble(), double(second));
        }
        recorder.stop();
    }

    void partsContinueUnderNumberedNames()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("show.wav");
        AudioEngine audio;
        WavFileRecorder recorder(audio);
        recorder.setPartLimit(48000 * 4); // one second of stereo
        QString error;
        QVERIFY(recorder.start(path, audio::parseAudioRoute("Master", 2), &error));
        // 72000 frames cross the limit within one feed: 48000 fill the first part and 24000 open
        // the second. The next half second fills the second part exactly.
        feed(recorder, 1.5, 2);
        recorder.drain();
        feed(recorder, 0.5, 2);
        recorder.stop();
        const QString second = dir.filePath("show (2).wav");
        // A part that is exactly full must not open a third one.
        QCOMPARE(recorder.files(), QStringList({path, second}));
        QCOMPARE(readHeader(path).dataBytes, qint64(48000) * 4);
        QVERIFY(readHeader(path).consistent);
        QCOMPARE(readHeader(second).dataBytes, qint64(48000) * 4);
        QVERIFY(readHeader(second).consistent);
        // The count runs on across parts and does not restart with each file.
        QCOMPARE(recorder.framesWritten(), qint64(96000));
    }

    // A next part that cannot be opened ends the recording with a message; the first part is
    // complete.
    void unopenableNextPartEndsTheRecording()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("show.wav");
        QVERIFY(QDir(dir.path()).mkdir("show (2).wav")); // a folder where part 2 would go
        AudioEngine audio;
        WavFileRecorder recorder(audio);
        recorder.setPartLimit(48000 * 4);
        QSignalSpy failed(&recorder, &WavFileRecorder::failed);
        QString error;
        QVERIFY(recorder.start(path, audio::parseAudioRoute("Master", 2), &error));
        feed(recorder, 1.5, 2);
        recorder.drain();
        QVERIFY(!recorder.isRecording());
        // The wait only succeeds on a signal that arrives after it begins, so the failure must be
        // delivered through the event loop and not from within drain.
        QVERIFY(failed.wait(2000));
        QCOMPARE(failed.first().at(0).toString(), QString("Cannot write %1").arg(dir.filePath("show (2).wav")));
        // The part that could not be opened is not listed.
        QCOMPARE(recorder.files(), QStringList{path});
        QCOMPARE(readHeader(path).dataBytes, qint64(48000) * 4);
        QVERIFY(readHeader(path).consistent);
        // Stopping after a failure must not report it a second time.
        recorder.stop();
        QCOMPARE(failed.count(), 1);
    }

    // The recorder takes the engine's sound through a real route tap.
    void recordsTheMixThroughATap()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("tap.wav");
        AudioEngine audio;
        audio.setOutputsDisabled(true);
        audio.start(QStringLiteral("none"));
        WavFileRecorder recorder(audio);
        QString error;
        QVERIFY(recorder.start(path, audio::parseAudioRoute("Master", 2), &error));
        // Nothing is fed by hand here; half a second of sound must come from the engine while the
        // event loop runs.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.framesWritten() >= 24000, 10000);
        recorder.stop();
        // Read after the stop, since the stop may still write queued frames.
        const qint64 frames = recorder.framesWritten();
        QTest::qWait(200);
        QCOMPARE(readHeader(path).dataBytes, frames * 4); // nothing arrives after the stop
    }

    void wavPathForKeepsFolderAndBaseName_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("wav");
        QTest::addRow("drive path") << "C:/rec/show.mp4" << "C:/rec/show.wav";
        QTest::addRow("dots in the name") << "/tmp/a.b.ts" << "/tmp/a.b.wav";
        QTest::addRow("numbered part") << "/tmp/show (2).mov" << "/tmp/show (2).wav";
    }

    void wavPathForKeepsFolderAndBaseName()
    {
        QFETCH(QString, other);
        QFETCH(QString, wav);
        // Only the last suffix is replaced, and the result uses the platform's own separators, so
        // the expected path is converted too.
        QCOMPARE(wavPathFor(other), QDir::toNativeSeparators(wav));
    }

    // A full disk (a file size limit in a child): the recording stops and says so once, and the
    // header states exactly the whole frames that are in the file.
    void fullDiskStopsWithATruthfulHeader()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("full.wav");
        const qint64 limit = 100001; // not a whole frame after the header
        const soundtest::ChildRun run = soundtest::runLimitedChild("WavRecorderChild", path, limit);
        QVERIFY(run.finished);
        QVERIFY2(run.exitCode == 0, run.out.constData());
        QVERIFY2(run.err.contains(QByteArray("FAILED 1 Cannot write " + path.toUtf8() + " (the disk may be full)")),
                 run.err.constData());
        const HeaderView header = readHeader(path);
        QVERIFY(header.consistent);
        // After the header 99957 bytes fit, which is 24989 whole frames and one stray byte. The
        // header must state 99956, and the file must be cut to 100000 bytes to be consistent.
        QCOMPARE(header.dataBytes, (limit - 44) / 4 * 4);
        QVERIFY2(run.err.contains(QByteArray("FRAMES " + QByteArray::number(header.dataBytes / 4))), run.err.constData());
        QCOMPARE(mediatest::probeField(path, "a", "codec_name"), QString("pcm_s16le"));
    }
};

// Runs only as the child of fullDiskStopsWithATruthfulHeader.
class WavRecorderChild : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordIntoAFullDisk()
    {
        const QString path = soundtest::limitedChildFile();
        // In an ordinary run no file is handed over, so the test skips itself.
        if (path.isEmpty())
            QSKIP("runs in a process of its own");
        AudioEngine audio;
        WavFileRecorder recorder(audio);
        QSignalSpy failed(&recorder, &WavFileRecorder::failed);
        QString error;
        QVERIFY(recorder.start(path, audio::parseAudioRoute("Master", 2), &error));
        // The five rounds offer 480000 bytes. The second already passes the parent's limit, and
        // the later ones reach a recorder that has ended.
        for (int i = 0; i < 5; ++i) {
            feed(recorder, 0.5, 2); // 96000 bytes each
            recorder.drain();
        }
        QVERIFY(!recorder.isRecording());
        // The signal may have come before the wait begins, in which case wait returns false and
        // the count decides.
        QVERIFY(failed.wait(2000) || failed.count() == 1);
        // Leaves time for a wrongly repeated signal, so that the printed count would show it.
        QTest::qWait(50);
        recorder.stop();
        // The parent searches stderr for exactly these words, so both sides must change together.
        // The value calls give an empty text if no signal came.
        std::fprintf(stderr, "FAILED %d %s\nFRAMES %lld\n", int(failed.count()),
                     qPrintable(failed.value(0).value(0).toString()), recorder.framesWritten());
    }
};

VASK_TEST_CLASS(WavRecorderTest)
VASK_TEST_CLASS(WavRecorderChild)
#include "tst_wavrecorder.moc"
