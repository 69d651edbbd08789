// The instant replay engine as the engine sees it: the replay functions, the Instant Replay
// input pair (made from an AddInput description, removed as a pair, restored with a
// production), the per-frame movement of the replay channels and the replay clock.
// GUI thread, like the engine.
#pragma once

#include "core/enginemodule.h"
#include "core/replaystate.h"

#include <QList>
#include <memory>

namespace kelm::replay {

class ReplayManager;
struct StoredReplay;

// The replay's changes in Engine::moduleChanged: its session, events or channels changed; the
// replay panel is to be shown or hidden; channel `value` (0 is A) played its last event; a
// message (`value`) for the status bar.
namespace change {
inline constexpr QLatin1String module("replay");
inline constexpr QLatin1String changed("changed");
inline constexpr QLatin1String showHide("showHide");
inline constexpr QLatin1String eventsCompleted("eventsCompleted");
inline constexpr QLatin1String message("message");
} // namespace change

// Replay times are wall-clock ms since the epoch advanced by the engine clock.
// The newest replayable time: while recording the later of the recorded end and the clock.
qint64 replayNowMs(const ReplayState &replay, qint64 replayClockMs);
// The start of the kept recording: sessionStartMs, else the recording's start while recording, else 0.
qint64 replaySessionStartMs(const ReplayState &replay);

class ReplayModule : public EngineModule
{
public:
    explicit ReplayModule(Engine &engine);
    ~ReplayModule() override;

    QString name() const override { return change::module; }
    void registerFunctions(FunctionRegistry &registry) override;
    // Makes the replay manager, the engine's ReplayControl, from the render engine, media cache,
    // output frames, audio engine and ReplayCodecs among the services; none without the first four.
    void start() override;
    void stop() override;
    // "Replay" and "InstantReplay" descriptions add the A and B inputs together.
    void registerInputKinds(InputKindRegistry &kinds) override;
    bool removeInput(const QUuid &key, FunctionResult *result) override;
    void tick(TickStage stage, qint64 nowMs, bool &changed) override;
    // The "replay" section: the channel mode, the cameras of channels A to D, the quad view and
    // the session configuration.
    void writeProductionXml(QXmlStreamWriter &xml) const override;
    // Closes the running session (saving its events) and restores the production's.
    void readProductionXml(const ProductionSections &sections) override;
    // The replay element of the active Replay input.
    void appendInputStateXml(const InputItem &input, QString &out) const override;
    // Notes whether a production about to be opened comes through the API: its session folder
    // is then held to the folders the API may use.
    void beforeCall(const FunctionCall &call, const QUuid &previewBefore, const QUuid &programBefore) override;

    // --- replay times ---
    qint64 replayClockMs() const;
    qint64 replayNowMs() const;
    qint64 replaySessionStartMs() const;

    // --- the session's life ---
    // rest: the AddInput value after "Replay|" (the folder, then "<Property>=<value>" fields).
    FunctionResult addReplayInput(const QString &rest, bool fromApi);
    void closeReplaySession();
    // stored: the production's replay section, null when it has none. From the API, a session
    // whose folders lie outside the recording folder is not opened (the inputs stay, idle).
    void restoreReplaySession(const StoredReplay *stored, bool fromApi = false);
    FunctionResult removeReplayInputs();
    // SetReplayProperty: "<Property>,<value>" for the options of a running session, DeleteAll, and
    // the tags, points and pasting of events by id.
    FunctionResult setReplayProperty(const FunctionCall &call);
    // After every change of events or options: saves the session file (a failure is reported
    // as a replay message), marks the engine changed and tells of the replay change.
    void commitReplayEvents();

    // --- channel playback (channel 0 is A, 1 is B) ---
    void tickReplay(qint64 tickMs, bool &changed);
    FunctionResult playReplayClips(int channel, const QList<ReplayClip> &clips, bool toOutput, int origin);
    void loadReplayClip(int channel, int index);
    void finishReplayClips(int channel);
    void runReplayTransition(const QUuid &input, const ReplayTransition &transition, double speed, int origin);

    // --- what the recorder reports ---
    void setReplayRecording(bool recording, qint64 startMs, const QString &message);
    void setReplayRecordedSpan(qint64 firstMs, qint64 lastMs);

private:
    // Restart and SetPosition on the Replay or ReplayPreview input move channel A or B along
    // the recording on the replay clock; on any other input they stay the media functions.
    void wrapReplayInputSeeks(FunctionRegistry &registry);
    FunctionResult seekReplayInput(const FunctionCall &call, const InputItem &input);

    ReplayState &replay() const;
    FunctionResult deleteAllReplay();
    // The playing flag, position and duration that the input of a channel shows.
    void writeReplayInputStatus(const QUuid &key, const ReplayChannel &channel, qint64 startMs, qint64 nowMs,
                                bool &stateChanged, bool &moved);

    // Taken together when the functions are registered: the replay clock's two bases.
    qint64 m_wallStartMs = 0;
    qint64 m_clockStartMs = 0;
    qint64 m_previousTickMs = -1;
    bool m_openingFromApi = false; // the production being opened came through the API
    std::unique_ptr<ReplayManager> m_manager;
};

} // namespace kelm::replay
