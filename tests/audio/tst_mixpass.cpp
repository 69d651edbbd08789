/*
 * Runs whole mix passes over sine or constant input and checks the samples that reach the mixes,
 * mix-minus buffers, input taps and meters. A test adds inputs, sets parameters, writes one block
 * into each ring, calls mixPass() and reads the buffers back. Gains ramp across a block from the
 * values of the pass before, so tests of steady levels run two passes and judge the second. Mix 0
 * is the Master, 1 to 7 are the buses and 8 is the headphones.
 */
#include "audio/mixer.h"
#include "common/testmain.h"

#include <QTest>
#include <cmath>
#include <vector>

using namespace kelm::audio;

namespace {

// 1 kHz at 48 kHz: 48 samples a cycle, so each 480-frame block reaches its peak exactly.
std::vector<float> sine(float amplitude, int frames = blockFrames)
{
    std::vector<float> block(size_t(frames) * 2);
    // The phase starts at 0 in each call, and 480 frames are ten whole cycles, so the same block
    // written again joins on without a jump.
    for (int i = 0; i < frames; ++i)
        block[size_t(2 * i)] = block[size_t(2 * i + 1)] = amplitude * float(std::sin(2.0 * M_PI * i / 48.0));
    return block;
}

// With constant input an output sample shows the gain applied at that very frame, which the ramp,
// mix-minus and tap tests rely on.
std::vector<float> dc(float value, int frames = blockFrames)
{
    return std::vector<float>(size_t(frames) * 2, value);
}

float peak(const float *block, int frames = blockFrames)
{
    float p = 0;
    for (int i = 0; i < frames * 2; ++i)
        p = std::max(p, std::abs(block[i]));
    return p;
}

// The fields not set here keep their defaults, under which the input goes to the Master and to no
// bus.
InputMixParams unity()
{
    InputMixParams p;
    p.gainLeft = p.gainRight = 1.0f;
    p.audible = 1.0f;
    return p;
}

BusParamArray silentBuses()
{
    BusParamArray buses;
    // The order is gain, on, toMaster, cue and assigned, the same as in the busA helper of
    // levels_data.
    for (BusMixParams &b : buses)
        b = {0.0f, 0.0f, 0.0f, 0.0f, false};
    return buses;
}

// An input whose ring plays as soon as it holds one block; the tests write one block per pass.
std::shared_ptr<AudioRing> addLive(Mixer &mixer, const QUuid &key)
{
    return mixer.addInputBuffered(key, QStringLiteral("in"), blockFrames, ringCapacity, false);
}

// One row of levels(). Left as it is, it describes a single input at unity going to the Master
// with all buses silent, so each row states just what differs.
struct MixCase
{
    InputMixParams input = unity();
    BusParamArray buses = silentBuses();
    MasterMixParams master;
    MonitorMixParams monitor;
};

} // namespace

Q_DECLARE_METATYPE(MixCase)

class MixPassTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One input playing a 0.5 sine; the second pass mixes with constant gains.
    void levels_data()
    {
        QTest::addColumn<MixCase>("mix");
        QTest::addColumn<QList<float>>("peaks"); // mixes 0 to 8
        // Takes the input off the Master and sends it to bus A, so anything the Master then
        // carries has come through the bus.
        const auto busA = [](MixCase &c, float gain, float on, float toMaster, float cue) {
            c.input.sendMaster = 0.0f;
            c.input.sendBus[0] = 1.0f;
            c.buses[0] = {gain, on, toMaster, cue, true};
        };
        MixCase c;
        QTest::addRow("master at unity") << c << QList<float>{0.5f, 0, 0, 0, 0, 0, 0, 0, 0.5f};
        c = MixCase();
        c.input.gainLeft = c.input.gainRight = 0.0625f;
        QTest::addRow("fader at 50") << c << QList<float>{0.03125f, 0, 0, 0, 0, 0, 0, 0, 0.03125f};
        c = MixCase();
        busA(c, 1.0f, 1.0f, 0.0f, 0.0f);
        QTest::addRow("bus A alone") << c << QList<float>{0, 0.5f, 0, 0, 0, 0, 0, 0, 0};
        c = MixCase();
        busA(c, 1.0f, 1.0f, 1.0f, 0.0f);
        QTest::addRow("bus A into master") << c << QList<float>{0.5f, 0.5f, 0, 0, 0, 0, 0, 0, 0.5f};
        c = MixCase();
        // The clamp applies to what a mix puts out, not to what it passes on. The bus holds 0.5 *
        // 4 = 2 and shows 1, and so do the phones. The Master takes the unclamped 2 and gives 2 *
        // 0.25 = 0.5; a clamped bus would have given 0.25.
        busA(c, 4.0f, 1.0f, 1.0f, 0.0f);
        c.master.gain = 0.25f;
        QTest::addRow("bus clamped, master not") << c << QList<float>{0.5f, 1.0f, 0, 0, 0, 0, 0, 0, 1.0f};
        c = MixCase();
        c.master.on = 0.0f;
        c.monitor.postMasterFader = 1.0f;
        QTest::addRow("master muted, phones after it") << c << QList<float>{0, 0, 0, 0, 0, 0, 0, 0, 0};
        // The case above is kept and this one switch changed: the phones now take the Master's
        // sound ahead of its fader and mute, so 0.5 is heard again.
        c.monitor.postMasterFader = 0.0f;
        QTest::addRow("master muted, phones before it") << c << QList<float>{0, 0, 0, 0, 0, 0, 0, 0, 0.5f};
        c = MixCase();
        // Sine, weight and headphone gain multiply: 0.5 * 0.5 * 0.5 = 0.125. The Master is
        // untouched by either setting.
        c.input.headphoneWeight = 0.5f;
        c.monitor.headphoneGain = 0.5f;
        QTest::addRow("headphone weight and gain") << c << QList<float>{0.5f, 0, 0, 0, 0, 0, 0, 0, 0.125f};
        c = MixCase();
        c.input.gainLeft = c.input.gainRight = 0.0625f;
        // An audible factor of 0 silences the Master, but the cue path does not use it. With pfl
        // the phones get the full 0.5; without it the fader counts, 0.5 * 0.0625 = 0.03125.
        c.input.audible = 0.0f;
        c.input.cueSend = 1.0f;
        c.input.pfl = true;
        c.monitor.soloActive = 1.0f;
        QTest::addRow("muted input heard before the fader") << c << QList<float>{0, 0, 0, 0, 0, 0, 0, 0, 0.5f};
        c.input.pfl = false;
        QTest::addRow("muted input heard after the fader") << c << QList<float>{0, 0, 0, 0, 0, 0, 0, 0, 0.03125f};
        c = MixCase();
        // Here `on` is 0, so the bus itself is silent, while its cue is taken after the gain and
        // before the mute: 0.5 * 0.5 = 0.25 in the phones. The Master solo below follows the same
        // rule.
        busA(c, 0.5f, 0.0f, 0.0f, 1.0f);
        c.monitor.soloActive = 1.0f;
        QTest::addRow("bus solo before its mute") << c << QList<float>{0, 0, 0, 0, 0, 0, 0, 0, 0.25f};
        c = MixCase();
        c.master.gain = 0.5f;
        c.master.on = 0.0f;
        c.monitor.masterCue = 1.0f;
        c.monitor.soloActive = 1.0f;
        QTest::addRow("master solo before its mute") << c << QList<float>{0, 0, 0, 0, 0, 0, 0, 0, 0.25f};
        c = MixCase();
        c.input.sendBus[2] = 1.0f;
        c.buses[2] = {1.0f, 1.0f, 0.0f, 0.0f, false};
        c.buses[2].gain = 0.0f;
        QTest::addRow("bus without device is skipped") << c << QList<float>{0.5f, 0, 0, 0, 0, 0, 0, 0, 0.5f};
    }

    void levels()
    {
        QFETCH(MixCase, mix);
        QFETCH(QList<float>, peaks);
        Mixer mixer;
        const QUuid key = QUuid::createUuid();
        auto ring = addLive(mixer, key);
        mixer.setInputParams({{key, mix.input}}, mix.master);
        mixer.setBusParams(mix.buses, mix.monitor);
        const std::vector<float> block = sine(0.5f);
        // The first pass brings the gains to their targets; a peak taken from it could include a
        // ramp.
        for (int pass = 0; pass < 2; ++pass) {
            ring->write(block.data(), blockFrames);
            mixer.mixPass(blockFrames);
        }
        for (int m = 0; m < mixCount; ++m) {
            const float got = peak(mixer.mixBuffer(m));
            // QFAIL is used so that the message names the mix that is off; a plain comparison in
            // the loop would not tell which of them failed.
            if (qAbs(got - peaks.at(m)) > 1e-5f)
                QFAIL(qPrintable(QStringLiteral("mix %1: %2, expected %3").arg(m).arg(got).arg(peaks.at(m))));
        }
        QCOMPARE(mixer.framesMixed(), qint64(2 * blockFrames));
    }

    void ramps_data()
    {
        QTest::addColumn<float>("fromGain");
        QTest::addColumn<float>("toGain");
        QTest::addColumn<float>("fromAudible");
        QTest::addColumn<float>("toAudible");
        QTest::addRow("fader up") << 0.0f << 1.0f << 1.0f << 1.0f;
        QTest::addRow("fader down") << 1.0f << 0.25f << 1.0f << 1.0f;
        QTest::addRow("mute") << 1.0f << 1.0f << 1.0f << 0.0f;
    }

    // Each frame i of the block gets prev + (target - prev) x (i + 1) / 480.
    void ramps()
    {
        QFETCH(float, fromGain);
        QFETCH(float, toGain);
        QFETCH(float, fromAudible);
        QFETCH(float, toAudible);
        Mixer mixer;
        const QUuid key = QUuid::createUuid();
        auto ring = addLive(mixer, key);
        InputMixParams p = unity();
        p.gainLeft = p.gainRight = fromGain;
        p.audible = fromAudible;
        p.cueSend = 1.0f;
        const std::vector<float> block = dc(0.5f);
        MonitorMixParams solo;
        solo.soloActive = 1.0f; // the cue path goes to the phones
        mixer.setBusParams(silentBuses(), solo);
        mixer.setInputParams({{key, p}}, MasterMixParams());
        // This pass makes the "from" values the previous ones. Without it the ramp under test
        // would start from whatever a new strip begins with.
        ring->write(block.data(), blockFrames);
        mixer.mixPass(blockFrames);
        p.gainLeft = p.gainRight = toGain;
        p.audible = toAudible;
        mixer.setInputParams({{key, p}}, MasterMixParams());
        ring->write(block.data(), blockFrames);
        mixer.mixPass(blockFrames);
        const float *master = mixer.mixBuffer(0);
        const float *phones = mixer.mixBuffer(headphonesMix);
        // The first, middle and last frame are checked. At i = 239 t is 0.5, so "fader down" has a
        // gain of 1 - 0.75 * 0.5 = 0.625 and a Master sample of 0.3125. At i = 479 t is 1 and the
        // target is reached within the block.
        for (int i : {0, 239, 479}) {
            const float t = float(i + 1) / blockFrames;
            const float gain = fromGain + (toGain - fromGain) * t;
            const float audible = fromAudible + (toAudible - fromAudible) * t;
            QVERIFY(qAbs(master[2 * i] - 0.5f * gain * audible) < 1e-6f);
            // The solo (cue) path ignores the audible factor.
            QVERIFY(qAbs(phones[2 * i] - 0.5f * gain) < 1e-6f);
        }
    }

    void retired_strip_fades_and_goes()
    {
        Mixer mixer;
        const QUuid key = QUuid::createUuid();
        auto ring = addLive(mixer, key);
        mixer.setInputParams({{key, unity()}}, MasterMixParams());
        const std::vector<float> block = dc(0.5f);
        // The strip has to be playing at unity first, or there would be nothing to fade from.
        ring->write(block.data(), blockFrames);
        mixer.mixPass(blockFrames);
        mixer.resetInputStrip(key);
        // A retired strip leaves the statistics at once, although it is still heard for one more
        // block.
        QVERIFY(mixer.statistics().isEmpty());
        // The fade works on live sound, so the ring needs one more block; an empty ring would give
        // silence and hide the ramp.
        ring->write(block.data(), blockFrames);
        mixer.mixPass(blockFrames);
        // Fader and audible factor both ramp to 0 within the block.
        QVERIFY(qAbs(mixer.mixBuffer(0)[0] - 0.5f * (479.0f / 480.0f) * (479.0f / 480.0f)) < 1e-6f);
        QCOMPARE(mixer.mixBuffer(0)[2 * 479], 0.0f);
        auto again = addLive(mixer, key);
        QVERIFY(again != ring); // removed by that pass: a new strip with a new ring
        QCOMPARE(mixer.statistics().size(), 1);
    }

    // X plays 0.25, Y 0.125; both go to Master and to bus A, bus A also feeds Master.
    void mix_minus_data()
    {
        QTest::addColumn<int>("mix");
        QTest::addColumn<bool>("ofX"); // false: the tap names an input without a strip
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("mixValue");
        // Bus A carries 0.25 + 0.125 = 0.375, and 0.125 once X is taken out. The Master has the
        // direct 0.375 plus bus A's 0.375, 0.75 in all. Its mix-minus leaves out the bus sends as
        // well as X, as these contain X too, so just Y's direct 0.125 remains.
        QTest::addRow("bus A without X") << 1 << true << 0.125f << 0.375f;
        // A tap for an input without a strip has nothing to take out and gives the whole mix.
        QTest::addRow("bus A, unknown input") << 1 << false << 0.375f << 0.375f;
        QTest::addRow("master without X or bus sends") << 0 << true << 0.125f << 0.75f;
        QTest::addRow("out-of-range mix as master") << 12 << true << 0.125f << 0.75f;
        QTest::addRow("headphones without X") << 8 << true << 0.125f << 0.75f;
    }

    void mix_minus()
    {
        QFETCH(int, mix);
        QFETCH(bool, ofX);
        QFETCH(float, value);
        QFETCH(float, mixValue);
        Mixer mixer;
        const QUuid x = QUuid::createUuid(), y = QUuid::createUuid();
        auto ringX = addLive(mixer, x), ringY = addLive(mixer, y);
        InputMixParams p = unity();
        p.sendBus[0] = 1.0f;
        mixer.setInputParams({{x, p}, {y, p}}, MasterMixParams());
        BusParamArray buses = silentBuses();
        buses[0] = {1.0f, 1.0f, 1.0f, 0.0f, true};
        mixer.setBusParams(buses, MonitorMixParams());
        // A tap is an id, the input to leave out and the mix number. The id 5 is what
        // mixMinusBuffer() is asked for later; id 6 was never set and gives a null pointer.
        mixer.setMixMinusTaps({{5, ofX ? x : QUuid::createUuid(), mix}});
        QCOMPARE(mixer.mixMinusBuffer(5), nullptr); // adopted by the next pass
        for (int pass = 0; pass < 2; ++pass) {
            ringX->write(dc(0.25f).data(), blockFrames);
            ringY->write(dc(0.125f).data(), blockFrames);
            mixer.mixPass(blockFrames);
        }
        const float *block = mixer.mixMinusBuffer(5);
        QVERIFY(block);
        QVERIFY(qAbs(block[0] - value) < 1e-6f);
        QVERIFY(qAbs(block[2 * 479 + 1] - value) < 1e-6f);
        // The clamp keeps the index valid for the row with mix 12. It then reads mix 8, the
        // headphones, which here carry the same 0.75 as the Master.
        QVERIFY(qAbs(mixer.mixBuffer(std::clamp(mix, 0, 8))[0] - mixValue) < 1e-6f);
        QCOMPARE(mixer.mixMinusBuffer(6), nullptr);
    }

    void meters()
    {
        Mixer mixer;
        const QUuid key = QUuid::createUuid();
        auto ring = addLive(mixer, key);
        MasterMixParams muted;
        muted.on = 0.0f;
        mixer.setInputParams({{key, unity()}}, muted);
        mixer.setBusParams(silentBuses(), MonitorMixParams());
        ring->write(dc(1.0f).data(), blockFrames);
        mixer.mixPass(blockFrames);
        // The first pass lifts the meters to 1. The second has no input, so what is read
        // afterwards is one block of release: exp(-0.01 / 0.3) = 0.9672.
        mixer.mixPass(blockFrames); // silent: the ring ran dry
        MixerLevels levels = mixer.levels();
        QCOMPARE(mixer.mixBuffer(0)[0], 0.0f);
        // Muted Master still meters its level, which falls by exp(-0.01 / 0.3) per block.
        QVERIFY(qAbs(levels.masterOut[0] - 0.9672f) < 1e-4f);
        QVERIFY(qAbs(levels.inputs.value(key).peakLeft - 0.9672f) < 1e-4f);
        // Release alone would leave about 6e-8 after this many blocks. The comparison asks for
        // exactly 0, so a meter has to drop to zero once its level is tiny.
        for (int pass = 0; pass < 500; ++pass)
            mixer.mixPass(blockFrames);
        QCOMPARE(mixer.levels().masterOut[0], 0.0f);
    }

    void input_taps_data()
    {
        QTest::addColumn<int>("selector");
        QTest::addColumn<float>("value");
        // The stages multiply: 0.5 as written, 0.5 * 0.5 = 0.25 after the fader, and 0.125 after
        // the audible factor of 0.5.
        QTest::addRow("before the fader") << 0 << 0.5f;
        QTest::addRow("after the fader") << 1 << 0.25f;
        QTest::addRow("after the audible factor") << 2 << 0.125f;
    }

    void input_taps()
    {
        QFETCH(int, selector);
        QFETCH(float, value);
        Mixer mixer;
        const QUuid key = QUuid::createUuid();
        auto ring = addLive(mixer, key);
        InputMixParams p = unity();
        p.gainLeft = p.gainRight = 0.5f;
        p.audible = 0.5f;
        mixer.setInputParams({{key, p}}, MasterMixParams());
        // The same tap is asked for twice on purpose: a duplicate must not disturb the reading.
        mixer.setInputTaps({{key, selector}, {key, selector}});
        // The value 9 cannot come from the mixer here, so a 0 found later was really written by
        // readInputTap. The 600 frames asked for exceed the 480 that one pass keeps.
        std::vector<float> out(2 * 600, 9.0f);
        QVERIFY(!mixer.readInputTap(key, selector, out.data(), 600)); // nothing kept yet
        for (int pass = 0; pass < 2; ++pass) {
            ring->write(dc(0.5f).data(), blockFrames);
            mixer.mixPass(blockFrames);
        }
        QVERIFY(mixer.readInputTap(key, selector, out.data(), 600));
        QCOMPARE(out[2 * 479], value);
        QCOMPARE(out[2 * 480], 0.0f); // past the kept block
        // Just the requested selector is kept for this input, so reading another one fails even
        // though the key is known.
        QVERIFY(!mixer.readInputTap(key, selector + 1, out.data(), 600));
    }

    void zero_frames_changes_nothing()
    {
        Mixer mixer;
        // A pass of no frames must return without advancing the frame count, even in a mixer
        // without inputs.
        mixer.mixPass(0);
        QCOMPARE(mixer.framesMixed(), qint64(0));
    }
};

VASK_TEST_CLASS(MixPassTest)
#include "tst_mixpass.moc"
