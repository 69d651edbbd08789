// The fixed word lists that preset files, the function API, the state document and the
// user interface spell alike: input kinds, transition effects, tile actions.
#pragma once

#include "core/functioncall.h"

#include <QString>
#include <QStringList>

namespace kelm {

QString inputTypeName(int kind); // the state document's name; "Blank" outside 0..29

const QStringList &transitionEffectNames();           // twenty names, "Cut" last
const QStringList &transitionEffectNamesWithoutCut(); // the first nineteen
QString canonicalTransitionEffect(const QString &name); // list spelling, "StingerN", or empty
bool isStingerEffect(const QString &name);              // case-sensitive prefix "Stinger"

const QStringList &clickActionNames(); // sixteen
const QStringList &goActionNames();    // nine
FunctionCall tileActionCall(const QString &action, const QString &input);

namespace preset {

QString inputTypeName(int kind);       // the preset file's name; empty outside 0..29
QString extraInputTypeName(int kind);  // kinds 6..15, 21, 24, 29
bool inputTypeFromName(const QString &name, int *kind);
bool extraInputTypeFromName(const QString &name, int *kind);

} // namespace preset
} // namespace kelm
