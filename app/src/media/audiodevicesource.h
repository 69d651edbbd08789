// The sources of Audio inputs. An audio device (microphone, line input, capture card sound) is
// taken through the shared capture hub, so that several inputs can use one device, each with
// its own channel pick; ids beginning with "loopback:" are other programs' sound instead (see
// loopbacksource.h). GUI thread; the sound arrives on the device's capture thread.
#pragma once

#include "media/capturehub.h"
#include "sources/mediasource.h"

#include <memory>

namespace kelm::media {

struct SourceSetup;

class AudioDeviceSource : public MediaSource
{
    Q_OBJECT

public:
    AudioDeviceSource(const InputItem &item, const MediaContext &context, QObject *parent);
    // Dropping the lease ends this input's share of the device.
    ~AudioDeviceSource() override;

    // Follows the input's channel pick.
    void applyItem(const InputItem &item) override;

private:
    std::shared_ptr<AudioCaptureHub::Lease> m_lease; // empty when the device was not found
    bool m_warned = false;                           // a channel warning of ours is on the input
};

// The factory of Audio inputs: loopback ids get the loopback source, others a device source.
MediaSource *createAudioSource(const InputItem &item, const SourceSetup &setup, QObject *parent);

} // namespace kelm::media
