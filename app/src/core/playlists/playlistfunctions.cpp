// The thirteen play-list functions. All act on the selected list; a refusal changes nothing.
// GUI thread.
#include "core/engine.h"
#include "core/listlimits.h"
#include "core/namelimits.h"
#include "core/mediakinds.h"
#include "core/functionregistry.h"
#include "core/playlists/playlistmodule.h"
#include "core/playlists/playlistruntime.h"
#include "core/valueparsing.h"
#include "core/vocabulary.h"

#include <QUrlQuery>

namespace kelm {
namespace {

FunctionResult listRunning()
{
    return functionFailed(QStringLiteral("The play list is running."));
}

// A trimmed integer 0..count-1, or -1.
int playListEntry(const QString &value, int count)
{
    int n = 0;
    // Text that does not parse stops the chain before n is looked at.
    return parseInteger(value.trimmed(), &n) && n >= 0 && n < count ? n : -1;
}

FunctionResult noSuchItem(const QString &value)
{
    return functionFailed(QStringLiteral("Play list item %1 does not exist.").arg(value));
}

FunctionResult startPlayList(Engine &engine)
{
    SwitcherState &s = engine.mutableState();
    // A second start leaves the entry on air alone and still counts as success.
    if (s.playListRunning)
        return functionSucceeded(QStringLiteral("The play list is already running."));
    // Copied, because the overlay function called below runs through the engine and could change
    // the lists under a reference.
    const PlayList list = selectedPlayList(engine);
    if (list.items.isEmpty())
        return functionFailed(QStringLiteral("The play list is empty."));
    if (list.clearOverlays)
        engine.executeFunction(QStringLiteral("OverlayInputAllOff"), QString(), QString(), QString(), QString(),
                               QString(), OriginAutomation);
    // Set before the first entry goes on. With no overlay channel remembered, playListGoTo() does
    // not switch off a channel that this run did not put up.
    engine.mutableState().playListRunning = true;
    engine.mutableState().playListOverlay = -1;
    // The selection is not adjusted when entries are removed, so it can lie past the end: 4 in a
    // list of three starts at entry 2.
    const int first = list.beginFromSelected
                          ? std::clamp(engine.state().playListSelected, 0, int(list.items.size()) - 1)
                          : 0;
    playListGoTo(engine, first); // a failing entry is passed over by the next tick
    return functionSucceeded();
}

// Moves a running list by one entry forwards or backwards, regardless of the current entry's
// deadline. This is also how a manual list advances.
FunctionResult stepPlayList(Engine &engine, int step)
{
    SwitcherState &s = engine.mutableState();
    if (!s.playListRunning)
        return functionFailed(QStringLiteral("The play list is not running."));
    const PlayList &list = selectedPlayList(engine);
    const int count = int(list.items.size());
    int index = s.playListItem + step;
    if (index >= count) {
        if (!list.loop) {
            // Stepping past the last entry ends the list through the tick: a deadline of now
            // counts as expired, and without a loop the tick calls endPlayList(). That works for a
            // manual list too, whose deadline is otherwise -1.
            s.playListItemTime = engine.nowMs();
            playListTick(engine, engine.nowMs());
            return functionSucceeded();
        }
        index = 0;
    } else if (index < 0) {
        // Back from the first entry goes to the last one in a loop, 0 to 2 with three entries;
        // without a loop the first entry starts again.
        index = list.loop ? count - 1 : 0;
    }
    return playListGoTo(engine, index);
}

FunctionResult selectPlayList(Engine &engine, const FunctionCall &call)
{
    SwitcherState &s = engine.mutableState();
    // The running position is an index into the selected list, so switching lists now would make
    // it point at an entry of another list.
    if (s.playListRunning)
        return functionFailed(QStringLiteral("The play list cannot change while it runs."));
    const QString name = call.value.trimmed();
    for (int i = 0; i < s.playLists.size(); ++i) {
        // The comparison is case sensitive, and the first list of that name wins.
        if (s.playLists.at(i).name == name) {
            s.playListIndex = i;
            // The old selection belonged to the other list.
            s.playListSelected = 0;
            engine.markChanged(true);
            return functionSucceeded();
        }
    }
    return functionFailed(QStringLiteral("Play list not found: %1").arg(call.value));
}

FunctionResult newPlayList(Engine &engine, const FunctionCall &call)
{
    SwitcherState &s = engine.mutableState();
    if (s.playListRunning)
        return listRunning();
    const auto taken = [&s](const QString &name) {
        return std::any_of(s.playLists.cbegin(), s.playLists.cend(),
                           [&name](const PlayList &list) { return list.name == name; });
    };
    QString name = call.value.trimmed();
    // The limit is checked against the size after the addition, and before a name is searched for.
    QString refused = listLimitError(QStringLiteral("A production"), s.playLists.size() + 1, kMaxPlayLists);
    if (refused.isEmpty())
        refused = nameLengthError(QStringLiteral("A play list name"), name);
    if (!refused.isEmpty())
        return functionFailed(refused);
    // Runs only for an empty name. With two lists, one of them called PlayList3, it tries
    // PlayList3, then takes PlayList4.
    for (qsizetype n = s.playLists.size() + 1; name.isEmpty(); ++n) {
        const QString candidate = QStringLiteral("PlayList%1").arg(n);
        if (!taken(candidate))
            name = candidate;
    }
    // Only a name given by the caller can fail here. Names have to be unique because
    // SelectPlayList finds a list by its name.
    if (taken(name))
        return functionFailed(QStringLiteral("A play list named %1 exists.").arg(name));
    PlayList list;
    list.name = name;
    s.playLists.append(list);
    // The new list becomes the selected one, so the editing functions that follow act on it.
    s.playListIndex = int(s.playLists.size()) - 1;
    s.playListSelected = 0;
    engine.markChanged(true);
    return functionSucceeded();
}

FunctionResult deletePlayList(Engine &engine)
{
    SwitcherState &s = engine.mutableState();
    if (s.playListRunning)
        return listRunning();
    // Called for its side effect: it makes sure that a list exists and brings the index into
    // range, which removeAt() relies on.
    selectedPlayList(engine);
    s.playLists.removeAt(s.playListIndex);
    // There is always at least one list; deleting the last one leaves an empty default list.
    if (s.playLists.isEmpty())
        s.playLists.append(PlayList());
    // Deleting index 2 of three lists selects index 1; deleting an earlier one selects the list
    // that moved into its place.
    s.playListIndex = std::clamp(s.playListIndex, 0, int(s.playLists.size()) - 1);
    s.playListSelected = 0;
    engine.markChanged(true);
    return functionSucceeded();
}

FunctionResult addPlayListItem(Engine &engine, const FunctionCall &call)
{
    QString error;
    const QUuid key = engine.resolveInput(call.input, &error);
    const InputItem *input = key.isNull() ? nullptr : engine.findInput(key);
    if (!input)
        return functionFailed(error);
    PlayListItem item;
    item.input = key;
    // An input without a length of its own gets five seconds. Timed media keeps 0, which stands
    // for its own length.
    if (!isTimedMediaKind(input->type))
        item.duration = 5000;
    PlayList &list = selectedPlayList(engine);
    if (const QString full = listLimitError(QStringLiteral("A play list"), list.items.size() + 1, kMaxPlayListItems);
        !full.isEmpty())
        return functionFailed(full);
    int at = int(list.items.size());
    int asked = 0;
    // A value that is not a number appends the entry. A number is clamped, so 99 in a list of
    // three also inserts at 3, and -1 inserts at 0.
    if (parseInteger(call.value.trimmed(), &asked))
        at = std::clamp(asked, 0, int(list.items.size()));
    list.items.insert(at, item);
    SwitcherState &s = engine.mutableState();
    // Keeps the position on the entry that is on air: with entry 2 on air, an insertion at 2
    // pushes it to 3. Without this the tick would play the same entry again.
    if (s.playListRunning && at <= s.playListItem)
        ++s.playListItem;
    engine.markChanged(true);
    return functionSucceeded();
}

FunctionResult removePlayListItem(Engine &engine, const FunctionCall &call)
{
    PlayList &list = selectedPlayList(engine);
    const int n = playListEntry(call.value, int(list.items.size()));
    if (n < 0)
        return noSuchItem(call.value);
    SwitcherState &s = engine.mutableState();
    // Without its entry the position would silently refer to the following one, and the next step
    // would skip that.
    if (s.playListRunning && n == s.playListItem)
        return functionFailed(QStringLiteral("The item on air cannot be removed while the play list runs."));
    list.items.removeAt(n);
    // With entry 3 on air, removing entry 1 moves it to 2. Removing a later entry leaves the
    // position as it is.
    if (s.playListRunning && n < s.playListItem)
        --s.playListItem;
    engine.markChanged(true);
    return functionSucceeded();
}

FunctionResult movePlayListItem(Engine &engine, const FunctionCall &call)
{
    PlayList &list = selectedPlayList(engine);
    const QStringList parts = call.value.split(QLatin1Char(','));
    int item = -1;
    int step = 0;
    // Only neighbours are swapped: "2,-1" exchanges entries 2 and 1. The part count is tested
    // before the parts are read, and the item's range before the step is added, so the sum cannot
    // overflow.
    const bool valid = parts.size() == 2 && parseInteger(parts.at(0).trimmed(), &item)
                       && parseInteger(parts.at(1).trimmed(), &step) && (step == -1 || step == 1) && item >= 0
                       && item < list.items.size() && item + step >= 0 && item + step < list.items.size();
    if (!valid)
        return functionFailed(QStringLiteral("Value must be \"<item>,<-1|1>\" inside the list."));
    // A swap could move the entry on air away from the stored position. A malformed value is
    // reported first, even while the list runs.
    if (engine.state().playListRunning)
        return listRunning();
    list.items.swapItemsAt(item, item + step);
    engine.markChanged(true);
    return functionSucceeded();
}

// One key=value of an entry's settings; false when the key is unknown or the value invalid.
bool applyItemSetting(const QString &key, const QString &rawValue, PlayListItem &item)
{
    const QString name = key.trimmed().toLower();
    const QString value = rawValue.trimmed();
    qint64 number = 0;
    bool isNumber = false;
    number = value.toLongLong(&isNumber);
    // Negative numbers are treated like text that is not a number.
    isNumber = isNumber && number >= 0;
    // Each branch tests name and value together, so a known name with an unusable value falls
    // through to the final false just like an unknown name. The transition duration must also fit
    // an int, the type of its field.
    if (name == QLatin1String("start") && isNumber)
        item.start = number;
    else if (name == QLatin1String("duration") && isNumber)
        item.duration = number;
    else if (name == QLatin1String("transitionduration") && isNumber && number <= std::numeric_limits<int>::max())
        item.transitionDuration = int(number);
    else if (name == QLatin1String("startenabled"))
        return parseBoolean(value, &item.startEnabled, BooleanDigits::Accepted);
    else if (name == QLatin1String("transition") && !canonicalTransitionEffect(value).isEmpty())
        item.transition = canonicalTransitionEffect(value);
    else if (name == QLatin1String("display") && isPlayListDisplay(value))
        item.display = value;
    else
        return false;
    return true;
}

FunctionResult setPlayListItem(Engine &engine, const FunctionCall &call)
{
    PlayList &list = selectedPlayList(engine);
    const qsizetype bar = call.value.indexOf(QLatin1Char('|'));
    // Without a bar there is no item number, which gives the same refusal as a number outside the
    // list.
    const int n = bar < 0 ? -1 : playListEntry(call.value.left(bar), int(list.items.size()));
    if (n < 0)
        return functionFailed(QStringLiteral("Value must be \"<item>|<settings>\"."));
    // The settings go into a copy, so a bad pair late in the text leaves the stored entry
    // untouched. In "2|start=1000&loop=1" the start is valid, but the unknown loop refuses the
    // whole call.
    PlayListItem item = list.items.at(n);
    const QUrlQuery query(call.value.mid(bar + 1));
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (!applyItemSetting(key, value, item))
            return functionFailed(QStringLiteral("Invalid play list item setting %1=%2").arg(key, value));
    }
    // Allowed while the list runs. A deadline already set for the entry on air is not
    // recalculated, so a new duration counts from the next time the entry starts.
    list.items[n] = item;
    engine.markChanged(true);
    return functionSucceeded();
}

FunctionResult setPlayListOption(Engine &engine, const FunctionCall &call)
{
    const QStringList parts = call.value.split(QLatin1Char(','));
    bool on = false;
    if (parts.size() != 2 || !parseBoolean(parts.at(1).trimmed(), &on, BooleanDigits::Accepted))
        return functionFailed(QStringLiteral("Value must be \"<option>,True|False\"."));
    PlayList &list = selectedPlayList(engine);
    // The names are lower case because the option is lowered before the comparison.
    const std::array<std::pair<const char *, bool PlayList::*>, 4> options{{
        {"loop", &PlayList::loop},
        {"beginfromselected", &PlayList::beginFromSelected},
        {"clearoverlays", &PlayList::clearOverlays},
        {"manual", &PlayList::manual},
    }};
    const QString option = parts.at(0).trimmed().toLower();
    for (const auto &[name, member] : options) {
        if (option == QLatin1String(name)) {
            // Also allowed while the list runs: manual is read when the next entry starts, loop
            // when the position would pass either end.
            list.*member = on;
            engine.markChanged(true);
            return functionSucceeded();
        }
    }
    return functionFailed(QStringLiteral("Unknown play list option: %1").arg(parts.at(0)));
}

FunctionResult selectPlayListItem(Engine &engine, const FunctionCall &call)
{
    const int n = playListEntry(call.value, int(selectedPlayList(engine).items.size()));
    if (n < 0)
        return noSuchItem(call.value);
    // Only moves the selection. The entry on air stays, and StartPlayList uses the selection only
    // when the list begins from the selected entry.
    engine.mutableState().playListSelected = n;
    engine.markChanged(true);
    return functionSucceeded();
}

} // namespace

