// The private state of the GPU compositor, shared by its source files and its monitor windows.
// GUI thread only.
#pragma once

#include "render/gpu/rhicompositor.h"
#include "render/gpu/rhidevice.h"
#include "render/gpu/rhiquad.h"
#include "render/gpu/rhiyuv.h"
#include "render/gpu/stagingreadback.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QtGui/private/qshader_p.h>
#include <memory>

namespace kelm {

class RhiMonitorWindow;

// The 96-byte uniform block of the quad shader.
struct QuadUniforms
{
    float clipCorr[16];
    float colour[4]; // premultiplied
    float params[4]; // opacity, 1 for a picture quad, 0, 0
};
static_assert(sizeof(QuadUniforms) == 96);

constexpr int kQuadUniformSize = 96;
constexpr int kMaxQuadsPerFrame = 1024;
constexpr int kReadbackSlots = 3;
// A program read-back still pending this many frames later is given up.
constexpr quint64 kReadbackPatience = 8;
constexpr quint64 kFirstMixSerial = quint64(1) << 56;

struct RhiInputTexture
{
    QRhiTexture *texture = nullptr;
    QRhiShaderResourceBindings *bindings = nullptr;
    quint64 serial = 0;
    quint64 uploadCount = 0;
    bool fromPlanes = false; // drawn by the YUV converter, so also a render target
};

struct RhiMixTarget
{
    QRhiTexture *texture = nullptr;
    QRhiTextureRenderTarget *target = nullptr;
    QRhiShaderResourceBindings *bindings = nullptr;
    quint64 serial = 0;
};

struct RhiThumbnailEntry
{
    QRhiTexture *texture = nullptr;
    QRhiTextureRenderTarget *target = nullptr;
    QRhiReadbackResult result;
    quint64 version = 0;
    bool mirrored = false;
    bool waiting = false;
    QImage picture; // RGBA8888_Premultiplied
};

struct RhiReadbackSlot
{
    QRhiReadbackResult result;
    bool waiting = false;
    bool finished = false;
    quint64 frame = 0;
    qint64 ns = 0;
};

struct RhiMixPass
{
    RhiMixTarget target;
    RhiCompositor::DrawCommands commands;
};

struct RhiThumbnailPass
{
    RhiThumbnailEntry *entry = nullptr;
    RhiCompositor::DrawCommands commands;
};

struct RhiCompositorState
{
    FrameSource *source = nullptr;
    QSize outputSize;
    bool allowSoftwareDevice = false;
    QList<QRhi::Implementation> backends = defaultRhiBackends();
    RhiDevice device;
    QShader vertexShader;
    QShader fragmentShader;
    QRhiSampler *sampler = nullptr;
    QRhiTexture *dummyTexture = nullptr;
    quint32 uniformStride = 256;
    QRhiBuffer *vertexBuffer = nullptr;
    QRhiBuffer *uniformBuffer = nullptr;
    QRhiShaderResourceBindings *defaultBindings = nullptr;
    QRhiTexture *busTextures[2] = {nullptr, nullptr};
    QRhiTextureRenderTarget *busTargets[2] = {nullptr, nullptr};
    QRhiRenderPassDescriptor *renderPass = nullptr;
    QRhiGraphicsPipeline *overPipeline = nullptr;
    QRhiGraphicsPipeline *additivePipeline = nullptr;
    QHash<QUuid, RhiInputTexture> inputTextures;
    RhiVideo video;
    RhiYuvConverter yuv;
    QImage emptyPicture;

    QHash<QUuid, RhiMixTarget> mixTargets;
    quint64 mixSerial = kFirstMixSerial;
    QHash<QUuid, RhiThumbnailEntry *> thumbnails;
    QSize thumbnailSize;
    quint64 thumbnailCounter = 0;
    quint64 thumbnailGeneration = 0;
    std::unique_ptr<video::StagingReadback> staging;
    RhiReadbackSlot readbacks[kReadbackSlots];
    Compositor::FrameCallback frameCallback;
    quint64 currentFrame = 0;

    QList<QPointer<RhiMonitorWindow>> windows;

    double gpuMs = -1.0;
    qint64 videoMemoryUsed = -1;
    qint64 videoMemoryTotal = -1;
    QString deviceDescription;
    double endFrameMsTotal = 0.0;
    quint64 endFrameCount = 0;
    QElapsedTimer memoryTimer;

    QList<video::QuadVertex> vertices;
    QByteArray uniformStaging;
    int uniformCount = 0;

    QRhi *rhi() const { return device.rhi; }
    void writeUniforms(quint32 offset, const QColor &colour, float opacity, bool textured, bool topRowFirst);
};

// Writes one quad uniform block (clip correction, premultiplied colour, opacity) at dst.
// topRowFirst: the target is sampled again, so its picture's top row must land in its first
// texture row, as in an uploaded picture, also on a device whose framebuffer has Y up.
void writeQuadUniformBlock(char *dst, QRhi *rhi, const QColor &colour, float opacity, bool textured,
                           bool topRowFirst = false);
// Uniform buffer with a dynamic offset at binding 0, the texture with the sampler at binding 1.
QRhiShaderResourceBindings *createRhiQuadBindings(QRhi *rhi, QRhiBuffer *uniforms, QRhiTexture *texture,
                                                  QRhiSampler *sampler);

} // namespace kelm
