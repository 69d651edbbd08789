/*
 * Runs interleaved stereo blocks through a fixed chain of stages, in place, at 48 kHz. configure
 * stores the wanted settings and redoes only what a change touches; process then either leaves a
 * neutral block alone or passes it through the stages in turn. Filter memories, envelopes and
 * smoothed gains live in members, so each block carries on where the last one ended. The stages
 * load such a value into a local, run their loop and store it back.
 */
#include "audio/channelstrip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace kelm::audio {

namespace {

// Per-sample smoothing factors e^(-1 / (tau x 48000)).
const float kLevel = float(std::exp(-1.0 / 240.0));        // 5 ms: levels, gain, compressor attack
const float kRelease = float(std::exp(-1.0 / 5760.0));     // 120 ms: compressor release
const float kGateAttack = float(std::exp(-1.0 / 24.0));    // 0.5 ms
const float kGateRelease = float(std::exp(-1.0 / 2400.0)); // 50 ms
const float kGateOpen = float(std::exp(-1.0 / 48.0));      // 1 ms
const float kGateClose = float(std::exp(-1.0 / 960.0));    // 20 ms
const double kAgcPower = std::exp(-1.0 / 19200.0);         // 400 ms
const float kAgcFactor = float(std::exp(-1.0 / 72000.0));  // 1.5 s

constexpr int gateHoldFrames = 2400; // 50 ms
constexpr std::array<double, eqBandCount> bandHz{31, 62, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};

// One step of a one-pole filter: the distance to the target shrinks by the factor k. From 0
// towards 1 with k = 0.75 the result is 0.25, so a k nearer 1 moves more slowly.
float smooth(float s, float target, float k)
{
    return target + (s - target) * k;
}

// Smoothing that lands exactly on the target, so that the neutral shortcut can take over again.
float smoothSnap(float s, float target)
{
    s = smooth(s, target, kLevel);
    return std::abs(s - target) <= 1e-6f ? target : s;
}

// log2 within 1e-5 for positive normal x: the exponent bits plus a series over the mantissa.
float fastLog2(float x)
{
    std::uint32_t bits;
    std::memcpy(&bits, &x, 4);
    const float exponent = float(int((bits >> 23) & 0xff) - 127);
    bits = (bits & 0x007fffffu) | 0x3f800000u; // mantissa m in [1, 2)
    float m;
    std::memcpy(&m, &bits, 4);
    // For x = 0.75 the exponent is -1 and m is 1.5, so t = 0.2, the series gives 0.585 and the
    // result is -0.415.
    const float t = (m - 1.0f) / (m + 1.0f); // log2 m = 2 atanh(t) / ln 2, |t| < 1/3
    const float t2 = t * t;
    return exponent + 2.8853901f * t * (1.0f + t2 * (0.33333333f + t2 * (0.2f + t2 * (0.14285714f + t2 * 0.11111111f))));
}

// 2^x within 1e-5 relative for x in about -126..0: the integer part in the exponent bits.
float fastExp2(float x)
{
    // The exponent field of p below is 127, so a whole part of -126 leaves 1, the smallest normal
    // exponent; anything lower would spoil the bits.
    x = std::max(x, -126.0f);
    const float whole = std::floor(x);
    const float f = x - whole; // [0, 1)
    const float p = 1.0f + f * (0.69314720f + f * (0.24022652f + f * (0.05550411f + f * (0.00961813f + f * (0.00133335f + f * 0.00015469f)))));
    std::uint32_t bits;
    std::memcpy(&bits, &p, 4);
    // Unsigned wrap-around makes a negative whole part subtract from the exponent. For x = -1.5,
    // whole is -2, f is 0.5, p is 1.4142 and the result is 0.35355.
    bits += std::uint32_t(int(whole)) << 23;
    float out;
    std::memcpy(&out, &bits, 4);
    return out;
}

} // namespace

