/*
 * Walks a fractional read position through each block and interpolates between the two samples
 * around it, so the step decides how many frames come out. What is left of the position and the
 * block's last samples wait in members for the next call. Blocks must therefore arrive in stream
 * order, one stream per converter.
 */
#include "media/ndisourceaudio.h"

#include <cmath>

namespace kelm::media {

namespace {
constexpr int kOutputRate = 48000;
}

void NdiAudioConverter::convert(const float *planes, int channels, int samples, int rate, std::vector<float> &out)
{
    // A rate far outside real devices would make the resampled block many times its input.
    if (!planes || channels < 1 || samples < 1 || rate < 8000 || rate > 192000)
        return;
    const float *left = planes;
    const float *right = channels > 1 ? planes + samples : planes;
    // The carried position counts samples of the old rate, so a new rate starts afresh.
    if (rate != m_lastRate) {
        m_lastRate = rate;
        m_phase = 0;
        m_history = false;
    }
    if (rate == kOutputRate) {
        const size_t base = out.size();
        out.resize(base + 2 * size_t(samples));
        for (int i = 0; i < samples; ++i) {
            out[base + 2 * i] = left[i];
            out[base + 2 * i + 1] = right[i];
        }
        return;
    }
    // Input samples per output frame: 44100 / 48000 = 0.91875.
    const double step = double(rate) / kOutputRate;
    double position = m_history ? m_phase : 0.0;
    out.reserve(out.size() + 2 * size_t(std::ceil((samples + 1) / step) + 2));
    // Position -1 to 0 lies between the previous block's last sample and this block's first.
    while (position < samples - 1) {
        // floor, not truncation: -0.325 must give -1, the previous block's last sample, with a
        // fraction of 0.675.
        const int i = int(std::floor(position));
        const float frac = float(position - i);
        const float aLeft = i < 0 ? m_lastLeft : left[i];
        const float aRight = i < 0 ? m_lastRight : right[i];
        const float l = aLeft + (left[i + 1] - aLeft) * frac;
        const float r = aRight + (right[i + 1] - aRight) * frac;
        out.push_back(l);
        out.push_back(r);
        position += step;
    }
    // Four samples at 44100 leave the position at 3.675, so -0.325 is carried over.
    m_phase = position - samples;
    m_lastLeft = left[samples - 1];
    m_lastRight = right[samples - 1];
    m_history = true;
}

} // namespace kelm::media
