/*
 * Builds the refusal text for lists that would grow past their limit; a count equal to the limit
 * passes.
 */
#include "core/listlimits.h"

namespace kelm {

QString listLimitError(const QString &what, qsizetype count, int limit)
{
    if (count <= limit)
        return {};
    return QStringLiteral("%1 holds at most %2 entries.").arg(what).arg(limit);
}

} // namespace kelm
