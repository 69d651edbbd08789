#include "core/inputcommentsettings.h"

namespace kelm {

QString commentModeName(int mode)
{
    return mode == 1 ? QStringLiteral("Chat") : QStringLiteral("SuperChat");
}

QString commentFilterName(int filter)
{
    switch (filter) {
    case 1: return QStringLiteral("Major");
    case 2: return QStringLiteral("SuperChat");
    default: return QStringLiteral("All");
    }
}

QString commentBannedText(const QStringList &banned)
{
    return banned.join(QLatin1Char('\n'));
}

} // namespace kelm
