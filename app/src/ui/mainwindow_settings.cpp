// The window's settings dialog: saving what was accepted, applying only what changed, and the
// restart a new UI language needs.
#include "ui/mainwindow.h"

#include "core/engine.h"
#include "render/compositor.h"
#include "render/renderengine.h"
#include "ui/output/fullscreenoutput.h"
#include "ui/settings/controlsettingspages.h"
#include "ui/settings/diagnosticsdialog.h"
#include "ui/settings/languagerestart.h"
#include "ui/settings/networkwindow.h"
#include "ui/settings/settingsdialog.h"
#include "ui/settings/settingspages.h"
#include "ui/settings/settingsstorage.h"
#include "ui/showonce.h"
#include "ui/theme/fonts.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace kelm::ui {

namespace {

// Runs the settings dialog and spreads its result. The stored settings from before and after the
// dialog are compared, and the differences are merged into the window's and the engine's own
// copies, which may hold other run-time values. Outputs, shortcuts and control settings follow,
// then listeners are told if API access changed. Settings that cannot change while running lead to
// a message, and a new language to the offer of a restart. That offer comes last because accepting
// it closes the window.
constexpr char restartQuestion[] = QT_TRANSLATE_NOOP("kelm::ui::MainWindow", "언어는 VASK를 다시 시작하면 바뀝니다. 지금 다시 시작할까요?");

QString rendererDescription(RenderEngine *renderEngine)
{
    const Compositor *compositor = renderEngine ? renderEngine->compositor() : nullptr;
    QString text = compositorReport(compositor);
    // Bytes are shown as MB: 268435456 / 1048576 gives 256. Without a compositor, or with no
    // memory reported, the suffix is left out.
    if (compositor && compositor->stats().videoMemoryUsed > 0)
        text += QStringLiteral(" (%1 MB)").arg(compositor->stats().videoMemoryUsed / 1048576);
    return text;
}

// Lists the access fields whose change is announced through apiSettingsChanged at run time. The
// API switch and its HTTP port are not among them; they belong to needsRestart().
bool apiAccessChanged(const Settings &a, const Settings &b)
{
    return a.apiUsername != b.apiUsername || a.apiPassword != b.apiPassword || a.apiLanOnly != b.apiLanOnly
           || a.apiLocalWithoutLogin != b.apiLocalWithoutLogin || a.apiTcpEnabled != b.apiTcpEnabled
           || a.apiTcpPort != b.apiTcpPort || a.apiTcpLanOnly != b.apiTcpLanOnly;
}

// Leads only to a message; the program goes on with the old values of these fields until it is
// started again.
bool needsRestart(const Settings &a, const Settings &b)
{
    return a.apiEnabled != b.apiEnabled || a.apiPort != b.apiPort || a.displayOutputSize != b.displayOutputSize
           || a.displayFrameRate != b.displayFrameRate;
}

} // namespace

void MainWindow::showSettingsDialog(const QString &page)
{
    // The baseline comes from the store, not from m_settings, so run-time deviations are neither
    // shown as stored values nor saved by accident.
    const Settings before = loadStoredSettings();
    setRendererInUseText(tr("사용 중: %1").arg(rendererDescription(m_renderEngine)));
    SettingsDialog dialog(before, m_engine, this);
    if (!page.isEmpty())
        dialog.showPage(page);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Settings after = dialog.storeInto();
    QString saveError;
    // A failed save is reported, but the changes are still applied to the running program.
    if (!saveStoredSettings(after, &saveError))
        showStatusMessage(tr("설정을 저장하지 못했습니다: %1").arg(saveError), 8000);

    // Only what the dialog changed: a field equal before and after keeps each copy's own value.
    Settings::mergeChanges(m_settings, before, after);
    Settings engineSettings = m_engine.settings();
    // If a field is stored as 5 while the engine runs with 7, leaving it alone in the dialog keeps
    // the 7, and changing it to 6 gives the engine 6.
    Settings::mergeChanges(engineSettings, before, after);
    m_engine.applySettings(engineSettings);
    m_engine.setShortcuts(dialog.shortcuts());
    applyControlSettings(m_engine, &dialog, engineSettings);
    for (FullscreenOutput *output : {m_fullscreenOutput, m_secondFullscreenOutput}) {
        // Either output may not have been created yet.
        if (output)
            output->applySettings(m_settings);
    }
    applySettings();

    if (apiAccessChanged(before, after) || before.apiNoLoginPages != after.apiNoLoginPages)
        Q_EMIT apiSettingsChanged(m_settings);
    if (needsRestart(before, after))
        showStatusMessage(tr("일부 설정(출력 형식·HTTP 포트)은 다시 시작하면 적용됩니다"), 8000);

    if (after.uiLanguage == before.uiLanguage)
        return;
    const QString language = chooseUiLanguage(after.uiLanguage, QLocale::system().uiLanguages());
    // A changed setting can still resolve to the language in use, for example when it now names
    // the one the system already supplied; then no restart is offered.
    if (language != uiLanguage())
        offerLanguageRestart(language);
}

void MainWindow::showNetworkWindow()
{
    showOnce<netui::NetworkWindow>(QUuid(), [this] { return new netui::NetworkWindow(m_networkMonitor, this); });
}

void MainWindow::offerLanguageRestart(const QString &language)
{
    QString text = tr(restartQuestion);
    const QString inNewLanguage = translateForLanguage(language, "kelm::ui::MainWindow", restartQuestion);
    // The question appears in the current and in the new language, so that a reader of either
    // understands it; identical texts are shown once.
    if (inNewLanguage != text)
        text += QStringLiteral("\n\n") + inNewLanguage;
    QMessageBox box(QMessageBox::Question, tr("언어"), text, QMessageBox::NoButton, this);
    QPushButton *now = box.addButton(tr("지금 다시 시작"), QMessageBox::AcceptRole);
    box.addButton(tr("나중에"), QMessageBox::RejectRole);
    box.setDefaultButton(now);
    // With this variable set, the box is shown for one round of events and closed without waiting
    // for an answer, so the flow continues to the message at the end.
    if (qEnvironmentVariableIsSet("KELM_TEST_LANGUAGE_PROMPT")) {
        box.setObjectName(QStringLiteral("languageRestartBox"));
        box.show();
        QCoreApplication::processEvents();
        box.close();
    } else {
        box.exec();
        if (box.clickedButton() == now) {
            // The restart is registered before closing because a successful close ends the
            // program; a refused close has to withdraw it again, or a later exit would still carry
            // the request.
            requestRestart(QCoreApplication::applicationFilePath(), restartArguments(QCoreApplication::arguments()));
            // The close handler may refuse (lock, unsaved changes): then nothing restarts.
            if (close())
                QCoreApplication::quit();
            else
                cancelRestart();
            return;
        }
    }
    showStatusMessage(tr("언어는 다음에 시작할 때 바뀝니다"), 8000);
}

} // namespace kelm::ui
