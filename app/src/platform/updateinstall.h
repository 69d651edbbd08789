// How the running copy of the program was installed, for the updater and the About page, and
// the record of a verified installer that waits for the program's end.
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

// A downloaded, verified installer made ready on a worker thread.
struct Prepared
{
    bool ok = false;
    QString message; // why not ok
    QString fromVersion;
    QString toVersion;
    QString installerPath;
    QString installFolder;
    InstallKind installKind = InstallKind::NotInstalled;
};

// What the end of the program hands over; an empty installerPath means nothing is pending.
struct PendingInstall
{
    QString fromVersion;
    QString toVersion;
    QString installerPath;
    QString installFolder;
    InstallKind installKind = InstallKind::NotInstalled;
};

// "not installed", "current user", "all users", "app bundle"; any other value "not installed".
QString installKindName(InstallKind kind);

// Trimmed, forward slashes, cleaned, no trailing "/", lower case; empty stays empty.
QString normalizedFolder(const QString &text);
// AllUsers when the program folder is the machine-wide location (this wins), CurrentUser when it
// is the per-user one, else NotInstalled.
InstallKind installKindForFolder(const QString &programFolder, const QString &machineWide, const QString &perUser);
// The folder of the program file "vask" that a package manager's file list names ("" when none).
QString packageInstallLocation(const QString &fileListPath);

// Any thread.
CurrentInstall currentInstall();

// Any thread: ok when the path names an existing regular file.
Prepared prepareInstall(const QString &installerPath, const QString &fromVersion, const QString &toVersion);

} // namespace kelm::platform::updateinstall
