/*
 * Applies the automatic gain of one input to interleaved stereo blocks at 48 kHz. process picks
 * the speech or the music path by role, and fades the last gain back to unity once the settings
 * switch it off. Both paths measure loudness through KWeighting and blockLoudness and keep their
 * history in State. Inputs affect each other only through the pass totals: music reads what the
 * previous pass learnt of speech, so ducking reacts one pass later.
 */
#include "audio/aiaudio.h"

#include "audio/aileveller_state.h"

#include <algorithm>
#include <cmath>

namespace kelm::audio {

namespace {

// Release of the AI gain to unity after AI audio was switched off: one block.
constexpr int releaseFrames = 480;

// The -90 dB that percentToDb gives for 0 % becomes true silence here.
float dbToLinear(float db)
{
    return db <= -90.0f ? 0.0f : std::pow(10.0f, db / 20.0f);
}

} // namespace

double percentToDb(double percent)
{
    return percent <= 0.0 ? -90.0 : 20.0 * std::log10(percent / 100.0);
}

// The filter memory carries over between calls, so frames must come in order, each once.
double KWeighting::power(float l, float r)
{
    // The BS.1770 pre-filter at 48 kHz: a high shelf, then a high-pass, transposed direct form II.
    static constexpr double sb0 = 1.53512485958697, sb1 = -2.69169618940638, sb2 = 1.19839281085285;
    static constexpr double sa1 = -1.69065929318241, sa2 = 0.73248077421585;
    static constexpr double ha1 = -1.99004745483398, ha2 = 0.99007225036621;
    double sum = 0.0;
    const double in[2] = {l, r};
    for (int c = 0; c < 2; ++c) {
        Stage &s = m_shelf[c];
        const double y = sb0 * in[c] + s.z1;
        s.z1 = sb1 * in[c] - sa1 * y + s.z2;
        s.z2 = sb2 * in[c] - sa2 * y;
        Stage &h = m_highPass[c];
        const double z = y + h.z1;
        h.z1 = -2.0 * y - ha1 * z + h.z2;
        h.z2 = y - ha2 * z;
        sum += z * z;
    }
    return sum;
}

float blockLoudness(double meanSquare)
{
    return meanSquare <= 1e-13 ? -120.0f : float(10.0 * std::log10(meanSquare) - 0.691);
}

AiLeveller::AiLeveller() : m_state(std::make_unique<State>()) {}

AiLeveller::~AiLeveller() = default;

void AiLeveller::setDetector(std::unique_ptr<SpeechDetector> detector)
{
    m_detector = std::move(detector);
}

// Assigns over the existing State, so the audio thread allocates nothing. The detector, m_role and
// m_needsReset are not touched.
void AiLeveller::reset()
{
    *m_state = State();
    m_overallGain = 1.0f;
    m_release = 0;
}

void AiLeveller::process(float *frames, int n, const AiStripSettings &settings, const AiPassTotals &previous,
                         AiPassTotals &current)
{
    if (n < 1)
        return;
    if (settings.enabled && settings.role != 0) {
        // The first block, a changed role and a return from being off all start afresh, so that no
        // history of the other role or of an earlier run steers the gain.
        if (m_needsReset || settings.role != m_role || !m_active) {
            reset();
            m_role = settings.role;
            m_needsReset = false;
        }
        m_active = true;
        if (m_role == 1)
            speechBlock(frames, n, settings, previous, current);
        else
            musicBlock(frames, n, settings, previous);
        return;
    }
    m_active = false;
    if (m_needsReset)
        return;
    if (m_release == 0) {
        if (std::abs(m_overallGain - 1.0f) <= 1e-7f) {
            reset();
            m_needsReset = true;
            return;
        }
        m_release = releaseFrames;
    }
    // From the last AI gain back to unity within one block.
    const float from = m_overallGain - 1.0f;
    // The countdown lives in m_release, so the fade may span several short blocks. With a last
    // gain of 0.5, from is -0.5: the first frame gets 479/480 * -0.5 + 1 = 0.501, the last exactly
    // 1.
    for (int i = 0; i < n; ++i) {
        const float f = float(m_release - 1) / float(releaseFrames) * from + 1.0f;
        frames[2 * i] *= f;
        frames[2 * i + 1] *= f;
        if (--m_release == 0) {
            reset();
            m_needsReset = true;
            return;
        }
    }
}

AiLevellerStatus AiLeveller::status() const
{
    AiLevellerStatus s;
    if (!m_active || m_needsReset)
        return s;
    s.active = true;
    const State &st = *m_state;
    if (m_role == 1) {
        // Reports the automix share plus the level being steered to; the peak limiter is not
        // included.
        const float a = std::max(st.automixGain, 1e-6f);
        s.gainDb = (a <= 1e-6f ? -120.0f : 20.0f * std::log10(a)) + st.levelDb;
        s.speech = st.speech;
        s.levelling = st.levelling;
    } else {
        s.gainDb = st.smoothDb;
        s.ducking = st.ducking;
    }
    return s;
}

void AiLeveller::musicBlock(float *frames, int n, const AiStripSettings &s, const AiPassTotals &previous)
{
    State &st = *m_state;
    const float bs = float(n) / 48000.0f;
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += st.kw.power(frames[2 * i], frames[2 * i + 1]);
    const double ms = sum / n;
    // Quieter blocks leave the measurement alone, so gaps in the music do not raise the gain.
    if (blockLoudness(ms) > -60.0f) {
        if (!st.musicInit) {
            st.musicPower = ms;
            st.musicInit = true;
        } else {
            const double tau = ms > st.musicPower ? 0.75 : 3.0;
            st.musicPower += (ms - st.musicPower) * (1.0 - std::exp(-double(bs) / tau));
        }
        st.musicLoudness = blockLoudness(st.musicPower);
    }
    if (previous.speechLevel > -90.0f)
        st.speechRef = previous.speechLevel;

    if (previous.speechActive) {
        // Pauses above 5 s do not enter the average. From 0.6 s, a pause of 2 s gives 0.7 * 0.6 +
        // 0.3 * 2 = 1.02 s and so a hold of 2.13 s.
        if (st.pauseTime >= 0.0f && st.pauseTime <= 5.0f)
            st.avgPause = 0.7f * st.avgPause + 0.3f * st.pauseTime;
        st.speechSeen = true;
        st.pauseTime = -1.0f;
        // The hold follows the conversation's pauses, so that music does not pump between sentences.
        st.holdLeft = s.fixedMode ? s.holdMs / 1000.0f : std::clamp(1.5f * st.avgPause + 0.6f, 1.0f, 3.0f);
        if (!st.ducking) {
            st.ducking = true;
            st.freshDuck = true;
            st.freshRelease = false;
        }
    } else {
        if (st.speechSeen) {
            st.speechSeen = false;
            st.pauseTime = 0.0f;
        } else if (st.pauseTime >= 0.0f) {
            st.pauseTime += bs;
        }
        if (st.ducking) {
            st.holdLeft -= bs;
            if (st.holdLeft <= 0.0f) {
                st.ducking = false;
                st.freshRelease = true;
                st.freshDuck = false;
            }
        }
    }

    // Rates in dB per second.
    float target = st.targetDb, up = 1.5f, down = 1.5f, tau = 0.08f;
    const float cur = st.targetDb;
    if (s.fixedMode) {
        target = st.ducking ? s.duckDb : s.normalDb;
        // The times become rates over the whole distance: 0 to -10.46 dB in 1000 ms is 10.46 dB/s.
        // Limiting both ends to -60 dB keeps a silent level from inflating the rate, and the 1 dB
        // minimum keeps it above zero.
        const float distance = std::max(std::abs(std::max(s.normalDb, -60.0f) - std::max(s.duckDb, -60.0f)), 1.0f);
        down = distance / std::max(s.downMs / 1000.0f, 0.05f);
        up = distance / std::max(s.upMs / 1000.0f, 0.05f);
        tau = 0.02f;
    } else if (st.musicInit) {
        // For music at -14 LUFS the defaults give idle = -23 + 14 = -9 dB and, with speech at -20,
        // under = -20 - 15 + 14 = -21 dB.
        const float idle = std::clamp(s.idleTargetLufs - st.musicLoudness, s.minDb, s.maxDb);
        const float under = std::clamp(st.speechRef - s.gapLu - st.musicLoudness, s.minDb, s.maxDb);
        if (st.ducking) {
            target = std::min(idle, under);
            up = 3.0f;
            down = 6.0f;
            if (st.freshDuck) {
                // The first fall is fast: from -9 to -21 dB it starts at 24 dB/s, slows to 12 and
                // gives way to 6 within 0.5 dB of the target.
                down = std::clamp(2.0f * (cur - target), 12.0f, 40.0f);
                st.freshDuck = cur - target > 0.5f;
            }
        } else {
            target = idle;
            if (st.freshRelease) {
                up = std::clamp((idle - cur) / 3.0f, 2.0f, 6.0f);
                st.freshRelease = idle - cur > 0.5f;
            } else if (st.settling) {
                up = down = 4.0f;
                st.settling = std::abs(idle - cur) > 1.0f;
            }
        }
    }
    // The rate limit and then the smoothing act once per block; the ramp below spreads the change
    // over the frames and stops one step short of next, where the following block begins.
    st.targetDb += std::clamp(target - st.targetDb, -down * bs, up * bs);
    st.smoothDb += (st.targetDb - st.smoothDb) * (1.0f - std::exp(-bs / std::max(tau, 1e-6f)));
    const float next = dbToLinear(st.smoothDb);
    const float last = st.lastLinear;
    for (int i = 0; i < n; ++i) {
        const float g = last + (next - last) * float(i) / float(n);
        frames[2 * i] *= g;
        frames[2 * i + 1] *= g;
    }
    st.lastLinear = next;
    m_overallGain = next;
}

} // namespace kelm::audio
