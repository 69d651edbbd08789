/*
 * Checks the dialog that gathers the triggers of every input in one table. Triggers are written
 * straight into the engine's inputs and announced with markInputsChanged, after which the table
 * refills itself. The dialog opens an input's settings through a handler installed from outside,
 * which the second test supplies. That handler and the settings dialogs outlive a single test
 * function, so cleanup() resets both.
 */
#include "common/testmain.h"
#include "tst_inputsettings_rig.h"
#include "ui/inputsettings/triggersmanager.h"

#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

using namespace kelm;
using namespace kelm::ui;
using inputsettingstest::SettingsRig;

namespace {

// Reads one row as texts. Every cell must hold an item, since the result of item() is used
// unchecked.
QStringList tableRow(QTableWidget *table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << table->item(row, c)->text();
    return texts;
}

// Fills the fields the table shows with fixed values, so the expected rows differ just in event,
// target and enabled state. The duration keeps its default, seen as "500" in the rows.
InputTrigger managerTrigger(const QString &event, const QString &input, bool enabled = true)
{
    InputTrigger trigger;
    trigger.event = event;
    trigger.function = QStringLiteral("Cut");
    trigger.input = input;
    trigger.enabled = enabled;
    trigger.delay = 40;
    trigger.value = QStringLiteral("v");
    trigger.time = 700; // never shown here
    return trigger;
}

} // namespace

class TriggersManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        SettingsRig::closeAll();
        // The handler is static and captures a rig local to its test. Left in place, it would
        // refer to a destroyed rig in the next test.
        TriggersManagerDialog::setOpenInputHandler(nullptr);
    }

    void listsEveryInputsTriggers()
    {
        SettingsRig rig(5);
        TriggersManagerDialog manager(rig.engine());
        auto *table = manager.findChild<QTableWidget *>();
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(manager.windowTitle(), QStringLiteral("트리거 관리자"));

        rig.rig.input(3).title = QStringLiteral("Camera");
        rig.rig.input(3).triggers << managerTrigger("OnCompletion", "", false) << managerTrigger("OnPlaybackTime", "12");
        rig.rig.input(1).triggers << managerTrigger("OnOverlayIn", "2");
        rig.engine().markInputsChanged();
        QTRY_COMPARE(table->rowCount(), 3);
        // Rows follow the input number and then the order within the input, so input 1 comes first
        // although its trigger was added last. A target is shown by what it resolves to: "2" gains
        // the title, an empty one reads as preview, and "12" has no input among the five and keeps
        // its bare number.
        QCOMPARE(tableRow(table, 0), (QStringList{"1 Camera 1", "OnOverlayIn", "Cut", "2 Camera 2", "500", "40", "v", "1"}));
        QCOMPARE(tableRow(table, 1), (QStringList{"3 Camera", "OnCompletion (꺼짐)", "Cut", "미리보기", "500", "40", "v", "1"}));
        QCOMPARE(tableRow(table, 2), (QStringList{"3 Camera", "OnPlaybackTime", "Cut", "12 입력", "500", "40", "v", "1"}));
        // The first cell carries the input's key, which still identifies the input after its
        // number has changed.
        QCOMPARE(table->item(1, 0)->data(Qt::UserRole).toUuid(), rig.rig.key(3));
        QCOMPARE(table->item(2, 0)->data(Qt::UserRole).toUuid(), rig.rig.key(3));

        // Any change of the inputs rebuilds the table and drops the selection.
        table->setCurrentCell(2, 0);
        QVERIFY(rig.rig.call("RemoveInput", rig.keyText(1)).ok);
        QTRY_COMPARE(table->rowCount(), 2);
        QCOMPARE(table->currentRow(), -1);
        // With input 1 gone, "Camera" moves from number 3 to 2, and the table shows the new
        // number.
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("2 Camera"));
        QVERIFY(rig.calls.filter(QStringLiteral("Trigger")).isEmpty()); // the manager never sends
    }

    void leadsToTheInputsTriggersPage()
    {
        SettingsRig rig(3);
        rig.rig.input(2).triggers << managerTrigger("OnCompletion", "");
        TriggersManagerDialog manager(rig.engine());
        auto *table = manager.findChild<QTableWidget *>();
        auto *open = manager.findChild<QPushButton *>(QStringLiteral("triggersManagerOpen"));

        // Without a handler, or without a row, nothing happens.
        table->setCurrentCell(0, 0);
        // A row is current here but no handler is set; further down it is the other way round.
        // Both must pass without opening a dialog.
        QTest::mouseClick(open, Qt::LeftButton);
        QVERIFY(openInputSettingsDialogs().isEmpty());

        TriggersManagerDialog::setOpenInputHandler([&rig](const QUuid &key) {
            openInputSettingsDialogAt(rig.engine(), nullptr, key, inputpage::triggers, nullptr);
        });
        table->setCurrentCell(-1, -1);
        QTest::mouseClick(open, Qt::LeftButton);
        QVERIFY(openInputSettingsDialogs().isEmpty());

        table->setCurrentCell(0, 0);
        QTest::mouseClick(open, Qt::LeftButton);
        InputSettingsDialog *dialog = SettingsRig::dialogOf(rig.rig.key(2));
        QVERIFY(dialog);
        // The dialog must open on the triggers page, which is row 7 of its page list, and not on
        // its first page.
        QCOMPARE(dialog->findChild<QListWidget *>(QStringLiteral("inputSettingsTabs"))->currentRow(), 7);
        auto *tabTable = dialog->findChild<QTableWidget *>(QStringLiteral("triggerTable"));
        QCOMPARE(tabTable->rowCount(), 1);
    }
};

VASK_TEST_CLASS(TriggersManagerTest)
#include "tst_triggersmanager.moc"
