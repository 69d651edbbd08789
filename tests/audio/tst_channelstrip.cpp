/*
 * Feeds a channel strip with synthetic sound and checks its stages one at a time: delay, mono sum,
 * equaliser, compressor, gate and automatic gain. Settings become StripParams, through
 * makeStripParams or filled in by hand; configure() installs them, and process() then rewrites an
 * interleaved stereo block in place. The dynamics tests also read the strip's internal state
 * through dynamics(). Since the strip carries state from block to block, tests of a settled value
 * run many blocks and judge the end. One test goes through a whole Mixer to see the delay work
 * there too.
 */
#include "audio/channelstrip.h"
#include "audio/mixer.h"
#include "audiotestsignals.h"
#include "common/testmain.h"
#include "core/inputitem.h"
#include "core/mixerstate.h"

#include <QTest>
#include <cmath>
#include <vector>

using namespace kelm;
using namespace kelm::audio;

namespace {

// Runs `frames` of a stereo sine through the strip in blocks of 480 and returns the output.
std::vector<float> runSine(ChannelStrip &strip, double hz, float amplitude, int frames)
{
    std::vector<float> out = vasktest::sineFrames(hz, amplitude, 0, frames);
    // A frame is two floats, so the block at frame `at` starts at float 2 * at. std::min shortens
    // the last block when `frames` is no multiple of blockFrames.
    for (int at = 0; at < frames; at += blockFrames)
        strip.process(out.data() + 2 * at, std::min(blockFrames, frames - at));
    return out;
}

// Peak of the left channel over the last `frames` frames.
float tailPeak(const std::vector<float> &block, int frames)
{
    float peak = 0;
    // The block must hold at least `frames` frames: the subtraction is unsigned and would wrap
    // otherwise. Stepping by two from an even index stays on the left samples.
    for (size_t i = block.size() - size_t(frames) * 2; i < block.size(); i += 2)
        peak = std::max(peak, std::abs(block[i]));
    return peak;
}

// The mixed frame at which an impulse fed to an input with that delay comes out of the Master.
int impulseFrameThroughMixer(int delay)
{
    Mixer mixer;
    const QUuid key = QUuid::createUuid();
    auto ring = mixer.addInput(key, QStringLiteral("Mic"));
    InputMixParams p = vasktest::sendTo(0);
    p.channel.delay = delay;
    mixer.setInputParams({{key, p}}, MasterMixParams());
    std::vector<float> block(size_t(blockFrames) * 2, 0.0f);
    // This is the one non-zero frame ever written, so the first non-zero frame found in the mix
    // must be the impulse.
    block[0] = block[1] = 0.5f;
    ring->write(block.data(), blockFrames);
    block[0] = block[1] = 0.0f;
    for (int i = 1; i < defaultTargetFill / blockFrames; ++i) // priming keeps exactly the target fill
        ring->write(block.data(), blockFrames);
    // Each pass takes one block and gets a silent one back, so the ring does not run dry while the
    // impulse travels. Ten passes search 4800 frames; beyond that the result is -1.
    for (int pass = 0; pass < 10; ++pass) {
        mixer.mixPass(blockFrames);
        ring->write(block.data(), blockFrames);
        const float *mix = mixer.mixBuffer(0);
        for (int i = 0; i < blockFrames; ++i) {
            if (mix[2 * i] != 0.0f)
                return pass * blockFrames + i;
        }
    }
    return -1;
}

double db(double linear)
{
    // An amplitude ratio in decibels: 0.5 gives about -6 dB. Zero gives minus infinity, which
    // fails any tolerance check on it.
    return 20.0 * std::log10(linear);
}

} // namespace

class ChannelStripTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Most inputs here lie outside the accepted range, so the expected values show the limits:
    // 5000 ms would be 240000 frames at 48 kHz but stops at 96000, and 40 dB of gain counts as 24,
    // since 10^(24/20) = 15.8489. The level 0.0625 for a setting of 50 equals 0.5 to the fourth
    // power.
    void params_from_input_settings()
    {
        InputItem input;
        input.delayMs = 5000;
        input.channelMixer[0] = 50;
        input.eq = true;
        input.eqDb[0] = 30;
        input.eqDb[9] = -30;
        input.compressor = true;
        input.compressorRatio = 1;
        input.gateThresholdDb = -150;
        input.gainDb = 40;
        StripParams p = makeStripParams(input);
        QCOMPARE(p.delay, 96000);
        QCOMPARE(p.leftLevel, 0.0625f);
        QCOMPARE(p.rightLevel, 1.0f);
        QCOMPARE(p.eqGainDb[0], 12.0f);
        QCOMPARE(p.eqGainDb[9], -12.0f);
        QVERIFY(!p.compressorOn); // a ratio of 1 compresses nothing
        QCOMPARE(p.gateThresholdDb, -100.0f);
        QVERIFY(std::abs(p.gain - 15.8489f) < 1e-3f);

        // The same input is reused, so channelMixer[0] is still 50. The left level is therefore
        // 0.0625 times 10^(6/20) = 1.99526, about 0.1247.
        input.channelMode = 1;
        input.channelVolume = {100, 0};
        input.channelGainDb = {6, 0};
        input.compressorRatio = 30;
        p = makeStripParams(input);
        QVERIFY(p.monoSum);
        QVERIFY(std::abs(p.leftLevel - 0.0625f * 1.99526f) < 1e-4f);
        QCOMPARE(p.rightLevel, 0.0f);
        QVERIFY(p.compressorOn);
        QCOMPARE(p.ratio, 20.0f);

        // Given a ChannelProcessing, makeStripParams leaves out the delay and the channel level:
        // 100 ms still gives 0 frames, and a channelMixer of 0 still gives a left level of 1.
        ChannelProcessing master;
        master.delayMs = 100;
        master.channelMixer[0] = 0;
        master.gate = true;
        p = makeStripParams(master);
        QCOMPARE(p.delay, 0);
        QCOMPARE(p.leftLevel, 1.0f);
        QVERIFY(p.gateOn);
    }

    void neutral_strip_leaves_sound_untouched()
    {
        ChannelStrip strip;
        std::vector<float> block = vasktest::sineFrames(440, 0.5f, 0, blockFrames);
        const std::vector<float> before = block;
        strip.configure(StripParams());
        strip.process(block.data(), blockFrames);
        // The vectors are compared with ==, so a rounding error in a single sample would fail:
        // default parameters must not touch the samples at all.
        QCOMPARE(block, before);
    }

    void delay_is_exact_and_restarts_silent()
    {
        ChannelStrip strip;
        // The line is made outside the strip and then handed over. The caller's handle is empty
        // afterwards, so ownership has moved.
        ChannelStrip::DelayLine line = ChannelStrip::makeDelayLine();
        strip.adoptDelayLine(line);
        QVERIFY(!line);
        StripParams p;
        p.delay = 96000;
        strip.configure(p);
        std::vector<float> block(size_t(blockFrames) * 2, 0.0f);
        int seenAt = -1;
        // Frame 96000 is the first frame of block 200 (200 * 480), so 202 blocks reach just past
        // it. The block is refilled each time because process() has overwritten it with output.
        for (int b = 0; b < 202 && seenAt < 0; ++b) {
            std::fill(block.begin(), block.end(), 0.0f);
            if (b == 0)
                block[0] = block[1] = 1.0f; // an impulse at frame 0
            strip.process(block.data(), blockFrames);
            for (int i = 0; i < blockFrames; ++i) {
                if (block[size_t(2 * i)] != 0.0f)
                    seenAt = b * blockFrames + i;
            }
        }
        QCOMPARE(seenAt, 96000);

        // An impulse still in the line is gone after the delay changes.
        block.assign(block.size(), 0.0f);
        block[0] = 1.0f;
        strip.process(block.data(), blockFrames);
        // With the delay cut to 480 frames, an impulse left in the line would come out at the
        // start of the very next block. Three silent blocks therefore prove that configure()
        // cleared it.
        p.delay = 480;
        strip.configure(p);
        block.assign(block.size(), 0.0f);
        for (int b = 0; b < 3; ++b) {
            strip.process(block.data(), blockFrames);
            QCOMPARE(tailPeak(block, blockFrames), 0.0f);
        }
    }

    // The mixer hands the delay line over before the pass: the audio thread never allocates it.
    void mixer_gives_the_delay_line_before_the_pass()
    {
        const int plain = impulseFrameThroughMixer(0);
        QVERIFY(plain >= 0);
        // Subtracting the undelayed run cancels the latency that ring and mixer add by themselves,
        // leaving the channel delay alone.
        QCOMPARE(impulseFrameThroughMixer(480) - plain, 480);
    }

    void mono_sum_takes_the_left_channel_only()
    {
        InputItem input;
        input.channelMode = 1;
        // The right level becomes 0, so the sum is 0.25 * 1 + -0.5 * 0 = 0.25 on both sides. If
        // the right channel leaked in at full level the result would be -0.25.
        input.channelVolume = {100, 0};
        ChannelStrip strip;
        strip.configure(makeStripParams(input));
        std::vector<float> block(size_t(blockFrames) * 2);
        for (int b = 0; b < 20; ++b) { // past the level smoothing
            for (int i = 0; i < blockFrames; ++i) {
                block[size_t(2 * i)] = 0.25f;
                block[size_t(2 * i + 1)] = -0.5f;
            }
            strip.process(block.data(), blockFrames);
        }
        QVERIFY(std::abs(block[0] - 0.25f) < 1e-4f);
        QVERIFY(std::abs(block[1] - 0.25f) < 1e-4f);
    }

    void equaliser_band_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<float>("gainDb");
        QTest::addColumn<double>("hz");
        QTest::addColumn<double>("expectDb");
        QTest::addColumn<double>("tolerance");
        // The band column is an index into eqGainDb, counted from 0: index 5 is tested at 1 kHz
        // and index 3 at 250 Hz.
        QTest::addRow("+12 dB at 1 kHz") << 5 << 12.0f << 1000.0 << 12.0 << 0.1;
        QTest::addRow("-12 dB at 250 Hz") << 3 << -12.0f << 250.0 << -12.0 << 0.1;
        // A tolerance of 1.5 around 1.5 accepts 0 to 3 dB, so this row just limits how far the
        // boost spreads from its centre.
        QTest::addRow("+12 dB at 1 kHz seen an octave away") << 5 << 12.0f << 4000.0 << 1.5 << 1.5;
        QTest::addRow("0 dB bypasses") << 5 << 0.0f << 1000.0 << 0.0 << 1e-6;
    }

    void equaliser_band()
    {
        QFETCH(int, band);
        QFETCH(float, gainDb);
        QFETCH(double, hz);
        QFETCH(double, expectDb);
        QFETCH(double, tolerance);
        ChannelStrip strip;
        StripParams p;
        p.eqOn = true;
        p.eqGainDb[size_t(band)] = gainDb;
        strip.configure(p);
        // One second of sound, of which the last 4800 frames are measured, keeps the filter's
        // start-up out of the result. The amplitude 0.1 leaves headroom: +12 dB brings it to about
        // 0.4.
        const std::vector<float> out = runSine(strip, hz, 0.1f, 48000);
        const double got = db(tailPeak(out, 4800) / 0.1);
        QVERIFY2(std::abs(got - expectDb) <= tolerance, qPrintable(QString::number(got)));
    }

    void compressor_settles_at_its_reduction()
    {
        ChannelStrip strip;
        StripParams p;
        p.compressorOn = true;
        p.ratio = 4;
        p.thresholdDb = -20;
        strip.configure(p);
        // A level of -8 dB is 12 dB over the -20 dB threshold. A ratio of 4 leaves 3 dB of that,
        // so the reduction is -9 dB and the output settles at -17 dB.
        const float peak = std::pow(10.0f, -8.0f / 20.0f);
        std::vector<float> block(size_t(blockFrames) * 2, peak); // a steady peak (DC) at -8 dB
        for (int b = 0; b < 100; ++b) {
            std::fill(block.begin(), block.end(), peak);
            strip.process(block.data(), blockFrames);
        }
        QVERIFY2(std::abs(strip.dynamics().reductionDb + 9.0f) < 0.01f, qPrintable(QString::number(strip.dynamics().reductionDb)));
        QVERIFY(std::abs(db(block.back()) - (-17.0)) < 0.01);
    }

    // Once the gate's envelope falls below the threshold, the gate stays open 2400 samples more.
    void gate_holds_50_ms()
    {
        ChannelStrip strip;
        StripParams p;
        p.gateOn = true;
        p.gateThresholdDb = -40;
        strip.configure(p);
        // The strip runs one frame at a time so that its envelope and gain can be read after each
        // sample; whole blocks would blur the 2400-sample count.
        float frame[2];
        for (int i = 0; i < 4800; ++i) {
            frame[0] = frame[1] = 0.5f;
            strip.process(frame, 1);
        }
        QCOMPARE(strip.dynamics().gateGain, 1.0f);
        // The -40 dB threshold as an amplitude: 10^(-40/20) = 0.01.
        const float threshold = 0.01f;
        int below = -1, closing = -1;
        for (int i = 0; i < 48000 && closing < 0; ++i) {
            frame[0] = frame[1] = 0.0f;
            strip.process(frame, 1);
            if (below < 0 && strip.dynamics().gateEnvelope < threshold)
                below = i;
            if (strip.dynamics().gateGain < 0.9999f) // the first closing step takes it to 0.99896
                closing = i;
        }
        QVERIFY(below > 0);
        QCOMPARE(closing - below, 2400);
        // Another 11520 silent samples, 240 ms, let the gate close fully. The gain must then be
        // exactly 0, not merely close to it.
        for (int i = 0; i < 960 * 12; ++i)
            strip.process(frame, 1);
        QCOMPARE(strip.dynamics().gateGain, 0.0f);
    }

    void auto_gain_data()
    {
        QTest::addColumn<float>("rms");
        QTest::addColumn<float>("factor");
        // A factor of 10 is +20 dB and 0.25 is about -12 dB. The last row expects the starting
        // factor of 1, as sound that quiet must not be raised.
        QTest::addRow("RMS 0.01 rises to +20 dB") << 0.01f << 10.0f;
        QTest::addRow("RMS 0.5 falls to the -12 dB floor") << 0.5f << 0.25f;
        QTest::addRow("below 0.0018 stays") << 0.001f << 1.0f;
    }

    void auto_gain()
    {
        QFETCH(float, rms);
        ChannelStrip strip;
        StripParams p;
        p.autoGainOn = true;
        strip.configure(p);
        std::vector<float> block(size_t(blockFrames) * 2);
        for (int b = 0; b < 2000; ++b) { // 20 s: many times the 1.5 s time constant
            // A constant signal has an RMS equal to its value, so the column can be used directly
            // as the sample.
            std::fill(block.begin(), block.end(), rms);
            strip.process(block.data(), blockFrames);
        }
        QFETCH(float, factor);
        QVERIFY2(std::abs(strip.dynamics().autoGainFactor - factor) < factor * 0.01f,
                 qPrintable(QString::number(strip.dynamics().autoGainFactor)));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included below it;
// without that its meta-object code would be missing at link time.
VASK_TEST_CLASS(ChannelStripTest)
#include "tst_channelstrip.moc"
