// The audio engine dialog and the statistics window: modeless, at most one of each.
#include "ui/mainwindow.h"

#include "ui/audio/audioenginedialog.h"
#include "ui/main/footerbar.h"
#include "ui/main/panelbutton.h"
#include "ui/settings/statisticsdialog.h"

namespace kelm::ui {

void MainWindow::showAudioEngineDialog()
{
    if (!m_audioEngine)
        return;
    if (!m_audioEngineDialog) {
        auto *dialog = new AudioEngineDialog(m_audioEngine, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        m_audioEngineDialog = dialog;
    }
    m_audioEngineDialog->show();
    m_audioEngineDialog->raise();
}

// Every footer control has its window now; the statistics button opens the one statistics
// window, made on first use.
void MainWindow::markUnavailableControls()
{
    connect(m_footerBar->statisticsButton, &PanelButton::clicked, this, [this] {
        if (!m_statisticsDialog) {
            auto *dialog = new StatisticsDialog(&m_engine, m_renderEngine, m_audioEngine, m_recorder, this);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->setOutputManager(m_outputManager);
            m_statisticsDialog = dialog;
        }
        m_statisticsDialog->show();
        m_statisticsDialog->raise();
    });
}

} // namespace kelm::ui
