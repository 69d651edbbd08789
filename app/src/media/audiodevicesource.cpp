/*
 * Chooses the source for an audio input by its device id and, for a real device, registers a sound
 * ring under the input's title and takes a lease on the device with it. The lease lives in m_lease
 * until the destructor drops it; a later applyItem passes only the new channel pick to that lease.
 */
#include "media/audiodevicesource.h"

#include "core/inputitem.h"
#include "media/capturehubsource.h"
#include "media/devicelookup.h"
#include "media/loopbacksource.h"
#include "sources/sourceidentity.h"
#include "sources/sourcetable.h"

#include <QCoreApplication>

namespace kelm::media {

namespace {

// Where the system asks before a program may record: granted at once on this platform.
template<typename Granted>
void withMicrophonePermission(Granted granted)
{
    granted(true);
}

} // namespace

AudioDeviceSource::AudioDeviceSource(const InputItem &item, const MediaContext &context, QObject *parent)
    : MediaSource(item, context, parent)
{
    const QAudioDevice device = findAudioInput(item.deviceId);
    // The lambda captures by reference, which holds only because granted runs before the
    // constructor returns; a later answer would find item and device gone.
    withMicrophonePermission([&](bool granted) {
        if (!granted) {
            setStatusText(QCoreApplication::translate(
                "kelm::media::AudioDeviceSource",
                "마이크 사용 권한이 없습니다 (시스템 설정 > 개인정보 보호 및 보안 > 마이크에서 허용)"));
            return;
        }
        m_lease = openDeviceAudio(*this, device, registerAudio(item.title), item.deviceChannels, m_warned);
    });
}

AudioDeviceSource::~AudioDeviceSource()
{
    m_lease.reset();
}

void AudioDeviceSource::applyItem(const InputItem &item)
{
    applyChannelSpec(*this, m_lease.get(), item.deviceChannels, m_warned);
}

MediaSource *createAudioSource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    if (isLoopbackAudioId(item.deviceId))
        return createLoopbackSource(item, setup.context, parent);
    return new AudioDeviceSource(item, setup.context, parent);
}

} // namespace kelm::media
