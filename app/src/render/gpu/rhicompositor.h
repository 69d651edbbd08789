// The compositor that draws program, preview, sub-mixes and input thumbnails on a QRhi device
// (Vulkan, else OpenGL), reads the program back for the frame sinks and draws the monitor windows.
// GUI thread only.
#pragma once

#include "render/compositor.h"
#include "render/framesource.h"
#include "render/gpu/rhivideo.h"
#include "render/video/drawlist.h"

#include <QSet>
#include <QtGui/private/qrhi_p.h>
#include <memory>

namespace kelm {

struct RhiCompositorState;

class RhiCompositor : public Compositor
{
public:
    // One quad of a pass.
    struct DrawCommand
    {
        QRhiShaderResourceBindings *bindings = nullptr; // not owned
        bool additive = false;
        int scissor[4] = {0, 0, 0, 0}; // x, y, width, height in target pixels, origin bottom left
        quint32 uniformOffset = 0;
        quint32 firstVertex = 0;
    };
    using DrawCommands = QList<DrawCommand>;

    RhiCompositor(FrameSource *source, QSize outputSize);
    ~RhiCompositor() override;

    // Before init: take a software device (llvmpipe, lavapipe) when it is the only one.
    void setAllowSoftwareDevice(bool allow);
    // Before init: the back ends to try, in order (Vulkan, then OpenGL, unless set).
    void setBackends(const QList<QRhi::Implementation> &backends);
    // Creates the device and every fixed resource; on failure error says why and all is released.
    bool init(QString *error);
    void releaseResources();
    // After init: NV12 and I420 frames are drawn from their planes (FrameSource::rawFrame).
    bool drawsYuvPlanes() const;

    QString name() const override;
    bool continuous() const override { return true; }
    void render(const Scene &program, const Scene &preview, quint64 frame, qint64 ns) override;
    void present() override;
    const QImage *cpuImage(bool) const override { return nullptr; }
    QWindow *createMonitorWindow(int bus) override;
    void setWindowImage(QWindow *window, const QImage &image) override;
    void setFrameCallback(FrameCallback callback) override;
    void setThumbnailSize(QSize size) override;
    QImage inputPicture(const QUuid &input) override;
    quint64 thumbnailCounter() const override;
    CompositorStats stats() const override;

    static QRhiGraphicsPipeline *createQuadPipeline(QRhi *rhi, const QShader &vertex, const QShader &fragment,
                                                    QRhiRenderPassDescriptor *descriptor,
                                                    QRhiShaderResourceBindings *bindings, bool additive, bool scissor);
    // Every input either picture can show, directly, through a sub-mix or through layers.
    static QSet<QUuid> neededInputs(const Scene &program, const Scene &preview);

    // Test views of the frame's state.
    quint64 inputUploadCount(const QUuid &input) const;
    bool hasInputTexture(const QUuid &input) const;
    bool hasMixTarget(const QUuid &mix) const;
    QRhi *rhi() const;

private:
    bool createResources(QString *error);
    void uploadInputs(QRhiResourceUpdateBatch *batch, const QSet<QUuid> &needed);
    void dropInputTexture(const QUuid &key);
    bool addQuad(const video::Quad &quad, QSize target, DrawCommands &commands, const QUuid &ownTarget = QUuid());
    DrawCommands buildCommands(const QList<video::Quad> &quads, QSize target, const QUuid &ownTarget = QUuid());
    void drawCommands(QRhiCommandBuffer *cb, const DrawCommands &commands, QSize target);
    RhiVideo::Raw rawInput(const QUuid &key) const;
    void releaseMixTarget(const QUuid &key);
    void prepareThumbnails(const Scene &program);
    void deliverReadbacks();
    void refreshVideoMemory();

    std::unique_ptr<RhiCompositorState> d;
};

} // namespace kelm
