// The external-control pages of the settings dialog against a control hub over a stand-in MIDI
// back end: an activator learned in its dialog from a pressed note lights the controller once the
// settings are confirmed, the activators page edits, exports and imports its list, the MIDI input
// chooser keeps unplugged devices, and cancelling leaves the engine and the stored settings alone.
#include "common/modalanswer.h"
#include "common/testmain.h"
#include "control/activatordefs.h"
#include "control/controlhub.h"
#include "control/fakecontrols.h"
#include "tst_mainwindow_commands_rig.h"
#include "ui/settings/activatordialog.h"
#include "ui/settings/controlsettingspages.h"
#include "ui/settings/settingsdialog.h"
#include "ui/settings/settingspages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QFont>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using kelm::testing::answerNextModal;
using kelm::testing::FakeMidi;

namespace {

// Looks the object name up through the whole tree below the parent. A missing widget is logged by
// name before null is returned, because callers dereference the result at once and the log line is
// then the only hint at which name was wrong.
template <typename T>
T *child(QObject *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QLatin1String(name));
    if (!widget)
        qWarning("no %s", name);
    return widget;
}

// Selects by the item's data, so the visible labels may change freely. QVERIFY2 returns from this
// helper only: a missing entry marks the test as failed, but the calling test carries on with the
// old selection.
void selectData(QComboBox *box, const QString &data)
{
    const int index = box->findData(data);
    QVERIFY2(index >= 0, qPrintable(data));
    box->setCurrentIndex(index);
}

// Presses the button of the dialog's button box that has this role.
void press(QDialog *dialog, QDialogButtonBox::ButtonRole role)
{
    // The loop returns right after the first matching click, since a click on accept or reject may
    // finish the dialog. QFAIL is reached only when no button has the role.
    for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons()) {
        if (dialog->findChild<QDialogButtonBox *>()->buttonRole(button) == role) {
            button->click();
            return;
        }
    }
    QFAIL("no button of that role");
}

// Has to be called before the click that opens the file dialog, because that click does not return
// until the dialog is closed. The path is captured by value, as the lambda runs after this
// function has returned.
void chooseFile(const QString &path)
{
    answerNextModal<QFileDialog>([path](QFileDialog *dialog) {
        dialog->selectFile(path);
        // accept is virtual, so the call through QDialog still runs QFileDialog's own version,
        // with its handling of the selected file.
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog's own accept is protected
    });
}

// Fields not named here keep the ActivatorDef defaults. The tests rely on that for the channel,
// which is 1 unless a test sets or learns another.
ActivatorDef binding(const QString &event, int from, int to, bool local = false,
                     const QString &control = QStringLiteral("Note"))
{
    ActivatorDef def;
    def.event = event;
    def.noteFrom = from;
    def.noteTo = to;
    def.inPreset = local;
    def.control = control;
    return def;
}

// Reads the display text through the table's own model from top to bottom, so a comparison with a
// list checks the content, the order and the number of rows together.
QStringList column(QTableView *table, int col)
{
    QStringList texts;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        texts << table->model()->index(row, col).data().toString();
    return texts;
}

// A main window whose engine has a control hub over a stand-in MIDI back end; "Pad A" is open.
struct ControlRig
{
    // Declared first so that it is destroyed last: members go in reverse order, and the hub was
    // built on this window's engine.
    commandstest::WindowRig window;
    // Not owned: the hub receives the object, and this pointer stays behind so that tests can play
    // messages and read what was sent.
    FakeMidi *midi = nullptr;
    std::unique_ptr<control::ControlHub> hub;

