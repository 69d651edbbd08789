// The channel strip of one mixer strip or of the Master: for now only the channel levels and the
// gain stage run; delay, EQ and dynamics are carried in the settings for the processor that follows.
// Records: any thread. ChannelStrip: the audio thread, under the mixer's mutex.
#pragma once

#include <array>

namespace kelm {
struct InputItem;
}

namespace kelm::audio {

struct ChannelProcessing;

struct ChannelStripSettings
{
    int delayFrames = 0;               // delayMs x 48, delayMs clamped to 0..2000
    bool separateChannels = false;     // channel mode "SeparateMono"
    float leftLevel = 1.0f;            // linear
    float rightLevel = 1.0f;
    float gain = 1.0f;                 // linear, from gainDb
    bool eq = false;
    std::array<float, 10> eqDb{};
    bool compressor = false;
    float compressorRatio = 1.0f;
    float compressorThresholdDb = -18.0f;
    bool gate = false;
    float gateThresholdDb = -100.0f;

    friend bool operator==(const ChannelStripSettings &, const ChannelStripSettings &) = default;
};

// The stored audio settings of an input (gain stage from its gainDb) or of the Master
// (gain stage 1: the Master's gainDb is part of its fader gain), clamped.
ChannelStripSettings channelStripSettings(const InputItem &input);
ChannelStripSettings channelStripSettings(const ChannelProcessing &master);

class ChannelStrip
{
public:
    const ChannelStripSettings &settings() const { return m_settings; }
    void configure(const ChannelStripSettings &settings) { m_settings = settings; }
    // In place on `frames` interleaved stereo frames; never allocates.
    void process(float *block, int frames) const;

private:
    ChannelStripSettings m_settings;
};

} // namespace kelm::audio
