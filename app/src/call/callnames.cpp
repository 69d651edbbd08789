#include "call/callnames.h"

#include <QCoreApplication>

namespace kelm::call {

QString serviceBrandName()
{
    return QCoreApplication::applicationName() + QStringLiteral(" CONNECT");
}

QString sourceDisplayName(const QString &kind)
{
    if (kind == QLatin1String("Camera"))
        return QCoreApplication::applicationName() + QStringLiteral(" CAMERA");
    if (kind == QLatin1String("PhoneScreen"))
        return QCoreApplication::translate("RemoteSource", "휴대폰 화면");
    return QCoreApplication::translate("RemoteSource", "PC 화면");
}

} // namespace kelm::call
