/*
 * Blends the layers of one scene input into those of another and builds the derived inputs a Merge
 * morph needs. A map from sceneLayerMap gives each side's geometry by the input shown,
 * layerGeometryOf reads it with a default for absent keys, and interpolateLayerPosition mixes the
 * two ends. mergeCopy stores a side without its shared layers, and insertMorphLayer puts moving
 * layers into free slots. The functions keep no state between calls; changes go into the Scene or
 * SceneInput passed in.
 */
#include "core/layergeometry.h"

#include <algorithm>

namespace kelm {
namespace {

const QUuid &mergeMorphNamespace()
{
    static const QUuid ns(QStringLiteral("{0b7e9b4c-1d2f-4c9a-8a63-5f0e2d1c7a90}"));
    return ns;
}

double lerpLayerValue(double a, double b, double t)
{
    return a + (b - a) * t;
}

} // namespace

LayerPosition layerGeometryOf(const LayerGeometryMap &layers, const QUuid &key)
{
    const auto it = layers.constFind(key);
    return it == layers.constEnd() ? LayerPosition() : *it;
}

LayerPosition interpolateLayerPosition(const LayerPosition &from, const LayerPosition &to, double position)
{
    // Positions outside 0 to 1 are held at the ends, so the blend cannot overshoot either
    // geometry.
    const double t = std::clamp(position, 0.0, 1.0);
    LayerPosition out = t < 0.5 ? from : to; // flags and colours switch half way
    InputPosition &p = out.position;
    const InputPosition &a = from.position;
    const InputPosition &b = to.position;
    p.zoomX = lerpLayerValue(a.zoomX, b.zoomX, t);
    p.zoomY = lerpLayerValue(a.zoomY, b.zoomY, t);
    p.panX = lerpLayerValue(a.panX, b.panX, t);
    p.panY = lerpLayerValue(a.panY, b.panY, t);
    p.rotateX = lerpLayerValue(a.rotateX, b.rotateX, t);
    p.rotateY = lerpLayerValue(a.rotateY, b.rotateY, t);
    p.rotateZ = lerpLayerValue(a.rotateZ, b.rotateZ, t);
    // A side with cropping off counts as the full picture, 0 to 1, whatever crop numbers it still
    // stores. From uncropped to cropX1 0.2, half way gives 0.1.
    p.cropX1 = lerpLayerValue(a.crop ? a.cropX1 : 0.0, b.crop ? b.cropX1 : 0.0, t);
    p.cropY1 = lerpLayerValue(a.crop ? a.cropY1 : 0.0, b.crop ? b.cropY1 : 0.0, t);
    p.cropX2 = lerpLayerValue(a.crop ? a.cropX2 : 1.0, b.crop ? b.cropX2 : 1.0, t);
    p.cropY2 = lerpLayerValue(a.crop ? a.cropY2 : 1.0, b.crop ? b.cropY2 : 1.0, t);
    // The flag is on when either side crops, or the blended edges above would have no effect
    // during one half of the morph.
    p.crop = a.crop || b.crop;
    p.borderThickness = lerpLayerValue(a.borderThickness, b.borderThickness, t);
    p.borderRadius = lerpLayerValue(a.borderRadius, b.borderRadius, t);
    return out;
}

namespace detail {

LayerGeometryMap sceneLayerMap(const SceneInput &input)
{
    LayerGeometryMap map;
    for (int slot = 0; slot < kLayerSlotCount; ++slot) {
        const VideoLayer &layer = input.layers[slot];
        // Skipping keys already in the map is what makes the lowest slot win; a plain insert would
        // let later slots replace it.
        if (!layer.visible || layer.input.isNull() || map.contains(layer.input))
            continue;
        map.insert(layer.input, LayerPosition{slot + 1, layer.position});
    }
    return map;
}

QUuid mergeCopy(Scene &scene, SceneInput copy, const QUuid &key, const QString &name,
                const QList<QUuid> &shared)
{
    // A picture source that is already set is kept; otherwise the copy points back at the input it
    // was made from.
    if (copy.pictureSource.isNull())
        copy.pictureSource = key;
    for (VideoLayer &layer : copy.layers) {
        if (layer.input.isNull())
            continue;
        // Clearing the whole slot also nulls its input key, which is how insertMorphLayer
        // recognises a free slot.
        if (shared.contains(layer.input) || layer.input == scene.input || layer.input == scene.target)
            layer = VideoLayer();
    }
    const QUuid derived = mergeMorphKey(QStringLiteral("%1/%2").arg(key.toString(), name)); // key with braces first
    scene.inputs.insert(derived, copy);
    if (scene.mirroredInputs.contains(key))
        scene.mirroredInputs.append(derived);
    return derived;
}

void insertMorphLayer(SceneInput &morph, const QUuid &key, const LayerPosition &start,
                      const LayerPosition &end, double position)
{
    for (VideoLayer &layer : morph.layers) {
        // A slot is free when its key is null, even if it is marked visible. With no free slot the
        // call changes nothing. Slots fill from the first up, so the order of calls decides the
        // slot order.
        if (!layer.input.isNull())
            continue;
        layer.input = key;
        layer.visible = true;
        layer.position = interpolateLayerPosition(start, end, position).position;
        return;
    }
}

QUuid mergeMorphKey(const QString &name)
{
    // The same name gives the same key each time, so a derived input can be found again without
    // storing its key.
    return QUuid::createUuidV5(mergeMorphNamespace(), name);
}

} // namespace detail
} // namespace kelm
