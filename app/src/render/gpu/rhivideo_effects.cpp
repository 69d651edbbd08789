/*
 * Applies an input's effects and masks and loads the image files they use. runEffects turns each
 * enabled effect, and then each mask, into one or two passes. effectPass bounces the picture
 * between the two targets of the process state, with current naming the one that holds the latest
 * result. imageTexture has to load the files beforehand, because runEffects only looks them up.
 */
#include "render/gpu/rhivideo.h"

#include "render/gpu/rhivideo_state.h"
#include "render/gpu/videolutgrid.h"
#include "render/renderlog.h"
#include "render/video/pictureblur.h"
#include "render/video/lut3d.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <cmath>

namespace kelm {

namespace {

// Sent to the effect shader as the first parameter float, so these numbers have to agree with the
// ones it tests for.
enum VideoEffectShaderMode {
    VideoBlurHorizontal = 0,
    VideoBlurVertical = 1,
    VideoLutMode = 2,
    VideoAlphaMaskMode = 3,
    VideoMosaicMode = 4,
    VideoFillMode = 5
};

void setEffectVector(RhiVideo::Vectors &p, int index, float x, float y, float z, float w)
{
    p[index * 4] = x;
    p[index * 4 + 1] = y;
    p[index * 4 + 2] = z;
    p[index * 4 + 3] = w;
}

// The tap step grows with sigma so 33 taps always span about 3 sigma; coarser mip levels
// are read to match.
void videoBlurStepAndLevel(double sigma, float &step, float &lod)
{
    // 0.0625 is 1/16, for 16 taps on each side. Sigma 32 gives step 6 and level about 2.08; sigma
    // 4 would give 0.75, which is raised to 1 and level 0.
    step = float(std::max(sigma * 3 * 0.0625, 1.0));
    lod = float(std::max(std::log2(double(step)) - 0.5, 0.0));
}

} // namespace

// Reads the current target and writes the other, as a pass cannot sample the texture it renders
// to. If the frame has no quad left it returns false with current unchanged, so the picture stays
// whole and only this step is missing.
bool RhiVideo::effectPass(ProcessState &state, int &current, QSize size, QRhiTexture *aux, const Vectors &p)
{
    Target &scratch = state.targets[1 - current];
    Pass pass{scratch.renderTarget, d->effectPipeline, size, {}, scratch.texture};
    if (!addQuad(pass, bindingsFor(state.targets[current].texture, aux ? aux : d->dummyTexture),
                 kVideoFullTargetCorners, QRectF(0, 0, 1, 1), p))
        return false;
    d->passes.append(pass);
    current = 1 - current;
    return true;
}

bool RhiVideo::maskPass(ProcessState &state, int &current, QSize size, const Vectors &p)
{
    return effectPass(state, current, size, nullptr, p);
}

// current goes in as the target holding the picture and comes out as the one holding the result.
// Effects run in list order, each on the output of the one before; masks come last and so cover
// the finished picture.
void RhiVideo::runEffects(const SceneInput &input, ProcessState &state, int &current, QSize size)
{
    const float texelW = 1.0f / float(std::max(size.width(), 1));
    const float texelH = 1.0f / float(std::max(size.height(), 1));
    for (qsizetype i = 0; i < input.effects.size(); ++i) {
        const VideoEffect &effect = input.effects.at(i);
        if (!effect.enabled)
            continue;
        Vectors p{};
        setEffectVector(p, 1, float(effect.cropX1), float(effect.cropY1), float(effect.cropX2), float(effect.cropY2));
        const float strength = float(std::clamp(effect.strength, 0.0, 1.0));
        if (effect.type == 0) {
            const double sigma = video::blurSigma(effect.strength, size.height());
            // A blur this small is skipped, which saves two passes.
            if (sigma < 0.3)
                continue;
            float step = 1, lod = 0;
            videoBlurStepAndLevel(sigma, step, lod);
            setEffectVector(p, 2, float(sigma), step, lod, 0);
            // Blurring along one axis at a time takes 33 + 33 taps a pixel instead of 33 * 33 =
            // 1089. Only the first vector differs between the passes.
            for (const VideoEffectShaderMode mode : {VideoBlurHorizontal, VideoBlurVertical}) {
                setEffectVector(p, 0, float(mode), texelW, texelH, strength);
                effectPass(state, current, size, nullptr, p);
            }
            continue;
        }
        // The index counts disabled effects too, so the version list has to run parallel to
        // input.effects.
        if (state.effectImageVersions.value(i) == 0)
            continue;
        const ImageEntry *image = d->images.value(effect.file);
        if (!image || !image->texture)
            continue;
        const bool lut = effect.type == 1;
        setEffectVector(p, 0, float(lut ? VideoLutMode : VideoAlphaMaskMode), texelW, texelH, strength);
        // The shader needs the table size and the tile layout to find a slice in the folded image.
        if (lut)
            setEffectVector(p, 3, float(image->lutSize), 0, float(image->lutTilesPerRow), float(image->lutTileRows));
        effectPass(state, current, size, image->texture, p);
    }

    // Mask amounts are meant for a picture 1080 lines high, so a mask looks alike at any size: an
    // amount of 20 becomes 40 at 2160 lines.
    const double scale = size.height() / 1080.0;
    for (const SceneMask &mask : input.masks) {
        // Limits the mask to the picture; one that lies wholly outside costs no pass.
        const QRectF r = mask.rect.intersected(QRectF(0, 0, 1, 1));
        if (r.isEmpty())
            continue;
        Vectors p{};
        setEffectVector(p, 1, float(r.left()), float(r.top()), float(r.right()), float(r.bottom()));
        setEffectVector(p, 3, 0, mask.ellipse ? 1.0f : 0.0f, 0, 0);
        if (mask.style == 0) {
            const double sigma = scale * mask.amount;
            if (sigma < 0.3)
                continue;
            float step = 1, lod = 0;
            videoBlurStepAndLevel(sigma, step, lod);
            setEffectVector(p, 2, float(sigma), step, lod, 0);
            for (const VideoEffectShaderMode mode : {VideoBlurHorizontal, VideoBlurVertical}) {
                setEffectVector(p, 0, float(mode), texelW, texelH, 0);
                maskPass(state, current, size, p);
            }
        } else if (mask.style == 1) {
            // Whole pixels, at least 2. An amount of 24 at 720 lines gives a block of 16 and mip
            // level 3.5.
            const double block = std::max(double(std::lround(scale * mask.amount)), 2.0);
            setEffectVector(p, 0, float(VideoMosaicMode), texelW, texelH, 0);
            setEffectVector(p, 2, float(block), 0, float(std::max(std::log2(block) - 0.5, 0.0)), 0);
            maskPass(state, current, size, p);
        } else {
            // Every style other than 0 and 1 ends here as a fill with premultiplied colour.
            const float a = float(mask.colour.alphaF());
            setEffectVector(p, 0, float(VideoFillMode), texelW, texelH, 0);
            setEffectVector(p, 4, float(mask.colour.redF()) * a, float(mask.colour.greenF()) * a,
                            float(mask.colour.blueF()) * a, a);
            maskPass(state, current, size, p);
        }
    }
}

// Returns the entry for a file, or null if it has no usable texture. Uploads go into the batch of
// the current frame, so it may be called only while prepareFrame runs. The cache keeps ownership.
RhiVideo::ImageEntry *RhiVideo::imageTexture(const QString &path, bool lut)
{
    if (path.isEmpty())
        return nullptr;
    ImageEntry *&slot = d->images[path];
    if (!slot)
        slot = new ImageEntry;
    ImageEntry &entry = *slot;
    // The file is looked at once per frame: passes recorded earlier in this frame may already
    // sample the texture, so a change seen later must wait for the next frame.
    const bool seenThisFrame = entry.version != 0 && entry.lastUse == d->frameCounter;
    entry.lastUse = d->frameCounter;
    if (seenThisFrame)
        return entry.texture ? &entry : nullptr;
    // A missing file has an invalid time, which compares equal from frame to frame; when the file
    // appears the time differs and it is loaded.
    const QDateTime fileTime = QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
    if (entry.version != 0 && entry.fileTime == fileTime)
        return entry.texture ? &entry : nullptr;

    if (entry.texture) {
        dropBindings(entry.texture);
        delete entry.texture;
        entry.texture = nullptr;
    }
    // Time and version are stored before loading, so a file that fails is not read again until its
    // time changes.
    entry.fileTime = fileTime;
    entry.version = nextVersion();
    entry.lutSize = 0;
    entry.lutTilesPerRow = 0;
    entry.lutTileRows = 0;

    QImage image;
    if (lut) {
        const video::Lut3D table = video::loadLut(path, nullptr);
        // A strip wider than the device allows is folded into rows of slices instead of failing.
        const video::LutGrid grid = video::lutGridImage(video::lutStripImage(table), table.size,
                                                        d->rhi->resourceLimit(QRhi::TextureSizeMax));
        if (table.isValid() && grid.image.isNull())
            qCWarning(lcRenderLut,
                      "LUT %s has %d entries a side, too many for a %d-pixel texture; the effect is left out",
                      qPrintable(path), table.size, d->rhi->resourceLimit(QRhi::TextureSizeMax));
        image = grid.image;
        entry.lutSize = table.size;
        entry.lutTilesPerRow = grid.tilesPerRow;
        entry.lutTileRows = grid.rows;
    } else {
        QImageReader reader(path);
        image = reader.read().convertToFormat(QImage::Format_RGBA8888);
    }
    // Covers an unreadable image as well as a table that is invalid or does not fit; the entry
    // stays, without a texture.
    if (image.isNull())
        return nullptr;
    QRhiTexture *texture = d->rhi->newTexture(QRhiTexture::RGBA8, image.size());
    if (!texture->create()) {
        delete texture;
        return nullptr;
    }
    // Set only once the texture exists, so a failed create leaves the entry empty.
    entry.texture = texture;
    d->batch->uploadTexture(texture, image);
    return &entry;
}

} // namespace kelm
