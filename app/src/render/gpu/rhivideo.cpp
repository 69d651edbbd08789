/*
 * Holds the pipeline's device objects and runs its frame in two steps. prepareFrame builds each
 * input's picture, which collects passes, vertices and uniform slots in the shared state, then
 * queues their upload and drops cache entries long unused. recordPasses later replays the
 * collected passes into a command buffer. Between frames pictureVersion and pictureBindings answer
 * from the results of the last prepareFrame. initialize must come first, and releaseResources has
 * to run while the device still exists.
 */
#include "render/gpu/rhivideo.h"

#include "render/gpu/rhivideo_state.h"
#include "render/gpu/shaderpack.h"

#include <QImage>
#include <QtGui/private/qshader_p.h>
#include <cstring>

namespace kelm {

namespace {

// Takes the pointer by reference and nulls it, so a later check or a second release sees an empty
// field; deleting null does nothing.
template<typename T>
void deleteVideoResource(T *&resource)
{
    delete resource;
    resource = nullptr;
}

} // namespace

RhiVideo::RhiVideo() : d(new State) {}

RhiVideo::~RhiVideo()
{
    releaseResources();
    delete d;
}

bool RhiVideo::initialize(QRhi *rhi, QRhiBuffer *quadUniformBuffer, int quadUniformSize, QRhiSampler *quadSampler,
                          QString *error)
{
    const auto fail = [error](const char *text) {
        if (error)
            *error = QString::fromLatin1(text);
        return false;
    };
    // Stored before anything can fail, because releaseResources returns at once without a device
    // and could not clean up a half-finished initialize.
    d->rhi = rhi;
    d->quadUniformBuffer = quadUniformBuffer;
    d->quadUniformSize = quadUniformSize;
    d->quadSampler = quadSampler;
    // A new device means a new transparent texture without content; prepareFrame fills it, since
    // an upload needs a batch.
    d->transparentFilled = false;
    if (!rhi)
        return fail("video pipeline creation failed");
    // Tried before any device object is created, so missing shaders leave nothing to release.
    for (const char *path : {":/shaders/video.vert.qsb", ":/shaders/process.frag.qsb", ":/shaders/effect.frag.qsb",
                             ":/shaders/layer.frag.qsb"})
        if (!loadShader(QString::fromLatin1(path)).isValid())
            return fail("video shader resources missing (:/shaders/*.qsb)");

    // Dynamic offsets must be multiples of the device's alignment. addQuad writes 320 bytes a
    // slot; with an alignment of 256 such a block would take 512.
    d->uniformStride = rhi->ubufAligned(kVideoUniformBlock);
    // Filters between mip levels as well, which the blur and mosaic passes rely on when they ask
    // for a coarser level. The second sampler has no mip filter, as the images read through it
    // have a single level.
    d->texSampler = rhi->newSampler(QRhiSampler::Linear, QRhiSampler::Linear, QRhiSampler::Linear,
                                    QRhiSampler::ClampToEdge, QRhiSampler::ClampToEdge, QRhiSampler::Repeat);
    d->texSampler->create();
    d->auxSampler = rhi->newSampler(QRhiSampler::Linear, QRhiSampler::Linear, QRhiSampler::None,
                                    QRhiSampler::ClampToEdge, QRhiSampler::ClampToEdge);
    d->auxSampler->create();
    d->dummyTexture = rhi->newTexture(QRhiTexture::RGBA8, QSize(1, 1));
    d->dummyTexture->create();
    d->transparentTexture = rhi->newTexture(QRhiTexture::RGBA8, QSize(1, 1));
    d->transparentTexture->create();
    // Never shown: it exists so that a render pass descriptor can be made from it. The pipelines
    // and all targets of ensureTarget share that descriptor, which works because each has one
    // RGBA8 colour attachment; size plays no part in compatibility.
    d->descriptorTexture = rhi->newTexture(QRhiTexture::RGBA8, QSize(4, 4), 1, QRhiTexture::RenderTarget);
    d->descriptorTexture->create();
    d->descriptorTarget = rhi->newTextureRenderTarget({d->descriptorTexture});
    // The descriptor has to be set on the target before create.
    d->descriptor = d->descriptorTarget->newCompatibleRenderPassDescriptor();
    d->descriptorTarget->setRenderPassDescriptor(d->descriptor);
    d->descriptorTarget->create();

    // Both buffers have a fixed capacity of kVideoMaxQuads quads a frame, the limit addQuad
    // enforces.
    d->uniformBuffer = rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, kVideoMaxQuads * d->uniformStride);
    d->vertexBuffer = rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::VertexBuffer, kVideoMaxQuads * 4 * kVideoVertexBytes);
    if (!d->uniformBuffer->create() || !d->vertexBuffer->create())
        return fail("video buffer creation failed");

    // These two replace every pixel of their target and need no blending; only the layer pipeline
    // stacks several pictures in one pass.
    d->processPipeline = createPipeline(QStringLiteral(":/shaders/process.frag.qsb"), false);
    d->effectPipeline = createPipeline(QStringLiteral(":/shaders/effect.frag.qsb"), false);
    d->layerPipeline = createPipeline(QStringLiteral(":/shaders/layer.frag.qsb"), true);
    if (!d->processPipeline || !d->effectPipeline || !d->layerPipeline)
        return fail("video pipeline creation failed");
    return true;
}

