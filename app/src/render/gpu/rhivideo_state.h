// Private records and state of kelm::RhiVideo, shared by its source files.
#pragma once

#include "render/gpu/rhivideo.h"

#include <QByteArray>
#include <QDateTime>
#include <QtGui/private/qrhi_p.h>

namespace kelm {

inline constexpr int kVideoUniformBlock = 320;   // bytes: clipCorr (64) + 16 vectors (256)
inline constexpr int kVideoMaxQuads = 512;
inline constexpr int kVideoVertexFloats = 6;     // x, y, z, w, u, v
inline constexpr int kVideoVertexBytes = kVideoVertexFloats * 4;
inline constexpr quint64 kVideoStampBase = quint64(1) << 48; // above every raw version
inline constexpr quint64 kVideoCacheFrames = 300;
inline constexpr int kVideoCompositeDepths = 3;
// Corners (x, y, w) of a quad covering the whole target: top-left, top-right, bottom-right, bottom-left.
inline constexpr std::array<float, 12> kVideoFullTargetCorners{0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1};

struct RhiVideo::Target
{
    QRhiTexture *texture = nullptr;
    QRhiTextureRenderTarget *renderTarget = nullptr;
};

struct RhiVideo::QuadDraw
{
    QRhiShaderResourceBindings *bindings = nullptr;
    quint32 uniformOffset = 0;
    quint32 firstVertex = 0;
};

struct RhiVideo::Pass
{
    QRhiTextureRenderTarget *renderTarget = nullptr;
    QRhiGraphicsPipeline *pipeline = nullptr;
    QSize viewport;
    QList<QuadDraw> draws;
    QRhiTexture *targetTexture = nullptr; // its mipmaps are rebuilt after the pass
};

struct RhiVideo::ProcessState
{
    Target targets[2];
    QRhiTexture *outputTexture = nullptr;
    quint64 outputVersion = 0;
    QRhiTexture *sourceTexture = nullptr;
    quint64 sourceVersion = 0;
    quint64 fillVersion = 0;
    QList<quint64> effectImageVersions;
    SceneInput processingKey;
    quint64 lastUse = 0;
};

struct RhiVideo::CompositeEntry
{
    Target target;
    QRhiTexture *sourceTexture = nullptr;
    quint64 sourceVersion = 0;
    quint64 version = 0;
    quint64 lastUse = 0;
    InputPosition position;
    QList<quint64> layerVersions;
    QList<VideoLayer> layerRecords;
    QByteArray mirrorFlags;
    int aspectMode = 0;
    QRectF content;
    bool hasBackground = false;
};

struct RhiVideo::ImageEntry
{
    QRhiTexture *texture = nullptr;
    int lutSize = 0;                // N; 0 for a mask image
    int lutTilesPerRow = 0;         // blue slices side by side in one row of the LUT picture
    int lutTileRows = 0;
    QDateTime fileTime;
    quint64 version = 0;
    quint64 lastUse = 0;
};

struct RhiVideo::State
{
    QRhi *rhi = nullptr;
    QRhiBuffer *quadUniformBuffer = nullptr;
    int quadUniformSize = 96;
    QRhiSampler *quadSampler = nullptr;

    QRhiSampler *texSampler = nullptr;
    QRhiSampler *auxSampler = nullptr;
    QRhiTexture *dummyTexture = nullptr;
    QRhiTexture *transparentTexture = nullptr;
    bool transparentFilled = false;
    QRhiTexture *descriptorTexture = nullptr;
    QRhiTextureRenderTarget *descriptorTarget = nullptr;
    QRhiRenderPassDescriptor *descriptor = nullptr;
    QRhiBuffer *uniformBuffer = nullptr;
    QRhiBuffer *vertexBuffer = nullptr;
    int uniformStride = 0;
    QRhiGraphicsPipeline *processPipeline = nullptr;
    QRhiGraphicsPipeline *effectPipeline = nullptr;
    QRhiGraphicsPipeline *layerPipeline = nullptr;

    QList<Pass> passes;
    QList<float> vertices;
    QByteArray uniformStaging;
    int uniformCount = 0;
    QHash<QUuid, Picture> results;

    // The frame's context, valid only inside prepareFrame (the output size stays).
    const QHash<QUuid, SceneInput> *inputs = nullptr;
    const QList<QUuid> *mirrored = nullptr;
    const std::function<Raw(const QUuid &)> *rawPicture = nullptr;
    QRhiResourceUpdateBatch *batch = nullptr;
    QSize outputSize;

    quint64 frameCounter = 0;
    quint64 versionCounter = 1;

    QHash<QPair<QRhiTexture *, QRhiTexture *>, QRhiShaderResourceBindings *> bindings;
    QHash<QRhiTexture *, QRhiShaderResourceBindings *> quadBindings;
    QHash<QUuid, ProcessState *> processStates;
    QHash<QUuid, CompositeEntry *> composites[kVideoCompositeDepths];
    QHash<QString, ImageEntry *> images;

    Raw raw(const QUuid &key) const { return rawPicture && *rawPicture ? (*rawPicture)(key) : Raw(); }
};

} // namespace kelm
