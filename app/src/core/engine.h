// The production engine: the live production, the registry of named functions and the road
// of every call. Lives on the GUI thread and is touched there only; it has no lock.
#pragma once

#include "core/settings.h"
#include "core/clock.h"
#include "core/controldefs.h"
#include "core/enginemodule.h"
#include "core/functionregistry.h"
#include "core/functioncall.h"
#include "core/functionresult.h"
#include "core/inputkinds.h"
#include "core/mixtransition.h"
#include "core/modulechange.h"
#include "core/scene.h"
#include "core/services.h"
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
#include <vector>

namespace kelm {

struct Scene;

// False for a null key; true for the program input, the target of a running transition and
// the input of an overlay channel that is on (state 1).
bool isOnAir(const SwitcherState &state, const QUuid &key);

class Engine : public QObject
{
    Q_OBJECT

public:
    using Handler = FunctionRegistry::Handler;
    using FunctionEntry = FunctionRegistry::Entry;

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

    // --- new inputs and input edits ---
    // How a new input's switches (AutoPlay, AutoRestart, AutoPause, AudioAuto) are set: from the
    // new-input options, with every module's defaults; or as given, for an input that copies
    // another's or sets its own.
    enum class NewInputSwitches { FromSettings, AsGiven };
    // The one way a new input enters the production: refused when there is no room for all of
    // `items`; they are appended in order, the last becomes the last added input, the first the
    // preview and the program where there is none, and an auto-mixed input off air starts muted.
    FunctionResult insertInputs(QList<InputItem> items, NewInputSwitches switches = NewInputSwitches::FromSettings);
    FunctionResult insertInput(InputItem item, NewInputSwitches switches = NewInputSwitches::FromSettings);
    // What an input edit marks: the state (stateChanged) or the input list (inputsChanged too).
    enum class InputChange { State, List };
    using InputEdit = std::function<FunctionResult(InputItem &)>;
    // The one way to change a stored input: `edit` works on a copy, which replaces the input only
    // when the edit succeeds and the input, looked up again, is still there.
    // `key` is taken by value: a key read from the list would change under the edit.
    FunctionResult editInput(QUuid key, const InputEdit &edit, InputChange change = InputChange::List);

    // --- registry ---
    // Adds a function of the engine's own; a taken name is refused (see FunctionRegistry).
    void registerFunction(const QString &name, Handler handler, bool transition = false);
    // A copy of the entry; empty when the name is not registered.
    FunctionEntry lookupFunctionEntry(const QString &key) const;
    FunctionRegistry &functions() { return m_registry; }
    const FunctionRegistry &functions() const { return m_registry; }

    // --- modules ---
    // Adds a module after the ones before it: it registers its functions at once, and from then
    // on every hook of the engine reaches it in that order. A module whose dependsOn() names a
    // module not added before it is refused: logged, kept among refusedModules(), not added.
    void addModule(std::unique_ptr<EngineModule> module);
    const std::vector<std::unique_ptr<EngineModule>> &modules() const { return m_modules; }
    // Names of the modules refused, in order.
    const QStringList &refusedModules() const { return m_refusedModules; }
    // Every module's start() in list order, once; the program calls it after the blank production.
    void startModules();
    // Every started module's stop() in reverse order, once; the destructor calls it when nobody did.
    void stopModules();
    // The objects that main and the modules provide, found by type.
    Services &services() { return m_services; }
    const Services &services() const { return m_services; }
    // The first module of type M, or null when it was not added.
    template <class M>
    M *module() const
    {
        for (const auto &module : m_modules) {
            if (auto *found = dynamic_cast<M *>(module.get()))
                return found;
        }
        return nullptr;
    }

    // --- change notification ---
    void markChanged(bool notify = true);
    void markInputsChanged();
    void applySettings(const Settings &settings);
    // A call session's new live status for its input; an automatic title follows the guest.
    void setCallRuntime(const QUuid &input, const call::CallRuntime &runtime);

    // --- read access ---
    const Settings &settings() const { return m_settings; }
    // For replacing a production; emits nothing (the caller emits settingsChanged).
    Settings &mutableSettings() { return m_settings; }
    const SwitcherState &state() const { return m_state; }
    SwitcherState &mutableState() { return m_state; }
    qint64 nowMs() const { return m_clock->nowMs(); }
    qint64 revision() const { return m_revision; }
    qint64 stateSerial() const { return m_stateSerial; }
    const std::shared_ptr<Clock> &clock() const { return m_clock; }
    // Advanced whenever shortcuts, activators or scripts are replaced.
    qint64 listsSerial() const { return m_listsSerial; }

