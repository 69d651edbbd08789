// The named properties of an input position (Main or one of the ten layer slots), shared by
// SetInputPosition, the zoom, pan and crop functions and the per-layer functions. GUI thread.
#pragma once

#include "core/functionresult.h"
#include "core/inputposition.h"

#include <QSize>
#include <QString>

namespace kelm {

struct InputItem;

inline constexpr int kMainPosition = 0; // position indexes: 0 Main, 1-10 the layer slots

// The position at `index` 0-10.
InputPosition &positionAt(InputItem &input, int index);
const InputPosition &positionAt(const InputItem &input, int index);

// Sets one property, named in any case, of position `index`; `canvas` is the output size that
// pixel values refer to. Checks the whole value first: a failure changes nothing.
FunctionResult setPositionProperty(InputItem &input, int index, const QString &property, const QString &value,
                                   QSize canvas);

// "X1,Y1,X2,Y2", each 0 to 1, into the crop edges; `switchOn` also switches the crop on.
FunctionResult setCropValue(InputPosition &position, const QString &value, bool switchOn);

} // namespace kelm
