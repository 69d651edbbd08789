// The main window's handling of presets that arrive from outside.
#include "ui/mainwindow.h"

#include "core/engine.h"

#include <QApplication>
#include <QDir>

namespace kelm::ui {

bool MainWindow::handleShellRequest(const fileopen::ShellRequest &request)
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this) {
        modal->raise();
        modal->activateWindow();
    }
    if (request.path.isEmpty())
        return false;
    const FunctionResult result =
        m_engine.executeFunction(QStringLiteral("OpenPreset"), {}, request.path, {}, {}, {}, 0);
    qInfo("Shell open: %s (skipped %d, start-up %d): %s", qUtf8Printable(QDir::toNativeSeparators(request.path)),
          request.skipped, int(request.startup), result.ok ? "opened" : qUtf8Printable(result.message));
    return result.ok;
}

} // namespace kelm::ui
