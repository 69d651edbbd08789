#include "audio/channelstrip.h"

#include <algorithm>
#include <cmath>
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

} // namespace

ChannelStrip::DelayLine ChannelStrip::makeDelayLine()
{
    return DelayLine(new float[size_t(delayLineFrames) * 2]());
}

void ChannelStrip::adoptDelayLine(DelayLine &line)
{
    if (!m_delayLine)
        std::swap(m_delayLine, line);
}

void ChannelStrip::configure(const StripParams &desired)
{
    if (desired.delay != m_params.delay) {
        m_delayWrite = 0;
        if (m_delayLine)
            std::memset(m_delayLine.get(), 0, size_t(delayLineFrames) * 2 * sizeof(float));
    }
    if (!m_bandsComputed || desired.eqGainDb != m_params.eqGainDb) {
        m_params.eqGainDb = desired.eqGainDb;
        computeBands();
    }
    if (desired.eqOn && !m_params.eqOn) {
        for (Band &b : m_bands) {
            b.z1[0] = b.z1[1] = b.z2[0] = b.z2[1] = 0.0f;
        }
    }
    m_params = desired;
}

// Peaking filters of the Audio EQ Cookbook, Q 1.41.
void ChannelStrip::computeBands()
{
    for (size_t i = 0; i < m_bands.size(); ++i) {
        Band &b = m_bands[i];
        const double g = m_params.eqGainDb[i];
        b.bypass = std::abs(g) < 1e-6;
        const double f = std::min(bandHz[i], 23520.0);
        const double a = std::pow(10.0, g / 40.0);
        const double w = 2.0 * std::numbers::pi * f / 48000.0;
        const double alpha = std::sin(w) / 2.82;
        const double a0 = 1.0 + alpha / a;
        b.b0 = float((1.0 + alpha * a) / a0);
        b.b1 = b.a1 = float(-2.0 * std::cos(w) / a0);
        b.b2 = float((1.0 - alpha * a) / a0);
        b.a2 = float((1.0 - alpha / a) / a0);
    }
    m_bandsComputed = true;
}

void ChannelStrip::process(float *block, int frames)
{
    const StripParams &p = m_params;
    if (p.delay == 0 && !p.monoSum && !p.eqOn && !p.compressorOn && !p.autoGainOn && !p.gateOn
        && p.leftLevel == 1.0f && p.rightLevel == 1.0f && p.gain == 1.0f && m_left == 1.0f && m_right == 1.0f
        && m_gain == 1.0f) {
        m_dynamics.gateGain = 1.0f;
        m_dynamics.reductionDb = 0.0f;
        return;
    }
    processFrames(block, frames);
}

void ChannelStrip::processFrames(float *block, int frames)
{
    const StripParams &p = m_params;
    const bool eq = p.eqOn && std::any_of(m_bands.begin(), m_bands.end(), [](const Band &b) { return !b.bypass; });
    const bool delay = p.delay > 0 && m_delayLine;
    const int delayFrames = std::min(p.delay, delayLineFrames - 1);
    const float gateThreshold = std::pow(10.0f, p.gateThresholdDb / 20.0f);
    const float slope = 1.0f - 1.0f / std::max(p.ratio, 1.0f);
    constexpr float dbToLog2 = 0.166096404744368f; // log2(10) / 20
    float reduction = 0.0f;
    float compEnv = m_compressorEnvelope;
    StripDynamics &d = m_dynamics;
    for (int i = 0; i < frames; ++i) {
        float l = block[2 * i], r = block[2 * i + 1];
        if (delay) {
            float *line = m_delayLine.get();
            line[2 * m_delayWrite] = l;
            line[2 * m_delayWrite + 1] = r;
            int read = m_delayWrite - delayFrames;
            if (read < 0)
                read += delayLineFrames;
            l = line[2 * read];
            r = line[2 * read + 1];
            if (++m_delayWrite == delayLineFrames)
                m_delayWrite = 0;
        }
        m_left = smoothSnap(m_left, p.leftLevel);
        m_right = smoothSnap(m_right, p.rightLevel);
        l *= m_left;
        r *= m_right;
        if (p.monoSum)
            l = r = l + r;
        if (eq) {
            for (Band &b : m_bands) {
                if (b.bypass)
                    continue;
                const float yl = b.b0 * l + b.z1[0];
                b.z1[0] = b.b1 * l - b.a1 * yl + b.z2[0];
                b.z2[0] = b.b2 * l - b.a2 * yl;
                const float yr = b.b0 * r + b.z1[1];
                b.z1[1] = b.b1 * r - b.a1 * yr + b.z2[1];
                b.z2[1] = b.b2 * r - b.a2 * yr;
                l = yl;
                r = yr;
            }
        }
        if (p.compressorOn) {
            const float peak = std::max(std::abs(l), std::abs(r));
            compEnv = smooth(compEnv, peak, compEnv < peak ? kLevel : kRelease);
            const float level = compEnv <= 1e-9f ? -180.0f : 20.0f * std::log10(compEnv);
            if (level > p.thresholdDb) {
                const float rdb = -(level - p.thresholdDb) * slope;
                const float g = std::exp2(rdb * dbToLog2);
                l *= g;
                r *= g;
                reduction = std::min(reduction, rdb);
            }
        }
        m_gain = smoothSnap(m_gain, p.gain);
        l *= m_gain;
        r *= m_gain;
        if (p.autoGainOn) {
            const double q = (double(l) * l + double(r) * r) / 2.0;
            m_autoGainPower = q + (m_autoGainPower - q) * kAgcPower;
            const float rms = float(std::sqrt(m_autoGainPower));
            if (rms > 0.0018f)
                d.autoGainFactor = smooth(d.autoGainFactor, std::clamp(0.1f / rms, 0.25f, 15.85f), kAgcFactor);
            l *= d.autoGainFactor;
            r *= d.autoGainFactor;
        }
        if (p.gateOn) {
            const float peak = std::max(std::abs(l), std::abs(r));
            d.gateEnvelope = smooth(d.gateEnvelope, peak, d.gateEnvelope < peak ? kGateAttack : kGateRelease);
            float target = 0.0f;
            if (d.gateEnvelope >= gateThreshold) {
                m_gateHold = gateHoldFrames;
                target = 1.0f;
            } else if (m_gateHold >= 1) {
                --m_gateHold;
                target = 1.0f;
            }
            d.gateGain = smooth(d.gateGain, target, target > d.gateGain ? kGateOpen : kGateClose);
            if (d.gateGain < 1e-5f)
                d.gateGain = 0.0f;
            l *= d.gateGain;
            r *= d.gateGain;
        }
        block[2 * i] = l;
        block[2 * i + 1] = r;
    }
    m_compressorEnvelope = compEnv;
    d.reductionDb = reduction;
}

} // namespace kelm::audio
