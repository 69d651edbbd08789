/*
 * Checks the replay files on disk, from folder names and header bytes to finding a picture or a
 * sound by its time. Video tests write JPEG pictures whose colour tells their number, and sound
 * tests write a ramp whose value tells the frame, so what comes back shows where it came from.
 * Most data goes through the segment writers, but some indexes are cut short or built by hand to
 * see what the reader accepts. A ReplayReader learns of new data in rescan(), so tests write
 * first, rescan, and then look up by camera and time.
 */
#include "common/testmain.h"
#include "replay/replayreader.h"
#include "replay/replaystore.h"
#include "replayrig.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

using namespace kelm;
using namespace kelm::replay;
using namespace replaytest;

namespace {


// Encoding the same pattern again must give the same bytes, as the tests compare stored pictures
// with a fresh call of this function.
QByteArray jpegOf(int n)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(patternPicture(n));
    return bytes;
}

// One camera's segment in a session folder: media in the session, index in its data folder.
struct VideoSegmentFiles
{
    QString media;
    QString index;
};

// Media and index share the base name, and the index adds .vidx to the media's full name. Both
// parts of the pair must be built from the same start time and camera.
VideoSegmentFiles segmentFiles(const QString &session, qint64 startMs, int camera)
{
    const QString base = segmentBaseName(startMs, camera);
    return {QDir(session).filePath(base + QStringLiteral(".mjpg")),
            QDir(sessionDataFolder(session)).filePath(base + QStringLiteral(".mjpg.vidx"))};
}

// Pictures of pattern n at kRecordingStartMs + n x 20 ms for n in 0..count-1; each `repeatEvery`-th slot repeats.
void writeSegment(const QString &session, int camera, qint64 startMs, int count, int repeatEvery = 0)
{
    // Times count from startMs, not from the fixed recording start: slot 2 of a segment that
    // begins 10000 ms later is at 10040 ms.
    const VideoSegmentFiles files = segmentFiles(session, startMs, camera);
    VideoSegmentWriter writer;
    QString error;
    QVERIFY2(openVideoSegment(writer, files.media, files.index, QSize(160, 90), 50.0, &error), qPrintable(error));
    for (int n = 0; n < count; ++n) {
        // An empty picture asks the writer to repeat the one before, so slot 0 can never be a
        // repeat. With repeatEvery 4 and 8 slots only slot 4 repeats, showing pattern 3; slot 5
        // goes on with pattern 5.
        const bool repeat = repeatEvery > 0 && n > 0 && n % repeatEvery == 0;
        QVERIFY(appendVideoFrame(writer, startMs + n * 20, repeat ? QByteArray() : jpegOf(n)));
    }
}

// Interleaved samples that continue from frame `first`, so blocks made one after another join
// without a step until the value wraps each second. ramp(480, 2, 480) starts with 0.01 and 1.01.
std::vector<float> ramp(int frames, int channels, int first)
{
    std::vector<float> samples(size_t(frames) * channels);
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c)
            samples[size_t(f) * channels + c] = float((first + f) % 48000) / 48000.0f + float(c);
    }
    return samples;
}

// Reads the little-endian number whatever the byte order of the machine. The caller must make sure
// that four bytes follow the offset; nothing is checked here.
quint32 uint32At(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

} // namespace

class ReplayStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesAndFolders()
    {
        // Built in local time, as the name is, so the test holds in any time zone. The 890 ms do
        // not appear in the name.
        const qint64 start = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 890), Qt::LocalTime).toMSecsSinceEpoch();
        QCOMPARE(segmentBaseName(start, 3), QStringLiteral("stream-20260304-050607-3"));
        QCOMPARE(sessionDataFolder(QStringLiteral("/r/s")), QStringLiteral("/r/s/data"));
        // A storage folder of spaces counts as none, and the media stay in the session. A real one
        // gets a subfolder named after the application.
        QCOMPARE(cameraStorageFolder(QStringLiteral("/r/s"), QStringLiteral("  ")), QStringLiteral("/r/s"));
        QCOMPARE(cameraStorageFolder(QStringLiteral("/r/s"), QStringLiteral("/disk2")),
                 QStringLiteral("/disk2/") + QCoreApplication::applicationName().toLower() + QStringLiteral("replay"));
        const QByteArray header = indexHeader("VRVI", 1920, 1080, 59940, QStringLiteral("/a/é"));
        // The fixed part is 24 bytes and the path follows as UTF-8. The length at offset 20 counts
        // bytes, not characters: "/a/é" has 4 characters but gives 5. The frame rate at offset 16
        // is in thousandths.
        QCOMPARE(header.size(), 24 + 5); // "é" is two bytes
        QCOMPARE(header.left(4), QByteArray("VRVI"));
        QCOMPARE(uint32At(header, 4), 1u);
        QCOMPARE(uint32At(header, 16), 59940u);
        QCOMPARE(uint32At(header, 20), 5u);
    }

    void picturesAreFoundByTime_data()
    {
        QTest::addColumn<qint64>("time");
        QTest::addColumn<int>("pattern");
        QTest::addColumn<qint64>("frameTime");
        // A lookup gives the last slot at or before the time asked for: 79 ms falls between the
        // slots at 60 and 80 ms and gives 60. Only a time before the first slot is moved forward,
        // to that first slot. Past the end, the last slot of the last segment is given.
        QTest::addRow("before the first") << kRecordingStartMs - 5000 << 0 << kRecordingStartMs;
        QTest::addRow("exactly on one") << kRecordingStartMs + 60 << 3 << kRecordingStartMs + 60;
        QTest::addRow("between two") << kRecordingStartMs + 79 << 3 << kRecordingStartMs + 60;
        QTest::addRow("a repeat shows the picture before") << kRecordingStartMs + 80 << 3 << kRecordingStartMs + 80;
        QTest::addRow("second segment") << kRecordingStartMs + 10000 + 40 << 2 << kRecordingStartMs + 10040;
        QTest::addRow("after the last") << kRecordingStartMs + 99999 << 4 << kRecordingStartMs + 10080;
    }
    void picturesAreFoundByTime()
    {
        QFETCH(qint64, time);
        QFETCH(int, pattern);
        QFETCH(qint64, frameTime);
        QTemporaryDir dir;
        // The later segment is written first: the index keeps each camera's segments in time order.
        writeSegment(dir.path(), 1, kRecordingStartMs + 10000, 5);
        // Slots 0 to 7 lie at 0 to 140 ms; slot 4, at 80 ms, repeats picture 3.
        writeSegment(dir.path(), 1, kRecordingStartMs, 8, 4);
        ReplayReader reader(dir.path());
        reader.rescan();
        const FrameRef ref = reader.findFrame(1, time);
        QVERIFY(ref.segment >= 0);
        // The time is that of the slot found, even for a repeat: at 80 ms the reference says 80
        // while its data is the picture stored for 60.
        QCOMPARE(ref.timeMs, frameTime);
        QCOMPARE(reader.readFrameData(1, ref), jpegOf(pattern));
        QVERIFY(showsColour(reader.readFrame(1, ref), patternColour(pattern)));
        QCOMPARE(reader.readFrame(1, ref, QSize(80, 45)).size(), QSize(80, 45));
        qint64 first = 0;
        qint64 last = 0;
        // The range runs from the first slot of the earlier segment to the last of the later one,
        // although they were written the other way round.
        reader.timeRange(&first, &last);
        QCOMPARE(first, kRecordingStartMs);
        QCOMPARE(last, kRecordingStartMs + 10080);
        // A camera without segments gives segment -1, the mark for "nothing found" that callers
        // must test before using a reference.
        QCOMPARE(reader.findFrame(2, time).segment, -1);
        QCOMPARE(reader.files().size(), 4);
        QVERIFY(reader.totalBytes() > 0);
    }

    void repeatsPointAtThePictureBefore()
    {
        QTemporaryDir dir;
        const VideoSegmentFiles files = segmentFiles(dir.path(), kRecordingStartMs, 1);
        VideoSegmentWriter writer;
        QVERIFY(openVideoSegment(writer, files.media, files.index, QSize(160, 90), 59.94, nullptr));
        // The refused call must leave no entry behind: the index is expected to hold just the two
        // entries written after it.
        QVERIFY(!appendVideoFrame(writer, kRecordingStartMs, QByteArray())); // nothing to repeat yet
        QVERIFY(appendVideoFrame(writer, kRecordingStartMs + 20, jpegOf(1)));
        QVERIFY(appendVideoFrame(writer, kRecordingStartMs + 40, QByteArray()));
        closeVideoSegment(writer);
        QFile index(files.index);
        QVERIFY(index.open(QIODevice::ReadOnly));
        const QByteArray bytes = index.readAll();
        // The header holds the absolute media path, so its size depends on where the temporary
        // folder lies and has to be worked out.
        const int headerSize = 24 + int(QFileInfo(files.media).absoluteFilePath().toUtf8().size());
        QCOMPARE(bytes.size(), headerSize + 2 * 24);
        QCOMPARE(uint32At(bytes, 16), 59940u);
        // An entry is 24 bytes: the time at 0, the offset at 8, the length at 16 and the repeat
        // mark at 20. The repeat has its own time and a mark of 1 but points at the same bytes, so
        // the media file holds just one picture.
        QCOMPARE(bytes.mid(headerSize + 8, 12), bytes.mid(headerSize + 24 + 8, 12)); // offset and length
        QCOMPARE(uint32At(bytes, headerSize + 20), 0u);
        QCOMPARE(uint32At(bytes, headerSize + 24 + 20), 1u);
        QCOMPARE(QFileInfo(files.media).size(), jpegOf(1).size());
    }

    // The index grows while the recorder writes: a header or an entry cut off mid-record waits
    // for the next rescan, and a media file that ends early gives no picture.
    void growingAndTruncatedIndexes()
    {
        QTemporaryDir dir;
        writeSegment(dir.path(), 1, kRecordingStartMs, 3);
        const VideoSegmentFiles files = segmentFiles(dir.path(), kRecordingStartMs, 1);
        QFile index(files.index);
        QVERIFY(index.open(QIODevice::ReadOnly));
        const QByteArray whole = index.readAll();
        index.close();
        // The three entries at the end are 24 bytes each; what is left is the header with its
        // path.
        const int headerSize = int(whole.size()) - 3 * 24;
        // Each cut is made from the saved copy, so a later call can also make the file longer, as
        // a recorder would.
        const auto cutTo = [&](int size) {
            QFile file(files.index);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(whole.left(size));
        };
        ReplayReader reader(dir.path());
        // Ten bytes do not even hold the fixed part of the header, so the camera has no frames
        // yet.
        cutTo(10);
        reader.rescan();
        QCOMPARE(reader.findFrame(1, kRecordingStartMs).segment, -1);
        // One whole entry and 11 bytes of the second. Only the whole one counts, so even a time
        // 1000 ms on finds the first picture.
        cutTo(headerSize + 24 + 11);
        reader.rescan();
        QCOMPARE(reader.findFrame(1, kRecordingStartMs + 1000).timeMs, kRecordingStartMs);
        // The same reader must pick up from where it stopped and now find the third entry, at 40
        // ms.
        cutTo(int(whole.size()));
        reader.rescan();
        QCOMPARE(reader.findFrame(1, kRecordingStartMs + 1000).timeMs, kRecordingStartMs + 40);

        // The media file loses its last picture: that entry reads as nothing, the others still work.
        const FrameRef last = reader.findFrame(1, kRecordingStartMs + 40);
        QFile media(files.media);
        // Cuts the last picture in half; the bytes of the earlier ones stay in place.
        QVERIFY(media.resize(last.offset + last.length / 2));
        // Must be set before the read that warns, and the test fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("a picture of .* cannot be read")));
        QVERIFY(reader.readFrame(1, last).isNull());
        QVERIFY(reader.readFrameData(1, last).isEmpty());
        QVERIFY(showsColour(reader.readFrame(1, reader.findFrame(1, kRecordingStartMs)), patternColour(0)));

        // Deleted files keep their entries until the folder is set again.
        QVERIFY(QFile::remove(files.index));
        reader.rescan();
        QCOMPARE(reader.findFrame(1, kRecordingStartMs).segment, 0);
        // The path is the one already set, yet the reader has to forget its entries. The media
        // file is still there, but without an index it gives no frames.
        reader.setFolder(dir.path());
        reader.rescan();
        QCOMPARE(reader.findFrame(1, kRecordingStartMs).segment, -1);
    }

    void foreignIndexesAreLeftOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<bool>("logged");
        const QByteArray good = indexHeader("VRVI", 160, 90, 50000, QStringLiteral("/nowhere/x.mjpg"));
        QByteArray longPath = good;
        // Only the length field changes; the path itself stays short. A length of 5000 has to be
        // refused at once and not taken for a header that is still being written.
        qToLittleEndian<qint32>(5000, longPath.data() + 20);
        QTest::addRow("wrong magic") << QStringLiteral("stream-20260101-000000-1.mjpg.vidx")
                                     << QByteArray("VRAI") + good.mid(4) << true;
        QTest::addRow("path too long") << QStringLiteral("stream-20260101-000000-1.mjpg.vidx") << longPath << true;
        // These two headers are good, so the file name alone must rule them out, and that happens
        // without a warning.
        QTest::addRow("camera 17") << QStringLiteral("stream-20260101-000000-17.mjpg.vidx") << good << false;
        QTest::addRow("no camera number") << QStringLiteral("stream-20260101-000000-x.mjpg.vidx") << good << false;
    }
    void foreignIndexesAreLeftOut()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, header);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(sessionDataFolder(dir.path())));
        QFile file(QDir(sessionDataFolder(dir.path())).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A well-formed entry: the time in microseconds, offset 0, length 100 and no repeat mark.
        // If the file were accepted, the lookups below would find a frame at this very time.
        QByteArray entry(24, '\0');
        qToLittleEndian<qint64>(kRecordingStartMs * 1000, entry.data());
        qToLittleEndian<qint32>(100, entry.data() + 16);
        file.write(header + entry + entry);
        file.close();
        ReplayReader reader(dir.path());
        QFETCH(bool, logged);
        if (logged) // once, not on every rescan
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is no replay index and is left out")));
        reader.rescan();
        reader.rescan();
        for (int camera : {0, 1, 17})
            QCOMPARE(reader.findFrame(camera, kRecordingStartMs).segment, -1);
        // Starts at -1 so that the 0 expected below shows that timeRange() wrote it. A null
        // pointer is allowed for the end that is not wanted.
        qint64 first = -1;
        reader.timeRange(&first, nullptr);
        QCOMPARE(first, 0);
    }

    void soundIsIndexedAndReadBack()
    {
        QTemporaryDir dir;
        const QString base = segmentBaseName(kRecordingStartMs, 9);
        const QString media = QDir(dir.path()).filePath(base + QStringLiteral(".wav"));
        const QString index = QDir(sessionDataFolder(dir.path())).filePath(base + QStringLiteral(".wav.aidx"));
        AudioSegmentWriter writer;
        QVERIFY(openAudioSegment(writer, media, index, 2, nullptr));
        // Two seconds of 480-frame blocks: 200 blocks, an index entry every ten.
        for (int block = 0; block < 200; ++block) {
            const std::vector<float> samples = ramp(480, 2, block * 480);
            appendAudioFrames(writer, samples.data(), 480, double(kRecordingStartMs) + block * 10.0);
        }
        // The writer is still open here, so the entries must reach the disk while recording: 200
        // blocks / 10 = 20 entries of 16 bytes after the header. The reads below also work on the
        // open segment.
        QCOMPARE(QFileInfo(index).size(), 24 + QFileInfo(media).absoluteFilePath().toUtf8().size() + 20 * 16);

        ReplayReader reader(dir.path());
        reader.rescan();
        QCOMPARE(reader.audioChannels(9), 2);
        QCOMPARE(reader.masterAudioChannels(), 2);
        QCOMPARE(reader.audioChannels(1), 0);
        const std::vector<float> read = reader.readAudio(double(kRecordingStartMs) + 1234.5, 100, 9);
        QCOMPARE(read.size(), size_t(200));
        // 1234.5 ms is frame 59256, which is 11256 into its second, so the left value is 0.2345.
        // The time lies between two index entries, 100 ms apart, so the reader has to count frames
        // from an entry. Sample 198 is the left channel of the last frame.
        const int first = int(std::llround(1234.5 * 48));
        QCOMPARE(read[0], float(first % 48000) / 48000.0f);
        QCOMPARE(read[1], float(first % 48000) / 48000.0f + 1.0f);
        QCOMPARE(read[198], float((first + 99) % 48000) / 48000.0f);
        // Far past the end of the recording: silence, with the recording's channels.
        const std::vector<float> past = reader.readAudio(double(kRecordingStartMs) + 60000.0, 10, 9);
        QVERIFY(past == std::vector<float>(20, 0.0f));

        // Closing brings the sizes in the header up to the full length, which the checks below
        // rely on.
        closeAudioSegment(writer);
        QFile wav(media);
        QVERIFY(wav.open(QIODevice::ReadOnly));
        const QByteArray header = wav.read(44);
        QCOMPARE(header.left(4), QByteArray("RIFF"));
        // Offset 40 holds the bytes of sound, 768000, and offset 4 the file size less 8, which is
        // 36 more than the sound. Format 3 at offset 20 is floating point, and offset 28 gives the
        // bytes per second, 48000 x 2 x 4.
        QCOMPARE(uint32At(header, 40), quint32(96000 * 2 * 4));
        QCOMPARE(uint32At(header, 4), quint32(96000 * 2 * 4 + 36));
        QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 20), quint16(3));
        QCOMPARE(uint32At(header, 28), quint32(2 * 192000));
        QCOMPARE(wav.size(), 44 + 96000 * 2 * 4);
    }

    // The header on disk catches up every 96000 frames while the segment stays open.
    void wavHeaderFollowsWhileRecording()
    {
        QTemporaryDir dir;
        AudioSegmentWriter writer;
        const QString media = dir.filePath(QStringLiteral("a.wav"));
        // The data folder does not exist yet, so opening the segment has to create it.
        QVERIFY(openAudioSegment(writer, media, dir.filePath(QStringLiteral("data/a.wav.aidx")), 1, nullptr));
        const std::vector<float> block = ramp(48000, 1, 0);
        // Opens the file anew for each look, so it sees what is on disk and not what the writer
        // holds in memory.
        const auto headerData = [&] {
            QFile file(media);
            file.open(QIODevice::ReadOnly);
            return uint32At(file.read(44), 40);
        };
        appendAudioFrames(writer, block.data(), 48000, double(kRecordingStartMs));
        // 48000 frames are below the step of 96000, so the header still says there is no sound.
        // The second block reaches the step and the header says 384000 bytes; after the third it
        // still says so, although 144000 frames have been appended.
        QCOMPARE(headerData(), 0u);
        appendAudioFrames(writer, block.data(), 48000, double(kRecordingStartMs) + 1000);
        QCOMPARE(headerData(), quint32(96000 * 4));
        appendAudioFrames(writer, block.data(), 48000, double(kRecordingStartMs) + 2000);
        QCOMPARE(headerData(), quint32(96000 * 4));
    }
};

VASK_TEST_CLASS(ReplayStoreTest)
#include "tst_replaystore.moc"
