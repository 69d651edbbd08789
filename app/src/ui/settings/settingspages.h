// The rows of the settings dialog and their titles. GUI thread.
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
    ShortcutKeysPage = 11,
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

// The text the performance page shows as the renderer in use.
void setRendererInUseText(const QString &text);
QString rendererInUseText();

} // namespace kelm::ui
