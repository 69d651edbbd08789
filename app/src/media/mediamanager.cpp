/*
 * Binds the engine's signals to a table of media sources and an audio mixer feed. Input changes,
 * state changes and seek requests go to the table, while settings changes and frame ticks go to
 * the feed. The engine's input list is the authority: each sync offers it to the table, then drops
 * what was not confirmed. A separate free function resolves device text to an id and description.
 */
#include "media/mediamanager.h"

#include "audio/audioengine.h"
#include "audio/mixparams.h"
#include "core/engine.h"
#include "media/devicelookup.h"
#include "media/sourcekinds.h"
#include "render/mediacache.h"

namespace kelm::media {

MediaManager::MediaManager(Engine &engine, MediaCache &mediaCache, AudioEngine &audioEngine, const Settings &settings,
                           QObject *parent)
    : MediaManager(engine, mediaCache, audioEngine, settings, deviceSourceKinds(), parent)
{
}

MediaManager::MediaManager(Engine &engine, MediaCache &mediaCache, AudioEngine &audioEngine, const Settings &settings,
                           SourceKinds kinds, QObject *parent)
    : QObject(parent), m_engine(engine), m_audioEngine(audioEngine),
      m_sources(std::move(kinds), SourceSetup{MediaContext{&engine, &mediaCache, &audioEngine, settings.displayOutputSize},
                                              nullptr, settings.displayFrameRate},
                this),
      m_feed(engine, audioEngine)
{
    connect(&engine, &Engine::inputsChanged, this, &MediaManager::sync);
    connect(&engine, &Engine::stateChanged, this, &MediaManager::applyAll);
    connect(&engine, &Engine::settingsChanged, this, &MediaManager::takeSettings);
    connect(&engine, &Engine::mediaSeekRequested, this,
            [this](const QUuid &key, qlonglong positionMs) { m_sources.seek(key, positionMs); });
    // The signals report only later changes, so inputs and settings already in the engine are
    // taken up here by hand.
    sync();
    takeSettings();
}

MediaManager::~MediaManager()
{
    // Runs while the feed and the other members still exist; they are destroyed only after this
    // body.
    m_sources.clear();
}

void MediaManager::takeSettings()
{
    m_feed.applyRouting();
    m_audioEngine.mixer().setDriftCorrectionDefault(audio::driftCorrectionFromSettings(m_engine.settings()));
}

void MediaManager::sync()
{
    // A list of its own, so the loop is unaffected if the engine's state changes during it.
    const QList<InputItem> inputs = m_engine.state().inputs;
    QSet<QUuid> seen;
    for (const InputItem &input : inputs) {
        // A virtual copy shows the picture of the input it copies and opens nothing itself.
        if (!input.ptzVirtualOf.isNull())
            continue;
        // An input the table answers false for stays out of the set, so the drop below treats it
        // like a removed one.
        if (m_sources.syncInput(input))
            seen.insert(input.key);
    }
    m_sources.dropUnseen(seen);
}

void MediaManager::applyAll()
{
    m_sources.applyAll(m_engine);
}

void MediaManager::frameTick()
{
    m_feed.frameTick();
}

// Every kind but Capture is looked up as audio. Each out pointer may be null; on failure id and
// description stay untouched, on success error does.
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
    // An empty id is the sign that the lookup found nothing.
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

} // namespace kelm::media
