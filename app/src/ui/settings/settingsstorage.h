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
};

void setSettingsStorage(SettingsStorage storage);
// The stored record; the defaults while no store is installed.
Settings loadStoredSettings();
// False with *error when no store is installed or the store refused a secret.
bool saveStoredSettings(const Settings &settings, QString *error);
void saveStoredRecordingSettings(const Settings &settings);

} // namespace kelm::ui
