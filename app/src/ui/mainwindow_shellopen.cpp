// The main window's handling of presets that arrive from outside.
#include "ui/mainwindow.h"

#include "core/engine.h"
#include "ui/fileopen/presetcheck.h"
#include "ui/uilog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <memory>

namespace kelm::ui {

// Brings the window to the front and, if the request names a preset, takes it through a chain of
// checks before opening it. Inspection comes first, then confirmation while on air, then the
// question about unsaved changes, and finally openPresetFile(). Any step may end the chain with
// false, which leaves the current production in place. True means the preset was really opened.
bool MainWindow::handleShellRequest(const fileopen::ShellRequest &request)
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    // An open modal dialog blocks the main window, so it is raised above it; otherwise the window
    // would seem to be frozen.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this) {
        modal->raise();
        modal->activateWindow();
    }
    // A request without a path only asks for the window to come forward.
    if (request.path.isEmpty())
        return false;
    // Kept in a local variable because the log calls below use pointers into its data.
    const QByteArray native = QDir::toNativeSeparators(request.path).toUtf8();
    const fileopen::PresetInspection inspection = fileopen::inspectPreset(m_engine, request.path, request.startup);
    if (inspection.kind != fileopen::Ready) {
        qCInfo(lcShellOpen, "Open %s from the system: not opened (problem %d: %s)", native.constData(),
               inspection.kind, qUtf8Printable(inspection.detail));
        std::unique_ptr<QMessageBox> box(fileopen::problemBox(this, inspection, request));
        box->exec();
        return false;
    }
    if (inspection.needsConfirmation) {
        qCInfo(lcShellOpen, "Open %s from the system: on air (%s%s), asking", native.constData(),
               qUtf8Printable(inspection.runningOutputs.join(QLatin1Char(','))),
               inspection.programVisible ? " PGM picture" : "");
        std::unique_ptr<QMessageBox> box(fileopen::onAirBox(this, inspection, request));
        box->exec();
        // Asked while the box still exists, since the answer is read from the box itself. Anything
        // but acceptance counts as a cancel.
        if (!fileopen::acceptClicked(box.get())) {
            qCInfo(lcShellOpen, "Open %s from the system: cancelled on air", native.constData());
            showStatusMessage(tr("방송 중이라 프리셋을 열지 않았습니다: %1").arg(QFileInfo(request.path).fileName()), 6000);
            return false;
        }
    }
    // Comes after the other checks, so a file that is refused never makes the operator decide
    // about saving.
    if (!maybeSaveChanges())
        return false;
    const bool opened = openPresetFile(request.path);
    qCInfo(lcShellOpen, "Open %s from the system%s: %s", native.constData(), request.startup ? " (start-up)" : "",
           opened ? "opened" : "not opened");
    // skipped does not include the opened file: 2 skipped are reported as 3 presets.
    if (opened && request.skipped > 0)
        showStatusMessage(tr("프리셋 %1개를 한꺼번에 열려고 해서 마지막 파일만 열었습니다: %2")
                              .arg(request.skipped + 1)
                              .arg(QFileInfo(request.path).fileName()),
                          8000);
    return opened;
}

} // namespace kelm::ui
