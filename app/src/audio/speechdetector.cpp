// The speech detector on Linux: speexdsp's preprocessor run for its speech probability only
// (no denoising, no gain), its estimate mapped onto the scale the levelling thresholds expect.
// All state is allocated when the detector is made; probability() only runs the analysis.
#include "audio/aiaudio.h"

#include <speex/speex_preprocess.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace kelm::audio {

namespace {

constexpr int frameSamples = 480;

class SpeexSpeechDetector final : public SpeechDetector
{
public:
    SpeexSpeechDetector() : m_state(speex_preprocess_state_init(frameSamples, 48000))
    {
        // The probability is estimated on every run; switching the library's own VAD on only prints a warning.
        int off = 0;
        speex_preprocess_ctl(m_state, SPEEX_PREPROCESS_SET_DENOISE, &off);
        speex_preprocess_ctl(m_state, SPEEX_PREPROCESS_SET_AGC, &off);
        speex_preprocess_ctl(m_state, SPEEX_PREPROCESS_SET_DEREVERB, &off);
    }
    ~SpeexSpeechDetector() override { speex_preprocess_state_destroy(m_state); }
    SpeexSpeechDetector(const SpeexSpeechDetector &) = delete;
    SpeexSpeechDetector &operator=(const SpeexSpeechDetector &) = delete;

    float probability(const float *frame) override
    {
        for (int i = 0; i < frameSamples; ++i)
            m_samples[size_t(i)] = spx_int16_t(std::lrint(std::clamp(frame[i], -1.0f, 1.0f) * 32767.0f));
        speex_preprocess_run(m_state, m_samples.data());
        int percent = 0;
        speex_preprocess_ctl(m_state, SPEEX_PREPROCESS_GET_PROB, &percent);
        return std::clamp(float(percent) / 100.0f, 0.0f, 1.0f);
    }

private:
    SpeexPreprocessState *m_state;
    std::array<spx_int16_t, frameSamples> m_samples{};
};

} // namespace

std::unique_ptr<SpeechDetector> makeSpeechDetector()
{
    return std::make_unique<SpeexSpeechDetector>();
}

} // namespace kelm::audio