    // transitions, tick and switching
    // The body of every transition function; calls from origin 1 and 2 wait in the queue while
    // a transition runs. `index` is the transition button 1-4, or 0.
    FunctionResult startTransition(const FunctionCall &call, const QString &effect, int duration,
                                   const QString &id, int index);
    FunctionResult cutDirect(const QUuid &key);
    void finishTransition();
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

    QList<FunctionCall> queuedCalls;   // at most queuedCallLimit, in arrival order
    qint64 ftbStartMs = 0;             // clock ms of the current fade to black
    double ftbStartLevel = 0.0;
    // Clock ms at which the stinger on overlay channel 9-16 ends; -1 none.
    std::array<qint64, 8> stingerEndMs = {-1, -1, -1, -1, -1, -1, -1, -1};

    // Steps that switching and the tick call.
    void fireTransitionEvents(const QUuid &from, const QUuid &to);
    void processTriggerTick(qint64 nowMs, bool &changed);
    // shared by the switching, overlay and scene code
    void applyAutoPlayOnAir(const QUuid &key);
    void applyAutoPauseOffAir(const QList<QUuid> &keys);
    void clearOverlay(int channel);                 // channel index 0-15
    // The input a module draws behind `input` (a quote's backdrop), or null.
    QUuid backgroundInput(const InputItem &input) const;

    // 0 none, 1 volume low, 2 fade to black, 3 not recording; the multiview shows its text.
    int onAirAlert = 0;

    // --- the road's own steps ---
    FunctionResult executeForMix(const FunctionCall &call);

    // overlays, scenes and AddInput
    // Channel indexes are 0 to 15; times are engine clock ms.
    void overlayIn(int channel, const QUuid &key);
    void overlayOut(int channel);
    Scene previewScene() const;
    Scene programScene() const;
    // fromApi: the call chain started at the API, whose replay folders stay inside the recording folder.
    FunctionResult addInputFromDescription(const QString &description, bool fromApi = false);
    // Refuses when `adding` more inputs would pass kMaxInputs.
    FunctionResult checkInputRoom(int adding) const;
    // AddInput from fields kept apart (a file name, title or address the operator typed):
    // refuses a field whose "|" would split it, so no field can add or shift another.
    FunctionResult addInputFromFields(const QString &type, const QStringList &fields, bool fromApi = false);

    // input list, media state, triggers and control
    // Undo of removals: the removed record with its key and settings, and its 0-based position.
    struct RemovedInput
    {
        InputItem item;
        int index = 0;
    };
    QList<RemovedInput> removedInputs; // newest last
    // Clears preview, program and overlay references to key and drops its trigger watch;
    // emits only what clearOverlay emits.
    void forgetInputReferences(const QUuid &key);

    // Media and output reports, posted to the GUI thread by their owners. Times are clock ms.
    void playInput(InputItem &input);
    void seekInput(InputItem &input, qint64 positionMs);
    void reportMediaPosition(const QUuid &key, qint64 positionMs, qint64 durationMs); // -1: unknown
    void onMediaCompleted(const QUuid &key);
    void setInputErrorText(const QUuid &key, const QString &text);
    // What a YouTube input's player page last reported; a change is a state notice.
    void updateYouTubeStatus(const QUuid &key, const media::YouTubePlayerStatus &status);
    void setRecordingActive(bool on, const QString &file);
    void setSecondRecordingFile(bool on, const QString &file);
    void setStreamState(int slot, int state, const QString &text); // slot 0-4, state 0-4
    void setSrtOutputState(int slot, bool running, const QString &text); // slot 0-3
    void setMultiCorderActive(bool on);
    void setExternalOutputActive(bool on);
    void setOutputsConfig(const OutputsConfig &config);
    qint64 recordingElapsedSeconds() const;
    qint64 streamElapsedSeconds(int slot) const;
    int layoutBoxCount(const QUuid &key) const;

    // Triggers. The queue is ordered by due time; equal times keep their queueing order.
    void fireInputEvent(const QUuid &key, const QString &event);
    void queueTrigger(qint64 nowMs, const QUuid &source, const QString &event, const InputTrigger &trigger);
    QList<TriggerQueueEntry> triggerQueue;

    // True when the call or the chain that caused it began at the API: such a chain may not
    // run code as the operator, nor make anything that would later.
    bool callChainFromApi(const FunctionCall &call) const;

    QList<ScriptDef> scripts;
    QList<ActivatorDef> activators;
    QUuid lastAddedInput;
    QList<QUuid> placeholderInputs;

