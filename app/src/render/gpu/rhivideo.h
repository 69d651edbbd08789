// The GPU per-input picture pipeline: turns each input's raw texture into its processed,
// positioned and layered picture with render passes into its own textures, which the GPU
// compositor then samples. GUI thread only, inside the compositor's frame.
#pragma once

#include "core/sceneinput.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QUuid>
#include <array>
#include <functional>

class QRhi;
class QRhiBuffer;
class QRhiCommandBuffer;
class QRhiResourceUpdateBatch;
class QRhiSampler;
class QRhiShaderResourceBindings;
class QRhiTexture;
class QRhiGraphicsPipeline;

namespace kelm {

class RhiVideo
{
public:
    // An input's raw picture as the compositor holds it.
    struct Raw
    {
        QRhiTexture *texture = nullptr;    // null: no uploaded picture
        quint64 version = 0;               // changes whenever the content changes; below 2^48
        QRectF content = QRectF(0, 0, 1, 1); // texture fractions holding picture content
        QSize size; // the picture's when a solid stand-in's texture is smaller; empty: the texture's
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

    // The quad buffer, size and sampler are the compositor's and stay borrowed.
    bool initialize(QRhi *rhi, QRhiBuffer *quadUniformBuffer, int quadUniformSize, QRhiSampler *quadSampler,
                    QString *error);
    void prepareFrame(QRhiResourceUpdateBatch *batch, const QHash<QUuid, SceneInput> &inputs,
                      const QList<QUuid> &mirrored, const std::function<Raw(const QUuid &)> &rawPicture,
                      QSize outputSize);
    // Runs the passes prepareFrame recorded; call before any pass that samples the pictures.
    void recordPasses(QRhiCommandBuffer *cb);
    quint64 pictureVersion(const QUuid &key) const;
    QRhiShaderResourceBindings *pictureBindings(const QUuid &key) const;
    // Before the compositor deletes or recreates one of its raw textures.
    void forgetTexture(QRhiTexture *texture);
    void releaseResources();

    struct State;
    struct Target;
    struct Pass;
    struct QuadDraw;
    struct ProcessState;
    struct CompositeEntry;
    struct ImageEntry;
    using Vectors = std::array<float, 64>; // the 16 parameter vectors of one draw

private:
    QRhiGraphicsPipeline *createPipeline(const QString &fragmentShader, bool blend);
    QRhiShaderResourceBindings *bindingsFor(QRhiTexture *texture, QRhiTexture *aux);
    void dropBindings(QRhiTexture *texture);
    bool ensureTarget(Target &target, QSize size);
    void deleteTarget(Target &target);
    bool addQuad(Pass &pass, QRhiShaderResourceBindings *bindings, const std::array<float, 12> &corners,
                 const QRectF &texRect, const Vectors &p);
    quint64 nextVersion();

    Picture processPass(const QUuid &key, const SceneInput &input, const Raw &raw);
    static Vectors processUniforms(const SceneInput &input, QSize size, bool mattePresent);
    void runEffects(const SceneInput &input, ProcessState &state, int &current, QSize size);
    bool effectPass(ProcessState &state, int &current, QSize size, QRhiTexture *aux, const Vectors &p);
    bool maskPass(ProcessState &state, int &current, QSize size, const Vectors &p);
    ImageEntry *imageTexture(const QString &path, bool lut);

    Picture inputPicture(const QUuid &key, int depth);
    void drawPicture(Pass &pass, QRhiTexture *texture, const InputPosition &position, bool ownPicture,
                     bool mirror, int aspectMode, const QRectF &content, double aspect);

    State *d;
};

} // namespace kelm
