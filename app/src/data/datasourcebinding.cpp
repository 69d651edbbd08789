/*
 * Finds the data cell for a title field and writes it into the field. applyDataSourcesToTitles
 * walks the title inputs; for each bound field the source is found by name, then the table, then
 * the row and column, after which the cell is formatted and compared with what the field holds. A
 * step that finds nothing leaves the field alone. The sources are only read here, so a caller that
 * changes rows or bindings must run the pass afterwards for the titles to follow.
 */
#include "data/datasourcebinding.h"

#include "core/formats/titledataformat.h"
#include "core/namelimits.h"
#include "core/switcherstate.h"
#include "core/titles/titlevalues.h"
#include "core/valueparsing.h"

namespace kelm {
namespace {

bool isAutoColumn(const QString &column)
{
    return column.isEmpty() || column.compare(QLatin1String("Auto"), Qt::CaseInsensitive) == 0;
}

// The text a field would show for its binding, or false when the binding finds no cell.
bool boundText(const QList<DataSource> &sources, const TitleField &field, int fieldIndex, int *sourceCache,
               const QString **sourceNameCache, QString *text)
{
    const TitleFieldBinding &binding = field.binding;
    // Fields of a title mostly name one source: the last lookup serves the next field.
    int sourceIndex = -1;
    // A failed lookup is cached too, as -1, so consecutive fields naming the same missing source
    // do not search again.
    if (*sourceNameCache && **sourceNameCache == binding.source) {
        sourceIndex = *sourceCache;
    } else {
        sourceIndex = indexOfDataSource(sources, binding.source);
        *sourceCache = sourceIndex;
        *sourceNameCache = &binding.source;
    }
    if (sourceIndex < 0)
        return false;
    const DataSource &source = sources[sourceIndex];
    // An empty name or "Default" is the first table, else the first of that name ignoring case.
    const int tableIndex = source.indexOfTable(binding.table);
    if (tableIndex < 0)
        return false;
    bool found = false;
    const QString cell = dataCellForField(source.tables[tableIndex], binding.column, binding.row, field.name,
                                          fieldIndex, &found);
    if (!found)
        return false;
    *text = formatTitleDataValue(binding.format, binding.formatType, cell);
    return true;
}

bool fieldWouldChange(const TitleField &field, const QString &text)
{
    // Text that is no colour counts as no change, so the field keeps the colour it has.
    if (field.kind == TitleFieldColour) {
        const QColor colour = parseColourText(text);
        return colour.isValid() && colour != field.colour;
    }
    // Compared in capped form, so a cell that matches the stored text once capped does not count
    // as a change.
    return cappedTitleText(text) != field.text;
}

} // namespace

QString dataCellForField(const DataTable &table, const QString &column, int row, const QString &fieldName,
                         int fieldIndex, bool *found)
{
    *found = false;
    const int r = row < 0 ? table.selectedRow : row;
    if (r < 0 || r >= table.rows.size())
        return QString();
    qsizetype c = -1;
    // A named column has to match exactly; the fallbacks below are for the automatic choice alone.
    if (!isAutoColumn(column)) {
        c = table.header.indexOf(column);
        if (c < 0)
            return QString();
    } else {
        // With headers "Name" and "Score", field "score" takes column 1 by the second search,
        // while field "Team" at position 0 matches neither and takes column 0.
        c = table.header.indexOf(fieldName);
        if (c < 0) {
            for (qsizetype i = 0; i < table.header.size(); ++i) {
                if (table.header[i].compare(fieldName, Qt::CaseInsensitive) == 0) {
                    c = i;
                    break;
                }
            }
        }
        if (c < 0)
            c = fieldIndex;
    }
    const QStringList &cells = table.rows[r];
    // A row may be shorter than the header, so the column is checked against this row. An empty
    // cell still counts as found.
    if (c < 0 || c >= cells.size())
        return QString();
    *found = true;
    return cells[c];
}

bool parseDataSourceTable(const QList<DataSource> &sources, const QString &text, int *sourceIndex, int *tableIndex,
                          QString *error)
{
    const QStringList parts = text.split(QLatin1Char(','));
    const QString sourceName = parts.value(0).trimmed();
    if (parts.size() > 2 || sourceName.isEmpty()) {
        *error = QStringLiteral("Value must be \"<data source>[,<table>]\".");
        return false;
    }
    const int s = indexOfDataSource(sources, sourceName);
    if (s < 0) {
        *error = QStringLiteral("Data source not found: %1").arg(sourceName);
        return false;
    }
    const DataSource &source = sources[s];
    const QString tableName = parts.value(1).trimmed();
    // currentTable may point past the tables, as when none have been read, so both ways of
    // choosing go through the range check below.
    const int t = tableName.isEmpty() ? source.currentTable : source.indexOfTable(tableName);
    if (t < 0 || t >= source.tables.size()) {
        *error = tableName.isEmpty() ? QStringLiteral("Data source %1 has no data yet.").arg(source.name)
                                     : QStringLiteral("Table not found: %1").arg(tableName);
        return false;
    }
    *sourceIndex = s;
    *tableIndex = t;
    return true;
}

bool applyDataSourcesToTitles(SwitcherState &state, qint64 nowMs)
{
    if (state.dataSources.isEmpty())
        return false;
    const QList<DataSource> &sources = state.dataSources;
    bool anyChanged = false;
    int sourceCache = -1;
    const QString *sourceNameCache = nullptr;
    QString text;
    for (qsizetype i = 0; i < state.inputs.size(); ++i) {
        if (state.inputs.at(i).type != InputKind::Title)
            continue;
        for (qsizetype f = 0; f < state.inputs.at(i).titleFields.size(); ++f) {
            const TitleField &field = state.inputs.at(i).titleFields.at(f);
            if (field.binding.source.isEmpty())
                continue;
            if (!boundText(sources, field, int(f), &sourceCache, &sourceNameCache, &text) || !fieldWouldChange(field, text))
                continue;
            // Written through the list only for a change, so an unchanged pass copies nothing.
            sourceNameCache = nullptr;
            // The write may detach the list and move its fields. The cached name points into a
            // binding, which is why it was dropped, and `field` must not be read after this.
            setTitleFieldValue(state.inputs[i].titleFields[f], text, nowMs);
            anyChanged = true;
        }
    }
    return anyChanged;
}

} // namespace kelm
