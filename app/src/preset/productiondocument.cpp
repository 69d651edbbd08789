// The production as a whole: replacing it by a preset document, building the document back,
// the unsaved-changes snapshot and the blank production. GUI thread.
#include "preset/productiondocument.h"
#include "core/engine.h"
#include "core/streamservices.h"
#include "preset/elementtable.h"
#include "preset/presetdocument.h"
#include "preset/presetmodule.h"
#include "preset/presetxml.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kelm::preset {
namespace {

// An input as a freshly opened production starts it: stopped, silent meters, no fade.
void prepareLoadedInput(InputItem &input)
{
    // A document can also come from a live engine through toPresetDocument, which copies the
    // inputs with their running state, so that state is reset here. The position is left alone,
    // because applyPresetDocument still seeks to it.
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

// Replaces the production's entries in a list that also holds global ones. Entries of the old
// production are dropped, global ones keep their order at the front, and the new ones follow,
// marked as the production's. With global A and old B in the current list and C in the document,
// the result is A, C. Duplicates are not merged.
template <class Entry>
QList<Entry> globalEntriesAnd(const QList<Entry> &current, const QList<Entry> &production)
{
    QList<Entry> merged;
    for (const Entry &entry : current) {
        if (!entry.inPreset)
            merged << entry;
    }
    // Taken by value, because the mark is set on the copy and the document stays const.
    for (Entry entry : production) {
        entry.inPreset = true;
        merged << entry;
    }
    return merged;
}

// The counterpart of globalEntriesAnd when saving: global entries stay out of the document.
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

// The recording settings a preset carries, named alike in the settings and the document.
template <typename From, typename To>
void copyRecordingSettings(const From &from, To &to)
{
    // Used in both directions, document to settings and settings to document, so one new line here
    // covers loading and saving as long as both types use the same member name.
    to.recordingFolder = from.recordingFolder;
    to.recordingStem = from.recordingStem;
    to.recordingBitrateMbps = from.recordingBitrateMbps;
    to.recordingAudioKbps = from.recordingAudioKbps;
    to.recordingProfile = from.recordingProfile;
    to.recordingHardwareEncoder = from.recordingHardwareEncoder;
    to.recordingNewFileEvery = from.recordingNewFileEvery;
    to.recordingFaultTolerant = from.recordingFaultTolerant;
}

// Each module's root elements, written from the live production, one section each.
ProductionSections moduleSectionsOf(const Engine &engine)
{
    QByteArray bytes;
    {
        QXmlStreamWriter xml(&bytes);
        // The wrapper gives the modules' elements a single root; without it, several of them in a
        // row would not be one well-formed document for the reader below.
        xml.writeStartElement(QLatin1String("modules"));
        for (const auto &module : engine.modules())
            module->writeProductionXml(xml);
        xml.writeEndElement();
    }
    ProductionSections sections;
    QXmlStreamReader xml(bytes);
    xml.readNextStartElement(); // the wrapper
    // Each section is consumed through its own end, so the next call finds the following sibling;
    // at the wrapper's end it returns false and the loop stops.
    while (xml.readNextStartElement())
        sections << readProductionSection(xml);
    return sections;
}

} // namespace

// Replaces the production in a fixed order: stop what runs, empty the old inputs, copy the
// document into state and settings, hand the modules their sections, then set the path and
// announce the change. Later steps use the state set by earlier ones, so moving a step needs care.
void applyPresetDocument(Engine &engine, const PresetDocument &document, const QString &path)
{
    SwitcherState &state = engine.mutableState();
    Settings &settings = engine.mutableSettings();
    // Calls queued behind a transition of the old production must not touch the new one.
    engine.queuedCalls.clear();
    engine.clearInputUndoHistory();

    // A document carries no running transition, overlay or fade, so these return to their initial
    // state and do not carry on over the new inputs.
    state.transition = TransitionState();
    state.fader = 0;
    for (OverlayChannel &channel : state.overlays)
        channel = OverlayChannel();
    state.fadeToBlack = false;
    state.fadeToBlackLevel = 0.0;

    state.inputs.clear();
    state.preview = QUuid();
    state.output = QUuid();
    // A document without an id gets a fresh one, which toPresetDocument then carries into the next
    // save.
    engine.productionId = document.productionId.isNull() ? QUuid::createUuid() : document.productionId;
    engine.markInputsChanged();

    state.inputs = document.inputs;
    for (InputItem &input : state.inputs)
        prepareLoadedInput(input);

    state.preview = document.previewKey;
    state.output = document.activeKey;
    state.overlaySettings = document.overlays;
    state.transitionButtons = document.transitions;
    state.masterVolume = document.masterVolume;
    state.masterMuted = document.masterMuted;
    state.masterGainDb = document.masterGainDb;
    state.headphonesVolume = document.headphonesVolume;
    state.mixer = document.audioMix;
    state.masterFading = false;
    state.masterFadeStart = 0;
    state.masterFadeMs = 0;
    state.masterFadeFrom = 0.0;
    state.masterFadeTo = 0.0;

    engine.lastAddedInput = QUuid();
    engine.placeholderInputs.clear();

    // Automatic muting is worked out again from what is on air instead of being taken from the
    // document. This has to follow the assignment of the output key above, since isOnAir looks at
    // the state.
    for (InputItem &input : state.inputs) {
        if (input.hasAudio && input.audioAuto)
            input.muted = !isOnAir(state, input.key);
    }

    // Without a recording element the live recording settings stay, and no settings signal is
    // sent.
    if (document.hasRecording) {
        copyRecordingSettings(document, settings);
        Q_EMIT engine.settingsChanged();
    }
    if (document.hasRoutes) {
        state.outputRoutes = document.routes;
        engine.refreshFullscreenSourceName();
    }
    if (document.hasOutputsConfig)
        settings.outputs = document.outputsConfig;
    // One signal covers routes and outputs configuration, sent after both are in place.
    if (document.hasRoutes || document.hasOutputsConfig)
        Q_EMIT engine.outputsChanged();

    engine.setShortcuts(globalEntriesAnd(engine.shortcuts, document.shortcuts));

    // The fetch bookkeeping starts over, since the sources may have been copied from a running
    // engine. The size is -1, which no real file has, while 0 would match an empty file.
    state.dataSources = document.dataSources;
    for (DataSource &source : state.dataSources) {
        source.lastError.clear();
        source.nextFetchMs = 0;
        source.nextAdvanceMs = 0;
        source.fileModified = QDateTime();
        source.fileSize = -1;
        source.contentHash.clear();
        source.pendingRead = 0;
    }
    Q_EMIT engine.dataSourcesChanged();

    engine.setScripts(globalEntriesAnd(engine.scripts, document.scripts));
    engine.setActivators(globalEntriesAnd(engine.activators, document.activators));

    engine.resetTriggerQueue();

    // One default list is put in first, so index 0 stays valid when the document has no play
    // lists. The -1 values below mean that no item or overlay is in use.
    state.playLists = {PlayList()};
    state.playListIndex = 0;
    state.playListSelected = 0;
    state.playListRunning = false;
    state.playListItem = -1;
    state.playListItemTime = -1;
    state.playListOverlay = -1;
    if (!document.playLists.isEmpty())
        state.playLists = document.playLists;

    // Every module is handed the whole list of sections, not just its own, and at this point the
    // inputs, play lists and settings are already the new ones.
    for (const auto &module : engine.modules())
        module->readProductionXml(document.moduleSections);

    engine.presetPath = path;
    engine.markInputsChanged();

    // Only inputs of type 3 with a stored position above 0 and a file that is present are sent to
    // their place; the others get no seek request.
    for (const InputItem &input : std::as_const(state.inputs)) {
        if (input.type == 3 && input.position > 0 && !input.fileMissing)
            Q_EMIT engine.mediaSeekRequested(input.key, input.position);
    }

    // Comes after the last change to the production, so that the state marked as saved is the one
    // just loaded, and before the signal, so that listeners already find it marked. An engine may
    // have no such module.
    if (PresetModule *presets = engine.module<PresetModule>())
        presets->markProductionSaved();
    Q_EMIT engine.presetChanged();
}

// Builds the document from copies, so it stays valid after the engine changes or is gone;
// newBlankProduction depends on that. Format and frame rate come from the settings, the rest
// mostly from the state.
PresetDocument toPresetDocument(const Engine &engine)
{
    const SwitcherState &state = engine.state();
    const Settings &settings = engine.settings();
    PresetDocument document;
    document.productionId = engine.productionId;
    document.format = settings.displayOutputSize;
    document.frameRate = settings.displayFrameRate;
    document.inputs = state.inputs;
    document.previewKey = state.preview;
    document.activeKey = state.output;
    document.overlays = state.overlaySettings;
    document.transitions = state.transitionButtons;
    document.masterVolume = state.masterVolume;
    document.masterMuted = state.masterMuted;
    document.masterGainDb = state.masterGainDb;
    document.headphonesVolume = state.headphonesVolume;
    document.audioMix = state.mixer;

    // The presence flags are set unconditionally here, so a saved production carries recording,
    // routes and outputs; a caller that wants a part left out clears its flag afterwards.
    document.hasRecording = true;
    copyRecordingSettings(settings, document);

    document.hasRoutes = true;
    document.routes = state.outputRoutes;
    document.hasOutputsConfig = true;
    document.outputsConfig = settings.outputs;

    document.shortcuts = productionEntriesOf(engine.shortcuts);
    document.scripts = productionEntriesOf(engine.scripts);
    document.activators = productionEntriesOf(engine.activators);
    document.dataSources = state.dataSources;
    document.playLists = state.playLists;

    document.moduleSections = moduleSectionsOf(engine);
    return document;
}

// Works on its own copy of the document, so the live production is not touched. Since equal
// documents give equal bytes, two snapshots can be compared directly.
QByteArray productionSnapshot(const Engine &engine)
{
    PresetDocument document = toPresetDocument(engine);
    // With a null id the writer leaves the attribute out, so productions that differ in nothing
    // but their id give the same snapshot.
    document.productionId = QUuid();
    document.previewKey = QUuid();
    document.activeKey = QUuid();
    for (InputItem &input : document.inputs) {
        input.position = 0;
        input.duration = 0;
        input.muted = false;
    }
    return writePresetXml(inputElementsOf(engine), document);
}

// The blank production is built by ordinary commands in a separate engine, and the live one
// changes only once, through applyPresetDocument.
void newBlankProduction(Engine &engine)
{
    PresetDocument blank;
    {
        // The block ends the scratch engine's life before the live one is changed; the document
        // keeps copies and outlives it.
        Engine scratch(std::make_shared<ManualClock>(), engine.settings());
        scratch.executeFunction(QStringLiteral("AddInput"), QString(), QStringLiteral("Blank"), QString(),
                                QString(), QString(), OriginApi);
        scratch.executeFunction(QStringLiteral("AddInput"), QString(), QStringLiteral("Blank"), QString(),
                                QString(), QString(), OriginApi);
        scratch.executeFunction(QStringLiteral("PreviewInput"), QStringLiteral("2"), QString(), QString(),
                                QString(), QString(), OriginApi);
        blank = toPresetDocument(scratch);
    }
    // The live recording settings and outputs configuration stay; the routes start fresh.
    blank.hasRecording = false;
    // The routes flag stays set, so applyPresetDocument still replaces the live routes with the
    // scratch engine's.
    blank.hasOutputsConfig = false;
    applyPresetDocument(engine, blank, QString());
    // Must follow applyPresetDocument, which clears the placeholder set and brings in the inputs
    // whose keys are collected here.
    for (const InputItem &input : std::as_const(engine.state().inputs))
        engine.placeholderInputs << input.key;
}

} // namespace kelm::preset