ChannelStrip::DelayLine ChannelStrip::makeDelayLine()
{
    // The allocation happens here: reserve takes 2 x 96000 floats, so later delays up to the
    // maximum fit. A delay of 0 passes sound through unchanged.
    DelayLine line = std::make_unique<AudioDelayLine>();
    line->reserve(2, maxDelayFrames);
    line->configure(2, 0);
    return line;
}

void ChannelStrip::adoptDelayLine(DelayLine &line)
{
    if (m_delayLine || !line)
        return;
    std::swap(m_delayLine, line);
    // The delay may have been set before the line arrived, and configure touches the line only
    // when the delay changes, so the current value is applied here.
    m_delayLine->configure(2, std::clamp(m_params.delay, 0, maxDelayFrames));
}

void ChannelStrip::configure(const StripParams &desired)
{
    // Within the reserved room: reconfiguring only clears, it never allocates.
    if (desired.delay != m_params.delay && m_delayLine)
        m_delayLine->configure(2, std::clamp(desired.delay, 0, maxDelayFrames));
    // computeBands reads m_params, so the new gains go in first. m_bandsComputed forces the first
    // run, even when the wanted gains equal the defaults.
    if (!m_bandsComputed || desired.eqGainDb != m_params.eqGainDb) {
        m_params.eqGainDb = desired.eqGainDb;
        computeBands();
    }
    // The filters do not run while the equaliser is off, so their memories still hold old sound,
    // which would be heard on switching back on.
    if (desired.eqOn && !m_params.eqOn) {
        for (Band &b : m_bands)
            b.z1 = b.z2 = Lanes{};
    }
    // Must come last: the comparisons above need the previous settings. Levels and gain are not
    // jumped to; the stages glide towards them.
    m_params = desired;
}

// Peaking filters of the Audio EQ Cookbook, Q 1.41.
void ChannelStrip::computeBands()
{
    for (size_t i = 0; i < m_bands.size(); ++i) {
        Band &b = m_bands[i];
        const double g = m_params.eqGainDb[i];
        // At 0 dB a is 1, which makes b0 = 1, b1 = a1 and b2 = a2: the filter changes nothing and
        // can be skipped.
        b.bypass = std::abs(g) < 1e-6;
        const double f = std::min(bandHz[i], 23520.0);
        // The gain at the centre frequency is a squared, hence 40 and not 20: +12 dB gives a =
        // 1.995 and a gain of 3.98.
        const double a = std::pow(10.0, g / 40.0);
        const double w = 2.0 * std::numbers::pi * f / 48000.0;
        const double alpha = std::sin(w) / 2.82;
        const double a0 = 1.0 + alpha / a;
        b.b0 = float((1.0 + alpha * a) / a0);
        b.b1 = b.a1 = float(-2.0 * std::cos(w) / a0);
        b.b2 = float((1.0 - alpha * a) / a0);
        b.a2 = float((1.0 - alpha / a) / a0);
    }
    // Packs the indices of the working bands to the front, so that equaliserStage loops over these
    // alone.
    m_activeCount = 0;
    for (int i = 0; i < eqBandCount; ++i) {
        if (!m_bands[size_t(i)].bypass)
            m_activeBands[size_t(m_activeCount++)] = i;
    }
    m_bandsComputed = true;
}

void ChannelStrip::process(float *block, int frames)
{
    const StripParams &p = m_params;
    // The smoothed values must be exactly 1 as well as their targets; otherwise a glide back to
    // neutral would be cut off with a jump.
    if (p.delay == 0 && !p.monoSum && !p.eqOn && !p.compressorOn && !p.autoGainOn && !p.gateOn
        && p.leftLevel == 1.0f && p.rightLevel == 1.0f && p.gain == 1.0f && m_left == 1.0f && m_right == 1.0f
        && m_gain == 1.0f) {
        // No stage runs on this path, so the readings are set to "gate open, no reduction" here
        // instead of keeping the values of an earlier block.
        m_dynamics.gateGain = 1.0f;
        m_dynamics.reductionDb = 0.0f;
        return;
    }
    processFrames(block, frames);
}

