#include "audio/channelstrip.h"

#include "audio/gainlaws.h"

#include "core/inputitem.h"
#include "core/mixerstate.h"

#include <algorithm>
#include <cmath>

namespace kelm::audio {

namespace {

// Channel volumes are percentages; 100 leaves the channel unchanged.
float percentLevel(double percent)
{
    return float(std::clamp(percent, 0.0, 100.0) / 100.0);
}

template<typename Record>
void fillShared(ChannelStripSettings &s, const Record &r)
{
    s.delayFrames = std::clamp(r.delayMs, 0, 2000) * 48;
    s.leftLevel = percentLevel(r.channelVolume[0]);
    s.rightLevel = percentLevel(r.channelVolume[1]);
    s.eq = r.eq;
    for (size_t i = 0; i < s.eqDb.size(); ++i)
        s.eqDb[i] = float(std::clamp(r.eqDb[i], -24.0, 24.0));
    s.compressor = r.compressor;
    s.compressorRatio = float(std::clamp(r.compressorRatio, 1.0, 20.0));
    s.compressorThresholdDb = float(std::clamp(r.compressorThresholdDb, -60.0, 0.0));
    s.gate = r.gate;
    s.gateThresholdDb = float(std::clamp(r.gateThresholdDb, -100.0, 0.0));
}

} // namespace

ChannelStripSettings channelStripSettings(const InputItem &input)
{
    ChannelStripSettings s;
    fillShared(s, input);
    s.separateChannels = input.channelMode == 1;
    s.gain = dbGain(input.gainDb);
    return s;
}

ChannelStripSettings channelStripSettings(const ChannelProcessing &master)
{
    ChannelStripSettings s;
    fillShared(s, master);
    return s;
}

void ChannelStrip::process(float *block, int frames) const
{
    const float left = m_settings.leftLevel * m_settings.gain;
    const float right = m_settings.rightLevel * m_settings.gain;
    if (left == 1.0f && right == 1.0f)
        return;
    for (int i = 0; i < frames; ++i) {
        block[2 * i] *= left;
        block[2 * i + 1] *= right;
    }
}

} // namespace kelm::audio
