// The ten layer slots of an input: which input each shows, whether it is on, where it goes, and
// animated moves of inputs between slots. The MultiViewOverlay names are aliases of the Layer
// names. GUI thread; animation times are engine clock ms.
#include "core/engine.h"
#include "core/valueparsing.h"
#include "core/video/layeranimations.h"
#include "core/video/layerpositionsjson.h"
#include "core/video/positionproperties.h"
#include "core/video/positionrect.h"
#include "core/video/videocall.h"
#include "core/video/videoregistrars.h"
#include "core/video/videovalues.h"

#include <array>
#include <utility>

namespace kelm {
namespace {

// Layer numbers in Values count from 1 up to kLayerSlotCount. Handlers refuse the call when this
// returns false, so slotOf gets a number in range.
bool parseLayer(const QString &text, int *layer)
{
    return parseIntInRange(text, 1, kLayerSlotCount, layer);
}

// Turns a layer number into an array index: layer 1 is layers[0], layer 10 is layers[9]. There is
// no range check here, and 0 would wrap to a huge index, so pass only numbers that parseLayer,
// chooseLayer or parseLayerPositions accepted.
VideoLayer &slotOf(InputItem &input, int layer)
{
    return input.video.layers[size_t(layer - 1)];
}

// Empty, None (any case) and, where allowed, exactly 0 clear a slot; anything else names an input.
bool clearsSlot(const QString &text, bool zeroClears)
{
    return text.isEmpty() || sameName(text, "None") || (zeroClears && text == QLatin1String("0"));
}

// The slot input a Value names: null to clear it; false with *error when the input is unknown.
bool slotInput(const Engine &engine, const QString &text, bool zeroClears, QUuid *key, QString *error)
{
    if (clearsSlot(text, zeroClears)) {
        *key = QUuid();
        return true;
    }
    *key = engine.resolveInput(text, error);
    // Clearing also leaves a null key but returned true above, so callers must test the return
    // value and not the key.
    return !key->isNull();
}

// Exchanges inputs and on switches of two slots; each input now sits at the other slot's
// position and, given a duration, moves there from where it was.
void swapLayersAnimated(Engine &engine, LayerAnimations &animations, InputItem &input, int a, int b, int durationMs)
{
    VideoLayer &first = slotOf(input, a);
    VideoLayer &second = slotOf(input, b);
    // Only the input and the on switch change places. Positions stay with their slots, which is
    // why the pictures appear to trade places.
    std::swap(first.input, second.input);
    std::swap(first.visible, second.visible);
    // LayerAnimations counts slots from 0, hence the minus 1. Old moves go even when the duration
    // is 0, otherwise a move still running would go on shifting the slot's new picture, and a
    // second move of the same slot would be blended on top of the first.
    animations.drop(input.key, a - 1);
    animations.drop(input.key, b - 1);
    // With 0 ms the swap is a plain cut.
    if (durationMs >= 1) {
        const qint64 now = engine.nowMs();
        // Slot a now holds the input that was in b, so its move starts at b's position and ends at
        // a's own. For a = 1 and b = 3 the picture now in slot 1 travels from slot 3's place,
        // while the one in slot 3 travels the other way. Both share one start time and so stay in
        // step.
        animations.start(input.key, a - 1, second.position, now, durationMs);
        animations.start(input.key, b - 1, first.position, now, durationMs);
    }
}

// The layer a per-layer function addresses: fixed in its name (1-10), or 0 for dynamic value 1.
bool chooseLayer(const Engine &engine, int fixed, int *layer, QString *error)
{
    if (fixed > 0) {
        *layer = fixed;
        return true;
    }
    // Read when the function is called, so the same function can address another layer each time
    // the dynamic value changes. The error text is written only when the value is not a layer
    // number.
    if (parseLayer(engine.state().dynamicValues[0], layer))
        return true;
    *error = QStringLiteral("DynamicValue1 must hold a layer number 1-10.");
    return false;
}

// The zoom and pan range a stored position keeps; a rectangle past it would not survive saving.
bool withinStoredRange(const InputPosition &p)
{
    // Both ends are included, and a NaN fails both comparisons and is refused. The limits match
    // the zoom and pan rows that parseLayerPositions checks, so change the two together.
    const auto in = [](double v, double lo, double hi) { return v >= lo && v <= hi; };
    return in(p.zoomX, 0, 5) && in(p.zoomY, 0, 5) && in(p.panX, -2, 2) && in(p.panY, -2, 2);
}

// Each entry is both the suffix of a function name and the property name handed to
// setPositionProperty, so the spelling has to suit both.
const std::array<const char *, 11> kLayerProperties{"X",      "Y",      "Width",  "Height", "Zoom",  "PanX",
                                                    "PanY",   "CropX1", "CropX2", "CropY1", "CropY2"};

// SetLayer<n><Property>, SetLayer<n>Crop and SetLayer<n>Rectangle for one stem; fixed 0 reads
// the layer from dynamic value 1 at each call.
void registerLayerPositionForms(Engine &engine, FunctionRegistry &registry, const QString &stem, int fixed)
{
    for (const char *property : kLayerProperties) {
        const QString name = QLatin1String(property);
        // The name is captured by value because the loop variable is gone by the time the function
        // is called. The engine is captured by reference and must outlive the registry.
        registry.add(stem + name, [&engine, fixed, name](const FunctionCall &call) {
            int layer = 0;
            QString error;
            if (!chooseLayer(engine, fixed, &layer, &error))
                return functionFailed(error);
            // Fetched at each call, so a changed output size takes effect without registering
            // again.
            const QSize canvas = engine.settings().displayOutputSize;
            return applyToInput(engine, call, [&](InputItem &input) {
                return setPositionProperty(input, layer, name, call.value, canvas);
            });
        });
    }
    registry.add(stem + QStringLiteral("Crop"), [&engine, fixed](const FunctionCall &call) {
        int layer = 0;
        QString error;
        // The layer is settled before applyToInput, so a bad dynamic value fails the call before
        // an input is edited.
        if (!chooseLayer(engine, fixed, &layer, &error))
            return functionFailed(error);
        return applyToInput(engine, call, [&](InputItem &input) {
            return setCropValue(slotOf(input, layer).position, call.value, true);
        });
    });
    registry.add(stem + QStringLiteral("Rectangle"), [&engine, fixed](const FunctionCall &call) {
        int layer = 0;
        QString error;
        if (!chooseLayer(engine, fixed, &layer, &error))
            return functionFailed(error);
        QList<double> r;
        // Exactly four numbers are asked for, which is what makes r[0] to r[3] valid below.
        if (!parseNumberList(call.value, 4, &r))
            return functionFailed(QStringLiteral("Value must be X,Y,Width,Height in pixels."));
        const QSize canvas = engine.settings().displayOutputSize;
        return applyToInput(engine, call, [&](InputItem &input) {
            // The rectangle is worked out on a copy, so a refused one leaves the slot as it was.
            // The copy starts from the slot's current position and not from a blank one.
            InputPosition placed = slotOf(input, layer).position;
            setFromPixelRect(placed, QRectF(r[0], r[1], r[2], r[3]), canvas.width(), canvas.height());
            if (!withinStoredRange(placed)) {
                return functionFailed(QStringLiteral(
                    "The rectangle would put the picture past the position limits (zoom 0 to 5, pan -2 to 2)."));
            }
            slotOf(input, layer).position = placed;
            return functionSucceeded();
        });
    });
}

// The on switch forms: -1 toggles, 0 off, 1 on.
struct LayerSwitchForm
{
    const char *name;
    const char *alias;
    // Read by the handler as below 0 for toggle, exactly 1 for on, anything else for off.
    int mode;
};
constexpr std::array<LayerSwitchForm, 3> kLayerLayerSwitchForms{{
    {"LayerOn", "MultiViewOverlayOn", 1},
    {"LayerOff", "MultiViewOverlayOff", 0},
    {"LayerOnOff", "MultiViewOverlay", -1},
}};

// Registers the handler under the name and its alias.
void addPair(FunctionRegistry &registry, const char *name, const char *alias, const FunctionRegistry::Handler &handler)
{
    // Both names get the same handler, so an alias cannot drift from its main name.
    registry.add(QLatin1String(name), handler);
    registry.add(QLatin1String(alias), handler);
}

// Puts an input in a slot or clears it. "3,Camera" shows Camera in layer 3, while "3", "3,",
// "3,None" and "3,0" all clear layer 3. Position and on switch are left alone.
FunctionResult setLayer(Engine &engine, const FunctionCall &call)
{
    const QString format = QStringLiteral("Value must be \"<layer 1-10>,<input>\".");
    const qsizetype comma = call.value.indexOf(QLatin1Char(','));
    int layer = 0;
    if (!parseLayer(comma < 0 ? call.value : call.value.left(comma), &layer))
        return functionFailed(format);
    // Everything after the first comma is the name, so a name may itself hold commas: "3,A,B"
    // looks for "A,B".
    const QString named = comma < 0 ? QString() : call.value.mid(comma + 1).trimmed();
    QUuid shown;
    QString error;
    // Resolved before the edit, so an unknown input changes nothing.
    if (!slotInput(engine, named, true, &shown, &error))
        return functionFailed(error);
    return applyToInput(engine, call, [&](InputItem &input) {
        slotOf(input, layer).input = shown;
        return functionSucceeded();
    });
}

// Exchanges two slots whole, with input, on switch, position and template. That differs from
// swapLayersAnimated, where the positions stay behind, so here each picture keeps its place and
// only its layer number changes.
FunctionResult moveLayer(Engine &engine, const FunctionCall &call)
{
    const qsizetype comma = call.value.indexOf(QLatin1Char(','));
    int from = 0, to = 0;
    if (comma < 0 || !parseLayer(call.value.left(comma), &from) || !parseLayer(call.value.mid(comma + 1), &to))
        return functionFailed(QStringLiteral("Value must be \"<from 1-10>,<to 1-10>\"."));
    return applyToInput(engine, call, [&](InputItem &input) {
        // Equal numbers count as success with nothing to do.
        if (from != to)
            std::swap(slotOf(input, from), slotOf(input, to));
        return functionSucceeded();
    });
}

// "<a>,<b>,<ms>" with a a layer, b read by the caller, ms a whole count of 0 or more.
bool splitAnimated(const QString &value, int *layer, QString *middle, int *durationMs)
{
    // Empty parts are kept so that "1,,500" still splits in three and the caller sees an empty
    // middle. A name holding a comma gives a fourth part and is refused.
    const QStringList parts = value.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 3 || !parseLayer(parts[0], layer) || !parseMilliseconds(parts[2], durationMs))
        return false;
    *middle = parts[1].trimmed();
    return true;
}

// Brings an input into a layer, as a swap when another slot already shows it. If slot 5 shows
// Camera, "2,Camera,500" exchanges slots 2 and 5 over 500 ms. If no other slot shows it, the input
// is simply set and the duration has no effect.
FunctionResult setLayerAnimated(Engine &engine, LayerAnimations &animations, const FunctionCall &call)
{
    int layer = 0, duration = 0;
    QString named;
    if (!splitAnimated(call.value, &layer, &named, &duration))
        return functionFailed(QStringLiteral("Value must be \"<layer 1-10>,<input>,<ms>\"."));
    QString error;
    // Does not go through slotInput, so None and 0 are not clearing words here but are looked up
    // like other names.
    const QUuid shown = engine.resolveInput(named, &error);
    if (shown.isNull())
        return functionFailed(error);
    return applyToInput(engine, call, [&](InputItem &input) {
        int found = 0;
        // Searches from layer 10 down and stops at the first match, so of several slots showing
        // the input the highest number takes part in the swap. The target layer is left out, since
        // swapping it with itself would achieve nothing.
        for (int other = kLayerSlotCount; other >= 1 && found == 0; --other) {
            if (other != layer && slotOf(input, other).input == shown)
                found = other;
        }
        if (found == 0)
            slotOf(input, layer).input = shown;
        else
            swapLayersAnimated(engine, animations, input, layer, found, duration);
        return functionSucceeded();
    });
}

FunctionResult swapLayerAnimated(Engine &engine, LayerAnimations &animations, const FunctionCall &call)
{
    int a = 0, b = 0, duration = 0;
    QString second;
    if (!splitAnimated(call.value, &a, &second, &duration) || !parseLayer(second, &b))
        return functionFailed(QStringLiteral("Value must be \"<layer 1-10>,<layer 1-10>,<ms>\"."));
    return applyToInput(engine, call, [&](InputItem &input) {
        // Swapping a layer with itself succeeds without touching a move that is already running on
        // it.
        if (a != b)
            swapLayersAnimated(engine, animations, input, a, b, duration);
        return functionSucceeded();
    });
}

FunctionResult setLayerDynamic(Engine &engine, const FunctionCall &call)
{
    int layer = 0;
    QString error;
    if (!chooseLayer(engine, 0, &layer, &error))
        return functionFailed(error);
    QUuid shown;
    // With zeroClears false, "0" is looked up as an input here, unlike in setLayer. Empty and None
    // still clear the slot.
    if (!slotInput(engine, call.value.trimmed(), false, &shown, &error))
        return functionFailed(error);
    return applyToInput(engine, call, [&](InputItem &input) {
        slotOf(input, layer).input = shown;
        return functionSucceeded();
    });
}

// Replaces the whole layout of an input in one go. The text is parsed completely first, so one bad
// entry leaves all slots as they were. The inputs shown in the slots are kept.
FunctionResult setLayerPositions(Engine &engine, const FunctionCall &call)
{
    QList<LayerPosition> entries;
    QString error;
    if (!parseLayerPositions(call.value, &entries, &error, LayerPositionRanges::Refuse))
        return functionFailed(error);
    return applyToInput(engine, call, [&](InputItem &input) {
        // Slots the text does not list end up at the default position, switched on and without a
        // template; "[]" therefore resets them all.
        for (VideoLayer &slot : input.video.layers) {
            slot.position = defaultLayerPosition();
            slot.visible = true;
            slot.hasTemplate = false;
            slot.templatePosition = defaultLayerPosition();
        }
        // Applied in text order, so when a layer is listed twice the later entry wins.
        for (const LayerPosition &entry : std::as_const(entries)) {
            VideoLayer &slot = slotOf(input, entry.layer);
            slot.position = entry.position;
            slot.templatePosition = entry.position;
            slot.hasTemplate = true;
        }
        return functionSucceeded();
    });
}

} // namespace

