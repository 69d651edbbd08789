/*
 * Checks how frame times turn into frame indexes and how sound blocks are placed into one
 * recording part. Each data-driven test reads rows of inputs and expected results, while the last
 * test walks through one sequence by hand. For sound, blocks whose samples carry their own
 * positions go into a part's pending queue, draining passes them to a recording callback, and the
 * runs it noted are compared with the expected ones. A part needs its origin set before draining
 * moves anything, and sound past the split point ends up in its carry queue.
 */
#include "common/testmain.h"

#include "media/outputs/recordingtimeline.h"

#include <QTest>

using namespace kelm::media;

namespace {

constexpr qint64 kInterval = 1000000000 / 60; // ns at 60 frames per second

// A block whose every frame holds its own sample position, so what is written can be traced.
SoundBlock tracedBlock(qint64 time, qint64 frames)
{
    // Eight bytes per frame is two 32-bit floats, one per channel. The buffer starts
    // uninitialized, which is fine because the loop sets both samples of every frame.
    SoundBlock block{time, QByteArray(qsizetype(frames) * 8, Qt::Uninitialized)};
    auto *out = reinterpret_cast<float *>(block.frames.data());
    // Floats hold whole numbers exactly up to 16777216, far above the largest position used here
    // (337959), so comparing samples for equality is reliable.
    for (qint64 i = 0; i < frames; ++i)
        out[2 * i] = out[2 * i + 1] = float(time + i);
    return block;
}

// What a part hands on, as runs of (position, frames, first value; -1 for silence).
struct Written
{
    QList<QList<qint64>> runs;
    PartSound::Write write()
    {
        // The lambda captures this, so the Written object must stay alive and in place while the
        // callback is in use.
        return [this](const QByteArray &frames, qint64 position) {
            const auto *in = reinterpret_cast<const float *>(frames.constData());
            const qint64 count = frames.size() / 8;
            // All samples are checked, not just the first: a traced block at position 0 begins
            // with 0.0 yet is not silence.
            const bool silent = std::all_of(in, in + count * 2, [](float v) { return v == 0.0f; });
            runs << QList<qint64>{position, count, silent ? -1 : qint64(in[0])};
        };
    }
};

using Runs = QList<QList<qint64>>;

} // namespace

class RecordingTimelineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Frame times as multiples of the 60 fps interval, and the indexes and skips they give.
    void frameIndexes_data()
    {
        QTest::addColumn<QList<double>>("times");
        QTest::addColumn<QList<qint64>>("indexes");
        QTest::addColumn<QList<qint64>>("skipped");
        QTest::addRow("on time") << QList<double>{0, 1, 2, 3} << QList<qint64>{0, 1, 2, 3} << QList<qint64>{0, 0, 0, 0};
        // The first frame takes the nearest slot, so 0.6 gives index 1, and the slot before it
        // does not count as skipped.
        QTest::addRow("first frame late") << QList<double>{0.6, 1.6} << QList<qint64>{1, 2} << QList<qint64>{0, 0};
        QTest::addRow("2.3 intervals past the last slot") << QList<double>{0, 1, 3.3, 4.3}
                                                          << QList<qint64>{0, 1, 3, 4} << QList<qint64>{0, 0, 1, 0};
        // One frame 0.6 late keeps the next index (1.6 gives 1). A second late one in a row moves
        // on: 2.6 gives 3 and slot 2 is counted as skipped.
        QTest::addRow("two frames 0.6 late") << QList<double>{0, 1.6, 2.6, 3.6}
                                             << QList<qint64>{0, 1, 3, 4} << QList<qint64>{0, 0, 1, 0};
        QTest::addRow("one frame 0.6 late") << QList<double>{0, 1.6, 2.0, 3.0}
                                            << QList<qint64>{0, 1, 2, 3} << QList<qint64>{0, 0, 0, 0};
        QTest::addRow("early frames still advance") << QList<double>{0, 0.2, 0.4} << QList<qint64>{0, 1, 2}
                                                    << QList<qint64>{0, 0, 0};
    }
    void frameIndexes()
    {
        QFETCH(QList<double>, times);
        QFETCH(QList<qint64>, indexes);
        QFETCH(QList<qint64>, skipped);
        FrameIndexState state;
        for (int i = 0; i < times.size(); ++i) {
            // Starting at -1 shows that the call writes the skip count even when it is zero.
            qint64 skip = -1;
            QCOMPARE(nextFrameIndex(state, qint64(times[i] * kInterval), 60.0, &skip), indexes[i]);
            QCOMPARE(skip, skipped[i]);
            QCOMPARE(state.lastIndex, indexes[i]);
        }
    }

    // Blocks on the sample clock against a part with origin 1000 and split point 3000.
    void soundPlacement_data()
    {
        // A split of -1 stands for no split point. The written column is an end position on the
        // sample clock, not a count: 380 frames from origin 1000 give 1380.
        QTest::addColumn<qint64>("split");
        QTest::addColumn<bool>("final");
        QTest::addColumn<QList<QList<qint64>>>("blocks"); // (time, frames)
        QTest::addColumn<Runs>("expected");
        QTest::addColumn<qint64>("written");
        QTest::addColumn<Runs>("carried"); // (time, frames)
        QTest::addRow("straddles the origin") << qint64(-1) << false << Runs{{900, 480}}
                                              << Runs{{1000, 380, 1000}} << qint64(1380) << Runs{};
        QTest::addRow("hole filled with silence") << qint64(-1) << false << Runs{{1000, 480}, {2000, 480}}
                                                  << Runs{{1000, 480, 1000}, {1480, 520, -1}, {2000, 480, 2000}}
                                                  << qint64(2480) << Runs{};
        QTest::addRow("overlap gives only the new frames") << qint64(-1) << false << Runs{{1000, 480}, {1200, 480}}
                                                           << Runs{{1000, 480, 1000}, {1480, 200, 1480}}
                                                           << qint64(1680) << Runs{};
        // At 48000 samples per second the hole is 336000 frames but only 240000 are filled. The
        // next block still keeps its own position, leaving a gap in positions after the silence.
        QTest::addRow("seven second hole gets five seconds")
            << qint64(-1) << false << Runs{{1000, 480}, {1480 + 336000, 480}}
            << Runs{{1000, 480, 1000}, {1480, 240000, -1}, {1480 + 336000, 480, 1480 + 336000}}
            << qint64(1480 + 336480) << Runs{};
        QTest::addRow("split point cuts a block") << qint64(3000) << false << Runs{{2800, 480}}
                                                  << Runs{{1000, 1800, -1}, {2800, 200, 2800}} << qint64(3000)
                                                  << Runs{{3000, 280}};
        // The split position itself belongs to the next part, so a block starting at exactly 3000
        // is carried whole. Without the final flag no silence is added up to the split.
        QTest::addRow("block after the split is carried") << qint64(3000) << false << Runs{{3000, 480}, {3480, 480}}
                                                          << Runs{} << qint64(1000)
                                                          << Runs{{3000, 480}, {3480, 480}};
        QTest::addRow("closing part padded to its split") << qint64(3000) << true << Runs{{1000, 480}}
                                                          << Runs{{1000, 480, 1000}, {1480, 1520, -1}} << qint64(3000)
                                                          << Runs{};
        // The distance to the split is 96001 frames, one more than two seconds, so the part ends
        // at 1480.
        QTest::addRow("no padding beyond two seconds") << qint64(1480 + 96001) << true << Runs{{1000, 480}}
                                                       << Runs{{1000, 480, 1000}} << qint64(1480) << Runs{};
    }
    void soundPlacement()
    {
        QFETCH(qint64, split);
        QFETCH(bool, final);
        QFETCH(QList<QList<qint64>>, blocks);
        QFETCH(Runs, expected);
        QFETCH(qint64, written);
        QFETCH(Runs, carried);
        PartSound part;
        part.splitSample = split;
        for (const QList<qint64> &b : blocks)
            part.pendingAudio.push_back(tracedBlock(b[0], b[1]));
        Written out;
        part.drainAudio(final, out.write()); // no origin yet: nothing moves
        QCOMPARE(out.runs, Runs{});
        QCOMPARE(part.pendingAudio.size(), size_t(blocks.size()));
        part.audioOrigin = 1000;
        part.drainAudio(final, out.write());
        QCOMPARE(out.runs, expected);
        QCOMPARE(part.audioWritten, written);
        QVERIFY(part.pendingAudio.empty());
        Runs carriedRuns;
        for (const SoundBlock &b : part.carryAudio)
            carriedRuns << QList<qint64>{b.time, b.frameCount()};
        QCOMPARE(carriedRuns, carried);
        // The samples must be cut along with the time: of the block at 2800, the carried 280
        // frames have to begin with value 3000, not 2800.
        if (!part.carryAudio.empty())
            QCOMPARE(reinterpret_cast<const float *>(part.carryAudio.front().frames.constData())[0],
                     float(part.carryAudio.front().time));
    }

    // A split point moved later takes the carried sound back, in order, before newer blocks.
    void laterSplitTakesCarriedSoundBack()
    {
        PartSound part;
        part.audioOrigin = 0;
        part.splitSample = 1000;
        part.pendingAudio.push_back(tracedBlock(0, 1200));
        // The first drain writes 0 to 999 and carries the 200 frames from 1000.
        Written out;
        part.drainAudio(false, out.write());
        QCOMPARE(part.carryAudio.size(), size_t(1));
        part.pendingAudio.push_back(tracedBlock(1200, 480));
        part.splitSample = 2000;
        // Carried sound has to go ahead of the block at 1200. Behind it, the range from 1000 would
        // be filled with silence first and the real sound then dropped as overlap.
        part.returnCarried();
        QVERIFY(part.carryAudio.empty());
        part.drainAudio(false, out.write());
        // The extra parentheses keep the preprocessor from splitting the braced list at its
        // commas.
        QCOMPARE(out.runs, (Runs{{0, 1000, 0}, {1000, 200, 1000}, {1200, 480, 1200}}));
        QCOMPARE(part.audioWritten, qint64(1680));
    }
};

// A Q_OBJECT class defined in a .cpp file needs its generated moc code included after the class
// definition.
VASK_TEST_CLASS(RecordingTimelineTest)
#include "tst_recorder_timeline.moc"
