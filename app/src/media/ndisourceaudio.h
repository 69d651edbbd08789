// Sound of network video senders to the rings' format: planar float at the sender's rate in,
// interleaved stereo float at 48 kHz out, by linear interpolation that carries its read position
// and the last samples from block to block, so that block boundaries make no click. One converter
// per source, used only on that source's receiving thread.
#pragma once

#include <vector>

namespace kelm::media {

class NdiAudioConverter
{
public:
    // Appends to out. planes: the channel planes back to back; the first is left, the second
    // right (the first again for mono); further channels are left out.
    void convert(const float *planes, int channels, int samples, int rate, std::vector<float> &out);
    // Reused scratch for gathering strided planes back to back.
    std::vector<float> &planarScratch() { return m_planar; }

private:
    double m_phase = 0;     // read position carried into the next block, in input samples
    float m_lastLeft = 0;   // the previous block's final samples
    float m_lastRight = 0;
    int m_lastRate = 0;
    bool m_history = false;
    std::vector<float> m_planar;
};

using OmtAudioConverter = NdiAudioConverter;

} // namespace kelm::media
