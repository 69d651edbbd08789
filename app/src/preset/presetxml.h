// The preset file's XML form: one whole production in, one whole production out. Pure
// functions on memory: they touch no file, no secret store and no shared state.
#pragma once

#include "preset/presetdocument.h"

#include <QByteArray>
#include <QString>

namespace kelm {

// A preset is far smaller: a larger file is refused without being read.
inline constexpr qint64 kMaxPresetBytes = 64 * 1024 * 1024;

namespace preset {
class InputElements;
}

// `elements`: the engine's table (preset::inputElementsOf) or, without an engine, one built with
// the registration functions of the areas whose inputs are stored.
// Equal documents give equal bytes: nothing in the output depends on time or on calls before.
QByteArray writePresetXml(const preset::InputElements &elements, const preset::PresetDocument &document);

// On failure *document is untouched and *error (when given) says why. A document beyond the
// structure limits (attributes, elements, nesting, inputs) is refused before it is parsed.
bool readPresetXml(const preset::InputElements &elements, const QByteArray &data, preset::PresetDocument *document,
                   QString *error);

} // namespace kelm
