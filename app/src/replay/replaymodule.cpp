// The replay module's hooks into the engine and the replay clock.
#include "replay/replaymodule.h"

#include "audio/audioengine.h"
#include "core/engine.h"
#include "core/inputkinds.h"
#include "render/mediacache.h"
#include "render/outputframes.h"
#include "render/renderengine.h"
#include "replay/replayfunctions.h"
#include "replay/replaymanager.h"
#include "replay/replaysection.h"
#include "replay/replaystatexml.h"

#include <QDateTime>
#include <QXmlStreamReader>
#include <optional>

namespace kelm::replay {

// While recording, the newest time runs on with the clock but does not fall behind the recorded
// end: an end of 5000 and a clock of 7000 give 7000, or 5000 when not recording.
qint64 replayNowMs(const ReplayState &replay, qint64 replayClockMs)
{
    if (replay.recording)
        return qMax(replay.recordedEndMs, replayClockMs);
    return replay.recordedEndMs;
}

// Gives 0 when no session start is known and nothing is being recorded; marks are then held at 0
// or later.
qint64 replaySessionStartMs(const ReplayState &replay)
{
    if (replay.sessionStartMs > 0)
        return replay.sessionStartMs;
    return replay.recording ? replay.recordingStartMs : 0;
}

ReplayModule::ReplayModule(Engine &engine)
    : EngineModule(engine)
{
}

ReplayModule::~ReplayModule() = default;

// If one of the four services is absent, no manager is made or provided. The codecs go in before
// the manager is provided, so whoever finds it through the services finds them already set.
void ReplayModule::start()
{
    Services &services = engine().services();
    auto *render = services.find<RenderEngine>();
    auto *cache = services.find<MediaCache>();
    auto *outputs = services.find<OutputFrames>();
    auto *audio = services.find<media::AudioEngine>();
    if (!render || !cache || !outputs || !audio)
        return;
    m_manager = std::make_unique<ReplayManager>(engine(), *render, *cache, *outputs, *audio);
    if (const auto *codecs = services.find<ReplayCodecs>()) {
        m_manager->setExportEncoders(codecs->exportEncoders);
        m_manager->setMusicDecoder(codecs->musicDecoder);
    }
    services.provide<ReplayControl>(m_manager.get());
    services.provide<ReplayManager>(m_manager.get());
}

void ReplayModule::stop()
{
    // Withdrawn before the manager is destroyed, so that the services do not hand out a dead
    // pointer.
    engine().services().withdraw<ReplayControl>(m_manager.get());
    engine().services().withdraw<ReplayManager>(m_manager.get());
    // Waits for its files to be complete; its frame sinks need the output frames.
    m_manager.reset();
}

ReplayState &ReplayModule::replay() const
{
    return engine().mutableState().replay;
}

// Adds the engine time passed since registerFunctions to the wall time read there. A wall start of
// 1000000, a clock start of 500 and an engine time of 2500 give 1002000.
qint64 ReplayModule::replayClockMs() const
{
    return m_wallStartMs + (engine().nowMs() - m_clockStartMs);
}

qint64 ReplayModule::replayNowMs() const
{
    return replay::replayNowMs(engine().state().replay, replayClockMs());
}

qint64 ReplayModule::replaySessionStartMs() const
{
    return replay::replaySessionStartMs(engine().state().replay);
}

void ReplayModule::appendInputStateXml(const InputItem &input, QString &out) const
{
    out += replayInputXml(engine().state().replay, input);
}

void ReplayModule::registerFunctions(FunctionRegistry &registry)
{
    // Both starts are read together, as replayClockMs treats them as the same moment.
    m_wallStartMs = QDateTime::currentMSecsSinceEpoch();
    m_clockStartMs = engine().nowMs();
    registerReplayFunctions(engine(), *this, registry);
    wrapReplayInputSeeks(registry);
}

void ReplayModule::registerInputKinds(InputKindRegistry &kinds)
{
    // Returns true even if adding fails; the outcome is in the result.
    kinds.addMaker({"Replay", "InstantReplay"}, [this](const AddInputRequest &request, FunctionResult *result) {
        *result = addReplayInput(request.rest, request.fromApi);
        return true;
    });
}

// The A and B inputs go together: removing either removes the pair.
bool ReplayModule::removeInput(const QUuid &key, FunctionResult *result)
{
    // For other inputs the result is left untouched.
    const ReplayState &state = engine().state().replay;
    if (!state.hasInput || (key != state.inputAKey && key != state.inputBKey))
        return false;
    *result = removeReplayInputs();
    return true;
}

void ReplayModule::tick(TickStage stage, qint64 nowMs, bool &changed)
{
    if (stage == TickStage::AfterAnimations)
        tickReplay(nowMs, changed);
}

void ReplayModule::writeProductionXml(QXmlStreamWriter &xml) const
{
    // Without a replay input no section is written, and reading such a production restores from
    // null.
    const ReplayState &state = engine().state().replay;
    if (state.hasInput)
        writeReplaySection(xml, storedReplayOf(state));
}

// Remembers whether an opening call came from the API, because readProductionXml gets the sections
// and not the call.
void ReplayModule::beforeCall(const FunctionCall &call, const QUuid &, const QUuid &)
{
    const QString function = call.function.trimmed();
    if (function.compare(QLatin1String("OpenPreset"), Qt::CaseInsensitive) == 0
        || function.compare(QLatin1String("LastPreset"), Qt::CaseInsensitive) == 0)
        m_openingFromApi = engine().callChainFromApi(call);
}

// The old session is closed before the new one is restored, also when the production holds no
// replay section. The flag is cleared afterwards, so a later read without such a call does not
// count as coming from the API.
void ReplayModule::readProductionXml(const ProductionSections &sections)
{
    closeReplaySession();
    std::optional<StoredReplay> stored;
    readProductionSection(sections, u"replay", [&stored](QXmlStreamReader &xml) { stored = readReplaySection(xml); });
    restoreReplaySession(stored ? &*stored : nullptr, m_openingFromApi);
    m_openingFromApi = false;
}

} // namespace kelm::replay
