/*
 * Works out the final picture of one input. inputPicture takes the raw texture, has it processed
 * if there are adjustments, and resolves the background and layers by calling itself. If position,
 * aspect or layers ask for it, drawPicture then stacks everything into a cached target of output
 * size. The cache entry remembers all it was drawn from, so an unchanged input adds no pass and
 * keeps its version.
 */
#include "render/gpu/rhivideo.h"

#include "render/gpu/rhivideo_state.h"
#include "render/video/positiongeometry.h"

#include <cmath>

namespace kelm {

namespace {

bool videoSameLayerRecord(const VideoLayer &a, const VideoLayer &b)
{
    return a == b;
}

// Order counts: the same layers in another order stack differently and must be drawn again.
bool videoSameLayerRecords(const QList<VideoLayer> &a, const QList<VideoLayer> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!videoSameLayerRecord(a.at(i), b.at(i)))
            return false;
    return true;
}

// qFuzzyCompare is relative and fails next to zero: 0 and 1e-14 differ, while 1 and 1 + 1e-14 are
// equal. Hence the added 1.
bool videoFuzzySameRect(const QRectF &a, const QRectF &b)
{
    return qFuzzyCompare(a.left() + 1, b.left() + 1) && qFuzzyCompare(a.top() + 1, b.top() + 1)
           && qFuzzyCompare(a.width() + 1, b.width() + 1) && qFuzzyCompare(a.height() + 1, b.height() + 1);
}

// Decides whether a cached composite still fits. The two arrays must list the same fields in the
// same order; a position field left out would not trigger a redraw when it changes.
bool videoFuzzySamePosition(const InputPosition &a, const InputPosition &b)
{
    const double as[] = {a.zoomX, a.zoomY, a.panX, a.panY, a.rotateX, a.rotateY, a.rotateZ, a.rotateOriginX,
                         a.rotateOriginY, a.cropX1, a.cropY1, a.cropX2, a.cropY2, a.borderThickness, a.borderRadius};
    const double bs[] = {b.zoomX, b.zoomY, b.panX, b.panY, b.rotateX, b.rotateY, b.rotateZ, b.rotateOriginX,
                         b.rotateOriginY, b.cropX1, b.cropY1, b.cropX2, b.cropY2, b.borderThickness, b.borderRadius};
    for (std::size_t i = 0; i < std::size(as); ++i)
        if (!qFuzzyCompare(as[i] + 1, bs[i] + 1))
            return false;
    return a.crop == b.crop && a.sourceRotation == b.sourceRotation && a.border == b.border
           && a.borderColour == b.borderColour;
}

// A resolved picture with the record it came from; the record supplies the position for drawing
// and is kept for the next cache comparison.
struct VideoComposeLayer
{
    RhiVideo::Picture picture;
    VideoLayer slot;
    bool mirror = false;
};

} // namespace

