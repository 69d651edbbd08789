// What the render engine drives every tick: turns the program and preview scenes into
// pictures and hands every program picture to one frame callback. GUI thread only.
#pragma once

#include "core/scene.h"
#include "render/cpuframe.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QWindow;

namespace kelm {

struct CompositorStats
{
    double gpuMs = -1.0;          // of the last completed frame; -1 when not reported
    qint64 videoMemoryUsed = -1;  // bytes
    qint64 videoMemoryTotal = -1; // bytes
    QString device;
    double endFrameMsTotal = 0.0;
    quint64 endFrameCount = 0;
};

class Compositor
{
public:
    using FrameCallback = std::function<void(const CpuFrame &)>;

    virtual ~Compositor() = default;
    virtual QString name() const = 0;
    // True when it must render and present every tick.
    virtual bool continuous() const = 0;
    // Draws both scenes, secondary mixes first; stamps the program frame with frame and ns.
    virtual void render(const Scene &program, const Scene &preview, quint64 frame, qint64 ns) = 0;
    virtual void present() = 0;
    // The latest program (false) or preview (true) picture, valid until the next render;
    // null when the pictures stay on the GPU.
    virtual const QImage *cpuImage(bool preview) const = 0;
    virtual QWindow *createMonitorWindow(int bus) = 0;
    virtual void setWindowImage(QWindow *window, const QImage &image) = 0;
    // Replaces the one callback; an empty one stops delivery.
    virtual void setFrameCallback(FrameCallback callback) = 0;
    virtual void setThumbnailSize(QSize size) = 0;
    virtual QImage inputPicture(const QUuid &input) = 0;
    virtual quint64 thumbnailCounter() const = 0;
    virtual CompositorStats stats() const = 0;
};

} // namespace kelm
