// A QRhi on Vulkan (Mesa lavapipe without a GPU) with a kelm::RhiVideo on it, raw textures made
// from pictures, and frames whose produced pictures are read back into QImages.
#pragma once

#include "render/gpu/rhivideo.h"

#include <QGuiApplication>
#include <QImage>
#include <QVulkanInstance>
#include <functional>
#include <QtGui/private/qrhi_p.h>
#include <QtGui/private/qrhivulkan_p.h>
#include <memory>

namespace gpuvideotest {

// Renders offscreen Vulkan frames of the video pipeline and measures how far two pictures differ.
// A test builds the rig, checks ready(), hands in raw pictures with setRaw and calls frame, which
// uploads the queued pictures, lets the pipeline prepare and record its passes, and reads back the
// textures bound for the keys asked for. Queued uploads wait between setRaw and the next frame,
// while the textures themselves live until the rig is destroyed.
struct VideoGpu
{
    // Declared first so it outlives the QRhi.
    QVulkanInstance vulkan;
    // Members are destroyed in reverse order, so the pipeline, sampler and buffer below go before
    // the QRhi that made them.
    std::unique_ptr<QRhi> rhi;
    std::unique_ptr<QRhiBuffer> quadBuffer;
    std::unique_ptr<QRhiSampler> quadSampler;
    std::unique_ptr<kelm::RhiVideo> video;
    QHash<QUuid, kelm::RhiVideo::Raw> raws;
    // Owns the textures, including one whose key was given a new picture since; raws only points
    // at the latest per key.
    QList<QRhiTexture *> rawTextures;
    QList<std::pair<QRhiTexture *, QImage>> pendingUploads;
    // Called whenever the pipeline asks for a raw picture, in the middle of prepareFrame.
    std::function<void(const QUuid &)> onRawAsked;
    // Empty means the setup succeeded. A constructor returns nothing, so the first step that fails
    // leaves its reason here.
    QString problem;

