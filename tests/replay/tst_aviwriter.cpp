/*
 * Writes AVI clips of JPEG pictures and PCM sound and judges them in two ways: ffprobe reads one
 * as an outside peer, and the tests compare header bytes at fixed offsets. A test opens the
 * writer, adds chunks, keeps the writer's frame and sound counters itself and finishes with
 * writeAviHeaders, after which the bytes are read back from disk. The offsets follow the AVI
 * header layout, which a sound stream makes 102 bytes longer. The other tests cover files that
 * cannot be finished: too large, on a full disk, or at a path that does not open.
 */
#include "common/testmain.h"
#include "replay/aviwriter.h"
#include "replayprobe.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>

using namespace kelm;
using replaytest::probe;

namespace {

// The red part moves by 40 with each n and wraps at 256, so n = 6 gives 240 and n = 7 gives 24.
// Neighbouring pictures therefore differ, and a colour comes back after 32 pictures.
QByteArray jpegPicture(QSize size, int n)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40 * n % 256, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return bytes;
}

// Interleaved 16-bit PCM: a 440 Hz tone on every channel.
QByteArray tone(int channels, int frames)
{
    // Two bytes per sample: 48000 stereo frames make 192000 bytes.
    QByteArray pcm(frames * channels * 2, '\0');
    for (int i = 0; i < frames; ++i) {
        // 440 whole periods fit into 48000 frames, so a block of one second can be repeated
        // without a jump in the wave.
        const qint16 v = qint16(8000 * std::sin(2 * M_PI * 440 * i / 48000.0));
        for (int c = 0; c < channels; ++c)
            qToLittleEndian(v, pcm.data() + (i * channels + c) * 2);
    }
    return pcm;
}

// AVI numbers are little-endian whatever the host's order. The offset is not checked, so the data
// must hold at least four bytes from there on.
quint32 u32At(const QByteArray &data, int offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

} // namespace

class AviWriterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two seconds of pictures at 25 fps with one second of stereo sound per second of picture.
    void writesAFileFfprobeReads()
    {
        QTemporaryDir dir;
        // The folders made/here do not exist yet, so open has to create them.
        const QString path = dir.path() + QStringLiteral("/made/here/clip.avi");
        replay::AviWriter writer;
        QString error;
        QVERIFY(writer.open(path, QSize(320, 180), 25, 1, 2, &error));
        const QByteArray second = tone(2, 48000);
        for (int n = 0; n < 50; ++n) {
            QVERIFY(writer.writeChunk("00dc", jpegPicture(QSize(320, 180), n)));
            // Counting is the caller's part: pictures here and sound bytes below, both before the
            // headers are written.
            ++writer.frameCount;
            // True at n = 0 and n = 25, so each block of sound follows the first picture of its
            // second.
            if (n % 25 == 0) {
                QVERIFY(writer.writeChunk("01wb", second));
                writer.soundBytes += second.size();
            }
        }
        QVERIFY(replay::writeAviHeaders(writer, &error));
        // Finishing also closes the writer, so the file can be probed from here on.
        QVERIFY(!writer.isOpen());

        QCOMPARE(probe(path, "v:0", "stream=codec_name,width,height,r_frame_rate"), QStringLiteral("mjpeg,320,180,25/1"));
        // Counting makes ffprobe decode the stream, so this checks the pictures themselves and not
        // just a number in the header.
        QCOMPARE(probe(path, "v:0", "stream=nb_read_frames", true), QStringLiteral("50"));
        QCOMPARE(probe(path, "a:0", "stream=codec_name,sample_rate,channels"), QStringLiteral("pcm_s16le,48000,2"));
        const double duration = probe(path, "v:0", "stream=duration").toDouble();
        // 50 pictures at 25 fps last 2.0 s; the tolerance is just over one picture of 0.04 s.
        QVERIFY2(std::abs(duration - 2.0) < 0.05, qPrintable(QString::number(duration)));
        // Two seconds of 48 kHz sound; the packets decode to as many samples.
        QCOMPARE(probe(path, "a:0", "stream=nb_frames"), QStringLiteral("96000"));
        qint64 soundBytes = 0;
        // ffprobe prints one packet size on each line; together they must give 2 x 48000 frames x
        // 4 bytes = 384000.
        for (const QString &size : probe(path, "a:0", "packet=size").split(QLatin1Char('\n')))
            soundBytes += size.toLongLong();
        QCOMPARE(soundBytes, qint64(2 * 48000 * 4));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        QCOMPARE(data.mid(0, 4), QByteArray("RIFF"));
        // The RIFF size leaves out its own code and size field, 8 bytes.
        QCOMPARE(u32At(data, 4), quint32(data.size() - 8));
        // The header list's size counts from byte 20, so the list ends at 314; the next list's
        // code and size take 8 bytes, which puts "movi" at 322.
        QCOMPARE(u32At(data, 16), 294u);
        QCOMPARE(u32At(data, 32), 40000u); // microseconds per frame
        // The number of streams, pictures and sound.
        QCOMPARE(u32At(data, 56), 2u);
        QCOMPARE(data.mid(322, 4), QByteArray("movi"));
        QCOMPARE(data.mid(326, 4), QByteArray("00dc"));
    }

    void headerFields_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<int>("moviAt");
        QTest::addColumn<quint32>("hdrlSize");
        QTest::addColumn<quint32>("microseconds");
        // 1000000 x 1001 / 60000 = 16683.3, stored as 16683. Without sound "movi" stands at 20 +
        // 192 + 8 = 220; a sound stream adds 102 bytes to both the list size and this position.
        QTest::addRow("no sound, 59.94") << 0 << 60000 << 1001 << 220 << 192u << 16683u;
        QTest::addRow("four channels, 50") << 4 << 50000 << 1000 << 322 << 294u << 20000u;
        QTest::addRow("channels clamp to 8") << 12 << 25 << 1 << 322 << 294u << 40000u;
    }
    void headerFields()
    {
        QFETCH(int, channels);
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(int, moviAt);
        QFETCH(quint32, hdrlSize);
        QFETCH(quint32, microseconds);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/h.avi");
        replay::AviWriter writer;
        QVERIFY(writer.open(path, QSize(64, 32), numerator, denominator, channels, nullptr));
        // An odd length forces padding: 8 bytes of chunk header, 1001 of data and 1 of padding
        // make the 1010 used below.
        const QByteArray odd(1001, 'x');
        QVERIFY(writer.writeChunk("00dc", odd));
        ++writer.frameCount;
        QVERIFY(replay::writeAviHeaders(writer, nullptr));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        QCOMPARE(u32At(data, 16), hdrlSize);
        QCOMPARE(u32At(data, 32), microseconds);
        QCOMPARE(u32At(data, 56), channels > 0 ? 2u : 1u);
        QCOMPARE(u32At(data, 60), 1009u); // largest chunk + 8
        QCOMPARE(data.mid(moviAt, 4), QByteArray("movi"));
        QCOMPARE(u32At(data, moviAt - 4), 4u + 1010u); // "movi" and the padded chunk
        const int index = moviAt + 4 + 1010;
        QCOMPARE(data.mid(index, 4), QByteArray("idx1"));
        // One index entry takes 16 bytes, and there is one chunk.
        QCOMPARE(u32At(data, index + 4), 16u);
        QCOMPARE(data.mid(index + 8, 4), QByteArray("00dc"));
        QCOMPARE(u32At(data, index + 12), 0x10u); // a key frame
        QCOMPARE(u32At(data, index + 16), 4u); // from the "movi" code to the chunk's code
        // The index holds the real length, without the padding byte.
        QCOMPARE(u32At(data, index + 20), 1001u);
        QCOMPARE(data.size(), index + 8 + 16);
        if (channels == 4) {
            // With four channels a sound frame is 4 x 2 = 8 bytes, a second is 48000 x 8 = 384000
            // bytes, and the suggested buffer is a tenth of that.
            QCOMPARE(u32At(data, 252), 8u);
            QCOMPARE(u32At(data, 256), 384000u);
            QCOMPARE(u32At(data, 268), 38400u);
        }
        if (channels == 12)
            QCOMPARE(qFromLittleEndian<quint16>(data.constData() + 298), quint16(8));
    }

    // The file is sparse up to near the limit: a chunk that ends exactly at the limit is taken,
    // one byte more is refused, and finishing then leaves no file behind.
    void theSizeLimitStopsTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/big.avi");
        replay::AviWriter writer;
        QVERIFY(writer.open(path, QSize(64, 32), 25, 1, 0, nullptr));
        QVERIFY(writer.writeChunk("00dc", QByteArray(100, 'a')));
        // The 8 bytes are the chunk's code and size, so 100 bytes of data end exactly on the
        // limit.
        QVERIFY(writer.seek(replay::AviWriter::sizeLimit - 8 - 100));
        QVERIFY(writer.writeChunk("00dc", QByteArray(100, 'b')));
        QCOMPARE(writer.pos(), replay::AviWriter::sizeLimit);
        QVERIFY(!writer.overflow());
        QVERIFY(writer.seek(replay::AviWriter::sizeLimit - 8 - 100));
        QVERIFY(!writer.writeChunk("00dc", QByteArray(101, 'c')));
        QVERIFY(writer.overflow());
        QCOMPARE(writer.pos(), replay::AviWriter::sizeLimit - 8 - 100); // nothing written
        // These 2 bytes would fit into the 108 that are left, but an overflow sticks: after one
        // refused chunk a smaller one is refused too.
        QVERIFY(!writer.writeChunk("01wb", QByteArray(2, 'd')));
        QString error;
        QVERIFY(!replay::writeAviHeaders(writer, &error));
        QCOMPARE(error, QStringLiteral("The clip is larger than an AVI file can hold (4 GB)."));
        QVERIFY(!QFile::exists(path));
    }

    // A disk that fills up mid-clip: the file is not reported as finished and is removed (here
    // the link to the always-full device, never the device).
    void aFullDiskIsNotAFinishedClip()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/full.avi");
        // On Linux each write to this device fails for lack of space.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
        replay::AviWriter writer;
        QString error;
        QVERIFY(writer.open(path, QSize(64, 32), 25, 1, 2, &error));
        // The chunk is still accepted; the failure has to surface when the headers are written, so
        // that result must be checked as well.
        QVERIFY(writer.writeChunk("00dc", QByteArray(64 * 1024, 'j')));
        ++writer.frameCount;
        QVERIFY(!replay::writeAviHeaders(writer, &error));
        QCOMPARE(error, QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(path)));
        // exists looks through a link at its target, so isSymLink is asked about the link itself.
        QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
        QVERIFY(QFileInfo::exists(QStringLiteral("/dev/full")));
    }

    // A plain file stands where the clip's folder should be, so the folder cannot be made whatever
    // rights the test runs with.
    void openFailsOnAPathItCannotWrite()
    {
        QTemporaryDir dir;
        QFile blocker(dir.path() + QStringLiteral("/file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString path = dir.path() + QStringLiteral("/file/clip.avi");
        replay::AviWriter writer;
        QString error;
        QVERIFY(!writer.open(path, QSize(64, 32), 25, 1, 2, &error));
        QCOMPARE(error, QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(path)));
        // Finishing a writer that did not open must fail too, not report a clip.
        QVERIFY(!replay::writeAviHeaders(writer, &error));
    }
};

VASK_TEST_CLASS(AviWriterTest)
#include "tst_aviwriter.moc"
