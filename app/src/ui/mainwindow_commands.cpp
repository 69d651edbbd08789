#include "ui/mainwindow.h"

namespace kelm::ui {

// Connects the bars, buttons and menus to the commands once the window's widgets exist.
void MainWindow::wireCommands()
{
}

} // namespace kelm::ui
