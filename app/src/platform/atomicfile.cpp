/*
 * Runs a chain of QSaveFile steps, each tried only if the one before succeeded, so the target is
 * replaced only after a complete write.
 */
#include "platform/atomicfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace kelm::platform {

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error,
                         QFileDevice::Permissions permissions)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(folder);
        return false;
    }
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok && permissions)
        ok = file.setPermissions(permissions);
    // A short write counts as failure, so a full disk cannot lead to a commit of cut-off data.
    if (ok)
        ok = file.write(data) == data.size();
    if (ok)
        ok = file.commit();
    if (!ok) {
        // The error text is read before cancelWriting, while it still describes the step that
        // failed.
        if (error)
            *error = file.errorString();
        file.cancelWriting();
    }
    return ok;
}

} // namespace kelm::platform