    VideoGpu()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            problem = QStringLiteral("no window system for Vulkan (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
            return;
        }
        // Extensions are read when the instance is created, so they must be set before create().
        vulkan.setExtensions(QRhiVulkanInitParams::preferredInstanceExtensions());
        if (!vulkan.create()) {
            problem = QStringLiteral("no Vulkan instance");
            return;
        }
        QRhiVulkanInitParams params;
        params.inst = &vulkan;
        rhi.reset(QRhi::create(QRhi::Vulkan, &params));
        if (!rhi) {
            problem = QStringLiteral("no Vulkan device");
            return;
        }
        quadBuffer.reset(rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, 256));
        quadBuffer->create();
        quadSampler.reset(rhi->newSampler(QRhiSampler::Linear, QRhiSampler::Linear, QRhiSampler::None,
                                          QRhiSampler::ClampToEdge, QRhiSampler::ClampToEdge));
        quadSampler->create();
        video = std::make_unique<kelm::RhiVideo>();
        QString error;
        if (!video->initialize(rhi.get(), quadBuffer.get(), 96, quadSampler.get(), &error))
            problem = error;
    }
    ~VideoGpu()
    {
        // Null when the constructor returned early. Both steps run in the destructor's body
        // because the QRhi is still alive there.
        if (video)
            video->releaseResources();
        qDeleteAll(rawTextures);
    }
    bool ready() const { return problem.isEmpty(); }

    // Raw pictures are premultiplied RGBA8, as the compositor uploads them.
    QRhiTexture *setRaw(const QUuid &key, const QImage &picture, quint64 version = 1,
                        QRectF content = QRectF(0, 0, 1, 1))
    {
        QRhiTexture *texture = rhi->newTexture(QRhiTexture::RGBA8, picture.size());
        texture->create();
        rawTextures << texture;
        // The conversion gives the byte order of an RGBA8 texture; ARGB32 pixels lie as B, G, R, A
        // on little-endian machines and would swap red and blue.
        pendingUploads.append({texture, picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied)});
        raws.insert(key, {texture, version, content, {}});
        return texture;
    }

    static QRhiTexture *bindingTexture(QRhiShaderResourceBindings *srb)
    {
        // The picture's texture is expected as the second binding, so a null or shorter set yields
        // null and frame skips the key.
        if (!srb || srb->cendBindings() - srb->cbeginBindings() < 2)
            return nullptr;
        return srb->cbeginBindings()[1].data()->u.stex.texSamplers[0].tex;
    }

    // One frame; returns the produced pictures of the keys asked for (null when none), as
    // ARGB32 premultiplied.
    QHash<QUuid, QImage> frame(const QHash<QUuid, kelm::SceneInput> &inputs, QSize outputSize,
                               const QList<QUuid> &read = {}, const QList<QUuid> &mirrored = {})
    {
        QRhiCommandBuffer *cb = nullptr;
        QHash<QUuid, QImage> images;
        // On failure the map is empty and the queued uploads stay for the next call.
        if (rhi->beginOffscreenFrame(&cb) != QRhi::FrameOpSuccess)
            return images;
        QRhiResourceUpdateBatch *batch = rhi->nextResourceUpdateBatch();
        for (const auto &[texture, image] : std::as_const(pendingUploads))
            batch->uploadTexture(texture, image);
        pendingUploads.clear();
        const auto provider = [this](const QUuid &key) {
            // The hook runs before the lookup, so a change it makes to raws counts at once. A
            // picture it queues through setRaw is uploaded only by the next frame, as the queue
            // has been emptied by now.
            if (onRawAsked)
                onRawAsked(key);
            return raws.value(key);
        };
        video->prepareFrame(batch, inputs, mirrored, provider, outputSize);
        // Uploads must be in the command buffer before the passes that sample them, and they
        // cannot be recorded inside a pass.
        cb->resourceUpdate(batch);
        video->recordPasses(cb);
        QHash<QUuid, std::shared_ptr<QRhiReadbackResult>> results;
        QRhiResourceUpdateBatch *readBatch = rhi->nextResourceUpdateBatch();
        for (const QUuid &key : read) {
            QRhiTexture *texture = bindingTexture(video->pictureBindings(key));
            if (!texture)
                continue;
            // QRhi keeps the bare pointer until the readback completes, so each result needs an
            // address that stays put while the hash grows.
            auto result = std::make_shared<QRhiReadbackResult>();
            readBatch->readBackTexture(QRhiReadbackDescription(texture), result.get());
            results.insert(key, result);
        }
        cb->resourceUpdate(readBatch);
        // Ending an offscreen frame waits for the GPU, so the readback results are filled when it
        // returns.
        rhi->endOffscreenFrame();
        for (auto it = results.cbegin(); it != results.cend(); ++it) {
            const QRhiReadbackResult &r = **it;
            QImage image(reinterpret_cast<const uchar *>(r.data.constData()), r.pixelSize.width(),
                         r.pixelSize.height(), QImage::Format_RGBA8888_Premultiplied);
            // The wrapping QImage only borrows the result's bytes; the conversion makes a copy
            // that outlives them.
            images.insert(it.key(), image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
        return images;
    }
};

// Largest difference of any channel between two pictures of the same size; -1 for different sizes.
inline int maxChannelDifference(const QImage &a, const QImage &b, QPoint *where = nullptr)
{
    // Two null pictures also give -1, so a caller must check the lower bound as well as its
    // tolerance.
    if (a.size() != b.size() || a.isNull())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const QRgb *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int d = std::max({std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                                    std::abs(qBlue(p[col]) - qBlue(q[col])),
                                    std::abs(qAlpha(p[col]) - qAlpha(q[col]))});
            // Strictly greater keeps the first of equal maxima in row order; identical pictures
            // leave where untouched.
            if (d > worst) {
                worst = d;
                if (where)
                    *where = QPoint(col, row);
            }
        }
    }
    return worst;
}

// Mean absolute difference over all channels.
inline double meanChannelDifference(const QImage &a, const QImage &b)
{
    // Both pictures must have the same size, as the loops take their bounds from the first.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const QRgb *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                   + std::abs(qBlue(p[col]) - qBlue(q[col])) + std::abs(qAlpha(p[col]) - qAlpha(q[col]));
    }
    // One channel off by 8 in a 2x1 picture gives 8 / (4 * 2) = 1. The lower bound of 1 makes an
    // empty picture give 0 instead of dividing by zero.
    return sum / (4.0 * std::max<qsizetype>(qsizetype(x.width()) * x.height(), 1));
}

} // namespace gpuvideotest
