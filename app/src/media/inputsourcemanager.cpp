/*
 * Ties a table of sources to the engine's signals and leaves the work on each source to that
 * table. A change of the input list makes and drops sources and then applies the records; a state
 * change only applies them, and a render tick is passed straight on. The public constructor
 * without factories delegates to the other, which connects the signals, lends the NDI name lookup
 * to the engine's services and runs the first sync.
 */
#include "media/inputsourcemanager.h"

#include "core/engine.h"
#include "media/sourcekinds.h"
#include "netvideo/ndidiscovery.h"
#include "render/mediacache.h"

namespace kelm::media {

namespace {

SourceSetup setupFrom(Engine &engine, MediaCache &mediaCache, AudioEngine *audioEngine, RenderEngine *renderEngine,
                      const Settings &settings)
{
    SourceSetup setup;
    setup.context = MediaContext{&engine, &mediaCache, audioEngine, settings.displayOutputSize};
    setup.renderEngine = renderEngine;
    setup.frameRate = settings.displayFrameRate;
    return setup;
}

} // namespace

InputSourceManager::InputSourceManager(Engine &engine, MediaCache &mediaCache, AudioEngine &audioEngine,
                                       RenderEngine *renderEngine, const Settings &settings, QObject *parent)
    : InputSourceManager(engine, mediaCache, &audioEngine, renderEngine, settings, inputSourceKinds(engine), parent)
{
}

InputSourceManager::InputSourceManager(Engine &engine, MediaCache &mediaCache, AudioEngine *audioEngine,
                                       RenderEngine *renderEngine, const Settings &settings, SourceKinds kinds,
                                       QObject *parent)
    : QObject(parent), m_engine(engine),
      m_sources(std::move(kinds), setupFrom(engine, mediaCache, audioEngine, renderEngine, settings), this)
{
    // Connected before the sync() below, so a list change signalled while the first sources are
    // being built is not missed.
    connect(&engine, &Engine::inputsChanged, this, &InputSourceManager::sync);
    connect(&engine, &Engine::stateChanged, this, &InputSourceManager::applyAll);
    connect(&engine, &Engine::mediaSeekRequested, this,
            [this](const QUuid &key, qlonglong positionMs) { m_sources.seek(key, positionMs); });
    m_ndiNames.names = [] { return ndi::Discovery::instance().sourceNames(); };
    // The services are given a pointer to a member, so the destructor has to withdraw it before
    // that member goes.
    engine.services().provide<NdiSourceNames>(&m_ndiNames);
    sync();
}

InputSourceManager::~InputSourceManager()
{
    m_engine.services().withdraw<NdiSourceNames>(&m_ndiNames);
    m_sources.clear();
}

void InputSourceManager::sync()
{
    // A copy: a source's constructor may change the engine's list.
    const QList<InputItem> inputs = m_engine.state().inputs;
    QSet<QUuid> seen;
    for (const InputItem &input : inputs) {
        // Only keys for which syncInput() returns true are kept. With inputs A, B and C and false
        // for B, seen is {A, C}, so dropUnseen() does not count B among the inputs in use.
        if (m_sources.syncInput(input))
            seen.insert(input.key);
    }
    m_sources.dropUnseen(seen);
    applyAll();
}

void InputSourceManager::applyAll()
{
    m_sources.applyAll(m_engine);
}

void InputSourceManager::frameTick()
{
    m_sources.frameTickAll(m_engine);
}

} // namespace kelm::media
