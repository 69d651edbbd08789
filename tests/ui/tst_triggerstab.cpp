/*
 * Works the triggers page of one input through its named controls and checks the function calls it
 * sends, the triggers the engine then holds and the table that is reloaded from them. The editor
 * below the table is turned into a text definition, which Add and Edit send to the engine;
 * choosing a row goes the other way and loads the trigger into the editor. TabRig holds the page
 * and the helpers for this. Some tests store a trigger directly in the engine to check loading
 * without sending.
 */
#include "common/testmain.h"
#include "tst_inputsettings_rig.h"
#include "tst_mainwindow_commands_rig.h"
#include "ui/settings/functionpicker.h"
#include "ui/inputsettings/triggerstab.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

using namespace kelm;
using namespace kelm::ui;
using inputsettingstest::SettingsRig;

namespace {

// A triggers tab of input 1 with its controls at hand.
struct TabRig : SettingsRig
{
    // The base class is built first and destroyed last, so the engine and the input's key exist
    // when the tab is made and the engine outlives it.
    TriggersTab tab;
    QTableWidget *table;

    explicit TabRig(int inputs = 3) : SettingsRig(inputs), tab(engine(), rig.key(1))
    {
        table = tab.findChild<QTableWidget *>(QStringLiteral("triggerTable"));
        tab.resize(1000, 310);
        // Later tests ask isVisible(), which is false for every child of a window that is not
        // shown.
        tab.show();
    }
    // Looks a control up by type and object name, so the names in these tests must match the ones
    // the tab gives its widgets. The result is null when there is no match.
    template <class W>
    W *find(const char *name)
    {
        return tab.findChild<W *>(QLatin1String(name));
    }
    void click(const char *name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    // Selects an entry by its data and not by its text. Data that is not in the list gives index
    // -1, which clears the selection.
    void choose(const char *combo, const QVariant &data)
    {
        auto *box = find<QComboBox>(combo);
        box->setCurrentIndex(box->findData(data));
    }
    // Looks the input up by key on each call, so it is found even after it has moved. The input
    // must still exist, because the pointer is dereferenced at once.
    const QList<InputTrigger> &triggers() { return engine().findInput(rig.key(1))->triggers; }
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 0; r < table->rowCount(); ++r)
            texts << table->item(r, c)->text();
        return texts;
    }
};

} // namespace

class TriggersTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With an empty table there is no row to edit, remove or move, so those buttons must send
    // nothing at all. Add needs no row.
    void anInputWithoutTriggersSendsNothingButAdd()
    {
        TabRig rig;
        QCOMPARE(rig.table->rowCount(), 0);
        for (const char *button : {"triggerEdit", "triggerRemove", "triggerUp", "triggerDown"})
            rig.click(button);
        QVERIFY(rig.calls.isEmpty());
        rig.click("triggerAdd");
        // The whole call is compared, which pins the order of the pairs and the editor's starting
        // values. There is no Time pair because OnCompletion is not a timed event.
        QCOMPARE(rig.calls, QStringList{rig.call("TriggerAdd", 1,
                                                 "Trigger=OnCompletion&Function=Fade&Input=&Duration=500&Delay=0&"
                                                 "Value=&Mix=1&Enabled=True")});
        QCOMPARE(rig.table->rowCount(), 1);
        QCOMPARE(rig.table->currentRow(), 0);
    }

    void addEditMoveAndRemove()
    {
        TabRig rig;
        rig.choose("triggerEvent", QStringLiteral("OnOverlayIn"));
        rig.click("triggerAdd");
        rig.choose("triggerEvent", QStringLiteral("OnTransitionOut"));
        rig.find<QSpinBox>("triggerDelay")->setValue(250);
        rig.click("triggerAdd");
        QCOMPARE(rig.column(0), (QStringList{"OnOverlayIn", "OnTransitionOut"}));
        QCOMPARE(rig.table->currentRow(), 1); // the new last row
        QCOMPARE(rig.column(4), (QStringList{"0", "250"}));

        // Moving up past the top is refused; the selection stays.
        rig.table->setCurrentCell(0, 0);
        rig.click("triggerUp");
        QCOMPARE(rig.table->currentRow(), 0);
        // The value is the row and the step. The tab sends the move even from the top row and
        // leaves it to the engine to turn it down.
        QCOMPARE(rig.calls.last(), rig.call("TriggerMove", 1, "0,-1"));
        rig.click("triggerDown");
        QCOMPARE(rig.column(0), (QStringList{"OnTransitionOut", "OnOverlayIn"}));
        // The selection goes with the moved trigger, so a following "up" acts on the same one and
        // restores the order.
        QCOMPARE(rig.table->currentRow(), 1);
        rig.click("triggerUp");
        QCOMPARE(rig.column(0), (QStringList{"OnOverlayIn", "OnTransitionOut"}));
        QCOMPARE(rig.table->currentRow(), 0);

        // Choosing a row loads it into the editor; "편집" writes the editor back to that row.
        rig.table->setCurrentCell(1, 0);
        QCOMPARE(rig.find<QComboBox>("triggerEvent")->currentData().toString(), QStringLiteral("OnTransitionOut"));
        QCOMPARE(rig.find<QSpinBox>("triggerDelay")->value(), 250);
        // Changing a control touches just the editor; the engine's trigger keeps 250 until the
        // Edit button is pressed.
        rig.find<QSpinBox>("triggerDelay")->setValue(900);
        rig.click("triggerEdit");
        QCOMPARE(rig.triggers().at(1).delay, 900);
        QCOMPARE(rig.table->currentRow(), 1);
        // Edit replaces the trigger in place and must not add another.
        QCOMPARE(rig.triggers().size(), 2);

        rig.table->setCurrentCell(0, 0);
        rig.click("triggerRemove");
        QCOMPARE(rig.calls.last(), rig.call("TriggerRemove", 1, "0"));
        QCOMPARE(rig.column(0), QStringList{"OnTransitionOut"});
    }

    void timedEventsCarryTheirTime()
    {
        TabRig rig;
        auto *time = rig.find<QSpinBox>("triggerTime");
        // The time field belongs to timed events and is hidden for the starting event.
        QVERIFY(!time->isVisible());
        rig.choose("triggerEvent", QStringLiteral("OnPlaybackTime"));
        QVERIFY(time->isVisible());
        time->setValue(1500);
        QVERIFY(rig.tab.editorDefinition().endsWith(QLatin1String("&Time=1500")));
        rig.click("triggerAdd");
        QCOMPARE(rig.column(0), QStringList{"OnPlaybackTime (1500 ms)"});
        QCOMPARE(rig.triggers().first().time, 1500);
        rig.choose("triggerEvent", QStringLiteral("OnCompletion"));
        QVERIFY(!time->isVisible());
        // The spin box was set to 1500 earlier, but a hidden time must not slip into the
        // definition of an event without one.
        QVERIFY(!rig.tab.editorDefinition().contains(QLatin1String("Time=")));
    }

    void valuesArriveIntact()
    {
        TabRig rig;
        // The text holds the characters that the definition itself uses: & between pairs, = inside
        // them and | after the row number in an edit. Spaces at both ends and Korean letters must
        // survive the way to the engine as well.
        const QString value = QStringLiteral(" a&b=c|d 자막 ");
        rig.find<QLineEdit>("triggerValue")->setText(value);
        rig.choose("triggerMix", 3);
        rig.click("triggerAdd");
        QCOMPARE(rig.triggers().first().value, value);
        QCOMPARE(rig.triggers().first().mix, 3);
    }

    void theCheckBoxEnablesAndDisables()
    {
        TabRig rig;
        rig.click("triggerAdd");
        // Forgets the call made by Add, so the count below covers the check box alone.
        rig.calls.clear();
        // Changing the item's check state is what sends the edit. The reload then sets check
        // states too, and without a guard it would send again.
        rig.table->item(0, 0)->setCheckState(Qt::Unchecked);
        QCOMPARE(rig.calls.size(), 1); // the reload that follows sends nothing back
        // An edit is the row number, a | and then the full definition, so the other fields travel
        // along with the new Enabled value.
        QVERIFY(rig.calls.first().startsWith(rig.call("TriggerEdit", 1, "0|Trigger=OnCompletion")));
        QVERIFY(rig.calls.first().contains(QLatin1String("&Enabled=False")));
        QVERIFY(!rig.triggers().first().enabled);
        // The item is fetched again because the reload may have replaced it.
        QCOMPARE(rig.table->item(0, 0)->checkState(), Qt::Unchecked);
        // Adding while a disabled trigger is the current row adds a disabled trigger.
        rig.table->setCurrentCell(0, 0);
        rig.click("triggerAdd");
        QCOMPARE(rig.triggers().size(), 2);
        QVERIFY(!rig.triggers().at(1).enabled);
    }

    void failuresShowInTheMessageLine()
    {
        TabRig rig;
        auto *message = rig.find<QLabel>("triggerMessage");
        // Takes the input away while its page is still open. The next call then fails in the
        // engine, and the page must show the engine's error text.
        QVERIFY(rig.rig.call("RemoveInput", rig.keyText(1)).ok);
        rig.click("triggerAdd");
        QVERIFY(message->text().startsWith(QLatin1String("Input not found")));
    }

    // A number is completed with the input's title when that input exists. 12 is past the five
    // inputs of the rig, and a title is shown as it stands without being turned into a number.
    void targetsReadAsNumberAndTitle_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::addRow("preview") << "" << "미리보기";
        QTest::addRow("an input by number") << "2" << "2 Camera 2";
        QTest::addRow("a number past the end") << "12" << "12 입력";
        QTest::addRow("a title") << "Camera 2" << "Camera 2 입력";
    }
    void targetsReadAsNumberAndTitle()
    {
        QFETCH(QString, input);
        SettingsRig rig(5);
        QTEST(triggerInputText(rig.engine(), input), "text");
    }

    void theInputChoiceFollowsTheTargetInput()
    {
        TabRig rig(4);
        auto *inputs = rig.find<QComboBox>("triggerInput");
        // One entry for preview and 300 for numbers, although the rig has just four inputs, so a
        // target can be chosen before its input exists. The index of an entry equals its input
        // number.
        QCOMPARE(inputs->count(), 301);
        QCOMPARE(inputs->itemText(0), QStringLiteral("미리보기"));
        QCOMPARE(inputs->itemText(3), QStringLiteral("3 Camera 3"));
        QCOMPARE(inputs->itemText(300), QStringLiteral("300 입력"));
        rig.choose("triggerInput", QStringLiteral("3"));
        rig.click("triggerAdd");
        QCOMPARE(rig.column(2), QStringList{"3 Camera 3"});
        // Camera 3 moves to the front: the trigger keeps it and shows its new number.
        QVERIFY(rig.rig.call("MoveInput", rig.keyText(3), "1").ok);
        QCOMPARE(rig.column(2), QStringList{"1 Camera 3"});
        // Moves the choice away from the expected answer first, so the "1" at the end can come
        // only from loading the row.
        rig.choose("triggerInput", QString());
        // Selecting the cell that is already current signals no change and would load nothing, so
        // the selection is cleared first.
        rig.table->setCurrentCell(-1, -1);
        rig.table->setCurrentCell(0, 0);
        QCOMPARE(inputs->currentData().toString(), QStringLiteral("1"));
    }

    // The function's catalogue entry decides which fields appear: Zoom takes a duration but no
    // value, SetMasterVolume the reverse. An unknown function shows both fields and an empty
    // message, so its stored settings can still be seen.
    void theFunctionDecidesTheEditor_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("duration");
        QTest::addColumn<bool>("value");
        QTest::addColumn<QString>("message");
        QTest::addRow("a transition") << "Zoom" << true << false << "이 효과로 전환\nInput, Duration";
        QTest::addRow("a value only") << "SetMasterVolume" << false << true << "마스터 음량을 정한다\nValue: 음량 0-100";
        QTest::addRow("not in the catalogue") << "NoSuchFunction" << true << true << "";
    }
    void theFunctionDecidesTheEditor()
    {
        QFETCH(QString, function);
        TabRig rig;
        auto *button = rig.find<QPushButton>("triggerFunction");
        QCOMPARE(button->text(), QStringLiteral("Fade  \u25be"));
        // A function stored in a trigger is loaded with its row, like one chosen in the picker.
        InputTrigger trigger;
        trigger.function = function;
        // The trigger goes into the input directly, so an unknown function name reaches the editor
        // without passing through the picker.
        rig.rig.input(1).triggers << trigger;
        rig.engine().markInputsChanged();
        // Clearing the current cell makes the next selection a real change, which is what loads
        // the row.
        rig.table->setCurrentCell(-1, -1);
        rig.table->setCurrentCell(0, 0);
        QCOMPARE(button->text(), function + QStringLiteral("  \u25be"));
        QTEST(rig.find<QSpinBox>("triggerDuration")->isVisible(), "duration");
        QTEST(rig.find<QLineEdit>("triggerValue")->isVisible(), "value");
        QTEST(rig.find<QLabel>("triggerMessage")->text(), "message");
    }

    void thePickerChoosesTheFunction()
    {
        TabRig rig;
        auto *button = rig.find<QPushButton>("triggerFunction");
        // The callback has to be in place before the click, because the click does not return
        // until the modal picker has closed.
        commandstest::whenModalOpens([](QWidget *modal) {
            auto *picker = qobject_cast<FunctionPickerDialog *>(modal);
            QVERIFY(picker);
            auto *list = picker->findChild<QListWidget *>(QStringLiteral("functionList"));
            QCOMPARE(list->currentItem()->text(), QStringLiteral("Fade")); // preselected
            picker->findChild<QLineEdit *>(QStringLiteral("functionSearch"))->setText(QStringLiteral("slide"));
            QCOMPARE(list->item(0)->text(), QStringLiteral("Slide"));
            // The search narrows the list to names matching "slide"; "Slide" is row 0, and row 1
            // is the "VerticalSlide" expected below.
            list->setCurrentRow(1);
            picker->accept();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->text(), QStringLiteral("VerticalSlide  \u25be"));
        QVERIFY(rig.tab.editorDefinition().contains(QLatin1String("&Function=VerticalSlide&")));

        // Cancelling the picker must leave the function chosen before.
        commandstest::whenModalOpens([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->text(), QStringLiteral("VerticalSlide  \u25be"));
    }

    void spinBoxesKeepTheirLimits()
    {
        TabRig rig;
        const std::pair<const char *, int> limits[] = {
            {"triggerDelay", 30000}, {"triggerDuration", 600000}, {"triggerTime", 86400000}};
        for (const auto &[name, maximum] : limits) {
            auto *box = rig.find<QSpinBox>(name);
            // A QSpinBox pulls a value beyond its range back to the nearest limit, so asking for
            // one more than the maximum reveals the maximum. The time limit of 86400000 ms is 24
            // hours.
            box->setValue(maximum + 1);
            QCOMPARE(box->value(), maximum);
        }
    }
};

VASK_TEST_CLASS(TriggersTabTest)
#include "tst_triggerstab.moc"
