/*
 * Works out which inputs the two scenes need and brings the device textures up to date with the
 * frame source. neededInputs() follows references from both scenes until no new key turns up.
 * uploadInputs() takes such a set, drops textures whose key has left the source, then uploads
 * inputs whose serial changed. The serial kept with a texture is that of the picture last recorded
 * for upload, so a skipped or failed input still compares as changed at the next call.
 */
#include "render/gpu/rhicompositor.h"

#include "render/gpu/rhicompositor_p.h"

namespace kelm {

namespace {

// VASK_UPLOAD_ALL_INPUTS=1 turns the pacing of unseen inputs off; read once per process.
bool uploadEveryInput()
{
    static const bool all = [] {
        bool ok = false;
        return qEnvironmentVariableIntValue("VASK_UPLOAD_ALL_INPUTS", &ok) == 1 && ok;
    }();
    return all;
}

// Inputs that neither picture shows are refreshed one frame in six, phased by their key.
constexpr quint64 kUnseenUploadEvery = 6;
// A region in more pieces than this is uploaded whole.
constexpr int kMaxUploadRects = 32;

// The set doubles as the visited mark: a key enters the work list once, so inputs that refer to
// each other in a circle still let the loop in neededInputs() end. Null keys are left out.
void addNeededKey(QSet<QUuid> &set, QList<QUuid> &work, const QUuid &key)
{
    if (key.isNull() || set.contains(key))
        return;
    set.insert(key);
    work.append(key);
}

void addNeededSceneKeys(QSet<QUuid> &set, QList<QUuid> &work, const Scene &scene)
{
    addNeededKey(set, work, scene.input);
    addNeededKey(set, work, scene.target);
    for (const SceneItem &item : scene.items)
        addNeededKey(set, work, item.input);
    for (const SceneSubMix &mix : scene.subMixes) {
        addNeededKey(set, work, mix.mix);
        addNeededKey(set, work, mix.input);
        addNeededKey(set, work, mix.target);
    }
    for (const QList<SceneItem> &items : scene.mixItems) {
        for (const SceneItem &item : items)
            addNeededKey(set, work, item.input);
    }
}

void addNeededReferences(QSet<QUuid> &set, QList<QUuid> &work, const Scene &scene, const QUuid &key)
{
    const auto it = scene.inputs.constFind(key);
    if (it == scene.inputs.constEnd())
        return;
    const SceneInput &in = *it;
    for (const QUuid &ref : {in.source, in.preview, in.active, in.pictureSource, in.background})
        addNeededKey(set, work, ref);
    for (const VideoLayer &layer : in.layers)
        addNeededKey(set, work, layer.input);
}

bool isRgbaUploadFormat(QImage::Format format)
{
    return format == QImage::Format_RGBX8888 || format == QImage::Format_RGBA8888
           || format == QImage::Format_RGBA8888_Premultiplied;
}

} // namespace

QSet<QUuid> RhiCompositor::neededInputs(const Scene &program, const Scene &preview)
{
    QSet<QUuid> set;
    QList<QUuid> work;
    addNeededSceneKeys(set, work, program);
    addNeededSceneKeys(set, work, preview);
    while (!work.isEmpty()) {
        const QUuid key = work.takeLast();
        // Each key is looked up in both scenes, as its references can differ between program and
        // preview.
        addNeededReferences(set, work, program, key);
        addNeededReferences(set, work, preview, key);
    }
    return set;
}

void RhiCompositor::dropInputTexture(const QUuid &key)
{
    auto it = d->inputTextures.find(key);
    if (it == d->inputTextures.end())
        return;
    if (it->texture)
        d->video.forgetTexture(it->texture);
    d->yuv.forget(key);
    delete it->bindings;
    delete it->texture;
    d->inputTextures.erase(it);
    if (RhiThumbnailEntry *entry = d->thumbnails.take(key)) {
        delete entry->target;
        delete entry->texture;
        delete entry;
        ++d->thumbnailCounter;
    }
}

void RhiCompositor::uploadInputs(QRhiResourceUpdateBatch *batch, const QSet<QUuid> &needed)
{
    QRhi *rhi = d->rhi();
    const QList<QUuid> keys = d->source->keys();
    const QSet<QUuid> present(keys.cbegin(), keys.cend());
    // A copy of the keys, because dropInputTexture() erases from the hash they come from.
    const QList<QUuid> held = d->inputTextures.keys();
    for (const QUuid &key : held) {
        if (!present.contains(key))
            dropInputTexture(key);
    }
    // BGRA8 is what ARGB32 pictures are in memory; a device without it gets them as RGBA.
    const bool bgraUsable = rhi->isTextureFormatSupported(QRhiTexture::BGRA8);

    for (const QUuid &key : keys) {
        const quint64 serial = d->source->serial(key);
        // Creates an empty entry for a new key. Without a texture neither skip below applies, so
        // its first picture is not held back by the pacing.
        RhiInputTexture &entry = d->inputTextures[key];
        if (entry.texture && serial == entry.serial)
            continue;
        // Adding the key's hash spreads the unseen inputs over the six frames: with a hash of 4, a
        // changed input goes up at frames 2, 8 and 14, as (2 + 4) % 6 is 0.
        if (entry.texture && !needed.contains(key) && !uploadEveryInput()
            && (d->currentFrame + qHash(key, 0)) % kUnseenUploadEvery != 0)
            continue;
        // A 4:2:0 frame goes up as its planes and is converted on the device; image() is not
        // read for it, so the frame source need not have converted it.
        const RawFrame raw = d->yuv.isAvailable() ? d->source->rawFrame(key) : RawFrame();
        const bool planes = RhiYuvConverter::takes(raw, d->outputSize);
        const QImage &picture = planes ? d->emptyPicture : d->source->image(key);
        if (!planes && picture.isNull())
            continue;
        // RGBA serves planes, pictures already in RGBA order and devices without BGRA8. An RGB32
        // picture on a device that has BGRA8 gets a BGRA8 texture.
        const bool rgba = planes || isRgbaUploadFormat(picture.format()) || !bgraUsable;
        const QRhiTexture::Format format = rgba ? QRhiTexture::RGBA8 : QRhiTexture::BGRA8;
        const QSize size = planes ? raw.size : picture.size();
        // A plane texture and an uploaded one can share size and RGBA8, but only the first has the
        // RenderTarget flag, so a change between the two kinds also needs a new texture.
        const bool reuse = entry.texture && entry.texture->pixelSize() == size && entry.texture->format() == format
                           && entry.fromPlanes == planes;
        QRegion region;
        // The region is asked for since the serial last uploaded, not since the last frame,
        // because the pacing may have skipped several pictures in between.
        if (reuse && !planes)
            region = d->source->dirtyRegion(key, entry.serial).intersected(picture.rect());
        if (!reuse) {
            if (entry.texture)
                d->video.forgetTexture(entry.texture);
            d->yuv.forget(key);
            delete entry.bindings;
            delete entry.texture;
            entry.bindings = nullptr;
            const QRhiTexture::Flags flags = QRhiTexture::MipMapped | QRhiTexture::UsedWithGenerateMips
                                             | (planes ? QRhiTexture::RenderTarget : QRhiTexture::Flags());
            entry.texture = rhi->newTexture(format, size, 1, flags);
            entry.fromPlanes = planes;
            // After a failure the null texture makes the next call try again, even with an
            // unchanged serial.
            if (!entry.texture->create()) {
                delete entry.texture;
                entry.texture = nullptr;
                continue;
            }
            entry.bindings = createRhiQuadBindings(rhi, d->uniformBuffer, entry.texture, d->sampler);
        }
        if (planes) {
            // The converter's pass rebuilds the mipmaps once it has drawn the picture.
            if (!d->yuv.upload(batch, key, raw, entry.texture))
                continue;
            // Set only once the converter has accepted the frame; until then the old serial keeps
            // the picture due.
            entry.serial = serial;
            ++entry.uploadCount;
            continue;
        }
        QImage upload;
        if (rgba) {
            // RGBX8888 already has the right bytes with opaque alpha, while RGBA8888 holds
            // straight alpha and still has to be premultiplied.
            if (picture.format() == QImage::Format_RGBA8888_Premultiplied || picture.format() == QImage::Format_RGBX8888)
                upload = picture;
            else
                upload = picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        } else {
            // Opaque RGB32 pictures have the same bytes, alpha 255 included.
            upload = picture.format() == QImage::Format_ARGB32_Premultiplied || picture.format() == QImage::Format_RGB32
                         ? picture
                         : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        // The region is empty for a new texture and when the source names no changed part; both go
        // up whole. Up to 32 rectangles go up as pieces, 33 send the entire picture.
        if (region.isEmpty() || region.rectCount() > kMaxUploadRects) {
            batch->uploadTexture(entry.texture, QRhiTextureUploadDescription({0, 0, QRhiTextureSubresourceUploadDescription(upload)}));
        } else {
            QList<QRhiTextureUploadEntry> pieces;
            for (const QRect &r : region) {
                QRhiTextureSubresourceUploadDescription piece(upload);
                piece.setSourceTopLeft(r.topLeft());
                piece.setSourceSize(r.size());
                piece.setDestinationTopLeft(r.topLeft());
                pieces.append({0, 0, piece});
            }
            QRhiTextureUploadDescription description;
            description.setEntries(pieces.cbegin(), pieces.cend());
            batch->uploadTexture(entry.texture, description);
        }
        // The uploads fill level 0 only, so the smaller levels are rebuilt afterwards, for partial
        // uploads too.
        batch->generateMips(entry.texture);
        entry.serial = serial;
        ++entry.uploadCount;
    }
}

} // namespace kelm
