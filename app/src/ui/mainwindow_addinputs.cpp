// The window's ways to add inputs: the add menu, file and colour entries, and dropped files.
#include "ui/mainwindow.h"

#include "core/engine.h"
#include "ui/addinput/addinputmenus.h"
#include "ui/addinput/devicedialogs.h"
#include "ui/addinput/inputselectdialog.h"
#include "ui/addinput/networksourcepages.h"
#include "ui/callenginefunction.h"
#include "ui/graphicpicker/graphicmenus.h"
#include "ui/main/dropinputs.h"
#include "ui/main/footerbar.h"
#include "ui/main/panelbutton.h"
#include "ui/notavailable.h"
#include "ui/titleeditor/titleeditor.h"

#include <QAction>
#include <QColorDialog>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>

namespace kelm::ui {

// The menu is built afresh on each call and lives on the stack until exec returns. Entries come in
// three kinds: those that open a dialog first, those that hand a fixed description straight to the
// engine, and those that are only marked as not available.
void MainWindow::showAddInputMenu()
{
    QMenu menu(this);
    menu.setToolTipsVisible(true);
    // The slot's type is left open so that each entry can pass its own lambda. The window is the
    // connection's context, and the action is returned so that addType can still mark it.
    const auto add = [this, &menu](const QString &text, auto slot) {
        QAction *entry = menu.addAction(text);
        connect(entry, &QAction::triggered, this, slot);
        return entry;
    };
    // An entry of a type whose page this version lacks says so instead of opening an empty page.
    const auto addType = [this, &add](AddInputType type) {
        // The type is captured by value because the slot runs long after this call has returned.
        QAction *entry = add(tr("%1...").arg(inputTypeName(type)), [this, type] { showAddInputDialog(type); });
        if (!addInputTypeAvailable(type))
            markNotAvailable(entry);
        return entry;
    };
    // AddInput gets its description as the value argument. The argument before it, which carries
    // the input's key in calls such as Pause, stays empty because there is no input yet to name.
    const auto addFunction = [this, &add](const QString &text, const QString &description) {
        add(text, [this, description] { callEngineFunction(m_engine, QStringLiteral("AddInput"), {}, description); });
    };
    const auto addUnavailable = [&menu](const QString &text) { markNotAvailable(menu.addAction(text)); };

    add(tr("%1...").arg(inputTypeName(0)), [this] {
        // Accepting the dialog is not enough: without a camera there is nothing to describe, so
        // nothing is added. The position is a fixed 0 here, while showAddInputDialog passes the
        // one chosen in its dialog.
        CameraInputDialog dialog(this, false);
        if (dialog.exec() == QDialog::Accepted && dialog.hasCamera())
            addInputAt(m_engine, dialog.inputDescription(), 0);
    });
    add(tr("%1...").arg(inputTypeName(1)), [this] { addMediaFileInput(false); });
    addType(2);
    add(tr("%1...").arg(inputTypeName(3)), [this] { addImageInput(); });
    addType(4);
    addType(10);
    addUnavailable(inputTypeName(13));
    menu.addSeparator();
    add(tr("%1...").arg(inputTypeName(14)), [this] { addMediaFileInput(true); });
    add(tr("%1...").arg(inputTypeName(15)), [this] {
        AudioInputDialog dialog(this, false);
        if (dialog.exec() == QDialog::Accepted && dialog.hasChoice())
            addInputAt(m_engine, dialog.inputDescription(), 0);
    });
    menu.addSeparator();
    titleui::addTitleTemplateMenu(&menu, m_engine, this, [this] { showAddInputDialog(19); });
    addType(20);
    menu.addSeparator();
    add(tr("단색..."), [this] { addColourInput(); });
    // The callback opens the full dialog with type 23 and its sub-choice 3 already selected.
    buildAddInputGraphicMenu(menu, m_engine, this, [this] { showAddInputDialog(23, 3); });
    addFunction(tr("컬러 바"), QStringLiteral("ColourBars"));
    addFunction(tr("빈 입력"), QStringLiteral("Blank"));
    menu.addSeparator();
    addFunction(tr("믹스"), QStringLiteral("Mix"));
    addUnavailable(tr("출력"));
    addUnavailable(tr("미리보기"));
    menu.addSeparator();
    add(tr("더 보기..."), [this] { showAddInputDialog(); });
    // Above the footer's add button.
    menu.exec(m_footerBar->addButton->mapToGlobal(QPoint(0, 0)) - QPoint(0, menu.sizeHint().height()));
}

// A negative type or subChoice leaves the dialog's own selection alone. The type is selected
// before the sub-choice, so a call with (23, 3) first goes to type 23 and then picks choice 3
// there.
void MainWindow::showAddInputDialog(int type, int subChoice)
{
    installNetworkSourcePages();
    InputSelectDialog dialog(int(m_engine.state().inputs.size()), this, &m_engine);
    if (type >= 0)
        dialog.selectType(type);
    if (subChoice >= 0)
        dialog.selectSubChoice(subChoice);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString description = dialog.inputDescription();
    // Remembered before the add, because a successful result does not prove that an input exists
    // already. If the id is still the same afterwards, opening the editor would show an older
    // input.
    const QUuid before = m_engine.lastAddedInput;
    // The secrets travel as a separate argument and not inside the description text.
    const FunctionResult result = addInputAt(m_engine, description, dialog.position(), dialog.inputSecrets());
    if (!result.ok)
        showStatusMessage(tr("입력을 추가하지 못했습니다: %1").arg(result.message), 6000);
    // A title read from a file is added later; only one added now opens in the editor.
    else if (description.startsWith(QLatin1String("Title|"), Qt::CaseInsensitive) && m_engine.lastAddedInput != before)
        openTitleEditor(m_engine, m_engine.lastAddedInput, this);
}

// The flag selects the start folder, the file filter, the dialog title and the description's
// prefix together. Choosing /media/clip.mp4 as video sends "Video|/media/clip.mp4".
void MainWindow::addMediaFileInput(bool audio)
{
    const QString folder = QStandardPaths::writableLocation(audio ? QStandardPaths::MusicLocation
                                                                  : QStandardPaths::MoviesLocation);
    const QString filter = audio ? tr("오디오 (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;모든 파일 (*)")
                                 : tr("비디오 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;모든 파일 (*)");
    // A cancelled dialog returns an empty path, and then the engine is not called.
    const QString path = QFileDialog::getOpenFileName(this, audio ? tr("오디오 입력 추가") : tr("비디오 입력 추가"),
                                                      folder, filter);
    if (!path.isEmpty())
        callEngineFunction(m_engine, QStringLiteral("AddInput"), {},
                           (audio ? QStringLiteral("AudioFile|") : QStringLiteral("Video|")) + path);
}

void MainWindow::addImageInput()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("이미지 입력 추가"), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        tr("이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)"));
    if (!path.isEmpty())
        callEngineFunction(m_engine, QStringLiteral("AddInput"), {}, QStringLiteral("Image|") + path);
}