void registerPlayListFunctions(Engine &engine, FunctionRegistry &registry)
{
    // The registered handlers keep this pointer, so the engine must outlive their use.
    Engine *e = &engine;
    using Handler = FunctionResult (*)(Engine &, const FunctionCall &);
    // Lambdas without captures convert to plain function pointers, which lets them share one table
    // with the named handlers. They adapt functions that need no call value or a fixed step.
    const std::array<std::pair<const char *, Handler>, 13> functions{{
        {"StartPlayList", [](Engine &en, const FunctionCall &) { return startPlayList(en); }},
        {"StopPlayList",
         [](Engine &en, const FunctionCall &) {
             // Resets the run without touching the picture, unlike endPlayList(), which takes the
             // list's overlay off. It succeeds even when nothing is running.
             SwitcherState &s = en.mutableState();
             s.playListRunning = false;
             s.playListItem = -1;
             s.playListItemTime = -1;
             s.playListOverlay = -1; // the channel keeps what it shows
             en.markChanged(true);
             return functionSucceeded();
         }},
        {"NextPlayListEntry", [](Engine &en, const FunctionCall &) { return stepPlayList(en, 1); }},
        {"PreviousPlayListEntry", [](Engine &en, const FunctionCall &) { return stepPlayList(en, -1); }},
        {"SelectPlayList", selectPlayList},
        {"PlayListNew", newPlayList},
        {"PlayListDelete", [](Engine &en, const FunctionCall &) { return deletePlayList(en); }},
        {"PlayListAddItem", addPlayListItem},
        {"PlayListRemoveItem", removePlayListItem},
        {"PlayListMoveItem", movePlayListItem},
        {"PlayListSetItem", setPlayListItem},
        {"PlayListSetOption", setPlayListOption},
        {"PlayListSelectItem", selectPlayListItem},
    }};
    for (const auto &[name, handler] : functions)
        registry.add(QLatin1String(name), [e, handler](const FunctionCall &call) { return handler(*e, call); });
}

} // namespace kelm
