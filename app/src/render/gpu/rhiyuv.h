// Turns 4:2:0 YUV frames (NV12, I420) into the GPU compositor's RGBA input textures: the planes
// are uploaded as R8 / RG8 textures and converted in a render pass, so the source's thread never
// converts them. GUI thread only, inside the compositor's frame.
#pragma once

#include "core/rawframe.h"

#include <QHash>
#include <QList>
#include <QSize>
#include <QUuid>

class QRhi;
class QRhiBuffer;
class QRhiCommandBuffer;
class QRhiGraphicsPipeline;
class QRhiRenderPassDescriptor;
class QRhiResourceUpdateBatch;
class QRhiSampler;
class QRhiShaderResourceBindings;
class QRhiTexture;
class QRhiTextureRenderTarget;

namespace kelm {

class RhiYuvConverter
{
public:
    RhiYuvConverter() = default;
    ~RhiYuvConverter();
    RhiYuvConverter(const RhiYuvConverter &) = delete;
    RhiYuvConverter &operator=(const RhiYuvConverter &) = delete;

    // Frames the converter draws: NV12 and I420 at no more than the output size (a larger frame
    // is shrunk on the CPU, as the picture of the frame source is).
    static bool takes(const RawFrame &frame, QSize outputSize);
    // The descriptor must suit RGBA8 render targets. False (and nothing held) when the device
    // lacks R8 / RG8 textures or the shader cannot be loaded: every frame then goes the RGB way.
    bool initialize(QRhi *rhi, QRhiRenderPassDescriptor *descriptor);
    bool isAvailable() const { return m_pipeline != nullptr; }
    // Uploads the frame's planes and queues the pass that draws it into target, an RGBA8 texture
    // of the frame's size made with RenderTarget, MipMapped and UsedWithGenerateMips. The frame's
    // bytes are read when the batch runs, in this frame: the converter holds the frame till then.
    bool upload(QRhiResourceUpdateBatch *batch, const QUuid &key, const RawFrame &frame, QRhiTexture *target);
    // Runs the queued passes (and rebuilds their targets' mipmaps); after the batch, before any
    // pass samples the targets.
    void recordPasses(QRhiCommandBuffer *cb);
    void forget(const QUuid &key);
    void releaseResources();

private:
    struct Planes
    {
        QRhiTexture *textures[3] = {nullptr, nullptr, nullptr};
        QRhiTexture *target = nullptr; // not owned
        QRhiTextureRenderTarget *renderTarget = nullptr;
        QRhiBuffer *uniforms = nullptr;
        QRhiShaderResourceBindings *bindings = nullptr;
        RawPixelFormat format = RawPixelFormat::Invalid;
        QSize size;
        RawFrame held; // keeps the planes' bytes alive until the upload has run
    };

    bool ensurePlanes(Planes &planes, const RawFrame &frame, QRhiTexture *target);
    void deletePlanes(Planes &planes);
    static QByteArray planeBytes(const RawFrame &frame, int plane, int rowBytes);

    QRhi *m_rhi = nullptr;
    QRhiRenderPassDescriptor *m_descriptor = nullptr; // borrowed
    QRhiGraphicsPipeline *m_pipeline = nullptr;
    QRhiShaderResourceBindings *m_layout = nullptr;
    QRhiBuffer *m_layoutUniforms = nullptr;
    QRhiTexture *m_layoutTexture = nullptr;
    QRhiSampler *m_sampler = nullptr;
    QRhiBuffer *m_vertices = nullptr;
    bool m_verticesUploaded = false;
    QHash<QUuid, Planes> m_planes;
    QList<QUuid> m_queued;
};

} // namespace kelm