    ControlRig()
    {
        // These settings go straight to the hub and are not saved here. Stored settings therefore
        // know nothing of "Pad A" until a settings dialog is confirmed.
        Settings settings;
        settings.controllersMidiInputs = QStringLiteral("Pad A");
        settings.activatorsDevices = QStringLiteral("Lights 1");
        settings.controllersGamepad = false;
        auto fake = std::make_unique<FakeMidi>();
        // The pointer must be taken before the move below, which leaves the unique_ptr empty.
        midi = fake.get();
        hub = std::make_unique<control::ControlHub>(window.engine(), settings, std::move(fake));
        // Registered under the ControlDevices interface, which is how the dialogs reach the hub
        // through the engine. A plain WindowRig lacks this step and behaves as a machine without
        // devices.
        window.engine().services().provide<ControlDevices>(hub.get());
        // Output and preview get different inputs so that a cut is visible: input 1 is on the
        // output until a cut brings input 2 there.
        window.engine().mutableState().output = window.engineRig.key(1);
        window.engine().mutableState().preview = window.engineRig.key(2);
    }
    // The body runs before any member is destroyed, so the service is withdrawn while engine and
    // hub both still exist. Otherwise the engine would hold a pointer to a destroyed hub.
    ~ControlRig() { window.engine().services().withdraw<ControlDevices>(); }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot with the same base name. Rigs and dialogs are locals of each test, so no engine or hub
// passes from one test to the next.
class ControlPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The operator adds an activator, learns its note by pressing it on the pad, confirms: the
    // binding reaches the engine and "activators/list", and the light follows a cut made from the
    // same pad.
    void learnedActivatorLightsAfterConfirm()
    {
        ControlRig rig;
        // Written without braces because both the input combo box's item data and the stored
        // binding use that form.
        const QString input2 = rig.window.engineRig.key(2).toString(QUuid::WithoutBraces);
        FakeMidi *midi = rig.midi;

        // The answers are nested in the order the dialogs open. Each is set up before the click or
        // call that opens its dialog, because that call blocks until the dialog closes; setting it
        // up afterwards would leave the test waiting.
        commandstest::whenModalOpens([midi, input2](QWidget *settings) {
            answerNextModal<ui::ActivatorDialog>([midi, input2](ui::ActivatorDialog *dialog) {
                child<QPushButton>(dialog, "activatorLearn")->click();
                QCOMPARE(child<QLabel>(dialog, "activatorLearnLabel")->text(), QStringLiteral("장치의 컨트롤을 누르세요..."));
                // Status 0x99 is a note-on (0x9) with channel nibble 9, which is channel 10
                // counted from 1. With note 36 this gives the key "MIDI/Note/10/36" expected next.
                midi->play(QStringLiteral("Pad A"), 0x99, 36, 127); // learning runs nothing
                QCOMPARE(child<QLabel>(dialog, "activatorLearnLabel")->text(), QStringLiteral("MIDI/Note/10/36"));
                QCOMPARE(child<QSpinBox>(dialog, "activatorChannel")->value(), 10);
                // Learning one press sets both ends of the range, so the binding covers note 36
                // alone.
                QCOMPARE(child<QSpinBox>(dialog, "activatorNoteTo")->value(), 36);
                selectData(child<QComboBox>(dialog, "activatorInput"), input2);
                selectData(child<QComboBox>(dialog, "activatorDevice"), QStringLiteral("Lights 1"));
                press(dialog, QDialogButtonBox::AcceptRole);
            });
            child<QPushButton>(settings, "activatorAdd")->click();
            // The pad's input and the lights' output, chosen as the operator would.
            for (const char *name : {"shortcutMidiSettings", "activatorDevices"}) {
                answerNextModal<QDialog>([](QDialog *chooser) {
                    // The first entry is "Pad A" in the input chooser and "Lights 1" in the device
                    // chooser, as the saved settings confirm further down.
                    chooser->findChild<QListWidget *>()->item(0)->setCheckState(Qt::Checked);
                    press(chooser, QDialogButtonBox::AcceptRole);
                });
                child<QPushButton>(settings, name)->click();
            }
            auto *table = child<QTableView>(settings, "activatorTable");
            // The input column puts the input's position before its name. Column 3 shows kind,
            // channel and note.
            QCOMPARE(column(table, 1), QStringList{"2 Camera 2"});
            QCOMPARE(column(table, 3), QStringList{"Note 10 36"});
            // Accepting the whole settings dialog is what applies and stores the edits; up to here
            // they live only in its pages.
            qobject_cast<QDialog *>(settings)->accept();
        });
        rig.window.main().showSettingsDialog(ui::ActivatorsPage);

        QCOMPARE(rig.window.engine().state().output, rig.window.engineRig.key(1)); // the learned press cut nothing
        QCOMPARE(rig.window.engine().activators.size(), 1);
        QCOMPARE(rig.window.engine().activators.at(0).input, input2);
        // Loaded afresh, so the checks below see what was really stored and not what the dialog or
        // engine holds in memory.
        const Settings saved = Settings::load();
        QCOMPARE(parseActivators(saved.activatorsList).size(), 1);
        QCOMPARE(saved.controllersMidiInputs, QStringLiteral("Pad A"));
        QCOMPARE(saved.activatorsDevices, QStringLiteral("Lights 1"));
        QCOMPARE(rig.midi->openInputsNamed, QStringList{"Pad A"});
        // Discards what was sent while the settings were applied, so the light found below must
        // come from the cut.
        rig.midi->takeSent();

        // The learned note now also triggers a cut. One press of the pad thus exercises both
        // directions: it changes the output, and the changed output lights the same note.
        Shortcut cut;
        cut.key = QStringLiteral("MIDI/Note/10/36");
        cut.function = QStringLiteral("Cut");
        rig.window.engine().setShortcuts({cut});
        rig.midi->play(QStringLiteral("Pad A"), 0x99, 36, 127);
        QCOMPARE(rig.window.engine().state().output, rig.window.engineRig.key(2));
        // The text is the message in hex: 99 is note-on for channel 10, 24 is note 36 and 7f is
        // velocity 127. QTRY_VERIFY keeps processing events while it waits, so the light may be
        // sent after play has returned.
        QTRY_VERIFY(rig.midi->sent.contains(QStringLiteral("Lights 1: 99 24 7f")));

        // Reopened, the page shows the stored binding.
        commandstest::whenModalOpens([](QWidget *settings) {
            QCOMPARE(column(child<QTableView>(settings, "activatorTable"), 3), QStringList{"Note 10 36"});
            qobject_cast<QDialog *>(settings)->reject();
        });
        rig.window.main().showSettingsDialog(ui::ActivatorsPage);
    }

