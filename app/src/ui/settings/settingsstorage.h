// The settings store as the windows reach it. Reading and writing the store belong to the
// start-up area, which builds on this one: main installs its functions here. GUI thread.
#pragma once

#include "core/settings.h"

#include <functional>

namespace kelm::ui {

struct SettingsStorage
{
    std::function<Settings()> load;
    std::function<bool(const Settings &, QString *error)> save;
    std::function<void(const Settings &)> saveRecording; // the recording group only
    // "outputs/config" alone, its secrets into the secret store; secrets named in the list could
    // not be read at load and are kept when empty. False with *error when a secret was refused.
    std::function<bool(const OutputsConfig &, const QStringList &unreadable, QString *error)> saveOutputs;
    // The INI file of an export: a "kelm" header and every key, never a secret.
    std::function<bool(const Settings &, const QString &path)> exportIni;
    // False, record untouched, for a missing, unreadable or foreign file.
    std::function<bool(const QString &path, Settings &)> importIni;
};

void setSettingsStorage(SettingsStorage storage);
// The stored record; the defaults while no store is installed.
Settings loadStoredSettings();
// False with *error when no store is installed or the store refused a secret.
bool saveStoredSettings(const Settings &settings, QString *error);
void saveStoredRecordingSettings(const Settings &settings);
// Without an installed store only the document is written (it never holds secrets).
// False while no store is installed.
bool exportSettingsFile(const Settings &settings, const QString &path);
bool importSettingsFile(const QString &path, Settings &settings);
bool saveStoredOutputs(const OutputsConfig &config, const QStringList &unreadable, QString *error);

} // namespace kelm::ui
