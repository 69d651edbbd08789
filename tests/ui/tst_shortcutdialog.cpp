// The shortcut dialog: it refuses a binding without trigger or function and keeps the operator's
// entries, takes over MIDI and game-controller bindings, and returns the key, control, input and
// flags as the operator left them.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "shortcutsrig.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>

using kelm::Shortcut;
using kelm::ui::ShortcutDialog;
using shortcutstest::binding;

namespace {

// A shortcut dialog on an engine with "Camera 1" to "Camera 4".
struct DialogRig
{
    // Declared before the dialog so that it is destroyed after it: members go in reverse order,
    // and the dialog was built on this rig's engine.
    kelm::testing::EngineRig rig;
    std::unique_ptr<ShortcutDialog> dialog;

    explicit DialogRig(const Shortcut &shortcut)
    {
        // The inputs go in before the dialog is built, because the tests expect them in its input
        // list from the start, "1 Camera 1" being entry 5.
        rig.addInputs(4, QStringLiteral("Camera"));
        dialog = std::make_unique<ShortcutDialog>(shortcut, *rig.engine);
    }

    // Looks a child up by object name and by type T, where a base class such as QWidget also
    // matches. A missing child ends the whole run through qFatal, so callers use the result
    // without a null check.
    template <class T>
    T *find(const char *name) const
    {
        T *child = dialog->findChild<T *>(QLatin1String(name));
        if (!child)
            qFatal("no child %s", name);
        return child;
    }
};

} // namespace

class ShortcutDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A key or a control counts as a trigger, but neither is enough alone: OK goes through only
    // when a function is set as well.
    void refusesABindingWithoutTriggerOrFunction_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("nothing") << "" << "" << false;
        QTest::addRow("function without key") << "" << "Cut" << false;
        QTest::addRow("key without function") << "F2" << "" << false;
        QTest::addRow("control without function") << "MIDI/CC/1/7" << "" << false;
        QTest::addRow("key and function") << "F2" << "Cut" << true;
        QTest::addRow("control and function") << "Joystick/0/A" << "Cut" << true;
    }

    void refusesABindingWithoutTriggerOrFunction()
    {
        QFETCH(QString, key);
        QFETCH(QString, function);
        QFETCH(bool, accepted);
        DialogRig rig(binding(key, function));
        // Shown first, because the checks after the click tell a refused OK from an accepted one
        // by whether the dialog is still visible.
        rig.dialog->show();
        // A marker typed before OK. It must still be there afterwards, which shows that a refusal
        // does not reset the operator's entries.
        rig.find<QLineEdit>("shortcutValue")->setText(QStringLiteral("kept"));
        QString warning;
        if (!accepted) {
            // Set up before the click, since the warning box has to be answered while the click is
            // still being handled. Rows that are accepted set up no answer, and their warning text
            // stays empty.
            commandstest::whenModalOpens([&warning](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY(box);
                warning = box->text();
                box->accept();
            });
        }
        QTest::mouseClick(shortcutstest::okButton(rig.dialog.get()), Qt::LeftButton);
        // A refused dialog has not finished, so its result is still the initial 0, while
        // acceptance sets QDialog::Accepted and hides the dialog.
        QCOMPARE(rig.dialog->result(), accepted ? int(QDialog::Accepted) : 0);
        QCOMPARE(rig.dialog->isVisible(), !accepted);
        QCOMPARE(warning, accepted ? QString() : QStringLiteral("키와 기능을 지정하세요."));
        QCOMPARE(rig.find<QLineEdit>("shortcutValue")->text(), QStringLiteral("kept"));
    }

    // The columns after the key are what the dialog must show for it: the control label, the text
    // in the key editor (empty for a control), whether the MIDI row is visible, and its value and
    // type. A value of -1 stands for any value.
    void takesOverTheTrigger_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("midiRow");
        QTest::addColumn<int>("midiValue");
        QTest::addColumn<QString>("type");
        QTest::addRow("keyboard") << "Ctrl+F1" << "(키보드 키)" << "Ctrl+F1" << false << -1 << "Default";
        // The value part leaves the label and moves to the spin box: "MIDI/Note/2/60/v=127" shows
        // as "MIDI/Note/2/60" with 127 beside it.
        QTest::addRow("midi note with value") << "MIDI/Note/2/60/v=127" << "MIDI/Note/2/60" << "" << true << 127
                                              << "Default";
        QTest::addRow("midi with type") << "midi/cc/1/7/JogWheel5X" << "MIDI/CC/1/7" << "" << true << -1
                                        << "JogWheel5X";
        QTest::addRow("game controller") << "Joystick/0/A" << "Joystick/0/A" << "" << false << -1 << "Default";
        // 999 is beyond the 0 to 127 range of a MIDI controller number. The text is still shown
        // whole, the MIDI row stays visible, and value and type keep their neutral settings.
        QTest::addRow("midi that does not parse") << "MIDI/CC/1/999" << "MIDI/CC/1/999" << "" << true << -1
                                                  << "Default";
    }

    void takesOverTheTrigger()
    {
        QFETCH(QString, key);
        DialogRig rig(binding(key, QStringLiteral("Cut")));
        rig.dialog->show();
        QCOMPARE(rig.dialog->windowTitle(), QStringLiteral("단축키"));
        // QTEST compares with the column of that name in the current data row, so these columns
        // need no QFETCH.
        QTEST(rig.find<QLabel>("shortcutControl")->text(), "control");
        QTEST(rig.find<QKeySequenceEdit>("shortcutKey")->keySequence().toString(QKeySequence::PortableText), "editor");
        QTEST(rig.find<QWidget>("shortcutMidiRow")->isVisible(), "midiRow");
        QTEST(rig.find<QSpinBox>("shortcutMidiValue")->value(), "midiValue");
        QTEST(rig.find<QComboBox>("shortcutMidiType")->currentText(), "type");
        // Unchanged, every binding comes back as it was, in the written form of its grammar.
        const QString returned = rig.dialog->shortcut().key;
        // The prefix test is case-sensitive, so it picks out just the row stored in lower case,
        // which comes back as "MIDI/CC/1/7/JogWheel5X". The unparsable "MIDI/CC/1/999" must come
        // back unaltered.
        QCOMPARE(returned, key.startsWith(QLatin1String("midi/")) ? QStringLiteral("MIDI/CC/1/7/JogWheel5X") : key);
    }

    void midiValueAndTypeGoIntoTheKey_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("key");
        // The value part is written before the type. -1 and "Default" add nothing to the key,
        // whereas 0 is a real value and must appear as "v=0".
        QTest::addRow("value and type") << 64 << "JogWheel" << "MIDI/CC/1/7/v=64/JogWheel";
        QTest::addRow("any value, default") << -1 << "Default" << "MIDI/CC/1/7";
        QTest::addRow("value zero") << 0 << "Default" << "MIDI/CC/1/7/v=0";
    }

    void midiValueAndTypeGoIntoTheKey()
    {
        QFETCH(int, value);
        QFETCH(QString, type);
        // The binding starts with both a value and a type, so a row must replace or remove the old
        // parts. With -1 and "Default", "v=12" and "JogWheel2X" both vanish and "MIDI/CC/1/7"
        // remains.
        DialogRig rig(binding(QStringLiteral("MIDI/CC/1/7/v=12/JogWheel2X"), QStringLiteral("Cut")));
        auto *spin = rig.find<QSpinBox>("shortcutMidiValue");
        spin->setValue(value);
        rig.find<QComboBox>("shortcutMidiType")->setCurrentText(type);
        QTEST(rig.dialog->shortcut().key, "key");
        if (value == -1)
            QCOMPARE(spin->text(), QStringLiteral("모든 값"));
    }

    void aKeyReplacesAControlAndClearingTheKeyKeepsIt()
    {
        DialogRig rig(binding(QStringLiteral("MIDI/CC/1/7"), QStringLiteral("Cut")));
        rig.dialog->show();
        auto *editor = rig.find<QKeySequenceEdit>("shortcutKey");
        // An empty key editor does not mean an empty binding: the control taken over at the start
        // stays until a real key is entered.
        editor->clear();
        QCOMPARE(rig.find<QLabel>("shortcutControl")->text(), QStringLiteral("MIDI/CC/1/7"));
        QCOMPARE(rig.dialog->shortcut().key, QStringLiteral("MIDI/CC/1/7"));

        QTest::keyClick(editor, Qt::Key_F3, Qt::ControlModifier);
        // The editor reports the key once it stops waiting for more.
        QTRY_COMPARE(rig.find<QLabel>("shortcutControl")->text(), QStringLiteral("(키보드 키)"));
        QVERIFY(!rig.find<QWidget>("shortcutMidiRow")->isVisible());
        QCOMPARE(rig.dialog->shortcut().key, QStringLiteral("Ctrl+F3"));
        // Controls cannot be learned in this build: the button says why.
        auto *learn = rig.find<QPushButton>("shortcutLearn");
        QVERIFY(!learn->isEnabled());
        QVERIFY(!learn->toolTip().isEmpty());
    }

    void onlyTheFirstKeyCombinationCounts()
    {
        DialogRig rig(binding(QStringLiteral("F2"), QStringLiteral("Cut")));
        auto *editor = rig.find<QKeySequenceEdit>("shortcutKey");
        // "Ctrl+A, B" is a sequence of two combinations. The returned key holds the first one even
        // before editing has finished.
        editor->setKeySequence(QKeySequence(QStringLiteral("Ctrl+A, B")));
        QCOMPARE(rig.dialog->shortcut().key, QStringLiteral("Ctrl+A"));
        // Emitted by hand in place of waiting for the editor's timeout. It makes the dialog cut
        // the editor's own text down to "Ctrl+A" as well.
        Q_EMIT editor->editingFinished();
        QCOMPARE(editor->keySequence(), QKeySequence(QStringLiteral("Ctrl+A")));
    }

    void choosesTheInput_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("byNumber");
        QTest::addColumn<int>("choose"); // combo index to choose, -1: keep
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("returned"); // "key:<n>" for the key of input n
        QTest::addRow("preview") << "" << false << -1 << "미리보기" << "";
        QTest::addRow("dynamic") << "Dynamic2" << false << -1 << "Dynamic2" << "Dynamic2";
        // Without the by-number flag, a stored "3" selects the third input and is returned as that
        // input's key, not as "3".
        QTest::addRow("number opens on its input") << "3" << false << -1 << "3 Camera 3" << "key:3";
        // The rig has four inputs, so 9 matches none of them. It is shown and returned as the
        // plain text it was.
        QTest::addRow("number beyond the list is kept") << "9" << false << -1 << "9" << "9";
        QTest::addRow("a title is kept") << "Camera 2" << false << -1 << "Camera 2" << "Camera 2";
        // The first camera is at index 5, so index 8 is 5 + 3, the fourth camera. With the
        // by-number flag it is returned as "4".
        QTest::addRow("by number gives the number") << "" << true << 8 << "4 Camera 4" << "4";
        QTest::addRow("by number keeps dynamic entries") << "" << true << 1 << "Dynamic1" << "Dynamic1";
        QTest::addRow("removed input key kept") << "{00000000-0000-0000-0000-0000000000aa}" << true << -1
                                                << "{00000000-0000-0000-0000-0000000000aa}"
                                                << "{00000000-0000-0000-0000-0000000000aa}";
    }

    void choosesTheInput()
    {
        QFETCH(QString, stored);
        QFETCH(bool, byNumber);
        QFETCH(int, choose);
        QFETCH(QString, returned);
        Shortcut shortcut = binding(QStringLiteral("F2"), QStringLiteral("Cut"), stored);
        shortcut.inputByNumber = byNumber;
        DialogRig rig(shortcut);
        auto *inputs = rig.find<QComboBox>("shortcutInput");
        QCOMPARE(inputs->itemText(0), QStringLiteral("미리보기"));
        QCOMPARE(inputs->itemText(5), QStringLiteral("1 Camera 1"));
        // With -1 the combo is left on the entry it opened with, so the row checks that an
        // untouched input survives.
        if (choose >= 0)
            inputs->setCurrentIndex(choose);
        QTEST(inputs->currentText(), "shown");
        // The rig's keys are not known when the data rows are written, so a row names an input by
        // position. "key:3" gives 3, then index 2 in the list of keys, written without braces.
        if (returned.startsWith(QLatin1String("key:")))
            returned = rig.rig.keys.at(returned.mid(4).toInt() - 1).toString(QUuid::WithoutBraces);
        QCOMPARE(rig.dialog->shortcut().input, returned);
    }

    void returnsTheFieldsAndThePickedFunction()
    {
        Shortcut shortcut = binding(QStringLiteral("F2"), QString());
        shortcut.inPreset = true;
        shortcut.duration = 2500;
        DialogRig rig(shortcut);
        rig.dialog->show();
        auto *function = rig.find<QPushButton>("shortcutFunction");
        QCOMPARE(function->text(), QStringLiteral("(기능 선택...)"));
        // The picker is modal, so its answer must be waiting before the button is clicked.
        commandstest::whenModalOpens([](QWidget *picker) { shortcutstest::chooseInPicker(picker, "PreviewInput"); });
        QTest::mouseClick(function, Qt::LeftButton);
        QCOMPARE(function->text(), QStringLiteral("PreviewInput"));
        QCOMPARE(rig.find<QLabel>("shortcutDescription")->text(),
                 kelm::ui::functionDescription(QStringLiteral("PreviewInput")));
        QVERIFY(rig.find<QCheckBox>("shortcutLocal")->isChecked());
        auto *duration = rig.find<QSpinBox>("shortcutDuration");
        QCOMPARE(duration->value(), 2500);
        // The spin box limits what it is given: 700000 is above its maximum and becomes 600000,
        // the duration returned below.
        duration->setValue(700000);
        rig.find<QLineEdit>("shortcutValue")->setText(QStringLiteral("50"));
        const Shortcut result = rig.dialog->shortcut();
        QCOMPARE(result.function, QStringLiteral("PreviewInput"));
        QCOMPARE(result.duration, 600000);
        QCOMPARE(result.value, QStringLiteral("50"));
        QVERIFY(result.inPreset);

        // A rejected picker leaves the function as it was.
        commandstest::whenModalOpens([](QWidget *picker) { qobject_cast<QDialog *>(picker)->reject(); });
        QTest::mouseClick(function, Qt::LeftButton);
        // Still the function picked first: rejecting the second picker neither clears nor changes
        // it.
        QCOMPARE(rig.dialog->shortcut().function, QStringLiteral("PreviewInput"));
    }
};

VASK_TEST_CLASS(ShortcutDialogTest)
#include "tst_shortcutdialog.moc"
