/*
 * Lists the settings pages from the UI registry and fills that registry with them and the
 * diagnostics entry. It also keeps one text, the renderer in use, between the code that sets it
 * and the page that shows it.
 */
#include "ui/settings/settingspages.h"

#include "render/renderengine.h"
#include "ui/settings/diagnosticsdialog.h"
#include "ui/settings/settingsdialog.h"
#include "ui/uiregistry.h"

namespace kelm::ui {

namespace {

// Handed out by reference, so the setter and the getter below share one string, empty until it is
// set.
QString &rendererText()
{
    static QString text;
    return text;
}

} // namespace

QStringList settingsPageIds()
{
    QStringList ids;
    for (const SettingsPageEntry *page : uiRegistry().settingsPages())
        ids << page->id;
    return ids;
}

QStringList settingsPageNames()
{
    QStringList names;
    for (const SettingsPageEntry *page : uiRegistry().settingsPages())
        names << page->title.text();
    return names;
}

void installSettingsUi(UiRegistry &registry)
{
    SettingsDialog::registerOwnPages(registry);
    registry.addToolsMenuEntry({QStringLiteral("diagnostics"), 20,
                                {"kelm::ui::MainWindow", QT_TRANSLATE_NOOP("kelm::ui::MainWindow", "진단")},
                                [](const ToolsMenuContext &c) {
                                    // On the heap because show() returns at once; WA_DeleteOnClose
                                    // frees it. Without a render engine the report is given a null
                                    // compositor.
                                    auto *dialog = new DiagnosticsDialog(
                                        compositorReport(c.renderEngine ? c.renderEngine->compositor() : nullptr),
                                        c.window);
                                    dialog->setAttribute(Qt::WA_DeleteOnClose);
                                    dialog->show();
                                }});
}

void setRendererInUseText(const QString &text)
{
    rendererText() = text;
}

QString rendererInUseText()
{
    return rendererText();
}

} // namespace kelm::ui
