/*
 * Writes numbered stereo frames into an audio ring, reads them back and compares the result with
 * worked numbers. The first sample of a read tells which frames were skipped or dropped, and the
 * ring's counters tell how those were accounted for. The tests go from the limits set at
 * construction, through priming, overflow and running dry, to reads that resample slightly to hold
 * the fill near its target. Many of the numbers follow from one rule: a ring stays silent until it
 * holds its target fill, starts with the newest frames of that amount and plays until it runs dry.
 */
#include "audio/audioring.h"
#include "common/testmain.h"

#include <QTest>
#include <vector>

using namespace kelm::audio;

namespace {

// Ring frame n carries n on the left and -n on the right, so a read shows which frames it got.
struct Numbered
{
    // Borrowed, so the ring has to be declared before its source and outlive it.
    AudioRing &ring;
    // Number of the next frame to write. It moves on by the whole count even when the ring drops
    // frames, so a frame's number is its place in everything offered. The largest used, about
    // 101000, is still exact in a float.
    int next = 0;
    void write(int count)
    {
        std::vector<float> block(size_t(count) * 2);
        for (int i = 0; i < count; ++i) {
            block[size_t(2 * i)] = float(next + i);
            block[size_t(2 * i + 1)] = -float(next + i);
        }
        ring.write(block.data(), count);
        next += count;
    }
};

} // namespace

class AudioRingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construction_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("wantCapacity");
        QTest::addColumn<int>("wantTarget");
        QTest::addColumn<int>("wantMax");
        // The capacity is raised to 1, which pulls the target down from 10 and leaves 1 as the one
        // value the maximum can have.
        QTest::addRow("zero capacity") << 0 << 10 << 5 << 1 << 1 << 1;
        QTest::addRow("max past capacity") << 96000 << 2400 << 200000 << 96000 << 2400 << 96000;
        // The maximum gives way to the target, not the other way round: 100 becomes 500.
        QTest::addRow("max below target") << 1000 << 500 << 100 << 1000 << 500 << 500;
    }

    void construction()
    {
        QFETCH(int, capacity);
        QFETCH(int, target);
        QFETCH(int, max);
        AudioRing ring(capacity, target, max);
        QTEST(ring.capacity(), "wantCapacity");
        QTEST(ring.targetFill(), "wantTarget");
        QTEST(ring.maxFill(), "wantMax");
    }

    // ops: a positive n writes n numbered frames, a negative n reads -n frames; the expectations
    // are those of the last read.
    void priming_overflow_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("max");
        QTest::addColumn<QList<int>>("ops");
        QTest::addColumn<int>("returned");
        QTest::addColumn<int>("firstFrame"); // -1: the block is silent
        QTest::addColumn<int>("fill");
        QTest::addColumn<qint64>("written");
        QTest::addColumn<qint64>("read");
        QTest::addColumn<qint64>("dropped");
        QTest::addColumn<qint64>("underruns");
        QTest::addRow("new ring") << 96000 << 2400 << 12000 << QList<int>{-480} << 0 << -1 << 0
                                  << qint64(0) << qint64(0) << qint64(0) << qint64(0);
        // With 2399 of 2400 frames the read returns silence, takes nothing from the ring and
        // counts no underrun.
        QTest::addRow("one short of target") << 96000 << 2400 << 12000 << QList<int>{2399, -480} << 0 << -1
                                             << 2399 << qint64(2399) << qint64(0) << qint64(0) << qint64(0);
        QTest::addRow("target reached") << 96000 << 2400 << 12000 << QList<int>{2399, 1, -480} << 480 << 0
                                        << 1920 << qint64(2400) << qint64(480) << qint64(0) << qint64(0);
        // Without a target fill the ring plays as soon as it holds one frame.
        QTest::addRow("target 0 plays at once") << 1000 << 0 << 1000 << QList<int>{1, -480} << 1 << 0 << 0
                                                << qint64(1) << qint64(1) << qint64(0) << qint64(479);
        // Playback starts with the newest 2400 frames, so 5000 - 2400 = 2600 is the first one
        // heard. The frames skipped on the way are not in the dropped count.
        QTest::addRow("priming skips uncounted") << 96000 << 2400 << 12000 << QList<int>{5000, -480} << 480
                                                 << 2600 << 1920 << qint64(5000) << qint64(480) << qint64(0)
                                                 << qint64(0);
        // The last 96000 frames of the block go in; the 4000 before them count as dropped, not as
        // written. Priming then starts at 100000 - 2400 = 97600.
        QTest::addRow("oversize block") << 96000 << 2400 << 96000 << QList<int>{100000, -480} << 480 << 97600
                                        << 1920 << qint64(96000) << qint64(480) << qint64(4000) << qint64(0);
        // The block's 4000 surplus frames and the 1000 already held make 5000 dropped, and written
        // is 1000 + 96000. The source has reached 101000, hence 101000 - 2400 = 98600.
        QTest::addRow("oversize displaces") << 96000 << 2400 << 96000 << QList<int>{1000, 100000, -480} << 480
                                            << 98600 << 1920 << qint64(97000) << qint64(480) << qint64(5000)
                                            << qint64(0);
        // 800 + 400 overfills the ring by 200, which count as dropped and still as written.
        // Priming then skips to the newest 100 of the 1000 left, so the read starts at 1200 - 100
        // = 1100.
        QTest::addRow("overflow drops oldest") << 1000 << 100 << 1000 << QList<int>{800, 400, -50} << 50 << 1100
                                               << 50 << qint64(1200) << qint64(50) << qint64(200) << qint64(0);
        // Underruns count missing frames, not short reads: 480 - 300 = 180.
        QTest::addRow("runs dry") << 1000 << 300 << 1000 << QList<int>{300, -480} << 300 << 0 << 0 << qint64(300)
                                  << qint64(300) << qint64(0) << qint64(180);
        // The first read skips to the newest 100 frames, runs short by 380 and puts the ring back
        // to priming. The 50 frames that follow are below the target, so the second read is silent
        // and adds no underrun.
        QTest::addRow("primes again after dry") << 1000 << 100 << 1000 << QList<int>{300, -480, 50, -480} << 0
                                                << -1 << 50 << qint64(350) << qint64(100) << qint64(0)
                                                << qint64(380);
        // The fill before the second read is 1920 + 11080 = 13000, over the maximum of 12000. It
        // is cut to the target rather than to the maximum, and unlike the skip at priming the
        // 13000 - 2400 = 10600 frames count as dropped.
        QTest::addRow("cut back above max") << 96000 << 2400 << 12000 << QList<int>{2400, -480, 11080, -480}
                                            << 480 << 11080 << 1920 << qint64(13480) << qint64(960)
                                            << qint64(10600) << qint64(0);
    }

    void priming_overflow()
    {
        QFETCH(int, capacity);
        QFETCH(int, target);
        QFETCH(int, max);
        QFETCH(QList<int>, ops);
        QFETCH(int, firstFrame);
        AudioRing ring(capacity, target, max);
        Numbered source{ring};
        // Room for 480 stereo frames, the longest read in the data rows.
        std::vector<float> out(2 * 480, 7.0f);
        int returned = -1;
        int lastRead = 0;
        for (int op : ops) {
            if (op > 0) {
                source.write(op);
            } else {
                // Refilled before each read, so that samples the read leaves untouched fail the
                // silence checks below instead of passing as zeros.
                std::fill(out.begin(), out.end(), 7.0f);
                returned = ring.read(out.data(), -op);
                lastRead = -op;
            }
        }
        QTEST(returned, "returned");
        if (firstFrame < 0) {
            QVERIFY(std::all_of(out.begin(), out.begin() + 2 * lastRead, [](float v) { return v == 0.0f; }));
        } else {
            QCOMPARE(out[0], float(firstFrame));
            QCOMPARE(out[1], -float(firstFrame));
            // The part after what the ring held is silent.
            for (size_t i = size_t(returned) * 2; i < size_t(lastRead) * 2; ++i)
                QCOMPARE(out[i], 0.0f);
        }
        // The counters cover the whole list of ops, while the returned count and the block are
        // those of the last read.
        const AudioRingStats stats = ring.stats();
        QTEST(stats.fill, "fill");
        QTEST(stats.written, "written");
        QTEST(stats.read, "read");
        QTEST(stats.dropped, "dropped");
        QTEST(stats.underruns, "underruns");
    }

    // Target 2400: priming leaves 1920; a write brings the fill to `fill` before the drifting read.
    void drift_data()
    {
        QTest::addColumn<int>("fill");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("returned");
        QTest::addRow("at target") << 2400 << 1.0 << 480;
        // The correction is a hundredth of the relative error: (2640 - 2400) / 2400 = 0.1 asks for
        // a ratio of 1.001. One read moves the ratio 5 % of the way there from 1.0, to 1.00005.
        QTest::addRow("10 percent above") << 2640 << 1.0 + 0.001 * 0.05 << 480;
        QTest::addRow("50 percent above, at the limit") << 3600 << 1.0 + 0.005 * 0.05 << 480;
        // An error of 1.5 would ask for 1.015, but the correction stops at 0.005, the same as at
        // 50 percent above.
        QTest::addRow("150 percent above, clamped") << 6000 << 1.0 + 0.005 * 0.05 << 480;
        QTest::addRow("50 percent below") << 1200 << 1.0 - 0.005 * 0.05 << 480;
        // With 400 frames for a read of 480 the ring hands over what it has, and the ratio stays
        // at 1.0 although the fill is far below the target.
        QTest::addRow("too few frames: plain read") << 400 << 1.0 << 400;
    }

    void drift()
    {
        QFETCH(int, fill);
        QFETCH(double, ratio);
        AudioRing ring(96000, 2400, 12000);
        Numbered source{ring};
        std::vector<float> out(2 * 2400);
        source.write(2400);
        QCOMPARE(ring.read(out.data(), 480), 480); // plain: primed, fill 1920
        // Drift correction is still off here, so bringing the fill to its value does not move the
        // ratio before the read under test. For a fill of 1200, 720 frames are read away.
        if (fill >= 1920)
            source.write(fill - 1920);
        else
            ring.read(out.data(), 1920 - fill);
        ring.setDriftCorrection(true); // ratio starts at 1.0
        const int start = 480; // the first unread frame when the ring was filled up
        QTEST(ring.read(out.data(), 480), "returned");
        QCOMPARE(ring.ratio(), ratio);
        if (fill >= 1920) {
            // Linear interpolation along the numbered frames: output frame i sits at start + i x ratio.
            QCOMPARE(out[0], float(start));
            // The offset adds up along the block, so its last frame shows the ratio best. At
            // 1.00005 it is 479 x 0.00005 = 0.024 frames, just more than the tolerance, so a read
            // at ratio 1.0 would fail.
            QVERIFY(qAbs(out[2 * 479] - float(start + 479 * ratio)) < 0.02f);
        }
    }

    void ratio_decays_towards_one()
    {
        AudioRing ring(96000, 2400, 96000);
        ring.lockDriftCorrection(true);
        Numbered source{ring};
        std::vector<float> out(2 * 480);
        source.write(2400);
        ring.read(out.data(), 480);
        source.write(2640 - 1920); // 10 percent above the target
        ring.read(out.data(), 480);
        const double raised = ring.ratio();
        QVERIFY(raised > 1.0);
        // Refill to exactly the target: the error is 0 and the ratio moves 5 % of the way back.
        const int fill = ring.stats().fill;
        // A read at a ratio other than 1.0 need not take exactly 480 frames, so the refill is
        // worked out from the fill the ring reports.
        QVERIFY(fill < 2400);
        source.write(2400 - fill);
        ring.read(out.data(), 480);
        // From 1.00005, for example, the ratio falls to 1.0000475, not straight to 1.0.
        QVERIFY(qAbs(ring.ratio() - (raised + (1.0 - raised) * 0.05)) < 1e-12);
    }

    void drift_mode_switches()
    {
        AudioRing ring(96000, 2400, 12000);
        ring.setDriftCorrection(true);
        QVERIFY(ring.driftCorrection());
        ring.setDriftCorrection(false);
        QVERIFY(!ring.driftCorrection());
        // Locking also sets the mode: correction was off just before, and is found on below.
        ring.lockDriftCorrection(true);
        ring.setDriftCorrection(false);
        QVERIFY(ring.driftCorrection()); // a locked ring keeps its mode
    }

    // Nothing is read before the clear, so the ring has not started playing, and the read after it
    // waits for a first frame instead of counting 480 underruns.
    void clear_keeps_counters()
    {
        AudioRing ring(1000, 0, 1000);
        Numbered source{ring};
        source.write(600);
        ring.clear();
        std::vector<float> out(2 * 480);
        QCOMPARE(ring.read(out.data(), 480), 0);
        const AudioRingStats stats = ring.stats();
        QCOMPARE(stats.written, qint64(600));
        QCOMPARE(stats.fill, 0);
        QCOMPARE(stats.underruns, qint64(0));
    }
};

VASK_TEST_CLASS(AudioRingTest)
#include "tst_audioring.moc"
