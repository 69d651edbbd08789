// What the mixer needs of AI audio levelling: the per-strip processor, its speech detector, the
// shared automix record of one pass and the AI audio settings. The processing itself is a
// placeholder that passes sound through; the levelling and RNNoise detection come later.
// Processor and detector are made on the GUI thread and then used only on the audio thread.
#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace kelm {
struct Settings;
}

namespace kelm::AiAudio {

struct BgmEntry
{
    QString name;
    double idleLu = -3.0;
    double gapLu = 15.0;
    double intent = 0.0;
    double minDb = -40.0;
    double maxDb = 6.0;
    double normal = 100.0; // percent
    double duck = 30.0;    // percent
    double downMs = 1000.0;
    double holdMs = 2000.0;
    double upMs = 2000.0;
    bool fixed = false;
};

struct Settings
{
    double targetLufs = -20.0;
    bool automix = false;
    QList<BgmEntry> bgm;
};

// The settings' AI audio text is not read yet: the defaults.
Settings inputSettings(const kelm::Settings &settings);
// The stored entry of that name, else an entry with the defaults.
BgmEntry bgmEntryFor(const Settings &settings, const QString &name);

} // namespace kelm::AiAudio

namespace kelm::audio {

struct InputAiParams;

// -90 at 0 % and below, else 20 log10(percent / 100).
double percentToDb(double percent);

struct AutomixPassState
{
    bool speech = false;
    float loudestDb = -100.0f;
    float sumDb = -100.0f;
    void reset() { *this = AutomixPassState(); }
};

struct AiAudioStatus
{
    bool speech = false;
    float gainDb = 0.0f;
};

// Voice activity on 480-sample frames.
class SpeechDetector
{
public:
    virtual ~SpeechDetector() = default;
    virtual float speechProbability(const float *mono480) = 0;
};

// Until the RNNoise detector is in: says "no speech" for every frame.
std::unique_ptr<SpeechDetector> createSpeechDetector();

class AiAudioProcessor
{
public:
    void process(float *block, int frames, const InputAiParams &params, const AutomixPassState &previous,
                 AutomixPassState &current);
    AiAudioStatus status() const { return m_status; }
    void setSpeechDetector(std::unique_ptr<SpeechDetector> detector) { m_detector = std::move(detector); }
    bool hasSpeechDetector() const { return m_detector != nullptr; }

private:
    std::unique_ptr<SpeechDetector> m_detector;
    AiAudioStatus m_status;
};

} // namespace kelm::audio
