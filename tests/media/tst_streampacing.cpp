/*
 * Checks the two halves of stream pacing with made-up times, so no test sleeps or depends on the
 * machine's speed. The clock turns a sender's time stamps into due times on the local clock, and
 * the queues hold pictures and sound until those times come. Tables drive the clock and the queue
 * limit; the queue tests push items with known due times and look at what is left, dropped or
 * handed out.
 */
#include "common/testmain.h"
#include "media/streampacing.h"

#include <QTest>

using namespace kelm::media;

namespace {

// One step of the clock: time stamp, steady-clock now, the due time and re-anchor expected.
struct ClockStep
{
    qint64 t;
    qint64 now;
    qint64 due;
    bool reanchored;
};

QueuedPicture picture(qint64 due, bool key)
{
    QueuedPicture p;
    p.dueMs = due;
    p.key = key;
    return p;
}

// The due times of what the queue holds, in order.
QList<qint64> dues(StreamPictureQueue &queue)
{
    QList<qint64> out;
    // The largest possible time makes everything due, so this also empties the queue;
    // fullQueueDropsWholeRuns relies on that between its two halves.
    for (const QueuedPicture &p : queue.takeDue(std::numeric_limits<qint64>::max()))
        out << p.dueMs;
    return out;
}

} // namespace

// Lets the step lists travel through a test data column; it must stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(QList<ClockStep>)

class StreamPacingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clockFollowsTheSender_data()
    {
        QTest::addColumn<int>("bufferMs");
        QTest::addColumn<QList<ClockStep>>("steps");
        QTest::addRow("first item waits for the buffer") << 300 << QList<ClockStep>{{1000, 5000, 5300, false}};
        QTest::addRow("without a buffer the first item is due at once") << 0 << QList<ClockStep>{{1000, 5000, 5000, false}};
        QTest::addRow("later items follow their time stamps")
            << 300 << QList<ClockStep>{{0, 1000, 1300, false}, {40, 1010, 1340, false}, {80, 1030, 1380, false}};
        // The new anchor is now plus the buffer, 1040 + 300 = 1340, and the flag stays false: a
        // jump in the time stamps is not reported as a re-anchor.
        QTest::addRow("a jump 10 s ahead anchors afresh without a pause")
            << 300 << QList<ClockStep>{{0, 1000, 1300, false}, {10000, 1040, 1340, false}, {10040, 1080, 1380, false}};
        QTest::addRow("a jump 2 s back anchors afresh")
            << 300 << QList<ClockStep>{{5000, 1000, 1300, false}, {3000, 1040, 1340, false}};
        // By its stamp the second item was due at 1340, which is 660 ms ago at 2000. The third
        // follows the new anchor: 2000 + 40.
        QTest::addRow("more than 500 ms late: due now, later ones from there")
            << 300 << QList<ClockStep>{{0, 1000, 1300, false}, {40, 2000, 2000, true}, {80, 2010, 2040, false}};
        // From the second item on, each is due 200 ms after it arrives. The last would be due at
        // 6200 by its stamp and comes out at 6000, without the flag.
        QTest::addRow("a lead kept for a whole 2 s window is taken out")
            << 0
            << QList<ClockStep>{{0, 1000, 1000, false},    {1200, 2000, 2200, false}, {2200, 3000, 3200, false},
                                {3200, 4000, 4200, false}, {4200, 5000, 5200, false}, {5200, 6000, 6000, false}};
        // By its stamp the second item would be due at 4300, 3290 ms ahead and over the 1800
        // allowed.
        QTest::addRow("further ahead than the buffer and 1.5 s: due now")
            << 300 << QList<ClockStep>{{0, 1000, 1300, false}, {3000, 1010, 1010, true}, {3040, 1020, 1050, false}};
    }
    void clockFollowsTheSender()
    {
        QFETCH(int, bufferMs);
        QFETCH(QList<ClockStep>, steps);
        StreamClock clock;
        for (const ClockStep &step : steps) {
            // Starts as the opposite of what is expected, so a call that leaves the flag unwritten
            // fails too.
            bool reanchored = !step.reanchored;
            QCOMPARE(clock.due(step.t, step.now, bufferMs, &reanchored), step.due);
            QCOMPARE(reanchored, step.reanchored);
        }
    }

    // Enough room for every picture of the buffer and the clock's slack, whatever the frame rate.
    void pictureQueueHoldsTheWholeBuffer_data()
    {
        QTest::addColumn<int>("bufferMs");
        QTest::addColumn<double>("fps");
        QTest::addColumn<int>("limit");
        // The limits work out as buffer plus 1500 ms at the frame rate, rounded up, plus 8: here
        // 1800 ms at 60 fps is 108, and 116 with the 8. The last row is clamped to 10 s and 240
        // fps: 2760 + 8.
        QTest::addRow("300 ms at 60 fps") << 300 << 60.0 << 116;
        QTest::addRow("10 s at 60 fps") << 10000 << 60.0 << 698;
        QTest::addRow("10 s at 59.94 fps") << 10000 << 59.94 << 698;
        QTest::addRow("unknown rate counts as 60") << 0 << 0.0 << 98;
        QTest::addRow("slow stream keeps a floor") << 0 << 5.0 << 16;
        QTest::addRow("out of range values are clamped") << 20000 << 1000.0 << 2768;
    }
    void pictureQueueHoldsTheWholeBuffer()
    {
        QFETCH(int, bufferMs);
        QFETCH(double, fps);
        QFETCH(int, limit);
        QCOMPARE(streamPictureQueueLimit(bufferMs, fps), limit);
        // A sender that keeps pace fills the queue to the buffer and the slack, and loses nothing.
        StreamPictureQueue queue;
        queue.setLimit(limit);
        const double rate = fps > 0 ? std::clamp(fps, 1.0, 240.0) : 60.0;
        // Repeats the clamping of the limit but rounds down and leaves out the spare places, so
        // 108 pictures go into a limit of 116.
        const int held = int((std::min(bufferMs, 10000) + 1500) * rate / 1000);
        for (int i = 0; i < held; ++i)
            queue.push(picture(i, i % 30 == 0));
        QCOMPARE(queue.dropped(), 0);
        QCOMPARE(queue.size(), held);
    }

    void fullQueueDropsWholeRuns()
    {
        StreamPictureQueue queue;
        queue.setLimit(5);
        // K n n K n | K: the oldest run goes up to the next key picture.
        for (const auto &[due, key] : std::initializer_list<std::pair<int, bool>>{
                 {1, true}, {2, false}, {3, false}, {4, true}, {5, false}, {6, true}})
            queue.push(picture(due, key));
        QCOMPARE(dues(queue), (QList<qint64>{4, 5, 6}));
        QCOMPARE(queue.dropped(), 3);

        // No key picture to restart from: everything goes and the queue waits for the next one.
        for (int due = 10; due < 16; ++due)
            queue.push(picture(due, due == 10));
        QVERIFY(queue.empty());
        queue.push(picture(20, false));
        QVERIFY(queue.empty());
        queue.push(picture(21, true));
        queue.push(picture(22, false));
        QCOMPARE(dues(queue), (QList<qint64>{21, 22}));
    }

    void takesOnlyWhatFellDue()
    {
        StreamPictureQueue pictures;
        pictures.setLimit(16);
        for (qint64 due : {10, 20, 30})
            pictures.push(picture(due, true));
        QCOMPARE(pictures.takeDue(5).size(), size_t(0));
        // A picture due exactly now is taken, and taking removes it: 10 and 20 go, 30 stays.
        QCOMPARE(pictures.takeDue(20).size(), size_t(2));
        QCOMPARE(pictures.frontDue(), 30);

        // Sound has no key pictures to respect, so overflow costs just the oldest items: 0 to 4
        // go, and taking up to 7 yields 5, 6 and 7.
        StreamSoundQueue sound;
        for (int i = 0; i < StreamSoundQueue::kLimit + 5; ++i)
            sound.push(QueuedSound{i, {}});
        QCOMPARE(sound.size(), StreamSoundQueue::kLimit);
        QCOMPARE(sound.frontDue(), 5); // the oldest went
        const std::vector<QueuedSound> due = sound.takeDue(7);
        QCOMPARE(due.size(), size_t(3));
        QCOMPARE(due.front().dueMs, 5);
    }
};

VASK_TEST_CLASS(StreamPacingTest)
#include "tst_streampacing.moc"
