/*
 * Slows interleaved float sound while keeping its pitch, by adding overlapping windowed segments.
 * push appends input; pull drains finished output and, when that runs dry, calls synthesizeHop,
 * which asks bestStart where to cut the next segment. Positions are absolute frame numbers counted
 * from the last reset, so m_inputBase has to be subtracted before one indexes m_input, and it
 * grows whenever the front of the input is dropped.
 */
#include "audio/timestretch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kelm::audio {

namespace {
constexpr int kMaxChannels = 16;
constexpr int kCorrelationPoints = 384; // taken every second frame: 768 frames of signal
constexpr int kSearchRange = 384;       // frames either side of the nominal position, in steps of 2
constexpr qint64 kTrimInput = 8192;     // input frames behind before the front is dropped
constexpr qint64 kKeepInput = 1024;
constexpr qint64 kTrimOutput = 4096;
} // namespace

TimeStretch::TimeStretch()
{
    reset(1);
}

void TimeStretch::reset(int channels)
{
    m_channels = std::clamp(channels, 1, kMaxChannels);
    m_input.clear();
    m_continuation = -1;
    m_inputBase = 0;
    m_position = 0.0;
    m_accumulator.assign(size_t(m_channels) * windowFrames, 0.0f);
    m_output.clear();
    m_outputRead = 0;
    m_started = false;
    if (m_window.empty()) {
        m_window.resize(windowFrames);
        // Dividing by windowFrames makes w(n) + w(n + 768) equal 1, because the two cosines
        // cancel, so overlapping segments add up to the original level without a gain correction.
        for (int i = 0; i < windowFrames; ++i)
            m_window[size_t(i)] = float(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / windowFrames));
        m_reference.resize(kCorrelationPoints);
    }
}

void TimeStretch::setSpeed(double speed)
{
    // std::clamp would let a NaN through, and m_position would turn NaN at the next hop.
    if (std::isnan(speed))
        return;
    m_speed = std::clamp(speed, 0.05, 1.0);
}

void TimeStretch::push(const float *frames, int count)
{
    if (count <= 0)
        return;
    m_input.insert(m_input.end(), frames, frames + ptrdiff_t(count) * m_channels);
}

int TimeStretch::queuedFrames() const
{
    return int(std::max<qint64>(0, m_inputBase + inputFrames() - std::llround(m_position)));
}

float TimeStretch::frameSum(qint64 frame) const
{
    const float *p = m_input.data() + (frame - m_inputBase) * m_channels;
    float sum = 0.0f;
    for (int ch = 0; ch < m_channels; ++ch)
        sum += p[ch];
    return sum;
}

int TimeStretch::pull(float *out, int count)
{
    int produced = 0;
    while (produced < count) {
        const qint64 available = qint64(m_output.size()) / m_channels - m_outputRead;
        if (available > 0) {
            const int n = int(std::min<qint64>(count - produced, available));
            std::copy_n(m_output.data() + m_outputRead * m_channels, n * m_channels, out + ptrdiff_t(produced) * m_channels);
            m_outputRead += n;
            produced += n;
            continue;
        }
        const qint64 c = std::llround(m_position);
        const qint64 end = m_inputBase + inputFrames();
        // Later hops need 384 frames beyond their window for the search, the first only its
        // window. At speed 0.5 the first hop runs with 1536 frames, the second sits at 384 and
        // waits for 384 + 1536 + 384 = 2304; only then is there output.
        if (c < m_inputBase || end < c + (m_continuation < 0 ? windowFrames : windowFrames + kSearchRange)) {
            std::fill(out + ptrdiff_t(produced) * m_channels, out + ptrdiff_t(count) * m_channels, 0.0f);
            break;
        }
        synthesizeHop();
    }
    if (m_outputRead > kTrimOutput) {
        m_output.erase(m_output.begin(), m_output.begin() + m_outputRead * m_channels);
        m_outputRead = 0;
    }
    return produced;
}

// The candidate start near `nominal` whose mono signal best matches (normalised correlation)
// the natural continuation of the last segment; `nominal` when there is nothing to match.
qint64 TimeStretch::bestStart(qint64 nominal, qint64 end)
{
    if (m_continuation < m_inputBase || end < m_continuation + hopFrames)
        return nominal;
    const qint64 last = std::min(end - windowFrames, nominal + kSearchRange);
    double energy = 0.0;
    for (int j = 0; j < kCorrelationPoints; ++j) {
        const float r = frameSum(m_continuation + 2 * j);
        m_reference[size_t(j)] = r;
        energy += double(r) * r;
    }
    if (energy <= 1e-9) // a silent reference: nothing to line up with
        return nominal;
    qint64 best = nominal;
    double bestScore = -std::numeric_limits<double>::infinity();
    for (qint64 k = std::max(m_inputBase, nominal - kSearchRange); k <= last; k += 2) {
        double dot = 0.0, candidateEnergy = 0.0;
        for (int j = 0; j < kCorrelationPoints; ++j) {
            const double m = frameSum(k + 2 * j);
            dot += m_reference[size_t(j)] * m;
            candidateEnergy += m * m;
        }
        // Dividing by the candidate's own level keeps a loud passage from winning by loudness
        // alone. The reference energy is left out because it is the same for every k.
        const double score = candidateEnergy > 1e-12 ? dot / std::sqrt(candidateEnergy) : 0.0;
        // Scores within 1e-9 count as equal and the start nearer to nominal wins, so a steady tone
        // with many equal matches does not wander.
        if (score > bestScore + 1e-9
            || (std::abs(score - bestScore) <= 1e-9 && std::llabs(k - nominal) < std::llabs(best - nominal))) {
            best = k;
            bestScore = score;
        }
    }
    return best;
}

void TimeStretch::synthesizeHop()
{
    const qint64 end = m_inputBase + inputFrames();
    const qint64 c = bestStart(std::llround(m_position), end);
    const qint64 start = std::min(std::max(c, m_inputBase), end - windowFrames);

    const float *segment = m_input.data() + (start - m_inputBase) * m_channels;
    for (int n = 0; n < windowFrames; ++n) {
        const float w = m_window[size_t(n)];
        for (int ch = 0; ch < m_channels; ++ch)
            m_accumulator[size_t(n) * m_channels + ch] += w * segment[ptrdiff_t(n) * m_channels + ch];
    }
    const ptrdiff_t hopFloats = ptrdiff_t(hopFrames) * m_channels;
    // The first hop's leading half is a bare fade-in with no earlier segment to overlap, so it is
    // dropped.
    if (m_started)
        m_output.insert(m_output.end(), m_accumulator.begin(), m_accumulator.begin() + hopFloats);
    m_started = true;
    std::copy(m_accumulator.begin() + hopFloats, m_accumulator.end(), m_accumulator.begin());
    std::fill(m_accumulator.begin() + hopFloats, m_accumulator.end(), 0.0f);

    // The continuation follows the sound actually used, while the position moves by speed: at 0.5
    // they advance 768 and 384 frames.
    m_continuation = start + hopFrames;
    m_position += m_speed * hopFrames;
    // The next hop reads nothing before the smaller of these two. With behind at 9000, 7976 frames
    // go and 1024 stay in front of it.
    const qint64 behind = std::min(m_continuation, std::llround(m_position) - kSearchRange) - m_inputBase;
    if (behind > kTrimInput) {
        const qint64 drop = behind - kKeepInput;
        m_input.erase(m_input.begin(), m_input.begin() + drop * m_channels);
        m_inputBase += drop;
    }
}

} // namespace kelm::audio