    // Bindings added, and MIDI inputs chosen, in a cancelled settings dialog reach nothing.
    void cancelChangesNothing()
    {
        ControlRig rig;
        // One binding exists beforehand, so the test can tell an engine left alone from one that
        // was emptied.
        const QList<ActivatorDef> before = {binding(QStringLiteral("Recording"), 1, 1)};
        rig.window.engine().setActivators(before);
        commandstest::whenModalOpens([](QWidget *settings) {
            // The dialog is accepted with its initial values. The row count of 2 proves that the
            // page took the new binding, which makes the single binding in the engine afterwards
            // meaningful.
            answerNextModal<ui::ActivatorDialog>(
                [](ui::ActivatorDialog *dialog) { press(dialog, QDialogButtonBox::AcceptRole); });
            child<QPushButton>(settings, "activatorAdd")->click();
            QCOMPARE(child<QTableView>(settings, "activatorTable")->model()->rowCount(), 2);
            answerNextModal<QDialog>([](QDialog *chooser) {
                // The chooser itself is confirmed and only the settings dialog around it is
                // rejected, so the choice has to be dropped at the outer level.
                chooser->findChild<QListWidget *>()->item(1)->setCheckState(Qt::Checked); // Pad B
                press(chooser, QDialogButtonBox::AcceptRole);
            });
            child<QPushButton>(settings, "shortcutMidiSettings")->click();
            qobject_cast<QDialog *>(settings)->reject();
        });
        rig.window.main().showSettingsDialog(ui::ActivatorsPage);
        QCOMPARE(rig.window.engine().activators.size(), 1);
        QCOMPARE(rig.window.engine().activators.at(0).event, QStringLiteral("Recording"));
        QCOMPARE(rig.midi->openInputsNamed, QStringList{"Pad A"});
        // Empty because the rig gave "Pad A" to the hub only. Any other text would mean that the
        // cancelled dialog had been stored.
        QCOMPARE(Settings::load().controllersMidiInputs, QString());
    }