// Builds a strip pipeline around the shared vertex shader, or returns null on failure. The blend
// factors expect premultiplied colour: half-transparent red (0.5, 0, 0, 0.5) over opaque blue
// gives (0.5, 0, 0.5, 1).
QRhiGraphicsPipeline *RhiVideo::createPipeline(const QString &fragmentShader, bool blend)
{
    QRhiGraphicsPipeline *pipeline = d->rhi->newGraphicsPipeline();
    QRhiGraphicsPipeline::TargetBlend targetBlend;
    targetBlend.enable = blend;
    targetBlend.srcColor = QRhiGraphicsPipeline::One;
    targetBlend.dstColor = QRhiGraphicsPipeline::OneMinusSrcAlpha;
    targetBlend.opColor = QRhiGraphicsPipeline::Add;
    targetBlend.srcAlpha = QRhiGraphicsPipeline::One;
    targetBlend.dstAlpha = QRhiGraphicsPipeline::OneMinusSrcAlpha;
    targetBlend.opAlpha = QRhiGraphicsPipeline::Add;
    pipeline->setTargetBlends({targetBlend});
    pipeline->setTopology(QRhiGraphicsPipeline::TriangleStrip);
    pipeline->setShaderStages({{QRhiShaderStage::Vertex, loadShader(QStringLiteral(":/shaders/video.vert.qsb"))},
                               {QRhiShaderStage::Fragment, loadShader(fragmentShader)}});
    QRhiVertexInputLayout layout;
    layout.setBindings({{quint32(kVideoVertexBytes)}});
    // Matches the six floats addQuad writes for a vertex: clip position at byte 0, texture
    // coordinates at byte 16.
    layout.setAttributes({{0, 0, QRhiVertexInputAttribute::Float4, 0}, {0, 1, QRhiVertexInputAttribute::Float2, 16}});
    pipeline->setVertexInputLayout(layout);
    // Only the layout counts here. Each draw sets its own bindings, which fit because they also
    // come from bindingsFor.
    pipeline->setShaderResourceBindings(bindingsFor(d->dummyTexture, d->dummyTexture));
    pipeline->setRenderPassDescriptor(d->descriptor);
    if (!pipeline->create()) {
        delete pipeline;
        return nullptr;
    }
    return pipeline;
}

// Returns the cached bindings for a texture pair or makes them. The cache owns them, and they stay
// valid until dropBindings sees either texture. The uniform slot is a dynamic offset, so one
// object serves any number of quads.
QRhiShaderResourceBindings *RhiVideo::bindingsFor(QRhiTexture *texture, QRhiTexture *aux)
{
    const auto key = qMakePair(texture, aux);
    if (QRhiShaderResourceBindings *found = d->bindings.value(key))
        return found;
    QRhiShaderResourceBindings *srb = d->rhi->newShaderResourceBindings();
    const auto stages = QRhiShaderResourceBinding::VertexStage | QRhiShaderResourceBinding::FragmentStage;
    srb->setBindings(
        {QRhiShaderResourceBinding::uniformBufferWithDynamicOffset(0, stages, d->uniformBuffer, kVideoUniformBlock),
         QRhiShaderResourceBinding::sampledTexture(1, QRhiShaderResourceBinding::FragmentStage, texture, d->texSampler),
         QRhiShaderResourceBinding::sampledTexture(2, QRhiShaderResourceBinding::FragmentStage, aux, d->auxSampler)});
    srb->create();
    d->bindings.insert(key, srb);
    return srb;
}

