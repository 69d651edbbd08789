#include "platform/updateinstall.h"

#include <QCoreApplication>
#include <QDir>

namespace kelm::platform::updateinstall {

QString installKindName(InstallKind kind)
{
    switch (kind) {
    case InstallKind::CurrentUser: return QStringLiteral("current user");
    case InstallKind::AllUsers: return QStringLiteral("all users");
    case InstallKind::AppBundle: return QStringLiteral("app bundle");
    case InstallKind::NotInstalled: break;
    }
    return QStringLiteral("not installed");
}

CurrentInstall currentInstall()
{
    // No installer registers an install folder on this platform, so every copy counts as not
    // installed and the start-up check runs only when a manifest address is given.
    CurrentInstall install;
    install.folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    install.description = QStringLiteral("%1 (no Inno Setup entry for this folder)").arg(install.folder);
    return install;
}

} // namespace kelm::platform::updateinstall
