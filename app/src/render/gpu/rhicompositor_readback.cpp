/*
 * Hands finished program read-backs to the frame callback in frame order, and keeps the thumbnail
 * store that answers picture queries. A slot is free once neither waiting nor finished is set;
 * deliverReadbacks() clears these flags both when it delivers a slot and when it gives one up.
 */
#include "render/gpu/rhicompositor.h"

#include "render/gpu/rhicompositor_p.h"

namespace kelm {

void RhiCompositor::setFrameCallback(FrameCallback callback)
{
    d->frameCallback = std::move(callback);
}

void RhiCompositor::setThumbnailSize(QSize size)
{
    if (size == d->thumbnailSize)
        return;
    d->thumbnailSize = size;
    for (RhiThumbnailEntry *entry : std::as_const(d->thumbnails)) {
        // The render target refers to the texture, so it goes first.
        delete entry->target;
        delete entry->texture;
        delete entry;
    }
    d->thumbnails.clear();
    // Dropping the pictures counts as a change for whoever compares thumbnailCounter() values.
    ++d->thumbnailCounter;
    ++d->thumbnailGeneration;
}

QImage RhiCompositor::inputPicture(const QUuid &input)
{
    const RhiThumbnailEntry *entry = d->thumbnails.value(input);
    return entry ? entry->picture : QImage();
}

quint64 RhiCompositor::thumbnailCounter() const
{
    return d->thumbnailCounter;
}

void RhiCompositor::deliverReadbacks()
{
    for (;;) {
        int next = -1;
        for (int i = 0; i < kReadbackSlots; ++i) {
            const RhiReadbackSlot &slot = d->readbacks[i];
            if ((slot.waiting || slot.finished) && (next < 0 || slot.frame < d->readbacks[next].frame))
                next = i;
        }
        if (next < 0)
            return;
        RhiReadbackSlot &slot = d->readbacks[next];
        if (slot.finished) {
            slot.waiting = false;
            slot.finished = false;
            const QByteArray bytes = std::move(slot.result.data);
            slot.result.data.clear();
            const QSize size = slot.result.pixelSize;
            if (!d->frameCallback || bytes.isEmpty() || size.isEmpty())
                continue;
            // The image keeps the read-back bytes alive and frees them with itself; no pixel copy.
            auto *held = new QByteArray(bytes);
            QImage image(reinterpret_cast<const uchar *>(held->constData()), size.width(), size.height(),
                         size.width() * 4, QImage::Format_RGBA8888_Premultiplied,
                         [](void *p) { delete static_cast<QByteArray *>(p); }, held);
            CpuFrame frame;
            frame.image = d->rhi() && d->rhi()->isYUpInFramebuffer() ? image.mirrored() : image;
            frame.frame = slot.frame;
            frame.timeNs = slot.ns;
            d->frameCallback(frame);
            continue;
        }
        // A pending oldest slot holds back the later ones, so frames stay in order. With frame 10
        // pending and 11 finished, nothing is delivered at current frame 17 (17 < 18); at 18 the
        // slot of frame 10 is given up and the loop goes on to 11.
        if (d->currentFrame < slot.frame + kReadbackPatience)
            return;
        slot.waiting = false;
    }
}

} // namespace kelm
