// The return video hub: streams shared by output and size, frames thinned by the step and
// dropped while a job runs, slots and sequences of the targets, the return-sound ring, and the
// destructor waiting for its jobs.
#include "call/callprotocol.h"
#include "call/returnvideohub.h"
#include "core/clock.h"
#include "core/engine.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "render/outputframes.h"
#include "render/renderengine.h"
#include "common/testmain.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <chrono>
#include <thread>

using namespace kelm;
using namespace kelm::call;

namespace {

// The members build on each other in declaration order: the engine comes first because the cache,
// the renderer and the outputs are all constructed from it, and destruction runs the other way.
// Reordering them would hand out references to objects that do not exist yet.
struct Frames
{
    Engine engine{std::make_shared<ManualClock>()};
    MediaCache cache{engine, QSize(320, 180)};
    CpuCompositor compositor{&cache, QSize(320, 180)};
    RenderEngine render{engine, cache, &compositor, 60};
    OutputFrames outputs{engine, cache, render};
};

// A target with its own buffer of three slots for pictures up to size.
struct Target
{
    // The callback captures this, so a Target with a receiver must stay where it was built; moving
    // it would leave the callback pointing at the old object. Without a receiver no callback is
    // set and notices stays empty.
    explicit Target(QSize size, QObject *receiver = nullptr)
        : memory(std::make_unique<uchar[]>(size_t(sharedVideoBufferSize3(size.width(), size.height()))))
    {
        target = std::make_shared<VideoTarget>();
        target->buffer = memory.get();
        target->maxWidth = size.width();
        target->maxHeight = size.height();
        target->receiver = receiver;
        if (receiver)
            target->notify = [this](int slot, quint32 sequence, int, int) { notices.append({slot, int(sequence)}); };
    }
    quint32 slotWord(int slot, int word) const
    {
        // Each slot starts with little-endian 32-bit words: word 0 is the sequence, 1 the width, 2
        // the height and 3 the bytes per row. The slot offset depends on the target's maximum
        // size, not on the size of the picture in it.
        return qFromLittleEndian<quint32>(memory.get() + videoSlotOffset(target->maxWidth, target->maxHeight, slot) + 4 * word);
    }
    QImage slotPicture(int slot) const
    {
        // The pixels begin 16 bytes into the slot, right after the four header words. A QImage
        // built over foreign memory does not own it, so the copy below detaches the result from
        // later writes to the slot.
        const uchar *pixels = memory.get() + videoSlotOffset(target->maxWidth, target->maxHeight, slot) + 16;
        return QImage(pixels, int(slotWord(slot, 1)), int(slotWord(slot, 2)), int(slotWord(slot, 3)),
                      QImage::Format_RGBA8888)
            .copy();
    }
    std::unique_ptr<uchar[]> memory;
    std::shared_ptr<VideoTarget> target;
    QList<QPair<int, int>> notices;
};

QImage solid(QSize size, QColor colour, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

} // namespace

// Each slot ending in _data fills a table, and Qt Test runs the slot of the same name once per
// row. Because a Q_OBJECT class is defined in a .cpp file, the .moc include at the end is needed.
class ReturnVideoHubTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stepFollowsTheMasterRate_data()
    {
        QTest::addColumn<double>("fps");
        QTest::addColumn<int>("step");
        QTest::addColumn<double>("rate");
        // The rate is the master rate divided by the step: 60 / 2 = 30, while 30 already passes
        // with step 1. At 100 a step of 2 would still leave 50, and the expected step is 3.
        QTest::addRow("60") << 60.0 << 2 << 30.0;
        QTest::addRow("50") << 50.0 << 2 << 25.0;
        QTest::addRow("30") << 30.0 << 1 << 30.0;
        QTest::addRow("25") << 25.0 << 1 << 25.0;
        QTest::addRow("100") << 100.0 << 3 << 100.0 / 3;
    }
    void stepFollowsTheMasterRate()
    {
        QFETCH(double, fps);
        QFETCH(int, step);
        QFETCH(double, rate);
        ReturnVideoHub hub(nullptr, fps);
        QCOMPARE(hub.defaultStep(), step);
        // 100 / 3 has no exact binary value, so the rate is compared with a tolerance.
        QVERIFY(qAbs(hub.returnRate() - rate) < 1e-9);
    }

