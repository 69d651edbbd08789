#include "core/namelimits.h"

namespace kelm {

QString cappedName(const QString &text)
{
    if (text.size() <= kMaxNameLength)
        return text;
    qsizetype length = kMaxNameLength;
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

QString nameLengthError(const QString &what, const QString &text)
{
    if (text.size() <= kMaxNameLength)
        return {};
    return QStringLiteral("%1 may hold at most %2 characters.").arg(what).arg(kMaxNameLength);
}

} // namespace kelm
