// Puts preset documents on disk and takes them back.
#include "preset/presetfiles.h"
#include "preset/presetsecrets.h"
#include "preset/presetsections.h"
#include "preset/presetxml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kelm::preset {

bool openPresetFile(const QString &path, PresetDocument *document, QString *error, SecretStore *secrets)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Preset file cannot be opened: %1").arg(path);
        return false;
    }
    const QByteArray data = file.readAll();
    file.close();
    preset::PresetDocument read;
    if (!readPresetXml(data, &read, error))
        return false;
    if (secrets)
        preset::restorePresetSecrets(*secrets, read);
    preset::settleCallPasswords(read);
    *document = std::move(read);
    return true;
}

bool savePresetFile(const QString &path, const PresetDocument &given, QString *error, SecretStore *secrets)
{
    // A production saved without an id gets one here, so its secrets are never unbound; a
    // caller that keeps the document gives it its id first (preset::ensureProductionId).
    preset::PresetDocument withId;
    if (given.productionId.isNull()) {
        withId = given;
        preset::ensureProductionId(withId);
    }
    const preset::PresetDocument &document = given.productionId.isNull() ? withId : given;
    QDir().mkpath(QFileInfo(path).absolutePath()); // a failure shows when the file is opened
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        const QByteArray bytes = writePresetXml(document);
        // Qt's commit can miss a short write (disk full, size limit) and replace the old file
        // with a cut-off one; an explicit flush reports it first.
        written = file.write(bytes) == bytes.size() && file.flush() && file.commit();
    }
    if (!written) {
        if (error)
            *error = QStringLiteral("Preset file cannot be written: %1 (%2)").arg(path, file.errorString());
        return false;
    }
    // Only a committed file may change the store: a failed save keeps the old secrets.
    QString secretError;
    if (secrets && !preset::keepPresetSecrets(*secrets, document, &secretError)) {
        if (error)
            *error = QStringLiteral("Preset file saved, but its secrets cannot be stored: %1 (%2)")
                         .arg(path, secretError);
        return false;
    }
    return true;
}

} // namespace kelm::preset
