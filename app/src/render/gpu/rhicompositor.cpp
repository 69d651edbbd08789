/*
 * Builds and tears down everything the compositor keeps on the device: shaders, shared buffers,
 * the two bus textures with their render targets, and the two blend pipelines. Callers set the
 * options, then call init, which runs createResources and releases everything again if a step
 * fails. Afterwards render, in rhicompositor_frame.cpp, draws with these objects each frame. All
 * of it hangs off one RhiCompositorState, whose resources have to go before the device that made
 * them. The quad uniform and binding helpers here also serve the frame code.
 */
#include "render/gpu/rhicompositor.h"

#include "render/gpu/rhicompositor_p.h"
#include "render/gpu/rhimonitorwindow.h"
#include "render/gpu/shaderpack.h"
#include "render/renderlog.h"

#include <cstring>

namespace kelm {

namespace {

// Only the value 1 turns the option on; other values and none leave the default.
bool rhiEnvironmentFlag(const char *name)
{
    // The check of ok is belt and braces: an unset or non-numeric variable reads as 0, which is
    // not 1 either.
    bool ok = false;
    return qEnvironmentVariableIntValue(name, &ok) == 1 && ok;
}

// The uniform buffer is bound with a dynamic offset, so one bindings object serves every quad that
// samples the same texture; drawCommands picks the quad's block at draw time. The caller owns the
// result.
QRhiShaderResourceBindings *createQuadBindings(QRhi *rhi, QRhiBuffer *uniforms, QRhiTexture *texture,
                                               QRhiSampler *sampler)
{
    QRhiShaderResourceBindings *srb = rhi->newShaderResourceBindings();
    srb->setBindings({
        QRhiShaderResourceBinding::uniformBufferWithDynamicOffset(
            0, QRhiShaderResourceBinding::VertexStage | QRhiShaderResourceBinding::FragmentStage, uniforms,
            kQuadUniformSize),
        QRhiShaderResourceBinding::sampledTexture(1, QRhiShaderResourceBinding::FragmentStage, texture, sampler),
    });
    srb->create();
    return srb;
}

// Setting the pointer to null lets releaseResources run twice, as it does when init fails and the
// destructor follows.
template<typename T>
void deleteRhiResource(T *&resource)
{
    delete resource;
    resource = nullptr;
}

} // namespace

// Fills one quad's uniform block at dst, which needs room for a whole QuadUniforms. With
// topRowFirst, on a back end whose framebuffer counts rows upwards, the picture is turned over so
// that its top row lands in the texture's first row, as in an uploaded image.
void writeQuadUniformBlock(char *dst, QRhi *rhi, const QColor &colour, float opacity, bool textured,
                           bool topRowFirst)
{
    QuadUniforms u;
    QMatrix4x4 clipCorr = rhi->clipSpaceCorrMatrix();
    if (topRowFirst && rhi->isYUpInFramebuffer())
        clipCorr.scale(1.0f, -1.0f, 1.0f);
    std::memcpy(u.clipCorr, clipCorr.constData(), sizeof(u.clipCorr));
    // An invalid colour is drawn as opaque black. The channels are premultiplied to suit the blend
    // factors in createQuadPipeline: red at alpha 0.5 becomes (0.5, 0, 0, 0.5).
    const QColor c = colour.isValid() ? colour : QColor(Qt::black);
    const float a = float(c.alphaF());
    u.colour[0] = float(c.redF()) * a;
    u.colour[1] = float(c.greenF()) * a;
    u.colour[2] = float(c.blueF()) * a;
    u.colour[3] = a;
    u.params[0] = opacity;
    u.params[1] = textured ? 1.0f : 0.0f;
    u.params[2] = 0.0f;
    u.params[3] = 0.0f;
    std::memcpy(dst, &u, sizeof(u));
}

// Gives the other source files access to the helper in the unnamed namespace; render uses it for
// sub-mix textures.
QRhiShaderResourceBindings *createRhiQuadBindings(QRhi *rhi, QRhiBuffer *uniforms, QRhiTexture *texture,
                                                  QRhiSampler *sampler)
{
    return createQuadBindings(rhi, uniforms, texture, sampler);
}

// The offset is in bytes and has to be a multiple of uniformStride inside uniformStaging, which
// render sizes for kMaxQuadsPerFrame blocks before the first quad is added.
void RhiCompositorState::writeUniforms(quint32 offset, const QColor &colour, float opacity, bool textured,
                                       bool topRowFirst)
{
    writeQuadUniformBlock(uniformStaging.data() + offset, rhi(), colour, opacity, textured, topRowFirst);
}

RhiCompositor::RhiCompositor(FrameSource *source, QSize outputSize) : d(std::make_unique<RhiCompositorState>())
{
    d->source = source;
    d->outputSize = outputSize;
}

// Windows are detached while the state still exists. The QPointers have become null for windows
// that were destroyed earlier, so those are skipped.
RhiCompositor::~RhiCompositor()
{
    for (const QPointer<RhiMonitorWindow> &window : std::as_const(d->windows)) {
        if (window)
            window->detachFromCompositor();
    }
    releaseResources();
}

void RhiCompositor::setAllowSoftwareDevice(bool allow)
{
    d->allowSoftwareDevice = allow;
}

void RhiCompositor::setBackends(const QList<QRhi::Implementation> &backends)
{
    d->backends = backends;
}

// createResources may stop halfway and leave what it has made in the state; the releaseResources
// call here is what cleans that up. A null error pointer is allowed.
bool RhiCompositor::init(QString *error)
{
    QString why;
    if (createResources(&why)) {
        qCInfo(lcRender, "GPU compositor on %s", qUtf8Printable(d->deviceDescription));
        return true;
    }
    if (error)
        *error = why;
    releaseResources();
    return false;
}

// Steps depend on earlier ones: bindings need the buffers and the sampler, pipelines need the
// render pass and the default bindings. Early returns free nothing, because init does so. The
// error pointer is written without a check and must not be null.
bool RhiCompositor::createResources(QString *error)
{
    const QRhi::Flags flags = rhiEnvironmentFlag("VASK_GPU_TIMESTAMPS") ? QRhi::EnableProfiling : QRhi::Flags();
    QStringList report;
    const bool created = createRhiDevice(d->device, d->backends, flags, d->allowSoftwareDevice, &report);
    for (const QString &line : std::as_const(report))
        qCInfo(lcRender, "GPU device %s", qUtf8Printable(line));
    if (!created) {
        *error = QStringLiteral("QRhi device creation failed");
        return false;
    }
    QRhi *rhi = d->rhi();

    d->vertexShader = loadShader(QStringLiteral(":/shaders/quad.vert.qsb"));
    d->fragmentShader = loadShader(QStringLiteral(":/shaders/quad.frag.qsb"));
    if (!d->vertexShader.isValid() || !d->fragmentShader.isValid()) {
        *error = QStringLiteral("shader resources missing (:/shaders/quad.*.qsb)");
        return false;
    }

    // Dynamic offsets must meet the device's alignment, so blocks lie a rounded-up stride apart.
    // With a stride of 256, for example, the third quad's block starts at byte 512.
    d->uniformStride = quint32(rhi->ubufAligned(kQuadUniformSize));
    d->sampler = rhi->newSampler(QRhiSampler::Linear, QRhiSampler::Linear, QRhiSampler::Linear,
                                 QRhiSampler::ClampToEdge, QRhiSampler::ClampToEdge, QRhiSampler::Repeat);
    d->sampler->create();
    // The binding layout includes a texture, so quads of plain colour need one to point at. They
    // are marked as untextured in their uniforms.
    d->dummyTexture = rhi->newTexture(QRhiTexture::RGBA8, QSize(1, 1));
    d->dummyTexture->create();
    // Both buffers are sized for the same limit, four vertices and one uniform block per quad.
    // addQuad enforces that limit over all passes of a frame together.
    d->vertexBuffer = rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::VertexBuffer,
                                     kMaxQuadsPerFrame * 4 * int(sizeof(video::QuadVertex)));
    d->uniformBuffer = rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer,
                                      int(d->uniformStride) * kMaxQuadsPerFrame);
    if (!d->vertexBuffer->create() || !d->uniformBuffer->create()) {
        *error = QStringLiteral("buffer creation failed");
        return false;
    }
    d->defaultBindings = createQuadBindings(rhi, d->uniformBuffer, d->dummyTexture, d->sampler);

    if (!d->video.initialize(rhi, d->uniformBuffer, kQuadUniformSize, d->sampler, error))
        return false;

    for (int bus = 0; bus < 2; ++bus) {
        // The extra flags match what render does with a bus: it generates mip levels after each
        // pass and copies the program bus for the frame sinks.
        d->busTextures[bus] = rhi->newTexture(QRhiTexture::RGBA8, d->outputSize, 1,
                                              QRhiTexture::RenderTarget | QRhiTexture::MipMapped
                                                  | QRhiTexture::UsedAsTransferSource
                                                  | QRhiTexture::UsedWithGenerateMips);
        if (!d->busTextures[bus]->create()) {
            *error = QStringLiteral("bus texture creation failed");
            return false;
        }
        d->busTargets[bus] = rhi->newTextureRenderTarget({QRhiColorAttachment(d->busTextures[bus])});
        // The first bus target supplies the one render pass descriptor. The other bus, the sub-mix
        // targets and the thumbnails share it, which lets two pipelines draw into all of them;
        // their targets must therefore keep the same format and attachments.
        if (!d->renderPass)
            d->renderPass = d->busTargets[bus]->newCompatibleRenderPassDescriptor();
        d->busTargets[bus]->setRenderPassDescriptor(d->renderPass);
        if (!d->busTargets[bus]->create()) {
            *error = QStringLiteral("render target creation failed");
            return false;
        }
    }

    d->overPipeline = createQuadPipeline(rhi, d->vertexShader, d->fragmentShader, d->renderPass,
                                         d->defaultBindings, false, true);
    d->additivePipeline = createQuadPipeline(rhi, d->vertexShader, d->fragmentShader, d->renderPass,
                                             d->defaultBindings, true, true);
    if (!d->overPipeline || !d->additivePipeline) {
        *error = QStringLiteral("pipeline creation failed");
        return false;
    }
    // Without it YUV frames reach the device as the frame source's RGB pictures.
    if (!d->yuv.initialize(rhi, d->renderPass))
        qCInfo(lcRender, "GPU compositor converts no YUV planes on this device");

    d->deviceDescription = QString::fromLatin1(rhi->backendName());
    const QRhiDriverInfo info = rhi->driverInfo();
    if (!info.deviceName.isEmpty())
        d->deviceDescription += QStringLiteral(" / ") + QString::fromUtf8(info.deviceName);
    d->memoryTimer.start();
    refreshVideoMemory();
    d->staging = std::make_unique<video::StagingReadback>(rhi);
    return true;
}