void MainWindow::addColourInput()
{
    // Cancelling returns an invalid colour, which adds nothing. Accepting the proposed 32, 96, 192
    // unchanged sends "Colour|#2060c0", since HexRgb writes two hex digits per channel and no
    // alpha.
    const QColor colour = QColorDialog::getColor(QColor(32, 96, 192), this, tr("단색 입력 추가"));
    if (colour.isValid())
        callEngineFunction(m_engine, QStringLiteral("AddInput"), {},
                           QStringLiteral("Colour|") + colour.name(QColor::HexRgb));
}

// A refused input does not stop the ones after it. With four dropped files, one skipped while
// reading the drop and one refused by the engine, the report gets 2 added, 1 skipped and the
// refusal's message. When several are refused, the first message that is not empty is kept.
QString MainWindow::addDroppedInputs(const QMimeData *mime)
{
    int skipped = 0;
    const QList<InputFields> inputs = inputFieldsFromMime(mime, &skipped);
    int added = 0;
    QString firstFailure;
    for (const InputFields &input : inputs) {
        // The path stays one field whatever it holds.
        const FunctionResult result = m_engine.addInputFromFields(input.type, input.fields);
        if (result.ok)
            ++added;
        else if (firstFailure.isEmpty())
            firstFailure = result.message;
    }
    const QString report = dropReport(added, skipped, firstFailure);
    showStatusMessage(report, 6000);
    return report;
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Qt sends move and drop events only after the enter event was accepted, so this test decides
    // for the whole drag.
    if (!inputFieldsFromMime(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    // The data was already checked on entering, so it is not parsed again for each mouse movement.
    event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    // A drop with nothing usable stays unaccepted and returns before any report is shown.
    if (inputFieldsFromMime(event->mimeData()).isEmpty())
        return;
    event->acceptProposedAction();
    addDroppedInputs(event->mimeData());
}

} // namespace kelm::ui
