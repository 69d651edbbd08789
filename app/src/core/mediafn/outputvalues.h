// Value texts of the output functions. Pure functions, any thread.
#pragma once

#include <QString>

namespace kelm {

// A stream (count 5) or SRT output (count 4) index: empty Value -1 ("all"), else a base-10
// integer 0 to count-1. False, with *error the function's message, for anything else.
bool parseOutputChannelIndex(const QString &value, int count, int *index, QString *error);

// "<slot digit 0-4>,<text>" or the whole Value for slot 0; the text is trimmed.
struct StreamSlotValue
{
    int slot = 0;
    QString text;
};
StreamSlotValue parseStreamSlotValue(const QString &value);

} // namespace kelm
