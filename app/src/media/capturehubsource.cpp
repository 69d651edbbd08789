/*
 * Connects a source's device sound to the capture hub and shows the hub's messages as the input's
 * status text. openDeviceAudio obtains the lease, and applyChannelSpec later passes changed picks
 * to it. The caller keeps the warned flag between the two, which tells whether a channel warning
 * is on display and may be cleared.
 */
#include "media/capturehubsource.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "sources/mediasource.h"

namespace kelm::media {
namespace {

void showDeviceAudioStatus(const MediaSource &source, const QString &text)
{
    if (Engine *engine = source.context().engine)
        engine->setInputErrorText(source.key(), text);
}

} // namespace

std::shared_ptr<AudioCaptureHub::Lease> openDeviceAudio(const MediaSource &source, const QAudioDevice &device,
                                                        std::shared_ptr<audio::AudioRing> ring,
                                                        const audio::ChannelSpec &fallback, bool &warned)
{
    if (device.isNull()) {
        showDeviceAudioStatus(source, AudioCaptureHub::deviceNotFoundText());
        return nullptr;
    }
    audio::ChannelSpec pick = fallback;
    if (const Engine *engine = source.context().engine) {
        if (const InputItem *input = engine->findInput(source.key()))
            pick = input->deviceChannels;
    }
    QString text;
    auto lease = AudioCaptureHub::instance().acquire(QString::fromUtf8(device.id()), std::move(ring), pick, &text);
    // The text is an error without a lease and a channel warning with one; only the warning may
    // later be cleared by applyChannelSpec.
    warned = lease && !text.isEmpty();
    if (!text.isEmpty())
        showDeviceAudioStatus(source, text);
    return lease;
}

void applyChannelSpec(const MediaSource &source, AudioCaptureHub::Lease *lease, const audio::ChannelSpec &pick,
                      bool &warned)
{
    // The lease remembers its last pick even if that drew a warning, so repeated calls do not show
    // it again.
    if (!lease || lease->channels() == pick)
        return;
    const QString warning = lease->setChannels(pick);
    if (!warning.isEmpty()) {
        showDeviceAudioStatus(source, warning);
        warned = true;
    } else if (warned) {
        showDeviceAudioStatus(source, QString());
        warned = false;
    }
}

} // namespace kelm::media
