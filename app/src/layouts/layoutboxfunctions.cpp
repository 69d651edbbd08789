// The preset and box functions: LayoutSet, the "Layout" kind of AddInput, LayoutStyle,
// LayoutGap, LayoutBackground, LayoutSetBox and LayoutSwapBoxes.
#include "layouts/layoutcalls.h"
#include "layouts/layoutpresets.h"
#include "layouts/layoutruntime.h"
#include "layouts/layoutsources.h"

#include "core/engine.h"
#include "core/valueparsing.h"
#include "core/functionregistry.h"
#include "core/inputkinds.h"

#include <QStringList>

namespace kelm::news {
namespace {

// Loops over layer slots must stop at ten even when the layout has more boxes.
int boxLimit(const Layout &layout) { return std::min(int(layout.boxes.size()), 10); }

// Resolves the input itself instead of using runOnLayoutInput, because the input may not have a
// layout yet. The checks come before the title and the layout are touched, so a refused call
// leaves both as they were.
FunctionResult layoutSet(const LayoutCalls &calls, const FunctionCall &call)
{
    QString error;
    const QUuid key = calls.engine.resolveInputOrPreview(call.input, &error);
    if (key.isNull())
        return functionFailed(error);
    // Splits at the first comma only: "pm30,margins,tall" gives the preset pm30 and the style text
    // "margins,tall".
    const qsizetype comma = call.value.indexOf(QLatin1Char(','));
    const LayoutPreset *preset = findLayoutPreset(comma < 0 ? call.value : call.value.left(comma));
    if (!preset)
        return functionFailed(QStringLiteral("Value must be a layout preset: %1.").arg(layoutPresetIds()));
    return calls.editLayoutInput(key, [&](InputItem &input) {
        const bool hadLayout = !input.newsGraphics.layout.preset.isEmpty();
        // An existing layout is carried on under the new preset; an input without one starts from
        // initialLayout.
        Layout start = hadLayout ? effectiveLayout(calls.engine, input) : initialLayout(calls.engine, input, preset->id);
        int style = start.style;
        int profile = start.marginsProfile;
        // Without a comma the style and margins profile of the starting layout stay.
        if (comma >= 0 && !parseLayoutStyle(call.value.mid(comma + 1).trimmed(), &style, &profile))
            return functionFailed(QStringLiteral("Value must be <preset>[,bleed|card|margins[,standard|tall|auto]]."));
        int duration = 0;
        FunctionResult refusal;
        // The layout's own duration is passed as the default, and a refusal is handed back
        // unchanged.
        if (!calls.parseDuration(call, start.duration, &duration, &refusal))
            return refusal;
        // The title follows the preset only while it is still the one made from the old preset, so
        // a name given by the user survives. The comparison needs the old preset, so it must run
        // before apply.
        if (hadLayout && input.title == layoutInputTitle(input.newsGraphics.layout.preset))
            input.title = layoutInputTitle(preset->id);
        // restyled takes no profile argument, so the profile has to be in the layout it is given.
        start.marginsProfile = profile;
        calls.apply(input, restyled(start, preset->id, style, start.gap), duration, -1);
        return functionSucceeded();
    });
}

// Keeps preset and gap and changes only style and margins profile, through the same restyled step
// as layoutSet.
FunctionResult layoutStyle(const LayoutCalls &calls, const FunctionCall &call)
{
    return calls.runOnLayoutInput(call, [&](InputItem &input) {
        Layout start = effectiveLayout(calls.engine, input);
        int style = start.style;
        int profile = start.marginsProfile;
        if (!parseLayoutStyle(call.value.trimmed(), &style, &profile))
            return functionFailed(QStringLiteral("Value must be bleed, card or margins[,standard|tall|auto]."));
        int duration = 0;
        FunctionResult refusal;
        if (!calls.parseDuration(call, start.duration, &duration, &refusal))
            return refusal;
        start.marginsProfile = profile;
        calls.apply(input, restyled(start, start.preset, style, start.gap), duration, -1);
        return functionSucceeded();
    });
}

FunctionResult layoutGap(const LayoutCalls &calls, const FunctionCall &call)
{
    return calls.runOnLayoutInput(call, [&](InputItem &input) {
        int gap = 0;
        const bool ok = parseInteger(call.value, &gap);
        // Only these four widths are accepted; other integers are refused rather than rounded.
        if (!ok || (gap != 0 && gap != 4 && gap != 8 && gap != 16))
            return functionFailed(QStringLiteral("Value must be 0, 4, 8 or 16."));
        const Layout start = effectiveLayout(calls.engine, input);
        int duration = 0;
        FunctionResult refusal;
        if (!calls.parseDuration(call, start.duration, &duration, &refusal))
            return refusal;
        calls.apply(input, restyled(start, start.preset, start.style, gap), duration, -1);
        return functionSucceeded();
    });
}

// Edits a copy of the stored layout and applies it at the end, so a refusal half-way, such as an
// unknown studio input, changes nothing.
FunctionResult layoutBackground(const LayoutCalls &calls, const FunctionCall &call)
{
    return calls.runOnLayoutInput(call, [&](InputItem &input) {
        Layout copy = input.newsGraphics.layout;
        const qsizetype comma = call.value.indexOf(QLatin1Char(','));
        int kind = 0;
        if (!parseLayoutBackground(comma < 0 ? call.value : call.value.left(comma), &kind))
            return functionFailed(QStringLiteral("Value must be graphic, blur, studio,<input>, solid or none."));
        copy.backgroundType = kind;
        if (kind == 3) {
            const QString text = comma < 0 ? QString() : call.value.mid(comma + 1).trimmed();
            QString error;
            // Plain "studio" takes up the background input stored earlier, which works only while
            // the engine still finds that input; "studio,<input>" names a new one.
            const QUuid studio = text.isEmpty() ? copy.backgroundInput : calls.engine.resolveInput(text, &error);
            if (studio.isNull() || !calls.engine.findInput(studio))
                return functionFailed(text.isEmpty() ? QStringLiteral("Value studio needs an input: studio,<input>.")
                                                     : error);
            // A layout drawn behind itself would be a loop.
            if (studio == input.key)
                return functionFailed(QStringLiteral("A layout cannot be its own background."));
            copy.backgroundInput = studio;
        }
        int duration = 0;
        FunctionResult refusal;
        if (!calls.parseDuration(call, copy.duration, &duration, &refusal))
            return refusal;
        // Comes after the last check, since it prepares the copy that apply receives.
        takeSlotSources(calls.engine, input, copy);
        calls.apply(input, copy, duration, -1);
        return functionSucceeded();
    });
}

// Puts an input into one box. If another box shows that input already, the two trade places, so it
// does not end up in both.
FunctionResult layoutSetBox(const LayoutCalls &calls, const FunctionCall &call)
{
    return calls.runOnLayoutInput(call, [&](InputItem &input) {
        const qsizetype comma = call.value.indexOf(QLatin1Char(','));
        // Zero marks a missing comma as well as a bad box number, so both get the same message.
        const int n = comma < 0 ? 0 : parseBoxNumber(call.value.left(comma), boxCountOf(input));
        if (n == 0)
            return functionFailed(
                QStringLiteral("Value must be \"<box 1-%1>,<input>\" (None clears the box).").arg(boxCountOf(input)));
        const QString text = call.value.mid(comma + 1).trimmed();
        QUuid key;
        // An empty text, None or 0 leaves the key null, which clears the box.
        if (!text.isEmpty() && text.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0 && text != QLatin1String("0")) {
            QString error;
            key = calls.engine.resolveInput(text, &error);
            if (key.isNull())
                return functionFailed(error);
            // Also prevents a loop, here through a box.
            if (key == input.key)
                return functionFailed(QStringLiteral("A layout cannot show itself in a box."));
        }
        Layout layout = effectiveLayout(calls.engine, input);
        int duration = 0;
        FunctionResult refusal;
        if (!calls.parseDuration(call, layout.duration, &duration, &refusal))
            return refusal;
        // The trade goes by what the slots show now. With A, B, C in the boxes, "1,C" gives box 3
        // the old A and then box 1 the C, so the result is C, B, A. If box 1 was empty, box 3
        // becomes empty.
        const QUuid old = input.video.layers[size_t(n - 1)].input;
        // Clearing a box skips the search; a null key would otherwise match other empty boxes and
        // give them the old input.
        if (!key.isNull()) {
            for (int k = 0; k < boxLimit(layout); ++k) {
                if (k != n - 1 && input.video.layers[size_t(k)].input == key)
                    setBoxSource(layout, k, old);
            }
        }
        setBoxSource(layout, n - 1, key);
        calls.apply(input, layout, duration, -1);
        return functionSucceeded();
    });
}

FunctionResult layoutSwapBoxes(const LayoutCalls &calls, const FunctionCall &call)
{
    return calls.runOnLayoutInput(call, [&](InputItem &input) {
        // value() gives an empty text where a part is missing instead of reading past the end.
        // Parts after the second are ignored.
        const QStringList parts = call.value.split(QLatin1Char(','));
        const int a = parseBoxNumber(parts.value(0), boxCountOf(input));
        const int b = parseBoxNumber(parts.value(1), boxCountOf(input));
        if (a == 0 || b == 0 || a == b)
            return functionFailed(QStringLiteral("Value must be \"<box>,<box>\" (two different boxes 1-%1).")
                                      .arg(boxCountOf(input)));
        Layout layout = input.newsGraphics.layout;
        int duration = 0;
        FunctionResult refusal;
        if (!calls.parseDuration(call, layout.duration, &duration, &refusal))
            return refusal;
        takeSlotSources(calls.engine, input, layout);
        // Both sources are read from the input's slots, while the writes go to the copy, so no
        // temporary is needed.
        setBoxSource(layout, a - 1, input.video.layers[size_t(b - 1)].input);
        setBoxSource(layout, b - 1, input.video.layers[size_t(a - 1)].input);
        calls.apply(input, layout, duration, -1);
        return functionSucceeded();
    });
}

// One Key=Value part of a "Layout|preset|..." description; false with *error when refused.
bool readLayoutOption(const LayoutCalls &calls, const QString &key, const QString &value, Layout &layout,
                      InputItem &item, QList<QPair<int, QUuid>> &boxes, QString *error)
{
    const auto is = [&key](const char *word) { return key.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; };
    const auto refuse = [error](const QString &message) {
        *error = message;
        return false;
    };
    // The number is what follows the first three letters, "Box3" giving entry 2. It is checked
    // against the preset's box count.
    if (key.startsWith(QLatin1String("Box"), Qt::CaseInsensitive)) {
        const int n = parseBoxNumber(key.mid(3), int(layout.boxes.size()));
        if (n == 0)
            return refuse(QStringLiteral("Box number must be 1-%1 for preset %2.").arg(layout.boxes.size()).arg(layout.preset));
        QUuid source;
        if (!value.isEmpty() && value.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0) {
            // resolveInput is given *error directly, so its message reaches the caller without
            // refuse.
            source = calls.engine.resolveInput(value, error);
            if (source.isNull())
                return false;
        }
        // Collected, not written yet: a later Style or Gap rebuilds the boxes and would lose the
        // source. This lets "Box1=Cam|Style=card" work in either order.
        boxes.append({n - 1, source});
        return true;
    }
    if (is("Background")) {
        const qsizetype comma = value.indexOf(QLatin1Char(','));
        int kind = 0;
        // Studio needs its input here, because a new layout has no earlier background input to
        // fall back on.
        if (!parseLayoutBackground(comma < 0 ? value : value.left(comma), &kind)
            || (kind == 3 && comma < 0))
            return refuse(QStringLiteral("Background must be graphic, blur, studio,<input>, solid or none."));
        if (kind == 3) {
            const QUuid studio = calls.engine.resolveInput(value.mid(comma + 1).trimmed(), error);
            if (studio.isNull())
                return false;
            layout.backgroundInput = studio;
        }
        layout.backgroundType = kind;
        return true;
    }
    if (is("Style")) {
        // Parses straight into the layout; on refusal makeLayoutInput gives up the whole input, so
        // a half-changed layout is not used.
        if (!parseLayoutStyle(value, &layout.style, &layout.marginsProfile))
            return refuse(QStringLiteral("Style must be bleed, card or margins[,standard|tall]."));
        // Box rectangles depend on style, gap and profile together, so Style and Gap each rebuild
        // them from the current values and may come in either order.
        layout.boxes = presetBoxes(layout.preset, layout.style, layout.gap, layout.marginsProfile);
        return true;
    }
    if (is("Gap")) {
        int gap = 0;
        const bool ok = parseInteger(value, &gap);
        if (!ok || (gap != 0 && gap != 4 && gap != 8 && gap != 16))
            return refuse(QStringLiteral("Gap must be 0, 4, 8 or 16."));
        layout.gap = gap;
        layout.boxes = presetBoxes(layout.preset, layout.style, layout.gap, layout.marginsProfile);
        return true;
    }
    if (is("NameTags") || is("Divider")) {
        // One branch serves both switches; target refers to the field that the key selects. An
        // empty value is refused before parsing.
        bool &target = is("NameTags") ? layout.nameTags : layout.divider;
        if (value.isEmpty() || !parseSwitchValue(value, target, &target))
            return refuse(is("NameTags") ? QStringLiteral("NameTags must be On or Off.")
                                         : QStringLiteral("Divider must be On or Off."));
        return true;
    }
    if (is("Framing")) {
        if (!parseLayoutFraming(value, &layout.framing))
            return refuse(QStringLiteral("Framing must be MCU, MS or CU."));
        return true;
    }
    if (is("TagRule")) {
        if (!parseNameTagRule(value, &layout.tagRule))
            return refuse(QStringLiteral("TagRule must be auto, always or timed."));
        return true;
    }
    if (is("Duration")) {
        int ms = 0;
        const bool ok = parseInteger(value, &ms);
        // Both ends are allowed, and 0 makes later changes cuts unless the call gives its own
        // duration.
        if (!ok || ms < 0 || ms > 10000)
            return refuse(QStringLiteral("Duration must be 0-10000 ms."));
        layout.duration = ms;
        return true;
    }
    if (is("Name") || is("Title")) {
        // An empty name keeps the title made from the preset.
        if (!value.isEmpty())
            item.title = value;
        return true;
    }
    // One unknown key refuses the whole input, so a misspelt option does not pass unnoticed.
    return refuse(QStringLiteral("Unknown Layout option: %1").arg(key));
}

} // namespace

// False means that the request is for another type and *result is untouched. True means it was
// handled here, with *result set for success and failure alike.
bool makeLayoutInput(const LayoutCalls &calls, const AddInputRequest &request, FunctionResult *result)
{
    if (request.type.compare(QLatin1String("Layout"), Qt::CaseInsensitive) != 0)
        return false;
    const QStringList parts = request.rest.split(QLatin1Char('|'));
    // An empty first part selects pm30, so "Layout||Gap=8" is valid.
    const QString presetId = parts.value(0).trimmed().isEmpty() ? QStringLiteral("pm30") : parts.value(0).trimmed();
    if (!findLayoutPreset(presetId)) {
        *result = functionFailed(QStringLiteral("Unknown layout preset: %1").arg(presetId));
        return true;
    }
    InputItem item;
    item.key = QUuid::createUuid();
    item.type = InputKind::Blank;
    Layout layout = layoutForPreset(presetId);
    item.title = layoutInputTitle(layout.preset);
    QList<QPair<int, QUuid>> boxes;
    // Part 0 was the preset; blank parts, such as one after a trailing bar, are skipped.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        if (part.isEmpty())
            continue;
        // Splits at the first equals sign, so a title may contain more of them. A part without one
        // has an empty value: "Box2" alone clears box 2.
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        const QString key = (eq < 0 ? part : part.left(eq)).trimmed();
        const QString value = eq < 0 ? QString() : part.mid(eq + 1).trimmed();
        QString error;
        if (!readLayoutOption(calls, key, value, layout, item, boxes, &error)) {
            *result = functionFailed(error);
            return true;
        }
    }
    // Runs after the last option, when the boxes are final. If a box is named twice, the later
    // entry is written last.
    for (const auto &[n, source] : boxes)
        setBoxSource(layout, n, source);
    // Duration 0 places the pictures without motion, and the slots are filled before the input
    // joins the engine.
    calls.apply(item, layout, 0, -1);
    // Copied because item is moved away in the next statement, while the failure branch still
    // needs the key.
    const QUuid key = item.key;
    *result = calls.engine.insertInput(std::move(item));
    // Applying the layout created runtime state under this key, which must be dropped when the
    // engine refuses the input.
    if (result->ok)
        calls.touchNewsRevision();
    else
        calls.runtime.forget(key);
    return true;
}

void registerLayoutBoxFunctions(FunctionRegistry &registry, const LayoutCalls &calls)
{
    // The registered functions keep this pointer, not a copy, so calls must outlive the registry's
    // use of them.
    const LayoutCalls *c = &calls;
    registry.add(QStringLiteral("LayoutSet"), [c](const FunctionCall &call) { return layoutSet(*c, call); });
    registry.add(QStringLiteral("LayoutStyle"), [c](const FunctionCall &call) { return layoutStyle(*c, call); });
    registry.add(QStringLiteral("LayoutGap"), [c](const FunctionCall &call) { return layoutGap(*c, call); });
    registry.add(QStringLiteral("LayoutSetBox"), [c](const FunctionCall &call) { return layoutSetBox(*c, call); });
    registry.add(QStringLiteral("LayoutSwapBoxes"), [c](const FunctionCall &call) { return layoutSwapBoxes(*c, call); });
    registry.add(QStringLiteral("LayoutBackground"), [c](const FunctionCall &call) { return layoutBackground(*c, call); });
}

} // namespace kelm::news