// Must run before a texture is deleted: the caches are keyed by address, and a new texture at the
// same address would otherwise find bindings to the old one. The texture may be either half of a
// pair.
void RhiVideo::dropBindings(QRhiTexture *texture)
{
    for (auto it = d->bindings.begin(); it != d->bindings.end();) {
        if (it.key().first == texture || it.key().second == texture) {
            delete it.value();
            it = d->bindings.erase(it);
        } else {
            ++it;
        }
    }
    delete d->quadBindings.take(texture);
}

// Keeps a target that already has the size, content included. Otherwise the new one starts without
// valid content and the caller has to draw it again. On failure the target is left empty, not half
// built.
bool RhiVideo::ensureTarget(Target &target, QSize size)
{
    if (target.texture && target.texture->pixelSize() == size)
        return true;
    deleteTarget(target);
    // The full mip chain is allocated here and filled by recordPasses after each pass.
    target.texture = d->rhi->newTexture(QRhiTexture::RGBA8, size, 1,
                                        QRhiTexture::RenderTarget | QRhiTexture::MipMapped
                                            | QRhiTexture::UsedWithGenerateMips);
    if (!target.texture->create()) {
        deleteVideoResource(target.texture);
        return false;
    }
    target.renderTarget = d->rhi->newTextureRenderTarget({target.texture});
    target.renderTarget->setRenderPassDescriptor(d->descriptor);
    if (!target.renderTarget->create()) {
        deleteTarget(target);
        return false;
    }
    return true;
}

// Bindings go first, then the render target, then the texture it refers to. An empty target is
// fine.
void RhiVideo::deleteTarget(Target &target)
{
    if (target.texture)
        dropBindings(target.texture);
    deleteVideoResource(target.renderTarget);
    deleteVideoResource(target.texture);
}

// One counter stamps targets and loaded images alike. releaseResources leaves it alone, so a stamp
// does not come back after a device change.
quint64 RhiVideo::nextVersion()
{
    return kVideoStampBase + d->versionCounter++;
}

// Appends one quad to the frame's staging data and the pass. Returns false, with nothing changed,
// once the frame's quads are used up. The staging memory is sized by prepareFrame, so this may
// only run inside it.
bool RhiVideo::addQuad(Pass &pass, QRhiShaderResourceBindings *bindings, const std::array<float, 12> &corners,
                       const QRectF &texRect, const Vectors &p)
{
    if (d->uniformCount >= kVideoMaxQuads)
        return false;
    const quint32 offset = quint32(d->uniformCount * d->uniformStride);
    // Counted in vertices, not floats: the third quad of a frame starts at vertex 8.
    const quint32 firstVertex = quint32(d->vertices.size() / kVideoVertexFloats);
    // Triangle strip order: top-left, top-right, bottom-left, bottom-right.
    const int cornerOrder[4] = {0, 1, 3, 2};
    const float us[4] = {float(texRect.left()), float(texRect.right()), float(texRect.left()), float(texRect.right())};
    const float vs[4] = {float(texRect.top()), float(texRect.top()), float(texRect.bottom()), float(texRect.bottom())};
    for (int i = 0; i < 4; ++i) {
        const float x = corners[cornerOrder[i] * 3], y = corners[cornerOrder[i] * 3 + 1],
                    w = corners[cornerOrder[i] * 3 + 2];
        // Output fractions to clip space, with x and y already multiplied by w; corner (1, 1, 1)
        // becomes (1, -1, 0.5, 1).
        d->vertices << 2 * x - w << w - 2 * y << 0.5f * w << w << us[i] << vs[i];
    }
    char *slot = d->uniformStaging.data() + offset;
    // The targets are sampled again like uploaded pictures: their top row comes first, also on
    // a device whose framebuffer has Y up.
    QMatrix4x4 clipCorr = d->rhi->clipSpaceCorrMatrix();
    if (d->rhi->isYUpInFramebuffer())
        clipCorr.scale(1.0f, -1.0f, 1.0f);
    // The slot holds the 4x4 matrix in its first 64 bytes and the 64 parameter floats in the next
    // 256.
    std::memcpy(slot, clipCorr.constData(), 64);
    std::memcpy(slot + 64, p.data(), sizeof(float) * p.size());
    pass.draws.append({bindings, offset, firstVertex});
    ++d->uniformCount;
    return true;
}

