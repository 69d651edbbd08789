// The shortcuts page on a working list: the table's cells, the filters by kind of trigger, moving,
// duplicating, deleting, adding and editing rows through the shortcut dialog, local rows keeping
// their scope, finding the row of a pressed key, and a binding added here running from the main
// window.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "mainwindowrig.h"
#include "shortcutsrig.h"
#include "ui/settings/shortcutspage.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTableView>

using kelm::Shortcut;
using kelm::ui::ShortcutsPage;
using shortcutstest::binding;

namespace {

// A shortcuts page on a working list, over an engine with "Camera 1" to "Camera 3".
struct PageRig
{
    // Members are destroyed in reverse order, so the page goes before the filter, the list and the
    // engine it was built on. Keep it declared after them.
    kelm::testing::EngineRig rig;
    // The page edits this very list and writes the filter below, so tests read the results of
    // clicks straight from here.
    QList<Shortcut> list;
    int filter = 0;
    std::unique_ptr<ShortcutsPage> page;
    QTableView *table = nullptr;

    explicit PageRig(const QList<Shortcut> &shortcuts = {}) : list(shortcuts)
    {
        rig.addInputs(3, QStringLiteral("Camera"));
        page = std::make_unique<ShortcutsPage>(list, filter, *rig.engine);
        table = page->findChild<QTableView *>(QStringLiteral("shortcutTable"));
        page->resize(900, 500);
        // The clicks and cell positions used later need a page that is laid out and on screen. A
        // failed wait only logs a warning and the test goes on.
        page->show();
        if (!QTest::qWaitForWindowExposed(page.get()))
            qWarning("the page was not shown");
    }

    QPushButton *button(const QString &name) const { return page->findChild<QPushButton *>(name); }
    void click(const QString &name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Reads the text from the model, so it works for rows the filter hides as well.
    QString cell(int row, int column) const { return table->model()->index(row, column).data().toString(); }
    int rows() const { return table->model()->rowCount(); }

    // The keys of the working list, whatever the table shows; shownKeys() is the counterpart seen
    // through the filter.
    QStringList keys() const
    {
        QStringList keys;
        for (const Shortcut &shortcut : list)
            keys << shortcut.key;
        return keys;
    }

    QStringList shownKeys() const
    {
        QStringList shown;
        // The filter hides rows in the view and leaves them in the model, so rows() counts hidden
        // ones too and row numbers stay equal to list indexes.
        for (int row = 0; row < rows(); ++row) {
            if (!table->isRowHidden(row))
                shown << cell(row, 0);
        }
        return shown;
    }

    // The first selected row, or -1 without a selection.
    int selected() const
    {
        const QModelIndexList rows = table->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }

    void select(int row) const { table->selectRow(row); }
};

} // namespace

class ShortcutsPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsEachBindingInItsRow()
    {
        PageRig empty;
        QCOMPARE(empty.rows(), 0);
        QStringList headers;
        for (int column = 0; column < empty.table->model()->columnCount(); ++column)
            headers << empty.table->model()->headerData(column, Qt::Horizontal).toString();
        // This order gives the column numbers used throughout the class: 0 the key, 2 the input, 3
        // the value, 5 the scope.
        QCOMPARE(headers, QStringList({"키", "기능", "입력", "값", "시간", "범위"}));

        QList<Shortcut> list = {binding("Ctrl+F1"), binding("MIDI/CC/1/7/v=64", "PreviewInput", {}, true),
                                binding("F2"), binding("F3"), binding("F4")};
        // The rig copies the list, so the changes below go to rig.list; writing to the local list
        // would not reach the page.
        PageRig rig(list);
        // An input stored by its key is shown by number and title: index 1 of the keys is the
        // second input, hence "2 Camera 2".
        rig.list[0].input = rig.rig.keys.at(1).toString(QUuid::WithoutBraces);
        rig.list[0].value = QStringLiteral("50");
        rig.list[0].duration = 250;
        // A well-formed key that belongs to no input must read as a missing input instead of
        // showing the bare key.
        rig.list[1].input = QStringLiteral("{00000000-0000-0000-0000-0000000000aa}");
        rig.list[3].input = QStringLiteral("3");
        rig.list[4].input = QStringLiteral("Dynamic4");
        // The list was changed directly and not through the page's buttons, so the table has to be
        // told to read it again.
        rig.page->refreshShortcutTable();
        const QStringList row0 = {"Ctrl+F1", "Cut", "2 Camera 2", "50", "250", "전역"};
        for (int column = 0; column < 6; ++column)
            QCOMPARE(rig.cell(0, column), row0.at(column));
        QCOMPARE(rig.cell(1, 0), QStringLiteral("MIDI/CC/1/7/v=64"));
        QCOMPARE(rig.cell(1, 2), QStringLiteral("(없는 입력)"));
        QCOMPARE(rig.cell(1, 5), QStringLiteral("이 프리셋"));
        // Row 2 kept its empty input, which the table shows as the preview. A plain number or a
        // Dynamic name, as in the next two rows, is shown as stored.
        QCOMPARE(rig.cell(2, 2), QStringLiteral("미리보기"));
        QCOMPARE(rig.cell(3, 2), QStringLiteral("3"));
        QCOMPARE(rig.cell(4, 2), QStringLiteral("Dynamic4"));
    }

