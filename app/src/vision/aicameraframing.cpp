// The two framing steps of the AI camera manager: the digital view of an input's own picture and
// the speeds of its PTZ camera, each from the input's latest analysis. GUI thread.
#include "vision/aicameramanager.h"

#include "core/engine.h"
#include "vision/aicameramodule.h"
#include "vision/visionservice.h"

#include <cmath>
#include <optional>

namespace kelm::vision {
namespace {

// Counted from the last analysis that really saw the subject: at 1500 ms the lock still holds, at
// 1501 it is dropped.
constexpr qint64 kLockMs = 1500;     // a subject not seen for longer loses the lock
constexpr qint64 kStaleMs = 599;     // an older analysis steers no camera
// Least time between two runs of the PTZ speed law. With ticks 40 ms apart it runs at every third
// one, with dt 0.12.
constexpr qint64 kLawEveryMs = 100;

// Without a target the state is Searching, even on air in Hold mode; Holding needs a target, the
// program and that mode together.
AiCameraState framingState(bool hasTarget, bool onAir, int onAirMode)
{
    if (!hasTarget)
        return AiCameraState::Searching;
    return onAir && onAirMode == AiCameraOnAir::Hold ? AiCameraState::Holding : AiCameraState::Tracking;
}

} // namespace

// Runs at each tick, but aims anew only on a new analysis, after a settings change or while there
// is no target. In between, the motion goes on towards the smoothed target, so the view moves
// evenly though analyses come less often than frames.
void AiCameraManager::frameDigital(const QUuid &key, AiCameraInputState &entry, const InputItem &input,
                                   const VisionResult &result, bool isNew, double dt)
{
    // Copied: writing the view may move the input list.
    const AiCameraSettings settings = input.aiCamera;
    const InputPosition position = input.video.position;
    const ShotProfile profile = shotProfile(settings);
    const double maxZoom = effectiveMaxZoom(settings.maxZoom, result.pictureSize, m_engine.settings().displayOutputSize);
    AiCameraStatus status = entry.status;
    if (!entry.motion.initialised) {
        // From what the operator had set.
        const double zoom = std::max(std::min(position.zoomX, position.zoomY), 1.0);
        // The smaller of the two zooms counts, and at least 1: zoomX 1.5 with zoomY 1.2 starts at
        // 1.2, while 0.8 starts at 1.0.
        entry.motion.setView(clampView(viewFromPosition(zoom, position.panX, position.panY), maxZoom));
    }
    // Dropping the target sends the current analysis through the aiming below once more, and its
    // result is taken whole instead of being averaged with an aim made under the old settings.
    if (!(settings == entry.lastSettings)) {
        entry.lastSettings = settings;
        entry.hasTarget = false;
    }
    const QList<Subject> &subjects = result.subjects;
    int index = -1;
    // The aim stands. The locked subject is looked up only for the status figures further down; if
    // it is not in the list, index stays -1 and the last figures remain.
    if (!isNew && entry.hasTarget) {
        for (qsizetype i = 0; i < subjects.size(); ++i) {
            if (subjects.at(i).id == entry.lockedId)
                index = int(i);
        }
    } else {
        status.people = int(subjects.size());
        bool limited = false;
        std::optional<CameraView> target;
        if (settings.subject == AiCameraSubject::Group) {
            // One member with missed at 0 is enough to aim at the group; with none, the target is
            // dropped.
            if (std::any_of(subjects.cbegin(), subjects.cend(), [](const Subject &s) { return s.missed == 0; })) {
                target = groupView(subjects, profile, maxZoom, &limited);
                status.trackId = 0;
            }
        } else {
            const qint64 t = now();
            // Released before the choice, so that chooseSubject is free to take someone else. An
            // id of 0 means no lock.
            if (entry.lockedId > 0 && t - entry.lockedSeenMs > kLockMs)
                entry.lockedId = 0;
            index = chooseSubject(subjects, settings.subject, entry.lockedId);
            if (index >= 0) {
                const Subject &s = subjects.at(index);
                // A subject with missed above 0 is still framed but does not renew the time, so
                // its lock runs out unless it is seen again.
                if (s.missed == 0)
                    entry.lockedSeenMs = t;
                entry.lockedId = status.trackId = s.id;
                target = singleSubjectView(s, profile, maxZoom, &limited);
            }
        }
        if (target) {
            if (entry.hasTarget) {
                // Halfway to the new target, so that one analysis moves the aim only partly.
                const CameraView &old = entry.smoothedTarget;
                // The size is averaged in logarithms, which treats zooming in and out alike: 0.25
                // and 1.0 meet at 0.5, not at 0.625. Both sizes must be above zero.
                entry.smoothedTarget = {(old.x + target->x) / 2, (old.y + target->y) / 2,
                                        std::exp((std::log(old.size) + std::log(target->size)) / 2)};
            } else {
                entry.smoothedTarget = *target;
            }
            entry.hasTarget = true;
            status.limited = limited;
        } else {
            entry.hasTarget = false;
            if (settings.subject == AiCameraSubject::Group)
                status.trackId = 0;
        }
    }
    MotionParams params;
    params.deadZone = settings.deadZone;
    params.response = settings.response;
    params.maxZoom = maxZoom;
    params.onProgram = status.onAir;
    params.onAirMode = settings.onAir;
    // Stepped without a target too: the motion then gets an empty optional and still returns the
    // view to apply.
    const CameraView view =
        entry.motion.step(entry.hasTarget ? std::optional(entry.smoothedTarget) : std::nullopt, dt, params);
    const ViewPosition applied = positionFromView(view);
    if (auto *module = m_engine.module<AiCameraModule>())
        module->applyAiCrop(key, applied.zoom, applied.panX, applied.panY);
    status.zoom = applied.zoom;
    if (index >= 0) {
        const Subject &s = subjects.at(index);
        // Turns a height in the whole picture into one in the view: a head of 0.2 in a view of
        // size 0.5 fills 0.4 of it. The lower bound keeps the divisor above zero.
        status.headHeight = s.headHeight / std::max(view.size, 1e-6);
        const QPointF p = pointInView(view, QPointF(s.centreX, s.eyeLine));
        status.centreX = p.x();
        status.eyeLine = p.y();
    }
    status.state = framingState(entry.hasTarget, status.onAir, settings.onAir);
    // The entry may have gone while the production changed under a signal: look it up again.
    const auto still = m_states.find(key);
    if (still != m_states.end())
        storeStatus(key, *still, status);
}

// Works at two rates: a new analysis or changed settings measure how far the subject is from its
// wanted place, and the speed law turns the last measured errors into camera speeds at its own
// pace.
void AiCameraManager::framePtz(const QUuid &key, AiCameraInputState &entry, const InputItem &input,
                               const VisionResult &result, bool isNew)
{
    const AiCameraSettings settings = input.aiCamera;
    const ShotProfile profile = shotProfile(settings);
    AiCameraStatus status = entry.status;
    const qint64 t = now();
    const bool settingsChanged = !(settings == entry.lastSettings);
    if (settingsChanged)
        entry.lastSettings = settings;
    if (isNew || settingsChanged) {
        const QList<Subject> &subjects = result.subjects;
        status.people = int(subjects.size());
        // New settings move the wanted place, so the error would jump without the camera having
        // moved. Forgetting the earlier frame time keeps that jump out of the pan gain.
        if (settingsChanged)
            entry.prevErrFrameMs = -1;
        if (entry.lockedId > 0 && t - entry.lockedSeenMs > kLockMs)
            entry.lockedId = 0;
        // A PTZ camera follows one person: a group is followed by its largest.
        const int rule = settings.subject == AiCameraSubject::Group ? AiCameraSubject::Largest : settings.subject;
        const int i = chooseSubject(subjects, rule, entry.lockedId);
        // Stricter than the digital view: a subject with missed above 0 gives no target here. Its
        // lock stays, so the same person can be taken up again within kLockMs.
        if (i >= 0 && subjects.at(i).missed == 0) {
            const Subject &s = subjects.at(i);
            entry.lockedId = status.trackId = s.id;
            entry.lockedSeenMs = t;
            const double x = profile.leadPosition(s.yaw);
            if (profile.fullBody && !s.person.isEmpty()) {
                entry.errX = s.person.center().x() - x;
                entry.errY = s.person.top() - profile.topLine;
                // The logarithm of wanted over measured height: 0 when they match, about 0.69 when
                // the body must appear twice as tall, negative when it is too large. The floor of
                // 0.02 bounds the result for very flat boxes.
                entry.errZ = std::log(profile.bodyHeight / std::max(s.person.height(), 0.02));
            } else if (s.hasFace && s.headHeight > 0.0) {
                entry.errX = s.centreX - x;
                entry.errY = s.eyeLine - profile.eyeLine;
                entry.errZ = std::log(profile.head / s.headHeight);
                status.headHeight = s.headHeight;
                status.eyeLine = s.eyeLine;
                status.centreX = s.centreX;
            } else {
                // Only a box: the camera pans.
                const QRectF &box = s.person.isEmpty() ? s.face : s.person;
                entry.errX = box.center().x() - x;
                entry.errY = 0.0;
                entry.errZ = 0.0;
            }
            // How far the picture moved per unit of pan speed between two analyses.
            const double seconds = double(result.frameMs - entry.prevErrFrameMs) / 1000.0;
            // Learns only from a clear movement: an earlier error must exist, the last pan speed
            // be at least 0.15 and the frames be more than 30 ms apart. The last two conditions
            // also keep the divisor away from zero.
            if (entry.prevErrFrameMs >= 0 && std::abs(entry.lastPan) >= 0.15 && seconds > 0.03) {
                // Panning towards the subject shrinks the error, hence the minus. If it falls from
                // 0.20 to 0.14 in 0.2 s at pan 0.5, g is 0.6, and a panGain of 1.0 becomes 0.92.
                // Values outside 0.02 to 5 are ignored, such as those of a subject walking along
                // with the pan.
                const double g = -(entry.errX - entry.prevErrX) / (entry.lastPan * seconds);
                if (g > 0.02 && g < 5.0)
                    entry.panGain = 0.8 * entry.panGain + 0.2 * g;
            }
            entry.prevErrX = entry.errX;
            entry.prevErrFrameMs = result.frameMs;
            entry.hasPtzTarget = true;
        } else {
            entry.hasPtzTarget = false;
            // The next error found may belong to another person or place, so no gain is drawn
            // across the gap.
            entry.prevErrFrameMs = -1;
        }
    }
    bool run = true;
    // Stands for the time step of the first command, which has no earlier one to measure from.
    double dt = 0.1;
    if (entry.lastCommandMs >= 0) {
        if (t - entry.lastCommandMs < kLawEveryMs)
            run = false;
        else
            dt = double(t - entry.lastCommandMs) / 1000.0;
    }
    if (run) {
        entry.lastCommandMs = t;
        const qint64 age = t - result.frameMs;
        PtzFollowParams params;
        params.deadZone = settings.deadZone;
        params.response = settings.response;
        // The age of the analysed picture plus 50 ms, held within 0.05 to 0.5 s: an age of 120 ms
        // gives 0.17, one of 500 ms gives 0.5.
        params.latency = std::clamp(double(age) / 1000.0 + 0.05, 0.05, 0.5);
        params.panGain = entry.panGain;
        params.onProgram = status.onAir;
        params.onAirMode = settings.onAir;
        // hasPtzTarget stays set between analyses, so the age test is what ends the following when
        // no new ones arrive.
        const bool active = entry.hasPtzTarget && age <= kStaleMs;
        const PtzSpeeds speeds =
            ptzVelocity(entry.ptzMotion, active, entry.errX, entry.errY, entry.errZ, dt, params);
        sendPtzVelocity(key, entry, speeds.pan, speeds.tilt, speeds.zoom, false);
        status.panSpeed = speeds.pan;
        status.tiltSpeed = speeds.tilt;
        status.zoomSpeed = speeds.zoom;
    } else if (entry.stopRepeats > 0) {
        // Between two runs of the law only a stop can be due again. stopRepeats is above zero just
        // after a stop, so the last speeds passed here are zeros; sendPtzVelocity waits for the
        // right moment.
        sendPtzVelocity(key, entry, entry.lastPan, entry.lastTilt, entry.lastZoom, false);
    }
    status.state = framingState(entry.hasPtzTarget, status.onAir, settings.onAir);
    storeStatus(key, entry, status);
}

} // namespace kelm::vision
