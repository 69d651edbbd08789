// The speech path of the AI leveller: detection on 480-sample frames, levelling towards the
// loudness measured while somebody speaks, the automix share and a -1 dBFS peak limiter.
#include "audio/aiaudio.h"
#include "audio/aileveller_state.h"

#include <algorithm>
#include <cmath>

namespace kelm::audio {

namespace {

constexpr float startProbability = 0.8f; // 8 frames in a row at this start speech
constexpr float keepProbability = 0.6f;  // a frame at this keeps it going
constexpr int startFrames = 8;           // 80 ms
constexpr int hangoverFrames = 30;       // 300 ms
constexpr float limitLevel = 0.891251f;  // -1 dBFS
const float limiterRecovery = float(1.0 - std::exp(-1.0 / 2400.0)); // 50 ms
// Applied once per mix block, not per sample: time constants of 2 and 10 blocks.
const double powerRise = 1.0 - std::exp(-1.0 / 2.0);
const double powerFall = 1.0 - std::exp(-1.0 / 10.0);
const double speechFast = 1.0 - std::exp(-1.0 / 30.0);  // 0.3 s of analyses
const double speechSlow = 1.0 - std::exp(-1.0 / 150.0); // 1.5 s

} // namespace

// Runs sample by sample because an analysis frame may fill up anywhere inside a block; fill and
// sumSquares carry over to the next block.
void AiLeveller::speechBlock(float *frames, int n, const AiStripSettings &s, const AiPassTotals &previous,
                             AiPassTotals &current)
{
    State &st = *m_state;
    float share = 1.0f;
    // Two equally loud microphones get sqrt(1/2) = 0.707 each, about -3 dB; the lower limit is -30
    // dB. A lone one keeps 1.
    if (s.automix && s.audible && previous.automixCount >= 2 && previous.automixPower > 1e-12)
        share = std::clamp(float(std::sqrt(st.smoothedPower / previous.automixPower)), 0.0316228f, 1.0f);
    const float a0 = st.automixGain;
    double blockPower = 0.0;
    for (int i = 0; i < n; ++i) {
        const float l = frames[2 * i], r = frames[2 * i + 1];
        st.frame[size_t(st.fill++)] = (l + r) * 0.5f;
        st.sumSquares += st.kw.power(l, r);
        // Must run before the next sample is stored, as analyse sets fill back to 0. The new step
        // applies from this sample on, so 480 steps land on the new gain.
        if (st.fill == analysisFrames)
            analyse(s, previous, current);
        st.smoothGain += st.step;
        const float a = a0 + (share - a0) * float(i + 1) / float(n);
        const float g = st.smoothGain;
        const float lo = g * a * l, ro = g * a * r;
        // Leaves out the automix gain, so that an input's share does not feed back into the power
        // it is computed from.
        blockPower += double(g * l) * (g * l) + double(g * r) * (g * r);
        st.limiter += (1.0f - st.limiter) * limiterRecovery;
        const float peak = std::max(std::abs(lo), std::abs(ro));
        // The limiter drops at once and recovers slowly: a peak of 1.2 sets it to 0.891 / 1.2 =
        // 0.743.
        if (peak * st.limiter > limitLevel)
            st.limiter = limitLevel / peak;
        frames[2 * i] = lo * st.limiter;
        frames[2 * i + 1] = ro * st.limiter;
    }
    st.automixGain = share;
    const double bp = blockPower / n;
    st.smoothedPower += (bp - st.smoothedPower) * (bp > st.smoothedPower ? powerRise : powerFall);
    if (s.automix && s.audible) {
        current.automixPower += st.smoothedPower;
        current.automixCount += 1;
    }
    m_overallGain = st.automixGain * st.smoothGain;
    st.levelling = s.audible && st.speech;
    if (st.levelling) {
        current.speechActive = true;
        // The loudness after levelling: speech measured at -28 LUFS and raised by 8 dB counts as
        // -20.
        current.speechLevel = std::max(current.speechLevel, st.speechKnown ? st.levelDb + st.speechLoudness : s.targetLufs);
    }
}

void AiLeveller::analyse(const AiStripSettings &s, const AiPassTotals &previous, AiPassTotals &current)
{
    State &st = *m_state;
    const double ms = st.sumSquares / analysisFrames;
    st.sumSquares = 0.0;
    st.fill = 0;
    const float loudness = blockLoudness(ms);
    // Without a detector the probability is 0, so speech never starts and levelDb keeps its value.
    st.probability = m_detector ? m_detector->probability(st.frame.data()) : 0.0f;
    const float p = st.probability;

    // The floor falls by 30 % of the difference per frame but rises by at most 0.01 dB, 1 dB/s, so
    // speech hardly lifts it.
    if (!st.floorKnown) {
        st.noiseFloor = loudness;
        st.floorKnown = true;
    } else if (loudness < st.noiseFloor) {
        st.noiseFloor += (loudness - st.noiseFloor) * 0.3f;
    } else {
        st.noiseFloor += std::min(loudness - st.noiseFloor, 0.01f);
    }

    bool strong = false;
    if (loudness > -60.0f && loudness > st.noiseFloor + 6.0f) {
        strong = p >= keepProbability;
        st.consecutive = p >= startProbability ? st.consecutive + 1 : 0;
    } else {
        st.consecutive = 0;
    }
    if (!st.speech) {
        if (st.consecutive >= startFrames) {
            st.speech = true;
            st.hangover = hangoverFrames;
        }
    } else if (strong) {
        // A strong frame refills the hangover; the 30th weak frame in a row ends the speech.
        st.hangover = hangoverFrames;
    } else if (--st.hangover <= 0) {
        st.speech = false;
    }

    if (st.speech && strong) {
        // Noted before the bleed test, since the next pass compares its inputs with the loudest of
        // all speech.
        current.loudestSpeech = std::max(current.loudestSpeech, loudness);
        // A voice far below the loudest one (another microphone's bleed) does not steer the level.
        if (loudness >= previous.loudestSpeech - 12.0f) {
            if (!st.speechKnown) {
                st.speechPower = ms;
                st.speechKnown = true;
            } else if (loudness > st.speechLoudness - 20.0f) {
                // Frames above four times the average power, 6 dB louder, use the faster average.
                st.speechPower += (ms - st.speechPower) * (ms > 4.0 * st.speechPower ? speechFast : speechSlow);
            }
            st.speechLoudness = blockLoudness(st.speechPower);
            const float desired = std::clamp(s.targetLufs - st.speechLoudness, -15.0f, 15.0f);
            // The limits are per 10 ms frame, so 10 dB/s down and 3 dB/s up; a rise of 8 dB takes
            // about 2.7 s.
            st.levelDb += std::clamp(desired - st.levelDb, -0.1f, 0.03f);
        }
    }
    const float next = st.levelDb <= -90.0f ? 0.0f : std::pow(10.0f, st.levelDb / 20.0f);
    st.step = (next - st.smoothGain) / float(analysisFrames);
}

} // namespace kelm::audio
