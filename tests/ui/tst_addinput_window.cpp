/*
 * These tests use the main window's add menu as a user would and check what reaches the engine,
 * the call log and the status bar. addThroughDialog() prepares one handler for the menu and,
 * inside it, a second one for the dialog. Each has to be in place before its window opens, because
 * a modal window keeps the calling code waiting. The first check after it is a QTRY macro, since
 * the input may arrive only after the menu call has returned.
 */
#include "common/testmain.h"
#include "tst_mainwindow_commands_rig.h"
#include "ui/addinput/devicedialogs.h"
#include "ui/addinput/addinputproviders.h"
#include "ui/addinput/inputselectdialog.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace kelm;
using namespace commandstest;

namespace {

// Opens the add menu, chooses the entry and lets `fill` complete its dialog before OK.
template <class Dialog>
void addThroughDialog(WindowRig &rig, const QString &entryText, std::function<void(Dialog &)> fill)
{
    whenModalOpens([fill, entryText](QWidget *popup) {
        auto *menu = qobject_cast<QMenu *>(popup);
        QVERIFY(menu);
        QAction *entry = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == entryText)
                entry = action;
        }
        QVERIFY(entry);
        whenModalOpens([fill](QWidget *modal) {
            auto *dialog = qobject_cast<Dialog *>(modal);
            QVERIFY(dialog);
            fill(*dialog);
            dialog->accept();
            // accept() leaves a dialog open when it has nothing to add. Closing it here ends its
            // event loop, so the test fails at its checks instead of hanging.
            if (dialog->isVisible())
                dialog->reject();
        });
        // The menu is closed first, so that the dialog is the only popup left when the entry opens
        // it.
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
    // The dialogs' device lists stay empty: no test here asks Qt Multimedia.
    void initTestCase()
    {
        ui::AddInputProviders quiet;
        quiet.audioInputs = [] { return QList<ui::AudioInputDevice>(); };
        quiet.cameras = [] { return QList<ui::CameraDevice>(); };
        m_previous = ui::setAddInputProviders(quiet);
    }
    void cleanupTestCase() { ui::setAddInputProviders(std::move(m_previous)); }

    void addsAtTheChosenNumber()
    {
        WindowRig rig;
        const qsizetype before = rig.engine().state().inputs.size();
        addThroughDialog<ui::InputSelectDialog>(rig, "더 보기...", [](ui::InputSelectDialog &dialog) {
            dialog.selectType(23);
            dialog.setColourMode(1);
            // Index 0 means position 1, ahead of the inputs that were there before.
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
        // The file exists, so the dialog takes it. The refusal comes later, when the input is
        // added, and that is what has to reach the status bar.
        SettingsSandbox::writeText(file, "{}");
        const qsizetype before = rig.engine().state().inputs.size();
        addThroughDialog<ui::InputSelectDialog>(rig, "더 보기...", [file](ui::InputSelectDialog &dialog) {
            dialog.selectType(19);
            dialog.presetPage(19, file);
        });
        QTRY_VERIFY(rig.statusMessage().startsWith(QStringLiteral("입력을 추가하지 못했습니다: ")));
        QCOMPARE(rig.engine().state().inputs.size(), before);
    }

    void addsTheSystemSound()
    {
        WindowRig rig;
        addThroughDialog<ui::AudioInputDialog>(rig, "오디오 장치...", [](ui::AudioInputDialog &dialog) {
            auto *devices = dialog.findChild<QComboBox *>("audioDevices");
            // The provider lists no devices, yet the last entry is the system sound: the dialog
            // offers it on its own.
            devices->setCurrentIndex(devices->count() - 1);
        });
        QTRY_VERIFY(rig.callNames().contains("AddInput"));
        // The recorded call is checked here, not the resulting input.
        QCOMPARE(rig.calls.constLast().value, QStringLiteral("AudioInput|System Audio"));
    }

private:
    ui::AddInputProviders m_previous;
};

VASK_TEST_CLASS(AddInputWindowTest)
#include "tst_addinput_window.moc"
