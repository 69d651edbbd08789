// Where the settings of a run live, and the one-time adoption of what an installation under
// the older name "KELM" left behind. Called by main after the application has its names and
// before anything opens the settings store. GUI thread, before any other thread exists.
#pragma once

namespace kelm {

// VASK_SETTINGS_DIR set and not empty: every default QSettings becomes the INI file
// <dir>/VASK/VASK.ini. Otherwise the native per-user store stays.
void applySettingsLocation();
// Copies the older store's keys into an empty store of the run, and the older last
// production when the current one is missing. Reports nothing.
void migrateLegacySettings();
// Both, in order: what main calls.
void initSettingsLocation();

} // namespace kelm
