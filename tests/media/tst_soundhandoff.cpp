#include "common/testmain.h"

#include "media/outputs/soundhandoff.h"

#include <QTest>

#include <thread>
#include <vector>

using kelm::media::SoundHandoff;

class SoundHandoffTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What a block becomes: the ring's channels taken from the front of each frame, missing
    // ones and null samples as silence, long blocks cut at the slot size with their own times.
    void blocksComeOutAsPushed_data()
    {
        QTest::addColumn<int>("sourceChannels");
        QTest::addColumn<int>("frames");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QList<int>>("slotFrames");
        QTest::addRow("same channels") << 2 << 480 << false << QList<int>{480};
        QTest::addRow("first two of four") << 4 << 480 << false << QList<int>{480};
        QTest::addRow("mono, second channel silent") << 1 << 100 << false << QList<int>{100};
        QTest::addRow("null samples are silence") << 2 << 480 << true << QList<int>{480};
        QTest::addRow("long block split") << 2 << 1100 << false << QList<int>{480, 480, 140};
    }
    void blocksComeOutAsPushed()
    {
        QFETCH(int, sourceChannels);
        QFETCH(int, frames);
        QFETCH(bool, silent);
        QFETCH(QList<int>, slotFrames);
        SoundHandoff ring(2, 480, 1.0);
        std::vector<float> in(size_t(frames) * size_t(sourceChannels));
        for (size_t i = 0; i < in.size(); ++i)
            in[i] = float(i);
        QVERIFY(ring.push(silent ? nullptr : in.data(), sourceChannels, frames, 1000));
        int offset = 0;
        for (const int expected : slotFrames) {
            qint64 time = 0;
            const float *samples = nullptr;
            int count = 0;
            QVERIFY(ring.pop(&time, &samples, &count));
            QCOMPARE(time, 1000 + offset);
            QCOMPARE(count, expected);
            for (int f = 0; f < count; ++f) {
                for (int ch = 0; ch < 2; ++ch) {
                    const bool present = !silent && ch < sourceChannels;
                    const float want = present ? in[size_t(offset + f) * size_t(sourceChannels) + size_t(ch)] : 0.0f;
                    QCOMPARE(samples[f * 2 + ch], want);
                }
            }
            offset += count;
        }
        qint64 time = 0;
        const float *samples = nullptr;
        int count = 0;
        QVERIFY(!ring.pop(&time, &samples, &count));
        QCOMPARE(ring.counts().framesPushed, qint64(frames));
        QCOMPARE(ring.counts().framesDropped, 0);
    }

    // A consumer that stalls: the ring fills, every further block is refused and counted, and
    // once the consumer takes again nothing that was accepted is missing or out of order.
    void stalledConsumerCountsDrops()
    {
        SoundHandoff ring(2, 480, 0.1); // ten slots
        std::vector<float> block(960, 0.5f);
        int accepted = 0;
        for (int i = 0; i < 25; ++i)
            accepted += ring.push(block.data(), 2, 480, qint64(i) * 480) ? 1 : 0;
        QCOMPARE(accepted, 9); // one slot stays free for the consumer's current block
        QCOMPARE(ring.counts().framesDropped, 16 * 480);
        QCOMPARE(ring.counts().blocksDropped, 16);
        qint64 time = 0;
        const float *samples = nullptr;
        int count = 0;
        for (int i = 0; i < accepted; ++i) {
            QVERIFY(ring.pop(&time, &samples, &count));
            QCOMPARE(time, qint64(i) * 480);
        }
        QVERIFY(!ring.pop(&time, &samples, &count));
        QVERIFY(ring.push(block.data(), 2, 480, 99999)); // room again
    }

    // The audio thread and a consumer side by side: every block arrives once, in order, whole.
    void producerAndConsumerOnTwoThreads()
    {
        SoundHandoff ring(2, 480, 0.05);
        constexpr int blocks = 20000;
        std::thread producer([&ring] {
            std::vector<float> block(960);
            for (int i = 0; i < blocks; ++i) {
                std::fill(block.begin(), block.end(), float(i));
                while (!ring.push(block.data(), 2, 480, qint64(i) * 480))
                    std::this_thread::yield();
            }
        });
        int next = 0;
        bool whole = true;
        while (next < blocks) {
            qint64 time = 0;
            const float *samples = nullptr;
            int count = 0;
            if (!ring.pop(&time, &samples, &count)) {
                std::this_thread::yield();
                continue;
            }
            whole = whole && time == qint64(next) * 480 && count == 480 && samples[0] == float(next)
                    && samples[959] == float(next);
            ++next;
        }
        producer.join();
        QVERIFY(whole);
    }
};

VASK_TEST_CLASS(SoundHandoffTest)
#include "tst_soundhandoff.moc"