    // production lists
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
    // The production's file; empty for one never saved.
    QString presetPath;
    // The production's own id, kept across saves; its stored secrets are bound to it.
    QUuid productionId;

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
    void dataSourcesChanged();
    void scriptsChanged();
    void activatorsChanged();
    void triggerExecuted(const QUuid &source, const QString &event, const kelm::FunctionCall &call,
                         const kelm::FunctionResult &result);
    // A module's own change (replay, news, AI camera, overlay coverage ...): listeners filter
    // on the payload's module and word.
    void moduleChanged(const kelm::ModuleChange &change);
    // A call input entered (true) or left (false) the Connected state.
    void callConnectionChanged(const QUuid &input, bool connected);
    // CallManagerShowHide: the call manager window opens, or closes when it is open.
    void callManagerToggleRequested();

private:
    void finishMixTransitions(const QUuid &mix);
    QList<MixTransition> mixTransitions; // in start order
    void tickOverlays(qint64 nowMs, bool &changed); // overlay auto-off, then fades
    void runTriggerQueue();
    int triggerQueueDepth = 0; // re-entry guard of runTriggerQueue
    QHash<QUuid, TriggerWatch> triggerWatches;
    int apiChainDepth = 0; // raised while calls made on behalf of an API chain run
    SceneItem overlaySceneItem(int channel, const QUuid &key, double level, const QString &effect) const;
    FunctionResult setFader(const FunctionCall &call);
    // The common end of every switch of the main program; runs the queued calls afterwards.
    void finishSwitch(QUuid from, QUuid to);
    void drainCallQueue();
    // Secondary mixes (Mix inputs).
    bool stepAnimations(qint64 nowMs); // true when anything animated or changed
    QUuid resolveMixInput(const QUuid &mix, const FunctionCall &call, bool previewFallback,
                          QString *error = nullptr) const;
    bool drainingQueue = false;
    static constexpr int queuedCallLimit = 8;
    // Runs every module's step of the given stage.
    void tickModules(EngineModule::TickStage stage, qint64 nowMs, bool &changed);
    void fireOverlayEvents();
    void replacePlaceholderInput(const QUuid &added);
    void releasePlaceholderInput(const FunctionCall &call);
    // The engine's own function groups, registered by the constructor.
    void registerFunctions();
    void registerControlFunctions();
    void startOverlayFade(int channel, int phase); // 1 in, 2 out
    FunctionResult overlayInputIn(const FunctionCall &call, int channel);
    FunctionResult overlayInputToggle(const FunctionCall &call, int channel);
    FunctionResult overlayInputLast(int channel);
    FunctionResult overlayZoomToggle(int channel);
    FunctionResult previewOverlayInput(const FunctionCall &call, int channel);
    void addVideoToScene(Scene &scene) const;
    void mergeScene(Scene &scene) const;
    bool resolveInputDevice(int kind, const QString &name, QString *id, QString *description,
                            QString *error) const;
    void addModuleSceneLayers(EngineModule::SceneStage stage, Scene &scene) const;
    void applyMixTransitionsToScene(Scene &scene) const;
    void registerOverlayFunctions();
    void registerAddInputFunction();
    static constexpr int removedInputLimit = 20;
    void registerInputListFunctions();
    std::array<QUuid, overlayChannelCount> overlayEventKeys{};
    static constexpr int triggerPassLimit = 256; // entries per pass of the runner

    // Control functions.
    FunctionResult editCallInput(const FunctionCall &call, const InputEdit &edit);
    FunctionResult runPtzFunction(const FunctionCall &call, const QString &function);
    void applyPtzPreviewRule();
    void applyPtzProgramRule(const QUuid &program);
    QUuid ptzPreviewKey; // the preview input the last PTZ preview check saw

    void registerCoreFunctions();
    void registerOwnInputKinds();
    void applyNewInputOptions(InputItem &item) const;
    InputKindRegistry m_inputKinds;
    // transitions, tick and switching
    void registerSwitchingFunctions();
    void runQueuedCallsWhenIdle();
    int m_queueHolds = 0;

    qint64 m_listsSerial = 1;

    bool onEngineThread() const;

    std::shared_ptr<Clock> m_clock;
    Settings m_settings;
    SwitcherState m_state;
    FunctionRegistry m_registry;
    // Before the modules: they withdraw their services as they go.
    Services m_services;
    std::vector<std::unique_ptr<EngineModule>> m_modules;
    QStringList m_refusedModules;
    std::size_t m_startedModules = 0; // how many from the front of the list were started
    bool m_modulesStopped = false;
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
