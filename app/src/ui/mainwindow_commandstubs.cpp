// Stand-in for the audio engine dialog of the tools, which comes with the audio settings windows.
#include "ui/mainwindow.h"

namespace kelm::ui {

void MainWindow::showAudioEngineDialog()
{
    showStatusMessage(tr("준비 중"), 3000);
}

} // namespace kelm::ui
