// Zoom, pan, crop, position properties, pasted positions and the picture flags of an input.
#include "core/engine.h"
#include "core/video/positionproperties.h"
#include "core/video/videocall.h"
#include "core/video/videoregistrars.h"
#include "core/valueparsing.h"

namespace kelm {
namespace {

// One On or Off function: the member pointer selects the switch in InputItem and `on` is the state
// it gets, so these functions read no value.
struct PictureFlagFunction
{
    const char *name;
    bool InputItem::*field;
    bool on;
};

const PictureFlagFunction kPictureFlags[] = {
    {"MirrorOn", &InputItem::mirror, true},
    {"MirrorOff", &InputItem::mirror, false},
    {"SharpenOn", &InputItem::sharpen, true},
    {"SharpenOff", &InputItem::sharpen, false},
    {"DeinterlaceOn", &InputItem::deinterlaceBlend, true},
    {"DeinterlaceOff", &InputItem::deinterlaceBlend, false},
};

// Functions that set one property of the Main position; failures read as the property's own.
struct MainPropertyFunction
{
    const char *name;
    const char *property;
};

const MainPropertyFunction kMainProperties[] = {
    {"SetZoom", "Zoom"},     {"SetPanX", "PanX"},     {"SetPanY", "PanY"},     {"SetCropX1", "CropX1"},
    {"SetCropY1", "CropY1"}, {"SetCropX2", "CropX2"}, {"SetCropY2", "CropY2"},
};

// Read anew by each edit, so pixel values follow the output size in force when the function runs.
QSize canvasOf(const Engine &engine)
{
    return engine.settings().displayOutputSize;
}

// Accepts 0 to kLayerSlotCount. positionAt indexes the layer array without a check of its own, so
// an index taken from a caller's text passes through here first.
bool parsePositionIndex(const QString &text, int *index)
{
    return parseIntInRange(text, kMainPosition, kLayerSlotCount, index);
}

// Handles "index,property,value": "3,PanX,0.5" gives index 3, and the rest is split into PanX and
// 0.5. The index is settled here, while names and ranges are left to setPositionProperty.
FunctionResult setInputPosition(Engine &engine, const FunctionCall &call)
{
    const FunctionResult badFormat =
        functionFailed(QStringLiteral("Value must be \"<0-10>,<Property>,<value>\" (0 = Main)."));
    const qsizetype comma = call.value.indexOf(QLatin1Char(','));
    int index = 0;
    // The comma test must come first: left(-1) returns the whole text, so a bare "5" would
    // otherwise pass as index 5.
    if (comma < 0 || !parsePositionIndex(call.value.left(comma), &index))
        return badFormat;
    PropertyValue split; // without a second comma, the rest names the property
    splitPropertyValue(call.value.mid(comma + 1), &split);
    const QString &property = split.name;
    const QString &value = split.value;
    return applyToInput(engine, call, [&engine, index, property, value](InputItem &input) {
        return setPositionProperty(input, index, property, value, canvasOf(engine));
    });
}

// Copies a position between inputs or within one. The source is read by value before the edit
// starts, and the value is checked by then, so the edit itself has no failure to report.
FunctionResult pasteInputPosition(Engine &engine, const FunctionCall &call)
{
    // Empty parts are kept so that "0,,3" still counts as three and its empty source name is
    // judged by resolveInput.
    const QStringList parts = call.value.split(QLatin1Char(','), Qt::KeepEmptyParts);
    int target = 0, sourceIndex = 0;
    if (parts.size() != 3 || !parsePositionIndex(parts[0], &target) || !parsePositionIndex(parts[2], &sourceIndex))
        return functionFailed(QStringLiteral("Value must be \"<target 0-10>,<source input>,<source 0-10>\"."));
    QString error;
    const QUuid sourceKey = engine.resolveInput(parts[1], &error);
    if (sourceKey.isNull())
        return functionFailed(error);
    const InputPosition copied = positionAt(*engine.findInput(sourceKey), sourceIndex);
    return applyToInput(engine, call, [target, sourceIndex, copied](InputItem &input) {
        InputPosition &position = positionAt(input, target);
        const int ownRotation = position.sourceRotation;
        position = copied;
        // Source rotation belongs to Main and borders to layers, as in setPositionProperty. A
        // layer target therefore gets rotation 0. Main takes the rotation of another Main but
        // keeps its own when pasted from a layer: a Main at 90 pasted from layer 4 stays at 90.
        if (target != kMainPosition) {
            position.sourceRotation = 0;
        } else {
            position.sourceRotation = sourceIndex == kMainPosition ? copied.sourceRotation : ownRotation;
            position.border = false;
        }
        return functionSucceeded();
    });
}

} // namespace

void registerPositionFunctions(Engine &engine, FunctionRegistry &registry)
{
    Engine *e = &engine;
    for (const PictureFlagFunction &flag : kPictureFlags) {
        registry.add(QLatin1String(flag.name), [e, flag](const FunctionCall &call) {
            return applyToInput(*e, call, [flag](InputItem &input) {
                input.*(flag.field) = flag.on;
                return functionSucceeded();
            });
        });
    }
    for (const MainPropertyFunction &function : kMainProperties) {
        const QString property = QLatin1String(function.property);
        registry.add(QLatin1String(function.name), [e, property](const FunctionCall &call) {
            return applyToInput(*e, call, [e, property, &call](InputItem &input) {
                return setPositionProperty(input, kMainPosition, property, call.value, canvasOf(*e));
            });
        });
    }
    // Passes false, so the edges are stored and the crop switch stays as it was, just as SetCropX1
    // and its like do on Main.
    registry.add(QStringLiteral("SetCrop"), [e](const FunctionCall &call) {
        return applyToInput(*e, call, [&call](InputItem &input) {
            return setCropValue(input.video.position, call.value, false);
        });
    });
    registry.add(QStringLiteral("SetInputPosition"),
                 [e](const FunctionCall &call) { return setInputPosition(*e, call); });
    registry.add(QStringLiteral("PasteInputPosition"),
                 [e](const FunctionCall &call) { return pasteInputPosition(*e, call); });
}

} // namespace kelm
