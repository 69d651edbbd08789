// The production as a whole: replacing it by a preset document, building the document back,
// the unsaved-changes snapshot and the blank production. GUI thread.
#include "app/streamservices.h"
#include "core/engine.h"
#include "news/newsgraphicsconfig.h"
#include "preset/platformsecretstore.h"
#include "preset/presetdocument.h"
#include "preset/presetxml.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <algorithm>

namespace kelm {
namespace {

// The run-time parts of the news configuration that a production never keeps.
void clearUnsavedNewsParts(news::NewsGraphicsConfig &config)
{
    // Applied both when a document is loaded and when one is built, so these parts never make a
    // production look changed.
    config.guides = false;
    config.guidePlaceholders.clear();
}

// An input as a freshly opened production starts it: stopped, silent meters, no fade.
void prepareLoadedInput(InputItem &input)
{
    // The position is left alone on purpose: applyPresetDocument still needs it to request the
    // seek to the saved place.
    input.playing = false;
    input.completed = false;
    input.meterF1 = 0.0f;
    input.meterF2 = 0.0f;
    input.volumeFading = false;
    input.volumeFadeStart = 0;
    input.volumeFadeMs = 0;
    input.volumeFadeFrom = 0.0;
    input.volumeFadeTo = 0.0;
    input.statusText = input.fileMissing
                           ? QCoreApplication::translate("kelm::Engine", "파일 없음")
                           : QString();
}

// Keeps the global entries, drops those of the previous production and appends the new ones marked
// as belonging to it. With a global G and an old P1 in the current list, loading P2 gives G, P2.
template <class Entry>
QList<Entry> globalEntriesAnd(const QList<Entry> &current, const QList<Entry> &production)
{
    QList<Entry> merged;
    for (const Entry &entry : current) {
        if (!entry.inPreset)
            merged << entry;
    }
    for (Entry entry : production) {
        entry.inPreset = true;
        merged << entry;
    }
    return merged;
}

// The counterpart of globalEntriesAnd for saving: global entries stay out of the document.
template <class Entry>
QList<Entry> productionEntriesOf(const QList<Entry> &list)
{
    QList<Entry> own;
    for (const Entry &entry : list) {
        if (entry.inPreset)
            own << entry;
    }
    return own;
}

} // namespace

QString lastPresetPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/LastPreset.vask");
}

QString defaultPresetsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt returns an empty path when it cannot determine the documents folder; the application's
    // local data folder serves then.
    if (!documents.isEmpty())
        return documents + QStringLiteral("/VASK/Presets");
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/presets");
}

// The incoming input of a running transition is on air from the first moment, while an overlay
// counts only in state 1. The null test comes first because an empty output or channel would
// otherwise match a null key.
bool isOnAir(const SwitcherState &state, const QUuid &key)
{
    if (key.isNull())
        return false;
    if (state.output == key || (state.transition.running && state.transition.to == key))
        return true;
    for (const OverlayChannel &channel : state.overlays) {
        if (channel.state == 1 && channel.input == key)
            return true;
    }
    return false;
}

std::shared_ptr<preset::SecretStore> makePlatformSecretStore()
{
    return std::make_shared<preset::PlatformSecretStore>();
}

void Engine::refreshFullscreenSourceName()
{
    // The name is derived from the route second from the end, so it must be refreshed whenever the
    // routes are replaced, and the index follows any change to their number or order.
    m_state.fullscreenSourceName = outputTargetName(m_state.outputRoutes[outputRouteCount - 2].source);
}

