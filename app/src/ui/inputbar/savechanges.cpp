#include "ui/inputbar/savechanges.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace kelm::ui {

int askSaveChanges(QWidget *parent, const QString &presetPath)
{
    const QString name = presetPath.isEmpty() ? QCoreApplication::translate("SaveChanges", "새 프리셋")
                                              : QFileInfo(presetPath).completeBaseName();
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("SaveChanges", "변경 내용 저장"),
                    QCoreApplication::translate("SaveChanges", "%1의 변경 내용을 저장할까요?").arg(name),
                    QMessageBox::NoButton, parent);
    QPushButton *save = box.addButton(QMessageBox::Save);
    QPushButton *discard = box.addButton(QCoreApplication::translate("SaveChanges", "저장 안 함"),
                                         QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChangesSave;
    if (box.clickedButton() == discard)
        return SaveChangesDiscard;
    return SaveChangesCancel;
}

} // namespace kelm::ui
