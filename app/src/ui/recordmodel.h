// A table model over a list of records that a page edits in place (shortcuts, activators ...):
// one row per record, its columns a table of header, text and, for an editable column, a setter.
// The list belongs to the page; the model keeps its own row count so that reload() can follow
// any change made to the list behind its back, as a table widget refilled row by row did.
// RowEditor adds, edits, duplicates, removes and moves the selected row of a view over the
// model. GUI thread.
#pragma once

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QItemSelectionModel>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace kelm::ui {

template <typename Record>
class RecordTableModel : public QAbstractTableModel
{
public:
    struct Column
    {
        using Text = std::function<QVariant(const Record &)>;
        // Given, the column can be edited in place; false refuses the value.
        using Set = std::function<bool(Record &, const QVariant &)>;
        Column(QString header, Text text, Set set = Set())
            : header(std::move(header)), text(std::move(text)), set(std::move(set))
        {
        }

        QString header;
        Text text;
        Set set;
    };
    // What every cell of a row shows besides its text (a font, a colour), by role.
    using RowStyle = std::function<QVariant(const Record &, int role)>;

    RecordTableModel(QList<Record> &records, QList<Column> columns, QObject *parent = nullptr)
        : QAbstractTableModel(parent), m_records(records), m_columns(std::move(columns)),
          m_rows(int(records.size()))
    {
    }

    void setRowStyle(RowStyle style) { m_style = std::move(style); }
    QList<Record> &records() const { return m_records; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_columns.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid) || index.row() >= m_records.size())
            return QVariant();
        const Record &record = m_records.at(index.row());
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_columns.at(index.column()).text(record);
        return m_style ? m_style(record, role) : QVariant();
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid)
            || index.row() >= m_records.size())
            return false;
        const Column &column = m_columns.at(index.column());
        if (!column.set || !column.set(m_records[index.row()], value))
            return false;
        Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags flags = QAbstractTableModel::flags(index);
        if (index.isValid() && m_columns.at(index.column()).set)
            flags |= Qt::ItemIsEditable;
        return flags;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
            return m_columns.at(section).header;
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    // After the list changed behind the model: rows are added or taken at the end and every
    // row shown again, so that a view keeps the selection of the rows that stay.
    void reload()
    {
        const int rows = int(m_records.size());
        if (rows > m_rows) {
            beginInsertRows(QModelIndex(), m_rows, rows - 1);
            m_rows = rows;
            endInsertRows();
        } else if (rows < m_rows) {
            beginRemoveRows(QModelIndex(), rows, m_rows - 1);
            m_rows = rows;
            endRemoveRows();
        }
        if (m_rows > 0)
            Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1));
    }

    void insertRecord(int row, const Record &record)
    {
        beginInsertRows(QModelIndex(), row, row);
        m_records.insert(row, record);
        m_rows = int(m_records.size());
        endInsertRows();
    }

    void replaceRecord(int row, const Record &record)
    {
        m_records[row] = record;
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    }

    void removeRecord(int row)
    {
        beginRemoveRows(QModelIndex(), row, row);
        m_records.removeAt(row);
        m_rows = int(m_records.size());
        endRemoveRows();
    }

    // Swaps `row` with its neighbour `row + step` (step -1 or +1).
    void moveRecord(int row, int step)
    {
        const int target = row + step;
        // Qt names the destination as the row the moved one lands before.
        beginMoveRows(QModelIndex(), row, row, QModelIndex(), step > 0 ? target + 1 : target);
        m_records.swapItemsAt(row, target);
        endMoveRows();
    }

private:
    QList<Record> &m_records;
    const QList<Column> m_columns;
    RowStyle m_style;
    int m_rows = 0;
};

// The row buttons of a single-selection view over a RecordTableModel. Every change reselects
// as the pages always did: a moved or duplicated row stays selected, a removed row's place
// selects the row that moved up into it (after the last row, the view selects the one above).
template <typename Record>
class RowEditor
{
public:
    // Returns the edited record, or nothing when the user cancelled.
    using Editor = std::function<std::optional<Record>(const Record &start)>;

    RowEditor(QAbstractItemView *view, RecordTableModel<Record> *model) : m_view(view), m_model(model) {}

    int selectedRow() const
    {
        const QModelIndexList rows = m_view->selectionModel()->selectedRows();
        const int row = rows.isEmpty() ? -1 : rows.first().row();
        return row < m_model->records().size() ? row : -1;
    }

    void selectRow(int row) const
    {
        m_view->clearSelection();
        if (row < 0)
            return;
        m_view->setCurrentIndex(m_model->index(row, 0));
        m_view->selectionModel()->select(m_model->index(row, 0),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // Row `row` through `editor` (a new record appended for -1); the row stored, else -1.
    int edit(int row, const Editor &editor)
    {
        const QList<Record> &records = m_model->records();
        if (row < -1 || row >= records.size())
            return -1;
        const std::optional<Record> edited = editor(row >= 0 ? records.at(row) : Record());
        if (!edited)
            return -1;
        // The list may have changed under the modal loop only through this view, which it blocks.
        if (row >= 0 && row < records.size()) {
            m_model->replaceRecord(row, *edited);
            return row;
        }
        m_model->insertRecord(int(records.size()), *edited);
        return int(records.size()) - 1;
    }

    void duplicateSelected()
    {
        const int row = selectedRow();
        if (row < 0)
            return;
        m_model->insertRecord(row + 1, m_model->records().at(row));
        selectRow(row + 1);
    }

    void removeSelected()
    {
        const int row = selectedRow();
        if (row < 0)
            return;
        m_model->removeRecord(row);
        if (row < m_model->records().size())
            selectRow(row);
    }

    void moveSelected(int step)
    {
        const int row = selectedRow();
        const int target = row + step;
        if (row < 0 || target < 0 || target >= m_model->records().size())
            return;
        m_model->moveRecord(row, step);
        selectRow(target);
    }

private:
    QAbstractItemView *m_view;
    RecordTableModel<Record> *m_model;
};

} // namespace kelm::ui
