// The shared words of the live pen: tool names, the nine-colour palette, fade choices, the
// feature's name and the parsers of user text. Lists are built once; any thread.
#pragma once

#include "core/livepensettings.h"

#include <QColor>
#include <QList>
#include <QString>

namespace kelm::livepen {

// Translated display name ("펜" ...); empty outside 0..7.
QString toolDisplayName(int tool);
// A key name or an alias ("Circle", "Square", "Rect"), trimmed, any case.
bool parseTool(const QString &text, int &tool);
const QList<QColor> &palette();
// Translated name of palette entry index + 1; empty outside 0..8.
QString paletteName(int index);
// A palette number 1-9, a palette English name, 6 or 8 hex digits, or a "#" colour.
bool parseColour(const QString &text, QColor &colour);
const QList<int> &fadeChoices(); // seconds: 0, 3, 5, 10
QString displayName();           // "라이브 펜", translated
bool isTelestratorTypeName(const QString &text);
// Empty toggles `current`; True/On/1 and False/Off/0. False for any other text.
bool parseSwitchValue(const QString &text, bool current, bool &value);

} // namespace kelm::livepen
