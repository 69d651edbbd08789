// The audio engine dialog, and the controls whose windows this version of the program does not
// have: the statistics window. They are disabled and say so.
#include "ui/mainwindow.h"

#include "ui/audio/audioenginedialog.h"
#include "ui/main/footerbar.h"
#include "ui/main/panelbutton.h"
#include "ui/notavailable.h"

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

void MainWindow::markUnavailableControls()
{
    markNotAvailable(m_footerBar->statisticsButton, m_footerBar->statisticsButton->toolTip());
}

} // namespace kelm::ui
