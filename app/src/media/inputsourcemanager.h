// Keeps one source object for every input of the kinds that have an ExtraSource (titles, lists,
// photos, streams, web pages, network video, generated graphics ...), in step with the engine's
// input list; hands each its record after every state change and its per-frame update on every
// render tick. GUI thread; built by main after the media manager.
#pragma once

#include "core/controlinterfaces.h"
#include "sources/sourcetable.h"

#include <QObject>

namespace kelm {
class Engine;
class MediaCache;
class RenderEngine;
struct Settings;
} // namespace kelm

namespace kelm::media {

class AudioEngine;

class InputSourceManager : public QObject
{
public:
    // Reads the output size and frame rate once; makes the sources of the inputs already there.
    InputSourceManager(Engine &engine, MediaCache &mediaCache, AudioEngine &audioEngine, RenderEngine *renderEngine,
                       const Settings &settings, QObject *parent = nullptr);
    // The same with the factories given instead of the program's own.
    InputSourceManager(Engine &engine, MediaCache &mediaCache, AudioEngine *audioEngine, RenderEngine *renderEngine,
                       const Settings &settings, SourceKinds kinds, QObject *parent = nullptr);
    ~InputSourceManager() override;

    // On every inputsChanged: replaces, makes and drops sources, then applies every record.
    void sync();
    // On every stateChanged.
    void applyAll();
    // Connected by main to the render engine's frameTick.
    void frameTick();

    const SourceTable &sources() const { return m_sources; }

private:
    Engine &m_engine;
    NdiSourceNames m_ndiNames; // provided to the engine's services while this manager lives
    SourceTable m_sources;
};

} // namespace kelm::media