void registerLayerFunctions(Engine &engine, FunctionRegistry &registry, LayerAnimations &animations)
{
    addPair(registry, "SetLayer", "SetMultiViewOverlay", [&engine](const FunctionCall &call) {
        return setLayer(engine, call);
    });
    for (const LayerSwitchForm &form : kLayerLayerSwitchForms) {
        // The mode is copied into the handler, while the layer is read from the Value at each
        // call.
        addPair(registry, form.name, form.alias, [&engine, mode = form.mode](const FunctionCall &call) {
            int layer = 0;
            if (!parseLayer(call.value, &layer))
                return functionFailed(QStringLiteral("Value must be a layer number 1-10."));
            return applyToInput(engine, call, [&](InputItem &input) {
                bool &visible = slotOf(input, layer).visible;
                visible = mode < 0 ? !visible : mode == 1;
                return functionSucceeded();
            });
        });
    }
    addPair(registry, "MoveLayer", "MoveMultiViewOverlay", [&engine](const FunctionCall &call) {
        return moveLayer(engine, call);
    });
    registry.add(QStringLiteral("SetLayerAnimated"), [&engine, &animations](const FunctionCall &call) {
        return setLayerAnimated(engine, animations, call);
    });
    registry.add(QStringLiteral("SwapLayerAnimated"), [&engine, &animations](const FunctionCall &call) {
        return swapLayerAnimated(engine, animations, call);
    });
    // Fixed 0 makes these forms read the layer from dynamic value 1. They carry a suffix, as in
    // SetLayerDynamicX, so they do not collide with the plain SetLayerDynamic registered below.
    registerLayerPositionForms(engine, registry, QStringLiteral("SetLayerDynamic"), 0);
    // Starts at 1 because 0 is the mark for a dynamic layer. The names run from SetLayer1X to
    // SetLayer10Rectangle.
    for (int n = 1; n <= kLayerSlotCount; ++n)
        registerLayerPositionForms(engine, registry, QStringLiteral("SetLayer%1").arg(n), n);
    registry.add(QStringLiteral("SetLayerDynamic"), [&engine](const FunctionCall &call) {
        return setLayerDynamic(engine, call);
    });
    registry.add(QStringLiteral("SetLayerPositions"), [&engine](const FunctionCall &call) {
        return setLayerPositions(engine, call);
    });
}

} // namespace kelm
