/*
 * Works out which layer slots of a layout input show a box and where each lies in the 1920x1080
 * frame. Each layer's position and crop give the rectangle, while role, style and tag details come
 * from the layout's lists at the same slot index.
 */
#include "news/layoutboxes.h"

#include "core/inputitem.h"

namespace kelm::news {

QRectF boxPixelRect(const QRectF &destination)
{
    // Clipping comes before scaling: x -0.25 with width 0.5 leaves 0 to 0.25, which is 480 pixels
    // wide.
    const QRectF visible = destination.intersected(QRectF(0, 0, 1, 1));
    return QRectF(visible.x() * 1920, visible.y() * 1080, visible.width() * 1920, visible.height() * 1080);
}

QList<ActiveLayoutBox> activeLayoutBoxes(const InputItem &input, int boxCount)
{
    QList<ActiveLayoutBox> boxes;
    if (input.newsGraphics.layout.preset.isEmpty())
        return boxes;
    for (int slot = 0; slot < kLayerSlotCount; ++slot) {
        const VideoLayer &layer = input.video.layers[size_t(slot)];
        // A visible slot past the preset's boxes counts only when its layer has an input.
        if (!layer.visible || (slot >= boxCount && layer.input.isNull()))
            continue;
        ActiveLayoutBox active;
        active.slot = slot;
        // The kept part of the picture: a box's picture is cropped to the box it covers.
        const QRectF whole = positionDestination(layer.position);
        const QRectF crop = positionCropRect(layer.position);
        // The crop is in fractions of the whole picture: crop x 0.25 and width 0.5 of a full-frame
        // layer give x 480 and width 960.
        active.box.rect = boxPixelRect(QRectF(whole.x() + crop.x() * whole.width(), whole.y() + crop.y() * whole.height(),
                                              crop.width() * whole.width(), crop.height() * whole.height()));
        active.box.input = input.key;
        const Layout &layout = input.newsGraphics.layout;
        // Both lists may be shorter than the slots; a slot past their end keeps the NewsLayoutBox
        // defaults.
        if (slot < layout.boxes.size()) {
            active.box.role = layout.boxes.at(slot).role;
            active.box.style = layout.style;
        }
        if (slot < layout.boxTagStates.size()) {
            const BoxTagState &tag = layout.boxTagStates.at(slot);
            active.box.tagShown = tag.tagShown;
            active.box.tagWidth = tag.tagWidth;
            active.box.tagStacked = tag.tagTwoLines;
            active.box.creditPresent = tag.hasCredit;
            active.box.creditWidth = tag.creditWidth;
        }
        boxes.append(active);
    }
    return boxes;
}

} // namespace kelm::news
