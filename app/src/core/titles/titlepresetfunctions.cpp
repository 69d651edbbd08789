// Rows of prepared field values of a title (presets), and pausing its drawing. GUI thread.
#include "core/engine.h"
#include "core/listlimits.h"
#include "core/namelimits.h"
#include "core/functionregistry.h"
#include "core/titles/titlecall.h"
#include "core/titles/titlepresetcsv.h"
#include "core/titles/titleregistrars.h"
#include "core/titles/titlevalues.h"
#include "core/valueparsing.h"

namespace kelm {
namespace {

using PresetEdit = FunctionResult (*)(Engine &, const FunctionCall &, InputItem &);

// Field i takes value i of row n; fields with a running countdown keep what it shows.
void applyTitlePreset(InputItem &title, int n, qint64 nowMs)
{
    // The callers check n against the row count first; at() must not be given an index outside the
    // list.
    const QStringList &row = title.titlePresets.at(n);
    // The shorter of the two lists sets the end, since imported rows may have any length: a row of
    // 2 values on a title of 3 fields leaves the third field as it was, and surplus values are
    // ignored.
    for (qsizetype i = 0; i < title.titleFields.size() && i < row.size(); ++i) {
        TitleField &field = title.titleFields[i];
        // The title tick rewrites the text of an enabled countdown, so a preset text would not
        // last. The column is still used up, which keeps later values on their own fields.
        if (field.kind == TitleFieldText && field.countdown.enabled)
            continue;
        setTitleFieldValue(field, row[i], nowMs);
    }
    title.titlePresetIndex = n;
}

// Selecting the current preset again applies it again, which puts back field texts changed since.
FunctionResult selectPreset(Engine &engine, const FunctionCall &call, InputItem &title)
{
    int n = 0;
    if (!parseInteger(call.value, &n) || n < 0 || n >= title.titlePresets.size())
        return functionFailed(QStringLiteral("Value must be a title preset number 0-%1.")
                                  .arg(title.titlePresets.size() - 1));
    applyTitlePreset(title, n, engine.nowMs());
    return functionSucceeded();
}

// Stops at the last row without wrapping and still succeeds there. After TitlePresetClear and an
// import the index is -1, so the first step applies row 0.
FunctionResult nextPreset(Engine &engine, const FunctionCall &, InputItem &title)
{
    const int n = title.titlePresetIndex + 1;
    if (n >= 0 && n < title.titlePresets.size())
        applyTitlePreset(title, n, engine.nowMs());
    return functionSucceeded();
}

// At row 0 the target is -1, so nothing changes and the call still succeeds.
FunctionResult previousPreset(Engine &engine, const FunctionCall &, InputItem &title)
{
    const int n = title.titlePresetIndex - 1;
    if (n >= 0 && n < title.titlePresets.size())
        applyTitlePreset(title, n, engine.nowMs());
    return functionSucceeded();
}

// Stores the present field values as a new last row and makes it the current one. Nothing has to
// be applied, because the fields already hold these values.
FunctionResult addPreset(Engine &, const FunctionCall &, InputItem &title)
{
    QStringList row;
    // The limit is tested with the count as it would be after the addition, before the title is
    // touched.
    if (const QString full = listLimitError(QStringLiteral("A title"), title.titlePresets.size() + 1, kMaxTitlePresets);
        !full.isEmpty())
        return functionFailed(full);
    // Colours are written as #AARRGGBB, so their alpha is kept when parseColourText reads the cell
    // back.
    for (const TitleField &field : title.titleFields)
        row << (field.kind == TitleFieldColour ? field.colour.name(QColor::HexArgb) : field.text);
    title.titlePresets << row;
    title.titlePresetIndex = int(title.titlePresets.size() - 1);
    return functionSucceeded();
}

FunctionResult removePreset(Engine &, const FunctionCall &call, InputItem &title)
{
    int n = 0;
    if (!parseInteger(call.value, &n) || n < 0 || n >= title.titlePresets.size())
        return functionFailed(QStringLiteral("Value must be a title preset number from 0."));
    title.titlePresets.removeAt(n);
    // An index past the end moves to the last row; removing the only row gives -1, the same value
    // clearPresets sets. The fields keep their values.
    if (title.titlePresetIndex >= title.titlePresets.size())
        title.titlePresetIndex = int(title.titlePresets.size() - 1);
    return functionSucceeded();
}

FunctionResult clearPresets(Engine &, const FunctionCall &, InputItem &title)
{
    title.titlePresets.clear();
    title.titlePresetIndex = -1;
    return functionSucceeded();
}

// Appends the rows after those already there. The checks come before the append, so a refused
// import leaves the title unchanged; a successful one changes neither the fields nor the current
// index.
FunctionResult importPresets(Engine &, const FunctionCall &call, InputItem &title)
{
    const QList<QStringList> rows = readTitlePresetCsv(call.value);
    if (rows.isEmpty())
        return functionFailed(QStringLiteral("Value must hold at least one CSV line."));
    // A row holds values for one title's fields: as long as one field's text at most, so that
    // the table, the titles page and the production file stay small.
    for (const QStringList &row : rows) {
        // Counts the characters of the cells as read, without the commas and quotes of the CSV
        // form.
        qsizetype length = 0;
        for (const QString &value : row)
            length += value.size();
        if (length > kMaxTitleTextLength)
            return functionFailed(
                QStringLiteral("A title preset row may hold at most %1 characters.").arg(kMaxTitleTextLength));
    }
    if (const QString full = listLimitError(QStringLiteral("A title"), title.titlePresets.size() + rows.size(),
                                            kMaxTitlePresets);
        !full.isEmpty())
        return functionFailed(full);
    title.titlePresets << rows;
    return functionSucceeded();
}

FunctionResult pauseRender(Engine &, const FunctionCall &, InputItem &title)
{
    title.renderPaused = true;
    return functionSucceeded();
}

FunctionResult resumeRender(Engine &, const FunctionCall &, InputItem &title)
{
    title.renderPaused = false;
    return functionSucceeded();
}

// The handlers share one signature, with unused parameters left unnamed, so a new function needs
// only its handler and a row here.
const std::pair<const char *, PresetEdit> kPresetFunctions[] = {
    {"SelectTitlePreset", selectPreset},  {"NextTitlePreset", nextPreset},
    {"PreviousTitlePreset", previousPreset}, {"TitlePresetAdd", addPreset},
    {"TitlePresetRemove", removePreset},  {"TitlePresetClear", clearPresets},
    {"TitlePresetImport", importPresets}, {"PauseRender", pauseRender},
    {"ResumeRender", resumeRender},
};

} // namespace

void registerTitlePresetFunctions(Engine &engine, FunctionRegistry &registry)
{
    Engine *e = &engine;
    for (const auto &[name, edit] : kPresetFunctions) {
        // The handler copies the engine pointer and the function pointer, so it holds no reference
        // to this loop; the engine must outlive the registered handlers. The "edit = edit" form is
        // needed because C++17 does not let a lambda capture a structured binding by its plain
        // name.
        registry.add(QLatin1String(name), [e, edit = edit](const FunctionCall &call) {
            return withTitleInput(*e, call, [&](InputItem &title) { return edit(*e, call, title); });
        });
    }
}

} // namespace kelm
