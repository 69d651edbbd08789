// One keyboard or controller shortcut. Entries with `inPreset` belong to the production and
// travel with its preset file; the others are the settings' own.
#pragma once

#include <QString>

namespace kelm {

struct Shortcut
{
    QString key;                // portable key-sequence text
    QString function;
    QString input;
    QString value;
    int duration = 1000;        // ms
    bool inputByNumber = false;
    bool inPreset = false;

    friend bool operator==(const Shortcut &, const Shortcut &) = default;
};

} // namespace kelm
