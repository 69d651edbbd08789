// The per-input picture pipeline of the GPU compositor. This form passes every raw picture through
// unchanged, so the compositor draws its own raw textures. GUI thread only, inside the
// compositor's frame; valid only while the compositor's device exists.
#pragma once

#include "core/sceneinput.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QUuid>
#include <QtGui/private/qrhi_p.h>
#include <functional>
#include <memory>

namespace kelm {

class RhiVideo
{
public:
    // The compositor's answer for one input: its uploaded texture and a version that changes
    // whenever the texture's content does.
    struct Raw
    {
        QRhiTexture *texture = nullptr;
        quint64 version = 0;
        QRectF contentRect = QRectF(0, 0, 1, 1); // texture fractions holding picture content
    };
    struct Picture
    {
        QRhiTexture *texture = nullptr;
        quint64 version = 0;
        bool produced = false; // one of the pipeline's own targets, not a raw texture
    };

    RhiVideo();
    ~RhiVideo();
    RhiVideo(const RhiVideo &) = delete;
    RhiVideo &operator=(const RhiVideo &) = delete;

    // Borrows the compositor's quad uniform buffer (blocks of quadUniformSize bytes) and sampler.
    bool initialize(QRhi *rhi, QRhiBuffer *quadUniformBuffer, int quadUniformSize, QRhiSampler *quadSampler,
                    QString *error);
    void prepareFrame(QRhiResourceUpdateBatch *batch, const QHash<QUuid, SceneInput> &inputs,
                      const QList<QUuid> &mirrored, const std::function<Raw(const QUuid &)> &rawPicture,
                      QSize outputSize);
    void recordPasses(QRhiCommandBuffer *cb);
    // 0 when the input has no picture of the pipeline's this frame.
    quint64 pictureVersion(const QUuid &key) const;
    // Null when the compositor should draw its raw texture.
    QRhiShaderResourceBindings *pictureBindings(const QUuid &key) const;
    // Before the compositor deletes or replaces one of its raw textures.
    void forgetTexture(QRhiTexture *texture);
    void releaseResources();

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace kelm
