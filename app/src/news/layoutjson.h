// The JSON form of an input's multi-box layout, as stored productions, presets and the
// LayoutOptions function carry it. Any thread.
#pragma once

#include "core/inputnewsgraphics.h"

#include <QJsonObject>
#include <QString>

namespace kelm::news {

// Every field by its name; option words as in the function values ("bleed", "MCU" ...).
QJsonObject layoutToJson(const Layout &layout);
// Missing members keep the defaults of a new layout; a member of the wrong type or out of range
// refuses the whole object with a message, and `layout` is left as it was. The per-box tag
// states are not stored.
bool readLayoutJson(const QJsonObject &object, Layout &layout, QString *error);

} // namespace kelm::news
