// The functions of list inputs (VideoList, Photos and PowerPoint): navigation, editing, the
// highlight, export and photo timing. GUI thread.
#include "core/engine.h"
#include "core/addinputfiles.h"
#include "core/listlimits.h"
#include "core/kinds/inputtypesmodule.h"
#include "core/kinds/listitems.h"
#include "core/valueparsing.h"
#include "core/vocabulary.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <array>
#include <random>

namespace kelm {
namespace {

using ListEdit = std::function<FunctionResult(InputItem &)>;

// Gate for everything that goes through withListInput: an input of another kind is refused before
// its edit runs.
bool isListKind(int type)
{
    return type == InputKind::VideoList || type == InputKind::Photos || type == InputKind::PowerPoint;
}

// Empty Input: the first VideoList, else the preview input. The edit works on a copy that is
// stored only when it succeeds, so a refusal changes nothing.
FunctionResult withListInput(Engine &engine, const FunctionCall &call, const ListEdit &edit)
{
    // Stays null until one of the lookups below finds an input, and a null key ends in the error
    // text that lookup wrote.
    QUuid key;
    QString error;
    if (call.input.trimmed().isEmpty()) {
        // The scan follows the order of the inputs in the state and stops at the first hit, so
        // with several VideoLists the earliest one is used. Photos and PowerPoint inputs are not
        // looked for here; with an empty Input they are reached only through the preview fallback.
        for (const InputItem &item : engine.state().inputs) {
            if (item.type == InputKind::VideoList) {
                key = item.key;
                break;
            }
        }
        if (key.isNull())
            key = engine.resolveInputOrPreview(call.input, &error);
    } else {
        key = engine.resolveInput(call.input, &error);
    }
    const InputItem *found = key.isNull() ? nullptr : engine.findInput(key);
    if (!found)
        return functionFailed(error);
    // The kind is checked for all the lookups together, because a named input or the preview input
    // can be of any kind.
    if (!isListKind(found->type))
        return functionFailed(QStringLiteral("Input %1 is not a List, Photos or PowerPoint input.")
                                  .arg(engine.inputNumber(key)));
    return engine.editInput(key, edit);
}

// A whole entry number 1..count, as a 0-based index; -1 when the Value is none.
int entryIndex(const QString &value, const InputItem &input)
{
    // With 5 entries, "3" gives 2, while "0", "6" and "abc" give -1. An empty list refuses every
    // number, since n is at least 1 and the size is 0.
    int n = 0;
    if (!parseInteger(value.trimmed(), &n) || n < 1 || n > input.listItems.size())
        return -1;
    return n - 1;
}

FunctionResult itemNumberMessage(const InputItem &input)
{
    return functionFailed(QStringLiteral("Value must be an item number 1-%1.").arg(input.listItems.size()));
}

FunctionResult emptyList()
{
    return functionFailed(QStringLiteral("The list is empty."));
}

// A VideoList that does not loop stays at its ends; every other list wraps.
FunctionResult stepEntry(Engine &engine, InputItem &input, int step)
{
    // With 5 entries and entry 4 selected, step 1 gives n = 5: a VideoList that does not loop goes
    // back to 4, any other list goes to 0. Step -1 from entry 0 gives -1, which becomes 0 or 4 in
    // the same way. Disabled entries are not skipped here, unlike in listMediaCompleted.
    const int count = int(input.listItems.size());
    if (count == 0)
        return emptyList();
    const bool stops = input.type == InputKind::VideoList && !input.loop;
    int n = input.selected + step;
    if (n >= count)
        n = stops ? count - 1 : 0;
    else if (n < 0)
        n = stops ? 0 : count - 1;
    // At a stopping end n equals the current index, so this call only restarts the entry timer and
    // the step still succeeds.
    selectListItem(input, n, engine.nowMs());
    return functionSucceeded();
}

// Finds the current entry again by its path after the list was reordered. The index is written
// directly instead of through selectListItem, because the entry only moved: a VideoList keeps its
// position and duration. An empty or unknown path selects entry 0, and of equal paths the first
// one is taken.
void reselectPath(InputItem &input, const QString &path)
{
    const qsizetype at = path.isEmpty() ? -1 : input.listItems.indexOf(path);
    input.selected = at < 0 ? 0 : int(at);
}

FunctionResult shuffle(InputItem &input)
{
    // Remembered before the reorder; value() gives an empty string when the index is out of range,
    // which reselectPath turns into entry 0.
    const QString current = input.listItems.value(input.selected);
    const int count = int(input.listItems.size());
    // Indexes are shuffled instead of paths, so that the same order can be applied to the entries
    // and to their flags.
    QList<int> order(count);
    for (int i = 0; i < count; ++i)
        order[i] = i;
    std::mt19937 random(QRandomGenerator::system()->generate());
    // Each position swaps with a random one from 0 up to and including itself. The own position
    // has to be in the range, or an entry could not stay where it is and the orders would not be
    // equally likely. Lists of 0 or 1 entries skip the loop.
    for (int i = 1; i < count; ++i)
        std::swap(order[i], order[std::uniform_int_distribution<int>(0, i)(random)]);
    QStringList items;
    QList<bool> flags;
    // listItemIsEnabled supplies true for a missing flag, so the new flag list is as long as the
    // entry list even when the old one was shorter.
    for (int i : order) {
        items << input.listItems.at(i);
        flags << listItemIsEnabled(input, i);
    }
    input.listItems = items;
    input.listItemEnabled = flags;
    // Highlights are indexes into the old order and would point at other entries now.
    input.listHighlights.clear();
    reselectPath(input, current);
    return functionSucceeded();
}

// Takes the entry out and puts it back so that it ends at the second number. With A,B,C,D the
// Value "2,4" becomes from = 1, to = 3 and gives A,C,D,B. Anything but exactly two parts leaves
// both indexes at -1 and is refused.
FunctionResult moveItem(const QString &value, InputItem &input)
{
    const QStringList parts = value.split(QLatin1Char(','));
    const int from = parts.size() == 2 ? entryIndex(parts.at(0), input) : -1;
    const int to = parts.size() == 2 ? entryIndex(parts.at(1), input) : -1;
    if (from < 0 || to < 0)
        return functionFailed(QStringLiteral("Value must be \"<from>,<to>\" item numbers 1-%1.")
                                  .arg(input.listItems.size()));
    const QString current = input.listItems.value(input.selected);
    // Both lists must have the same length before the moves, since from and to were checked
    // against the entry count only; a shorter flag list would be indexed past its end.
    fillListItemFlags(input);
    input.listItems.move(from, to);
    input.listItemEnabled.move(from, to);
    reselectPath(input, current);
    input.listHighlights.clear();
    return functionSucceeded();
}

// Removes one entry with its flag and its highlight, and keeps the selection on the same entry
// where that is possible.
FunctionResult removeItem(const QString &value, InputItem &input)
{
    const int i = entryIndex(value, input);
    if (i < 0)
        return itemNumberMessage(input);
    input.listItems.removeAt(i);
    // The flag list may be shorter than the entry list; an entry without a flag has nothing to
    // remove.
    if (i < input.listItemEnabled.size())
        input.listItemEnabled.removeAt(i);
    input.listHighlights.removeAll(i);
    // With entry 3 selected, removing entry 1 shifts the selection to 2, which is still the same
    // media. Removing the selected entry 3 makes the one before it current, and removing a
    // selected entry 0 leaves 0, now the entry that followed.
    if (input.selected >= i && input.selected > 0)
        --input.selected;
    return functionSucceeded();
}

FunctionResult exportList(Engine &engine, const FunctionCall &call, const InputItem &input)
{
    QString error;
    // A call chain that began at the API gets the stricter path rules of listExportPath. An empty
    // result means refusal, with the reason in error.
    const QString path = listExportPath(call.value, engine.callChainFromApi(call),
                                        engine.settings().effectiveRecordingFolder(), &error);
    if (path.isEmpty())
        return functionFailed(error);
    // The entries are passed without their flags, so disabled entries are exported as well.
    if (!writeM3u(path, input.listItems))
        return functionFailed(QStringLiteral("Cannot write %1").arg(path));
    return functionSucceeded();
}

// -1 toggles, 0 clears, 1 sets the flag of every highlighted entry.
FunctionResult setHighlightedFlags(InputItem &input, int mode)
{
    // Gives each entry a flag first, so that a highlighted entry beyond the old end of the flags
    // can be changed too. Without a highlight the call succeeds and no entry changes its state.
    fillListItemFlags(input);
    for (int i : std::as_const(input.listHighlights)) {
        if (i >= 0 && i < input.listItemEnabled.size())
            input.listItemEnabled[i] = mode < 0 ? !input.listItemEnabled[i] : mode == 1;
    }
    return functionSucceeded();
}

FunctionResult moveHighlight(InputItem &input, int step)
{
    const int count = int(input.listItems.size());
    if (count == 0)
        return emptyList();
    // The step starts at the first highlight, or at the current entry when there is none, and
    // leaves exactly one entry highlighted. It is clamped and never wraps: with 5 entries, a step
    // of 1 from entry 4 gives 5 and is held at 4.
    const int base = input.listHighlights.isEmpty() ? input.selected : input.listHighlights.first();
    input.listHighlights = {std::clamp(base + step, 0, count - 1)};
    return functionSucceeded();
}

FunctionResult setListProperty(const QString &value, InputItem &input)
{
    // value() yields empty text for a part that is absent, so a Value without a comma does not
    // index past the list. Parts after the second are ignored.
    const QStringList parts = value.split(QLatin1Char(','));
    const QString name = parts.value(0).trimmed();
    const bool on = isTrueText(parts.value(1).trimmed());
    // Pairs each accepted name with the member it sets, so a further bool property needs a row
    // here and a mention in the error text below.
    const std::array<std::pair<const char *, bool InputItem::*>, 3> properties{{
        {"AutoNext", &InputItem::autoNext},
        {"AutoFirst", &InputItem::autoFirst},
        {"DisableThumbnails", &InputItem::disableThumbnails},
    }};
    for (const auto &[propertyName, member] : properties) {
        if (name.compare(QLatin1String(propertyName), Qt::CaseInsensitive) == 0) {
            input.*member = on;
            return functionSucceeded();
        }
    }
    return functionFailed(QStringLiteral("Value must be \"AutoNext|AutoFirst|DisableThumbnails,True|False\"."));
}

// Puts the highlighted (else the current) entry on program from its start.
FunctionResult playOut(Engine &engine, const FunctionCall &call)
{
    // Filled in by the edit, because withListInput chooses the input and its result does not say
    // which one it was.
    QUuid key;
    const FunctionResult listed = withListInput(engine, call, [&](InputItem &input) {
        if (!input.listHighlights.isEmpty())
            selectListItem(input, input.listHighlights.first(), engine.nowMs());
        // selectListItem resets the position only when the entry changes, and does nothing of the
        // kind for Photos or PowerPoint. These lines make the start from 0 hold when the entry was
        // already current.
        input.position = 0;
        input.playing = true;
        input.completed = false;
        key = input.key;
        return functionSucceeded();
    });
    if (!listed.ok)
        return listed;
    // Sent only after the edit succeeded, so a refused call neither seeks nor cuts. The seek comes
    // before the cut, and an input already on air needs no cut at all.
    Q_EMIT engine.mediaSeekRequested(key, 0);
    if (isOnAir(engine.state(), key))
        return listed;
    return engine.cutDirect(key);
}

FunctionResult setEntryFlag(const QString &value, InputItem &input, bool enabled)
{
    const int n = entryIndex(value, input);
    if (n < 0)
        return itemNumberMessage(input);
    // The index was checked against the entries, not the flags, so the flag list is filled up
    // before it is written to.
    fillListItemFlags(input);
    input.listItemEnabled[n] = enabled;
    return functionSucceeded();
}

// One row of kListForms: the function's name and its edit. The edit is a plain function pointer,
// so the lambdas in the table cannot capture anything and get the engine, the call and the input
// as arguments.
struct ListForm
{
    const char *name;
    FunctionResult (*edit)(Engine &, const FunctionCall &, InputItem &);
};

// Makes the first highlighted entry current. The highlight stays, and so does the playing state,
// since selectListItem does not touch it.
FunctionResult highlightedEntry(Engine &engine, InputItem &input)
{
    if (input.listHighlights.isEmpty())
        return functionFailed(QStringLiteral("No highlighted item."));
    selectListItem(input, input.listHighlights.first(), engine.nowMs());
    return functionSucceeded();
}

// The functions whose whole work is one edit of the list input.
const std::array<ListForm, 19> kListForms{{
    {"NextItem", [](Engine &e, const FunctionCall &, InputItem &i) { return stepEntry(e, i, 1); }},
    {"NextPicture", [](Engine &e, const FunctionCall &, InputItem &i) { return stepEntry(e, i, 1); }},
    {"PreviousItem", [](Engine &e, const FunctionCall &, InputItem &i) { return stepEntry(e, i, -1); }},
    {"PreviousPicture", [](Engine &e, const FunctionCall &, InputItem &i) { return stepEntry(e, i, -1); }},
    {"ListRemove", [](Engine &, const FunctionCall &c, InputItem &i) { return removeItem(c.value, i); }},
    {"ListRemoveAll",
     [](Engine &, const FunctionCall &, InputItem &i) {
         // Flags and highlights refer to entries by index, so they are emptied along with the
         // list, and the selection returns to 0 for whatever is added next.
         i.listItems.clear();
         i.listItemEnabled.clear();
         i.listHighlights.clear();
         i.selected = 0;
         i.playing = false;
         return functionSucceeded();
     }},
    {"ListShuffle", [](Engine &, const FunctionCall &, InputItem &i) { return shuffle(i); }},
    {"ListExport", [](Engine &e, const FunctionCall &c, InputItem &i) { return exportList(e, c, i); }},
    {"ListMoveItem", [](Engine &, const FunctionCall &c, InputItem &i) { return moveItem(c.value, i); }},
    {"ListItemHighlight",
     [](Engine &, const FunctionCall &c, InputItem &i) {
         const int n = entryIndex(c.value, i);
         if (n < 0)
             return itemNumberMessage(i);
         // Assigned instead of appended, so a new highlight replaces the earlier ones.
         i.listHighlights = {n};
         return functionSucceeded();
     }},
    {"ListItemHighlightNext", [](Engine &, const FunctionCall &, InputItem &i) { return moveHighlight(i, 1); }},
    {"ListItemHighlightPrevious", [](Engine &, const FunctionCall &, InputItem &i) { return moveHighlight(i, -1); }},
    {"ListItemSelectHighlighted", [](Engine &e, const FunctionCall &, InputItem &i) { return highlightedEntry(e, i); }},
    {"ListItemEnableHighlighted", [](Engine &, const FunctionCall &, InputItem &i) { return setHighlightedFlags(i, 1); }},
    {"ListItemDisableHighlighted", [](Engine &, const FunctionCall &, InputItem &i) { return setHighlightedFlags(i, 0); }},
    {"ListItemToggleHighlighted", [](Engine &, const FunctionCall &, InputItem &i) { return setHighlightedFlags(i, -1); }},
    {"SetListProperty", [](Engine &, const FunctionCall &c, InputItem &i) { return setListProperty(c.value, i); }},
    {"ListItemEnable", [](Engine &, const FunctionCall &c, InputItem &i) { return setEntryFlag(c.value, i, true); }},
    {"ListItemDisable", [](Engine &, const FunctionCall &c, InputItem &i) { return setEntryFlag(c.value, i, false); }},
}};

FunctionResult selectIndex(Engine &engine, const FunctionCall &call)
{
    QString error;
    // This lookup serves only the two refusals below; withListInput then finds the input again by
    // its own rules, where an empty Input prefers a VideoList to the preview input.
    const QUuid key = engine.resolveInputOrPreview(call.input, &error);
    const InputItem *target = key.isNull() ? nullptr : engine.findInput(key);
    if (!target)
        return functionFailed(error);
    if (target->type == InputKind::Title)
        return functionFailed(QStringLiteral("This title has no pages."));
    return withListInput(engine, call, [&](InputItem &input) {
        const int n = entryIndex(call.value, input);
        if (n < 0)
            return itemNumberMessage(input);
        selectListItem(input, n, engine.nowMs());
        return functionSucceeded();
    });
}

FunctionResult addItem(Engine &engine, const FunctionCall &call)
{
    return withListInput(engine, call, [&](InputItem &input) {
        const QString path = call.value.trimmed();
        const QFileInfo file(path);
        if (path.isEmpty() || !file.isFile())
            return functionFailed(QStringLiteral("File not found: %1").arg(path));
        // The bound passed is one more than the room left, so 3 free places give 4. A play list
        // that is too long then still exceeds the limit in the check below and is refused as a
        // whole instead of being cut to fit. The other kinds take the file itself as one entry, by
        // its absolute path.
        const QStringList added = input.type == InputKind::VideoList
                                      ? expandListEntry(path, kMaxListItems + 1 - input.listItems.size())
                                      : QStringList{file.absoluteFilePath()};
        const QString full = listLimitError(QStringLiteral("A list"), input.listItems.size() + added.size(), kMaxListItems);
        if (!full.isEmpty())
            return functionFailed(full);
        // Missing flags have to be filled before the new ones are appended. With 3 entries and no
        // flags, the first new flag would otherwise land at index 0 and not at index 3.
        fillListItemFlags(input);
        for (const QString &entry : added) {
            input.listItems << entry;
            input.listItemEnabled << true;
        }
        return functionSucceeded();
    });
}

// The photo and slide timing functions check their Value before they look for the input.
FunctionResult pictureTiming(Engine &engine, const FunctionCall &call, int which)
{
    // The argument which is the position of the function's name in the timing array of
    // registerListFunctions: 0 for seconds, 1 for the effect, 2 for milliseconds. Each value fills
    // either n or effect, and the edit below stores the matching one.
    const QString value = call.value.trimmed();
    int n = 0;
    QString effect;
    if (which == 0 && (!parseInteger(value, &n) || n < 0 || n > 3600))
        return functionFailed(QStringLiteral("Value must be seconds 0-3600 (0 = next on demand only)."));
    if (which == 1) {
        effect = canonicalTransitionEffect(value);
        // An empty canonical name means the text is no known effect; stinger effects are known but
        // are refused for pictures.
        if (effect.isEmpty() || isStingerEffect(effect))
            return functionFailed(QStringLiteral("Unknown picture effect: %1").arg(call.value));
    }
    if (which == 2 && (!parseInteger(value, &n) || n < 0 || n > 60000))
        return functionFailed(QStringLiteral("Value must be milliseconds 0-60000."));
    return withListInput(engine, call, [&](InputItem &input) {
        if (which == 0) {
            input.slideSeconds = n;
            // Restarts the entry timer, so the new interval counts from now and not from the last
            // picture change.
            input.slideChangedAt = engine.nowMs();
        } else if (which == 1) {
            input.slideEffect = effect;
        } else {
            input.slideEffectMs = n;
        }
        return functionSucceeded();
    });
}

} // namespace

// Adds the list functions to the registry. The stored lambdas keep a pointer to the engine, so the
// engine must outlive the registry's use of them.
void registerListFunctions(Engine &engine, FunctionRegistry &registry)
{
    Engine *e = &engine;
    for (const ListForm &form : kListForms) {
        // The row is captured by copy, while call and input are only borrowed for the duration of
        // the edit.
        registry.add(QLatin1String(form.name), [e, form](const FunctionCall &call) {
            return withListInput(*e, call, [&](InputItem &input) { return form.edit(*e, call, input); });
        });
    }
    registry.add(QStringLiteral("SelectIndex"), [e](const FunctionCall &call) { return selectIndex(*e, call); });
    registry.add(QStringLiteral("ListAdd"), [e](const FunctionCall &call) { return addItem(*e, call); });
    registry.add(QStringLiteral("ListPlayOut"), [e](const FunctionCall &call) { return playOut(*e, call); });
    // The order matters: the index is handed to pictureTiming, which picks its check and its field
    // by it.
    const std::array<const char *, 3> timing{"SetPictureTransition", "SetPictureEffect", "SetPictureEffectDuration"};
    for (int i = 0; i < int(timing.size()); ++i) {
        registry.add(QLatin1String(timing[size_t(i)]),
                     [e, i](const FunctionCall &call) { return pictureTiming(*e, call, i); });
    }
}

} // namespace kelm
