/*
 * Runs the AI camera of each supporting input, frame by frame. A tick matches the table m_states
 * to the production's inputs, sends stops that are due, submits frames for analysis, and hands
 * inputs with a usable result to the digital or the PTZ framing step. An entry carries an input's
 * lock, motion, last PTZ command and status from tick to tick. Engine calls and signals may change
 * the production or the table, so loops that make them go by keys and look entries up again.
 */
#include "vision/aicameramanager.h"

#include "core/engine.h"
#include "vision/aicamerainputs.h"
#include "vision/aicameramodule.h"
#include "vision/ptzdriver.h"
#include "vision/visionlog.h"
#include "vision/visionservice.h"

#include <QSettings>
#include <QVarLengthArray>
#include <algorithm>

namespace kelm::vision {
namespace {

// The first manager made stays the instance until it is destroyed; a further one does not replace
// it.
AiCameraManager *g_manager = nullptr; // GUI thread

constexpr qint64 kStopRepeatMs = 150;

// The pointer leads into the state's list and holds only as long as that list is unchanged.
const InputItem *inputOf(const SwitcherState &state, const QUuid &key)
{
    for (const InputItem &input : state.inputs) {
        if (input.key == key)
            return &input;
    }
    return nullptr;
}

// Zoom, speeds and measured positions are left out: they change from tick to tick and would raise
// a signal each time.
bool reportedChange(const AiCameraStatus &a, const AiCameraStatus &b)
{
    return a.state != b.state || a.text != b.text || a.ptz != b.ptz || a.onAir != b.onAir || a.people != b.people
           || a.trackId != b.trackId || a.limited != b.limited;
}

double clampedFps(double fps)
{
    // Tested for finite first, because clamping NaN gives NaN again. 100 becomes 30, 0 becomes 2,
    // and NaN becomes 10.
    return std::isfinite(fps) ? std::clamp(fps, 2.0, 30.0) : 10.0;
}

} // namespace

QString aiCameraStateName(int state)
{
    // Indexed by the state's value, so the order must follow AiCameraState. A value out of range
    // gives an empty string.
    static const char *const names[] = {"Off", "Starting", "NoRuntime", "Searching", "Tracking", "Holding", "Paused"};
    return state >= 0 && state < int(std::size(names)) ? QLatin1String(names[state]) : QString();
}

// Tells whether input c can be seen in input k, directly or through what k shows. The search
// follows layers and mixes, and depth ends it when inputs show each other in a circle.
bool showsInput(const SwitcherState &state, const QUuid &k, const QUuid &c, int depth)
{
    if (k.isNull())
        return false;
    if (k == c)
        return true;
    // The identity test above comes before this limit: at depth 4 an input can still be c itself,
    // but is no longer opened.
    const InputItem *input = depth > 3 ? nullptr : inputOf(state, k);
    if (!input)
        return false;
    // A virtual input of c and a stored PTZ position of c both show c's picture, so they count as
    // c.
    if ((input->type == InputKind::Virtual && input->video.source == c) || input->ptzVirtualOf == c)
        return true;
    for (const VideoLayer &layer : input->video.layers) {
        if (layer.visible && !layer.input.isNull() && showsInput(state, layer.input, c, depth + 1))
            return true;
    }
    return input->type == InputKind::Mix && showsInput(state, input->video.active, c, depth + 1);
}

bool visibleOnProgram(const SwitcherState &state, const QUuid &c)
{
    if (c.isNull())
        return false;
    if (showsInput(state, state.output, c, 0))
        return true;
    // The incoming input counts from the start of a transition, before it is the output.
    if (state.transition.running && showsInput(state, state.transition.to, c, 0))
        return true;
    return std::any_of(state.overlays.cbegin(), state.overlays.cend(), [&](const OverlayChannel &overlay) {
        // A partly faded overlay counts too: any level above 0 will do.
        return overlay.state == 1 && overlay.level > 0.0 && showsInput(state, overlay.input, c, 0);
    });
}

AiCameraManager::AiCameraManager(Engine &engine, VisionService *vision, QObject *parent)
    : QObject(parent), m_engine(engine), m_vision(vision)
{
    // Passes through clampedFps like a rate set later; a stored text that is no number reads as 0
    // and so becomes 2.
    m_visionFps = clampedFps(QSettings().value(QStringLiteral("ai/visionFps"), 10.0).toDouble());
    if (!g_manager)
        g_manager = this;
    connect(&engine, &Engine::moduleChanged, this, [this](const ModuleChange &change) {
        if (change.is(change::module, change::changed) && !change.input.isNull())
            onAiCameraChanged(change.input);
    });
    if (vision) {
        connect(vision, &VisionService::stateChanged, this, [this] {
            // The keys are copied because a receiver of the signal may change the table during the
            // loop.
            const QList<QUuid> keys = m_states.keys();
            for (const QUuid &key : keys)
                Q_EMIT statusChanged(key);
        });
    }
    m_frameTimer.start();
}

AiCameraManager::~AiCameraManager()
{
    // Once the manager is gone, nothing here could stop a camera still moving at its last speed.
    stopPtzCameras();
    if (g_manager == this)
        g_manager = nullptr;
}

AiCameraManager *AiCameraManager::instance()
{
    return g_manager;
}

void AiCameraManager::setPtzDriver(PtzDriver *driver)
{
    if (driver == m_ptzDriver)
        return;
    // The stops must go out through the old driver, so they come before the change.
    stopPtzCameras();
    m_ptzDriver = driver;
    // What the new driver's cameras do is not known: the next command counts as a change.
    for (AiCameraInputState &entry : m_states) {
        entry.lastPan = entry.lastTilt = entry.lastZoom = 0.0;
        entry.lastSendMs = -1;
        entry.stopRepeats = 0;
        entry.ptzMotion.reset();
    }
}

void AiCameraManager::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void AiCameraManager::setResultSource(ResultSource source)
{
    m_resultSource = std::move(source);
}

// These times are compared with the frame times of results, so a clock that is set must run on the
// same time base as they do.
qint64 AiCameraManager::now() const
{
    return m_clock ? m_clock() : monotonicMs();
}

int AiCameraManager::runtimeState() const
{
    // A set result source stands in for the service, so the runtime counts as ready even without
    // one.
    if (m_resultSource)
        return VisionService::Ready;
    return m_vision ? m_vision->state() : int(VisionService::Unavailable);
}

VisionResult AiCameraManager::latestResult(const QUuid &key) const
{
    if (m_resultSource)
        return m_resultSource(key);
    return m_vision ? m_vision->latestResult(key) : VisionResult();
}

AiCameraStatus AiCameraManager::statusFor(const QUuid &key) const
{
    const auto found = m_states.constFind(key);
    return found == m_states.cend() ? AiCameraStatus() : found->status;
}

void AiCameraManager::setVisionFps(double fps)
{
    m_visionFps = clampedFps(fps);
    for (auto it = m_states.begin(); it != m_states.end(); ++it) {
        if (const InputItem *input = m_engine.findInput(it.key())) {
            // No real rate is negative, so the comparison in registerInput is sure to fail and the
            // new rate is passed on.
            it->registeredRate = -1.0; // registered again whatever it was
            registerInput(it.key(), *it, *input);
        }
    }
}

void AiCameraManager::registerInput(const QUuid &key, AiCameraInputState &entry, const InputItem &input)
{
    // A paused input is not analysed: nothing frames it until it resumes.
    const double rate = input.aiPaused ? 0.0 : m_visionFps;
    // Called at each tick, so the service hears only of changes. Comparing doubles exactly works
    // here, as the rate is copied and not calculated.
    if (rate == entry.registeredRate)
        return;
    entry.registeredRate = rate;
    if (m_vision)
        m_vision->setInputRate(key, rate);
}

void AiCameraManager::onFrame()
{
    const double dt = double(m_frameTimer.restart()) / 1000.0;
    // After a stall of 2 s the step is still 0.1 s, so the view moves on without a leap.
    tick(std::clamp(dt, 0.0, 0.1));
}

// Brings m_states in line with the inputs that run the AI camera. Entries to remove and to
// announce are gathered first, so the table is not cut while iterated and no signal goes out
// halfway through.
void AiCameraManager::syncInputs()
{
    const QList<InputItem> &inputs = m_engine.state().inputs;
    QVarLengthArray<const InputItem *, 32> running;
    for (const InputItem &input : inputs) {
        if (supportsAiCamera(input))
            running.append(&input);
    }
    QVarLengthArray<QUuid, 8> gone;
    for (auto it = m_states.cbegin(); it != m_states.cend(); ++it) {
        const QUuid &key = it.key();
        if (std::none_of(running.cbegin(), running.cend(), [&key](const InputItem *input) { return input->key == key; }))
            gone.append(key);
    }
    QVarLengthArray<QUuid, 8> added;
    for (const InputItem *input : running) {
        auto found = m_states.find(input->key);
        if (found == m_states.end()) {
            found = m_states.insert(input->key, AiCameraInputState());
            added.append(input->key);
        }
        registerInput(input->key, *found, *input);
    }
    // Changes of the production from here on may move the list: only keys are kept.
    for (const QUuid &key : gone) {
        AiCameraInputState &entry = m_states[key];
        if (entry.usesPtz) {
            sendPtzVelocity(key, entry, 0.0, 0.0, 0.0, true);
            // The entry is about to go and cannot repeat its stop, so the key and the time of
            // sending are kept for repeatPendingStops.
            m_pendingStops.insert(key, entry.lastSendMs);
        }
        if (auto *module = m_engine.module<AiCameraModule>())
            module->releaseAiCrop(key, true);
        if (m_vision && entry.registeredRate > 0.0)
            m_vision->setInputRate(key, 0.0);
        // Removed before the signal, so a receiver asking statusFor gets the default status. The
        // reference entry is invalid from here on.
        m_states.remove(key);
        Q_EMIT statusChanged(key);
    }
    for (const QUuid &key : added)
        Q_EMIT statusChanged(key);
}

void AiCameraManager::tick(double dt)
{
    // First, so that the steps below meet a table that fits the present inputs, with their
    // analysis rates registered.
    syncInputs();
    repeatPendingStops();
    if (m_vision && !m_states.isEmpty())
        m_vision->submitFrames();
    const int runtime = runtimeState();
    // Keys first: a framing step may change the production, and a signal's receiver the table.
    QVarLengthArray<QUuid, 32> keys;
    for (auto it = m_states.cbegin(); it != m_states.cend(); ++it)
        keys.append(it.key());
    for (const QUuid &key : keys) {
        const auto found = m_states.find(key);
        const InputItem *input = m_engine.findInput(key);
        if (found == m_states.end() || !input)
            continue;
        AiCameraInputState &entry = *found;
        const bool ptz = aiCameraUsesPtz(*input);
        if (ptz != entry.usesPtz) {
            // A change from PTZ to digital would otherwise leave the camera running at its last
            // speed.
            if (entry.usesPtz)
                sendPtzVelocity(key, entry, 0.0, 0.0, 0.0, true);
            entry.usesPtz = ptz;
            entry.ptzMotion.reset();
            // A fresh ViewMotion lets frameDigital start again from the input's own position.
            entry.motion = ViewMotion();
            entry.hasTarget = false;
        }
        // A pause or resume written without the engine's notice is taken up here.
        if (input->aiPaused != entry.paused) {
            onAiCameraChanged(key);
            // The signals sent by onAiCameraChanged may have moved the input list or removed the
            // input.
            input = m_engine.findInput(key);
            if (!input)
                continue;
        }
        AiCameraStatus status = entry.status;
        status.ptz = ptz;
        status.onAir = visibleOnProgram(m_engine.state(), key);
        // Emptied so that the reason of an ended pause does not linger; only the paused branch
        // fills it.
        status.text.clear();
        bool framed = false;
        if (input->aiPaused) {
            status.state = AiCameraState::Paused;
            status.text = input->aiPauseReason;
            storeStatus(key, entry, status);
        } else if (runtime != VisionService::Unavailable) {
            const VisionResult result = latestResult(key);
            if (result.ok) {
                // The same result comes back until the next analysis is done; its sequence number
                // shows whether it has been handled.
                const bool isNew = result.sequence != entry.lastSequence;
                entry.lastSequence = result.sequence;
                // Stored before framing because both framing steps start from entry.status and
                // need the ptz and onAir values just found.
                storeStatus(key, entry, status);
                if (ptz)
                    framePtz(key, entry, *input, result, isNew);
                else
                    frameDigital(key, entry, *input, result, isNew, dt);
                framed = true;
            } else {
                // No analysis to follow: a camera moved for an earlier one is stopped.
                if (ptz && (entry.lastPan != 0.0 || entry.lastTilt != 0.0 || entry.lastZoom != 0.0)) {
                    // Runs once per movement: the forced stop sets the last speeds to zero, so the
                    // test fails at the next tick.
                    entry.ptzMotion.reset();
                    sendPtzVelocity(key, entry, 0.0, 0.0, 0.0, true);
                }
                status.state = AiCameraState::Starting;
                storeStatus(key, entry, status);
            }
        } else {
            if (entry.usesPtz && (entry.lastPan != 0.0 || entry.lastTilt != 0.0 || entry.lastZoom != 0.0)) {
                entry.ptzMotion.reset();
                sendPtzVelocity(key, entry, 0.0, 0.0, 0.0, true);
            }
            status.state = AiCameraState::NoRuntime;
            storeStatus(key, entry, status);
        }
        // The one repeat of a stop sent outside the speed law (pause, no runtime, mode change).
        auto again = m_states.find(key);
        // A framed PTZ input is left out, as framePtz repeats its own stops. The entry is looked
        // up again because a signal's receiver may have removed it.
        if (!(framed && ptz) && again != m_states.end() && again->stopRepeats > 0)
            sendPtzVelocity(key, *again, 0.0, 0.0, 0.0, false);
    }
}

// Sends the second stop to the cameras of inputs already removed from m_states, once kStopRepeatMs
// have passed since the first. Without a driver the stop is dropped from the list unsent.
void AiCameraManager::repeatPendingStops()
{
    if (m_pendingStops.isEmpty())
        return;
    const qint64 t = now();
    for (auto it = m_pendingStops.begin(); it != m_pendingStops.end();) {
        if (t - it.value() < kStopRepeatMs) {
            ++it;
            continue;
        }
        QString error;
        if (m_ptzDriver)
            m_ptzDriver->move(it.key(), 0.0, 0.0, 0.0, &error);
        it = m_pendingStops.erase(it);
    }
}

void AiCameraManager::storeStatus(const QUuid &key, AiCameraInputState &entry, const AiCameraStatus &status)
{
    const bool changed = reportedChange(entry.status, status);
    // Stored before the signal, so that a receiver reading statusFor finds the new values.
    entry.status = status;
    if (changed)
        Q_EMIT statusChanged(key);
}

void AiCameraManager::onAiCameraChanged(const QUuid &key)
{
    const InputItem *input = m_engine.findInput(key);
    const auto found = m_states.find(key);
    if (!input || found == m_states.end())
        return;
    AiCameraInputState &entry = *found;
    const int n = m_engine.inputNumber(key);
    if (input->aiPaused && !entry.paused) {
        entry.paused = true;
        const QString reason = input->aiPauseReason;
        // A recalled position moves the camera by itself: a stop would cut that move short.
        if (entry.usesPtz && !input->aiPauseByRecall)
            sendPtzVelocity(key, entry, 0.0, 0.0, 0.0, true);
        entry.ptzMotion.reset();
        Q_EMIT message(tr("입력 %1: AI 일시정지 (%2)").arg(n).arg(reason));
    } else if (!input->aiPaused && entry.paused) {
        entry.paused = false;
        // The operator may have moved the picture during the pause, so the motion begins anew from
        // where it is now.
        entry.motion = ViewMotion();
        entry.hasTarget = false;
        Q_EMIT message(tr("입력 %1: AI 카메라 다시 시작").arg(n));
    }
    // Sent even without a pause or resume, since other AI camera changes arrive here too.
    Q_EMIT statusChanged(key);
}

// Decides whether a command goes out. A new speed goes at once, an unchanged movement again after
// 500 ms, and a stop once more after kStopRepeatMs. Force sends in any case, for stops that must
// not be left out.
void AiCameraManager::sendPtzVelocity(const QUuid &key, AiCameraInputState &entry, double pan, double tilt,
                                      double zoom, bool force)
{
    if (!m_ptzDriver)
        return;
    const bool changed = pan != entry.lastPan || tilt != entry.lastTilt || zoom != entry.lastZoom;
    const bool moving = pan != 0.0 || tilt != 0.0 || zoom != 0.0;
    const qint64 t = now();
    const bool sentBefore = entry.lastSendMs >= 0;
    const bool send = force || changed || (moving && sentBefore && t - entry.lastSendMs >= 500)
                      || (!moving && entry.stopRepeats >= 1 && (!sentBefore || t - entry.lastSendMs >= kStopRepeatMs));
    if (!send)
        return;
    QString error;
    // Only the failure of a changed speed is logged, so a camera that does not answer fills no log
    // with repeats.
    if (!m_ptzDriver->move(key, pan, tilt, zoom, &error) && changed)
        qCWarning(lcVision, "AI camera: PTZ input %d: %s", m_engine.inputNumber(key), error.toLocal8Bit().constData());
    // A stop at 0 ms sets the count to 1; its repeat at 150 ms is neither changed nor forced and
    // sets it to 0, so no third one follows.
    if (moving)
        entry.stopRepeats = 0;
    else if (changed || force)
        entry.stopRepeats = 1;
    else
        entry.stopRepeats = entry.stopRepeats >= 2 ? entry.stopRepeats - 1 : 0;
    // Kept even when the move failed: the same speed then no longer counts as changed, and a
    // further try comes with the timed repeats.
    entry.lastPan = pan;
    entry.lastTilt = tilt;
    entry.lastZoom = zoom;
    entry.lastSendMs = t;
}

void AiCameraManager::stopPtzCameras()
{
    if (!m_ptzDriver)
        return;
    // No later frame will repeat these stops: each goes twice now.
    for (auto it = m_states.begin(); it != m_states.end(); ++it) {
        if (!it->usesPtz)
            continue;
        sendPtzVelocity(it.key(), *it, 0.0, 0.0, 0.0, true);
        QString error;
        // Sent straight to the driver, with no wait for the repeat time; clearing stopRepeats then
        // keeps a later tick from sending a third.
        m_ptzDriver->move(it.key(), 0.0, 0.0, 0.0, &error);
        it->stopRepeats = 0;
    }
    for (auto it = m_pendingStops.cbegin(); it != m_pendingStops.cend(); ++it) {
        QString error;
        m_ptzDriver->move(it.key(), 0.0, 0.0, 0.0, &error);
    }
    // Emptied so that a driver set next gets no stops meant for the former one.
    m_pendingStops.clear();
}

} // namespace kelm::vision
