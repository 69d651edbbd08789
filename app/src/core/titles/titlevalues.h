// Value texts of the title functions: colours, numeric steps of a field text and times of day.
// Any thread.
#pragma once

#include "core/titlefield.h"

#include <QColor>
#include <QString>

namespace kelm {

// "text", "image", "colour"; empty for any other kind.
QString titleFieldKindName(int kind);

// When the trimmed Value begins with "+=" or "-=": *stepped is true and *result the field's
// number moved by the step, or *error (when given) says why not. False when the Value is no step.
bool applyNumberAdjustment(const QString &fieldText, const QString &value, QString *result, QString *error);

// "h:m:s", "m:s" or "s"; only the last part may hold a fraction. Milliseconds, rounded.
bool parseTimeToMs(const QString &text, qint64 *ms);

// Presets and guests set a field from text: a colour field keeps its colour on a non-colour; a
// replaced text of a Replace ticker stamps the engine time nowMs.
void setTitleFieldValue(TitleField &field, const QString &text, qint64 nowMs);

} // namespace kelm
