#include "audio/delayline.h"

#include <algorithm>
#include <cstddef>

namespace kelm::audio {

namespace {
constexpr int kMaxChannels = 16;
}

void AudioDelayLine::reserve(int channels, int maxDelayFrames)
{
    const size_t floats = size_t(std::clamp(channels, 1, kMaxChannels)) * size_t(std::max(maxDelayFrames, 0));
    if (floats > m_storage.size())
        m_storage.resize(floats, 0.0f);
}

void AudioDelayLine::configure(int channels, int delayFrames)
{
    m_channels = std::clamp(channels, 1, kMaxChannels);
    m_delay = std::max(delayFrames, 0);
    m_index = 0;
    const size_t used = size_t(m_channels) * size_t(m_delay);
    if (used > m_storage.size())
        m_storage.resize(used);
    std::fill_n(m_storage.begin(), used, 0.0f);
}

// Each frame swaps places with the one stored `delay` frames ago; runs of slots up to the end of
// the storage are swapped in one go.
void AudioDelayLine::process(float *frames, int count)
{
    if (m_delay <= 0 || count <= 0)
        return;
    int done = 0;
    while (done < count) {
        const int run = std::min(count - done, m_delay - m_index);
        float *block = frames + ptrdiff_t(done) * m_channels;
        std::swap_ranges(block, block + ptrdiff_t(run) * m_channels, m_storage.data() + ptrdiff_t(m_index) * m_channels);
        done += run;
        m_index += run;
        if (m_index == m_delay)
            m_index = 0;
    }
}

} // namespace kelm::audio
