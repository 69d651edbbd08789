// QuoteRows, QuoteRowAdd, QuoteRowSet, QuoteRowRemove, QuoteRowMove, QuoteRowSteps, QuoteVerdict
// and QuotePostImage. Each edits a copy of the current content, stored only when the call succeeds.
#include "core/engine.h"
#include "core/mediafolders.h"
#include "core/quotes/quotelibrarymodule.h"
#include "core/quotetemplates.h"
#include "core/valueparsing.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <array>

namespace kelm {
namespace {

using news::QuoteContent;
using news::QuoteRow;

// The limit holds at both ways in: a whole list from QuoteRows may have 24 rows at most, and
// QuoteRowAdd refuses once 24 are there.
constexpr int kMaxQuoteRows = 24;

const QString &noRowsMessage()
{
    static const QString text = QStringLiteral(
        "The quote's template has no rows (number, bars, timeline, chat, comments and notice have).");
    return text;
}

// The edit functions take only its message text, since editQuote wraps a returned error in
// functionFailed itself.
FunctionResult tooManyRows()
{
    return functionFailed(QStringLiteral("At most %1 rows.").arg(kMaxQuoteRows));
}

// A trimmed whole number lo..hi, or lo - 1.
int quoteNumber(const QString &text, int lo, int hi)
{
    // One value stands for unreadable and out of range alike. With lo = 1 the failure is 0, so
    // callers test for < 1; over an empty list hi is 0 and no number passes.
    int n = 0;
    return parseInteger(text.trimmed(), &n) && n >= lo && n <= hi ? n : lo - 1;
}

// Returns an empty text on success; `unchanged` asks for no change signal.
using QuoteEdit = std::function<QString(QuoteContent &, QString *message, bool *unchanged)>;

// Runs `edit` on a copy of the named input's current card and stores the copy only when the edit
// returns no error and did not report itself unchanged. `edit` runs before this returns, so its
// captures may be references.
FunctionResult editQuote(Engine &engine, const FunctionCall &call, const QuoteEdit &edit)
{
    QString error;
    const QUuid key = resolveQuoteInput(engine, call.input, &error);
    if (key.isNull())
        return functionFailed(error);
    // No null check is needed: resolveQuoteInput returns a key only after it has found a Quote
    // input under it.
    QuoteContent content = engine.findInput(key)->quote.current;
    QString message;
    bool unchanged = false;
    error = edit(content, &message, &unchanged);
    if (!error.isEmpty())
        return functionFailed(error);
    // Leaves before write access is requested, so a call that sets what is already there raises no
    // revision and sends no change signal.
    if (unchanged)
        return functionSucceeded(message);
    InputItem *input = engine.findInputForWrite(key);
    // Only `current` is replaced. Its slot in `articles` keeps the older card until
    // storeCurrentItem runs; effectiveItems bridges the gap.
    input->quote.current = std::move(content);
    ++input->quote.revision;
    // The edit may have removed rows or switched row steps off, so the step count and position are
    // derived again. Being forced, this raises the revision once more: read it as "something
    // changed", not as a count of edits.
    syncQuotePage(input->quote, true);
    engine.markChanged(true);
    return functionSucceeded(message);
}

} // namespace

// A leading "{" selects the JSON form, anything else is a row line. On failure *error is set and
// *row is left as it was.
bool parseQuoteRowValue(news::QuoteTemplate quoteTemplate, const QString &value, const QuoteRow &base, QuoteRow *row,
                        QString *error)
{
    const QString t = value.trimmed();
    if (t.startsWith(QLatin1Char('{'))) {
        QJsonParseError parse;
        const QJsonDocument document = QJsonDocument::fromJson(t.toUtf8(), &parse);
        if (!document.isObject()) {
            *error = QStringLiteral("Value must be a row line or a JSON object (%1).").arg(parse.errorString());
            return false;
        }
        const QJsonObject object = document.object();
        *row = base;
        // An absent key keeps the value from `base`, while a present null or boolean clears the
        // field, as toString() is empty for them. Numbers become text, 12.5 giving "12.5". The
        // keys must stay among those fieldByKey knows, because its result is dereferenced
        // unchecked.
        for (const char *key : {"label", "value", "unit", "text", "note"}) {
            const QJsonValue v = object.value(QLatin1String(key));
            if (v.isUndefined())
                continue;
            *row->fieldByKey(QLatin1String(key)) = v.isDouble() ? QString::number(v.toDouble(), 'g', 6) : v.toString();
        }
        // Words such as "right" count only on a chat card; elsewhere a string gives 0 through
        // toInt(). Any non-zero whole number is stored as 1.
        const QJsonValue side = object.value(QLatin1String("side"));
        if (side.isString() && quoteTemplate == news::QuoteTemplate::Chat)
            row->side = news::parseQuoteSide(side.toString());
        else if (!side.isUndefined())
            row->side = side.toInt() != 0 ? 1 : 0;
        return true;
    }
    if (news::quoteRowKeys(quoteTemplate).isEmpty()) {
        *error = noRowsMessage();
        return false;
    }
    *row = news::parseQuoteRow(quoteTemplate, value, base);
    return true;
}

QUuid resolveQuoteInput(const Engine &engine, const QString &text, QString *error)
{
    // The null test comes first, so a missing preview, output or overlay key is simply no match.
    const auto isQuote = [&engine](const QUuid &key) {
        const InputItem *input = key.isNull() ? nullptr : engine.findInput(key);
        return input && input->type == InputKind::Quote;
    };
    // A given name is final: when it fails to resolve or names another kind of input, the call
    // fails and does not fall back to the search below.
    const QString named = text.trimmed();
    if (!named.isEmpty()) {
        const QUuid key = engine.resolveInput(named, error);
        if (key.isNull())
            return QUuid();
        if (!isQuote(key)) {
            *error = QStringLiteral("Input %1 is not a Quote input.").arg(named);
            return QUuid();
        }
        return key;
    }
    const SwitcherState &s = engine.state();
    // The order of this list is the priority, as the first Quote input in it wins. An input may
    // appear twice, for instance on preview and again in the full list, without harm.
    QList<QUuid> candidates{s.preview, s.output};
    for (int channel = overlayChannelCount - 1; channel >= 0; --channel) {
        if (s.overlays[size_t(channel)].state == 1)
            candidates << s.overlays[size_t(channel)].input;
    }
    for (const InputItem &input : s.inputs)
        candidates << input.key;
    for (const QUuid &key : std::as_const(candidates)) {
        if (isQuote(key))
            return key;
    }
    *error = QStringLiteral("There is no Quote input.");
    return QUuid();
}

// Needed after any change to the rows, template or row-step setting, as `steps` and `step` are
// derived from them.
void syncQuotePage(news::QuoteSettings &quote, bool force)
{
    const QuoteContent &c = quote.current;
    int steps = 0;
    if (c.usesItemSteps())
        steps = c.quoteTemplate == news::QuoteTemplate::FactCheck ? 1 : int(c.items.size());
    // A card without row steps is one step.
    steps = std::max(1, steps);
    // The minimum of one step above keeps the upper bound at 0 or more, which std::clamp needs.
    // Five revealed rows with a step of 7 give steps 5 and step 4; no rows give steps 1 and step
    // 0.
    const int step = std::clamp(quote.step, 0, steps - 1);
    const bool changed = steps != quote.steps || step != quote.step;
    quote.steps = steps;
    quote.step = step;
    // The stored step follows; these cards have one page, so its anchor is 0.
    quote.stepAnchor = 0;
    quote.stepStage = step;
    if (changed || force)
        ++quote.revision;
}

void registerQuoteLibraryFunctions(Engine &engine, FunctionRegistry &registry)
{
    // The registered functions outlive this call, so they capture a copy of the pointer; the
    // engine must exist for as long as they can be called.
    Engine *e = &engine;
    registry.add(QStringLiteral("QuoteRows"), [e](const FunctionCall &call) {
        return editQuote(*e, call, [&](QuoteContent &c, QString *, bool *) {
            if (news::quoteRowKeys(c.quoteTemplate).isEmpty())
                return noRowsMessage();
            QList<QuoteRow> rows;
            // Each row starts from an empty QuoteRow, so nothing of the replaced rows carries
            // over. Blank lines are skipped before counting, and a value of blank lines alone
            // empties the list.
            for (const QString &line : call.value.split(QLatin1Char('\n'))) {
                if (!line.trimmed().isEmpty())
                    rows << news::parseQuoteRow(c.quoteTemplate, line, QuoteRow());
            }
            if (rows.size() > kMaxQuoteRows)
                return tooManyRows().message;
            c.items = rows;
            return QString();
        });
    });
    registry.add(QStringLiteral("QuoteRowAdd"), [e](const FunctionCall &call) {
        return editQuote(*e, call, [&](QuoteContent &c, QString *message, bool *) {
            QuoteRow row;
            QString error;
            if (!parseQuoteRowValue(c.quoteTemplate, call.value, QuoteRow(), &row, &error))
                return error;
            if (c.items.size() >= kMaxQuoteRows)
                return tooManyRows().message;
            const int count = int(c.items.size());
            // Places count from 1 and one past the end is allowed. With three rows, an empty index
            // or 4 appends and 1 inserts before the first; the place used is returned as the
            // message.
            int place = count + 1;
            if (!call.selectedIndex.trimmed().isEmpty()) {
                place = quoteNumber(call.selectedIndex, 1, count + 1);
                if (place < 1)
                    return QStringLiteral("SelectedIndex must be a place 1-%1.").arg(count + 1);
            }
            c.items.insert(place - 1, row);
            *message = QString::number(place);
            return QString();
        });
    });
    registry.add(QStringLiteral("QuoteRowSet"), [e](const FunctionCall &call) {
        return editQuote(*e, call, [&](QuoteContent &c, QString *, bool *unchanged) {
            const int n = quoteNumber(call.selectedIndex, 1, int(c.items.size()));
            if (n < 1)
                return QStringLiteral("SelectedIndex must be a row 1-%1.").arg(c.items.size());
            QuoteRow row;
            QString error;
            // The existing row is the base, so a partial value is enough: {"value":"12"} changes
            // the value and keeps label, unit, text, note and side.
            if (!parseQuoteRowValue(c.quoteTemplate, call.value, c.items.at(n - 1), &row, &error))
                return error;
            *unchanged = row == c.items.at(n - 1);
            c.items[n - 1] = row;
            return QString();
        });
    });
    registry.add(QStringLiteral("QuoteRowRemove"), [e](const FunctionCall &call) {
        return editQuote(*e, call, [&](QuoteContent &c, QString *, bool *) {
            const int n = quoteNumber(call.value, 1, int(c.items.size()));
            if (n < 1)
                return QStringLiteral("Value must be a row 1-%1.").arg(c.items.size());
            // If the last row was the one reached, syncQuotePage moves the step back: four
            // revealed rows at step 3 become three at step 2.
            c.items.removeAt(n - 1);
            return QString();
        });
    });
    registry.add(QStringLiteral("QuoteRowMove"), [e](const FunctionCall &call) {
        return editQuote(*e, call, [&](QuoteContent &c, QString *, bool *) {
            const QStringList parts = call.value.split(QLatin1Char(','));
            const int count = int(c.items.size());
            // A wrong number of parts yields 0, the same failure as a bad row number, so one check
            // covers both.
            const int from = parts.size() == 2 ? quoteNumber(parts.at(0), 1, count) : 0;
            const int to = parts.size() == 2 ? quoteNumber(parts.at(1), 1, count) : 0;
            if (from < 1 || to < 1)
                return QStringLiteral("Value must be \"from,to\" (rows 1-%1).").arg(count);
            // `to` is the place the row has afterwards: "1,3" turns A, B, C, D into B, C, A, D.
            c.items.move(from - 1, to - 1);
            return QString();
        });
    });
    registry.add(QStringLiteral("QuoteRowSteps"), [e](const FunctionCall &call) {
        return editQuote(*e, call, [&](QuoteContent &c, QString *, bool *) {
            const QString v = call.value.trimmed().toLower();
            // Toggling starts from what the card does now, not from the stored value: an automatic
            // card that reveals its rows goes to 0, one that does not goes to 1. Only "auto"
            // restores -1.
            if (v.isEmpty() || v == QLatin1String("toggle"))
                c.itemSteps = c.usesItemSteps() ? 0 : 1;
            else if (v == QLatin1String("on") || v == QLatin1String("true") || v == QLatin1String("1"))
                c.itemSteps = 1;
            else if (v == QLatin1String("off") || v == QLatin1String("false") || v == QLatin1String("0"))
                c.itemSteps = 0;
            else if (v == QLatin1String("auto"))
                c.itemSteps = -1;
            else
                return QStringLiteral("Value must be On, Off, Auto or toggle.");
            return QString();
        });
    });
    registry.add(QStringLiteral("QuoteVerdict"), [e](const FunctionCall &call) {
        return editQuote(*e, call, [&](QuoteContent &c, QString *, bool *unchanged) {
            int verdict = 0;
            // Parsed into a local first, so an unknown word leaves the card's verdict alone.
            if (!news::parseFactCheckVerdict(call.value, verdict))
                return QStringLiteral("Value must be true, mostlytrue, half, mostlyfalse, false or unproven.");
            *unchanged = verdict == c.verdict;
            c.verdict = verdict;
            return QString();
        });
    });
    registry.add(QStringLiteral("QuotePostImage"), [e](const FunctionCall &call) {
        const QString path = call.value.trimmed();
        // From the API only pictures inside the media folders, so no caller can show any local file.
        if (!path.isEmpty() && e->callChainFromApi(call) && !isInsideMediaFolders(*e, path))
            return functionFailed(QStringLiteral("Picture file %1 is outside the media folders (the recording "
                                                 "folder or the production's folder).").arg(path));
        return editQuote(*e, call, [&](QuoteContent &c, QString *, bool *) {
            if (path.isEmpty()) {
                c.imageData.clear();
                return QString();
            }
            // Read inside the edit, so an unresolved input costs no file access. The card keeps
            // the bytes, not the path; later changes to the file do not reach it.
            const QByteArray picture = news::readQuotePhotoFile(path);
            // The error discards the edited copy, so the picture shown before stays.
            if (picture.isEmpty())
                return QStringLiteral("Value could not be read as a picture: %1").arg(path);
            c.imageData = picture;
            return QString();
        });
    });
}

void QuoteLibraryModule::registerFunctions(FunctionRegistry &registry)
{
    registerQuoteLibraryFunctions(engine(), registry);
}

} // namespace kelm
