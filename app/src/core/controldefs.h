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
    QString event = QStringLiteral("Input");
    QString input;
    bool inputByNumber = false;
    QString control = QStringLiteral("Note");
    int channel = 1;                          // MIDI channel 1..16
    int noteFrom = 0;                         // 0..127
    int noteTo = 0;                           // 0..127
    QString type = QStringLiteral("Button LED");
    QString device;
    bool inPreset = false;
};

} // namespace kelm
