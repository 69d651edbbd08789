/*
 * Builds the pictures of a scene's inputs on the CPU: a source picture is shrunk to the render
 * size if need be, adjusted, then drawn with its background and layers. Each of these stages keeps
 * its results in tables, and a stage's serial goes into the key of the next, so a new source
 * picture leads to new results further on. The public calls first store the inputs, mirrored list
 * and render size that the recursive picture building reads. endFrame counts frames and drops
 * entries that have gone unused for too long.
 */
#include "render/video/cpupictures.h"

#include "render/framesource.h"
#include "render/video/lut3d.h"
#include "render/video/pixelsettingskey.h"
#include "render/video/positiongeometry.h"
#include "render/video/processpicture.h"
#include "render/video/solidpicture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <array>

namespace kelm::video {

namespace {

// Serials of computed pictures carry bit 62 so they never equal a source's serials.
constexpr quint64 computedSerialBit = quint64(1) << 62;

// Gives one time for each effect, in order, with an invalid time where there is no file, so the
// lists compare place by place. A file changed on disk thus makes the processed picture out of
// date.
QList<QDateTime> effectFileTimes(const QList<VideoEffect> &effects)
{
    QList<QDateTime> times;
    times.reserve(effects.size());
    for (const VideoEffect &effect : effects)
        times.append(effect.file.isEmpty() ? QDateTime() : QFileInfo(effect.file).lastModified());
    return times;
}

// Drops entries whose last use lies `limit` or more frames back.
template<typename Table>
void evictUnusedEntries(Table &table, quint64 frame, quint64 limit)
{
    for (auto it = table.begin(); it != table.end();) {
        // With a limit of 3, an entry last used in frame 10 survives at 12 and goes at 13. The
        // unsigned difference cannot wrap, as lastUsed is copied from the same rising count.
        if (frame - it->lastUsed >= limit)
            it = table.erase(it);
        else
            ++it;
    }
}

} // namespace

struct CpuPictures::Impl
{
    // Borrows its image from the frame source, a table entry or blank, and owns nothing. A null
    // image means there is no picture; endFrame may drop the entry behind it.
    struct PictureRef
    {
        const QImage *image = nullptr;
        quint64 serial = 0;
        QSize solid; // image is a stand-in for a uniform picture of this size
    };

    struct ScaledEntry
    {
        quint64 sourceSerial = 0;
        QSize size;
        QImage image;
        quint64 lastUsed = 0;
    };

    struct PixelEntry
    {
        quint64 sourceSerial = 0;
        quint64 matteSerial = 0;
        QList<QDateTime> effectTimes;
        SceneInput settings;
        bool lutPending = false;    // a LUT was still loading when the image was made
        quint64 lutGeneration = 0;  // the LUT load count before that processing
        QImage image;
        quint64 serial = 0;
        quint64 lastUsed = 0;
    };

    // A composed frame is reused only while all these fields match. The serials, slots and mirror
    // marks run in parallel, one for each drawn layer with the background first.
    struct FrameKey
    {
        quint64 baseSerial = 0;
        InputPosition position;
        QList<quint64> layerSerials;
        QList<VideoLayer> layerSlots;
        QByteArray mirrors;
        QSize renderSize;
        int aspectMode = 0;
        QRectF content;
        // Tells a background at the front of the lists from an ordinary first layer, which is
        // drawn above the base instead of below it.
        bool background = false;

        friend bool operator==(const FrameKey &, const FrameKey &) = default;
    };

    struct FrameEntry
    {
        FrameKey key;
        QImage image;
        quint64 serial = 0;
        quint64 lastUsed = 0;
    };

    struct Layer
    {
        PictureRef picture;
        VideoLayer slot;
        bool mirror = false;
    };

    explicit Impl(FrameSource &source) : frames(source) {}

    PictureRef sourcePicture(const QUuid &source);
    PictureRef picture(const QUuid &key, int depth);
    PictureRef processed(const QUuid &key, const SceneInput &entry, PictureRef base);