// Clears what the old production was running, copies the document in, then records the result as
// saved. Sections guarded by a "has" flag leave the current settings alone when the document lacks
// them, which newBlankProduction relies on.
void Engine::applyPresetDocument(const preset::PresetDocument &document, const QString &path)
{
    // Calls queued behind a transition of the old production must not touch the new one.
    queuedCalls.clear();
    clearInputUndoHistory();

    // The transition and overlay channels hold keys of the old inputs, so they are reset before
    // the input list is replaced.
    m_state.transition = TransitionState();
    m_state.fader = 0;
    for (OverlayChannel &channel : m_state.overlays)
        channel = OverlayChannel();
    m_state.fadeToBlack = false;
    m_state.fadeToBlackLevel = 0.0;

    m_state.inputs.clear();
    m_state.preview = QUuid();
    m_state.output = QUuid();
    // A document without an id gets a fresh one, so a loaded production has an id of its own.
    productionId = document.productionId.isNull() ? QUuid::createUuid() : document.productionId;
    markInputsChanged();

    m_state.inputs = document.inputs;
    for (InputItem &input : m_state.inputs)
        prepareLoadedInput(input);

    m_state.preview = document.previewKey;
    m_state.output = document.activeKey;
    m_state.overlaySettings = document.overlays;
    m_state.transitionButtons = document.transitions;
    m_state.masterVolume = document.masterVolume;
    m_state.masterMuted = document.masterMuted;
    m_state.masterGainDb = document.masterGainDb;
    m_state.headphonesVolume = document.headphonesVolume;
    m_state.mixer = document.audioMix;
    // All fade fields are reset together so that no master fade of the old production carries on
    // over the loaded volume.
    m_state.masterFading = false;
    m_state.masterFadeStart = 0;
    m_state.masterFadeMs = 0;
    m_state.masterFadeFrom = 0.0;
    m_state.masterFadeTo = 0.0;

    // Both hold keys of the old production. newBlankProduction fills the placeholders again only
    // after this method has returned.
    lastAddedInput = QUuid();
    placeholderInputs.clear();

    // Needs the new output to be set already. Overlays and transition were reset above, so only
    // the input on program ends up unmuted among those with automatic audio.
    for (InputItem &input : m_state.inputs) {
        if (input.hasAudio && input.audioAuto)
            input.muted = !isOnAir(m_state, input.key);
    }

    if (document.hasRecording) {
        m_settings.recordingFolder = document.recordingFolder;
        m_settings.recordingStem = document.recordingStem;
        m_settings.recordingBitrateMbps = document.recordingBitrateMbps;
        m_settings.recordingAudioKbps = document.recordingAudioKbps;
        m_settings.recordingProfile = document.recordingProfile;
        m_settings.recordingHardwareEncoder = document.recordingHardwareEncoder;
        m_settings.recordingNewFileEvery = document.recordingNewFileEvery;
        m_settings.recordingFaultTolerant = document.recordingFaultTolerant;
        Q_EMIT settingsChanged();
    }
    if (document.hasRoutes) {
        m_state.outputRoutes = document.routes;
        refreshFullscreenSourceName();
    }
    if (document.hasOutputsConfig)
        m_settings.outputs = document.outputsConfig;
    // One signal covers both sections and is sent after both are in place, so a receiver never
    // sees new routes beside an old configuration.
    if (document.hasRoutes || document.hasOutputsConfig)
        Q_EMIT outputsChanged();

    shortcuts = globalEntriesAnd(shortcuts, document.shortcuts);
    // The lists have a serial of their own; raising it makes hasUnsavedChanges rebuild its
    // snapshot.
    ++m_listsSerial;
    Q_EMIT shortcutsChanged();

    m_state.dataSources = document.dataSources;
    // Fetch times, file marks and errors belong to the previous run. Clearing them keeps old marks
    // from being taken for the present state of the source; a size of -1 matches no real file.
    for (DataSource &source : m_state.dataSources) {
        source.lastError.clear();
        source.nextFetchMs = 0;
        source.nextAdvanceMs = 0;
        source.fileModified = QDateTime();
        source.fileSize = -1;
        source.contentHash.clear();
    }
    Q_EMIT dataSourcesChanged();

    setScripts(globalEntriesAnd(scripts, document.scripts));
    setActivators(globalEntriesAnd(activators, document.activators));

    resetTriggerQueue();

    // There is always at least one list, so index 0 stays valid even when the document brings
    // none. The value -1 stands for no current item, time or overlay.
    m_state.playLists = {PlayList()};
    m_state.playListIndex = 0;
    m_state.playListSelected = 0;
    m_state.playListRunning = false;
    m_state.playListItem = -1;
    m_state.playListItemTime = -1;
    m_state.playListOverlay = -1;
    if (!document.playLists.isEmpty())
        m_state.playLists = document.playLists;

    // The stored replay settings are taken only when the production has a replay input; otherwise
    // the current ones stay.
    const bool holdsReplay = std::any_of(m_state.inputs.cbegin(), m_state.inputs.cend(), [](const InputItem &i) {
        return i.type == InputKind::Replay || i.type == InputKind::ReplayPreview;
    });
    if (holdsReplay && document.hasReplay) {
        m_state.replay.session = document.replaySession;
        m_state.replay.channelMode = document.replayChannelMode;
        m_state.replay.quadMode = document.replayQuad;
        // Stops at the shorter of the two arrays, so a differing number of cameras and channels
        // cannot run past either end.
        for (size_t c = 0; c < document.replayCameras.size() && c < m_state.replay.channels.size(); ++c)
            m_state.replay.channels[c].camera = document.replayCameras[c];
    }

    // A document without a news section falls back to the shared configuration instead of keeping
    // that of the previous production.
    m_state.newsGraphics = document.hasNewsGraphics ? document.newsGraphics : news::sharedNewsGraphicsConfig();
    clearUnsavedNewsParts(m_state.newsGraphics);
    markChanged(true);
    Q_EMIT newsChanged();

    presetPath = path;
    markInputsChanged();

    // Seeks are requested after the new inputs have been announced. An input at position 0 or with
    // a missing file needs none.
    for (const InputItem &input : std::as_const(m_state.inputs)) {
        if (input.type == 3 && input.position > 0 && !input.fileMissing)
            Q_EMIT mediaSeekRequested(input.key, input.position);
    }

    // Must come after every change above, since it stores the state as it is now; anything saved
    // that changed later would show up as an unsaved change.
    markProductionSaved();
    Q_EMIT presetChanged();
}

