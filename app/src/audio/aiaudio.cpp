#include "audio/aiaudio.h"

#include <cmath>

namespace kelm::AiAudio {

Settings inputSettings(const kelm::Settings &)
{
    return Settings();
}

BgmEntry bgmEntryFor(const Settings &settings, const QString &name)
{
    for (const BgmEntry &entry : settings.bgm) {
        if (entry.name == name)
            return entry;
    }
    BgmEntry entry;
    entry.name = name;
    return entry;
}

} // namespace kelm::AiAudio

namespace kelm::audio {

namespace {

class SilentSpeechDetector final : public SpeechDetector
{
public:
    float speechProbability(const float *) override { return 0.0f; }
};

} // namespace

double percentToDb(double percent)
{
    return percent <= 0.0 ? -90.0 : 20.0 * std::log10(percent / 100.0);
}

std::unique_ptr<SpeechDetector> createSpeechDetector()
{
    return std::make_unique<SilentSpeechDetector>();
}

void AiAudioProcessor::process(float *, int, const InputAiParams &, const AutomixPassState &, AutomixPassState &)
{
}

} // namespace kelm::audio
