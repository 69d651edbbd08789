// Layer geometry of a scene input, looked up by the input a layer slot shows, and the helpers
// that morph one input's layers into another's. Pure functions, any thread.
#pragma once

#include "core/layerposition.h"
#include "core/scene.h"

#include <QHash>
#include <QString>
#include <QUuid>

namespace kelm {

using LayerGeometryMap = QHash<QUuid, LayerPosition>; // layer input key -> geometry

// The stored geometry of `key`, or the default geometry when the map does not hold it.
LayerPosition layerGeometryOf(const LayerGeometryMap &layers, const QUuid &key);

// Linear in time between two geometries; `position` 0 gives `from`, 1 gives `to`.
LayerPosition interpolateLayerPosition(const LayerPosition &from, const LayerPosition &to, double position);

namespace detail {

// Over the slots that are on and hold a key; the first slot showing a key wins.
LayerGeometryMap sceneLayerMap(const SceneInput &input);

// Stores a copy of one side of a Merge morph under its derived key and returns that key.
// The copy loses the slots that show a shared key or the scene's input or target.
QUuid mergeCopy(Scene &scene, SceneInput copy, const QUuid &key, const QString &name,
                const QList<QUuid> &shared);

// Writes the next free slot of `morph` (at most ten) with `key` between two geometries.
void insertMorphLayer(SceneInput &morph, const QUuid &key, const LayerPosition &start,
                      const LayerPosition &end, double position);

// Name-based (version 5) key of the Merge morph namespace.
QUuid mergeMorphKey(const QString &name);

} // namespace detail
} // namespace kelm
