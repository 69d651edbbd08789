// The material-list functions: each box's list of inputs, edited by name and stepped through on
// air with a cross-fade in the box's place.
#include "layouts/layoutcalls.h"
#include "layouts/layoutruntime.h"
#include "layouts/layoutsources.h"

#include "core/engine.h"
#include "core/valueparsing.h"
#include "core/functionregistry.h"

#include <QStringList>
#include <array>

namespace kelm::news {
namespace {


// What a box change leaves to do once the layout input is stored.
struct AirChange
{
    // Null when the box change did nothing, which tells finishAirChange to stop.
    QUuid layout;
    QUuid shown;
    // Null when the box was empty before, so there is nothing to pause.
    QUuid left;
};

// Returns 0 for text that is no number or lies outside lo to hi, so lo must be at least 1 for the
// result to be clear. With an empty list hi is 0 and any text gives 0.
int readIndex(const QString &text, int lo, int hi)
{
    int n = 0;
    const bool ok = parseInteger(text, &n);
    return ok && n >= lo && n <= hi ? n : 0;
}

// Box `a` shows `key` with its picture changing in place; a box that showed `key` takes the old one.
void showInLayoutBox(const LayoutCalls &calls, InputItem &input, int a, const QUuid &key, int duration,
                     AirChange *air)
{
    // A local layout collects the source changes; they reach the input only through apply below.
    Layout layout = effectiveLayout(calls.engine, input);
    const QUuid old = input.video.layers[size_t(a)].input;
    // Already shown: `air` stays unset, so no play or pause follows.
    if (old == key)
        return;
    // Swaps instead of showing one input twice: with A in box 1 and B in box 3, showing B in box 1
    // gives A to box 3. The slots are read from `input`, which the loop does not change, so the
    // comparison sees the old sources throughout.
    for (int j = 0; j < std::min(int(layout.boxes.size()), 10); ++j) {
        if (j != a && !key.isNull() && input.video.layers[size_t(j)].input == key)
            setBoxSource(layout, j, old);
    }
    setBoxSource(layout, a, key);
    calls.apply(input, layout, duration, a);
    *air = {input.key, key, old};
}

// Must run after the edit has been stored, because the on-air test reads the engine's state.
// Nothing is played or paused while the layout is off air.
void finishAirChange(const LayoutCalls &calls, const AirChange &air)
{
    if (air.layout.isNull() || !isOnAir(calls.engine.state(), air.layout))
        return;
    calls.engine.applyAutoPlayOnAir(air.shown);
    if (!air.left.isNull())
        calls.engine.applyAutoPauseOffAir({air.left});
}

FunctionResult materialAdd(const LayoutCalls &calls, const FunctionCall &call)
{
    // The pruned list is stored even when the call is then refused.
    QString refusal;
    // A failing body would discard the edited copy and the pruned list with it. The late refusals
    // therefore leave their text in `refusal` and report success, and the function turns that into
    // a failure afterwards.
    const FunctionResult result = calls.runOnLayoutInput(call, [&](InputItem &input) {
        const QStringList parts = call.value.split(QLatin1Char(','));
        const int box = parseBoxNumber(parts.value(0), boxCountOf(input));
        const QString text = parts.value(1).trimmed();
        if (box == 0 || text.isEmpty())
            return functionFailed(
                QStringLiteral("Value must be \"<box 1-%1>,<input>[,<position>]\".").arg(boxCountOf(input)));
        QString error;
        const QUuid key = calls.engine.resolveInput(text, &error);
        if (key.isNull())
            return functionFailed(error);
        // A layout inside its own box would have to draw itself without end.
        if (key == input.key)
            return functionFailed(QStringLiteral("A layout cannot show itself in a box."));
        Layout &layout = input.newsGraphics.layout;
        QList<QUuid> &list = boxMaterialListRef(layout, box - 1);
        // Removed inputs are dropped first, so that the duplicate's number and the allowed
        // positions count only inputs that still exist.
        list = boxMaterials(calls.engine, layout, box - 1);
        if (const qsizetype at = list.indexOf(key); at >= 0) {
            refusal = QStringLiteral("Input %1 is already number %2 in box %3's list.")
                          .arg(calls.engine.inputNumber(key))
                          .arg(at + 1)
                          .arg(box);
            return functionSucceeded();
        }
        const QString positionText = parts.value(2).trimmed();
        const int size = int(list.size());
        // One past the end is allowed, as it means append. With three entries an empty position
        // gives 4, "1" inserts at the front, and "5" reads as 0 and is refused.
        const int position = positionText.isEmpty() ? size + 1 : readIndex(positionText, 1, size + 1);
        if (position == 0) {
            refusal = QStringLiteral("Position must be 1-%1.").arg(size + 1);
            return functionSucceeded();
        }
        list.insert(position - 1, key);
        return functionSucceeded();
    });
    // The edit has been stored by now; only the answer to the caller becomes a failure.
    if (result.ok && !refusal.isEmpty())
        return functionFailed(refusal);
    return result;
}

// The box of the value's first part and its list without removed inputs; box 0 and an empty
// list when the box is not valid.
std::pair<int, QList<QUuid>> boxAndList(const LayoutCalls &calls, const InputItem &input, const QStringList &parts)
{
    const int box = parseBoxNumber(parts.value(0), boxCountOf(input));
    if (box == 0)
        return {0, {}};
    return {box, boxMaterials(calls.engine, input.newsGraphics.layout, box - 1)};
}

FunctionResult materialRemove(const LayoutCalls &calls, const FunctionCall &call)
{
    return calls.runOnLayoutInput(call, [&](InputItem &input) {
        const QStringList parts = call.value.split(QLatin1Char(','));
        // An invalid box comes with an empty list, so the index reads as 0 too and the refusal
        // comes before box - 1 is used.
        auto [box, list] = boxAndList(calls, input, parts);
        Layout &layout = input.newsGraphics.layout;
        const int index = readIndex(parts.value(1), 1, int(list.size()));
        if (box == 0 || index == 0)
            return functionFailed(QStringLiteral("Value must be \"<box>,<index 1-%1>\".").arg(list.size()));
        // The index counts in the list without removed inputs, and writing that list back prunes
        // the stored one as well. What the box shows at the moment is not changed.
        list.removeAt(index - 1);
        boxMaterialListRef(layout, box - 1) = list;
        return functionSucceeded();
    });
}

FunctionResult materialMove(const LayoutCalls &calls, const FunctionCall &call)
{
    return calls.runOnLayoutInput(call, [&](InputItem &input) {
        const QStringList parts = call.value.split(QLatin1Char(','));
        auto [box, list] = boxAndList(calls, input, parts);
        Layout &layout = input.newsGraphics.layout;
        const int from = readIndex(parts.value(1), 1, int(list.size()));
        const int to = readIndex(parts.value(2), 1, int(list.size()));
        if (box == 0 || from == 0 || to == 0)
            return functionFailed(QStringLiteral("Value must be \"<box>,<from>,<to>\" (1-%1).").arg(list.size()));
        // The entry ends up at number `to` of the finished list: moving 1 to 3 in A, B, C gives B,
        // C, A.
        list.move(from - 1, to - 1);
        boxMaterialListRef(layout, box - 1) = list;
        return functionSucceeded();
    });
}

FunctionResult materialClear(const LayoutCalls &calls, const FunctionCall &call)
{
    return calls.runOnLayoutInput(call, [&](InputItem &input) {
        const int box = parseBoxNumber(call.value.split(QLatin1Char(',')).value(0), boxCountOf(input));
        if (box == 0)
            return functionFailed(QStringLiteral("Value must be a box 1-%1.").arg(boxCountOf(input)));
        // Empties the list only; the box goes on showing its present source.
        boxMaterialListRef(input.newsGraphics.layout, box - 1).clear();
        return functionSucceeded();
    });
}

// step +1 next, -1 previous, 0 select
FunctionResult materialStep(const LayoutCalls &calls, const FunctionCall &call, int step)
{
    // Filled inside the body and used after it, when the changed layout is stored.
    AirChange air;
    const FunctionResult result = calls.runOnLayoutInput(call, [&](InputItem &input) {
        const QStringList parts = call.value.split(QLatin1Char(','));
        const int box = parseBoxNumber(parts.value(0), boxCountOf(input));
        if (box == 0)
            return functionFailed(step == 0 ? QStringLiteral("Value must be \"<box>,<index>\".")
                                            : QStringLiteral("Value must be a box 1-%1.").arg(boxCountOf(input)));
        const Layout &layout = input.newsGraphics.layout;
        const QList<QUuid> list = boxMaterials(calls.engine, layout, box - 1);
        if (list.isEmpty())
            return functionFailed(QStringLiteral("Box %1 has no material list (LayoutMaterialAdd first).").arg(box));
        const int size = int(list.size());
        // The place in the list is found from what the box shows now; no separate position is
        // kept. It is -1 when the shown input is not in the list.
        const qsizetype p = list.indexOf(input.video.layers[size_t(box - 1)].input);
        int target = 0;
        if (step == 0) {
            // An unreadable or out-of-range index reads as 0 and becomes -1 here, which the next
            // test refuses.
            target = readIndex(parts.value(1), 1, size) - 1;
            if (target < 0)
                return functionFailed(QStringLiteral("Index must be 1-%1.").arg(size));
        } else if (p < 0) {
            // From a source outside the list, next starts at the first entry and previous at the
            // last: 0 or 3 in a list of four.
            target = step > 0 ? 0 : size - 1;
        } else {
            // Stepping does not wrap round. With three entries and the last one shown, 2 + 1 = 3
            // reaches the size and is refused.
            target = int(p) + step;
            if (target >= size)
                return functionFailed(QStringLiteral("Box %1 already shows the last material (%2 / %2).").arg(box).arg(size));
            if (target < 0)
                return functionFailed(QStringLiteral("Box %1 already shows the first material (1 / %2).").arg(box).arg(size));
        }
        int duration = 0;
        FunctionResult refusal;
        // Read before the box is touched, so a bad duration leaves the picture alone. A call
        // without one uses the layout's material fade.
        if (!calls.parseDuration(call, layout.materialFade, &duration, &refusal))
            return refusal;
        showInLayoutBox(calls, input, box - 1, list.at(target), duration, &air);
        return functionSucceeded();
    });
    if (result.ok)
        finishAirChange(calls, air);
    return result;
}

// Shows any resolvable input, whether or not it is in the box's list, and leaves the list as it
// is. A later next or previous then starts from an end of the list if the input is not in it.
FunctionResult materialShow(const LayoutCalls &calls, const FunctionCall &call)
{
    AirChange air;
    const FunctionResult result = calls.runOnLayoutInput(call, [&](InputItem &input) {
        // Only the first comma separates here, so the text naming the input may contain commas
        // itself.
        const qsizetype comma = call.value.indexOf(QLatin1Char(','));
        const int box = comma < 0 ? 0 : parseBoxNumber(call.value.left(comma), boxCountOf(input));
        const QString text = comma < 0 ? QString() : call.value.mid(comma + 1).trimmed();
        if (box == 0 || text.isEmpty())
            return functionFailed(QStringLiteral("Value must be \"<box 1-%1>,<input>\".").arg(boxCountOf(input)));
        QString error;
        const QUuid key = calls.engine.resolveInput(text, &error);
        if (key.isNull())
            return functionFailed(error);
        if (key == input.key)
            return functionFailed(QStringLiteral("A layout cannot show itself in a box."));
        int duration = 0;
        FunctionResult refusal;
        if (!calls.parseDuration(call, input.newsGraphics.layout.materialFade, &duration, &refusal))
            return refusal;
        showInLayoutBox(calls, input, box - 1, key, duration, &air);
        return functionSucceeded();
    });
    // A refused call leaves `air` unused; a successful one has the new source played and the old
    // one considered for pausing.
    if (result.ok)
        finishAirChange(calls, air);
    return result;
}

} // namespace

void registerLayoutMaterialFunctions(FunctionRegistry &registry, const LayoutCalls &calls)
{
    // Captured by the handlers as a pointer, so `calls` must outlive them.
    const LayoutCalls *c = &calls;
    registry.add(QStringLiteral("LayoutMaterialAdd"), [c](const FunctionCall &call) { return materialAdd(*c, call); });
    registry.add(QStringLiteral("LayoutMaterialRemove"), [c](const FunctionCall &call) { return materialRemove(*c, call); });
    registry.add(QStringLiteral("LayoutMaterialMove"), [c](const FunctionCall &call) { return materialMove(*c, call); });
    registry.add(QStringLiteral("LayoutMaterialClear"), [c](const FunctionCall &call) { return materialClear(*c, call); });
    // Three names share one handler; the number is the direction, with 0 taking the index from the
    // value.
    const std::array<std::pair<const char *, int>, 3> steps{
        {{"LayoutMaterialNext", 1}, {"LayoutMaterialPrev", -1}, {"LayoutMaterialSelect", 0}}};
    for (const auto &[name, step] : steps) {
        const int s = step;
        registry.add(QLatin1String(name), [c, s](const FunctionCall &call) { return materialStep(*c, call, s); });
    }
    registry.add(QStringLiteral("LayoutMaterialShow"), [c](const FunctionCall &call) { return materialShow(*c, call); });
}

} // namespace kelm::news
