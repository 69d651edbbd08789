/*
 * Checks the numbers that EncodeConfig derives from its settings, and the life of a FrameQueue
 * from open() to close() or cancel(). The config tests set fields on a default object and include
 * values out of range, which have to be brought into range. The queue tests follow its states: a
 * new queue refuses pushes, open() lets them in, close() lets the consumer take what is left, and
 * cancel() throws it away for good. Second threads appear only where waitForRoom() has to be woken
 * from another side.
 */
#include "common/testmain.h"
#include "media/outputs/encodeconfig.h"
#include "media/outputs/framequeue.h"

#include <QTest>

#include <thread>

using kelm::media::EncodeConfig;
using kelm::media::FrameQueue;

class EncodeConfigTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyframeDistance_data()
    {
        QTest::addColumn<int>("divisor");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("frames");
        // 2 * 59.94 = 119.88 rounds to 120. The test sets no frame rate, so the expected values
        // rest on the defaults of EncodeConfig.
        QTest::addRow("two seconds at 59.94") << 1 << 2.0 << 120;
        QTest::addRow("zero seconds count as 0.1") << 1 << 0.0 << 6;
        // Only every second frame is encoded, so two seconds hold 59.94 frames, rounded to 60.
        QTest::addRow("half rate") << 2 << 2.0 << 60;
        QTest::addRow("divisor 0 counts as 1") << 0 << 2.0 << 120;
        QTest::addRow("negative divisor counts as 1") << -3 << 1.0 << 60;
    }

    void keyframeDistance()
    {
        QFETCH(int, divisor);
        QFETCH(double, seconds);
        QFETCH(int, frames);
        EncodeConfig c;
        c.frameDivisor = divisor;
        c.keyframeSec = seconds;
        QCOMPARE(c.keyframeDistance(), frames);
    }

    void soundEncoders_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("pairs");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("perEncoder");
        QTest::addColumn<int>("encoders");
        QTest::addRow("stereo") << 2 << false << "aac" << 2 << 1;
        QTest::addRow("none counts as one") << 0 << false << "aac" << 1 << 1;
        QTest::addRow("forty count as sixteen") << 40 << false << "pcm_s16le" << 16 << 1;
        // The limit of eight channels belongs to AAC: the same twelve channels stay together for
        // PCM in the next row, and as stereo pairs they need 12 / 2 = 6 encoders.
        QTest::addRow("AAC keeps eight of twelve") << 12 << false << "aac" << 8 << 1;
        QTest::addRow("PCM keeps all twelve") << 12 << false << "pcm_s16le" << 12 << 1;
        QTest::addRow("twelve as stereo pairs") << 12 << true << "aac" << 2 << 6;
        QTest::addRow("pairs of a stereo mix") << 2 << true << "aac" << 2 << 1;
    }

    void soundEncoders()
    {
        QFETCH(int, channels);
        QFETCH(bool, pairs);
        QFETCH(QString, codec);
        QFETCH(int, perEncoder);
        QFETCH(int, encoders);
        EncodeConfig c;
        c.audioChannels = channels;
        c.audioPairTracks = pairs;
        c.audioCodec = codec;
        QCOMPARE(c.channelsPerAudioEncoder(), perEncoder);
        QCOMPARE(c.audioEncoderCount(), encoders);
    }
};

// The queue between the frame tick or the audio thread and a writer: bounded, never blocking
// the producer, every refusal counted.
class FrameQueueTest : public QObject
{
    Q_OBJECT

