// The main window's handling of presets that arrive from outside.
#include "ui/mainwindow.h"

#include "core/engine.h"
#include "ui/fileopen/presetcheck.h"
#include "ui/uilog.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <memory>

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
    const fileopen::PresetInspection inspection = fileopen::inspectPreset(m_engine, request.path, request.startup);
    qCInfo(lcShellOpen, "%s: kind %d, outputs \"%s\", program visible %d, skipped %d",
           qUtf8Printable(QDir::toNativeSeparators(request.path)), inspection.kind,
           qUtf8Printable(inspection.runningOutputs.join(QLatin1Char(','))), int(inspection.programVisible),
           request.skipped);
    if (inspection.kind != fileopen::Ready) {
        std::unique_ptr<QMessageBox> box(fileopen::problemBox(this, inspection, request));
        box->exec();
        return false;
    }
    if (inspection.needsConfirmation) {
        std::unique_ptr<QMessageBox> box(fileopen::onAirBox(this, inspection, request));
        box->exec();
        if (!fileopen::acceptClicked(box.get()))
            return false;
    }
    // The unsaved-changes prompt of the production comes here once the production offers it.
    const FunctionResult result =
        m_engine.executeFunction(QStringLiteral("OpenPreset"), {}, request.path, {}, {}, {}, 0);
    if (!result.ok)
        qCWarning(lcShellOpen, "%s not opened: %s", qUtf8Printable(QDir::toNativeSeparators(request.path)),
                  qUtf8Printable(result.message));
    return result.ok;
}

} // namespace kelm::ui
