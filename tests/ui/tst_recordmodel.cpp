/*
 * Exercises a table model and a row editor that work on one list held by the test, so rows can
 * change both through them and behind their back. ViewRig ties list, model, view and editor
 * together; the tests then read names from the list, cell texts from the model and the selected
 * row from the editor, and expect the three to agree. Rows added to or taken from the list
 * directly are followed by reload(), while changes made through the editor need no such call.
 */
#include "common/testmain.h"
#include "ui/recordmodel.h"

#include <QFont>
#include <QTableView>
#include <QTest>

using namespace kelm::ui;

namespace {

struct Row
{
    QString name;
    int count = 0;
    bool bold = false;
};

QStringList names(const QList<Row> &rows)
{
    QStringList out;
    for (const Row &row : rows)
        out << row.name;
    return out;
}

// A view over a list of rows: a name column, an editable count column, bold rows.
struct ViewRig
{
    // Declaration order matters: the constructor passes rows and view to makeModel, then view and
    // model to the editor. The model works on this list itself, not on a copy, so the tests can
    // change it from outside. Being declared first, the list also outlives the view and the model,
    // which is the view's child.
    QList<Row> rows;
    QTableView view;
    RecordTableModel<Row> *model;
    RowEditor<Row> editor;

    explicit ViewRig(const QStringList &start)
        : model(makeModel(rows, start, &view)), editor(&view, model)
    {
        view.setModel(model);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setSelectionMode(QAbstractItemView::SingleSelection);
    }

    static RecordTableModel<Row> *makeModel(QList<Row> &rows, const QStringList &start, QObject *parent)
    {
        for (const QString &name : start)
            rows.append(Row{name, int(name.size()), false});
        // The Name column has no setter, which makes it read-only; Count has one and can be
        // edited.
        auto *model = new RecordTableModel<Row>(
            rows,
            {{QStringLiteral("Name"), [](const Row &row) { return row.name; }},
             {QStringLiteral("Count"), [](const Row &row) { return row.count; },
              [](Row &row, const QVariant &value) {
                  // Turns down text that is no number, and negative numbers, before touching the
                  // row, so a refused "-2" leaves the count as it was.
                  bool ok = false;
                  const int count = value.toInt(&ok);
                  if (!ok || count < 0)
                      return false;
                  row.count = count;
                  return true;
              }}},
            parent);
        model->setRowStyle([](const Row &row, int role) -> QVariant {
            if (role != Qt::FontRole || !row.bold)
                return QVariant();
            QFont font;
            font.setBold(true);
            return font;
        });
        return model;
    }

    QString cell(int row, int column) const { return model->index(row, column).data().toString(); }
};

} // namespace

