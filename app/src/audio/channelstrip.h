// The channel strip of one input or of the Master: delay, channel levels with an optional mono
// sum, a ten-band equaliser, compressor, gain stage, auto gain and noise gate, in that order.
// Records and makeStripParams: any thread. ChannelStrip: the audio thread, under the mixer's
// mutex; its delay line is made beforehand on another thread and handed in (adoptDelayLine).
#pragma once

#include "audio/delayline.h"

#include <array>
#include <memory>

namespace kelm {
struct InputItem;
}

namespace kelm::audio {

struct ChannelProcessing;

inline constexpr int eqBandCount = 10;

struct StripParams
{
    int delay = 0;               // samples at 48 kHz, 0..96000
    bool monoSum = false;        // "SeparateMono": both channels carry L + R
    float leftLevel = 1.0f;      // linear
    float rightLevel = 1.0f;
    bool eqOn = false;
    std::array<float, eqBandCount> eqGainDb{}; // -12..12
    bool compressorOn = false;
    float ratio = 1.0f;          // 1..20
    float thresholdDb = -18.0f;  // -60..0
    float gain = 1.0f;           // linear, from gainDb 0..24
    bool autoGainOn = false;
    bool gateOn = false;
    float gateThresholdDb = -100.0f;

    friend bool operator==(const StripParams &, const StripParams &) = default;
};

// From an input's stored audio settings, clamped.
StripParams makeStripParams(const InputItem &input);
// From the Master's: delay, mono sum, channel levels and gain stay neutral (the mixer applies
// the Master's level itself).
StripParams makeStripParams(const ChannelProcessing &master);

// What the dynamics stages hold after the last processed frame; read under the mixer's mutex.
struct StripDynamics
{
    float reductionDb = 0.0f;   // the last block's largest compressor reduction, 0 or below
    float gateGain = 1.0f;
    float gateEnvelope = 0.0f;
    float autoGainFactor = 1.0f;
};

class ChannelStrip
{
public:
    static constexpr int maxDelayFrames = 96000; // 2 s
    using DelayLine = std::unique_ptr<AudioDelayLine>;

    // Any thread but the audio thread: a silent stereo line with room for maxDelayFrames.
    static DelayLine makeDelayLine();
    // Takes `line` when the strip has none yet; otherwise leaves it with the caller to free.
    void adoptDelayLine(DelayLine &line);
    bool hasDelayLine() const { return m_delayLine != nullptr; }

    const StripParams &params() const { return m_params; }
    void configure(const StripParams &desired);
    // In place on `frames` interleaved stereo frames; never allocates.
    void process(float *block, int frames);
    const StripDynamics &dynamics() const { return m_dynamics; }

private:
    // Left and right in the first two lanes of one SSE register: one instruction filters both.
    typedef float Lanes __attribute__((vector_size(16)));
    struct Band
    {
        float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
        Lanes z1{};
        Lanes z2{};
        bool bypass = true;
    };

    void computeBands();
    void processFrames(float *block, int frames);
    void levelStage(float *block, int frames);
    void equaliserStage(float *block, int frames);
    float compressorStage(float *block, int frames); // the block's largest reduction in dB
    void gainStage(float *block, int frames);
    void gateStage(float *block, int frames);

    StripParams m_params;
    DelayLine m_delayLine; // configured for m_params.delay whenever it is held
    std::array<Band, eqBandCount> m_bands{};
    std::array<int, eqBandCount> m_activeBands{}; // indices of the bands not bypassed, in order
    int m_activeCount = 0;
    bool m_bandsComputed = false;
    float m_left = 1.0f, m_right = 1.0f, m_gain = 1.0f; // smoothed
    float m_compressorEnvelope = 0.0f;
    int m_gateHold = 0;
    double m_autoGainPower = 0.0;
    StripDynamics m_dynamics;
};

} // namespace kelm::audio