// Keeps the recorded order, since a pass may sample what an earlier one rendered. The list is
// emptied at the end, so a second call in the same frame draws nothing.
void RhiVideo::recordPasses(QRhiCommandBuffer *cb)
{
    if (!d->rhi || !cb)
        return;
    for (const Pass &pass : std::as_const(d->passes)) {
        // Clears to transparent, which is what remains wherever no quad covers the target.
        cb->beginPass(pass.renderTarget, QColor(0, 0, 0, 0), {1.0f, 0});
        cb->setGraphicsPipeline(pass.pipeline);
        cb->setViewport({0, 0, float(pass.viewport.width()), float(pass.viewport.height())});
        for (const QuadDraw &draw : pass.draws) {
            const QRhiCommandBuffer::DynamicOffset offset(0, draw.uniformOffset);
            cb->setShaderResources(draw.bindings, 1, &offset);
            const QRhiCommandBuffer::VertexInput input(d->vertexBuffer, 0);
            cb->setVertexInput(0, 1, &input);
            cb->draw(4, 1, draw.firstVertex, 0);
        }
        // Handed to endPass so the mips are made from the finished picture, before a later pass
        // reads its coarser levels.
        QRhiResourceUpdateBatch *mips = d->rhi->nextResourceUpdateBatch();
        mips->generateMips(pass.targetTexture);
        cb->endPass(mips);
    }
    d->passes.clear();
}