// The record table model and its row editor: what the cells show and accept, how the rows follow
// the list, and how add, edit, duplicate, remove and move keep the selection.
class RecordModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsAndEditsTheRecords()
    {
        ViewRig rig({QStringLiteral("one"), QStringLiteral("three")});
        QCOMPARE(rig.model->rowCount(), 2);
        QCOMPARE(rig.model->columnCount(), 2);
        QCOMPARE(rig.model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Count"));
        QCOMPARE(rig.cell(1, 0), QStringLiteral("three"));
        QCOMPARE(rig.cell(1, 1), QStringLiteral("5"));
        QVERIFY(!rig.model->index(1, 0).data(Qt::FontRole).value<QFont>().bold());
        // No reload here: the style function is asked again with the row as it is now.
        rig.rows[1].bold = true;
        QVERIFY(rig.model->index(1, 0).data(Qt::FontRole).value<QFont>().bold());

        QVERIFY(!(rig.model->flags(rig.model->index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(rig.model->flags(rig.model->index(0, 1)) & Qt::ItemIsEditable);
        // Three ways to be refused: a column without a setter, a value the setter turns down, and
        // a role other than EditRole.
        QVERIFY(!rig.model->setData(rig.model->index(0, 0), QStringLiteral("x"), Qt::EditRole));
        QVERIFY(!rig.model->setData(rig.model->index(0, 1), QStringLiteral("-2"), Qt::EditRole));
        QVERIFY(!rig.model->setData(rig.model->index(0, 1), 7, Qt::DisplayRole));
        QCOMPARE(rig.rows.at(0).count, 3);
        QVERIFY(rig.model->setData(rig.model->index(0, 1), QStringLiteral("9"), Qt::EditRole));
        QCOMPARE(rig.rows.at(0).count, 9);
        QCOMPARE(rig.cell(0, 1), QStringLiteral("9"));
        QVERIFY(!rig.model->index(2, 0).isValid());
    }

    // The list changed behind the model: rows come and go at the end, the selection stays.
    void reloadFollowsTheListKeepingTheSelection()
    {
        ViewRig rig({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        rig.editor.selectRow(1);
        rig.rows.append(Row{QStringLiteral("d"), 0, false});
        rig.rows[1].name = QStringLiteral("B");
        rig.model->reload();
        QCOMPARE(rig.model->rowCount(), 4);
        QCOMPARE(rig.cell(1, 0), QStringLiteral("B"));
        QCOMPARE(rig.editor.selectedRow(), 1);
        // Takes out indexes 2 and 3, both below the selected row 1, so the selection has no reason
        // to move.
        rig.rows.remove(2, 2);
        rig.model->reload();
        QCOMPARE(rig.model->rowCount(), 2);
        QCOMPARE(rig.editor.selectedRow(), 1);
        // With no rows left there is nothing to select, and selectedRow reports -1.
        rig.rows.clear();
        rig.model->reload();
        QCOMPARE(rig.model->rowCount(), 0);
        QCOMPARE(rig.editor.selectedRow(), -1);
    }

    void rowButtonsActOnTheSelectedRow()
    {
        ViewRig rig({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        // Nothing selected: nothing changes.
        rig.editor.duplicateSelected();
        rig.editor.removeSelected();
        rig.editor.moveSelected(1);
        QCOMPARE(names(rig.rows), QStringList({"a", "b", "c"}));

        rig.editor.selectRow(0);
        rig.editor.moveSelected(-1); // at the top
        QCOMPARE(names(rig.rows), QStringList({"a", "b", "c"}));
        // The selection travels with the record: "a" goes from row 0 to row 1 and stays selected,
        // so repeated moves carry the same record on.
        rig.editor.moveSelected(1);
        QCOMPARE(names(rig.rows), QStringList({"b", "a", "c"}));
        QCOMPARE(rig.editor.selectedRow(), 1);
        QCOMPARE(rig.cell(1, 0), QStringLiteral("a"));
        rig.editor.moveSelected(1);
        rig.editor.moveSelected(1); // at the bottom
        QCOMPARE(names(rig.rows), QStringList({"b", "c", "a"}));
        QCOMPARE(rig.editor.selectedRow(), 2);
        rig.editor.moveSelected(-1);
        QCOMPARE(names(rig.rows), QStringList({"b", "a", "c"}));
        QCOMPARE(rig.editor.selectedRow(), 1);

        // The copy goes in right below the original and becomes the selection, which moves from
        // row 1 to row 2.
        rig.editor.duplicateSelected();
        QCOMPARE(names(rig.rows), QStringList({"b", "a", "a", "c"}));
        QCOMPARE(rig.editor.selectedRow(), 2);
        QCOMPARE(rig.model->rowCount(), 4);

        // A removed row's place selects the row that moved up; the last row's, the one above.
        rig.editor.removeSelected();
        QCOMPARE(names(rig.rows), QStringList({"b", "a", "c"}));
        QCOMPARE(rig.editor.selectedRow(), 2);
        rig.editor.removeSelected();
        QCOMPARE(names(rig.rows), QStringList({"b", "a"}));
        QCOMPARE(rig.editor.selectedRow(), 1);
        QCOMPARE(rig.model->rowCount(), 2);
    }

    void editStoresWhatTheEditorReturns()
    {
        ViewRig rig({QStringLiteral("a")});
        QString started;
        // Builds an editor function that notes in started which record it was handed, so the test
        // can tell what was offered, or that it was not called. name is captured by copy because
        // the parameter ends with the outer call.
        const auto renameTo = [&started](const QString &name) {
            return [&started, name](const Row &start) -> std::optional<Row> {
                started = start.name;
                if (name.isEmpty())
                    return std::nullopt; // cancelled
                Row row = start;
                row.name = name;
                return row;
            };
        };
        // -1 asks for a new record, which goes to the end; the result is its index, 1.
        QCOMPARE(rig.editor.edit(-1, renameTo(QStringLiteral("new"))), 1);
        QCOMPARE(started, QString()); // a new record starts empty
        QCOMPARE(names(rig.rows), QStringList({"a", "new"}));
        QCOMPARE(rig.model->rowCount(), 2);
        QCOMPARE(rig.editor.edit(0, renameTo(QStringLiteral("A"))), 0);
        QCOMPARE(started, QStringLiteral("a"));
        QCOMPARE(rig.rows.at(0).count, 1); // the rest of the record kept
        QCOMPARE(rig.cell(0, 0), QStringLiteral("A"));
        QCOMPARE(rig.editor.edit(1, renameTo(QString())), -1);
        QCOMPARE(names(rig.rows), QStringList({"A", "new"}));
        started = QStringLiteral("untouched");
        // One past the end, and a negative number other than -1: both give -1 without calling the
        // function.
        QCOMPARE(rig.editor.edit(2, renameTo(QStringLiteral("x"))), -1);
        QCOMPARE(rig.editor.edit(-2, renameTo(QStringLiteral("x"))), -1);
        QCOMPARE(started, QStringLiteral("untouched")); // no editor for a row that is not there
    }
};

VASK_TEST_CLASS(RecordModelTest)
#include "tst_recordmodel.moc"