// Returns an empty picture if there is nothing to show. Scene inputs start at depth 0, their
// layers are built at 1 and the layers of those at 2, where composing stops; this also ends the
// recursion when an input is layered onto itself. Nested calls add their passes first.
RhiVideo::Picture RhiVideo::inputPicture(const QUuid &key, int depth)
{
    const auto found = d->inputs->constFind(key);
    const SceneInput *input = found == d->inputs->cend() ? nullptr : &*found;
    const QUuid rawKey = input && !input->pictureSource.isNull() ? input->pictureSource : key;
    Raw raw = d->raw(rawKey);
    if (!raw.texture) {
        if (!input || (!input->hasAssignedLayer() && input->background.isNull()))
            return {};
        // With no picture of its own, an input that has layers or a background starts from the
        // transparent texture, so those still appear. Its content stays the same, hence the
        // constant version.
        raw = {d->transparentTexture, 1, QRectF(0, 0, 1, 1), {}};
    }
    // A key without scene settings has nothing to apply.
    if (!input)
        return {raw.texture, raw.version, false};

    const Picture own = input->hasAdjustments() ? processPass(key, *input, raw) : Picture{raw.texture, raw.version, false};
    const bool composeLayers = depth <= 1 && (input->hasAssignedLayer() || !input->background.isNull());
    // Nothing to move, fit or stack, so the extra pass and target are saved.
    if (isIdentityPosition(input->position) && input->aspectMode == 0 && !composeLayers)
        return own;

    QList<VideoComposeLayer> layers;
    bool hasBackground = false;
    if (composeLayers) {
        if (!input->background.isNull()) {
            const Picture background = inputPicture(input->background, depth + 1);
            if (background.texture) {
                VideoLayer slot;
                slot.input = input->background;
                slot.visible = true;
                slot.position = defaultLayerPosition();
                layers.append({background, slot, d->mirrored->contains(input->background)});
                hasBackground = true;
            }
        }
        for (const VideoLayer &slot : input->layers) {
            if (!slot.visible || slot.input.isNull())
                continue;
            const Picture picture = inputPicture(slot.input, depth + 1);
            // A layer without a picture is left out of the list; once its picture arrives the
            // version list grows and the composite is redrawn.
            if (picture.texture)
                layers.append({picture, slot, d->mirrored->contains(slot.input)});
        }
    }

    // Kept apart by depth because the same input can look different at each: at depth 2 it is
    // drawn without its layers.
    CompositeEntry *&slot = d->composites[std::clamp(depth, 0, kVideoCompositeDepths - 1)][key];
    if (!slot)
        slot = new CompositeEntry;
    CompositeEntry &entry = *slot;
    entry.lastUse = d->frameCounter;
    QRhiTexture *before = entry.target.texture;
    // Has to be read before ensureTarget, which replaces a target of another size; afterwards the
    // sizes always match and the lost content would go unnoticed.
    const bool sameSize = before && before->pixelSize() == d->outputSize;
    // Without a target the input falls back to its picture without position and layers.
    if (!ensureTarget(entry.target, d->outputSize))
        return own;

    QList<quint64> layerVersions;
    QList<VideoLayer> layerRecords;
    QByteArray mirrorFlags;
    for (const VideoComposeLayer &layer : std::as_const(layers)) {
        layerVersions.append(layer.picture.version);
        layerRecords.append(layer.slot);
        mirrorFlags.append(layer.mirror ? 1 : 0);
    }
    // Version 0 marks an entry that was never drawn or that forgetTexture made stale. On a match
    // the old version is returned, so users of the picture see no change.
    if (entry.version != 0 && sameSize && entry.sourceTexture == own.texture && entry.sourceVersion == own.version
        && videoFuzzySamePosition(entry.position, input->position) && entry.layerVersions == layerVersions
        && videoSameLayerRecords(entry.layerRecords, layerRecords) && entry.mirrorFlags == mirrorFlags
        && entry.aspectMode == input->aspectMode && videoFuzzySameRect(entry.content, raw.content)
        && entry.hasBackground == hasBackground)
        return {entry.target.texture, entry.version, true};

    Pass pass{entry.target.renderTarget, d->layerPipeline, d->outputSize, {}, entry.target.texture};
    // Width over height, 1920 by 1080 giving about 1.78; a height below 2 counts as 1, so there is
    // no division by zero.
    const double aspect = double(d->outputSize.width()) / std::max(d->outputSize.height() < 2 ? 1 : d->outputSize.height(), 1);
    // Blending stacks in draw order: background, the input's own picture, then the layers as
    // listed.
    qsizetype next = 0;
    if (hasBackground) {
        const VideoComposeLayer &background = layers.at(next++);
        drawPicture(pass, background.picture.texture, background.slot.position, false, background.mirror,
                    input->aspectMode, raw.content, aspect);
    }
    drawPicture(pass, own.texture, input->position, true, false, input->aspectMode, raw.content, aspect);
    for (; next < layers.size(); ++next) {
        const VideoComposeLayer &layer = layers.at(next);
        drawPicture(pass, layer.picture.texture, layer.slot.position, false, layer.mirror, input->aspectMode,
                    raw.content, aspect);
    }
    // Added after the nested inputPicture and processPass calls, so the pictures sampled here are
    // rendered earlier.
    d->passes.append(pass);

    entry.sourceTexture = own.texture;
    entry.sourceVersion = own.version;
    entry.position = input->position;
    entry.layerVersions = layerVersions;
    entry.layerRecords = layerRecords;
    entry.mirrorFlags = mirrorFlags;
    entry.aspectMode = input->aspectMode;
    entry.content = raw.content;
    entry.hasBackground = hasBackground;
    entry.version = nextVersion();
    return {entry.target.texture, entry.version, true};
}

// Turns a position into corners and a source rectangle and adds one quad. Aspect mode and content
// rectangle affect only the input's own picture, borders only layers and the background.
void RhiVideo::drawPicture(Pass &pass, QRhiTexture *texture, const InputPosition &position, bool ownPicture,
                           bool mirror, int aspectMode, const QRectF &content, double aspect)
{
    const QRectF pictureContent = ownPicture && aspectMode != 0 ? content : QRectF(0, 0, 1, 1);
    const QRectF box = ownPicture ? video::aspectBox(aspectMode, aspect) : QRectF(0, 0, 1, 1);
    const video::PositionCorners geometry = video::positionCorners(position, aspect, ownPicture, pictureContent, box);
    std::array<float, 12> corners = geometry.points;
    // Swaps left and right corners, three floats each, while the texture coordinates stay put,
    // which flips the picture in place.
    if (mirror) {
        for (int i = 0; i < 3; ++i) {
            std::swap(corners[i], corners[3 + i]);
            std::swap(corners[6 + i], corners[9 + i]);
        }
    }
    Vectors p{};
    p[0] = 1.0f;
    const bool decorated = !ownPicture && position.border
                           && (position.borderThickness > 0 || position.borderRadius > 0);
    if (decorated) {
        const float w = float(d->outputSize.width()), h = float(d->outputSize.height());
        const QRectF &t = geometry.source;
        const float a = float(position.borderColour.alphaF());
        p[1] = float(position.borderRadius);
        p[2] = float(position.borderThickness);
        p[3] = 1.0f;
        // The source rectangle in output pixels: a left edge of 0.25 at a width of 1920 gives 480.
        p[4] = float(t.left()) * w;
        p[5] = float(t.top()) * h;
        p[6] = float(t.right()) * w;
        p[7] = float(t.bottom()) * h;
        // Premultiplied to suit the layer pipeline's blending: full red at alpha 0.5 is passed as
        // 0.5.
        p[8] = float(position.borderColour.redF()) * a;
        p[9] = float(position.borderColour.greenF()) * a;
        p[10] = float(position.borderColour.blueF()) * a;
        p[11] = a;
        p[12] = w;
        p[13] = h;
    }
    addQuad(pass, bindingsFor(texture, d->dummyTexture), corners, geometry.source, p);
}

} // namespace kelm
