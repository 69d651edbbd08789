// Keeps the sources of Video, Capture and Audio inputs (one per input that is not a virtual copy
// of another), and carries the production's audio state into the mixer: parameters on every
// render tick, meters back into the engine on every third, output routing and gap handling on
// every settings change. GUI thread; built by main right after the audio engine starts.
#pragma once

#include "audio/mixerfeed.h"
#include "sources/sourcetable.h"

#include <QObject>

namespace kelm {
class Engine;
class MediaCache;
struct Settings;
} // namespace kelm

namespace kelm::media {

class AudioEngine;

class MediaManager : public QObject
{
public:
    MediaManager(Engine &engine, MediaCache &mediaCache, AudioEngine &audioEngine, const Settings &settings,
                 QObject *parent = nullptr);
    // The same with the factories given instead of the program's own.
    MediaManager(Engine &engine, MediaCache &mediaCache, AudioEngine &audioEngine, const Settings &settings,
                 SourceKinds kinds, QObject *parent = nullptr);
    ~MediaManager() override;

    // On every inputsChanged; the records follow with the stateChanged the engine emits next.
    void sync();
    // On every stateChanged.
    void applyAll();
    // Connected by main to the render engine's frameTick, before the input source manager.
    void frameTick();

    const SourceTable &sources() const { return m_sources; }

private:
    // The output routing (when it changed) and the gap handling, at start and on settingsChanged.
    void takeSettings();

    Engine &m_engine;
    AudioEngine &m_audioEngine;
    SourceTable m_sources;
    audio::MixerFeed m_feed;
};

// The engine's device check for camera (kind 4) and audio inputs: the device's id and
// description, or "Camera not found: %1" / "Audio device not found: %1".
bool resolveInputDevice(int kind, const QString &deviceText, QString *id, QString *description, QString *error);

} // namespace kelm::media
