/*
 * Runs one exchange between the production and the mixer per frame tick. Parameter records are
 * built from the state and settings and handed to the mixer first, then the routing is compared
 * with the last one sent, and on some ticks the mixer's levels are copied back into the mutable
 * state. Between ticks it remembers just the tick count and the last routing.
 */
#include "audio/mixerfeed.h"

#include "audio/audioengine.h"
#include "audio/mixparams.h"
#include "core/engine.h"
#include "core/settings.h"
#include "core/switcherstate.h"

namespace kelm::audio {

namespace {

// Compares the texts as written: channels "1+2" and "1 + 2" count as a change although they parse
// to the same pair.
bool sameRouting(const OutputRouting &a, const OutputRouting &b)
{
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].device != b[i].device || a[i].channels != b[i].channels)
            return false;
    }
    return true;
}

} // namespace

MixerFeed::MixerFeed(Engine &engine, media::AudioEngine &audio)
    : m_engine(engine), m_audio(audio)
{
}

void MixerFeed::applyRouting()
{
    const OutputRouting routing = outputRoutingFromSettings(m_engine.settings());
    // m_routed makes the first call hand the routing over even when it equals the empty default
    // held in m_routing.
    if (m_routed && sameRouting(routing, m_routing))
        return;
    m_routing = routing;
    m_routed = true;
    m_audio.setOutputRouting(routing);
}

void MixerFeed::frameTick()
{
    const SwitcherState &state = m_engine.state();
    const Settings &settings = m_engine.settings();
    Mixer &mixer = m_audio.mixer();
    mixer.setDriftCorrectionDefault(driftCorrectionFromSettings(settings));
    mixer.setInputParams(inputMixParams(state, settings), masterMixParams(state, settings.audioFtbIncludesAudio));
    mixer.setBusParams(busMixParams(state, settings), monitorMixParams(state, settings));
    applyRouting();
    // The count is raised before the test, so meters are copied on ticks 3, 6, 9 and so on.
    if (++m_ticks % 3 == 0)
        storeMixerLevels(m_engine, mixer.levels());
}

void storeMixerLevels(Engine &engine, const MixerLevels &levels)
{
    SwitcherState &state = engine.mutableState();
    for (InputItem &input : state.inputs) {
        const InputLevels l = levels.inputs.value(input.key);
        input.meterF1 = l.displayLeft;
        input.meterF2 = l.displayRight;
        input.meterF3 = l.peakLeft;
        input.meterF4 = l.peakRight;
        const AiLevellerStatus ai = levels.aiStatus.value(input.key);
        input.aiGainDb = ai.gainDb;
        input.aiSpeech = ai.speech;
        input.aiDucked = ai.ducking;
    }
    state.masterMeterF1 = levels.masterOut[0];
    state.masterMeterF2 = levels.masterOut[1];
    state.mixer.meters = {levels.masterIn[0], levels.masterIn[1], levels.headphones[0], levels.headphones[1]};
    for (int n = 0; n < busCount; ++n) {
        state.mixer.buses[size_t(n)].meterF1 = levels.busLeft[size_t(n)];
        state.mixer.buses[size_t(n)].meterF2 = levels.busRight[size_t(n)];
    }
    // Emitted last, so a directly connected slot finds the whole set of meters already written.
    Q_EMIT engine.metersChanged();
}

} // namespace kelm::audio
