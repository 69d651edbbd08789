// The production engine: the live production, the registry of named functions and the road
// of every call. Lives on the GUI thread and is touched there only; it has no lock.
#pragma once

#include "app/settings.h"
#include "core/clock.h"
#include "core/controldefs.h"
#include "core/functioncall.h"
#include "core/functionresult.h"
#include "core/mixtransition.h"
#include "core/scene.h"
#include "core/switcherstate.h"

#include <QDate>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUuid>
#include <array>
#include <functional>
#include <memory>

namespace kelm {

class OutputControl;
class RecordingControl;
class ReplayControl;
class ControlDevices;
class ScriptRunner;
struct Scene;
namespace livepen { class Runtime; }
namespace news {
class Runtime;
class LayoutRuntime;
class GfxRuntime;
struct NewsTheme;
struct SourceCreditLayout;
struct NewsBarLayout;
struct LayoutFrameState;
} // namespace news
namespace preset { struct PresetDocument; class SecretStore; struct MissingFile; }

// production load, save and lists
// The per-user last-production file, "LastPreset.vask" in the application's local data folder.
QString lastPresetPath();
// Where calls that do not come from the operator may save presets.
QString defaultPresetsFolder();
// False for a null key; true for the program input, the target of a running transition and
// the input of an overlay channel that is on (state 1).
bool isOnAir(const SwitcherState &state, const QUuid &key);
std::shared_ptr<preset::SecretStore> makePlatformSecretStore();

class Engine : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<FunctionResult(const FunctionCall &)>;

    struct FunctionEntry
    {
        QString name;    // as registered, e.g. "PreviewInput"
        Handler handler;
        bool transition = false; // switches the program picture
    };

    // (kind, device name; out: device id, device description, error text) -> found
    using InputDeviceCheck = std::function<bool(int, const QString &, QString *, QString *, QString *)>;

    explicit Engine(std::shared_ptr<Clock> clock = {}, const Settings &settings = Settings(),
                    QObject *parent = nullptr);
    ~Engine() override;

    // --- the call road (GUI thread) ---
    FunctionResult executeFunction(const QString &function, const QString &input, const QString &value,
                                   const QString &duration, const QString &selectedName,
                                   const QString &mix, int origin);
    FunctionResult executeCall(const FunctionCall &call);
    FunctionResult dispatchCall(const FunctionCall &call);

    // --- inputs ---
    const InputItem *findInput(const QUuid &key) const;
    // Valid only until the input list next changes: after anything that may re-enter the
    // engine (a nested call, a trigger pass, a modal loop), look the input up again.
    InputItem *findInputForWrite(const QUuid &key);
    int inputNumber(const QUuid &key) const;           // 1-based, 0 when absent
    const QUuid *inputKeyAt(int n) const;              // 1-based, null when out of range
    QUuid resolveInput(const QString &text, QString *error = nullptr) const;
    QUuid resolveInputOrPreview(const QString &text, QString *error = nullptr) const;

    // preset files
    // Static: they touch no engine state. With a secret store, opening fills the secrets the
    // file leaves out, and saving stores them only after the file is committed.
    static bool openPresetFile(const QString &path, preset::PresetDocument *document, QString *error,
                               preset::SecretStore *secrets = nullptr);
    static bool savePresetFile(const QString &path, const preset::PresetDocument &document,
                               QString *error, preset::SecretStore *secrets = nullptr);

    // --- registry ---
    void registerFunction(const QString &name, Handler handler, bool transition = false);
    FunctionEntry lookupFunctionEntry(const QString &key) const;
    static QStringList functionNames();

    // --- change notification ---
    void markChanged(bool notify = true);
    void markInputsChanged();
    void applySettings(const Settings &settings);

    // --- read access ---
    const Settings &settings() const { return m_settings; }
    const SwitcherState &state() const { return m_state; }
    SwitcherState &mutableState() { return m_state; }
    qint64 nowMs() const { return m_clock->nowMs(); }
    qint64 revision() const { return m_revision; }
    qint64 stateSerial() const { return m_stateSerial; }
    const std::shared_ptr<Clock> &clock() const { return m_clock; }
    // Instant replay, ms since the epoch: the newest recorded moment and the recorded span's start.
    qint64 replayNowMs() const;
    qint64 replaySessionStartMs() const;