// Copies the state without altering it. All "has" flags are set, so a document built here replaces
// every optional section when it is applied, except that replay settings also need a replay input.
preset::PresetDocument Engine::toPresetDocument() const
{
    preset::PresetDocument document;
    document.productionId = productionId;
    document.format = m_settings.displayOutputSize;
    document.frameRate = m_settings.displayFrameRate;
    document.inputs = m_state.inputs;
    document.previewKey = m_state.preview;
    document.activeKey = m_state.output;
    document.overlays = m_state.overlaySettings;
    document.transitions = m_state.transitionButtons;
    document.masterVolume = m_state.masterVolume;
    document.masterMuted = m_state.masterMuted;
    document.masterGainDb = m_state.masterGainDb;
    document.headphonesVolume = m_state.headphonesVolume;
    document.audioMix = m_state.mixer;

    document.hasRecording = true;
    document.recordingFolder = m_settings.recordingFolder;
    document.recordingStem = m_settings.recordingStem;
    document.recordingBitrateMbps = m_settings.recordingBitrateMbps;
    document.recordingAudioKbps = m_settings.recordingAudioKbps;
    document.recordingProfile = m_settings.recordingProfile;
    document.recordingHardwareEncoder = m_settings.recordingHardwareEncoder;
    document.recordingNewFileEvery = m_settings.recordingNewFileEvery;
    document.recordingFaultTolerant = m_settings.recordingFaultTolerant;

    document.hasRoutes = true;
    document.routes = m_state.outputRoutes;
    document.hasOutputsConfig = true;
    document.outputsConfig = m_settings.outputs;

    document.hasReplay = true;
    document.replaySession = m_state.replay.session;
    document.replayChannelMode = m_state.replay.channelMode;
    document.replayQuad = m_state.replay.quadMode;
    for (size_t c = 0; c < document.replayCameras.size() && c < m_state.replay.channels.size(); ++c)
        document.replayCameras[c] = m_state.replay.channels[c].camera;

    document.shortcuts = productionEntriesOf(shortcuts);
    document.scripts = productionEntriesOf(scripts);
    document.activators = productionEntriesOf(activators);
    document.dataSources = m_state.dataSources;
    document.playLists = m_state.playLists;

    document.hasNewsGraphics = true;
    document.newsGraphics = m_state.newsGraphics;
    clearUnsavedNewsParts(document.newsGraphics);
    return document;
}

// Blanks whatever switching and playback change by themselves, so cutting to another input or
// letting a clip run does not count as an edit. Muting is left out too, because automatic audio
// changes it with each switch.
QByteArray Engine::productionSnapshot() const
{
    preset::PresetDocument document = toPresetDocument();
    document.productionId = QUuid();
    document.previewKey = QUuid();
    document.activeKey = QUuid();
    for (InputItem &input : document.inputs) {
        input.position = 0;
        input.duration = 0;
        input.muted = false;
    }
    return writePresetXml(document);
}

// The XML is rebuilt only when one of the two serials has moved, which keeps repeated queries
// cheap. Code that changes saved data must therefore raise one of them, or the change goes
// unnoticed here.
bool Engine::hasUnsavedChanges() const
{
    if (m_snapshotSerial != m_stateSerial || m_snapshotListsSerial != m_listsSerial) {
        m_snapshotCache = productionSnapshot();
        m_snapshotSerial = m_stateSerial;
        m_snapshotListsSerial = m_listsSerial;
    }
    return m_snapshotCache != savedSnapshot;
}

void Engine::markProductionSaved()
{
    // The cache is filled along with the saved copy, so the next hasUnsavedChanges compares equal
    // without writing the XML again.
    savedSnapshot = productionSnapshot();
    m_snapshotCache = savedSnapshot;
    m_snapshotSerial = m_stateSerial;
    m_snapshotListsSerial = m_listsSerial;
}

// Builds the blank production in a temporary engine by running the ordinary functions, then loads
// its document like any other. The live production is not touched until applyPresetDocument runs.
void Engine::newBlankProduction()
{
    preset::PresetDocument blank;
    {
        Engine scratch(std::make_shared<ManualClock>(), m_settings);
        scratch.executeFunction(QStringLiteral("AddInput"), QString(), QStringLiteral("Blank"), QString(),
                                QString(), QString(), OriginApi);
        scratch.executeFunction(QStringLiteral("AddInput"), QString(), QStringLiteral("Blank"), QString(),
                                QString(), QString(), OriginApi);
        scratch.executeFunction(QStringLiteral("PreviewInput"), QStringLiteral("2"), QString(), QString(),
                                QString(), QString(), OriginApi);
        blank = scratch.toPresetDocument();
    }
    // The live recording settings and outputs configuration stay; the routes start fresh.
    blank.hasRecording = false;
    blank.hasOutputsConfig = false;
    applyPresetDocument(blank, QString());
    // Has to follow applyPresetDocument, which empties this list. From here on
    // replacePlaceholderInput may put added inputs in place of these Blanks.
    for (const InputItem &input : std::as_const(m_state.inputs))
        placeholderInputs << input.key;
}

} // namespace kelm
