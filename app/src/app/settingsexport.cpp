// The settings as an INI file of their own: a "kelm" header and every key the store holds,
// never a secret. Written through a temporary file, so a failed export leaves the old file.
#include "core/settings.h"

#include "app/settingssecrets.h"
#include "core/version.h"
#include "platform/atomicfile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTemporaryFile>

namespace kelm {
namespace {

constexpr int kSettingsFileVersion = 1;

int exportedSettingsVersion(const QSettings &store)
{
    bool ok = false;
    const int version = QLocale::c().toInt(store.value(QStringLiteral("kelm/settingsVersion")).toString().trimmed(), &ok);
    return ok ? version : 0;
}

} // namespace

bool Settings::exportIni(const QString &path, QString *error) const
{
    QTemporaryFile scratch;
    if (!scratch.open()) {
        if (error)
            *error = scratch.errorString();
        return false;
    }
    scratch.close();
    {
        QSettings store(scratch.fileName(), QSettings::IniFormat);
        store.setValue(QStringLiteral("kelm/settingsVersion"), kSettingsFileVersion);
        store.setValue(QStringLiteral("kelm/appVersion"), appVersionString());
        writeTo(store);
        store.sync();
        if (store.status() != QSettings::NoError) {
            if (error)
                *error = QStringLiteral("cannot write the settings");
            return false;
        }
    }
    QFile written(scratch.fileName());
    if (!written.open(QIODevice::ReadOnly)) {
        if (error)
            *error = written.errorString();
        return false;
    }
    return platform::writeFileAtomically(path, written.readAll(), error);
}

bool Settings::importIni(const QString &path, Settings &settings)
{
    if (!QFileInfo(path).isFile())
        return false;
    const QSettings store(path, QSettings::IniFormat);
    if (store.status() != QSettings::NoError || exportedSettingsVersion(store) != kSettingsFileVersion)
        return false;
    Settings imported = readFrom(store);
    // Secrets never travel in the file: keep the stored ones unless an older file named one.
    detail::fillSettingsSecrets(imported, true);
    settings = std::move(imported);
    return true;
}

} // namespace kelm