    // transitions, tick and switching
    // The body of every transition function; calls from origin 1 and 2 wait in the queue while
    // a transition runs. `index` is the transition button 1-4, or 0.
    FunctionResult startTransition(const FunctionCall &call, const QString &effect, int duration,
                                   const QString &id, int index);
    FunctionResult setFader(const FunctionCall &call);
    FunctionResult cutDirect(const QUuid &key);
    void finishTransition();
    // The common end of every switch of the main program; runs the queued calls afterwards.
    void finishSwitch(QUuid from, QUuid to);
    void drainCallQueue();
    // First in every rendered frame: moves transitions, fades and module animations on.
    void tick();

    // While one is alive, a transition that ends does not run the queued calls yet; the last one
    // to go runs them when no transition runs. Operations that end a transition part-way hold it.
    class QueueHold
    {
    public:
        explicit QueueHold(Engine &engine) : m_engine(engine) { ++engine.m_queueHolds; }
        ~QueueHold();
        Q_DISABLE_COPY_MOVE(QueueHold)

    private:
        Engine &m_engine;
    };

    // Secondary mixes (Mix inputs).
    bool stepAnimations(qint64 nowMs); // true when anything animated or changed
    QUuid resolveMixInput(const QUuid &mix, const FunctionCall &call, bool previewFallback,
                          QString *error = nullptr) const;
    void finishMixTransitions(const QUuid &mix);

    QList<FunctionCall> queuedCalls;   // at most queuedCallLimit, in arrival order
    bool drainingQueue = false;
    qint64 ftbStartMs = 0;             // clock ms of the current fade to black
    double ftbStartLevel = 0.0;
    QList<MixTransition> mixTransitions; // in start order
    // Clock ms at which the stinger on overlay channel 9-16 ends; -1 none.
    std::array<qint64, 8> stingerEndMs = {-1, -1, -1, -1, -1, -1, -1, -1};
    static constexpr int queuedCallLimit = 8;

    // Steps of neighbouring subsystems that switching and the tick call.
    void fireTransitionEvents(const QUuid &from, const QUuid &to);
    void checkOverlayStatus();
    void processTriggerTick(qint64 nowMs);
    void tickVolumeFades(qint64 nowMs, bool &changed);
    void tickTitles(qint64 nowMs, bool &changed);
    void tickReplay(qint64 nowMs, bool &changed);
    void tickCountdowns(qint64 nowMs, bool &changed);
    void tickYouTube();
    void tickAiCamera(qint64 nowMs);
    void tickNewsGraphics(qint64 nowMs);
    void tickNewsRuntime(qint64 nowMs, bool &changed);
    void tickLayouts(qint64 nowMs, bool &changed);
    bool routeMixOverlayCall(const FunctionCall &call, FunctionResult *result);
    // shared by the switching, overlay and scene code
    void applyAutoPlayOnAir(const QUuid &key);
    void applyAutoPauseOffAir(const QList<QUuid> &keys);
    void fireOverlayEvents();
    void tickOverlays(qint64 nowMs, bool &changed); // overlay auto-off, then fades
    void clearOverlay(int channel);                 // channel index 0-15
    void addStagedQuotes(Scene &preview) const;
    QUuid quoteBackdropInput(const QUuid &key) const;

    // --- hooks installed by main after the objects behind them exist ---
    ScriptRunner *scriptRunner = nullptr;
    ControlDevices *controlDevices = nullptr;
    RecordingControl *recordingControl = nullptr;
    OutputControl *outputControl = nullptr;
    ReplayControl *replayControl = nullptr;
    InputDeviceCheck inputDeviceCheck;
    // An input's current picture; installed by the media cache, empty while there is none.
    std::function<QImage(const QUuid &)> imageProvider;
    // 0 none, 1 volume low, 2 fade to black, 3 not recording; the multiview shows its text.
    int onAirAlert = 0;

    // --- hooks of neighbouring subsystems called from the road ---
    void applyAiCameraCallHook(const FunctionCall &call, const QUuid &previewBefore,
                               const QUuid &programBefore, bool before);
    QString youTubeDirectControlError(const FunctionCall &call) const;
    FunctionResult executeForMix(const FunctionCall &call);
    void runTriggerQueue();
    void replacePlaceholderInput(const QUuid &added);
    void releasePlaceholderInput(const FunctionCall &call);
    void markProductionSaved();

