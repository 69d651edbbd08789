/*
 * Passes each call on to one process-wide set of functions that setSettingsStorage() installs.
 * Every entry is tested before it is called, since calling an empty std::function throws; a
 * missing one gives defaults, false or no action.
 */
#include "ui/settings/settingsstorage.h"

#include <QSettings>

namespace kelm::ui {

namespace {

SettingsStorage &installed()
{
    static SettingsStorage storage;
    return storage;
}

} // namespace

void setSettingsStorage(SettingsStorage storage)
{
    installed() = std::move(storage);
}

Settings loadStoredSettings()
{
    return installed().load ? installed().load() : Settings();
}

bool saveStoredSettings(const Settings &settings, QString *error)
{
    if (installed().save)
        return installed().save(settings, error);
    if (error)
        *error = QStringLiteral("no settings store");
    return false;
}

void saveStoredRecordingSettings(const Settings &settings)
{
    if (installed().saveRecording)
        installed().saveRecording(settings);
}

bool exportSettingsFile(const Settings &settings, const QString &path)
{
    return installed().exportIni && installed().exportIni(settings, path);
}

bool importSettingsFile(const QString &path, Settings &settings)
{
    return installed().importIni && installed().importIni(path, settings);
}

bool saveStoredOutputs(const OutputsConfig &config, const QStringList &unreadable, QString *error)
{
    if (installed().saveOutputs)
        return installed().saveOutputs(config, unreadable, error);
    // Without an installed function the outputs document goes straight to the application's
    // default QSettings; the list of unreadable secrets is not used on this path.
    QSettings store;
    store.setValue(QStringLiteral("outputs/config"), config.toJson());
    return true;
}

} // namespace kelm::ui
