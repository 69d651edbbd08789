/*
 * Answers what the add-input pages ask about devices, windows, programs and installed software,
 * from one replaceable set of callables. A query prefers its callable when one is set, even if
 * that returns an empty list; without one it asks Qt or the system, or gives a fixed answer such
 * as an empty list. The set lives in installed for the whole process, and setAddInputProviders
 * swaps it.
 */
#include "ui/addinput/addinputproviders.h"

#include "media/capturehub_pulse.h"

#include <QAudioDevice>
#include <QCameraDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QVideoFrameFormat>
#include <QStandardPaths>

namespace kelm::ui {
namespace {

AddInputProviders &installed()
{
    static AddInputProviders providers;
    return providers;
}

} // namespace

// Returns the set it replaces, so that a caller can put it back later.
AddInputProviders setAddInputProviders(AddInputProviders providers)
{
    AddInputProviders previous = std::move(installed());
    installed() = std::move(providers);
    return previous;
}

// The reference is to the live set: after a later setAddInputProviders it shows the new callables.
// Copy it to keep the old ones.
const AddInputProviders &addInputProviders()
{
    return installed();
}

QList<AudioInputDevice> audioInputDevices()
{
    if (installed().audioInputs)
        return installed().audioInputs();
    QList<AudioInputDevice> devices;
    for (const QAudioDevice &device : QMediaDevices::audioInputs()) {
        const QAudioFormat format = device.preferredFormat();
        // The sound server's own channel count: Qt's maximum is what it could convert to.
        devices.append({QString::fromUtf8(device.id()), device.description(), format.sampleRate(), format.channelCount(),
                        media::deviceInputChannels(device)});
    }
    return devices;
}

QList<CameraDevice> cameraDevices()
{
    if (installed().cameras)
        return installed().cameras();
    QList<CameraDevice> cameras;
    for (const QCameraDevice &camera : QMediaDevices::videoInputs()) {
        CameraDevice device{QString::fromUtf8(camera.id()), camera.description(), {}};
        for (const QCameraFormat &format : camera.videoFormats())
            device.formats.append({format.resolution(), double(format.maxFrameRate()),
                                   QVideoFrameFormat::pixelFormatToString(format.pixelFormat())});
        cameras.append(device);
    }
    return cameras;
}

QList<CapturableWindow> capturableWindows()
{
    return installed().windows ? installed().windows() : QList<CapturableWindow>();
}

QList<SoundApplication> soundApplications()
{
    return installed().soundApplications ? installed().soundApplications() : QList<SoundApplication>();
}

QString browserVersionText()
{
    if (installed().browserVersionText)
        return installed().browserVersionText();
    return QCoreApplication::translate("WebHost", "웹 엔진 없음");
}

bool presentationsAvailable()
{
    if (installed().presentationsAvailable)
        return installed().presentationsAvailable();
    // Without a callable, the answer depends on a soffice program being found on the PATH.
    return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty();
}

bool ndiAvailable()
{
    // Both the page and the check have to be set before the check is run, so with nothing
    // installed the answer is false.
    return installed().ndiPage && installed().ndiAvailable && installed().ndiAvailable();
}

} // namespace kelm::ui
