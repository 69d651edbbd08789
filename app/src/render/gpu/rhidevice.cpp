/*
 * Starts the first usable back end of a list and records it in a RhiDevice. createRhiDevice()
 * finds each back end in a table and calls its create function, which hands the instance or
 * surface to the device only if a QRhi came up; a software renderer is then refused unless
 * allowed. Each refusal ends in release(), so the next attempt starts from an empty device, and a
 * call that returns false leaves it empty.
 */
#include "render/gpu/rhidevice.h"

#include <QOffscreenSurface>
#include <algorithm>
#include <QVulkanInstance>
#include <QtGui/private/qrhigles2_p.h>
#include <QtGui/private/qrhivulkan_p.h>

namespace kelm {

namespace {

QString describeRhiDriver(QRhi *rhi)
{
    const QRhiDriverInfo info = rhi->driverInfo();
    QString text = QString::fromLatin1(rhi->backendName());
    if (!info.deviceName.isEmpty())
        text += QStringLiteral(" / ") + QString::fromUtf8(info.deviceName);
    return text;
}

QRhi *createVulkanRhi(RhiDevice &device, QRhi::Flags flags)
{
#if QT_CONFIG(vulkan)
    auto instance = std::make_unique<QVulkanInstance>();
    instance->setExtensions(QRhiVulkanInitParams::preferredInstanceExtensions());
    if (!instance->create())
        return nullptr;
    QRhiVulkanInitParams params;
    params.inst = instance.get();
    QRhi *rhi = QRhi::create(QRhi::Vulkan, &params, flags);
    // Moving the pointer leaves the instance at the address the QRhi was given. If creation
    // failed, the instance dies with this scope.
    if (rhi)
        device.vulkan = std::move(instance);
    return rhi;
#else
    // Without Vulkan in Qt this counts as a back end that did not start, so the caller goes on to
    // the next.
    Q_UNUSED(device);
    Q_UNUSED(flags);
    return nullptr;
#endif
}

QRhi *createOpenGlRhi(RhiDevice &device, QRhi::Flags flags)
{
    std::unique_ptr<QOffscreenSurface> surface(QRhiGles2InitParams::newFallbackSurface());
    QRhiGles2InitParams params;
    params.fallbackSurface = surface.get();
    QRhi *rhi = QRhi::create(QRhi::OpenGLES2, &params, flags);
    if (rhi)
        device.glSurface = std::move(surface);
    return rhi;
}

struct RhiBackendEntry
{
    QRhi::Implementation implementation;
    const char *name;
    QRhi *(*create)(RhiDevice &, QRhi::Flags);
};

const RhiBackendEntry rhiBackendTable[] = {
    {QRhi::Vulkan, "Vulkan", createVulkanRhi},
    {QRhi::OpenGLES2, "OpenGL", createOpenGlRhi},
};

} // namespace

// Constructor and destructor are defined here, where the types behind the unique_ptr members are
// complete; the header only forward-declares them.
RhiDevice::RhiDevice() = default;

RhiDevice::~RhiDevice()
{
    release();
}

void RhiDevice::release()
{
    delete rhi;
    rhi = nullptr;
    vulkan.reset();
    glSurface.reset();
}

bool isSoftwareRhiDevice(const QRhiDriverInfo &info)
{
    if (info.deviceType == QRhiDriverInfo::CpuDevice)
        return true;
    // The name is checked as well, for drivers that do not report a CPU type. It is lower-cased
    // and matched by part, so "SwiftShader Device" is found.
    const QByteArray name = info.deviceName.toLower();
    for (const char *word : {"llvmpipe", "lavapipe", "softpipe", "swrast", "swiftshader"}) {
        if (name.contains(word))
            return true;
    }
    return false;
}

QList<QRhi::Implementation> defaultRhiBackends()
{
    return {QRhi::Vulkan, QRhi::OpenGLES2};
}

bool createRhiDevice(RhiDevice &device, const QList<QRhi::Implementation> &backends, QRhi::Flags flags,
                     bool allowSoftware, QStringList *report)
{
    device.release();
    for (const QRhi::Implementation implementation : backends) {
        const auto found = std::find_if(std::begin(rhiBackendTable), std::end(rhiBackendTable),
                                        [implementation](const RhiBackendEntry &e) { return e.implementation == implementation; });
        // A back end outside the table is skipped without a report line.
        if (found == std::end(rhiBackendTable))
            continue;
        const RhiBackendEntry &backend = *found;
        QRhi *rhi = backend.create(device, flags);
        if (!rhi) {
            if (report)
                *report << QStringLiteral("%1: no device").arg(QLatin1String(backend.name));
            device.release();
            continue;
        }
        // Stored before the software check, so that release() below deletes the QRhi ahead of its
        // instance or surface.
        device.rhi = rhi;
        if (isSoftwareRhiDevice(rhi->driverInfo()) && !allowSoftware) {
            if (report)
                *report << QStringLiteral("%1: software device refused (%2)").arg(QLatin1String(backend.name), describeRhiDriver(rhi));
            device.release();
            continue;
        }
        if (report)
            *report << QStringLiteral("%1: %2").arg(QLatin1String(backend.name), describeRhiDriver(rhi));
        return true;
    }
    return false;
}

} // namespace kelm