    // Function groups, each registering its functions with registerFunction().
    void registerFunctions();
    void registerMediaFunctions();
    void registerAudioFunctions();
    void registerPresetFunctions();
    void registerOutputFunctions();
    void registerTitleFunctions();
    void registerInputTypeFunctions();
    void registerDataSourceFunctions();
    void registerControlFunctions();
    void registerPlayListFunctions();
    void registerVideoFunctions();
    void registerExtrasFunctions();
    void registerReplayFunctions();
    void registerAudio2Functions();
    void registerCallFunctions();
    void registerCommentFunctions();
    void registerShellFunctions();
    void registerYouTubeFunctions();
    void registerAiFunctions();
    void registerAiAudioFunctions();
    void registerLivePenFunctions();
    void registerNewsFunctions();
    void registerLayoutFunctions();
    void registerNewsGfxFunctions();
    void registerQuoteCardFunctions();
    void registerQuoteLibraryFunctions();
    void registerGraphicFunctions();
    void registerNdiFunctions();

    // overlays, scenes and AddInput
    // Channel indexes are 0 to 15; times are engine clock ms.
    void overlayIn(int channel, const QUuid &key);
    void overlayOut(int channel);
    void startOverlayFade(int channel, int phase); // 1 in, 2 out
    FunctionResult overlayInputIn(const FunctionCall &call, int channel);
    FunctionResult overlayInputToggle(const FunctionCall &call, int channel);
    FunctionResult overlayInputLast(int channel);
    FunctionResult overlayZoomToggle(int channel);
    FunctionResult previewOverlayInput(const FunctionCall &call, int channel);
    SceneItem overlaySceneItem(int channel, const QUuid &key, double level, const QString &effect) const;
    Scene previewScene() const;
    Scene programScene() const;
    void addVideoToScene(Scene &scene) const;
    void mergeScene(Scene &scene) const;
    // fromApi: the call chain started at the API, whose replay folders stay inside the recording folder.
    FunctionResult addInputFromDescription(const QString &description, bool fromApi = false);
    bool resolveInputDevice(int kind, const QString &name, QString *id, QString *description,
                            QString *error) const;
    // Hooks of neighbouring parts that the overlay, scene and AddInput code calls.
    void startTitleIntro(const QUuid &key);
    bool startTitleOutro(int channel);
    void applyNewInputOptions(InputItem &item) const;
    void applyAudioDefaults(InputItem &item) const;
    bool parseMediaInputType(const QString &type, const QString &rest, InputItem &item, QString &error);
    bool parseCallInputType(const QString &type, const QString &rest, InputItem &item, QString &error);
    bool parseCommentsInputType(const QString &type, const QString &rest, InputItem &item, QString &error);
    bool parseNdiInputType(const QString &type, const QString &rest, InputItem &item, QString &error);
    void setUpReplayFromAddInput(FunctionResult &result, const QString &rest, bool fromApi);
    void addSignWindowLayers(Scene &scene, bool program) const;
    void addLayoutPreviewLayers(Scene &scene) const;
    void addStagedNewsGraphics(Scene &scene) const;
    void addFrameBoxes(const InputItem &input, SceneInput &sceneInput) const;
    void applyLayerAnimations(const QUuid &key, SceneInput &sceneInput, qint64 nowMs) const;
    void applyMixTransitionsToScene(Scene &scene) const;
    void routeOverlayItemsToMixes(Scene &scene) const;
    void addDrawingLayers(Scene &scene) const;
    void addLayoutLayers(Scene &scene) const;
    // (input key, rectangle in frame units) -> the input's picture counts as opaque there
    using OpaqueOverTest = std::function<bool(const QUuid &, const QRectF &)>;
    void applyYouTubePlacement(Scene &scene, const SwitcherState &state, const OpaqueOverTest &opaqueOver) const;
    void registerOverlayFunctions();
    void registerAddInputFunction();

