/*
 * Runs the shared-memory output in one slot and inspects the published block from the reader's
 * side. The block is a 4096-byte header, then one picture of four bytes per pixel, then a ring
 * holding one second of interleaved float sound. A test starts the device, maps the block or
 * launches a Python reader, pushes pictures or sound and compares header fields and bytes.
 * Pictures may be written after pushFrame returns, so tests wait on the header's counters, while
 * sound is checked directly after writeAudio. All tests share one block name, which is removed
 * before and after each of them.
 */
#include "common/machinelock.h"
#include "common/testmain.h"
#include "media/outputs/sharedmemoryoutput.h"
#include "platform/sharedblock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using kelm::OutputsConfig;
using kelm::media::SharedMemoryExternal;
namespace layout = kelm::media::sharedmemory;

namespace {

// Slot 4 only: the names are per user and machine, and slots 1 to 3 may belong to a running program.
constexpr int kSlot = 4;
// Has to be the name that belongs to kSlot; change the two together.
const QString kName = QStringLiteral("VASK_External4");

// A second process's view of the block: a read-only mapping that keeps the block alive.
class BlockView
{
public:
    // Linux shows POSIX shared memory as files under /dev/shm, so an ordinary file mapping is
    // enough. Create the view after the device has started: the size is taken once, here. If
    // opening or mapping fails, the data pointer stays null.
    explicit BlockView(const QString &name) : m_file(QStringLiteral("/dev/shm/") + name)
    {
        if (m_file.open(QIODevice::ReadOnly))
            m_data = m_file.map(0, m_file.size());
    }
    bool isOpen() const { return m_data != nullptr; }
    qint64 size() const { return m_file.size(); }
    // Copies the value out of the mapping at a byte offset, so alignment does not matter and each
    // call sees the current contents. The view must be open and the offset in range; neither is
    // checked.
    template<typename T>
    T read(int offset) const
    {
        T value;
        std::memcpy(&value, m_data + offset, sizeof value);
        return value;
    }
    const uchar *data() const { return m_data; }

private:
    QFile m_file;
    // Owned by the file object, which removes the mapping when it is destroyed. Until then the
    // memory stays readable even if the block's name has been unlinked.
    uchar *m_data = nullptr;
};

// The route decides the size of the sound area: None gives no channels, Master two, and MAB six.
OutputsConfig::ExternalOutput settingsWithRoute(const QString &route)
{
    OutputsConfig::ExternalOutput settings;
    settings.virtualDevice = true;
    settings.audioChannels = route;
    return settings;
}

// Distinct values in every channel and a gradient, so a wrong row, stride or order shows.
QImage testPicture(QSize size, QColor fill, QImage::Format format = QImage::Format_RGBA8888_Premultiplied)
{
    // Painted in the format QPainter handles best and converted to the requested one only at the
    // end.
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(fill);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(250, 20, 90));
    gradient.setColorAt(1, QColor(10, 200, 240, 128));
    // The gradient covers only the upper left quarter and turns partly transparent, so the fill
    // shows through it and remains plain elsewhere. This makes the picture differ from its
    // mirrored or shifted copies.
    painter.fillRect(QRect(QPoint(0, 0), size / 2), gradient);
    painter.end();
    return picture.convertToFormat(format);
}

// Repeats the steps expected of the output: convert first unless the picture is already RGBA, then
// scale without keeping the aspect ratio. The comparison is byte for byte, so the order and the
// smooth scaling mode have to match those of the output.
QImage expectedPixels(const QImage &pushed, QSize size)
{
    QImage picture = pushed;
    if (picture.format() != QImage::Format_RGBA8888_Premultiplied && picture.format() != QImage::Format_RGBA8888)
        picture = picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (picture.size() != size)
        picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture;
}

// Rows in the block are packed at width * 4 bytes. The expected rows are fetched one at a time, so
// any padding in the image does not matter. The expected picture must have four bytes per pixel.
bool pixelsMatch(const uchar *rows, const QImage &expected)
{
    const qsizetype stride = qsizetype(expected.width()) * 4;
    for (int row = 0; row < expected.height(); ++row) {
        if (std::memcmp(rows + row * stride, expected.constScanLine(row), size_t(stride)) != 0)
            return false;
    }
    return true;
}

