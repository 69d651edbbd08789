// The audio engine dialog and the statistics window: modeless, at most one of each.
#include "ui/mainwindow.h"

#include "ui/audio/audioenginedialog.h"
#include "ui/main/footerbar.h"
#include "ui/main/panelbutton.h"
#include "ui/settings/statisticsdialog.h"
#include "ui/showonce.h"

namespace kelm::ui {

void MainWindow::showAudioEngineDialog()
{
    if (!m_audioEngine)
        return;
    showOnce<AudioEngineDialog>(QUuid(), [this] { return new AudioEngineDialog(m_audioEngine, this); });
}

// Every footer control has its window now; the statistics button opens the one statistics
// window, made on first use.
void MainWindow::markUnavailableControls()
{
    connect(m_footerBar->statisticsButton, &PanelButton::clicked, this, [this] {
        showOnce<StatisticsDialog>(QUuid(), [this] {
            auto *dialog = new StatisticsDialog(&m_engine, m_renderEngine, m_audioEngine, m_recorder, this);
            dialog->setOutputManager(m_outputManager);
            return dialog;
        });
    });
}

} // namespace kelm::ui
