// Steps for the shortcut dialogs while they run modally: choosing a function in the picker, and
// filling and confirming the shortcut dialog. Test thread only.
#pragma once

#include "tst_mainwindow_commands_rig.h"
#include "ui/settings/functioncatalogue.h"
#include "ui/settings/functionpicker.h"
#include "ui/settings/shortcutdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace shortcutstest {

inline kelm::Shortcut binding(const QString &key, const QString &function = QStringLiteral("Cut"),
                              const QString &input = {}, bool local = false)
{
    kelm::Shortcut shortcut;
    shortcut.key = key;
    shortcut.function = function;
    shortcut.input = input;
    shortcut.inPreset = local;
    return shortcut;
}

// Searches the open picker for `function` and clicks its item.
inline void chooseInPicker(QWidget *modal, const QString &function)
{
    auto *picker = qobject_cast<kelm::ui::FunctionPickerDialog *>(modal);
    QVERIFY(picker);
    picker->findChild<QLineEdit *>(QStringLiteral("functionSearch"))->setText(function);
    auto *list = picker->findChild<QListWidget *>(QStringLiteral("functionList"));
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        if (item->data(Qt::UserRole).toString() == function) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            return;
        }
    }
    QFAIL("the picker does not list the function");
}

// The dialog's OK button.
inline QPushButton *okButton(QDialog *dialog)
{
    auto *box = dialog->findChild<QDialogButtonBox *>();
    for (QAbstractButton *button : box->buttons()) {
        if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

// When the shortcut dialog opens: sets the key, picks the function through the picker, chooses
// the input item whose text begins with `inputText` (none: left as it is), and confirms.
inline void fillShortcutDialog(const QKeySequence &key, const QString &function, const QString &inputText = {})
{
    commandstest::whenModalOpens([key, function, inputText](QWidget *modal) {
        auto *dialog = qobject_cast<kelm::ui::ShortcutDialog *>(modal);
        QVERIFY(dialog);
        dialog->findChild<QKeySequenceEdit *>(QStringLiteral("shortcutKey"))->setKeySequence(key);
        if (!function.isEmpty()) {
            commandstest::whenModalOpens([function](QWidget *picker) { chooseInPicker(picker, function); });
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("shortcutFunction")), Qt::LeftButton);
        }
        if (!inputText.isEmpty()) {
            auto *inputs = dialog->findChild<QComboBox *>(QStringLiteral("shortcutInput"));
            const int index = inputs->findText(inputText, Qt::MatchStartsWith);
            QVERIFY(index >= 0);
            inputs->setCurrentIndex(index);
        }
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    });
}

} // namespace shortcutstest
