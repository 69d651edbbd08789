#include "vision/aicamerainputs.h"

#include "core/inputitem.h"

namespace kelm::vision {
namespace {

constexpr int kAiTrackCategory = 7;

bool isCarryingKind(int type)
{
    using namespace InputKind;
    switch (type) {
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

} // namespace

bool canCarryAiCamera(const InputItem &input)
{
    return isCarryingKind(input.type) && input.ptzVirtualOf.isNull();
}

bool supportsAiCamera(const InputItem &input)
{
    if (!canCarryAiCamera(input))
        return false;
    if (input.aiCamera.enabled)
        return true;
    if (input.category != kAiTrackCategory)
        return false;
    using namespace InputKind;
    if (input.type == Capture || input.type == Omt || input.type == Ndi)
        return true;
    return input.type == VideoCall
           && (input.call.remote.isEmpty() || input.call.remote == QLatin1String("Camera"));
}

} // namespace kelm::vision
