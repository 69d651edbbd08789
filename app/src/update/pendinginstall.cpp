/*
 * Holds one prepared installer in a process-wide slot and passes it to the operator when the
 * program ends. installPendingUpdate empties the slot and calls handOverInstaller, which writes
 * the relaunch record where one applies and opens the installer's folder. The slot has no lock, so
 * its users must share one thread.
 */
#include "update/pendinginstall.h"

#include "update/relaunch.h"
#include "update/updatelog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace kelm::update {
namespace {

platform::updateinstall::PendingInstall &pendingSlot()
{
    static platform::updateinstall::PendingInstall pending;
    return pending;
}

} // namespace

platform::updateinstall::PendingInstall pendingInstall()
{
    return pendingSlot();
}

void setPendingInstall(const platform::updateinstall::PendingInstall &pending)
{
    pendingSlot() = pending;
}

void clearPendingInstall()
{
    pendingSlot() = {};
}

bool handOverInstaller(const platform::updateinstall::PendingInstall &pending, QString *error)
{
    using platform::updateinstall::InstallKind;
    // Only these two kinds get a relaunch record; for others the folder is just opened. A record
    // that cannot be written costs the saved arguments but does not stop the hand-over.
    if (pending.installKind == InstallKind::CurrentUser || pending.installKind == InstallKind::AllUsers) {
        const QString record = relaunchFilePath();
        if (!writeRelaunch(record, pending.fromVersion, pending.toVersion,
                           relaunchArguments(QCoreApplication::arguments()))) {
            qCWarning(lcUpdateInstall, "cannot write %s (VASK reopens without its arguments)", qUtf8Printable(record));
        }
    }
    const QString folder = QFileInfo(pending.installerPath).absolutePath();
    qCInfo(lcUpdateInstall, "handing %s to the operator: opening %s", qUtf8Printable(QDir::toNativeSeparators(pending.installerPath)),
           qUtf8Printable(QDir::toNativeSeparators(folder)));
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        return true;
    if (error)
        *error = QStringLiteral("cannot open %1").arg(folder);
    return false;
}

void installPendingUpdate()
{
    const platform::updateinstall::PendingInstall pending = pendingSlot();
    // An empty installer path is the mark for nothing pending.
    if (pending.installerPath.isEmpty())
        return;
    // Cleared before the hand-over, so a second call finds an empty slot even when this attempt
    // fails. The local copy keeps the data alive.
    clearPendingInstall();
    QString error;
    if (!handOverInstaller(pending, &error))
        qCWarning(lcUpdateInstall, "install of %s failed: %s", qUtf8Printable(pending.toVersion), qUtf8Printable(error));
}

} // namespace kelm::update
