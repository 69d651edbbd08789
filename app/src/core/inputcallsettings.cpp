#include "core/inputcallsettings.h"

namespace kelm::call {

QString callModeName(int mode)
{
    return mode == 0 ? QStringLiteral("Host") : QStringLiteral("Connect");
}

QString effectiveReturnSource(const InputCallSettings &settings)
{
    const QString none = QStringLiteral("None");
    if (settings.remote.isEmpty())
        return none;
    if (settings.remoteReturn.isEmpty())
        return settings.remote == QLatin1String("Camera") ? QStringLiteral("Program") : none;
    if (settings.remoteReturn == QLatin1String("Input") && settings.remoteReturnInput.isNull())
        return none;
    return settings.remoteReturn;
}

bool followAutoTitle(QString &title, QString &autoTitle, const QString &newAutoTitle)
{
    if (title != autoTitle || title == newAutoTitle)
        return false;
    title = newAutoTitle;
    autoTitle = newAutoTitle;
    return true;
}

} // namespace kelm::call
