// Scripts and activator bindings. Entries with `inPreset` belong to the production and
// travel with preset files; the others are global.
#pragma once

#include <QString>

namespace kelm {

struct ScriptDef
{
    QString name;                             // the first default name is "Script1"
    QString language = QStringLiteral("JavaScript"); // "JavaScript" or "WebScripting"
    QString code;
    bool inPreset = false;
};

struct ActivatorDef
{
    QString event;
    QString type;
    QString device;
    QString input;
    bool inputByNumber = false;
    int control = 0;
    int channel = 0;
    int noteFrom = 0;
    int noteTo = 0;
    bool inPreset = false;
};

} // namespace kelm
