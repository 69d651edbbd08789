// The pages of the settings dialog: their titles in page order and which settings key each page
// shows. GUI thread.
#pragma once

#include <QString>
#include <QStringList>

namespace kelm::ui {

enum SettingsPage : int {
    DisplayPage = 0,
    OutputsPage = 1,
    OptionsPage = 2,
    PerformancePage = 3,
    DecodersPage = 4,
    RecordingPage = 5,
    ExternalOutputPage = 6,
    AudioPage = 7,
    AudioOutputPage = 8,
    WebControllerPage = 9,
    TallyPage = 10,
    ShortcutsPage = 11,
    ActivatorsPage = 12,
    ScriptingPage = 13,
    AlertsPage = 14,
    AboutPage = 15,
    CallPage = 16,
    DevicesPage = 17,
    AiPage = 18,
};

// The translated page titles, page 0 first.
QStringList settingsPageNames();
// The page that shows a plain settings key ("api/port"); -1 for a key no page shows.
int settingsPageOfKey(const QString &key);

// The text the performance page shows as the renderer in use.
void setRendererInUseText(const QString &text);
QString rendererInUseText();

} // namespace kelm::ui