// Polls for up to ten seconds. The count alone is not enough: the sequence moves by 2 per picture,
// and an odd value means a write is in progress, so the pixels may be compared only once it is
// even.
bool waitForFrames(const BlockView &view, quint64 count)
{
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (view.read<quint64>(layout::kFramesWrittenOffset) >= count
            && view.read<quint64>(layout::kFrameSeqOffset) % 2 == 0)
            return true;
        QThread::msleep(2);
    }
    return false;
}

} // namespace

class SharedMemoryOutputTest : public QObject
{
    Q_OBJECT

    // The shared-memory blocks are the machine's: one class at a time uses them.
    vasktest::MachineLock m_sharedBlocks{QStringLiteral("shared-memory-outputs")};

private Q_SLOTS:
    // Removes what an aborted earlier run may have left. If there is no such block the call merely
    // fails, and its result is ignored.
    void init() { shm_unlink(("/" + kName).toLatin1().constData()); }
    void cleanup() { shm_unlink(("/" + kName).toLatin1().constData()); }

    void constantTexts()
    {
        SharedMemoryExternal device;
        QCOMPARE(device.id(), QStringLiteral("virtual"));
        QCOMPARE(device.deviceNames(), QStringList({QStringLiteral("VASK_External1"), QStringLiteral("VASK_External2"),
                                                    QStringLiteral("VASK_External3"), QStringLiteral("VASK_External4")}));
        QVERIFY(!device.displayName().isEmpty());
    }

