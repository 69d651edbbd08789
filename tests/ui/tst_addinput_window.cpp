#include "common/testmain.h"
#include "tst_mainwindow_commands_rig.h"
#include "ui/addinput/inputselectdialog.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace kelm;
using namespace commandstest;

namespace {

// Opens the add menu, chooses "입력 추가..." and lets `fill` complete the dialog before OK.
void addThroughDialog(WindowRig &rig, std::function<void(ui::InputSelectDialog &)> fill)
{
    whenModalOpens([fill](QWidget *popup) {
        auto *menu = qobject_cast<QMenu *>(popup);
        QVERIFY(menu);
        QAction *entry = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == QStringLiteral("입력 추가..."))
                entry = action;
        }
        QVERIFY(entry);
        whenModalOpens([fill](QWidget *modal) {
            auto *dialog = qobject_cast<ui::InputSelectDialog *>(modal);
            QVERIFY(dialog);
            fill(*dialog);
            dialog->accept();
            if (dialog->isVisible())
                dialog->reject();
        });
        menu->close();
        entry->trigger();
    });
    rig.main().showAddInputMenu();
}

} // namespace

// The main window's add-input entry: the dialog's input lands at the chosen number, a refusal
// reaches the status bar.
class AddInputWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addsAtTheChosenNumber()
    {
        WindowRig rig;
        const qsizetype before = rig.engine().state().inputs.size();
        addThroughDialog(rig, [](ui::InputSelectDialog &dialog) {
            dialog.selectType(23);
            dialog.setColourMode(1);
            dialog.findChild<QComboBox *>("inputPosition")->setCurrentIndex(0);
        });
        QTRY_COMPARE(rig.engine().state().inputs.size(), before + 1);
        QCOMPARE(rig.engine().state().inputs.constFirst().key, rig.engine().lastAddedInput);
        QCOMPARE(rig.engine().state().inputs.constFirst().type, int(InputKind::ColourBars));
    }

    void refusalGoesToTheStatusBar()
    {
        WindowRig rig;
        const QString file = rig.sandbox.path() + "/lower.kelmtitle";
        SettingsSandbox::writeText(file, "{}");
        const qsizetype before = rig.engine().state().inputs.size();
        addThroughDialog(rig, [file](ui::InputSelectDialog &dialog) {
            dialog.selectType(19);
            dialog.presetPage(19, file);
        });
        QTRY_VERIFY(rig.statusMessage().startsWith(QStringLiteral("입력을 추가하지 못했습니다: ")));
        QCOMPARE(rig.engine().state().inputs.size(), before);
    }
};

VASK_TEST_CLASS(AddInputWindowTest)
#include "tst_addinput_window.moc"
