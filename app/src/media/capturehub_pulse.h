// The capture of one audio input device on Linux: a PulseAudio record stream on a capture thread
// of its own ("VASK audio capture") that runs the stream's main loop and hands every fragment to
// the Shared. Qt Multimedia's own PulseAudio streams remix multi-channel devices by speaker
// position and fail above eight channels; this stream takes the device's channels in its order.
#pragma once

#include "media/capturehub.h"

#include <memory>

namespace kelm::media {

std::unique_ptr<AudioCaptureHub::Backend> makeDeviceCaptureBackend(const QAudioDevice &device);

// The device's own channel count (Qt's PulseAudio layer reports 32, the protocol's limit, as
// every device's maximum; the preferred format carries the device's own), clamped to 1..32.
int deviceInputChannels(const QAudioDevice &device);

} // namespace kelm::media
