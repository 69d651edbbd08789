// The presentation functions of a layout: clear, name tags, box persons, background colour,
// framing, box focus, options and the size guides.
#include "layouts/layoutcalls.h"
#include "layouts/layoutpresets.h"
#include "layouts/layoutruntime.h"
#include "layouts/layoutsources.h"

#include "core/engine.h"
#include "core/valueparsing.h"
#include "core/functionregistry.h"
#include "news/layoutjson.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <array>
#include <array>

namespace kelm::news {
namespace {


// Replaces the layout with a default one. The video slots are not touched here, so the sources
// stay where they are.
FunctionResult layoutClear(const LayoutCalls &calls, const FunctionCall &call)
{
    return calls.runOnLayoutInput(call, [&calls](InputItem &input) {
        input.newsGraphics.layout = Layout();
        calls.runtime.forget(input.key);
        // Without this, motion planned under the old layout would stay in the runtime after the
        // layout has ended.
        calls.runtime.dropTransitions(input.key);
        return functionSucceeded();
    });
}

// mode 1 on, 0 off, 2 toggle
FunctionResult layoutNameTags(const LayoutCalls &calls, const FunctionCall &call, int mode)
{
    // An empty value addresses the switch of the whole layout, a box number that box's own switch:
    // "2" with mode 2 flips boxes[1].nameTag and leaves layout.nameTags as it is.
    return calls.runOnLayoutInput(call, [&calls, &call, mode](InputItem &input) {
        Layout &layout = input.newsGraphics.layout;
        bool *target = &layout.nameTags;
        if (!call.value.trimmed().isEmpty()) {
            // Box numbers count from 1 and 0 stands for an invalid one, so the index below is box
            // - 1 and must not be formed before the check.
            const int box = parseBoxNumber(call.value, boxCountOf(input));
            if (box == 0)
                return functionFailed(
                    QStringLiteral("Value must be empty (all name tags) or a box 1-%1.").arg(boxCountOf(input)));
            target = &layout.boxes[box - 1].nameTag;
        }
        *target = mode == 2 ? !*target : mode == 1;
        // Only switching on stamps the frame with the current time; switching off keeps the
        // earlier settledAt.
        if (*target)
            calls.runtime.frameFor(input.key).settledAt = calls.engine.nowMs();
        return functionSucceeded();
    });
}

FunctionResult layoutBoxPerson(const LayoutCalls &calls, const FunctionCall &call)
{
    return calls.runOnLayoutInput(call, [&calls, &call](InputItem &input) {
        // Only the first comma separates, so "2,a,b" means box 2 and the id "a,b". Without a comma
        // the box becomes 0 and the call is refused.
        const qsizetype comma = call.value.indexOf(QLatin1Char(','));
        const int box = comma < 0 ? 0 : parseBoxNumber(call.value.left(comma), boxCountOf(input));
        if (box == 0)
            return functionFailed(QStringLiteral("Value must be \"<box>,<person id>\" (empty id = the input's own cast)."));
        const QString id = call.value.mid(comma + 1).trimmed();
        // An empty id, as in "2,", skips the lookup and clears the box's person. Any other id must
        // belong to a person of the production, so that a box is not given an unknown one here.
        if (!id.isEmpty()) {
            const auto &people = calls.engine.state().newsGraphics.people;
            const bool known = std::any_of(people.cbegin(), people.cend(),
                                           [&id](const PersonEntry &p) { return p.id == id; });
            if (!known)
                return functionFailed(QStringLiteral("No person with id %1 in this production (PersonAdd first).").arg(id));
        }
        input.newsGraphics.layout.boxes[box - 1].person = id;
        return functionSucceeded();
    });
}

FunctionResult layoutBackgroundColour(const LayoutCalls &calls, const FunctionCall &call)
{
    return calls.runOnLayoutInput(call, [&call](InputItem &input) {
        const QString text = call.value.trimmed();
        QColor colour;
        // An empty value or "theme" leaves the colour invalid, which is how a layout says that it
        // has no background colour of its own.
        if (!text.isEmpty() && text.compare(QLatin1String("theme"), Qt::CaseInsensitive) != 0) {
            const QColor read = QColor::fromString(text);
            if (!read.isValid())
                return functionFailed(QStringLiteral("Value must be a colour (#rrggbb) or theme."));
            // Rebuilt from red, green and blue alone, which drops any alpha: "#80ff0000" is stored
            // as opaque red.
            colour = QColor(read.red(), read.green(), read.blue());
        }
        input.newsGraphics.layout.backgroundColour = colour;
        return functionSucceeded();
    });
}

FunctionResult layoutFraming(const LayoutCalls &calls, const FunctionCall &call)
{
    return calls.runOnLayoutInput(call, [&call](InputItem &input) {
        // Parsed into a local first, so the layout's framing is written only when the value was
        // understood.
        int framing = 0;
        if (!parseLayoutFraming(call.value, &framing))
            return functionFailed(QStringLiteral("Value must be MCU, MS or CU."));
        input.newsGraphics.layout.framing = framing;
        return functionSucceeded();
    });
}

FunctionResult layoutBoxFocus(const LayoutCalls &calls, const FunctionCall &call)
{
    return calls.runOnLayoutInput(call, [&calls, &call](InputItem &input) {
        // Built up front because two exits share it: a bad box or missing part, and a point that
        // does not parse or lies out of range.
        const FunctionResult refused = functionFailed(QStringLiteral(
            "Value must be \"<box>,face\", \"<box>,centre\" or \"<box>,<x 0-1>,<y 0-1>\"."));
        const QStringList parts = call.value.split(QLatin1Char(','));
        const int box = parseBoxNumber(parts.value(0), boxCountOf(input));
        if (box == 0 || parts.size() < 2)
            return refused;
        // The focus is worked out on a copy of the layout; the stored one changes only after the
        // value has been accepted in full.
        Layout copy = input.newsGraphics.layout;
        LayoutBox &b = copy.boxes[box - 1];
        const QString word = parts.at(1).trimmed();
        if (word.compare(QLatin1String("face"), Qt::CaseInsensitive) == 0) {
            b.focus = 0;
        } else if (word.compare(QLatin1String("centre"), Qt::CaseInsensitive) == 0
                   || word.compare(QLatin1String("center"), Qt::CaseInsensitive) == 0) {
            b.focus = 1;
        } else {
            double x = 0, y = 0;
            // A point needs exactly three parts: "2,0.5,0.25" sets box 2 to x 0.5 and y 0.25,
            // while "2,0.5" is refused.
            const bool okX = parts.size() == 3 && parseNumber(parts.at(1), &x);
            const bool okY = parts.size() == 3 && parseNumber(parts.at(2), &y);
            // Written as a negated range test so that NaN, which fails every comparison, is
            // refused as well.
            if (!okX || !okY || !(x >= 0 && x <= 1) || !(y >= 0 && y <= 1))
                return refused;
            b.focus = 2;
            // Only this branch writes the point; the two words change the focus mode and keep the
            // old coordinates.
            b.focusPoint = QPointF(x, y);
        }
        takeSlotSources(calls.engine, input, copy);
        // The edited box is stored before the geometry step runs. Duration 0 plans no motion, and
        // -1 matches no box index, as those start at 0.
        input.newsGraphics.layout.boxes[box - 1] = b;
        calls.apply(input, copy, 0, -1);
        return functionSucceeded();
    });
}

FunctionResult layoutOptions(const LayoutCalls &calls, const FunctionCall &call)
{
    // The keys a caller may set. Others are refused even where the layout's JSON holds them, so
    // this call cannot replace the rest of the layout. Being static, the array is usable in the
    // lambda without a capture.
    static const std::array<const char *, 9> keys{"tagRule", "tagSeconds", "divider", "enter", "exit",
                                                   "duration", "nameTags", "framing", "materialFade"};
    return calls.runOnLayoutInput(call, [&call](InputItem &input) {
        const QJsonDocument document = QJsonDocument::fromJson(call.value.trimmed().toUtf8());
        // Malformed text and arrays both end here. An empty object {} passes and leaves the
        // options at their present values.
        if (!document.isObject())
            return functionFailed(QStringLiteral("Value must be a JSON object."));
        const QJsonObject given = document.object();
        // The given keys are laid over the JSON of the current layout and the whole is read back.
        // Options left out keep their values, and the new ones pass through the same reader as a
        // complete layout.
        QJsonObject merged = layoutToJson(input.newsGraphics.layout);
        for (auto it = given.begin(); it != given.end(); ++it) {
            const bool known = std::any_of(keys.cbegin(), keys.cend(),
                                           [&it](const char *k) { return it.key() == QLatin1String(k); });
            if (!known) {
                QStringList names;
                for (const char *k : keys)
                    names << QLatin1String(k);
                return functionFailed(
                    QStringLiteral("Unknown layout option %1 (%2).").arg(it.key(), names.join(QStringLiteral(", "))));
            }
            merged.insert(it.key(), it.value());
        }
        Layout read;
        QString error;
        if (!readLayoutJson(merged, read, &error))
            return functionFailed(error);
        // The reader fills a fresh Layout, so the tag states are carried over by hand before it
        // replaces the stored one.
        read.boxTagStates = input.newsGraphics.layout.boxTagStates;
        input.newsGraphics.layout = read;
        return functionSucceeded();
    });
}

// The switch lives in the runtime and not in an input, so the call's input is ignored and no
// layout is needed. Because editLayoutInput is bypassed, the revision and the engine's change mark
// are set here.
FunctionResult layoutSizeGuides(const LayoutCalls &calls, const FunctionCall &call)
{
    bool on = false;
    if (!parseSwitchValue(call.value, calls.runtime.sizeGuides, &on))
        return functionFailed(QStringLiteral("Value must be On, Off or empty (toggle)."));
    calls.runtime.sizeGuides = on;
    calls.touchNewsRevision();
    calls.engine.markChanged(true);
    return functionSucceeded();
}

} // namespace

void registerLayoutFunctions(FunctionRegistry &registry, const LayoutCalls &calls)
{
    // The handlers keep this pointer, so `calls` must outlive every use of the registered
    // functions.
    const LayoutCalls *c = &calls;
    registry.add(QStringLiteral("LayoutClear"), [c](const FunctionCall &call) { return layoutClear(*c, call); });
    const std::array<std::pair<const char *, int>, 3> tagModes{
        {{"LayoutNameTagsOn", 1}, {"LayoutNameTagsOff", 0}, {"LayoutNameTagsOnOff", 2}}};
    for (const auto &[name, mode] : tagModes) {
        // A plain copy for the lambda, since structured bindings cannot be captured before C++20;
        // it is captured by value because it ends with the loop pass.
        const int m = mode;
        registry.add(QLatin1String(name), [c, m](const FunctionCall &call) { return layoutNameTags(*c, call, m); });
    }
    registry.add(QStringLiteral("LayoutBoxPerson"), [c](const FunctionCall &call) { return layoutBoxPerson(*c, call); });
    registry.add(QStringLiteral("LayoutBackgroundColour"),
                 [c](const FunctionCall &call) { return layoutBackgroundColour(*c, call); });
    registry.add(QStringLiteral("LayoutFraming"), [c](const FunctionCall &call) { return layoutFraming(*c, call); });
    registry.add(QStringLiteral("LayoutBoxFocus"), [c](const FunctionCall &call) { return layoutBoxFocus(*c, call); });
    registry.add(QStringLiteral("LayoutOptions"), [c](const FunctionCall &call) { return layoutOptions(*c, call); });
    registry.add(QStringLiteral("LayoutSizeGuides"), [c](const FunctionCall &call) { return layoutSizeGuides(*c, call); });
}

} // namespace kelm::news