    // The number is both the filter's value and the end of its button's name: 0 shows everything,
    // 1 the keyboard, 2 MIDI, 4 joysticks. The mixed spellings show that the prefix is matched
    // without regard to case.
    void filtersByKindOfTrigger_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QStringList>("shown");
        QTest::addRow("all") << 0 << QStringList{"Ctrl+F1", "MIDI/CC/1/7", "midi/note/1/60", "Joystick/0/A", "JOYSTICK/1/B"};
        QTest::addRow("keyboard") << 1 << QStringList{"Ctrl+F1"};
        QTest::addRow("midi") << 2 << QStringList{"MIDI/CC/1/7", "midi/note/1/60"};
        QTest::addRow("joystick") << 4 << QStringList{"Joystick/0/A", "JOYSTICK/1/B"};
    }

    void filtersByKindOfTrigger()
    {
        QFETCH(int, filter);
        PageRig rig({binding("Ctrl+F1"), binding("MIDI/CC/1/7"), binding("midi/note/1/60"),
                     binding("Joystick/0/A"), binding("JOYSTICK/1/B")});
        rig.click(QStringLiteral("shortcutFilter%1").arg(filter));
        // The choice is written back to the caller's variable as well as applied to the table.
        QCOMPARE(rig.filter, filter);
        QTEST(rig.shownKeys(), "shown");
        // The filter holds through edits, and the surface filter cannot be chosen.
        rig.select(0);
        rig.click(QStringLiteral("shortcutDuplicate"));
        // The copy of Ctrl+F1 lands in row 1 and must be filtered like its source. With the MIDI
        // or joystick filter row 0 is hidden, so a copy added without filtering would show up
        // here.
        QCOMPARE(rig.table->isRowHidden(1), rig.table->isRowHidden(0));
        QVERIFY(!rig.button(QStringLiteral("shortcutFilter3"))->isEnabled());
        QVERIFY(!rig.button(QStringLiteral("shortcutFilter3"))->toolTip().isEmpty());
    }

    void movesDuplicatesAndDeletesRows()
    {
        PageRig rig({binding("F1"), binding("F2", "Cut", {}, true), binding("F3")});
        // Nothing selected: nothing changes.
        for (const char *name : {"shortcutUp", "shortcutDown", "shortcutDuplicate", "shortcutDelete"})
            rig.click(QLatin1String(name));
        QCOMPARE(rig.keys(), QStringList({"F1", "F2", "F3"}));

        // Moving the first row up or the last one down leaves the order as it is, with no wrapping
        // round.
        rig.select(0);
        rig.click(QStringLiteral("shortcutUp"));
        QCOMPARE(rig.keys(), QStringList({"F1", "F2", "F3"}));
        rig.select(2);
        rig.click(QStringLiteral("shortcutDown"));
        QCOMPARE(rig.keys(), QStringList({"F1", "F2", "F3"}));

        rig.select(1);
        rig.click(QStringLiteral("shortcutUp"));
        QCOMPARE(rig.keys(), QStringList({"F2", "F1", "F3"}));
        // The selection moves with the row, which is what lets the two clicks on down below carry
        // F2 from index 0 to 2 without selecting it again.
        QCOMPARE(rig.selected(), 0);
        QCOMPARE(rig.cell(0, 5), QStringLiteral("이 프리셋")); // the local row moved with its scope
        rig.click(QStringLiteral("shortcutDown"));
        rig.click(QStringLiteral("shortcutDown"));
        QCOMPARE(rig.keys(), QStringList({"F1", "F3", "F2"}));
        QCOMPARE(rig.selected(), 2);

        // The copy goes right below its source and becomes the selected row, taking the scope
        // along: F2 at index 2 gives a second F2 at index 3.
        rig.click(QStringLiteral("shortcutDuplicate"));
        QCOMPARE(rig.keys(), QStringList({"F1", "F3", "F2", "F2"}));
        QCOMPARE(rig.selected(), 3);
        QVERIFY(rig.list.at(3).inPreset);
        QCOMPARE(rig.cell(3, 5), QStringLiteral("이 프리셋"));

        // Deleting index 1 takes out F3 and leaves both F2 rows, so the row goes by its place; the
        // row count shows that the table shrank with the list.
        rig.select(1);
        rig.click(QStringLiteral("shortcutDelete"));
        QCOMPARE(rig.keys(), QStringList({"F1", "F2", "F2"}));
        QCOMPARE(rig.rows(), 3);
    }

    void addsAndEditsThroughTheShortcutDialog()
    {
        PageRig rig;
        // The answer is arranged before the click, because the click returns only after the modal
        // dialog has closed.
        shortcutstest::fillShortcutDialog(QKeySequence(QStringLiteral("F5")), QStringLiteral("PreviewInput"),
                                          QStringLiteral("2 "));
        rig.click(QStringLiteral("shortcutAdd"));
        QCOMPARE(rig.list.size(), 1);
        QCOMPARE(rig.list.at(0).key, QStringLiteral("F5"));
        QCOMPARE(rig.list.at(0).function, QStringLiteral("PreviewInput"));
        // The list holds the input's key, not the number typed: "2 " becomes the key at index 1,
        // and the cell turns it back into "2 Camera 2".
        QCOMPARE(rig.list.at(0).input, rig.rig.keys.at(1).toString(QUuid::WithoutBraces));
        // Neither a duration nor a scope was handed to the helper: a new binding comes out with
        // 1000 and global.
        QCOMPARE(rig.list.at(0).duration, 1000);
        QVERIFY(!rig.list.at(0).inPreset);
        QCOMPARE(rig.cell(0, 2), QStringLiteral("2 Camera 2"));

        // "편집" without a selection adds as "추가" does.
        rig.table->clearSelection();
        shortcutstest::fillShortcutDialog(QKeySequence(QStringLiteral("F6")), QStringLiteral("Cut"));
        rig.click(QStringLiteral("shortcutEdit"));
        QCOMPARE(rig.keys(), QStringList({"F5", "F6"}));

        // Cancelled: nothing changes.
        rig.select(0);
        commandstest::whenModalOpens([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
        rig.click(QStringLiteral("shortcutEdit"));
        QCOMPARE(rig.keys(), QStringList({"F5", "F6"}));
        // The keys alone would not reveal a change to the rest of the row, so the function is
        // checked too.
        QCOMPARE(rig.list.at(0).function, QStringLiteral("PreviewInput"));
    }

    void aLocalRowKeepsItsScopeWhenEdited()
    {
        PageRig rig({binding("F1"), binding("F2", "Cut", {}, true)});
        commandstest::whenModalOpens([](QWidget *modal) {
            // The dialog has to open with the row's own scope; if the box started out cleared,
            // confirming any edit would quietly turn a local binding global.
            QVERIFY(modal->findChild<QCheckBox *>(QStringLiteral("shortcutLocal"))->isChecked());
            modal->findChild<QLineEdit *>(QStringLiteral("shortcutValue"))->setText(QStringLiteral("7"));
            QTest::mouseClick(shortcutstest::okButton(qobject_cast<QDialog *>(modal)), Qt::LeftButton);
        });
        // A double click on any cell edits its row.
        const QRect cell = rig.table->visualRect(rig.table->model()->index(1, 3));
        // An item view accepts a double click only on the cell it last saw pressed, so a plain
        // click comes first.
        QTest::mouseClick(rig.table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(rig.table->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(rig.list.at(1).value, QStringLiteral("7"));
        QVERIFY(rig.list.at(1).inPreset);
        QCOMPARE(rig.cell(1, 5), QStringLiteral("이 프리셋"));

        // Clearing the check box makes it global.
        rig.select(1);
        commandstest::whenModalOpens([](QWidget *modal) {
            modal->findChild<QCheckBox *>(QStringLiteral("shortcutLocal"))->setChecked(false);
            QTest::mouseClick(shortcutstest::okButton(qobject_cast<QDialog *>(modal)), Qt::LeftButton);
        });
        rig.click(QStringLiteral("shortcutEdit"));
        QVERIFY(!rig.list.at(1).inPreset);
        QCOMPARE(rig.cell(1, 5), QStringLiteral("전역"));
    }

    // The row is the one expected to be selected afterwards, -1 for none. Ctrl+F1 and F1 are both
    // bound, so the modifiers must match as well as the key, and F1 must not stop at a mere prefix
    // of F12.
    void findSelectsTheRowOfThePressedKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("row");
        QTest::addRow("F1, not F12") << int(Qt::Key_F1) << 0 << 0;
        QTest::addRow("F12") << int(Qt::Key_F12) << 0 << 1;
        QTest::addRow("with a modifier") << int(Qt::Key_F1) << int(Qt::ControlModifier) << 3;
        QTest::addRow("unbound key") << int(Qt::Key_F9) << 0 << -1;
        QTest::addRow("escape gives up") << int(Qt::Key_Escape) << 0 << -1;
    }

    void findSelectsTheRowOfThePressedKey()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        PageRig rig({binding("F1"), binding("F12"), binding("MIDI/CC/1/7/v=64"), binding("Ctrl+F1")});
        // Rows hidden by the filter are found too.
        rig.click(QStringLiteral("shortcutFilter2"));
        // Starting from row 2, which no pressed key leads to, keeps the outcomes apart: a found
        // key moves the selection to 0, 1 or 3, an unbound one clears it, and escape leaves it at
        // 2.
        rig.select(2);
        QPushButton *find = rig.button(QStringLiteral("shortcutFind"));
        rig.click(QStringLiteral("shortcutFind"));
        QCOMPARE(find->text(), QStringLiteral("누르세요..."));
        // The search must outlast the modifier, or pressing Ctrl on the way to Ctrl+F1 would end
        // it.
        QTest::keyClick(rig.table, Qt::Key_Shift); // a modifier alone is no key
        QCOMPARE(find->text(), QStringLiteral("누르세요..."));
        QTest::keyClick(rig.table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(find->text(), QStringLiteral("찾기"));
        // Escape is compared with the starting row, so the -1 in its data row is not used.
        if (key == Qt::Key_Escape)
            QCOMPARE(rig.selected(), 2); // the selection stays as it was
        else
            QTEST(rig.selected(), "row");
        // Once found, keys act on the page again.
        QTest::keyClick(rig.table, Qt::Key_F12);
        QCOMPARE(find->text(), QStringLiteral("찾기"));
    }

    void aBindingAddedHereRunsFromTheMainWindow()
    {
        mainwindowtest::MainWindowRig windowRig;
        kelm::Engine &engine = *windowRig.rig.engine;
        // The list and the filter live outside the block below because the page works on them
        // directly and they must outlast it.
        QList<Shortcut> list;
        int filter = 0;
        {
            ShortcutsPage page(list, filter, engine);
            page.show();
            shortcutstest::fillShortcutDialog(QKeySequence(QStringLiteral("F7")), QStringLiteral("PreviewInput"),
                                              QStringLiteral("3 "));
            QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("shortcutAdd")), Qt::LeftButton);
        }
        // The page is gone by now, and the binding has stayed in the caller's list.
        QCOMPARE(list.size(), 1);
        // What the main window does with the dialog's list once it is confirmed.
        engine.setShortcuts(list);
        kelm::ui::MainWindow &window = windowRig.makeSized(QSize(1600, 900));
        window.activateWindow();
        // Shortcuts act in the active window, so the key is held back until the window has become
        // active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Makes sure the third input is not in preview already, or the check after the key press
        // would prove nothing.
        QVERIFY(engine.state().preview != windowRig.rig.keys.at(2));
        QTest::keyClick(window.centralWidget(), Qt::Key_F7);
        QCOMPARE(engine.state().preview, windowRig.rig.keys.at(2));
    }
};

VASK_TEST_CLASS(ShortcutsPageTest)
#include "tst_shortcutspage.moc"