    void refusedSubscriptionsRegisterNothing_data()
    {
        QTest::addColumn<bool>("withFrames");
        QTest::addColumn<int>("output");
        QTest::addColumn<QSize>("size");
        QTest::addRow("output 0") << true << 0 << QSize(1280, 720);
        QTest::addRow("output 5") << true << 5 << QSize(1280, 720);
        QTest::addRow("empty size") << true << 1 << QSize(0, 720);
        QTest::addRow("no output frames") << false << 1 << QSize(1280, 720);
    }
    void refusedSubscriptionsRegisterNothing()
    {
        QFETCH(bool, withFrames);
        QFETCH(int, output);
        QFETCH(QSize, size);
        Frames frames;
        ReturnVideoHub hub(withFrames ? &frames.outputs : nullptr, 60);
        QCOMPARE(hub.subscribe(output, size, std::make_shared<VideoTarget>()), 0);
        // The route call gets exactly one reason to be refused: an empty size when the hub has
        // output frames, or the row's good size when it has none.
        QCOMPARE(hub.subscribeRoute(OutputRoute{}, withFrames ? QSize() : size, 15, std::make_shared<VideoTarget>()), 0);
        QCOMPARE(hub.streamCount(), 0);
    }

    // Equal output and size share one stream; another size or route step makes another; the
    // stream goes with its last subscriber, and unknown ids change nothing.
    void streamsAreSharedByKey()
    {
        Frames frames;
        ReturnVideoHub hub(&frames.outputs, 60);
        const int a = hub.subscribe(1, QSize(1280, 720), std::make_shared<VideoTarget>());
        const int b = hub.subscribe(1, QSize(1280, 720), std::make_shared<VideoTarget>());
        // Ids belong to subscribers, not streams, so b differs from a although both share one
        // stream. A valid id is above 0, since 0 means refused.
        QVERIFY(a > 0 && b > a);
        QCOMPARE(hub.streamCount(), 1);
        const int c = hub.subscribe(1, QSize(640, 360), std::make_shared<VideoTarget>());
        QCOMPARE(hub.streamCount(), 2);
        // This has the same size as c, yet a route never joins the stream of a numbered output
        // here. d and e differ only in their third argument, so they add two streams: 2 + 2 = 4.
        const int d = hub.subscribeRoute(OutputRoute{}, QSize(640, 360), 15, std::make_shared<VideoTarget>());
        const int e = hub.subscribeRoute(OutputRoute{}, QSize(640, 360), 10, std::make_shared<VideoTarget>());
        QCOMPARE(hub.streamCount(), 4);
        hub.unsubscribe(12345);
        hub.unsubscribe(0);
        QCOMPARE(hub.streamCount(), 4);
        hub.unsubscribe(a);
        // b still holds the stream it shared with a, so the count stays at 4.
        QCOMPARE(hub.streamCount(), 4);
        for (int id : {b, c, d, e})
            hub.unsubscribe(id);
        QCOMPARE(hub.streamCount(), 0);
    }

    // At 60 fps frames 0, 2, 4 ... are taken; a frame that finds the last job still running is
    // dropped, and the next even frame is taken again. Every subscriber gets every taken frame.
    void framesAreThinnedAndDroppedWhileBusy()
    {
        Frames frames;
        QObject receiver;
        Target first(QSize(64, 36), &receiver);
        Target second(QSize(64, 36), &receiver);
        // The hub is declared after the targets and so is destroyed first; its destructor waits
        // for running jobs, which write into the targets' buffers.
        ReturnVideoHub hub(&frames.outputs, 60);
        QVERIFY(hub.subscribe(2, QSize(64, 36), first.target) > 0);
        QVERIFY(hub.subscribe(2, QSize(64, 36), second.target) > 0);
        // The key for a numbered output is the output, a slash, then width x height. It has to
        // match the subscriptions above for the frames to reach them.
        const QString key = QStringLiteral("2/64x36");
        const QImage picture = solid(QSize(128, 72), Qt::red);
        {
            // The first job waits on this target's lock while frames 1 to 3 arrive.
            QMutexLocker hold(&first.target->mutex);
            // Frame 0 starts the job that blocks on the lock, 1 and 3 are odd and skipped, and 2
            // is due but finds the job running. takeFrame must return without waiting for the job,
            // because this same thread holds the lock.
            for (int frame = 0; frame < 4; ++frame)
                hub.takeFrame(key, picture);
        }
        // The wait stands outside the block above because the job can only finish once the lock is
        // released; inside it, both would wait forever.
        hub.waitForJobs();
        hub.takeFrame(key, picture); // frame 4
        hub.waitForJobs();
        hub.takeFrame(key, picture); // frame 5, odd
        hub.waitForJobs();
        // Only frames 0 and 4 were taken, so each target counts two pictures.
        QCOMPARE(first.target->sequence, 2u);
        QCOMPARE(second.target->sequence, 2u);
        // The retrying compare runs the event loop until the notices have reached the receiver.
        QTRY_COMPARE(first.notices.size(), 2);
        QCOMPARE(first.notices, (QList<QPair<int, int>>{{0, 1}, {1, 2}}));
        QCOMPARE(second.notices.size(), 2);
        QCOMPARE(first.slotPicture(0).pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(first.slotWord(0, 1), 64u);
        QCOMPARE(first.slotWord(0, 3), 64u * 4);
    }

    void targetsTakeSlotsInTurn()
    {
        QObject receiver;
        Target target(QSize(32, 16), &receiver);
        for (int i = 0; i < 4; ++i)
            writeVideoTarget(solid(QSize(32, 16), QColor(i * 60, 0, 0), QImage::Format_RGBA8888), target.target.get());
        QTRY_COMPARE(target.notices.size(), 4);
        // Pairs are slot and sequence. With three slots the fourth picture returns to slot 0,
        // while the sequence goes on to 4.
        QCOMPARE(target.notices, (QList<QPair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {0, 4}}));
        QCOMPARE(target.slotWord(0, 0), 4u);
        // Picture i has red i * 60, so slot 0 now holds the fourth picture, 3 * 60 = 180, and slot
        // 2 still holds the third, 2 * 60 = 120.
        QCOMPARE(target.slotPicture(0).pixelColor(0, 0).red(), 180);
        QCOMPARE(target.slotPicture(2).pixelColor(0, 0).red(), 120);
    }

