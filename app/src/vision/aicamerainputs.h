// Which inputs the AI camera can frame, for which it runs and whether it steers a PTZ camera,
// and the edits of its run state in the record. Any thread, on a record the caller holds.
#pragma once

#include <QtGlobal>

class QString;

namespace kelm {
struct InputItem;
}

namespace kelm::vision {

// The input's kind has a picture of people (camera, file, stream, call, network video ...).
bool hasFramablePicture(const InputItem &input);
// A framable picture that is not a stored PTZ position of another input: the AI camera switch
// can make it run.
bool canCarryAiCamera(const InputItem &input);
// The AI camera runs: it can carry it and is switched on, or it is a camera-like input in the
// AI track category (7), which runs it without the switch.
bool supportsAiCamera(const InputItem &input);
// Mode PTZ, or Auto on an input with a PTZ device; otherwise the AI camera frames digitally.
bool aiCameraUsesPtz(const InputItem &input);

// Ends the digital view, with restore giving the operator's position back; false when none was applied.
bool releaseAiCropOf(InputItem &input, bool restore);
// The AI-framed position becomes the operator's: the picture stays where it is. nowMs: engine clock.
void pauseAiCameraOf(InputItem &input, const QString &reason, bool byRecall, qint64 nowMs);
void clearAiCameraPause(InputItem &input);

} // namespace kelm::vision
