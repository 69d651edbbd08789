// The controls whose windows this version of the program does not have: the audio engine dialog,
// the statistics window and the output controller's buttons. They are disabled and say so.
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
    FooterBar *footer = m_footerBar;
    for (PanelButton *button : {footer->statisticsButton, footer->externalButton, footer->streamButton,
                                footer->multiCorderButton})
        markNotAvailable(button, button->toolTip());
}

} // namespace kelm::ui