// The bindings passed here only describe the layout; at draw time any bindings with the same
// layout can take their place. The caller owns the returned pipeline, which is null when creation
// fails.
QRhiGraphicsPipeline *RhiCompositor::createQuadPipeline(QRhi *rhi, const QShader &vertex, const QShader &fragment,
                                                        QRhiRenderPassDescriptor *descriptor,
                                                        QRhiShaderResourceBindings *bindings, bool additive,
                                                        bool scissor)
{
    QRhiGraphicsPipeline *pipeline = rhi->newGraphicsPipeline();
    pipeline->setTopology(QRhiGraphicsPipeline::TriangleStrip);
    if (scissor)
        pipeline->setFlags(QRhiGraphicsPipeline::UsesScissor);
    QRhiGraphicsPipeline::TargetBlend blend;
    blend.enable = true;
    blend.srcColor = QRhiGraphicsPipeline::One;
    blend.srcAlpha = QRhiGraphicsPipeline::One;
    // Source colours are already multiplied by alpha, hence the factor One. Over white, the
    // premultiplied red (0.5, 0, 0, 0.5) leaves green at 0 + 1 * 0.5 = 0.5; in additive mode white
    // stays at full strength because nothing is taken from it.
    blend.dstColor = additive ? QRhiGraphicsPipeline::One : QRhiGraphicsPipeline::OneMinusSrcAlpha;
    blend.dstAlpha = blend.dstColor;
    pipeline->setTargetBlends({blend});
    pipeline->setShaderStages({{QRhiShaderStage::Vertex, vertex}, {QRhiShaderStage::Fragment, fragment}});
    QRhiVertexInputLayout layout;
    layout.setBindings({{quint32(sizeof(video::QuadVertex))}});
    // These offsets must agree with video::QuadVertex and with the shader's input locations: four
    // floats first, then two more starting at byte 16.
    layout.setAttributes({{0, 0, QRhiVertexInputAttribute::Float4, 0},
                          {0, 1, QRhiVertexInputAttribute::Float2, 4 * sizeof(float)}});
    pipeline->setVertexInputLayout(layout);
    pipeline->setShaderResourceBindings(bindings);
    pipeline->setRenderPassDescriptor(descriptor);
    if (!pipeline->create()) {
        delete pipeline;
        return nullptr;
    }
    return pipeline;
}

