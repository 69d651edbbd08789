/*
 * Chooses the store that default QSettings objects use and fills it once from the store and last
 * production of the older name. The order matters: the location is set first, so that the
 * migration opens the store this run will really use.
 */
#include "app/settingslocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>

namespace kelm {
namespace {

QString currentLastPresetPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/LastPreset.vask");
}

void migrateLegacyLastPreset()
{
    const QString current = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QString older = current;
    // Only the folder pair inside the path differs, for example ".../VASK/VASK" becomes
    // ".../KELM/KELM". A path without that pair stays equal, and there is nothing to adopt.
    older.replace(QStringLiteral("/VASK/VASK"), QStringLiteral("/KELM/KELM"));
    if (older == current)
        return;
    const QString olderFile = older + QStringLiteral("/LastPreset.kelm");
    const QString currentFile = currentLastPresetPath();
    if (!QFileInfo::exists(olderFile) || QFileInfo::exists(currentFile))
        return;
    if (QDir().mkpath(QFileInfo(currentFile).absolutePath()))
        QFile::copy(olderFile, currentFile);
}

} // namespace

void applySettingsLocation()
{
    const QString folder = qEnvironmentVariable("VASK_SETTINGS_DIR");
    if (folder.isEmpty())
        return;
    // Native paths fall back to the INI paths on this platform; pin them first, so the older
    // native store is still read from its usual place.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       QLibraryInfo::path(QLibraryInfo::SettingsPath));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, folder);
}

void migrateLegacySettings()
{
    {
        QSettings current;
        // Any key at all in the current store stops the copy, so later starts do not bring old
        // values back over newer ones.
        if (current.allKeys().isEmpty()) {
            // This constructor uses the native format whatever the default format is, so the older
            // store is found even when the run itself uses an INI folder.
            const QSettings older(QStringLiteral("KELM"), QStringLiteral("KELM"));
            const QStringList keys = older.allKeys();
            for (const QString &key : keys)
                current.setValue(key, older.value(key));
            if (!keys.isEmpty())
                current.sync();
        }
    }
    migrateLegacyLastPreset();
}

void initSettingsLocation()
{
    applySettingsLocation();
    migrateLegacySettings();
}

} // namespace kelm
