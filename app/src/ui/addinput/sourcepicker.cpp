/*
 * Asks the user for a new source with a dialog that fits the input's kind, then has the engine
 * swap it in. The pick functions all answer with an AddInput description, and an empty string
 * stands for no choice. changeInputSource() ends quietly on an empty answer and otherwise passes
 * the description on with the input's key.
 */
#include "ui/addinput/sourcepicker.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "ui/addinput/devicedialogs.h"
#include "ui/addinput/inputselectdialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace kelm::ui {
namespace {

// Free functions have no tr() of their own. The context "QObject" must match the one in the
// QT_TRANSLATE_NOOP markers, or the lookup finds no translation and returns the source text.
QString pickerText(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

QString pickFile(QWidget *parent, const InputItem &input, const char *filter, const char *prefix)
{
    // The dialog opens in the folder of the input's present file.
    const QString file = QFileDialog::getOpenFileName(parent, pickerText(QT_TRANSLATE_NOOP("QObject", "소스 바꾸기")),
                                                      QFileInfo(input.file).absolutePath(), pickerText(filter));
    // The prefix makes the path a description, such as "Image|C:/a.png". It must not be added
    // after a cancel, because the caller would take it for a choice.
    return file.isEmpty() ? QString() : QLatin1String(prefix) + file;
}

// Serves two types, 19 for titles and 23 for graphics; anything but 19 is filled in as a graphic.
QString pickWithDialog(Engine &engine, QWidget *parent, AddInputType type, const InputItem &input)
{
    InputSelectDialog dialog(int(engine.state().inputs.size()), parent, &engine);
    dialog.setWindowTitle(pickerText(QT_TRANSLATE_NOOP("QObject", "소스 바꾸기")));
    // The page is chosen first, then filled with the input's present template or style and
    // colours, so the user starts from what is in use.
    dialog.selectType(type);
    if (type == 19) {
        dialog.presetPage(19, input.titleTemplate);
    } else {
        dialog.setGraphic({input.graphicStyle, input.graphicPalette, input.graphicPrimary, input.graphicSecondary});
    }
    return dialog.exec() == QDialog::Accepted ? dialog.inputDescription() : QString();
}

QString pickDescription(Engine &engine, QWidget *parent, const InputItem &input)
{
    switch (input.type) {
    case InputKind::Image:
        return pickFile(parent, input, QT_TRANSLATE_NOOP("QObject", "이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)"), "Image|");
    case InputKind::Video:
        return pickFile(parent, input,
                        QT_TRANSLATE_NOOP("QObject", "비디오·오디오 (*.mp4 *.mov *.mkv *.avi *.mxf *.wmv *.mpg *.ts *.mp3 *.wav *.m4a);;모든 파일 (*)"),
                        "Video|");
    case InputKind::Capture: {
        CameraInputDialog dialog(parent, false);
        return dialog.exec() == QDialog::Accepted ? dialog.inputDescription() : QString();
    }
    case InputKind::Audio: {
        AudioInputDialog dialog(parent, false);
        // Accepting without a device chosen counts as a cancel.
        return dialog.exec() == QDialog::Accepted && dialog.hasChoice() ? dialog.inputDescription() : QString();
    }
    case InputKind::Title:
        return pickWithDialog(engine, parent, 19, input);
    case InputKind::Graphic:
        return pickWithDialog(engine, parent, 23, input);
    // Kinds without a dialog of their own take a typed description.
    default: {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, pickerText(QT_TRANSLATE_NOOP("QObject", "소스 바꾸기")),
                                                   pickerText(QT_TRANSLATE_NOOP("QObject", "새 소스 (입력 추가 값, 예: Video|C:\\clip.mp4)")),
                                                   QLineEdit::Normal, QString(), &ok);
        // Trimming serves only the test for blank text; the description goes on exactly as typed.
        return ok && !text.trimmed().isEmpty() ? text : QString();
    }
    }
}

} // namespace

bool changeInputSource(Engine &engine, const QUuid &key, QWidget *parent)
{
    // A key that names no input ends here without a message.
    const InputItem *found = engine.findInput(key);
    if (!found)
        return false;
    const InputItem input = *found; // the dialogs below run the event loop
    const QString description = pickDescription(engine, parent, input);
    // Nothing was chosen, so the input stays as it is and no warning appears.
    if (description.isEmpty())
        return false;
    // The input is named by its key and not by the pointer from before the dialogs, which may no
    // longer be valid.
    const FunctionResult result = engine.executeFunction(QStringLiteral("ChangeInputSource"),
                                                         key.toString(QUuid::WithoutBraces), description, QString(),
                                                         QString(), QString(), OriginUser);
    if (result.ok)
        return true;
    // A refusal by the engine is the one case that shows a box, with the engine's own message.
    QMessageBox::warning(parent, pickerText(QT_TRANSLATE_NOOP("QObject", "소스 바꾸기")), result.message, QMessageBox::Ok);
    return false;
}

} // namespace kelm::ui
