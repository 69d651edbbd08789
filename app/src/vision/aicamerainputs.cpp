/*
 * Answers from an input's record alone whether and how the AI camera runs on it, and edits its run
 * state there. The questions build on one another: a framable kind, then no stored PTZ position,
 * then the switch or the AI track category. The edits keep one rule: aiSavedPosition counts only
 * while aiCropApplied is set.
 */
#include "vision/aicamerainputs.h"

#include "core/inputitem.h"

namespace kelm::vision {
namespace {

constexpr int kAiTrackCategory = 7;
constexpr int kModePtz = 2;
constexpr int kModeDigital = 1;

// The camera-like kinds that run the AI camera in the AI track category without the switch.
bool runsInAiTrack(const InputItem &input)
{
    using namespace InputKind;
    switch (input.type) {
    case Capture:
    case Stream:
    case VideoDelay:
    case Omt:
    case Ndi:
        return true;
    case VideoCall:
        // A guest's shared screen is no camera.
        return input.call.remote.isEmpty() || input.call.remote == QLatin1String("Camera");
    // Other kinds need the switch even in the AI track category: an image there does not run until
    // it is enabled.
    default:
        return false;
    }
}

} // namespace

bool hasFramablePicture(const InputItem &input)
{
    using namespace InputKind;
    switch (input.type) {
    case Image:
    case Video:
    case Capture:
    case VideoList:
    case Photos:
    case ImageSequence:
    case DesktopCapture:
    case Stream:
    case VideoDelay:
    case Browser:
    case Replay:
    case ReplayPreview:
    case VideoCall:
    case Omt:
    case Ndi:
        return true;
    default:
        return false;
    }
}

bool canCarryAiCamera(const InputItem &input)
{
    return hasFramablePicture(input) && input.ptzVirtualOf.isNull();
}

bool supportsAiCamera(const InputItem &input)
{
    if (!canCarryAiCamera(input))
        return false;
    return input.aiCamera.enabled || (input.category == kAiTrackCategory && runsInAiTrack(input));
}

bool aiCameraUsesPtz(const InputItem &input)
{
    // A set mode wins over the device: mode digital frames digitally even with a PTZ device, and
    // mode PTZ holds without one.
    if (input.aiCamera.mode == kModePtz)
        return true;
    if (input.aiCamera.mode == kModeDigital)
        return false;
    return !input.ptzDevice.isEmpty() && input.ptzDevice != QLatin1String("None");
}

bool releaseAiCropOf(InputItem &input, bool restore)
{
    // Without a view applied, the saved position may be an old one, and restoring it would move
    // the picture.
    if (!input.aiCropApplied)
        return false;
    if (restore)
        input.video.position = input.aiSavedPosition;
    input.aiCropApplied = false;
    return true;
}

void pauseAiCameraOf(InputItem &input, const QString &reason, bool byRecall, qint64 nowMs)
{
    input.aiPaused = true;
    input.aiPauseReason = reason;
    input.aiPausedAtMs = nowMs;
    input.aiPauseByRecall = byRecall;
    if (input.aiCropApplied) {
        // Order matters: the present position is saved before the flag falls. From then on
        // releaseAiCropOf changes nothing, so a later release cannot jump back to the position
        // from before the AI framing.
        input.aiSavedPosition = input.video.position;
        input.aiCropApplied = false;
    }
}

void clearAiCameraPause(InputItem &input)
{
    input.aiPaused = false;
    input.aiPauseReason.clear();
    input.aiPausedAtMs = -1;
    input.aiPauseByRecall = false;
}

} // namespace kelm::vision
