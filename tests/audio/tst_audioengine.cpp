// The audio engine's clock, mix loop and route taps. Most cases drive the loop by hand with clock
// readings on an engine that is not started; the last ones run the real audio thread with devices off.
#include "audio/audioengine.h"
#include "audio/audiothreadpriority.h"
#include "audiotestsignals.h"
#include "common/testmain.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace kelm;
using namespace kelm::audio;
using media::AudioEngine;

namespace {

AudioRoute busRoute(const QList<int> &buses)
{
    AudioRoute route;
    route.buses = buses;
    return route;
}

// Samples are interleaved, so the vector holds `channels` times the number of frames. `time` is
// the sample time of the first frame.
struct Block
{
    std::vector<float> samples;
    int channels = 0;
    qint64 time = 0;
};

// Keeps what a tap receives.
struct Recorder
{
    std::vector<Block> blocks;
    media::TapBlockCallback stereo()
    {
        // Copies the samples, so they stay readable after the callback has returned. The lambda
        // holds `this`: the Recorder must neither move nor be destroyed while the engine may still
        // mix with the tap in place.
        return [this](const float *s, int frames, qint64 t) {
            blocks.push_back({std::vector<float>(s, s + 2 * frames), 2, t});
        };
    }
    media::RouteTapCallback route()
    {
        // The width of a route tap depends on its route, so the channel count handed over sizes
        // the copy.
        return [this](const float *s, int channels, int frames, qint64 t) {
            blocks.push_back({std::vector<float>(s, s + channels * frames), channels, t});
        };
    }
};

// One DC input: left at `left`, right at `right`, sent to `mix`; it plays from its first block.
void addDc(AudioEngine &engine, QHash<QUuid, InputMixParams> &params, const QUuid &key, int mix, float left,
           float right, int blocks)
{
    auto ring = engine.mixer().addInputBuffered(key, QStringLiteral("dc"), 0, ringCapacity, false);
    std::vector<float> block(size_t(blockFrames) * 2);
    for (int i = 0; i < blockFrames; ++i) {
        block[size_t(2 * i)] = left;
        block[size_t(2 * i + 1)] = right;
    }
    // The ring gets this many blocks and no more, so a caller must ask for at least as many as it
    // will mix: a case that drives the clock to 960 needs two.
    for (int b = 0; b < blocks; ++b)
        ring->write(block.data(), blockFrames);
    // The entry is just collected here. The caller passes the whole hash to setInputParams after
    // its last addDc, and until then the mixer has not been told where the input goes.
    params.insert(key, vasktest::sendTo(mix));
}

// A counter signal: sample k of the input is (k mod 4800) / 9600, so a lost or repeated block shows
// as a step of 0.05 instead of 1/9600.
std::vector<float> counterFrames(qint64 start, int frames)
{
    std::vector<float> out(size_t(frames) * 2);
    // The remainder is taken on integers before the division, so values are as exact at a late
    // start as at 0. Sample 4799 is 4799/9600 and sample 4800 is 0 again, a drop of about 0.5 that
    // the checking loop has to allow for.
    for (int i = 0; i < frames; ++i)
        out[size_t(2 * i)] = out[size_t(2 * i + 1)] = float((start + i) % 4800) / 9600.0f;
    return out;
}

} // namespace

class AudioEngineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blocks_follow_the_clock_data()
    {
        QTest::addColumn<QList<qint64>>("ticks");  // clock readings, in order
        QTest::addColumn<QList<qint64>>("times");  // sample times of the blocks mixed
        QTest::addColumn<qint64>("glitches");
        // A block is mixed once all of its 480 frames are due; at 240 half of them still lie
        // ahead.
        QTest::addRow("5 ms mixes nothing") << QList<qint64>{240} << QList<qint64>{} << qint64(0);
        QTest::addRow("10 ms mixes one block") << QList<qint64>{240, 480} << QList<qint64>{0} << qint64(0);
        // 1500 / 480 is 3 with 60 frames over: one call mixes three blocks, and the 60 frames wait
        // for a later reading.
        QTest::addRow("a late tick mixes what is due") << QList<qint64>{1500} << QList<qint64>{0, 480, 960}
                                                       << qint64(0);
        QList<qint64> hundred;
        for (int i = 0; i < 100; ++i)
            hundred << qint64(i) * 480;
        // A backlog of exactly 48000 frames is still caught up in full, as 100 blocks of 480.
        QTest::addRow("exactly one second due") << QList<qint64>{48000} << hundred << qint64(0);
        // Past one second the backlog is dropped and counts as one glitch. A single block that
        // ends at the reading is mixed, 48001 - 480 = 47521, so block times need not be multiples
        // of 480 after a skip. The next row does the same sum: 72960 - 480 = 72480, and the
        // reading 73440 then brings the block at 72960.
        QTest::addRow("one frame more skips") << QList<qint64>{48001} << QList<qint64>{47521} << qint64(1);
        // Blocked 1.5 s after two blocks: one glitch, one block, then on in real time from there.
        QTest::addRow("blocked for 1.5 s") << QList<qint64>{960, 960 + 72000, 960 + 72000 + 480}
                                           << QList<qint64>{0, 480, 72480, 72960} << qint64(1);
    }

    void blocks_follow_the_clock()
    {
        QFETCH(QList<qint64>, ticks);
        QFETCH(QList<qint64>, times);
        QFETCH(qint64, glitches);
        AudioEngine engine;
        QList<qint64> seen;
        // A failing QCOMPARE in here leaves the lambda, not the test. The time is then missing
        // from `seen`, so the comparison after the loop fails as well.
        engine.addBusTap([&seen](const float *, int frames, qint64 t) {
            QCOMPARE(frames, blockFrames);
            seen << t;
        }, 0);
        // The engine is not started, so the taps run inside this call on the test's own thread and
        // `seen` needs no lock.
        for (qint64 now : std::as_const(ticks))
            engine.mixDueBlocks(now);
        QCOMPARE(seen, times);
        QCOMPARE(engine.outputStatus().mixingErrors, glitches);
        // Skipped frames do not count as mixed: the row blocked for 1.5 s ends at 4 * 480 = 1920
        // although its clock reads 73440.
        QCOMPARE(engine.outputStatus().framesMixed, qint64(times.size()) * blockFrames);
    }

    void never_started()
    {
        {
            AudioEngine engine; // destroyed without touching the thread
        }
        AudioEngine engine;
        engine.setOutputRouting(OutputRouting());
        const media::AudioEngineStatus status = engine.outputStatus();
        QVERIFY(!status.running);
        QVERIFY(status.outputs.isEmpty());
        QCOMPARE(engine.currentSampleTime(), qint64(0));
    }

    void second_start_keeps_the_clock()
    {
        AudioEngine engine;
        // Has to come before start(), so that the audio thread comes up without opening a device.
        engine.setOutputsDisabled(true);
        engine.start(QStringLiteral("none"));
        QTest::qWait(50);
        const qint64 before = engine.currentSampleTime();
        // Sample time runs at 48 frames per millisecond, so a wait of 50 ms must have moved it by
        // at least 2400.
        QVERIFY(before >= 2400);
        engine.start(QStringLiteral("none"));
        // Had the second start() set the clock back, the reading would begin again near 0, below
        // the 2400 or more seen before.
        QVERIFY(engine.currentSampleTime() >= before);
        QVERIFY(engine.outputStatus().running);
    }

    void tap_ids_count_up()
    {
        AudioEngine engine;
        const auto none = [](const float *, int, qint64) {};
        // The four ways to add a tap share one counter that begins at 1. This leaves 0 free to
        // mean that nothing was registered, as addRouteTap uses it.
        QCOMPARE(engine.addBusTap(none, 0), 1);
        QCOMPARE(engine.insertTap(busRoute({0, 1}), [](const float *, int, int, qint64) {}), 2);
        QCOMPARE(engine.addInputTap(QUuid::createUuid(), none, 0), 3);
        // Removing the same tap twice, or an id that was not given out, must be harmless and must
        // not disturb the counter.
        engine.removeRouteTap(2);
        engine.removeRouteTap(2);
        engine.removeRouteTap(0);
        // The result is 4 and not the freed 2. Since ids are not reused here, a late removal with
        // an old id cannot hit a newer tap.
        QCOMPARE(engine.addMixMinusTap(QUuid::createUuid(), 1, none), 4);
    }

    // What each kind of tap hands over for one mixed block.
    void tap_layouts_data()
    {
        QTest::addColumn<QList<int>>("buses");
        QTest::addColumn<QList<float>>("frame"); // the first frame delivered
        // Master carries 0.1/0.2, bus A 0.3/0.4, bus C 0.5/0.6, Headphones follow Master.
        QTest::addRow("two buses side by side") << QList<int>{1, 3} << QList<float>{0.3f, 0.4f, 0.5f, 0.6f};
        // Bus 9 lies above the last one and comes out as Headphones, -1 as Master. With Headphones
        // following Master, both pairs read 0.1/0.2.
        QTest::addRow("out of range: headphones and master") << QList<int>{9, -1}
                                                             << QList<float>{0.1f, 0.2f, 0.1f, 0.2f};
        // The order of the list is kept too: bus 3 twice and then Master gives six channels,
        // neither sorted nor merged.
        QTest::addRow("repeats kept") << QList<int>{3, 3, 0} << QList<float>{0.5f, 0.6f, 0.5f, 0.6f, 0.1f, 0.2f};
    }

    void tap_layouts()
    {
        QFETCH(QList<int>, buses);
        QFETCH(QList<float>, frame);
        AudioEngine engine;
        QHash<QUuid, InputMixParams> params;
        addDc(engine, params, QUuid::createUuid(), 0, 0.1f, 0.2f, 2);
        addDc(engine, params, QUuid::createUuid(), 1, 0.3f, 0.4f, 2);
        addDc(engine, params, QUuid::createUuid(), 3, 0.5f, 0.6f, 2);
        engine.mixer().setInputParams(params, MasterMixParams());
        engine.mixer().setBusParams(vasktest::openBuses(), MonitorMixParams());
        Recorder rec;
        engine.insertTap(busRoute(buses), rec.route());
        engine.mixDueBlocks(480); // ramps from silence
        engine.mixDueBlocks(960);
        QCOMPARE(rec.blocks.size(), size_t(2));
        // The second block is checked because the gains have reached their full value by then.
        const Block &b = rec.blocks[1];
        QCOMPARE(b.channels, int(frame.size()));
        QCOMPARE(b.samples.size(), size_t(frame.size()) * blockFrames);
        // Looks at the first and the last frame, so a level that still moves within the block is
        // caught. With four channels the last frame, 479, begins at sample 479 * 4 = 1916.
        for (int f : {0, blockFrames - 1})
            for (qsizetype c = 0; c < frame.size(); ++c)
                QCOMPARE(b.samples[size_t(f * frame.size() + c)], frame[c]);
    }

    void route_taps_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("withInput");
        QTest::addColumn<bool>("withCallback");
        QTest::addColumn<int>("channels"); // 0: nothing registered
        QTest::addColumn<float>("left");   // first sample of the second block
        QTest::addRow("one bus") << "BusA" << false << true << 2 << 0.3f;
        QTest::addRow("three mixes") << "MAB" << false << true << 6 << 0.1f;
        // An input in the route wins over its buses: two channels arrive instead of the six that
        // MAB alone gives.
        QTest::addRow("an input and buses: the input") << "MAB" << true << true << 2 << 0.7f;
        QTest::addRow("no callback") << "Master" << false << false << 0 << 0.0f;
        QTest::addRow("empty route") << "None" << false << true << 0 << 0.0f;
    }

    void route_taps()
    {
        QFETCH(QString, route);
        QFETCH(bool, withInput);
        QFETCH(bool, withCallback);
        QFETCH(int, channels);
        QFETCH(float, left);
        AudioEngine engine;
        QHash<QUuid, InputMixParams> params;
        const QUuid tapped = QUuid::createUuid();
        addDc(engine, params, QUuid::createUuid(), 0, 0.1f, 0.2f, 2);
        addDc(engine, params, QUuid::createUuid(), 1, 0.3f, 0.4f, 2);
        // Sent to mix 5, which none of the routes names, so a reading of 0.7 can come only from
        // the input tap and not from a bus that carries the same sound.
        addDc(engine, params, tapped, 5, 0.7f, 0.8f, 2);
        engine.mixer().setInputParams(params, MasterMixParams());
        engine.mixer().setBusParams(vasktest::openBuses(), MonitorMixParams());
        AudioRoute r = parseAudioRoute(route, 16);
        if (withInput)
            r.input = tapped;
        Recorder rec;
        const int id = media::addRouteTap(engine, r, withCallback ? rec.route() : media::RouteTapCallback());
        // A route without buses or input, or a missing callback, must give id 0. Otherwise the
        // caller gets a real id to remove the tap with.
        QCOMPARE(id != 0, channels != 0);
        // One reading of 960 mixes both blocks, the ramp in blocks[0] and the full level in
        // blocks[1].
        engine.mixDueBlocks(960);
        if (channels == 0) {
            QVERIFY(rec.blocks.empty());
            return;
        }
        QCOMPARE(rec.blocks.size(), size_t(2));
        QCOMPARE(rec.blocks[1].channels, channels);
        // The first sample is the left side of the first mix in the route, so MAB reads Master's
        // 0.1.
        QCOMPARE(rec.blocks[1].samples.front(), left);
    }

    void parse_audio_route_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QList<int>>("buses");
        QTest::addRow("none") << "None" << 2 << QList<int>{};
        QTest::addRow("none with blanks") << "  none " << 2 << QList<int>{};
        QTest::addRow("headphones") << "Headphones" << 2 << QList<int>{8};
        QTest::addRow("bus c") << "busc" << 2 << QList<int>{3};
        QTest::addRow("bus alone is master") << "Bus" << 2 << QList<int>{0};
        // Text that names no mix falls back to Master. Among these rows only "None" gives an empty
        // route.
        QTest::addRow("unknown is master") << "xyz" << 2 << QList<int>{0};
        QTest::addRow("MAB on 16") << "MAB" << 16 << QList<int>{0, 1, 2};
        // Each mix takes two channels, so four channels have room for two mixes and the end of the
        // list is cut off, here bus B.
        QTest::addRow("MAB on 4") << "MAB" << 4 << QList<int>{0, 1};
        QTest::addRow("all on stereo") << "MABCDEFG" << 2 << QList<int>{0};
        // With no channels the count would come to zero mixes, but the first one named is kept,
        // here bus A.
        QTest::addRow("no capacity keeps one") << "AB" << 0 << QList<int>{1};
    }

    void parse_audio_route()
    {
        QFETCH(QString, text);
        QFETCH(int, channels);
        QFETCH(QList<int>, buses);
        const AudioRoute route = parseAudioRoute(text, channels);
        QCOMPARE(route.buses, buses);
        QVERIFY(route.input.isNull());
        QCOMPARE(route.isEmpty(), buses.isEmpty());
    }

    void mix_minus_taps()
    {
        AudioEngine engine;
        QHash<QUuid, InputMixParams> params;
        const QUuid guest = QUuid::createUuid();
        // The guest and the second input share bus A at 0.25 and 0.5. These values and their sum
        // are exact in binary, so the whole bus reads 0.75 and the bus without the guest 0.5.
        addDc(engine, params, guest, 1, 0.25f, 0.25f, 6);
        addDc(engine, params, QUuid::createUuid(), 1, 0.5f, 0.5f, 6);
        engine.mixer().setInputParams(params, MasterMixParams());
        engine.mixer().setBusParams(vasktest::openBuses(), MonitorMixParams());
        Recorder minus, single;
        const int minusId = engine.addMixMinusTap(guest, 1, minus.stereo());
        const int singleId = engine.addBusTap(single.stereo(), 1);
        // Had the call moved the bus tap to Master, where no input is sent, it would read 0 below
        // instead of 0.75.
        engine.setMixMinusBus(singleId, 0); // not a mix-minus tap: nothing changes
        engine.mixDueBlocks(960);
        QCOMPARE(single.blocks.back().samples.front(), 0.75f);
        QCOMPARE(minus.blocks.back().samples.front(), 0.5f);
        engine.setMixMinusBus(minusId, 2); // bus B holds nothing
        engine.mixDueBlocks(1440);
        QCOMPARE(single.blocks.back().samples.front(), 0.75f);
        // This is the first sample of the first block after the switch, so the new bus has to take
        // effect at once, without a fade from the old one.
        QCOMPARE(minus.blocks.back().samples.front(), 0.0f);
        const size_t before = minus.blocks.size();
        engine.removeRouteTap(minusId);
        // A fourth block is mixed from the six that were written, so the unchanged count comes
        // from the removal and not from an input that ran dry.
        engine.mixDueBlocks(1920);
        QCOMPARE(minus.blocks.size(), before);
    }

    void shared_input_pair_survives_one_removal()
    {
        AudioEngine engine;
        QHash<QUuid, InputMixParams> params;
        const QUuid key = QUuid::createUuid();
        addDc(engine, params, key, 0, 0.5f, 0.5f, 4);
        engine.mixer().setInputParams(params, MasterMixParams());
        Recorder a, b, unknown;
        const int first = engine.addInputTap(key, a.stereo(), 0);
        // A second tap on the same input. Removing the first must leave whatever the two share in
        // place for this one.
        engine.addInputTap(key, b.stereo(), 0);
        // No input has this key. The tap still gets a block of zeros for each one mixed, so its
        // receiver keeps time.
        engine.addInputTap(QUuid::createUuid(), unknown.stereo(), 0);
        engine.mixDueBlocks(480);
        engine.removeRouteTap(first);
        engine.mixDueBlocks(960);
        QCOMPARE(a.blocks.size(), size_t(1));
        QCOMPARE(b.blocks.size(), size_t(2));
        QCOMPARE(b.blocks.back().samples.front(), 0.5f);
        QCOMPARE(unknown.blocks.size(), size_t(2)); // silence, not nothing
        QCOMPARE(unknown.blocks.back().samples.front(), 0.0f);
    }

    // The real audio thread: taps on a bus, on an input and on a mix-minus feed get every block in
    // order, their sample times 480 apart and the input's sound without a gap.
    void taps_receive_every_block_in_order()
    {
        AudioEngine engine;
        engine.setOutputsDisabled(true);
        const QUuid counter = QUuid::createUuid();
        const QUuid guest = QUuid::createUuid();
        // The play position starts `lead` behind the newest sound (priming cuts to the target fill).
        constexpr int lead = 19200;
        auto ring = engine.mixer().addInputBuffered(counter, QStringLiteral("counter"), lead, ringCapacity, false);
        // `guest` has a send but no sound in the mixer, so the mix-minus feed for it is the whole
        // of bus A. All three streams therefore carry the same counter and can be checked in the
        // same way.
        engine.mixer().setInputParams({{counter, vasktest::sendTo(1)}, {guest, vasktest::sendTo(1)}},
                                      MasterMixParams());
        engine.mixer().setBusParams(vasktest::openBuses(), MonitorMixParams());

        // The audio thread fills the vectors while the test thread looks at `blocks` alone. The
        // vectors may be read only once the taps have been removed.
        struct Stream
        {
            std::vector<float> left;
            std::vector<qint64> times;
            std::atomic<int> blocks{0};
        };
        Stream bus, input, minus;
        const auto keep = [](Stream &s) {
            return [&s](const float *samples, int frames, qint64 t) {
                for (int i = 0; i < frames; ++i)
                    s.left.push_back(samples[2 * i]);
                s.times.push_back(t);
                // Counted last, after the samples and the time are stored, so a block that shows
                // in the count is complete.
                s.blocks.fetch_add(1);
            };
        };
        // Room for four seconds, 400 blocks of 480 frames, so that the callbacks do not allocate
        // on the audio thread during a normal run.
        for (Stream *s : {&bus, &input, &minus}) {
            s->left.reserve(48000 * 4);
            s->times.reserve(400);
        }
        const int busId = engine.addBusTap(keep(bus), 1);
        const int inputId = engine.addInputTap(counter, keep(input), 2);
        const int minusId = engine.addMixMinusTap(guest, 1, keep(minus));

        // The producer, raised like a capture thread, 400 ms ahead of the clock, and that much
        // written before the engine starts pulling: a loaded machine may keep the producer from
        // running for a while, which is not what this test is about. It feeds until the taps are
        // gone and the counters read, however long a loaded machine keeps this thread from that.
        qint64 written = 0;
        // Writes 19200 / 480 = 40 blocks. `written` is a plain integer: this loop ends before the
        // producer thread starts, and from then on only that thread touches it.
        while (written < lead) {
            const std::vector<float> block = counterFrames(written, blockFrames);
            ring->write(block.data(), blockFrames);
            written += blockFrames;
        }
        engine.start(QStringLiteral("none"));
        std::atomic<bool> stop{false};
        std::thread producer([&ring, &written, &stop] {
            media::raiseAudioThreadPriority();
            QElapsedTimer clock;
            clock.start();
            while (!stop.load()) {
                // Nanoseconds to frames at 48 kHz, multiplied before the division so that no
                // fraction is lost early: 10 ms is 10000000 * 48 / 1000000 = 480, which makes
                // 19680 with the lead.
                const qint64 due = clock.nsecsElapsed() * 48 / 1000000 + lead;
                // A loop rather than a single write, so a producer held up for 30 ms catches up
                // with three blocks in one pass.
                while (written < due) {
                    const std::vector<float> block = counterFrames(written, blockFrames);
                    ring->write(block.data(), blockFrames);
                    written += blockFrames;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(3));
            }
        });
        const auto received = [&] {
            return bus.blocks.load() >= 150 && input.blocks.load() >= 150 && minus.blocks.load() >= 150;
        };
        // The result is kept and checked after the join. A failing QVERIFY returns from the test,
        // and destroying a std::thread that has not been joined ends the whole program.
        const bool enough = QTest::qWaitFor(received, 20000);
        for (int id : {busId, inputId, minusId})
            engine.removeRouteTap(id); // after this no callback runs: the streams are ours again
        // Read while the producer still feeds. Once it stops, the running engine can empty the
        // ring, and underruns from that would spoil the count.
        const AudioRingStats stats = ring->stats();
        stop.store(true);
        producer.join();
        QVERIFY(enough);
        QCOMPARE(stats.underruns, qint64(0));
        QCOMPARE(stats.dropped, qint64(0));
        QCOMPARE(engine.outputStatus().mixingErrors, qint64(0));

        for (Stream *s : {&bus, &input, &minus}) {
            QVERIFY2(s->blocks.load() >= 130, qPrintable(QString::number(s->blocks.load())));
            for (size_t i = 1; i < s->times.size(); ++i)
                QCOMPARE(s->times[i] - s->times[i - 1], qint64(blockFrames));
            // From the first sound on, each sample is the one after the last.
            size_t k = 0;
            // The blocks mixed before the input sounds are silent, and how many there are depends
            // on timing, so the check looks for the first sample that is not zero.
            while (k < s->left.size() && s->left[k] == 0.0f)
                ++k;
            k += 2 * blockFrames; // the first block ramps the gains up from silence
            QVERIFY(s->left.size() - k > size_t(48000));
            for (size_t i = k + 1; i < s->left.size(); ++i) {
                float step = s->left[i] - s->left[i - 1];
                // From 4799/9600 back to 0 the step is -4799/9600, and adding 0.5 makes it the
                // usual 1/9600.
                if (step < -0.4f)
                    step += 0.5f; // the counter wraps
                // The tolerance is about a tenth of a step. A sample played twice gives a step of
                // 0, and a lost block one of 481/9600, about 0.05; both fall outside it.
                QVERIFY2(std::abs(step - 1.0f / 9600.0f) < 1e-5f,
                         qPrintable(QStringLiteral("sample %1 steps by %2").arg(i).arg(step)));
            }
        }
    }
};

VASK_TEST_CLASS(AudioEngineTest)
#include "tst_audioengine.moc"
