// AI audio on the audio thread: the per-input leveller that follows the channel strip (speech
// levelled to the loudness target, background music ducked under speech), its speech detector
// and the per-pass totals the inputs share. Leveller and detector are made on the GUI thread
// and then used only on the audio thread, under the mixer's mutex; nothing there allocates.
#pragma once

#include "core/aiaudiosettings.h"

#include <memory>

namespace kelm::audio {

// -90 at 0 % and below, else 20 log10(percent / 100).
double percentToDb(double percent);

// One input's AI audio parameters, filled from the production on every frame tick.
struct AiStripSettings
{
    bool enabled = false;
    int role = 0; // 1 speech, 2 background music
    float targetLufs = -20.0f;
    bool audible = false; // speech: heard on the output now
    bool automix = false;
    bool fixedMode = false; // music: set levels instead of measured loudness
    float idleTargetLufs = -23.0f;
    float gapLu = 15.0f;
    float minDb = -40.0f;
    float maxDb = 6.0f;
    float normalDb = 0.0f;
    float duckDb = -10.457575f; // 30 %
    float downMs = 1000.0f;
    float holdMs = 2000.0f;
    float upMs = 2000.0f;

    friend bool operator==(const AiStripSettings &, const AiStripSettings &) = default;
};

// What one mix pass learns of its speech inputs; the next pass reads it.
struct AiPassTotals
{
    bool speechActive = false;
    float speechLevel = -100.0f;   // LUFS, loudest levelled speech
    float loudestSpeech = -100.0f; // LUFS, loudest speech block measured
    double automixPower = 0.0;
    int automixCount = 0;
};

struct AiLevellerStatus
{
    bool active = false;
    float gainDb = 0.0f;
    bool speech = false;
    bool levelling = false;
    bool ducking = false;
};

// Speech probability (0..1) of exactly 480 mono samples at 48 kHz in -1..1. One instance per
// input: it keeps state between frames. Never allocates or locks in probability().
class SpeechDetector
{
public:
    virtual ~SpeechDetector() = default;
    virtual float probability(const float *frame) = 0;
};

std::unique_ptr<SpeechDetector> makeSpeechDetector();

// BS.1770 K-weighting of one stereo stream at 48 kHz, in double precision.
class KWeighting
{
public:
    void reset() { *this = KWeighting(); }
    // The sum of both channels' squared filter outputs for one frame.
    double power(float l, float r);

private:
    struct Stage
    {
        double z1 = 0, z2 = 0;
    };
    Stage m_shelf[2], m_highPass[2];
};

// 10 log10(meanSquare) - 0.691, -120 for 1e-13 and below.
float blockLoudness(double meanSquare);

class AiLeveller
{
public:
    AiLeveller();
    ~AiLeveller();

    void process(float *frames, int n, const AiStripSettings &settings, const AiPassTotals &previous,
                 AiPassTotals &current);
    // Replaces (and deletes) the detector; GUI thread under the mixer's mutex, or before adoption.
    void setDetector(std::unique_ptr<SpeechDetector> detector);
    bool hasDetector() const { return m_detector != nullptr; }
    AiLevellerStatus status() const;

private:
    struct State; // the measurement and gain state that a reset restores

    void reset();
    void speechBlock(float *frames, int n, const AiStripSettings &s, const AiPassTotals &previous,
                     AiPassTotals &current);
    void analyse(const AiStripSettings &s, const AiPassTotals &previous, AiPassTotals &current);
    void musicBlock(float *frames, int n, const AiStripSettings &s, const AiPassTotals &previous);

    std::unique_ptr<SpeechDetector> m_detector;
    std::unique_ptr<State> m_state;
    bool m_needsReset = true;
    int m_role = 0;
    bool m_active = false;
    float m_overallGain = 1.0f;
    int m_release = 0;
};

} // namespace kelm::audio
