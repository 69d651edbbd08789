// How the running copy of the program was installed, for the updater and the About page.
#pragma once

#include <QString>

namespace kelm::platform::updateinstall {

enum class InstallKind : int { NotInstalled = 0, CurrentUser = 1, AllUsers = 2, AppBundle = 3 };

struct CurrentInstall
{
    InstallKind kind = InstallKind::NotInstalled;
    bool installed = false; // CurrentUser or AllUsers
    QString folder;         // the program's folder, native separators
    QString description;    // for the log and the update configuration
    bool appBundle = false;
};

// "not installed", "current user", "all users", "app bundle"; any other value "not installed".
QString installKindName(InstallKind kind);

// Any thread.
CurrentInstall currentInstall();

} // namespace kelm::platform::updateinstall
