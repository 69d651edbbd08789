// The AI camera at work: once per rendered frame the inputs the AI camera runs for are brought up
// to date with the vision service (registered at the shared analysis rate while not paused), the
// service takes their due pictures, and the latest analysis of each becomes framing: a digital
// view written into the input's own position, or velocity commands to its PTZ camera. One status
// per input for the AI camera page, the statistics and the vision status route; pauses and
// restarts are announced by `message`. A PTZ camera it moves is never left moving: it is stopped
// (and the stop repeated once) on a stale analysis, nobody seen, a pause, a change of mode, the
// input leaving, the vision runtime failing, the driver being taken away and the manager's end.
// The program makes one at start and it registers itself as the instance. GUI thread.
#pragma once

#include "core/aicamerasettings.h"
#include "vision/framing.h"
#include "vision/ptzfollow.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUuid>
#include <functional>

namespace kelm {
class Engine;
struct InputItem;
struct SwitcherState;
} // namespace kelm

namespace kelm::vision {

class PtzDriver;
class VisionService;
struct VisionResult;

enum class AiCameraState : int {
    Off = 0,
    Starting = 1,  // no analysis result yet
    NoRuntime = 2, // the vision service cannot analyse
    Searching = 3, // nobody to frame
    Tracking = 4,
    Holding = 5, // framing, but keeping still on air
    Paused = 6,  // manual control
};
// "Off" ... "Paused"; empty for a number outside 0 to 6.
QString aiCameraStateName(int state);

struct AiCameraStatus
{
    AiCameraState state = AiCameraState::Off;
    QString text; // the pause reason while Paused
    bool ptz = false;
    bool onAir = false; // visible in the program
    int people = 0;
    int trackId = 0; // 0 for none or a group
    bool limited = false; // the wanted framing could not be reached
    double zoom = 1.0;    // the digital zoom now applied
    // The framed subject in fractions of the output picture (the view, or the PTZ camera's picture).
    double headHeight = 0.0;
    double eyeLine = 0.0;
    double centreX = 0.0;
    double panSpeed = 0.0; // the last PTZ speeds computed
    double tiltSpeed = 0.0;
    double zoomSpeed = 0.0;
};

struct AiCameraInputState
{
    ViewMotion motion;
    PtzMotion ptzMotion;
    AiCameraStatus status;
    qint64 lastSequence = 0;
    bool hasTarget = false;
    CameraView smoothedTarget;
    int lockedId = 0;
    qint64 lockedSeenMs = 0;
    double errX = 0.0;
    double errY = 0.0;
    double errZ = 0.0;
    bool hasPtzTarget = false;
    qint64 lastCommandMs = -1;
    qint64 lastSendMs = -1;
    double lastPan = 0.0;
    double lastTilt = 0.0;
    double lastZoom = 0.0;
    int stopRepeats = 0;
    double panGain = 0.5; // learnt: picture widths a second at full pan speed
    double prevErrX = 0.0;
    qint64 prevErrFrameMs = -1;
    bool paused = false;
    bool usesPtz = false;
    AiCameraSettings lastSettings;
    double registeredRate = 0.0; // with the vision service; 0 while paused
};

// The input c is shown in the program: as the program input, the other input of a transition or
// an overlay on the program, directly or through virtual inputs, layers and mixes, three deep.
bool visibleOnProgram(const SwitcherState &state, const QUuid &c);
bool showsInput(const SwitcherState &state, const QUuid &k, const QUuid &c, int depth);

class AiCameraManager : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<qint64()>;
    using ResultSource = std::function<VisionResult(const QUuid &)>;

    // vision may be null: every input then reads NoRuntime. The rate comes from "ai/visionFps".
    AiCameraManager(Engine &engine, VisionService *vision, QObject *parent = nullptr);
    ~AiCameraManager() override;

    // Null when the program made none.
    static AiCameraManager *instance();

    // Not owned. A driver taken away (or replaced) first stops every camera it was moving.
    void setPtzDriver(PtzDriver *driver);
    // The clock of the framing (default: monotonicMs), for simulated time.
    void setClock(Clock clock);
    // Results from another source than the vision service (the PTZ simulator), which then
    // counts as ready.
    void setResultSource(ResultSource source);

    // Defaults (Off, zoom 1) for an input it does not watch.
    AiCameraStatus statusFor(const QUuid &key) const;
    // Clamped to 2 to 30 analyses a second for each input; registers the inputs again.
    void setVisionFps(double fps);
    double visionFps() const { return m_visionFps; }
    QList<QUuid> watchedInputs() const { return m_states.keys(); }

public Q_SLOTS:
    // One pass, dt from the time since the previous frame.
    void onFrame();

public:
    // One pass with dt in seconds (0 to 0.1 counts).
    void tick(double dt);

Q_SIGNALS:
    void statusChanged(const QUuid &key);
    void message(const QString &text);

private:
    void syncInputs();
    void registerInput(const QUuid &key, AiCameraInputState &entry, const InputItem &input);
    void onAiCameraChanged(const QUuid &key);
    void storeStatus(const QUuid &key, AiCameraInputState &entry, const AiCameraStatus &status);
    void frameDigital(const QUuid &key, AiCameraInputState &entry, const InputItem &input, const VisionResult &result,
                      bool isNew, double dt);
    void framePtz(const QUuid &key, AiCameraInputState &entry, const InputItem &input, const VisionResult &result,
                  bool isNew);
    void sendPtzVelocity(const QUuid &key, AiCameraInputState &entry, double pan, double tilt, double zoom, bool force);
    void stopPtzCameras();
    void repeatPendingStops();
    int runtimeState() const;
    VisionResult latestResult(const QUuid &key) const;
    qint64 now() const;

    Engine &m_engine;
    VisionService *m_vision = nullptr;
    PtzDriver *m_ptzDriver = nullptr;
    QHash<QUuid, AiCameraInputState> m_states;
    QHash<QUuid, qint64> m_pendingStops; // inputs no longer watched: when their stop went
    double m_visionFps = 10.0;
    QElapsedTimer m_frameTimer;
    Clock m_clock;
    ResultSource m_resultSource;
};

} // namespace kelm::vision
