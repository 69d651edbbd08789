/*
 * Resolves a stored device text against Qt's current device lists, with one template serving both
 * microphones and cameras.
 */
#include "media/devicelookup.h"

#include <QMediaDevices>

namespace kelm::media {

namespace {

template <class Device>
Device findDevice(const QString &nameOrId, const QList<Device> &devices, const Device &fallback)
{
    const QString text = nameOrId.trimmed();
    // Tested before the search, so a device that is itself described as "default" cannot be picked
    // by that name.
    if (text.isEmpty() || text.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0)
        return fallback;
    for (const Device &device : devices) {
        if (QString::fromUtf8(device.id()) == text || device.description().compare(text, Qt::CaseInsensitive) == 0)
            return device;
    }
    // A named device that is absent gives a null device, not the fallback, so the caller can tell
    // the two apart.
    return Device();
}

} // namespace

QAudioDevice findAudioInput(const QString &nameOrId)
{
    return findDevice(nameOrId, QMediaDevices::audioInputs(), QMediaDevices::defaultAudioInput());
}

QCameraDevice findVideoInput(const QString &nameOrId)
{
    return findDevice(nameOrId, QMediaDevices::videoInputs(), QMediaDevices::defaultVideoInput());
}

} // namespace kelm::media