void RhiVideo::prepareFrame(QRhiResourceUpdateBatch *batch, const QHash<QUuid, SceneInput> &inputs,
                            const QList<QUuid> &mirrored, const std::function<Raw(const QUuid &)> &rawPicture,
                            QSize outputSize)
{
    // Emptied before the early return, so without a device the accessors report no pictures
    // instead of last frame's.
    d->passes.clear();
    d->results.clear();
    d->vertices.clear();
    d->uniformCount = 0;
    if (!d->rhi || !d->layerPipeline || !batch)
        return;
    ++d->frameCounter;
    // Borrowed for this call only and reset at the end, because they point to the caller's
    // objects.
    d->inputs = &inputs;
    d->mirrored = &mirrored;
    d->rawPicture = &rawPicture;
    d->batch = batch;
    d->outputSize = outputSize;
    d->uniformStaging.resize(qsizetype(kVideoMaxQuads) * d->uniformStride);

    if (!d->transparentFilled) {
        QImage clear(1, 1, QImage::Format_RGBA8888_Premultiplied);
        clear.fill(Qt::transparent);
        batch->uploadTexture(d->transparentTexture, clear);
        d->transparentFilled = true;
    }

    // All pictures are built before any quad bindings are made, because building can replace a
    // target and drop the bindings of the old one.
    QList<QPair<QUuid, Picture>> built;
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
        built.append({it.key(), inputPicture(it.key(), 0)});

    for (const auto &[key, picture] : std::as_const(built)) {
        if (!picture.texture)
            continue;
        // An unchanged picture that the input has as its own raw texture gets no result. One
        // borrowed through pictureSource, with no raw texture under its own key, does.
        if (!picture.produced && d->raw(key).texture)
            continue;
        d->results.insert(key, picture);
        if (!d->quadBindings.contains(picture.texture)) {
            // Pairs the picture with the compositor's uniform buffer and sampler; the dynamic
            // offset lets the compositor choose the quad's block at draw time.
            QRhiShaderResourceBindings *srb = d->rhi->newShaderResourceBindings();
            srb->setBindings({QRhiShaderResourceBinding::uniformBufferWithDynamicOffset(
                                  0, QRhiShaderResourceBinding::VertexStage | QRhiShaderResourceBinding::FragmentStage,
                                  d->quadUniformBuffer, d->quadUniformSize),
                              QRhiShaderResourceBinding::sampledTexture(1, QRhiShaderResourceBinding::FragmentStage,
                                                                        picture.texture, d->quadSampler)});
            srb->create();
            d->quadBindings.insert(picture.texture, srb);
        }
    }

    // The test keeps the unsigned subtraction from wrapping in the first frames. If
    // kVideoCacheFrames were 10, frame 25 would drop entries last used before frame 15. Composites
    // and images used in this frame carry its number, so the passes just collected keep their
    // textures.
    const quint64 limit = d->frameCounter > kVideoCacheFrames ? d->frameCounter - kVideoCacheFrames : 0;
    for (auto it = d->processStates.begin(); it != d->processStates.end();) {
        if ((*it)->lastUse < limit) {
            deleteTarget((*it)->targets[0]);
            deleteTarget((*it)->targets[1]);
            delete *it;
            it = d->processStates.erase(it);
        } else {
            ++it;
        }
    }
    for (auto &cache : d->composites)
        for (auto it = cache.begin(); it != cache.end();) {
            if ((*it)->lastUse < limit) {
                deleteTarget((*it)->target);
                delete *it;
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    for (auto it = d->images.begin(); it != d->images.end();) {
        if ((*it)->lastUse < limit) {
            // An entry whose file could not be loaded has no texture.
            if ((*it)->texture)
                dropBindings((*it)->texture);
            delete (*it)->texture;
            delete *it;
            it = d->images.erase(it);
        } else {
            ++it;
        }
    }

    // Only the used part is uploaded: three quads with a stride of 512 send 1536 uniform bytes.
    // When every picture came from the cache there is nothing to send.
    if (d->uniformCount > 0) {
        batch->updateDynamicBuffer(d->vertexBuffer, 0, quint32(d->vertices.size() * sizeof(float)),
                                   d->vertices.constData());
        batch->updateDynamicBuffer(d->uniformBuffer, 0, quint32(d->uniformCount * d->uniformStride),
                                   d->uniformStaging.constData());
    }
    d->inputs = nullptr;
    d->mirrored = nullptr;
    d->rawPicture = nullptr;
    d->batch = nullptr;
}

// Returns 0 for an input without a result.
quint64 RhiVideo::pictureVersion(const QUuid &key) const
{
    return d->results.value(key).version;
}

// Returns null for an input without a result; the bindings remain owned by the cache.
QRhiShaderResourceBindings *RhiVideo::pictureBindings(const QUuid &key) const
{
    const auto it = d->results.constFind(key);
    return it == d->results.cend() ? nullptr : d->quadBindings.value(it->texture);
}

// Does not delete the texture. It drops the bindings and zeroes the versions of entries made from
// it, since a replacement could have the same address and version and pass for the old content.
void RhiVideo::forgetTexture(QRhiTexture *texture)
{
    if (!d->rhi || !texture)
        return;
    dropBindings(texture);
    for (ProcessState *state : std::as_const(d->processStates))
        if (state->sourceTexture == texture)
            state->outputVersion = 0;
    for (const auto &cache : d->composites)
        for (CompositeEntry *entry : cache)
            if (entry->sourceTexture == texture)
                entry->version = 0;
}

// Safe to repeat: the device pointer is nulled last, and without it the function returns. The
// borrowed quad buffer and sampler are not deleted.
void RhiVideo::releaseResources()
{
    if (!d->rhi)
        return;
    for (ProcessState *state : std::as_const(d->processStates)) {
        deleteTarget(state->targets[0]);
        deleteTarget(state->targets[1]);
        delete state;
    }
    d->processStates.clear();
    for (auto &cache : d->composites) {
        for (CompositeEntry *entry : std::as_const(cache)) {
            deleteTarget(entry->target);
            delete entry;
        }
        cache.clear();
    }
    // Needs no dropBindings for each image, because the whole binding tables are deleted right
    // after.
    for (ImageEntry *image : std::as_const(d->images)) {
        delete image->texture;
        delete image;
    }
    d->images.clear();
    qDeleteAll(d->bindings);
    d->bindings.clear();
    qDeleteAll(d->quadBindings);
    d->quadBindings.clear();
    deleteVideoResource(d->processPipeline);
    deleteVideoResource(d->effectPipeline);
    deleteVideoResource(d->layerPipeline);
    deleteVideoResource(d->uniformBuffer);
    deleteVideoResource(d->vertexBuffer);
    deleteVideoResource(d->descriptorTarget);
    deleteVideoResource(d->descriptor);
    deleteVideoResource(d->descriptorTexture);
    deleteVideoResource(d->dummyTexture);
    deleteVideoResource(d->transparentTexture);
    deleteVideoResource(d->texSampler);
    deleteVideoResource(d->auxSampler);
    d->results.clear();
    d->passes.clear();
    d->rhi = nullptr;
}

} // namespace kelm
