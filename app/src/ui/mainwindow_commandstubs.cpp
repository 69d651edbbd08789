// Stand-ins for commands of the window whose own definitions live in the command files; weak,
// so that those definitions take their place as soon as they are linked in.
#include "ui/mainwindow.h"

namespace kelm::ui {

[[gnu::weak]] bool MainWindow::savePreset()
{
    return false;
}

[[gnu::weak]] void MainWindow::autosaveLastPreset()
{
}

[[gnu::weak]] void MainWindow::addRecentPreset(const QString &)
{
}

[[gnu::weak]] void MainWindow::updateRecordingStatus()
{
}

[[gnu::weak]] void MainWindow::showAudioEngineDialog()
{
}

[[gnu::weak]] void MainWindow::showNetworkWindow()
{
}

} // namespace kelm::ui
