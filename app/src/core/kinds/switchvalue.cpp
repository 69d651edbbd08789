/*
 * Reads a switch text after trimming it; for unknown text *result is left untouched, so a caller
 * must test the return value before using it.
 */
#include "core/kinds/switchvalue.h"

namespace kelm {

bool readSwitchValue(const QString &value, bool current, bool *result)
{
    const QString v = value.trimmed();
    if (v.isEmpty())
        *result = !current;
    else if (v.compare(QLatin1String("On"), Qt::CaseInsensitive) == 0 || v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        *result = true;
    else if (v.compare(QLatin1String("Off"), Qt::CaseInsensitive) == 0 || v.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        *result = false;
    else
        return false;
    return true;
}

} // namespace kelm
