// The layer-positions JSON text: an array of objects, one per layer slot, with "layer" 1-10 and
// the position fields by name. Any thread.
#pragma once

#include "core/layerposition.h"

#include <QList>
#include <QString>

namespace kelm {

// What a number outside the range a position keeps does: stored texts are clamped; a text a
// caller sends is refused with a message naming the layer and the key.
enum class LayerPositionRanges { Clamp, Refuse };

// Replaces *entries only on success. Missing or mistyped keys take the layer defaults; a layer
// outside 1-10 refuses the whole text, and so does a value out of range when `ranges` refuses.
bool parseLayerPositions(const QString &text, QList<LayerPosition> *entries, QString *error = nullptr,
                         LayerPositionRanges ranges = LayerPositionRanges::Clamp);

} // namespace kelm
