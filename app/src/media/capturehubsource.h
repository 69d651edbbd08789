// The device sound of a source (an audio device input, a camera's audio device) through the
// capture hub: the lease is opened and its channel pick followed, and what the hub reports is
// shown as the input's status text. GUI thread.
#pragma once

#include "media/capturehub.h"

#include <QAudioDevice>
#include <memory>

namespace kelm::media {

class MediaSource;

// A lease on the device writing into ring, with the channel pick of the input's current record
// (fallback when the engine no longer has the input). Null, with "the device was not found" or
// the hub's error shown, on failure. warned is set exactly when a lease came with a
// missing-channel warning.
std::shared_ptr<AudioCaptureHub::Lease> openDeviceAudio(const MediaSource &source, const QAudioDevice &device,
                                                        std::shared_ptr<audio::AudioRing> ring,
                                                        const audio::ChannelSpec &fallback, bool &warned);
// Gives the lease a changed pick; a warning is shown and sets warned, a pick that is fine again
// clears the input's text only when a warning of ours is on it. Unchanged picks do nothing.
void applyChannelSpec(const MediaSource &source, AudioCaptureHub::Lease *lease, const audio::ChannelSpec &pick,
                      bool &warned);

} // namespace kelm::media
