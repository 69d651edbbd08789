#include "update/startupcheck.h"

#include "core/settings.h"
#include "update/updateconfig.h"
#include "update/updatelog.h"

#include <QFileInfo>
#include <QProcess>

namespace kelm::update {
namespace {

PreparedInstall &preparedInstallSlot()
{
    static PreparedInstall prepared;
    return prepared;
}

} // namespace

void setPreparedInstall(const PreparedInstall &prepared)
{
    preparedInstallSlot() = prepared;
}

int checkAtStart(const Settings &)
{
    const UpdateConfiguration configuration = updateConfiguration();
    if (!configuration.enabled) {
        qCInfo(lcUpdate, "check skipped: %s", qUtf8Printable(configuration.skipReason));
        return 0;
    }
    // The manifest fetch is not part of this build: the start goes on as if the server had
    // no newer version, and nothing is sent over the network.
    qCInfo(lcUpdate, "check: no manifest fetcher; starting normally");
    return 0;
}

void installPrepared()
{
    const PreparedInstall prepared = preparedInstallSlot();
    if (prepared.installerPath.isEmpty())
        return;
    preparedInstallSlot() = PreparedInstall();
    const QFileInfo installer(prepared.installerPath);
    if (!QProcess::startDetached(installer.absoluteFilePath(), {}, installer.absolutePath())) {
        qCWarning(lcUpdateInstall, "install of %s failed: %s", qUtf8Printable(prepared.toVersion),
                  qUtf8Printable(QStringLiteral("cannot start %1").arg(prepared.installerPath)));
    }
}

} // namespace kelm::update
