#include "media/mediamanager.h"

#include "audio/audioengine.h"
#include "audio/mixparams.h"
#include "core/engine.h"
#include "media/devicelookup.h"
#include "media/sourcekinds.h"

namespace kelm::media {

namespace {

bool sameRouting(const audio::OutputRouting &a, const audio::OutputRouting &b)
{
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].device != b[i].device || a[i].channels != b[i].channels)
            return false;
    }
    return true;
}

} // namespace

MediaManager::MediaManager(Engine &engine, MediaCache &mediaCache, AudioEngine &audioEngine, const Settings &settings,
                           QObject *parent)
    : MediaManager(engine, mediaCache, audioEngine, settings, deviceSourceKinds(), parent)
{
}

MediaManager::MediaManager(Engine &engine, MediaCache &mediaCache, AudioEngine &audioEngine, const Settings &settings,
                           SourceKinds kinds, QObject *parent)
    : QObject(parent), m_engine(engine), m_audioEngine(audioEngine),
      m_ftbIncludesAudio(settings.audioFtbIncludesAudio),
      m_sources(std::move(kinds), SourceSetup{MediaContext{&engine, &mediaCache, &audioEngine, settings.displayOutputSize},
                                              nullptr, settings.displayFrameRate},
                this)
{
    connect(&engine, &Engine::inputsChanged, this, &MediaManager::sync);
    connect(&engine, &Engine::stateChanged, this, &MediaManager::applyAll);
    connect(&engine, &Engine::settingsChanged, this, [this] {
        m_ftbIncludesAudio = m_engine.settings().audioFtbIncludesAudio;
        takeSettings();
    });
    connect(&engine, &Engine::mediaSeekRequested, this,
            [this](const QUuid &key, qlonglong positionMs) { m_sources.seek(key, positionMs); });
    sync();
    takeSettings();
}

MediaManager::~MediaManager()
{
    m_sources.clear();
}

void MediaManager::takeSettings()
{
    applyRouting();
    m_audioEngine.mixer().setDriftCorrectionDefault(audio::driftCorrectionFromSettings(m_engine.settings()));
}

void MediaManager::sync()
{
    const QList<InputItem> inputs = m_engine.state().inputs;
    QSet<QUuid> seen;
    for (const InputItem &input : inputs) {
        // A virtual copy shows the picture of the input it copies and opens nothing itself.
        if (!input.ptzVirtualOf.isNull())
            continue;
        if (m_sources.syncInput(input))
            seen.insert(input.key);
    }
    m_sources.dropUnseen(seen);
}

void MediaManager::applyAll()
{
    m_sources.applyAll(m_engine);
}

void MediaManager::applyRouting()
{
    const audio::OutputRouting wanted = audio::outputRoutingFromSettings(m_engine.settings());
    if (m_routingApplied && sameRouting(wanted, m_lastRouting))
        return;
    m_lastRouting = wanted;
    m_routingApplied = true;
    m_audioEngine.setOutputRouting(wanted);
}

void MediaManager::frameTick()
{
    const SwitcherState &state = m_engine.state();
    const Settings &settings = m_engine.settings();
    audio::Mixer &mixer = m_audioEngine.mixer();
    mixer.setInputParams(audio::inputMixParams(state, settings), audio::masterMixParams(state, m_ftbIncludesAudio));
    mixer.setBusParams(audio::busMixParams(state, settings), audio::monitorMixParams(state, settings));
    // About 20 meter updates a second at 59.94 frames per second.
    if (++m_tickCount % 3 == 0)
        storeMixerLevels(m_engine, mixer.levels());
}

bool resolveInputDevice(int kind, const QString &deviceText, QString *id, QString *description, QString *error)
{
    const bool camera = kind == InputKind::Capture;
    QString foundId, foundDescription;
    if (camera) {
        const QCameraDevice device = findVideoInput(deviceText);
        foundId = QString::fromUtf8(device.id());
        foundDescription = device.description();
    } else {
        const QAudioDevice device = findAudioInput(deviceText);
        foundId = QString::fromUtf8(device.id());
        foundDescription = device.description();
    }
    if (foundId.isEmpty()) {
        if (error)
            *error = (camera ? QStringLiteral("Camera not found: %1") : QStringLiteral("Audio device not found: %1"))
                         .arg(deviceText);
        return false;
    }
    if (id)
        *id = foundId;
    if (description)
        *description = foundDescription;
    return true;
}

void storeMixerLevels(Engine &engine, const audio::MixerLevels &levels)
{
    SwitcherState &state = engine.mutableState();
    for (InputItem &input : state.inputs) {
        const audio::InputLevels reading = levels.inputs.value(input.key);
        input.meterF1 = reading.displayLeft;
        input.meterF2 = reading.displayRight;
        input.meterF3 = reading.peakLeft;
        input.meterF4 = reading.peakRight;
    }
    state.masterMeterF1 = levels.masterOut[0];
    state.masterMeterF2 = levels.masterOut[1];
    for (int bus = 0; bus < audio::busCount; ++bus) {
        state.mixer.buses[bus].meterF1 = levels.busLeft[bus];
        state.mixer.buses[bus].meterF2 = levels.busRight[bus];
    }
    state.mixer.meters = {levels.masterIn[0], levels.masterIn[1], levels.headphones[0], levels.headphones[1]};
    Q_EMIT engine.metersChanged();
}

} // namespace kelm::media