// Each stage runs over the whole block in a loop of its own: the same per-sample order as one
// loop through all stages, but every loop stays small enough for the compiler to keep in registers.
void ChannelStrip::processFrames(float *block, int frames)
{
    const StripParams &p = m_params;
    // Without a line the delay is left out and the sound goes on undelayed until adoptDelayLine
    // supplies one.
    if (p.delay > 0 && m_delayLine)
        m_delayLine->process(block, frames);
    levelStage(block, frames);
    if (p.eqOn && m_activeCount > 0)
        equaliserStage(block, frames);
    m_dynamics.reductionDb = p.compressorOn ? compressorStage(block, frames) : 0.0f;
    gainStage(block, frames);
    if (p.gateOn)
        gateStage(block, frames);
}

void ChannelStrip::levelStage(float *block, int frames)
{
    const StripParams &p = m_params;
    float left = m_left, right = m_right;
    if (left == p.leftLevel && right == p.rightLevel) { // settled: plain loops the compiler vectorises
        if (p.monoSum) {
            // The sum is complete before either sample is overwritten. With levels 0.5 and 1,
            // samples 0.4 and 0.2 both become 0.4.
            for (int i = 0; i < frames; ++i)
                block[2 * i] = block[2 * i + 1] = left * block[2 * i] + right * block[2 * i + 1];
        } else {
            for (int i = 0; i < frames; ++i) {
                block[2 * i] *= left;
                block[2 * i + 1] *= right;
            }
        }
        return;
    }
    // The levels move a little on each frame, because a step in level would click. Both samples
    // are read before the writes, since a mono sum needs the two originals.
    for (int i = 0; i < frames; ++i) {
        left = smoothSnap(left, p.leftLevel);
        right = smoothSnap(right, p.rightLevel);
        const float l = left * block[2 * i], r = right * block[2 * i + 1];
        block[2 * i] = p.monoSum ? l + r : l;
        block[2 * i + 1] = p.monoSum ? l + r : r;
    }
    m_left = left;
    m_right = right;
}

void ChannelStrip::equaliserStage(float *block, int frames)
{
    // The active bands run in series, each fed with the output of the one before. z1 and z2 stay
    // in the band between blocks; clearing them at a block edge would break the waveform.
    for (int i = 0; i < frames; ++i) {
        Lanes x{block[2 * i], block[2 * i + 1], 0.0f, 0.0f};
        for (int k = 0; k < m_activeCount; ++k) {
            Band &b = m_bands[size_t(m_activeBands[size_t(k)])];
            const Lanes y = b.b0 * x + b.z1;
            b.z1 = b.b1 * x - b.a1 * y + b.z2;
            b.z2 = b.b2 * x - b.a2 * y;
            x = y;
        }
        block[2 * i] = x[0];
        block[2 * i + 1] = x[1];
    }
}

float ChannelStrip::compressorStage(float *block, int frames)
{
    const StripParams &p = m_params;
    // The share of the overshoot that is taken away: 0 at ratio 1, 0.75 at ratio 4. At threshold
    // -18 dB a level of -6 dB is 12 dB over, so rdb is -9 and g about 0.355.
    const float slope = 1.0f - 1.0f / std::max(p.ratio, 1.0f);
    constexpr float dbToLog2 = 0.166096404744368f; // log2(10) / 20
    constexpr float log2ToDb = 6.02059991327962f;  // 20 / log2(10)
    float reduction = 0.0f;
    float env = m_compressorEnvelope;
    for (int i = 0; i < frames; ++i) {
        const float l = block[2 * i], r = block[2 * i + 1];
        // The louder channel drives one gain for both, so compression does not shift the stereo
        // balance.
        const float peak = std::max(std::abs(l), std::abs(r));
        env = smooth(env, peak, env < peak ? kLevel : kRelease);
        // fastLog2 needs a positive normal number, so silence takes a fixed floor; 1e-9 is -180
        // dB.
        const float level = env <= 1e-9f ? -180.0f : log2ToDb * fastLog2(env);
        if (level > p.thresholdDb) {
            const float rdb = -(level - p.thresholdDb) * slope;
            const float g = fastExp2(rdb * dbToLog2);
            block[2 * i] = l * g;
            block[2 * i + 1] = r * g;
            // Reductions are negative, so the minimum is the strongest one.
            reduction = std::min(reduction, rdb);
        }
    }
    m_compressorEnvelope = env;
    return reduction;
}