    // input list, media state, triggers and control
    // Undo of removals: the removed record with its key and settings, and its 0-based position.
    struct RemovedInput
    {
        InputItem item;
        int index = 0;
    };
    QList<RemovedInput> removedInputs; // newest last
    static constexpr int removedInputLimit = 20;
    void registerInputListFunctions();
    // Clears preview, program and overlay references to key and drops its trigger watch;
    // emits only what clearOverlay emits.
    void forgetInputReferences(const QUuid &key);

    // Media and output reports, posted to the GUI thread by their owners. Times are clock ms.
    void playInput(InputItem &input);
    void seekInput(InputItem &input, qint64 positionMs);
    void reportMediaPosition(const QUuid &key, qint64 positionMs, qint64 durationMs); // -1: unknown
    void onMediaCompleted(const QUuid &key);
    void setInputErrorText(const QUuid &key, const QString &text);
    void setRecordingActive(bool on, const QString &file);
    void setSecondRecordingFile(bool on, const QString &file);
    void setStreamState(int slot, int state, const QString &text); // slot 0-4, state 0-4
    void setSrtOutputState(int slot, bool running, const QString &text); // slot 0-3
    void setMultiCorderActive(bool on);
    void setExternalOutputActive(bool on);
    void setOutputsConfig(const OutputsConfig &config);
    qint64 recordingElapsedSeconds() const;
    qint64 streamElapsedSeconds(int slot) const;
    // Hooks of the list, YouTube, layout and replay areas.
    bool advanceListOnCompletion(InputItem &input); // true: the list handled the end
    bool shownInsideOnAirInput(const QUuid &key) const;
    int layoutBoxCount(const QUuid &key) const;     // boxes of the input's multi-box layout
    void removeReplayInputs(FunctionResult &result);
    void tickPlayList(qint64 nowMs);

    // Triggers. The queue is ordered by due time; equal times keep their queueing order.
    void fireInputEvent(const QUuid &key, const QString &event);
    void queueTrigger(qint64 nowMs, const QUuid &source, const QString &event, const InputTrigger &trigger);
    QList<TriggerQueueEntry> triggerQueue;
    int triggerQueueDepth = 0; // re-entry guard of runTriggerQueue
    std::array<QUuid, overlayChannelCount> overlayEventKeys{};
    QHash<QUuid, TriggerWatch> triggerWatches;
    static constexpr int triggerPassLimit = 256; // entries per pass of the runner

    // True when the call or the chain that caused it began at the API: such a chain may not
    // run code as the operator, nor make anything that would later.
    bool callChainFromApi(const FunctionCall &call) const;
    int apiChainDepth = 0; // raised while calls made on behalf of an API chain run

    // Control functions.
    using InputEdit = std::function<FunctionResult(InputItem &)>;
    FunctionResult editCallInput(const FunctionCall &call, const InputEdit &edit);
    FunctionResult runPtzFunction(const FunctionCall &call, const QString &function);
    void applyPtzPreviewRule();
    void applyPtzProgramRule(const QUuid &program);
    QUuid ptzPreviewKey; // the preview input the last PTZ preview check saw

    QList<ScriptDef> scripts;
    QList<ActivatorDef> activators;
    QUuid lastAddedInput;
    QList<QUuid> placeholderInputs;
    QString presetPath;
    QByteArray savedSnapshot;

    // production load, save and lists
    // (list to change in place) -> go on; installed by the main window, may be empty.
    using MissingFilesHandler = std::function<bool(QList<preset::MissingFile> &)>;
    void applyPresetDocument(const preset::PresetDocument &document, const QString &path);
    preset::PresetDocument toPresetDocument() const;
    // The production as preset XML with preview, program, playback progress and automatic
    // muting left out: what counts as an unsaved change.
    QByteArray productionSnapshot() const;
    // Compares a snapshot cached until the state serial or one of the lists changes.
    bool hasUnsavedChanges() const;
    void newBlankProduction();
    FunctionResult openPreset(const QString &path, int origin);
    // Calls that do not come from the operator may only write ".vask" files in presetsFolder.
    FunctionResult savePreset(const FunctionCall &call);
    bool saveLastPreset(QString *error);
    void refreshFullscreenSourceName();
    // Whole-list replacements; write the lists only through these.
    void setShortcuts(const QList<Shortcut> &list);
    void setActivators(const QList<ActivatorDef> &list);
    void setScripts(const QList<ScriptDef> &list);
    // The origin of the caller travels into the calls a shortcut makes.
    FunctionResult executeShortcut(const Shortcut &shortcut, int origin = OriginUser);
    int runShortcutsForKey(const QString &key, int origin = OriginUser); // how many ran
    // Steps of the input list and trigger code that replacing a production needs.
    void clearInputUndoHistory();
    void resetTriggerQueue();

