// SetTitleProperty's "<Property>,<value>" on one field: the font, spacing, ticker, countdown and switch
// properties. Any thread; the field is the caller's copy.
#pragma once

#include "core/titlefield.h"

#include <QString>

namespace kelm {

// Empty on success; otherwise the message, and the field is unchanged. nowMs stamps a new
// ticker direction.
QString applyTitleProperty(TitleField &field, const QString &value, qint64 nowMs);

} // namespace kelm
