// Which inputs the AI camera can frame and for which it runs. Any thread, on a record the caller holds.
#pragma once

namespace kelm {
struct InputItem;
}

namespace kelm::vision {

// A kind with a picture of people (camera, file, stream, call, network video ...) that is not a
// stored PTZ position of another input.
bool canCarryAiCamera(const InputItem &input);
// The AI camera runs: it can carry it and is switched on, or it is a camera-like input in the
// AI track category (7), which runs it without the switch.
bool supportsAiCamera(const InputItem &input);

} // namespace kelm::vision