    FrameSource &frames;
    QHash<QUuid, ScaledEntry> scaled;
    QHash<QUuid, PixelEntry> pixels;
    // One table for each depth: an input may be composed with its own layers at one depth and
    // drawn without them at a deeper one, so the results must not replace each other.
    std::array<QHash<QUuid, FrameEntry>, 3> frameEntries;
    // Shared by processed and composed pictures, so no two of their results get the same serial.
    quint64 counter = 1;
    QHash<QUuid, SceneInput> inputs;
    QList<QUuid> mirrored;
    QSize renderSize;
    QSize targetSize;
    QImage blank;
    quint64 frameCount = 0; // frames ended so far; entry ages are counted in these
    bool waitForLuts = false;
};

CpuPictures::Impl::PictureRef CpuPictures::Impl::sourcePicture(const QUuid &source)
{
    const QImage &raw = frames.image(source);
    if (raw.isNull())
        return {};
    const quint64 serial = frames.serial(source);
    const QSize solid = frames.solidSize(source);
    const QSize size = solid.isEmpty() ? raw.size() : solid;
    // Up to 1% too large still passes unscaled: at 1920 x 1080 a picture of 1930 x 1085 is used as
    // it is, since the limits are 1939.2 and 1090.8.
    const bool fits = size.width() <= renderSize.width() * 1.01 && size.height() <= renderSize.height() * 1.01;
    // Smooth scaling keeps a uniform picture's colour: only the size it stands for shrinks.
    if (!solid.isEmpty())
        return {&raw, serial, fits ? solid : solid.scaled(renderSize, Qt::KeepAspectRatio)};
    if (fits)
        return {&raw, serial, {}};
    // There is one scaled copy for each source, so asking for another render size replaces it. The
    // use is noted before the check, so that hits keep the entry alive too.
    ScaledEntry &entry = scaled[source];
    entry.lastUsed = frameCount;
    if (entry.sourceSerial != serial || entry.size != renderSize || entry.image.isNull()) {
        entry.sourceSerial = serial;
        entry.size = renderSize;
        entry.image = raw.scaled(renderSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return {&entry.image, serial, {}};
}

// Recursion starts at depth 0 and adds one for each background or layer. The returned picture may
// be the bare source, the processed one or a composed frame, and only the last is sure to have the
// render size.
CpuPictures::Impl::PictureRef CpuPictures::Impl::picture(const QUuid &key, int depth)
{
    const auto found = inputs.constFind(key);
    const SceneInput *entry = found == inputs.cend() ? nullptr : &found.value();
    const QUuid source = entry && !entry->pictureSource.isNull() ? entry->pictureSource : key;
    PictureRef base = sourcePicture(source);
    if (!base.image) {
        // An input without a picture of its own is still drawn if it has layers or a background; a
        // transparent pixel then serves as its base, with a fixed serial so that it never looks
        // changed.
        if (!entry || (!entry->hasAssignedLayer() && entry->background.isNull()))
            return {};
        if (blank.isNull()) {
            blank = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
            blank.fill(Qt::transparent);
        }
        base = {&blank, 1, {}};
    }
    if (!entry)
        return base;
    // Adjusted before composing, so these settings do not touch the background or layers.
    if (entry->hasAdjustments())
        base = processed(key, *entry, base);

    // Depth 2 no longer composes: if A shows B and B shows C, C appears without its own layers.
    // This also ends the recursion when an input shows itself.
    const bool compose = depth <= 1 && (entry->hasAssignedLayer() || !entry->background.isNull());
    if (isIdentityPosition(entry->position) && entry->aspectMode == 0 && !compose)
        return base;

    QList<Layer> layers;
    bool backgroundAdded = false;
    if (compose && !entry->background.isNull()) {
        const PictureRef back = picture(entry->background, depth + 1);
        if (back.image) {
            VideoLayer slot;
            slot.input = entry->background;
            layers.append({back, slot, mirrored.contains(entry->background)});
            backgroundAdded = true;
        }
    }
    if (compose) {
        for (const VideoLayer &slot : entry->layers) {
            // Skipped layers stay out of the key, so changes to a hidden one cause no redraw.
            if (!slot.visible || slot.input.isNull())
                continue;
            const PictureRef layer = picture(slot.input, depth + 1);
            if (layer.image)
                layers.append({layer, slot, mirrored.contains(slot.input)});
        }
    }

    FrameKey frameKey;
    frameKey.baseSerial = base.serial;
    frameKey.position = entry->position;
    for (const Layer &layer : layers) {
        frameKey.layerSerials.append(layer.picture.serial);
        frameKey.layerSlots.append(layer.slot);
        frameKey.mirrors.append(layer.mirror ? '\1' : '\0');
    }
    frameKey.renderSize = renderSize;
    frameKey.aspectMode = entry->aspectMode;
    frameKey.content = frames.contentRect(source);
    frameKey.background = backgroundAdded;

    FrameEntry &frame = frameEntries[std::clamp(depth, 0, 2)][key];
    frame.lastUsed = frameCount;
    if (!frame.image.isNull() && frame.key == frameKey)
        return {&frame.image, frame.serial, {}};

    // The key is stored before drawing, and the fill is needed because a new QImage has undefined
    // contents.
    frame.key = frameKey;
    frame.image = QImage(renderSize, QImage::Format_ARGB32_Premultiplied);
    frame.image.fill(Qt::transparent);
    QPainter painter(&frame.image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const double aspect = renderSize.width() / double(std::max(renderSize.height(), 1));
    const QRectF content = entry->aspectMode != 0 ? frameKey.content : QRectF(0, 0, 1, 1);
    const QRectF box = aspectBox(entry->aspectMode, aspect);
    const QSize reference = targetSize.isEmpty() ? renderSize : targetSize;
    const QRectF full(0, 0, 1, 1);
    // Walks the layers from the bottom up: the background, if any, is entry 0 and goes below the
    // base, and the rest follow above it.
    int next = 0;
    if (backgroundAdded) {
        const Layer &back = layers.at(next++);
        drawPositioned(painter, *back.picture.image, back.slot.position, false, back.mirror, renderSize, reference,
                       full, full, back.picture.solid);
    }
    drawPositioned(painter, *base.image, entry->position, true, false, renderSize, reference, content, box,
                   base.solid);
    for (; next < layers.size(); ++next) {
        const Layer &layer = layers.at(next);
        drawPositioned(painter, *layer.picture.image, layer.slot.position, false, layer.mirror, renderSize,
                       reference, full, full, layer.picture.solid);
    }
    painter.end();
    // A fresh serial tells whatever uses this frame as a layer that it must draw again. Counter 5
    // gives 2^62 + 5.
    frame.serial = (counter++) | computedSerialBit;
    return {&frame.image, frame.serial, {}};
}

// Remakes the adjusted picture only when the base, matte, settings or effect files differ from the
// last time, or when a LUT it lacked may have arrived.
CpuPictures::Impl::PictureRef CpuPictures::Impl::processed(const QUuid &key, const SceneInput &entry,
                                                             PictureRef base)
{
    SceneInput settings = pixelSettingsKey(entry);
    PictureRef matte;
    if (!entry.key.keyFillInput.isNull())
        matte = sourcePicture(entry.key.keyFillInput);
    QList<QDateTime> times = effectFileTimes(entry.effects);
    PixelEntry &pixel = pixels[key];
    pixel.lastUsed = frameCount;
    const bool current = !pixel.image.isNull() && pixel.sourceSerial == base.serial
                         && pixel.matteSerial == matte.serial && pixel.settings == settings
                         && pixel.effectTimes == times
                         && (!pixel.lutPending || pixel.lutGeneration == lutLoadGeneration());
    if (!current) {
        pixel.sourceSerial = base.serial;
        pixel.matteSerial = matte.serial;
        pixel.settings = std::move(settings);
        pixel.effectTimes = std::move(times);
        // Read before processing, so a load that finishes meanwhile still changes the count and
        // leads to another try.
        pixel.lutGeneration = lutLoadGeneration();
        pixel.lutPending = false;
        ProcessOptions options;
        options.waitForLuts = waitForLuts;
        options.lutPending = &pixel.lutPending;
        // Processing reaches across pixels: a stand-in becomes the full picture it stands for.
        const auto whole = [](const PictureRef &ref) {
            return !ref.image ? QImage() : ref.solid.isEmpty() ? *ref.image : expandSolid(*ref.image, ref.solid);
        };
        // Uses the reduced settings that were compared above, so what is processed and what is
        // checked stay the same.
        pixel.image = processPicture(whole(base), pixel.settings, whole(matte), options);
        pixel.serial = (counter++) | computedSerialBit;
    }
    return {&pixel.image, pixel.serial, {}};
}

CpuPictures::CpuPictures(FrameSource &frames) : d(std::make_unique<Impl>(frames)) {}

CpuPictures::~CpuPictures() = default;

void CpuPictures::setTargetSize(QSize size)
{
    d->targetSize = size;
}

void CpuPictures::setWaitForLuts(bool wait)
{
    d->waitForLuts = wait;
}

void CpuPictures::endFrame()
{
    // Counted before evicting, so an entry used in the frame just ended has age 1.
    ++d->frameCount;
    evictUnusedEntries(d->scaled, d->frameCount, kEntryLifetimeFrames);
    evictUnusedEntries(d->pixels, d->frameCount, kEntryLifetimeFrames);
    for (auto &table : d->frameEntries)
        evictUnusedEntries(table, d->frameCount, kEntryLifetimeFrames);
}

int CpuPictures::entryCount() const
{
    int count = int(d->scaled.size() + d->pixels.size());
    for (const auto &table : d->frameEntries)
        count += int(table.size());
    return count;
}

// Returns a deep copy, or the expanded picture for a uniform one, so the caller's image does not
// depend on the tables. A key without an entry in inputs still gives its source picture; no
// picture at all gives a null image.
QImage CpuPictures::inputPicture(const QUuid &key, const QHash<QUuid, SceneInput> &inputs,
                                 const QList<QUuid> &mirrored, QSize renderSize)
{
    d->inputs = inputs;
    d->mirrored = mirrored;
    d->renderSize = renderSize;
    const Impl::PictureRef result = d->picture(key, 0);
    if (!result.image)
        return QImage();
    return result.solid.isEmpty() ? result.image->copy() : expandSolid(*result.image, result.solid);
}

// Hands out a borrowed pointer without copying, and null for a key that is not in inputs, in which
// case solid is left untouched. A non-empty solid means that the image stands for a uniform
// picture of that size.
const QImage *CpuPictures::scenePicture(const QUuid &key, const QHash<QUuid, SceneInput> &inputs,
                                        const QList<QUuid> &mirrored, QSize renderSize, QSize *solid)
{
    if (inputs.isEmpty() || !inputs.contains(key))
        return nullptr;
    d->inputs = inputs;
    d->mirrored = mirrored;
    d->renderSize = renderSize;
    const Impl::PictureRef result = d->picture(key, 0);
    if (solid)
        *solid = result.solid;
    return result.image;
}

} // namespace kelm::video
