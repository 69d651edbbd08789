// The buses A to G and the master channel of the production's audio mixer.
// Volumes are percentages 0 to 100; gains are dB.
#pragma once

#include "core/filledarray.h"

#include <array>
#include <QtGlobal>

namespace kelm::audio {

inline constexpr int busCount = 7; // buses A to G, mix numbers 1 to 7

// The processing of one mixer channel; an input's channel carries the same fields.
struct ChannelProcessing
{
    std::array<double, 2> channelVolume{100.0, 100.0};   // left, right
    std::array<double, 2> channelGainDb{0.0, 0.0};
    std::array<double, 16> channelMixer = filledArray<16>(100.0);
    int delayMs = 0;
    bool autoGain = false;
    bool eq = false;
    std::array<double, 10> eqDb{};                       // ten bands
    bool compressor = false;
    double compressorRatio = 1.0;
    double compressorThresholdDb = -18.0;
    bool gate = false;
    double gateThresholdDb = -100.0;
    bool soloPFL = false;
    bool stripVisible = true;
    bool metersPreFader = false;
    double headphonesVolume = 100.0;
    std::array<double, 8> busVolume = filledArray<8>(100.0); // send level per bus, in bus order
};

// A timed change of a volume, moved on by the engine tick; runtime only.
struct VolumeFade
{
    bool active = false;
    qint64 startMs = 0;  // engine clock ms
    int durationMs = 0;
    double fromVolume = 0.0;
    double toVolume = 0.0;
};

struct BusState
{
    double volume = 100.0;
    bool muted = false;
    double gainDb = 0.0;
    bool sendToMaster = false;
    bool solo = false;
    std::array<qint64, 2> reserved{}; // carried and copied; nothing reads them
    float meterF1 = 0.0f;             // left and right readings of the last meter report
    float meterF2 = 0.0f;
    VolumeFade volumeFade;
};

struct MixerState
{
    std::array<BusState, busCount> buses{};
    bool solo = false;                 // master section
    bool headphonesPostMaster = false;
    std::array<qint64, 3> reserved{};  // carried and copied; nothing reads them
    ChannelProcessing processing;      // the master channel's
    std::array<float, 4> meters{};     // stored from each meter report of the audio engine
};

} // namespace kelm::audio