    QList<Shortcut> shortcuts;
    MissingFilesHandler missingFilesHandler;
    QString presetsFolder = defaultPresetsFolder();
    // Used when presets are opened or saved; main or a test may point it elsewhere.
    std::shared_ptr<preset::SecretStore> platformSecretStore = makePlatformSecretStore();
    // The production's own id, kept across saves; its stored secrets are bound to it.
    QUuid productionId;
    preset::SecretStore *secretStore = platformSecretStore.get();

    std::shared_ptr<livepen::Runtime> livePen;
    std::shared_ptr<news::Runtime> newsRuntime;
    std::shared_ptr<news::LayoutRuntime> layoutRuntime;
    std::shared_ptr<news::GfxRuntime> gfxRuntime;

    // News and layout state as the news and layout layers read it (GUI thread).
    news::NewsTheme newsTheme() const;               // the configured theme with its accent
    QDate newsDate() const;                          // the production's news date, else today
    quint64 newsRevision() const;                    // advanced by every news change; 0 without runtime
    news::SourceCreditLayout newsSourceCredit(const QUuid &input) const; // empty lines when none
    news::NewsBarLayout newsBarLayout() const;
    news::LayoutFrameState layoutFrameFor(const QUuid &input) const;
    bool layoutSizeGuidesOn() const;

Q_SIGNALS:
    void stateChanged();
    void inputsChanged();
    void functionExecuted(const kelm::FunctionCall &call, const kelm::FunctionResult &result);
    void snapshotRequested(const QString &path);
    void inputSnapshotRequested(const QUuid &key, const QString &path);
    void mediaSeekRequested(const QUuid &key, qlonglong positionMs);
    void playbackProgress();
    void metersChanged();
    void audioMixerToggleRequested();
    void inputPreviewToggleRequested(const QUuid &key);
    void recordingChanged();
    void presetChanged();
    void settingsChanged();
    void shortcutsChanged();
    void outputsChanged();
    void recordingLogNote(const QString &tag);
    void dataSourceFetchRequested(const QString &name, const QString &url);
    void dataSourcesChanged();
    void scriptsChanged();
    void activatorsChanged();
    void triggerExecuted(const QUuid &source, const QString &event, const kelm::FunctionCall &call,
                         const kelm::FunctionResult &result);
    void replayChanged();
    void replayShowHideRequested();
    void replayEventsCompleted(int channel);
    void replayMessage(const QString &text);
    void callManagerToggleRequested();
    void callConnectionChanged(const QUuid &input, bool connected);
    void aiCameraChanged(const QUuid &input);
    void commentsChanged(const QUuid &input);
    void newsChanged();
    void overlayStatusChanged();

private:
    void registerCoreFunctions();
    // transitions, tick and switching
    void registerSwitchingFunctions();
    void runQueuedCallsWhenIdle();
    int m_queueHolds = 0;

    // production load, save and lists
    mutable QByteArray m_snapshotCache;
    mutable qint64 m_snapshotSerial = -1;
    mutable qint64 m_snapshotListsSerial = -1;
    qint64 m_listsSerial = 1;

    bool onEngineThread() const;

    std::shared_ptr<Clock> m_clock;
    Settings m_settings;
    SwitcherState m_state;
    QHash<QString, FunctionEntry> m_registry;
    qint64 m_stateSerial = 1;
    qint64 m_revision = 1;
};

// Refers to an input by key and looks it up again on every access, so a handler that runs
// nested calls never writes through a pointer the input list has since invalidated.
class InputRef
{
public:
    InputRef(Engine &engine, const QUuid &key) : m_engine(&engine), m_key(key) {}
    InputItem *get() const { return m_engine->findInputForWrite(m_key); }
    InputItem *operator->() const { return get(); }
    explicit operator bool() const { return m_engine->findInput(m_key) != nullptr; }
    const QUuid &key() const { return m_key; }

private:
    Engine *m_engine;
    QUuid m_key;
};

} // namespace kelm