    // The chooser lists the back end's inputs, then chosen ones that are unplugged; what it
    // stores depends on how it ends.
    void midiInputChooser_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("expectedInputs");
        QTest::addColumn<bool>("expectedGamepad");
        // Starting from "Pad A|Gone", the test unticks Pad A and ticks Pad B. Confirming gives
        // "Pad B|Gone" in list order; cancelling must return the starting text and gamepad flag.
        QTest::addRow("confirmed") << true << "Pad B|Gone" << false;
        QTest::addRow("cancelled") << false << "Pad A|Gone" << true;
    }
    void midiInputChooser()
    {
        QFETCH(bool, accept);
        QFETCH(QString, expectedInputs);
        QFETCH(bool, expectedGamepad);
        ControlRig rig;
        Settings stored;
        // "Gone" is not among the back end's inputs, so it becomes the third row, after the two
        // pads, and stays ticked.
        stored.controllersMidiInputs = QStringLiteral("Pad A|Gone");
        stored.controllersGamepad = true;
        ui::SettingsDialog dialog(stored, rig.window.engine());
        answerNextModal<QDialog>([accept](QDialog *chooser) {
            QCOMPARE(chooser->windowTitle(), QStringLiteral("MIDI 장치"));
            auto *list = chooser->findChild<QListWidget *>();
            QCOMPARE(list->count(), 3);
            QCOMPARE(list->item(0)->text(), QStringLiteral("Pad A"));
            QCOMPARE(list->item(0)->checkState(), Qt::Checked);
            QCOMPARE(list->item(1)->checkState(), Qt::Unchecked);
            QCOMPARE(list->item(2)->text(), QStringLiteral("Gone"));
            QCOMPARE(list->item(2)->checkState(), Qt::Checked);
            QCOMPARE(list->item(2)->toolTip(), QStringLiteral("지금 연결되어 있지 않습니다"));
            list->item(0)->setCheckState(Qt::Unchecked);
            list->item(1)->setCheckState(Qt::Checked);
            // This finds the gamepad option: the ticks in the list are item states, not QCheckBox
            // widgets.
            chooser->findChild<QCheckBox *>()->setChecked(false);
            press(chooser, accept ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole);
        });
        auto *midiButton = child<QPushButton>(&dialog, "shortcutMidiSettings");
        // click() does nothing on a disabled button, so this check reports the cause directly
        // instead of leaving the prepared answer unused.
        QVERIFY(midiButton->isEnabled());
        midiButton->click();
        // Reads the dialog's current values without confirming it, so the result shows what the
        // chooser handed back to the page.
        const Settings out = dialog.storeInto();
        QCOMPARE(out.controllersMidiInputs, expectedInputs);
        QCOMPARE(out.controllersGamepad, expectedGamepad);
    }

    // Without a control hub the chooser has nothing to list and says so.
    void chooserWithoutDevicesSaysSo()
    {
        QWidget parent;
        // Both start as true so that the outcome can be seen: ok must turn false on cancelling,
        // while flag must stay true although the box is cleared in the chooser.
        bool ok = true;
        bool flag = true;
        answerNextModal<QDialog>([](QDialog *chooser) {
            QVERIFY(chooser->findChild<QLabel *>());
            QCOMPARE(chooser->findChild<QLabel *>()->text(),
                     QStringLiteral("MIDI 장치가 없습니다. 장치를 연결한 뒤 다시 여세요."));
            chooser->findChild<QCheckBox *>()->setChecked(false);
            press(chooser, QDialogButtonBox::RejectRole);
        });
        const QStringList chosen = ui::chooseMidiDevices(&parent, QStringLiteral("MIDI"), {}, {}, &ok,
                                                         QStringLiteral("pads"), &flag);
        QVERIFY(chosen.isEmpty());
        QVERIFY(!ok);
        QVERIFY(flag); // a cancelled chooser leaves the value
    }

    // Export writes local bindings as global ones; importing appends, twice doubles; a file that
    // holds no activators says so and changes nothing.
    void exportAndImportThroughThePage()
    {
        ControlRig rig;
        // One global binding and one local to the production, so export, import and storing can
        // each be checked for how they treat the difference.
        rig.window.engine().setActivators(
            {binding(QStringLiteral("Recording"), 1, 1), binding(QStringLiteral("Streaming"), 2, 4, true)});
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("acts.json"));
        // Built after setActivators, because the page takes its rows from the engine's bindings.
        ui::SettingsDialog dialog(Settings(), rig.window.engine());
        auto *table = child<QTableView>(&dialog, "activatorTable");
        // Bold type marks a local binding, here row 1.
        QVERIFY(table->model()->index(1, 0).data(Qt::FontRole).value<QFont>().bold());

        chooseFile(path);
        child<QPushButton>(&dialog, "activatorExport")->click();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<ActivatorDef> exported = parseActivators(QString::fromUtf8(file.readAll()));
        QCOMPARE(exported.size(), 2);
        // The second binding was local in the engine and must come out of the file as global.
        QVERIFY(!exported.at(1).inPreset);

        // Every import appends both exported bindings without merging duplicates: 2 rows become 4,
        // then 6.
        for (int i = 0; i < 2; ++i) {
            chooseFile(path);
            child<QPushButton>(&dialog, "activatorImport")->click();
        }
        QCOMPARE(column(table, 0), QStringList({"Recording", "Streaming", "Recording", "Streaming", "Recording",
                                                "Streaming"}));
        // Row 3 is the first imported "Streaming". It is plain while its source in row 1 is bold,
        // since the file carried it as global.
        QVERIFY(!table->model()->index(3, 0).data(Qt::FontRole).value<QFont>().bold());

        const QString empty = folder.filePath(QStringLiteral("empty.json"));
        QFile emptyFile(empty);
        QVERIFY(emptyFile.open(QIODevice::WriteOnly));
        // A well-formed list without entries, so the warning is about missing activators, not
        // unreadable text. The file is closed before the import so that its content is on disk.
        emptyFile.write("[]");
        emptyFile.close();
        QString warning;
        // Two answers are prepared for a single click: the file dialog comes first, and the
        // warning box opens once the file has been read.
        chooseFile(empty);
        answerNextModal<QMessageBox>([&warning](QMessageBox *box) {
            warning = box->text();
            box->accept();
        });
        child<QPushButton>(&dialog, "activatorImport")->click();
        // The warning names the file without its folder.
        QCOMPARE(warning, QStringLiteral("이 파일에는 액티베이터가 없습니다: empty.json"));
        QCOMPARE(table->model()->rowCount(), 6);

        // Five global bindings are stored; the production's own stays out of the settings.
        QCOMPARE(parseActivators(dialog.storeInto().activatorsList).size(), 5);
        QCOMPARE(rig.window.engine().activators.size(), 2); // nothing applied yet
    }

    // Duplicate, move and delete act on the current row; at the ends and without a row, nothing.
    void rowButtons()
    {
        ControlRig rig;
        rig.window.engine().setActivators({binding(QStringLiteral("Recording"), 1, 1),
                                           binding(QStringLiteral("Streaming"), 2, 2)});
        ui::SettingsDialog dialog(Settings(), rig.window.engine());
        auto *table = child<QTableView>(&dialog, "activatorTable");
        // The buttons act on the table's current row, so each step below depends on the row the
        // previous one left current.
        const auto click = [&dialog](const char *name) { child<QPushButton>(&dialog, name)->click(); };

        table->setCurrentIndex(table->model()->index(0, 0));
        // Row 0 is already at the top, so moving up must keep both the order and the current row.
        click("activatorUp");
        QCOMPARE(table->currentIndex().row(), 0);
        // The copy goes directly below its source and becomes current, so the next step moves the
        // copy.
        click("activatorDuplicate");
        QCOMPARE(column(table, 0), QStringList({"Recording", "Recording", "Streaming"}));
        QCOMPARE(table->currentIndex().row(), 1);
        // The copy changes places with "Streaming", and the current row follows it from 1 to 2.
        click("activatorDown");
        QCOMPARE(column(table, 0), QStringList({"Recording", "Streaming", "Recording"}));
        QCOMPARE(table->currentIndex().row(), 2);
        click("activatorDown");
        QCOMPARE(table->currentIndex().row(), 2);
        // Removes the current row, which is the copy, and so restores the starting list.
        click("activatorDelete");
        QCOMPARE(column(table, 0), QStringList({"Recording", "Streaming"}));

        // An invalid index clears the current row; duplicate and delete must then leave the two
        // rows alone.
        table->setCurrentIndex(QModelIndex());
        click("activatorDuplicate");
        click("activatorDelete");
        QCOMPARE(table->model()->rowCount(), 2);
    }

    // "찾기" selects the first binding whose range holds the pressed control, by kind and channel.
    void findSelectsTheBindingOfAPressedControl()
    {
        ControlRig rig;
        // All three ranges hold 35, but the first is for controllers, and the second is given
        // backwards as 40 to 30. The last matches note 35 exactly and would win only if the search
        // did not stop at the first hit.
        rig.window.engine().setActivators({binding(QStringLiteral("Recording"), 30, 40, false,
                                                   QStringLiteral("ControlChange")),
                                           binding(QStringLiteral("Streaming"), 40, 30),
                                           binding(QStringLiteral("External"), 35, 35)});
        ui::SettingsDialog dialog(Settings(), rig.window.engine());
        auto *table = child<QTableView>(&dialog, "activatorTable");
        auto *find = child<QPushButton>(&dialog, "activatorFind");
        find->click();
        find->click(); // one pending request
        QCOMPARE(find->text(), QStringLiteral("누르세요..."));
        // 0x90 is a note-on for channel 1. Note 35 skips row 0 because of its kind, fits row 1
        // once the reversed range is read as 30 to 40, and never gets to row 2.
        rig.midi->play(QStringLiteral("Pad A"), 0x90, 35, 100);
        // A single press restores the caption, so the second click has left no further request
        // waiting.
        QCOMPARE(find->text(), QStringLiteral("찾기"));
        QCOMPARE(table->currentIndex().row(), 1);
        find->click();
        // 0xB0 is a control change on channel 1. Controller 31 lies within 30 to 40, so this time
        // row 0 is found.
        rig.midi->play(QStringLiteral("Pad A"), 0xB0, 31, 5);
        QCOMPARE(table->currentIndex().row(), 0);
    }

    // Equal ends shorten to one number, and different ends show as a range. The last row shows
    // that the kind is matched with its exact case: "controlchange" is not "ControlChange" and is
    // shown as a note.
    void messageText_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("expected");
        QTest::addRow("one controller") << "ControlChange" << 5 << 5 << "CC 1 5";
        QTest::addRow("controller range") << "ControlChange" << 0 << 127 << "CC 1 0-127";
        QTest::addRow("note range") << "Note" << 36 << 39 << "Note 1 36-39";
        QTest::addRow("unknown kind reads as note") << "controlchange" << 7 << 7 << "Note 1 7";
    }
    void messageText()
    {
        QFETCH(QString, control);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, expected);
        // binding leaves the channel at its default, which is the 1 in each expected text.
        QCOMPARE(ui::activatorMessageText(binding(QStringLiteral("Input"), from, to, false, control)), expected);
    }

    // A binding by number follows its input when the inputs move; a missing device and a missing
    // input stay visible; the to note never falls below the from note.
    void activatorDialogReadsBack()
    {
        // A window without a hub, which the learn button check near the end depends on.
        commandstest::WindowRig rig;
        Engine &engine = rig.engine();
        ActivatorDef def = binding(QStringLiteral("InputPreview"), 40, 40);
        // By number, the input is its position counted from 1, so "3" means the third input.
        def.input = QStringLiteral("3");
        def.inputByNumber = true;
        def.device = QStringLiteral("Old pad");
        ui::ActivatorDialog dialog(def, engine, {QStringLiteral("Lights 1")});
        auto *input = child<QComboBox>(&dialog, "activatorInput");
        // The third input sits at index 3 because one entry stands ahead of the inputs in the box.
        QCOMPARE(input->currentIndex(), 3);
        QCOMPARE(child<QComboBox>(&dialog, "activatorDevice")->currentText(), QStringLiteral("Old pad"));
        // 30 is below the from note of 40, so the binding read back must have 40 at both ends.
        child<QSpinBox>(&dialog, "activatorNoteTo")->setValue(30);
        // The dialog is still open when the inputs move. It has to keep hold of the chosen input
        // itself and work out the number when read, which turns "3" into "1"; returning the old
        // number would point at a different input.
        engine.mutableState().inputs.move(2, 0); // the third input is first now
        const ActivatorDef out = dialog.activator();
        QCOMPARE(out.input, QStringLiteral("1"));
        QCOMPARE(out.noteFrom, 40);
        QCOMPARE(out.noteTo, 40);
        QCOMPARE(out.device, QStringLiteral("Old pad"));

        // Without a hub the find button says there is no device.
        child<QPushButton>(&dialog, "activatorLearn")->click();
        QCOMPARE(child<QLabel>(&dialog, "activatorLearnLabel")->text(), QStringLiteral("장치 없음"));

        ActivatorDef gone = binding(QStringLiteral("Input"), 1, 1);
        // A newly made id matches no input, so the table must show its placeholder text instead of
        // an input name.
        gone.input = QUuid::createUuid().toString(QUuid::WithoutBraces);
        engine.setActivators({gone});
        ui::SettingsDialog settings(Settings(), engine);
        QCOMPARE(child<QTableView>(&settings, "activatorTable")->model()->index(0, 1).data().toString(),
                 QStringLiteral("(없는 입력)"));
    }
};

// The .moc include has to follow the class: Q_OBJECT in a .cpp file needs the generated code
// compiled in the same file, after the full definition.
VASK_TEST_CLASS(ControlPagesTest)
#include "tst_controlpages.moc"
