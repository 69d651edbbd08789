// The measurement and gain state of one AI leveller, restored as a whole by a reset.
// Audio thread only (inside AiLeveller).
#pragma once

#include "audio/aiaudio.h"

#include <array>

namespace kelm::audio {

inline constexpr int analysisFrames = 480; // the detector's frame: 10 ms

struct AiLeveller::State
{
    // Speech analysis over frames of 480 mono samples.
    std::array<float, analysisFrames> frame{};
    int fill = 0;
    KWeighting kw;
    double sumSquares = 0.0;
    float probability = 0.0f;
    bool speech = false;
    int hangover = 0;
    int consecutive = 0;
    float noiseFloor = -100.0f;
    bool floorKnown = false;

    // Speech levelling.
    double speechPower = 0.0;
    float speechLoudness = -100.0f;
    bool speechKnown = false;
    float levelDb = 0.0f;
    float smoothGain = 1.0f; // linear, stepped per sample
    float step = 0.0f;
    float automixGain = 1.0f;
    double smoothedPower = 0.0;
    float limiter = 1.0f;
    bool levelling = false;

    // Background music.
    double musicPower = 0.0;
    float musicLoudness = -100.0f;
    bool musicInit = false;
    float speechRef = -20.0f;
    bool ducking = false;
    bool speechSeen = false;
    bool freshDuck = false;
    bool freshRelease = false;
    bool settling = true;
    float holdLeft = 0.0f;   // s
    float pauseTime = -1.0f; // s, -1 while speech is heard
    float avgPause = 0.6f;   // s
    float targetDb = 0.0f;
    float smoothDb = 0.0f;
    float lastLinear = 1.0f;
};

} // namespace kelm::audio