    // Another process reads the header and a whole picture the way a consumer program would.
    void processReaderSeesHeaderAndPicture()
    {
        QTemporaryDir dir;
        SharedMemoryExternal device;
        QString error;
        // Three mixes in the route make six channels, and 29.97 exercises the fractional frame
        // rate; both are looked up in the header below.
        QVERIFY2(device.start(kSlot, settingsWithRoute(QStringLiteral("MAB")), QSize(320, 180), 29.97, &error),
                 qPrintable(error));
        const QImage picture = testPicture(QSize(320, 180), Qt::darkGreen);
        // The time is an arbitrary, recognisable number that has to come back unchanged as
        // frameTimeNs.
        device.pushFrame(picture, 123456789);

        QProcess reader;
        const QString picturePath = dir.filePath(QStringLiteral("picture.raw"));
        // The device stays started while the script runs, because stopping it would remove the
        // name the script opens.
        reader.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(VASK_TEST_DATA "/sharedmemory_reader.py"), kName, picturePath, QStringLiteral("1")});
        QVERIFY(reader.waitForFinished(30000));
        QCOMPARE(reader.exitCode(), 0);
        const QJsonObject header = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
        // The magic is eight bytes long: seven letters and a closing zero byte.
        QCOMPARE(header.value("magic").toString(), QStringLiteral("DIRIZEV") + QChar(0));
        QCOMPARE(header.value("version").toInt(), 1);
        QCOMPARE(header.value("headerSize").toInt(), 4096);
        QCOMPARE(header.value("width").toInt(), 320);
        QCOMPARE(header.value("height").toInt(), 180);
        QCOMPARE(header.value("stride").toInt(), 1280);
        QCOMPARE(header.value("pixelFormat").toInt(), 1);
        QCOMPARE(header.value("frameRateNum").toInt(), 30000);
        QCOMPARE(header.value("frameRateDen").toInt(), 1001);
        QCOMPARE(header.value("audioRate").toInt(), 48000);
        QCOMPARE(header.value("audioChannels").toInt(), 6);
        QCOMPARE(header.value("audioRingFrames").toInt(), 48000);
        QCOMPARE(header.value("active").toInt(), 1);
        QCOMPARE(header.value("framesWritten").toInt(), 1);
        // One complete picture moves the sequence from 0 to 2.
        QCOMPARE(header.value("frameSeq").toInt(), 2);
        QCOMPARE(header.value("frameTimeNs").toInteger(), 123456789);
        // Header, picture and ring add up to 4096 + 230400 + 1152000 = 1386496 bytes. The ring is
        // 6 channels of 48000 samples with 4 bytes each.
        QCOMPARE(header.value("blockSize").toInteger(), 4096 + 1280 * 180 + 6 * 48000 * 4);
        QVERIFY(header.value("restZero").toBool());

        QFile raw(picturePath);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        QCOMPARE(bytes.size(), 1280 * 180);
        QVERIFY(pixelsMatch(reinterpret_cast<const uchar *>(bytes.constData()), picture));
    }

    void picturesAreConvertedAndScaled_data()
    {
        QTest::addColumn<QSize>("configured");
        QTest::addColumn<QSize>("pushed");
        QTest::addColumn<int>("format");
        QTest::addRow("premultiplied as it is") << QSize(64, 36) << QSize(64, 36) << int(QImage::Format_RGBA8888_Premultiplied);
        // Straight alpha has the same byte layout and is taken over as it is, so its colours are
        // not multiplied by alpha.
        QTest::addRow("straight RGBA copied unconverted") << QSize(64, 36) << QSize(64, 36) << int(QImage::Format_RGBA8888);
        QTest::addRow("ARGB32 converted") << QSize(64, 36) << QSize(64, 36) << int(QImage::Format_ARGB32);
        QTest::addRow("1080p into a 720p slot") << QSize(1280, 720) << QSize(1920, 1080) << int(QImage::Format_RGBA8888_Premultiplied);
        // A 16:9 picture is stretched to fill the square, without bars.
        QTest::addRow("aspect ratio ignored") << QSize(100, 100) << QSize(160, 90) << int(QImage::Format_RGB32);
    }

    void picturesAreConvertedAndScaled()
    {
        QFETCH(QSize, configured);
        QFETCH(QSize, pushed);
        QFETCH(int, format);
        SharedMemoryExternal device;
        QString error;
        QVERIFY2(device.start(kSlot, settingsWithRoute(QStringLiteral("None")), configured, 60, &error), qPrintable(error));
        BlockView view(kName);
        QVERIFY(view.isOpen());
        // With an alpha of 200, straight and premultiplied bytes differ (red 30 against about 24),
        // so a missing or needless conversion is noticed.
        const QImage picture = testPicture(pushed, QColor(30, 60, 90, 200), QImage::Format(format));
        device.pushFrame(picture, 1);
        QVERIFY(waitForFrames(view, 1));
        // The picture begins directly after the header.
        QVERIFY(pixelsMatch(view.data() + layout::kHeaderSize, expectedPixels(picture, configured)));
    }

    // The mailbox keeps only the newest picture; each written picture advances the sequence by 2.
    void newestPictureWins()
    {
        SharedMemoryExternal device;
        QString error;
        QVERIFY(device.start(kSlot, settingsWithRoute(QStringLiteral("Master")), QSize(640, 360), 50, &error));
        BlockView view(kName);
        QImage last;
        for (int i = 0; i < 40; ++i) {
            // The factor 6 keeps the colours within 0 to 255 over all 40 pictures: the last one
            // has red 234 and green 21. Each picture is different, so an older one cannot pass for
            // the last.
            last = testPicture(QSize(640, 360), QColor(i * 6, 255 - i * 6, 128));
            // The loop index doubles as the time stamp, which lets the header tell which picture
            // it holds.
            device.pushFrame(last, i);
        }
        QVERIFY(waitForFrames(view, 1));
        const QDeadlineTimer deadline(10000);
        // Waiting for a number of pictures would not work, since some may be replaced before they
        // are written. Time stamp 39 identifies the last one.
        while (view.read<quint64>(layout::kFrameTimeOffset) != 39 && !deadline.hasExpired())
            QThread::msleep(2);
        // Seeing the time stamp does not by itself prove that the write has ended, so it gets a
        // moment to complete before the fields are compared.
        QThread::msleep(20);
        const quint64 written = view.read<quint64>(layout::kFramesWrittenOffset);
        QVERIFY(written >= 1 && written <= 40);
        // Holds for however many were written: 7 pictures, for example, leave the sequence at 14.
        QCOMPARE(view.read<quint64>(layout::kFrameSeqOffset), 2 * written);
        QCOMPARE(view.read<quint64>(layout::kFrameTimeOffset), quint64(39));
        QVERIFY(pixelsMatch(view.data() + layout::kHeaderSize, last));
    }

    // The three NTSC rates become a multiple of 1000 over 1001. The others are written in
    // thousandths, so 12.5 becomes 12500/1000 and stays exact.
    void frameRateFraction_data()
    {
        QTest::addColumn<double>("fps");
        QTest::addColumn<quint32>("num");
        QTest::addColumn<quint32>("den");
        QTest::addRow("29.97") << 29.97 << 30000u << 1001u;
        QTest::addRow("59.94") << 59.94 << 60000u << 1001u;
        QTest::addRow("23.976") << 23.976 << 24000u << 1001u;
        QTest::addRow("25") << 25.0 << 25000u << 1000u;
        QTest::addRow("24") << 24.0 << 24000u << 1000u;
        QTest::addRow("30") << 30.0 << 30000u << 1000u;
        QTest::addRow("12.5") << 12.5 << 12500u << 1000u;
    }

    void frameRateFraction()
    {
        QFETCH(double, fps);
        QFETCH(quint32, num);
        QFETCH(quint32, den);
        SharedMemoryExternal device;
        QString error;
        QVERIFY(device.start(kSlot, settingsWithRoute(QStringLiteral("None")), QSize(16, 16), fps, &error));
        BlockView view(kName);
        QCOMPARE(view.read<quint32>(layout::kFrameRateNumOffset), num);
        // The denominator is the 32-bit value right after the numerator.
        QCOMPARE(view.read<quint32>(layout::kFrameRateNumOffset + 4), den);
    }

    // Each letter of a mix route brings a stereo pair, and a single input named by its id brings
    // one pair too.
    void soundAreaFollowsRoute_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("channels");
        QTest::addRow("None") << QStringLiteral("None") << 0;
        QTest::addRow("Master") << QStringLiteral("Master") << 2;
        QTest::addRow("MAB") << QStringLiteral("MAB") << 6;
        QTest::addRow("an input") << QStringLiteral("{6d8e2f0a-3c1b-4a5e-9f70-1b2c3d4e5f60}") << 2;
    }

    void soundAreaFollowsRoute()
    {
        QFETCH(QString, route);
        QFETCH(int, channels);
        SharedMemoryExternal device;
        QString error;
        QVERIFY(device.start(kSlot, settingsWithRoute(route), QSize(32, 18), 60, &error));
        BlockView view(kName);
        QCOMPARE(int(view.read<quint32>(layout::kAudioChannelsOffset)), channels);
        // For Master this is 4096 + 2304 + 384000 = 390400 bytes. With None the block ends after
        // the picture.
        QCOMPARE(view.size(), 4096 + 32 * 4 * 18 + channels * 48000 * 4);
        // Nothing to write into a sound area of no bytes.
        const std::vector<float> block(480 * 2, 0.5f);
        if (channels == 0) {
            device.writeAudio(block.data(), 480);
            QCOMPARE(view.read<quint64>(layout::kAudioFramesWrittenOffset), quint64(0));
        }
    }

    // 500 frames more than one ring: the count says so and the newest frame sits in slot 499.
    void soundRingWraps()
    {
        SharedMemoryExternal device;
        QString error;
        QVERIFY(device.start(kSlot, settingsWithRoute(QStringLiteral("Master")), QSize(32, 18), 60, &error));
        BlockView view(kName);
        // 48500 frames go in as 101 blocks of 480 and a last one of 20.
        const int total = 48000 + 500;
        std::vector<float> block(480 * 2);
        for (int first = 0; first < total; first += 480) {
            const int frames = std::min(480, total - first);
            for (int n = 0; n < frames; ++n) {
                // The left sample is the frame's own number and the right its negative, so a
                // misplaced frame or swapped channels can be read off the value. Floats hold whole
                // numbers of this size exactly.
                block[size_t(n) * 2] = float(first + n);
                block[size_t(n) * 2 + 1] = -float(first + n);
            }
            device.writeAudio(block.data(), frames);
        }
        QCOMPARE(view.read<quint64>(layout::kAudioFramesWrittenOffset), quint64(total));
        // The ring begins after header and picture, at byte 4096 + 2304 = 6400.
        const int ring = layout::kHeaderSize + 32 * 4 * 18;
        // The last frame is number 48499, and 48499 modulo 48000 is slot 499. A stereo frame takes
        // 8 bytes, with the right sample 4 bytes after the left.
        QCOMPARE(view.read<float>(ring + 499 * 8), float(total - 1));
        QCOMPARE(view.read<float>(ring + 499 * 8 + 4), -float(total - 1));
        QCOMPARE(view.read<float>(ring + 500 * 8), float(500)); // the oldest frame still held
    }

    // A reader holding the block sees it go inactive; the name is gone for new readers.
    void stopMarksInactiveAndRemovesName()
    {
        SharedMemoryExternal device;
        QString error;
        QVERIFY(device.start(kSlot, settingsWithRoute(QStringLiteral("Master")), QSize(32, 18), 60, &error));
        // Mapped before the stop, because the name can no longer be opened afterwards.
        BlockView view(kName);
        QCOMPARE(view.read<quint32>(layout::kActiveOffset), 1u);
        device.stop();
        QCOMPARE(view.read<quint32>(layout::kActiveOffset), 0u);
        QVERIFY(!QFile::exists(QStringLiteral("/dev/shm/") + kName));
        device.pushFrame(testPicture(QSize(32, 18), Qt::red), 5); // idle: nothing happens
        // Stopping a second time must do no harm.
        device.stop();
    }

    // An existing block of ours that is large enough is reused and its header rewritten.
    void existingBlockIsReused()
    {
        QString error;
        // One mebibyte is far more than the 6400 bytes needed for this size without sound. The
        // handle is held until the end of the test, so the block exists when the device starts.
        auto other = kelm::platform::openSharedBlock(kName, 1 << 20, &error);
        QVERIFY2(other, qPrintable(error));
        // Fills the block with a non-zero pattern, so any header byte that the start does not
        // rewrite can be recognised.
        std::memset(other->data(), 0xAB, 1 << 20);
        SharedMemoryExternal device;
        QVERIFY2(device.start(kSlot, settingsWithRoute(QStringLiteral("None")), QSize(32, 18), 60, &error),
                 qPrintable(error));
        BlockView view(kName);
        QCOMPARE(view.read<qint32>(layout::kWidthOffset), 32);
        QCOMPARE(view.read<quint64>(layout::kFramesWrittenOffset), quint64(0));
        // A byte that held 0xAB before the start and must now be zero: the header is cleared and
        // not just filled in field by field.
        QCOMPARE(view.read<quint8>(200), quint8(0));
    }

    void unsuitableBlocksAreRefused_data()
    {
        QTest::addColumn<qint64>("existingSize");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");
        // The start below needs 4096 + 230400 + 384000 = 618496 bytes. The first row offers only
        // 4096; the second has enough room, so it can be refused only for its permissions.
        QTest::addRow("too small") << qint64(4096) << 0600 << QStringLiteral("fewer than the");
        QTest::addRow("open to others") << qint64(1 << 20) << 0644 << QStringLiteral("open to others");
    }

    void unsuitableBlocksAreRefused()
    {
        QFETCH(qint64, existingSize);
        QFETCH(int, mode);
        QFETCH(QString, expected);
        const QByteArray systemName = "/" + kName.toLatin1();
        // O_EXCL makes the call fail if the name already exists, so size and mode are certain to
        // be the ones set here.
        const int fd = shm_open(systemName.constData(), O_RDWR | O_CREAT | O_EXCL, mode_t(mode));
        QVERIFY(fd >= 0);
        QCOMPARE(fchmod(fd, mode_t(mode)), 0); // past the umask
        QCOMPARE(ftruncate(fd, existingSize), 0);
        // Closing the descriptor does not remove the block; the name lasts until cleanup unlinks
        // it.
        close(fd);
        SharedMemoryExternal device;
        QString error;
        QVERIFY(!device.start(kSlot, settingsWithRoute(QStringLiteral("Master")), QSize(320, 180), 60, &error));
        QVERIFY2(error.contains(expected), qPrintable(error));
        QVERIFY(QFile::exists(QStringLiteral("/dev/shm/") + kName)); // someone else's block stays
        // After a refused start the device is idle, and pushing a picture or sound must be
        // harmless.
        device.pushFrame(testPicture(QSize(320, 180), Qt::red), 5);
        // Two stereo frames, hence four samples.
        const float silence[4] = {};
        device.writeAudio(silence, 2);
    }

    void newBlockIsPrivate()
    {
        SharedMemoryExternal device;
        QString error;
        QVERIFY(device.start(kSlot, settingsWithRoute(QStringLiteral("None")), QSize(16, 16), 60, &error));
        const QFileInfo info(QStringLiteral("/dev/shm/") + kName);
        // The masked permissions must be empty: neither the group nor others may read or write the
        // block.
        QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
    }
};

// The generated moc file follows the class because Q_OBJECT is used in a source file.
VASK_TEST_CLASS(SharedMemoryOutputTest)
#include "tst_sharedmemoryoutput.moc"
