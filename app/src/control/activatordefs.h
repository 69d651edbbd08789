// Activator definitions: the event and output-kind vocabularies the activator dialog offers, the
// MIDI messages that show a state value on a controller, and the JSON text in which definitions
// live in the settings ("activators/list") and travel as files. GUI thread, except the two lists,
// which any thread may read.
#pragma once

#include "control/midimessage.h"
#include "core/controldefs.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kelm {

// Bad text gives an empty list, a bad element a definition with every default; never fails.
QList<ActivatorDef> parseActivators(const QString &json);
// Compact array of the definitions that are not the production's own; empty text when none is left.
QString activatorsToJson(const QList<ActivatorDef> &list);

} // namespace kelm

namespace kelm::control {

// "None", "Default", then every activator state name, by family.
const QStringList &activatorEvents();
// The 14 output kinds, "Off" first.
const QStringList &activatorTypes();
// Events that name an input: those beginning with "Input" or "Overlay" (case-sensitive).
bool activatorEventTakesInput(const QString &event);

// The messages that show `value` on the range from..to (either way round): none for "Off"; a level
// 0..127 for "Fader" and kinds containing "Encoder Ring" or "Pitch Meter", else 127 or 0.
QList<midi::Message> activatorMessages(const QString &control, int channel, int from, int to,
                                       const QString &type, double value);

// Writes every definition as a global one; false with the operator's message when it cannot.
bool exportActivatorsFile(const QString &path, QList<ActivatorDef> list, QString *error);
// The definitions of an exported file; false, with `list` untouched and the operator's message,
// for a file that cannot be read, is no activator file or holds none.
bool importActivatorsFile(const QString &path, QList<ActivatorDef> *list, QString *error);

} // namespace kelm::control
