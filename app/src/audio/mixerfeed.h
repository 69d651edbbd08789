// Carries the production's audio state into the mixer at every frame tick (target parameters, drift
// mode, output routing when the settings change it) and the mixer's meters back into the production
// every third tick. GUI thread.
#pragma once

#include "audio/routetexts.h"

namespace kelm {
class Engine;
}

namespace kelm::media {
class AudioEngine;
}

namespace kelm::audio {

struct MixerLevels;

class MixerFeed
{
public:
    MixerFeed(Engine &engine, media::AudioEngine &audio);

    void frameTick();
    // Hands the routing of the settings to the audio engine when it differs from the last one.
    void applyRouting();

private:
    Engine &m_engine;
    media::AudioEngine &m_audio;
    int m_ticks = 0;
    bool m_routed = false;
    OutputRouting m_routing;
};

// Input display and input peaks, Master, bus and headphone meters into the switcher state; an input
// the snapshot does not know reads 0. Emits the engine's metersChanged.
void storeMixerLevels(Engine &engine, const MixerLevels &levels);

} // namespace kelm::audio
