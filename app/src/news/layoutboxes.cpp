#include "news/layoutboxes.h"

#include "core/inputitem.h"

namespace kelm::news {

QRectF boxPixelRect(const QRectF &destination)
{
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
        if (!layer.visible || (slot >= boxCount && layer.input.isNull()))
            continue;
        ActiveLayoutBox active;
        active.slot = slot;
        active.box.rect = boxPixelRect(positionDestination(layer.position));
        active.box.input = input.key;
        boxes.append(active);
    }
    return boxes;
}

} // namespace kelm::news