// The gain stage, then the automatic gain towards 0.1 RMS (-12 dB to +24 dB).
void ChannelStrip::gainStage(float *block, int frames)
{
    const StripParams &p = m_params;
    float gain = m_gain;
    if (!p.autoGainOn && gain == p.gain) {
        for (int i = 0; i < 2 * frames; ++i)
            block[i] *= gain;
        return;
    }
    if (!p.autoGainOn) {
        for (int i = 0; i < frames; ++i) {
            gain = smoothSnap(gain, p.gain);
            block[2 * i] *= gain;
            block[2 * i + 1] *= gain;
        }
        m_gain = gain;
        return;
    }
    // Auto gain measures the sound after the gain stage but before its own factor, so the factor
    // does not feed back into the measurement.
    double power = m_autoGainPower;
    float factor = m_dynamics.autoGainFactor;
    for (int i = 0; i < frames; ++i) {
        gain = smoothSnap(gain, p.gain);
        const float l = block[2 * i] * gain, r = block[2 * i + 1] * gain;
        const double q = (double(l) * l + double(r) * r) / 2.0;
        power = q + (power - q) * kAgcPower;
        // Below 0.0018, about -55 dB, the factor holds still, so pauses do not pull it up. An RMS
        // of 0.05 aims at a factor of 2; 0.005 would ask for 20 and is limited to 15.85.
        const float rms = float(std::sqrt(power));
        if (rms > 0.0018f)
            factor = smooth(factor, std::clamp(0.1f / rms, 0.25f, 15.85f), kAgcFactor);
        block[2 * i] = l * factor;
        block[2 * i + 1] = r * factor;
    }
    m_gain = gain;
    m_autoGainPower = power;
    m_dynamics.autoGainFactor = factor;
}

void ChannelStrip::gateStage(float *block, int frames)
{
    // Converted once per block, so that the loop compares linear values: -40 dB becomes 0.01.
    const float threshold = std::pow(10.0f, m_params.gateThresholdDb / 20.0f);
    float env = m_dynamics.gateEnvelope, gain = m_dynamics.gateGain;
    int hold = m_gateHold;
    for (int i = 0; i < frames; ++i) {
        const float peak = std::max(std::abs(block[2 * i]), std::abs(block[2 * i + 1]));
        env = smooth(env, peak, env < peak ? kGateAttack : kGateRelease);
        float target = 0.0f;
        // Each frame at or above the threshold refills the hold; below it the gate stays open
        // until the count runs out, so short dips do not chop the sound.
        if (env >= threshold) {
            hold = gateHoldFrames;
            target = 1.0f;
        } else if (hold >= 1) {
            --hold;
            target = 1.0f;
        }
        gain = smooth(gain, target, target > gain ? kGateOpen : kGateClose);
        // The fade would only creep towards zero, so its tail is cut to true silence. Opening is
        // unaffected: its first step from 0 is already about 0.02.
        if (gain < 1e-5f)
            gain = 0.0f;
        block[2 * i] *= gain;
        block[2 * i + 1] *= gain;
    }
    m_dynamics.gateEnvelope = env;
    m_dynamics.gateGain = gain;
    m_gateHold = hold;
}

} // namespace kelm::audio