    // Opens the queue and fills it with pictures up to its limit.
    static void fillWithPictures(FrameQueue &queue)
    {
        queue.open();
        const QImage picture(16, 16, QImage::Format_RGBA8888_Premultiplied);
        for (int i = 0; i < 10; ++i)
            QVERIFY(queue.pushPicture(picture, i));
    }

private Q_SLOTS:
    void refusesAndCountsWhatDoesNotFit()
    {
        FrameQueue queue;
        const QImage picture(16, 16, QImage::Format_RGBA8888_Premultiplied);
        QVERIFY(!queue.pushPicture(picture, 0)); // not open yet: refused, not counted
        fillWithPictures(queue);
        QVERIFY(!queue.pushPicture(picture, 10));
        // 480 frames of two channels at four bytes a sample, 3840 bytes.
        const QByteArray block(480 * 2 * 4, 0);
        int accepted = 0;
        // The limit is checked before a block is added. After 1000 blocks exactly 480000 frames
        // wait, which is still allowed, so block 1001 goes in and the next is refused. That
        // refusal ends the loop and is counted too.
        while (queue.pushSound(block, 480, accepted * 480))
            ++accepted;
        QCOMPARE(accepted, 1001); // accepted while no more than 480000 frames wait
        QVERIFY(!queue.pushSound(block, 480, 0));

        const FrameQueue::Counts counts = queue.counts();
        QCOMPARE(counts.picturesOffered, 11);
        QCOMPARE(counts.picturesDropped, 1);
        QCOMPARE(counts.queuedPictures, 10);
        QCOMPARE(counts.queuedSoundFrames, 1001 * 480);
        // Two blocks were refused, the one that ended the loop and the one pushed after it: 2 *
        // 480 = 960 frames.
        QCOMPARE(counts.soundFramesDropped, 960);
        QCOMPARE(counts.soundBlocksDropped, 2);
    }

    void closeDrainsInOrderThenEnds()
    {
        FrameQueue queue;
        queue.open();
        const QImage picture(16, 16, QImage::Format_RGBA8888_Premultiplied);
        queue.pushPicture(picture, 7);
        queue.pushSound(QByteArray(8, 0), 1, 99);
        // Only the first close() answers true; a repeated call changes nothing and says so.
        QVERIFY(queue.close());
        QVERIFY(!queue.close());
        QVERIFY(!queue.pushPicture(picture, 8));
        FrameQueue::Item item;
        QVERIFY(queue.pop(&item));
        QCOMPARE(item.kind, FrameQueue::Item::Picture);
        QCOMPARE(item.stamp, 7);
        QVERIFY(queue.pop(&item));
        QCOMPARE(item.kind, FrameQueue::Item::Sound);
        QCOMPARE(item.stamp, 99);
        // After the last real item the consumer gets a single End item, and from then on pop()
        // answers false.
        QVERIFY(queue.pop(&item));
        QCOMPARE(item.kind, FrameQueue::Item::End);
        QVERIFY(!queue.pop(&item));
    }

    // An exporter waiting for room wakes when the queue is cancelled, and nothing is left.
    void cancelWakesEveryone()
    {
        FrameQueue queue;
        fillWithPictures(queue);
        // Starts as true, so the false checked below can only have come from waitForRoom().
        bool roomAnswer = true;
        std::thread exporter([&] { roomAnswer = queue.waitForRoom(30000); });
        QThread::msleep(50);
        queue.cancel();
        exporter.join();
        QVERIFY(!roomAnswer);
        FrameQueue::Item item;
        QVERIFY(!queue.pop(&item));
        QCOMPARE(queue.counts().queuedPictures, 0);
        // A cancelled queue stays closed to new items even if it is opened again.
        queue.open();
        QVERIFY(!queue.accepting());
    }

    void waitForRoomReturnsOncePopped()
    {
        FrameQueue queue;
        fillWithPictures(queue);
        QVERIFY(!queue.waitForRoom(10));
        // One pop is enough to make room. It does not matter which thread is first: if the item is
        // already gone, waitForRoom() finds the room at once.
        std::thread consumer([&] {
            FrameQueue::Item item;
            queue.pop(&item);
        });
        QVERIFY(queue.waitForRoom(30000));
        consumer.join();
    }
};

VASK_TEST_CLASS(EncodeConfigTest)
VASK_TEST_CLASS(FrameQueueTest)
#include "tst_encodeconfig.moc"
