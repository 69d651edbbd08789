// The data-source functions: sources added, set, removed and refreshed, rows stepped and selected,
// and title fields bound. Every failure changes nothing. GUI thread.
#include "data/datasourcesmodule.h"

#include "core/engine.h"
#include "core/functionregistry.h"
#include "core/listlimits.h"
#include "core/namelimits.h"
#include "core/titles/titlecall.h"
#include "core/valueparsing.h"
#include "data/datasourcebinding.h"
#include "data/datatables.h"

namespace kelm::data {
namespace {

// The fields a new address or new table options make stale: the source is read from scratch.
void resetSource(DataSource &source)
{
    // Name, address, options and currentTable stay; what goes is the record of the last read and
    // its tables. setDataSourceProperty ticks afterwards so that the new read can start.
    source.contentHash.clear();
    source.fileModified = QDateTime();
    source.fileSize = -1;
    source.nextFetchMs = 0;
    source.tables.clear();
    source.lastError.clear();
    source.pendingRead = 0;
}

// The source named by `text`, trimmed; -1 with *failure when there is none.
int findSource(const QList<DataSource> &sources, const QString &text, FunctionResult *failure)
{
    const QString name = text.trimmed();
    const int index = indexOfDataSource(sources, name);
    if (index < 0)
        *failure = functionFailed(QStringLiteral("Data source not found: %1").arg(name));
    // A valid index leaves *failure untouched, so callers test the index and return the failure
    // only when it is negative.
    return index;
}

// The list or a source's settings changed: the windows and the state document follow.
void announceChange(Engine &engine)
{
    Q_EMIT engine.dataSourcesChanged();
    engine.markChanged(true);
}

QString joinedFrom(const QStringList &parts, qsizetype first)
{
    // Puts back the separators that the split took out: "a|b|c|d" from part 2 gives "c|d", so the
    // last part of a value may hold pipes itself. Starting past the end gives an empty string.
    return parts.mid(first).join(QLatin1Char('|'));
}

bool parseWholeAtLeast(const QString &text, int least, int *value)
{
    // Parsed into a local first: callers pass a settings field directly, and it must keep its
    // value when the text is refused.
    int n = 0;
    if (!parseInteger(text, &n) || n < least)
        return false;
    *value = n;
    return true;
}

} // namespace

void DataSourcesModule::registerFunctions(FunctionRegistry &registry)
{
    using Handler = FunctionRegistry::Handler;
    // The handlers capture this module, so it must live as long as the registry can call them.
    // DataSourcePlay, DataSourcePause and DataSourcePlayPause run the same code as the three
    // AutoNext functions; DataSourceNextRow and DataSourcePreviousRow differ only in the sign of
    // the step.
    const std::pair<const char *, Handler> functions[] = {
        {"DataSourceNextRow", [this](const FunctionCall &c) { return stepDataSourceRow(c, 1); }},
        {"DataSourcePreviousRow", [this](const FunctionCall &c) { return stepDataSourceRow(c, -1); }},
        {"DataSourceSelectRow", [this](const FunctionCall &c) { return selectDataSourceRow(c); }},
        {"DataSourceAutoNextOn", [this](const FunctionCall &c) { return setDataSourceAutoNext(c, AutoNextMode::On); }},
        {"DataSourceAutoNextOff", [this](const FunctionCall &c) { return setDataSourceAutoNext(c, AutoNextMode::Off); }},
        {"DataSourceAutoNextOnOff",
         [this](const FunctionCall &c) { return setDataSourceAutoNext(c, AutoNextMode::Toggle); }},
        {"DataSourcePlay", [this](const FunctionCall &c) { return setDataSourceAutoNext(c, AutoNextMode::On); }},
        {"DataSourcePause", [this](const FunctionCall &c) { return setDataSourceAutoNext(c, AutoNextMode::Off); }},
        {"DataSourcePlayPause", [this](const FunctionCall &c) { return setDataSourceAutoNext(c, AutoNextMode::Toggle); }},
        {"DataSourceAdd", [this](const FunctionCall &c) { return addDataSource(c); }},
        {"DataSourceSet", [this](const FunctionCall &c) { return setDataSourceProperty(c); }},
        {"DataSourceRemove", [this](const FunctionCall &c) { return removeDataSource(c); }},
        {"DataSourceRemoveAll", [this](const FunctionCall &) { return removeAllDataSources(); }},
        {"DataSourceRefresh", [this](const FunctionCall &c) { return refreshDataSource(c); }},
        {"SetTitleDataSource", [this](const FunctionCall &c) { return setTitleDataSource(c); }},
    };
    for (const auto &[name, handler] : functions)
        registry.add(QLatin1String(name), handler);
    // A new format type shows in the bound field at once.
    registry.wrap(QStringLiteral("SetTitleDataFormatType"), [this](const FunctionCall &call, const Handler &inner) {
        const FunctionResult result = inner(call);
        if (result.ok && !isPendingResult(result))
            applyDataSourcesToTitles();
        return result;
    });
}

// The value is "<type>|<name>|<address>", and a missing name falls back on the type. Every check
// returns before the append, so a refused call leaves the list as it was.
FunctionResult DataSourcesModule::addDataSource(const FunctionCall &call)
{
    const QStringList parts = call.value.split(QLatin1Char('|'));
    QString type;
    // The listed spelling replaces the caller's, so the type is stored in one form whatever case
    // was typed.
    if (!findNameIgnoringCase(parts.value(0).trimmed(), dataSourceTypeNames(), &type))
        return functionFailed(
            QStringLiteral("Data source type must be one of: %1").arg(dataSourceTypeNames().join(QStringLiteral(", "))));
    if (type == QLatin1String("ZoomChat"))
        return functionFailed(QStringLiteral("Zoom Chat sources need the Zoom input (a later phase)."));
    const QList<DataSource> &sources = engine().state().dataSources;
    const QString limit = listLimitError(QStringLiteral("The data-source list"), sources.size() + 1, kMaxDataSources);
    if (!limit.isEmpty())
        return functionFailed(limit);
    QString name = parts.value(1).trimmed();
    if (name.isEmpty())
        name = type;
    const QString tooLong = nameLengthError(QStringLiteral("A data source name"), name);
    if (!tooLong.isEmpty())
        return functionFailed(tooLong);
    if (indexOfDataSource(sources, name) >= 0) {
        // With "Scores" taken, the search starts at "Scores 2" and goes up to the first free
        // number. Names have to differ because bindings and function values find a source by name
        // alone.
        int n = 2;
        while (indexOfDataSource(sources, QStringLiteral("%1 %2").arg(name).arg(n)) >= 0)
            ++n;
        name = QStringLiteral("%1 %2").arg(name).arg(n);
    }
    const QString address = joinedFrom(parts, 2).trimmed();
    const QString refusal = refuseApiAddress(call, address);
    if (!refusal.isEmpty())
        return functionFailed(refusal);

    DataSource source;
    source.name = name;
    source.type = type;
    source.url = address;
    source.urlFromApi = engine().callChainFromApi(call);
    engine().mutableState().dataSources.append(source);
    announceChange(engine());
    return functionSucceeded(QStringLiteral("Data source added: %1").arg(name));
}

FunctionResult DataSourcesModule::setDataSourceProperty(const FunctionCall &call)
{
    const QStringList parts = call.value.split(QLatin1Char('|'));
    if (parts.size() < 3)
        return functionFailed(QStringLiteral("Value must be \"<data source>|<property>|<value>\"."));
    QList<DataSource> &sources = engine().mutableState().dataSources;
    FunctionResult failure;
    const int index = findSource(sources, parts[0], &failure);
    if (index < 0)
        return failure;
    const QString property = parts[1].trimmed();
    const QString value = joinedFrom(parts, 2).trimmed();
    auto is = [&](const char *name) { return property.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };

    // All edits go to a copy, so any refusal below can return at once with the stored source
    // unchanged. The copy is put back in one step after the property is accepted.
    DataSource changed = sources[index];
    bool reset = false;
    if (is("Name")) {
        const int other = indexOfDataSource(sources, value);
        if (value.isEmpty() || (other >= 0 && other != index))
            return functionFailed(QStringLiteral("The name is empty or taken: %1").arg(value));
        const QString tooLong = nameLengthError(QStringLiteral("A data source name"), value);
        if (!tooLong.isEmpty())
            return functionFailed(tooLong);
        changed.name = value;
    } else if (is("Url")) {
        const QString refusal = refuseApiAddress(call, value);
        if (!refusal.isEmpty())
            return functionFailed(refusal);
        changed.url = value;
        changed.urlFromApi = engine().callChainFromApi(call);
        // Url, FirstRowHeaders, RowsToColumns and XPath decide what the tables hold, so setting
        // one drops the tables and reads again. The key, the timings and the table choice leave
        // the data in place.
        reset = true;
    } else if (is("FirstRowHeaders")) {
        changed.firstRowHeaders = isTrueText(value);
        reset = true;
    } else if (is("RowsToColumns")) {
        changed.rowsToColumns = isTrueText(value);
        reset = true;
    } else if (is("XPath")) {
        changed.xpath = value;
        reset = true;
    } else if (is("ApiKey")) {
        changed.apiKey = value;
    } else if (is("RefreshMs")) {
        if (!parseWholeAtLeast(value, 100, &changed.refreshMs))
            return functionFailed(QStringLiteral("RefreshMs must be 100 or more."));
    } else if (is("AutoNextSeconds")) {
        if (!parseWholeAtLeast(value, 1, &changed.autoNextSeconds))
            return functionFailed(QStringLiteral("AutoNextSeconds must be 1 or more."));
    } else if (is("Loop")) {
        changed.loop = isTrueText(value);
    } else if (is("Paused")) {
        changed.paused = isTrueText(value);
    } else if (is("Table")) {
        const int table = changed.indexOfTable(value);
        if (table < 0)
            return functionFailed(QStringLiteral("Table not found: %1").arg(value));
        changed.currentTable = table;
    } else {
        return functionFailed(QStringLiteral("Unknown data source property: %1").arg(property));
    }

    const QString oldName = sources[index].name;
    if (reset)
        resetSource(changed);
    sources[index] = std::move(changed);
    if (sources[index].name != oldName) {
        const QString newName = sources[index].name;
        // Bindings refer to a source by name, so a rename is carried into every title field bound
        // to the old one; otherwise those fields would stop updating. The match ignores case, as a
        // binding keeps the spelling it was typed in.
        for (InputItem &input : engine().mutableState().inputs) {
            for (TitleField &field : input.titleFields) {
                if (field.binding.source.compare(oldName, Qt::CaseInsensitive) == 0)
                    field.binding.source = newName;
            }
        }
    }
    if (reset)
        tickDataSources(engine().nowMs());
    announceChange(engine());
    return functionSucceeded();
}

FunctionResult DataSourcesModule::removeDataSource(const FunctionCall &call)
{
    QList<DataSource> &sources = engine().mutableState().dataSources;
    FunctionResult failure;
    const int index = findSource(sources, call.value, &failure);
    if (index < 0)
        return failure;
    // Bindings to the source are kept. Their lookup now finds nothing, so the fields keep their
    // last values, and they work again if a source of that name is added.
    sources.removeAt(index);
    announceChange(engine());
    return functionSucceeded();
}

FunctionResult DataSourcesModule::removeAllDataSources()
{
    engine().mutableState().dataSources.clear();
    announceChange(engine());
    return functionSucceeded();
}

FunctionResult DataSourcesModule::refreshDataSource(const FunctionCall &call)
{
    QList<DataSource> &sources = engine().mutableState().dataSources;
    FunctionResult failure;
    const int index = findSource(sources, call.value, &failure);
    if (index < 0)
        return failure;
    DataSource &source = sources[index];
    // Lighter than resetSource: the marks of the last read are cleared but the tables stay, so
    // rows and the selection remain available until new data comes.
    source.contentHash.clear();
    source.fileModified = QDateTime();
    source.nextFetchMs = 0;
    tickDataSources(engine().nowMs());
    return functionSucceeded();
}

FunctionResult DataSourcesModule::stepDataSourceRow(const FunctionCall &call, int step)
{
    QList<DataSource> &sources = engine().mutableState().dataSources;
    int s = -1;
    int t = -1;
    QString error;
    // A success guarantees that both indexes are in range, so they are used below without further
    // checks.
    if (!parseDataSourceTable(sources, call.value, &s, &t, &error))
        return functionFailed(error);
    DataTable &table = sources[s].tables[t];
    // With three rows and row 2 selected, a step of 1 is clamped back to 2: the call succeeds, and
    // nothing is written or announced. For an empty table the max keeps the upper bound at 0, as
    // std::clamp needs it not below the lower.
    const int last = std::max(int(table.rows.size()) - 1, 0);
    const int row = std::clamp(table.selectedRow + step, 0, last);
    if (row != table.selectedRow) {
        // The selection has to change before the pass, because fields bound to the selected row
        // read it there.
        table.selectedRow = row;
        applyDataSourcesToTitles();
        Q_EMIT engine().dataSourcesChanged();
    }
    return functionSucceeded();
}

FunctionResult DataSourcesModule::selectDataSourceRow(const FunctionCall &call)
{
    // The last comma splits off the row: "Scores,Main,4" leaves "Scores,Main". In "Scores,,4" the
    // empty table leaves a trailing comma, which is cut below so that "Scores" alone means the
    // current table; "Scores,4" gives the same.
    const qsizetype comma = call.value.lastIndexOf(QLatin1Char(','));
    if (comma < 0)
        return functionFailed(QStringLiteral("Value must be \"<data source>,<table>,<row from 0>\"."));
    int row = 0;
    if (!parseInteger(call.value.mid(comma + 1).trimmed(), &row))
        return functionFailed(QStringLiteral("The row must be a number from 0."));
    QString sourceAndTable = call.value.left(comma);
    if (sourceAndTable.endsWith(QLatin1Char(',')))
        sourceAndTable.chop(1);
    QList<DataSource> &sources = engine().mutableState().dataSources;
    int s = -1;
    int t = -1;
    QString error;
    if (!parseDataSourceTable(sources, sourceAndTable, &s, &t, &error))
        return functionFailed(error);
    DataTable &table = sources[s].tables[t];
    // Unlike stepping, a row outside the table is refused, not clamped, and the old selection
    // stays.
    if (row < 0 || row >= table.rows.size())
        return functionFailed(QStringLiteral("Row must be 0-%1.").arg(table.rows.size() - 1));
    table.selectedRow = row;
    applyDataSourcesToTitles();
    Q_EMIT engine().dataSourcesChanged();
    return functionSucceeded();
}

FunctionResult DataSourcesModule::setDataSourceAutoNext(const FunctionCall &call, AutoNextMode mode)
{
    QList<DataSource> &sources = engine().mutableState().dataSources;
    const qsizetype comma = call.value.indexOf(QLatin1Char(','));
    FunctionResult failure;
    const int index = findSource(sources, comma < 0 ? call.value : call.value.left(comma), &failure);
    if (index < 0)
        return failure;
    int table = -1;
    if (comma >= 0) {
        int s = -1;
        QString error;
        if (!parseDataSourceTable(sources, call.value, &s, &table, &error))
            return functionFailed(error);
    }
    DataSource &source = sources[index];
    // A named table becomes the current one, so later calls without a table use it too. Without a
    // comma, table is still -1 and the current one stays.
    if (table >= 0)
        source.currentTable = table;
    // Toggle turns the stored flag round; the other modes set it whatever it was. The next advance
    // is counted from now in each case, so a source switched on starts with a full period: 10
    // seconds gives now + 10000.
    source.autoNext = mode == AutoNextMode::On || (mode == AutoNextMode::Toggle && !source.autoNext);
    // Done in 64 bits: a period of years in seconds passes an int once in milliseconds.
    source.nextAdvanceMs = engine().nowMs() + qint64(source.autoNextSeconds) * 1000;
    Q_EMIT engine().dataSourcesChanged();
    return functionSucceeded();
}

FunctionResult DataSourcesModule::setTitleDataSource(const FunctionCall &call)
{
    // The value is "<source>|<table>|<column>|<row>|<format>", with the parts after the source
    // optional. For "Scores||Name|2" the binding gets no table name, column "Name", row 2 and
    // format "{0}".
    const FunctionResult result = withTitleInput(engine(), call, [&](InputItem &title) {
        const int field = indexOfTitleField(title, call.selectedName.trimmed());
        if (field < 0)
            return functionFailed(QStringLiteral("Title field not found: %1").arg(call.selectedName));
        // A blank value stores this binding as constructed, which unbinds the field: the pass
        // skips a field without a source name, so its last text stays.
        TitleFieldBinding binding;
        if (!call.value.trimmed().isEmpty()) {
            const QStringList parts = call.value.split(QLatin1Char('|'));
            binding.source = parts[0].trimmed();
            if (indexOfDataSource(engine().state().dataSources, binding.source) < 0)
                return functionFailed(QStringLiteral("Data source not found: %1").arg(binding.source));
            binding.table = parts.value(1).trimmed();
            binding.column = parts.value(2).trimmed();
            if (binding.column.isEmpty())
                binding.column = QStringLiteral("Auto");
            const QString row = parts.value(3).trimmed();
            // -1 means whichever row is selected when the cell is read, so the field follows row
            // steps; a number pins it.
            if (row.isEmpty() || row.compare(QLatin1String("Selected"), Qt::CaseInsensitive) == 0)
                binding.row = -1;
            else if (!parseWholeAtLeast(row, 0, &binding.row))
                return functionFailed(QStringLiteral("Row must be Selected or a number from 0."));
            // The format is the rest of the value with its pipes, and untrimmed, so blanks at its
            // ends are kept.
            binding.format = parts.size() > 4 ? joinedFrom(parts, 4) : QString();
            if (binding.format.isEmpty())
                binding.format = QStringLiteral("{0}");
            for (const auto &[what, text] : {std::pair{"A table name", binding.table}, {"A column name", binding.column}}) {
                const QString tooLong = nameLengthError(QLatin1String(what), text);
                if (!tooLong.isEmpty())
                    return functionFailed(tooLong);
            }
            const QString tooLong = titleTextLengthError(QStringLiteral("A format"), binding.format);
            if (!tooLong.isEmpty())
                return functionFailed(tooLong);
        }
        binding.formatType.clear();
        // The binding is replaced as a whole and after the last check, so a refused call leaves
        // the old one, and an earlier format type does not carry over.
        title.titleFields[field].binding = binding;
        return functionSucceeded();
    });
    // Done after withTitleInput has returned, since the pass goes over all the inputs and may
    // write to them.
    if (result.ok)
        applyDataSourcesToTitles();
    return result;
}

} // namespace kelm::data