    void oversizedOrDetachedWritesChangeNothing_data()
    {
        QTest::addColumn<QSize>("picture");
        // Both oversized rows exceed the 32x16 target by a single pixel in one direction, which
        // pins the limit exactly.
        QTest::addColumn<bool>("detached");
        QTest::addRow("wider") << QSize(33, 16) << false;
        QTest::addRow("taller") << QSize(32, 17) << false;
        QTest::addRow("detached") << QSize(32, 16) << true;
    }
    void oversizedOrDetachedWritesChangeNothing()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, detached);
        QObject receiver;
        Target target(QSize(32, 16), &receiver);
        // A null buffer is what marks a target as detached.
        if (detached)
            target.target->buffer = nullptr;
        writeVideoTarget(solid(picture, Qt::blue, QImage::Format_RGBA8888), target.target.get());
        // Any notice already queued is delivered here, so that the empty list below really means
        // none was sent.
        QCoreApplication::processEvents();
        QCOMPARE(target.target->sequence, 0u);
        QCOMPARE(target.target->nextSlot, 0);
        QVERIFY(target.notices.isEmpty());
    }

    void picturesArriveAsRgba_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("unchanged");
        QTest::addRow("premultiplied RGBA at size") << int(QImage::Format_RGBA8888_Premultiplied) << QSize(64, 36) << true;
        QTest::addRow("ARGB32 at size") << int(QImage::Format_ARGB32_Premultiplied) << QSize(64, 36) << false;
        QTest::addRow("RGB32 scaled") << int(QImage::Format_RGB32) << QSize(200, 100) << false;
    }
    void picturesArriveAsRgba()
    {
        QFETCH(int, format);
        QFETCH(QSize, size);
        QFETCH(bool, unchanged);
        const QImage picture = solid(size, QColor(10, 200, 30), QImage::Format(format));
        const QImage result = returnPicture(picture, QSize(64, 36));
        QCOMPARE(result.size(), QSize(64, 36));
        // Equal cache keys mean both images share the same pixel data, so a picture already in a
        // fitting format and size must pass through without a copy.
        QCOMPARE(result.cacheKey() == picture.cacheKey(), unchanged);
        QVERIFY(result.format() == QImage::Format_RGBA8888 || result.format() == QImage::Format_RGBA8888_Premultiplied);
        QCOMPARE(result.pixelColor(5, 5), QColor(10, 200, 30));
    }

    // A scaled picture keeps its colours where they were: red left, blue right, in either byte order.
    void scalingKeepsWhereColoursAre_data()
    {
        QTest::addColumn<int>("format");
        QTest::addRow("ARGB32 premultiplied") << int(QImage::Format_ARGB32_Premultiplied);
        QTest::addRow("RGBA8888") << int(QImage::Format_RGBA8888);
        QTest::addRow("RGB888") << int(QImage::Format_RGB888);
    }
    void scalingKeepsWhereColoursAre()
    {
        QFETCH(int, format);
        QImage picture(QSize(1920, 1080), QImage::Format(format));
        picture.fill(Qt::blue);
        QPainter painter(&picture);
        // Red covers columns 0 to 959 of 1920. Scaling by 2/3 moves the edge from 960 to 640. If
        // red and blue were swapped on the way, the two sides would come out exchanged.
        painter.fillRect(QRect(0, 0, 960, 1080), Qt::red);
        painter.end();
        const QImage result = returnPicture(picture, QSize(1280, 720));
        QCOMPARE(result.size(), QSize(1280, 720));
        QCOMPARE(result.pixelColor(100, 700), QColor(Qt::red));
        QCOMPARE(result.pixelColor(1279, 0), QColor(Qt::blue));
        // Column 640 lies right at the edge, where scaling may blend the two colours, so either
        // one or a mix is accepted, but not black.
        const QColor edge = result.pixelColor(640, 360);
        QVERIFY(edge.red() > 0 || edge.blue() > 0);
    }

    // One stamped target makes the stream stamp the picture, and both targets receive it.
    void oneStampedTargetStampsTheStream()
    {
        Frames frames;
        Target plain(QSize(1280, 720));
        Target stamped(QSize(1280, 720));
        stamped.target->stamp = true;
        ReturnVideoHub hub(&frames.outputs, 30);
        hub.subscribe(1, QSize(1280, 720), plain.target);
        hub.subscribe(1, QSize(1280, 720), stamped.target);
        hub.takeFrame(QStringLiteral("1/1280x720"), solid(QSize(1920, 1080), Qt::white));
        hub.waitForJobs();
        quint64 first = 0;
        quint64 second = 0;
        // The plain target did not ask for a stamp but shares output and size with the stamped
        // one, so it gets the same picture and must read the same time.
        QVERIFY(readStampTime(plain.slotPicture(0), &first));
        QVERIFY(readStampTime(stamped.slotPicture(0), &second));
        QCOMPARE(first, second);
    }

    void audioRingWrapsAtItsCapacity()
    {
        auto memory = std::make_unique<uchar[]>(size_t(kReturnAudioBufferBytes));
        std::memset(memory.get(), 0, size_t(kReturnAudioBufferBytes));
        // The word at byte 4 counts the frames written so far. Starting at 47950 leaves 50 frames
        // before the ring's end at 48000, so a block of 100 has to wrap in the middle.
        qToLittleEndian<quint32>(47950, memory.get() + 4);
        AudioTarget target;
        target.buffer = memory.get();
        std::vector<float> block(200);
        for (int i = 0; i < 100; ++i) {
            // Left samples are positive and right ones negative, so every sample is distinct and
            // swapped channels or a shifted frame would show.
            block[2 * i] = float(i + 1);
            block[2 * i + 1] = -float(i + 1);
        }
        writeAudioTarget(&target, block.data(), 100);
        const auto *ring = reinterpret_cast<const float *>(memory.get() + kReturnBufferHeaderBytes);
        // The count runs on past the capacity, 47950 + 100 = 48050; only the position in the ring
        // wraps.
        QCOMPARE(qFromLittleEndian<quint32>(memory.get() + 4), 48050u);
        QCOMPARE(ring[2 * 47950], 1.0f);
        // Block frame i lands at (47950 + i) % 48000: i = 49 fills the last frame with 50 and -50,
        // i = 50 goes to frame 0 with 51, and i = 99 to frame 49 with 100. Frame 50 keeps its
        // zero, so nothing was written too far.
        QCOMPARE(ring[2 * 47999 + 1], -50.0f);
        QCOMPARE(ring[0], 51.0f);
        QCOMPARE(ring[2 * 49], 100.0f);
        QCOMPARE(ring[2 * 50], 0.0f);
        writeAudioTarget(&target, block.data(), 0);
        QCOMPARE(qFromLittleEndian<quint32>(memory.get() + 4), 48050u);
    }

    // A hub destroyed while a job waits on a target lets the job finish before it goes.
    void destructorWaitsForRunningJobs()
    {
        Frames frames;
        Target target(QSize(64, 36));
        auto hub = std::make_unique<ReturnVideoHub>(&frames.outputs, 30);
        hub->subscribe(1, QSize(64, 36), target.target);
        std::atomic<bool> held{false};
        std::thread holder([&] {
            QMutexLocker hold(&target.target->mutex);
            held = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        });
        // The frame may only be handed over once the other thread owns the lock; otherwise the job
        // could finish at once and the destructor would have nothing to wait for.
        while (!held)
            std::this_thread::yield();
        hub->takeFrame(QStringLiteral("1/64x36"), solid(QSize(64, 36), Qt::green));
        // The reset runs the destructor while the job is still held up by the lock. A sequence of
        // 1 straight afterwards shows that the write was completed before the destructor returned.
        hub.reset();
        QCOMPARE(target.target->sequence, 1u);
        holder.join();
    }
};

VASK_TEST_CLASS(ReturnVideoHubTest)
#include "tst_returnvideohub.moc"
