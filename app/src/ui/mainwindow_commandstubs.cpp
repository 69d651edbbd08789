// The controls whose windows this version of the program does not have: the audio engine dialog
// and the statistics window. They are disabled and say so.
#include "ui/mainwindow.h"

#include "ui/audio/audiomixerpanel.h"
#include "ui/main/footerbar.h"
#include "ui/main/panelbutton.h"
#include "ui/notavailable.h"

namespace kelm::ui {

void MainWindow::showAudioEngineDialog()
{
    notImplemented(tr("오디오 엔진"));
}

void MainWindow::markUnavailableControls()
{
    markNotAvailable(m_mixerPanel->engineButton, tr("오디오 엔진"));
    markNotAvailable(m_footerBar->statisticsButton, m_footerBar->statisticsButton->toolTip());
}

} // namespace kelm::ui
