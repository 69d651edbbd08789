/*
 * Asks in a modal box what to do with unsaved preset changes and turns the clicked button into one
 * of three answers. It blocks until then and saves nothing itself.
 */
#include "ui/inputbar/savechanges.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace kelm::ui {

int askSaveChanges(QWidget *parent, const QString &presetPath)
{
    const QString name = presetPath.isEmpty() ? QObject::tr("새 프리셋") : QFileInfo(presetPath).fileName();
    QMessageBox box(QMessageBox::Question, QObject::tr("프리셋"), QObject::tr("%1의 변경 내용을 저장할까요?").arg(name),
                    QMessageBox::NoButton, parent);
    QPushButton *save = box.addButton(QObject::tr("저장"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QObject::tr("저장 안 함"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QObject::tr("취소"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChangesSave;
    if (box.clickedButton() == discard)
        return SaveChangesDiscard;
    // Whatever is not a click on the first two buttons counts as cancel, so discarding takes an
    // explicit click.
    return SaveChangesCancel;
}

} // namespace kelm::ui
