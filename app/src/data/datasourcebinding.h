// Title fields bound to data-source cells: the source and table a call names, the cell a field
// takes, and the write of every bound cell into the title inputs. GUI thread (the state's).
#pragma once

#include "core/datasource.h"

#include <QList>
#include <QString>

namespace kelm {

struct SwitcherState;

// The cell of `row` (negative: the table's selected row) in `column` ("Auto" or empty: the
// column named like the field, exactly, then ignoring case, else the field's position). Empty
// with *found false when there is none.
QString dataCellForField(const DataTable &table, const QString &column, int row, const QString &fieldName,
                         int fieldIndex, bool *found);

// "<source>[,<table>]": the source by name and the named table, or its current one.
bool parseDataSourceTable(const QList<DataSource> &sources, const QString &text, int *sourceIndex, int *tableIndex,
                          QString *error);

// Writes every bound cell into its title field (text, picture address or colour); a field whose
// source, table, row or column is missing keeps its value. True when any field changed.
bool applyDataSourcesToTitles(SwitcherState &state, qint64 nowMs);

} // namespace kelm
