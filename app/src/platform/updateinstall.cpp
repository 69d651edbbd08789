/*
 * Finds out whether the running program's folder belongs to an installed package and records that
 * next to an installer's path. currentInstall takes the first package file list that names an
 * existing program file and compares that file's folder with the running one, both normalized.
 * prepareInstall adds the result to its record and checks that the installer is there; it starts
 * nothing.
 */
#include "platform/updateinstall.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace kelm::platform::updateinstall {
namespace {

// The Debian package's file lists: a copy installed from the package is installed for all users.
QStringList packageFileLists()
{
    const QString info = QStringLiteral("/var/lib/dpkg/info/");
    return {info + QStringLiteral("vask.list"), info + QStringLiteral("vask:%1.list").arg(QSysInfo::buildCpuArchitecture())};
}

} // namespace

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

// Makes two spellings of a folder comparable: " /Opt/Vask/bin/../ " becomes "/opt/vask". The
// result is for comparing only, since lower case may not name the folder on disk.
QString normalizedFolder(const QString &text)
{
    QString folder = text.trimmed();
    if (folder.isEmpty())
        return folder;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    folder = QDir::cleanPath(folder);
    // The size test keeps the root folder "/" from becoming empty.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder.toLower();
}

InstallKind installKindForFolder(const QString &programFolder, const QString &machineWide, const QString &perUser)
{
    const QString folder = normalizedFolder(programFolder);
    // Must come before the comparisons: an unknown location is passed as an empty string, and an
    // empty program folder would equal it and count as installed.
    if (folder.isEmpty())
        return InstallKind::NotInstalled;
    if (folder == normalizedFolder(machineWide))
        return InstallKind::AllUsers;
    if (folder == normalizedFolder(perUser))
        return InstallKind::CurrentUser;
    return InstallKind::NotInstalled;
}

// The list has one path per line and names folders too, so a folder called "vask" is passed over
// by the isFile test. A listed program that is no longer on disk does not count either. The first
// match ends the search, and an unreadable list gives the same empty answer as one without a
// match.
QString packageInstallLocation(const QString &fileListPath)
{
    QFile list(fileListPath);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    while (!list.atEnd()) {
        const QFileInfo entry(QString::fromUtf8(list.readLine()).trimmed());
        if (entry.fileName() == QLatin1String("vask") && entry.isFile() && entry.isExecutable())
            return entry.path();
    }
    return QString();
}

CurrentInstall currentInstall()
{
    CurrentInstall install;
    install.folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    QString machineWide;
    for (const QString &list : packageFileLists()) {
        machineWide = packageInstallLocation(list);
        if (!machineWide.isEmpty())
            break;
    }
    // No per-user package manager exists here: a copy is installed for all users or not at all.
    install.kind = installKindForFolder(install.folder, machineWide, QString());
    install.installed = install.kind == InstallKind::CurrentUser || install.kind == InstallKind::AllUsers;
    install.description = install.installed
        ? QStringLiteral("%1 install in %2").arg(installKindName(install.kind), install.folder)
        : QStringLiteral("%1 (no package entry for this folder)").arg(install.folder);
    return install;
}

// The folder and kind are filled in even when the installer is missing, so a caller has to look at
// ok first.
Prepared prepareInstall(const QString &installerPath, const QString &fromVersion, const QString &toVersion)
{
    Prepared prepared;
    prepared.fromVersion = fromVersion;
    prepared.toVersion = toVersion;
    prepared.installerPath = installerPath;
    const CurrentInstall install = currentInstall();
    prepared.installFolder = install.folder;
    prepared.installKind = install.kind;
    const QFileInfo file(installerPath);
    prepared.ok = file.exists() && file.isFile();
    if (!prepared.ok)
        prepared.message = QStringLiteral("installer missing: %1").arg(installerPath);
    return prepared;
}

} // namespace kelm::platform::updateinstall
