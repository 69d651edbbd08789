/*
 * Draws one frame. render uploads the inputs, prepares sub-mix targets and processed pictures, and
 * turns the scenes into quads through buildCommands and addQuad. Only then does it record the
 * passes: sub-mixes first, then program, preview and thumbnails. Quads of every pass share one
 * vertex list, one uniform staging block and one count, all reset per frame and uploaded once
 * before the first of these passes. Read-backs go either through QRhi inside the frame or through
 * the staging object after it, and deliverReadbacks follows in both cases.
 */
#include "render/gpu/rhicompositor.h"

#include "render/gpu/rhicompositor_p.h"
#include "render/gpu/rhimonitorwindow.h"

#include <QElapsedTimer>
#include <cmath>

namespace kelm {

namespace {

// Clear colour of the bus, sub-mix and thumbnail passes: opaque black.
const QColor kPassClear(0, 0, 0, 255);

// The scene a sub-mix draws: its own main input and transition with its overlay entries.
Scene rhiSubMixScene(const Scene &program, const SceneSubMix &mix)
{
    Scene s;
    s.input = mix.input;
    s.target = mix.target;
    s.position = mix.position;
    s.effect = mix.effect;
    // A mix without overlay entries gets an empty list here. Scene fields that are not copied keep
    // their defaults.
    s.items = program.mixItems.value(mix.mix);
    s.mirroredInputs = program.mirroredInputs;
    return s;
}

} // namespace

// Tells the picture pipeline which texture and version stand behind a key. A sub-mix target wins
// over an input texture of the same key and carries no content rectangle or solid size. An unknown
// key yields a default Raw.
RhiVideo::Raw RhiCompositor::rawInput(const QUuid &key) const
{
    RhiVideo::Raw raw;
    const auto mix = d->mixTargets.constFind(key);
    if (mix != d->mixTargets.constEnd() && mix->texture) {
        raw.texture = mix->texture;
        raw.version = mix->serial;
        return raw;
    }
    const auto input = d->inputTextures.constFind(key);
    if (input != d->inputTextures.constEnd()) {
        raw.texture = input->texture;
        raw.version = input->serial;
        raw.content = d->source->contentRect(key);
        raw.size = d->source->solidSize(key);
    }
    return raw;
}

// The picture pipeline is told to forget the texture before it is deleted, so that it keeps no
// reference to it. Does nothing for an unknown key.
void RhiCompositor::releaseMixTarget(const QUuid &key)
{
    auto it = d->mixTargets.find(key);
    if (it == d->mixTargets.end())
        return;
    if (it->texture)
        d->video.forgetTexture(it->texture);
    delete it->bindings;
    delete it->target;
    delete it->texture;
    d->mixTargets.erase(it);
}

// Adds one quad to the frame's shared vertex and uniform data and appends the command that draws
// it. All checks come before the first write, so a refused quad returns false and uses up nothing.
// A non-null ownTarget names the sub-mix being drawn and also selects its row order.
bool RhiCompositor::addQuad(const video::Quad &quad, QSize target, DrawCommands &commands, const QUuid &ownTarget)
{
    if (d->uniformCount >= kMaxQuadsPerFrame || quad.opacity <= 0.0f)
        return false;
    // A sub-mix that shows itself would sample the texture it is drawing into.
    if (!ownTarget.isNull() && quad.input == ownTarget)
        return false;
    // Every texture sampled here has its picture's top row first: uploads, the picture pipeline's
    // targets and sub-mix targets (drawn with topRowFirst). Only the buses and thumbnails are not.
    const bool mixPass = !ownTarget.isNull();
    // Sources are tried from most to least processed: the picture pipeline's result, then a
    // sub-mix target, then the plain input texture. If none has bindings the quad is left out, and
    // whatever lies beneath it stays visible.
    QRhiShaderResourceBindings *bindings = nullptr;
    if (quad.input.isNull()) {
        bindings = d->defaultBindings;
    } else if (!(bindings = d->video.pictureBindings(quad.input))) {
        const auto mix = d->mixTargets.constFind(quad.input);
        if (mix != d->mixTargets.constEnd() && mix->bindings) {
            bindings = mix->bindings;
        } else {
            const auto input = d->inputTextures.constFind(quad.input);
            if (input != d->inputTextures.constEnd() && input->texture)
                bindings = input->bindings;
        }
    }
    if (!bindings)
        return false;

    DrawCommand command;
    command.scissor[2] = target.width();
    command.scissor[3] = target.height();
    if (!quad.clip.isNull()) {
        // Clips are fractions of the target with the origin at the top left. For 1920x1080, a clip
        // at (0.25, 0.5) sized 0.5 by 0.25 gives left 480, right 1440, top 540 and bottom 810. The
        // scissor is then 960x270 at x 480, with y = 1080 - 810 = 270, or y = 540 in a sub-mix
        // pass where rows count upwards. Rounding edges rather than sizes makes neighbouring clips
        // meet without a gap.
        const QRectF c = quad.clip.intersected(QRectF(0, 0, 1, 1));
        const int left = int(std::lround(c.left() * target.width()));
        const int right = int(std::lround(c.right() * target.width()));
        const int top = int(std::lround(c.top() * target.height()));
        const int bottom = int(std::lround(c.bottom() * target.height()));
        // A clip that rounds to no pixels, or lies outside the target, drops the quad.
        if (left >= right || top >= bottom)
            return false;
        command.scissor[0] = left;
        // The scissor counts from the framebuffer's first row, which holds the top in a mix pass.
        command.scissor[1] = mixPass && d->rhi()->isYUpInFramebuffer() ? top : target.height() - bottom;
        command.scissor[2] = right - left;
        command.scissor[3] = bottom - top;
    }
    command.bindings = bindings;
    command.additive = quad.mode == 1;
    // Both offsets are taken before anything is appended. Each accepted quad adds four vertices
    // and one block, so the third quad of the frame has firstVertex 8 and the block at twice the
    // stride.
    command.uniformOffset = d->uniformStride * quint32(d->uniformCount);
    command.firstVertex = quint32(d->vertices.size());

    video::QuadVertex v[4];
    video::writeQuadVertices(quad, false, v);
    for (const video::QuadVertex &vertex : v)
        d->vertices.append(vertex);
    d->writeUniforms(command.uniformOffset, quad.colour, quad.opacity, !quad.input.isNull(), mixPass);
    ++d->uniformCount;
    commands.append(command);
    return true;
}

// Keeps the order of the quads, which is the drawing order and so decides what covers what.
// Refused quads simply drop out.
RhiCompositor::DrawCommands RhiCompositor::buildCommands(const QList<video::Quad> &quads, QSize target,
                                                         const QUuid &ownTarget)
{
    DrawCommands commands;
    for (const video::Quad &quad : quads)
        addQuad(quad, target, commands, ownTarget);
    return commands;
}

void RhiCompositor::drawCommands(QRhiCommandBuffer *cb, const DrawCommands &commands, QSize target)
{
    // The viewport and scissor belong to a bound pipeline, so they follow it.
    const QRhiViewport viewport(0, 0, float(target.width()), float(target.height()));
    QRhiGraphicsPipeline *current = nullptr;
    // Runs of commands with the same blend mode share one pipeline bind. Commands are not sorted
    // by mode, as that would change the stacking.
    for (const DrawCommand &command : commands) {
        QRhiGraphicsPipeline *pipeline = command.additive ? d->additivePipeline : d->overPipeline;
        if (pipeline != current) {
            cb->setGraphicsPipeline(pipeline);
            cb->setViewport(viewport);
            current = pipeline;
        }
        cb->setScissor(QRhiScissor(command.scissor[0], command.scissor[1], command.scissor[2], command.scissor[3]));
        const QRhiCommandBuffer::DynamicOffset offset(0, command.uniformOffset);
        cb->setShaderResources(command.bindings, 1, &offset);
        const QRhiCommandBuffer::VertexInput input(d->vertexBuffer, 0);
        cb->setVertexInput(0, 1, &input);
        // All quads lie in one vertex buffer bound at offset 0; firstVertex selects the four that
        // form this strip.
        cb->draw(4, 1, command.firstVertex, 0);
    }
}

// Does nothing without a device, and gives up on the frame if QRhi cannot begin it. Passes cannot
// be altered once recorded, so all quads are collected before recording begins.
void RhiCompositor::render(const Scene &program, const Scene &preview, quint64 frame, qint64 ns)
{
    QRhi *rhi = d->rhi();
    if (!rhi)
        return;
    d->currentFrame = frame;
    if (d->staging && d->staging->isAvailable()) {
        // Copies started by earlier frames get a chance to finish here, before this frame looks
        // for a free read-back slot.
        d->staging->poll(false);
        deliverReadbacks();
    }

    QRhiCommandBuffer *cb = nullptr;
    if (rhi->beginOffscreenFrame(&cb) != QRhi::FrameOpSuccess)
        return;
    QRhiResourceUpdateBatch *batch = rhi->nextResourceUpdateBatch();

    uploadInputs(batch, neededInputs(program, preview));

    QSet<QUuid> listedMixes;
    for (const SceneSubMix &mix : program.subMixes)
        listedMixes.insert(mix.mix);
    // Works on a copy of the keys, because releaseMixTarget erases from the hash. Targets of mixes
    // no longer listed go before anything in this frame can refer to them.
    const QList<QUuid> heldMixes = d->mixTargets.keys();
    for (const QUuid &key : heldMixes) {
        if (!listedMixes.contains(key))
            releaseMixTarget(key);
    }
    for (const SceneSubMix &mix : program.subMixes) {
        // Targets are made on first use and kept while the mix stays listed. They must exist
        // before prepareFrame, which asks for them through rawInput.
        RhiMixTarget &target = d->mixTargets[mix.mix];
        if (!target.texture) {
            target.texture = rhi->newTexture(QRhiTexture::RGBA8, d->outputSize, 1,
                                             QRhiTexture::RenderTarget | QRhiTexture::MipMapped
                                                 | QRhiTexture::UsedWithGenerateMips);
            if (target.texture->create()) {
                target.target = rhi->newTextureRenderTarget({QRhiColorAttachment(target.texture)});
                target.target->setRenderPassDescriptor(d->renderPass);
                target.target->create();
                target.bindings = createRhiQuadBindings(rhi, d->uniformBuffer, target.texture, d->sampler);
            }
        }
        // A sub-mix is redrawn every frame, so it gets a new serial every frame; readers that
        // compare versions then treat its picture as changed.
        target.serial = d->mixSerial++;
    }

    // Joins the inputs of both scenes. Where both list a key, the program's settings win, so the
    // preview shows that input as the program does.
    QHash<QUuid, SceneInput> videoInputs = program.inputs;
    for (auto it = preview.inputs.cbegin(); it != preview.inputs.cend(); ++it) {
        if (!videoInputs.contains(it.key()))
            videoInputs.insert(it.key(), it.value());
    }
    // Has to run before any quad is built, since addQuad asks the picture pipeline for the
    // bindings of its results.
    d->video.prepareFrame(batch, videoInputs, program.mirroredInputs,
                          [this](const QUuid &key) { return rawInput(key); }, d->outputSize);

    d->vertices.clear();
    // Sized for the full quad limit up front, so writeUniforms can write at any accepted quad's
    // offset without the storage moving.
    d->uniformStaging.resize(qsizetype(d->uniformStride) * kMaxQuadsPerFrame);
    d->uniformCount = 0;
    // The lower bound of 1 keeps an empty output height from dividing by zero.
    const double aspect = double(d->outputSize.width()) / std::max(d->outputSize.height(), 1);

    // Program and preview take their quads from the shared limit first, then the sub-mixes, then
    // the thumbnails, so in a crowded frame the thumbnails are the first to go without.
    const DrawCommands programCommands = buildCommands(video::sceneQuads(program, aspect), d->outputSize);
    const DrawCommands previewCommands = buildCommands(video::sceneQuads(preview, aspect), d->outputSize);
    QList<RhiMixPass> mixPasses;
    for (const SceneSubMix &mix : program.subMixes) {
        RhiMixPass pass;
        pass.target = d->mixTargets.value(mix.mix);
        pass.commands = buildCommands(video::sceneQuads(rhiSubMixScene(program, mix), aspect), d->outputSize, mix.mix);
        mixPasses.append(pass);
    }
    QList<RhiThumbnailPass> thumbnailPasses;
    // Thumbnails are looked at only when the frame number is a multiple of six: at 60 frames a
    // second, ten times a second.
    if (!d->thumbnailSize.isEmpty() && frame % 6 == 0) {
        for (auto it = d->inputTextures.cbegin(); it != d->inputTextures.cend(); ++it) {
            if (!it->texture)
                continue;
            const QUuid key = it.key();
            RhiThumbnailEntry *&entry = d->thumbnails[key];
            if (!entry) {
                entry = new RhiThumbnailEntry;
                entry->texture = rhi->newTexture(QRhiTexture::RGBA8, d->thumbnailSize, 1,
                                                 QRhiTexture::RenderTarget | QRhiTexture::UsedAsTransferSource);
                entry->texture->create();
                entry->target = rhi->newTextureRenderTarget({QRhiColorAttachment(entry->texture)});
                entry->target->setRenderPassDescriptor(d->renderPass);
                entry->target->create();
                // The callback keeps the entry's own pointer, because the local reference points
                // into the hash and ends with this loop step. The entry holds the result that QRhi
                // fills in, so it must outlive the read-back.
                RhiThumbnailEntry *self = entry;
                entry->result.completed = [this, self] {
                    const QRhiReadbackResult &r = self->result;
                    if (!r.data.isEmpty()) {
                        QImage wrapped(reinterpret_cast<const uchar *>(r.data.constData()), r.pixelSize.width(),
                                       r.pixelSize.height(), r.pixelSize.width() * 4,
                                       QImage::Format_RGBA8888_Premultiplied);
                        // The wrapped image only borrows the read-back's bytes, so both branches
                        // make a copy that owns its pixels. Rows that arrive bottom first are
                        // turned over.
                        self->picture = d->rhi()->isYUpInFramebuffer() ? wrapped.mirrored() : wrapped.copy();
                    }
                    self->waiting = false;
                    ++d->thumbnailCounter;
                };
            }
            const bool mirrored = program.mirroredInputs.contains(key);
            // Uses the version of whatever picture addQuad would prefer: the processed one, else
            // the sub-mix, else the uploaded input. Version 0 means there is no processed picture.
            quint64 version = d->video.pictureVersion(key);
            if (version == 0)
                version = d->mixTargets.contains(key) ? d->mixTargets.value(key).serial : it->serial;
            // An entry still being read back is left alone, as its texture and result are in use.
            // An unchanged picture is redrawn only if its mirroring changed.
            if (entry->waiting || (version == entry->version && mirrored == entry->mirrored))
                continue;
            video::Quad quad = video::quadFromRect(QRectF(0, 0, 1, 1));
            quad.input = key;
            if (mirrored) {
                // Points hold four corners of three values each. Swapping values 0 to 2 with 3 to
                // 5, and 6 to 8 with 9 to 11, exchanges the corners in pairs and so mirrors the
                // picture without touching the texture.
                std::swap_ranges(quad.points.begin(), quad.points.begin() + 3, quad.points.begin() + 3);
                std::swap_ranges(quad.points.begin() + 6, quad.points.begin() + 9, quad.points.begin() + 9);
            }
            RhiThumbnailPass pass;
            pass.entry = entry;
            // The version is noted only when the quad was accepted, so a thumbnail turned away by
            // the quad limit is tried again at its next turn.
            if (addQuad(quad, d->thumbnailSize, pass.commands)) {
                entry->version = version;
                entry->mirrored = mirrored;
                thumbnailPasses.append(pass);
            }
        }
    }

    if (!d->vertices.isEmpty())
        batch->updateDynamicBuffer(d->vertexBuffer, 0, quint32(d->vertices.size() * sizeof(video::QuadVertex)),
                                   d->vertices.constData());
    if (d->uniformCount > 0)
        batch->updateDynamicBuffer(d->uniformBuffer, 0, d->uniformStride * quint32(d->uniformCount),
                                   d->uniformStaging.constData());
    // One upload carries the data of every pass. It has to be recorded outside a pass and ahead of
    // the draws that read it, and the two recordPasses calls below also need to stand outside, as
    // QRhi passes do not nest.
    cb->resourceUpdate(batch);
    d->yuv.recordPasses(cb);
    d->video.recordPasses(cb);

    // Sub-mixes are drawn before the buses because the bus quads sample them. The mip levels are
    // rebuilt as each pass ends, so a mix shown at reduced size is filtered from the new picture.
    for (const RhiMixPass &pass : std::as_const(mixPasses)) {
        // A mix whose texture could not be created has no render target to draw into.
        if (!pass.target.target)
            continue;
        cb->beginPass(pass.target.target, kPassClear, {1.0f, 0});
        drawCommands(cb, pass.commands, d->outputSize);
        QRhiResourceUpdateBatch *mips = rhi->nextResourceUpdateBatch();
        mips->generateMips(pass.target.texture);
        cb->endPass(mips);
    }

    cb->beginPass(d->busTargets[0], kPassClear, {1.0f, 0});
    drawCommands(cb, programCommands, d->outputSize);
    QRhiResourceUpdateBatch *programEnd = rhi->nextResourceUpdateBatch();
    programEnd->generateMips(d->busTextures[0]);
    int slotTaken = -1;
    // Without a frame callback the program is not read back at all. If every slot is still
    // waiting, this frame is drawn but not handed to the sinks, rather than holding up rendering.
    if (d->frameCallback) {
        for (int i = 0; i < kReadbackSlots; ++i) {
            if (!d->readbacks[i].waiting) {
                slotTaken = i;
                break;
            }
        }
        if (slotTaken >= 0) {
            RhiReadbackSlot &slot = d->readbacks[slotTaken];
            slot.waiting = true;
            slot.finished = false;
            slot.frame = frame;
            slot.ns = ns;
            // With staging available the slot is only reserved here; the copy itself starts after
            // the frame has ended.
            if (!(d->staging && d->staging->isAvailable())) {
                slot.result = QRhiReadbackResult();
                // The callback refers to the slot in place, so the slot must stay where it is
                // until the read-back completes.
                slot.result.completed = [&slot] { slot.finished = true; };
                programEnd->readBackTexture(QRhiReadbackDescription(d->busTextures[0]), &slot.result);
            }
        }
    }
    cb->endPass(programEnd);

    cb->beginPass(d->busTargets[1], kPassClear, {1.0f, 0});
    drawCommands(cb, previewCommands, d->outputSize);
    QRhiResourceUpdateBatch *previewEnd = rhi->nextResourceUpdateBatch();
    previewEnd->generateMips(d->busTextures[1]);
    cb->endPass(previewEnd);

    const bool staged = d->staging && d->staging->isAvailable();
    for (const RhiThumbnailPass &pass : std::as_const(thumbnailPasses)) {
        cb->beginPass(pass.entry->target, kPassClear, {1.0f, 0});
        drawCommands(cb, pass.commands, d->thumbnailSize);
        pass.entry->waiting = true;
        QRhiResourceUpdateBatch *end = nullptr;
        if (!staged) {
            end = rhi->nextResourceUpdateBatch();
            end->readBackTexture(QRhiReadbackDescription(pass.entry->texture), &pass.entry->result);
        }
        cb->endPass(end);
    }

    QElapsedTimer endTimer;
    endTimer.start();
    // Submits the frame. An offscreen QRhi frame has completed its read-backs by the time this
    // returns, so without staging the deliverReadbacks call below can already find this frame's
    // picture. The time measured is that of this call alone, not of the recording.
    rhi->endOffscreenFrame();
    d->endFrameMsTotal += double(endTimer.nsecsElapsed()) / 1000000.0;
    ++d->endFrameCount;

    if (staged) {
        if (slotTaken >= 0) {
            RhiReadbackSlot &slot = d->readbacks[slotTaken];
            const bool started = d->staging->copyTexture(d->busTextures[0], [&slot](QByteArray bytes, QSize size) {
                slot.result.data = bytes;
                slot.result.pixelSize = size;
                slot.finished = true;
            });
            // No callback will come for a copy that did not start, so the slot is freed at once
            // for the next frame.
            if (!started)
                slot.waiting = false;
        }
        // The callback may run in a later frame, when the entry may have been deleted or replaced.
        // It therefore looks the entry up by key and compares the generation instead of keeping a
        // pointer.
        const quint64 generation = d->thumbnailGeneration;
        for (const RhiThumbnailPass &pass : std::as_const(thumbnailPasses)) {
            const QUuid key = d->thumbnails.key(pass.entry);
            const bool started = d->staging->copyTexture(pass.entry->texture, [this, key, generation](QByteArray bytes, QSize size) {
                RhiThumbnailEntry *entry = d->thumbnails.value(key);
                if (!entry || generation != d->thumbnailGeneration || bytes.isEmpty())
                    return;
                QImage wrapped(reinterpret_cast<const uchar *>(bytes.constData()), size.width(), size.height(),
                               size.width() * 4, QImage::Format_RGBA8888_Premultiplied);
                entry->picture = wrapped.copy();
                entry->waiting = false;
                ++d->thumbnailCounter;
            });
            if (!started)
                pass.entry->waiting = false;
        }
    }
    // GPU timestamps are not offered by this Qt; gpuMs keeps its -1.
    deliverReadbacks();
    // The memory figures are refreshed at most about once a second, not on every frame.
    if (d->memoryTimer.elapsed() > 1000) {
        d->memoryTimer.restart();
        refreshVideoMemory();
    }
}

} // namespace kelm
