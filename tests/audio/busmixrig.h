// A real mixer fed from a production: one input plays a steady 1 kHz sine, the mixer takes its
// parameters from the engine's state as the frame tick does, and its meters go back into the
// state. Test thread only.
#pragma once

#include "audio/mixer.h"
#include "audio/mixerfeed.h"
#include "audio/mixparams.h"
#include "core/engine.h"

#include <cmath>
#include <vector>

namespace vasktest {

class BusMixRig
{
public:
    BusMixRig(kelm::Engine &engine, const QUuid &input, float amplitude = 0.5f)
        : m_engine(engine), m_input(input), m_block(size_t(kelm::audio::blockFrames) * 2)
    {
        // 48 samples a cycle: every block reaches the peak exactly.
        for (int i = 0; i < kelm::audio::blockFrames; ++i)
            m_block[size_t(2 * i)] = m_block[size_t(2 * i + 1)] = amplitude * float(std::sin(2.0 * M_PI * i / 48.0));
        m_ring = m_mixer.addInputBuffered(input, QStringLiteral("sine"), kelm::audio::blockFrames,
                                          kelm::audio::ringCapacity, false);
    }

    // Hands the state's parameters to the mixer and mixes until the gain ramps have settled.
    void mix(int passes = 3)
    {
        using namespace kelm::audio;
        const kelm::SwitcherState &state = m_engine.state();
        const kelm::Settings &settings = m_engine.settings();
        m_mixer.setInputParams(inputMixParams(state, settings), masterMixParams(state, settings.audioFtbIncludesAudio));
        m_mixer.setBusParams(busMixParams(state, settings), monitorMixParams(state, settings));
        for (int pass = 0; pass < passes; ++pass) {
            m_ring->write(m_block.data(), blockFrames);
            m_mixer.mixPass(blockFrames);
        }
    }

    // The peak of the last block of a mix: 0 Master, 1-7 buses A-G, 8 headphones.
    float peak(int mix) const
    {
        const float *block = m_mixer.mixBuffer(mix);
        float p = 0;
        for (int i = 0; i < kelm::audio::blockFrames * 2; ++i)
            p = std::max(p, std::abs(block[i]));
        return p;
    }

    // The mixer's meters into the production, as the frame tick stores them.
    void storeMeters() { kelm::audio::storeMixerLevels(m_engine, m_mixer.levels()); }

private:
    kelm::Engine &m_engine;
    QUuid m_input;
    std::vector<float> m_block;
    kelm::audio::Mixer m_mixer;
    std::shared_ptr<kelm::audio::AudioRing> m_ring;
};

} // namespace vasktest
