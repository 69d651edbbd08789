// The pages of the settings dialog by id, their titles, and their registration. GUI thread.
#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

namespace kelm::ui {

class UiRegistry;

// The ids of the settings dialog's pages.
constexpr QLatin1String DisplayPage("display"), OutputsPage("outputs"), OptionsPage("options"),
    PerformancePage("performance"), DecodersPage("decoders"), RecordingPage("recording"),
    ExternalOutputPage("externalOutput"), AudioPage("audio"), AudioOutputPage("audioOutput"),
    WebControllerPage("webController"), TallyPage("tally"), ShortcutKeysPage("shortcutKeys"),
    ActivatorsPage("activators"), ScriptingPage("scripting"), AlertsPage("alerts"), AboutPage("about"),
    CallPage("call"), DevicesPage("devices"), AiPage("ai");

// The pages the registry holds, in their order: their ids and translated titles.
QStringList settingsPageIds();
QStringList settingsPageNames();

// Registers the settings dialog's pages and the diagnostics window in the Tools menu.
void installSettingsUi(UiRegistry &registry);

// The text the performance page shows as the renderer in use.
void setRendererInUseText(const QString &text);
QString rendererInUseText();

} // namespace kelm::ui
