// The layer-positions JSON text: an array of objects, one per layer slot, with "layer" 1-10 and
// the position fields by name. Any thread.
#pragma once

#include "core/layerposition.h"

#include <QList>
#include <QString>

namespace kelm {

// Replaces *entries only on success. Missing or mistyped keys take the layer defaults and values
// are clamped to what a stored position keeps; a layer outside 1-10 refuses the whole text.
bool parseLayerPositions(const QString &text, QList<LayerPosition> *entries, QString *error = nullptr);

} // namespace kelm
