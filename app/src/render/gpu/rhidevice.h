// Creates the QRhi device of the GPU compositor: Vulkan first, then OpenGL. GUI thread only.
#pragma once

#include <QString>
#include <QtGui/private/qrhi_p.h>
#include <memory>

class QOffscreenSurface;
class QVulkanInstance;

namespace kelm {

// The device with what it was created over; the instance or the fallback surface must outlive the
// QRhi, so release() destroys the QRhi first.
struct RhiDevice
{
    RhiDevice();
    ~RhiDevice();
    RhiDevice(const RhiDevice &) = delete;
    RhiDevice &operator=(const RhiDevice &) = delete;

    QRhi *rhi = nullptr; // owned
    std::unique_ptr<QVulkanInstance> vulkan;
    std::unique_ptr<QOffscreenSurface> glSurface;

    void release();
};

// llvmpipe, lavapipe and their kin draw on the CPU, slower than the CPU compositor itself.
bool isSoftwareRhiDevice(const QRhiDriverInfo &info);

// The back ends tried, in this order, unless the caller names others.
QList<QRhi::Implementation> defaultRhiBackends();

// Fills device with the first of backends that starts. A software device is taken only when
// allowSoftware is set; report receives one line per back end tried, for the log.
bool createRhiDevice(RhiDevice &device, const QList<QRhi::Implementation> &backends, QRhi::Flags flags,
                     bool allowSoftware, QStringList *report);

} // namespace kelm