// Windows let go of their resources first. finish() then waits for the device and completes
// pending read-backs, whose callbacks write into thumbnail entries and slots, so it has to come
// before those are deleted.
void RhiCompositor::releaseResources()
{
    for (const QPointer<RhiMonitorWindow> &window : std::as_const(d->windows)) {
        if (window)
            window->releaseResources();
    }
    if (d->rhi())
        d->rhi()->finish();
    d->staging.reset();
    d->video.releaseResources();
    d->yuv.releaseResources();
    const QList<QUuid> mixes = d->mixTargets.keys();
    for (const QUuid &key : mixes)
        releaseMixTarget(key);
    for (RhiThumbnailEntry *entry : std::as_const(d->thumbnails)) {
        delete entry->target;
        delete entry->texture;
        delete entry;
    }
    d->thumbnails.clear();
    for (RhiInputTexture &input : d->inputTextures) {
        // Bindings refer to the texture, so they go first; render targets below likewise go before
        // their textures.
        deleteRhiResource(input.bindings);
        deleteRhiResource(input.texture);
    }
    d->inputTextures.clear();
    deleteRhiResource(d->overPipeline);
    deleteRhiResource(d->additivePipeline);
    for (int bus = 0; bus < 2; ++bus) {
        deleteRhiResource(d->busTargets[bus]);
        deleteRhiResource(d->busTextures[bus]);
    }
    deleteRhiResource(d->renderPass);
    deleteRhiResource(d->defaultBindings);
    deleteRhiResource(d->vertexBuffer);
    deleteRhiResource(d->uniformBuffer);
    deleteRhiResource(d->dummyTexture);
    deleteRhiResource(d->sampler);
    for (RhiReadbackSlot &slot : d->readbacks)
        slot = RhiReadbackSlot();
    // The device goes last, since every object above was created by its QRhi.
    d->device.release();
}

QString RhiCompositor::name() const
{
    return QStringLiteral("GPU (QRhi %1)").arg(d->deviceDescription);
}

// The endFrame figures are running totals since the start, so a reader gets the mean by dividing:
// 30 ms over 20 frames is 1.5 ms each.
CompositorStats RhiCompositor::stats() const
{
    CompositorStats s;
    s.gpuMs = d->gpuMs;
    s.videoMemoryUsed = d->videoMemoryUsed;
    s.videoMemoryTotal = d->videoMemoryTotal;
    s.device = d->deviceDescription;
    s.endFrameMsTotal = d->endFrameMsTotal;
    s.endFrameCount = d->endFrameCount;
    return s;
}

// The video memory figures come from the adapter of a Direct3D device; these devices report none.
void RhiCompositor::refreshVideoMemory()
{
    // -1 stands for an unknown figure, as distinct from 0 bytes in use.
    d->videoMemoryUsed = -1;
    d->videoMemoryTotal = -1;
}

quint64 RhiCompositor::inputUploadCount(const QUuid &input) const
{
    return d->inputTextures.value(input).uploadCount;
}

bool RhiCompositor::hasInputTexture(const QUuid &input) const
{
    return d->inputTextures.value(input).texture != nullptr;
}

bool RhiCompositor::drawsYuvPlanes() const
{
    return d->yuv.isAvailable();
}

bool RhiCompositor::hasMixTarget(const QUuid &mix) const
{
    return d->mixTargets.contains(mix);
}

QRhi *RhiCompositor::rhi() const
{
    return d->rhi();
}

} // namespace kelm
