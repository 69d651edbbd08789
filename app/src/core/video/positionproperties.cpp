/*
 * Turns a property name and a text value into a change of one position of an input.
 * setPositionProperty looks the name up in kPositionProperties, and the kind of the row found
 * picks the parser, the range and the field to write. Pixel rows go through setPixelSide, which
 * converts the position to a pixel rectangle, changes one side and converts back. Values are
 * checked before the position is written, so a failed call leaves it as it was.
 */
#include "core/video/positionproperties.h"
#include "core/inputitem.h"
#include "core/valueparsing.h"
#include "core/video/positionrect.h"
#include "core/video/videocall.h"

namespace kelm {
namespace {

// Number is driven wholly by its row's field and range, so a further plain numeric property needs
// just a table row. The other kinds have rules of their own in setPositionProperty.
enum class PositionKind { Zoom, Number, CropEdge, CropSwitch, SourceRotation, Rotate90, Border, BorderColour, Pixel, Reset };
enum PixelSide { Left, Top, Width, Height };

// A Number or CropEdge row must have a field, and a row whose value can be refused through
// positionFailure must have a failure text; the switch uses both without a null check.
struct PositionProperty
{
    const char *name;
    PositionKind kind;
    double InputPosition::*field = nullptr; // Number and CropEdge
    double lo = 0, hi = 0;
    const char *failure = nullptr; // %1: the property as the caller wrote it
    int side = Left;               // Pixel
};

// The failure texts of the Pixel rows spell this bound out, so the two must change together.
constexpr double kPixelLimit = 4096;

// Ranges are inclusive in the checks and repeated in the texts. Rotate and RotateZ write the same
// field, and both spellings of BorderColour share one kind.
const PositionProperty kPositionProperties[] = {
    {"Zoom", PositionKind::Zoom, nullptr, 0, 5, "Zoom must be 0 to 5."},
    {"ZoomX", PositionKind::Number, &InputPosition::zoomX, 0, 5, "%1 must be 0 to 5."},
    {"ZoomY", PositionKind::Number, &InputPosition::zoomY, 0, 5, "%1 must be 0 to 5."},
    {"PanX", PositionKind::Number, &InputPosition::panX, -2, 2, "%1 must be -2 to 2."},
    {"PanY", PositionKind::Number, &InputPosition::panY, -2, 2, "%1 must be -2 to 2."},
    {"RotateX", PositionKind::Number, &InputPosition::rotateX, -360, 360, "%1 must be -360 to 360 degrees."},
    {"RotateY", PositionKind::Number, &InputPosition::rotateY, -360, 360, "%1 must be -360 to 360 degrees."},
    {"RotateZ", PositionKind::Number, &InputPosition::rotateZ, -360, 360, "%1 must be -360 to 360 degrees."},
    {"Rotate", PositionKind::Number, &InputPosition::rotateZ, -360, 360, "%1 must be -360 to 360 degrees."},
    {"CropX1", PositionKind::CropEdge, &InputPosition::cropX1, 0, 1, "%1 must be 0 to 1."},
    {"CropY1", PositionKind::CropEdge, &InputPosition::cropY1, 0, 1, "%1 must be 0 to 1."},
    {"CropX2", PositionKind::CropEdge, &InputPosition::cropX2, 0, 1, "%1 must be 0 to 1."},
    {"CropY2", PositionKind::CropEdge, &InputPosition::cropY2, 0, 1, "%1 must be 0 to 1."},
    {"Crop", PositionKind::CropSwitch, nullptr, 0, 0, "Crop must be True or False."},
    {"SourceRotation", PositionKind::SourceRotation, nullptr, 0, 0, "SourceRotation must be 0, 90, 180 or 270."},
    {"Rotate90", PositionKind::Rotate90},
    {"Border", PositionKind::Border, nullptr, 0, 0, "Border must be True or False."},
    {"BorderColour", PositionKind::BorderColour},
    {"BorderColor", PositionKind::BorderColour},
    {"BorderThickness", PositionKind::Number, &InputPosition::borderThickness, 0, 1000, "%1 must be 0 to 1000 pixels."},
    {"BorderRadius", PositionKind::Number, &InputPosition::borderRadius, 0, 1000, "%1 must be 0 to 1000 pixels."},
    {"X", PositionKind::Pixel, nullptr, -kPixelLimit, kPixelLimit, "%1 must be -4096 to 4096 pixels.", Left},
    {"Y", PositionKind::Pixel, nullptr, -kPixelLimit, kPixelLimit, "%1 must be -4096 to 4096 pixels.", Top},
    {"Width", PositionKind::Pixel, nullptr, -kPixelLimit, kPixelLimit, "%1 must be -4096 to 4096 pixels.", Width},
    {"Height", PositionKind::Pixel, nullptr, -kPixelLimit, kPixelLimit, "%1 must be -4096 to 4096 pixels.", Height},
    {"Reset", PositionKind::Reset},
};

const PositionProperty *findProperty(const QString &name)
{
    for (const PositionProperty &row : kPositionProperties) {
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

// Fills in the name as the caller typed it: "panx" with value 3 reads "panx must be -2 to 2."
// Texts without a marker skip arg(), which would log a warning.
FunctionResult positionFailure(const PositionProperty &row, const QString &property)
{
    const QString text = QLatin1String(row.failure);
    return functionFailed(text.contains(QLatin1String("%1")) ? text.arg(property) : text);
}

// The zoom and pan limits a stored position keeps; a pixel rectangle past them would not survive
// saving and opening the production.
bool withinPositionLimits(const InputPosition &p)
{
    const auto in = [](double v, double lo, double hi) { return v >= lo && v <= hi; };
    return in(p.zoomX, 0, 5) && in(p.zoomY, 0, 5) && in(p.panX, -2, 2) && in(p.panY, -2, 2);
}

// Changes one side of the rectangle while the others stay. On a 1920 x 1080 canvas at zoom 1 and
// pan 0, Width 960 keeps the left edge at 0 and gives zoomX 0.5 and panX -0.5.
FunctionResult setPixelSide(InputPosition &position, const PositionProperty &row, const QString &property,
                            double value, QSize canvas)
{
    // Without a canvas area pixels cannot be converted: the call succeeds and the position stays
    // as it is.
    if (canvas.width() <= 0 || canvas.height() <= 0)
        return functionSucceeded();
    QRectF r = pixelRect(position, canvas.width(), canvas.height());
    switch (row.side) {
    case Left: r.moveLeft(value); break;
    case Top: r.moveTop(value); break;
    case Width: r.setWidth(value); break;
    default: r.setHeight(value); break;
    }
    // Worked out on a copy, because a value within the pixel range can still break the limits: X
    // 4096 at zoom 1 on a canvas 1920 wide gives panX of about 4.27, which is refused.
    InputPosition moved = position;
    setFromPixelRect(moved, r, canvas.width(), canvas.height());
    if (!withinPositionLimits(moved)) {
        return functionFailed(
            QStringLiteral("%1 would put the picture past the position limits (zoom 0 to 5, pan -2 to 2).").arg(property));
    }
    position = moved;
    return functionSucceeded();
}

} // namespace

// Layer index 1 is array element 0. The index is not checked here, so callers must have limited it
// to 0 to kLayerSlotCount.
InputPosition &positionAt(InputItem &input, int index)
{
    return index == kMainPosition ? input.video.position : input.video.layers[size_t(index - 1)].position;
}

const InputPosition &positionAt(const InputItem &input, int index)
{
    return index == kMainPosition ? input.video.position : input.video.layers[size_t(index - 1)].position;
}

FunctionResult setPositionProperty(InputItem &input, int index, const QString &property, const QString &value,
                                   QSize canvas)
{
    const PositionProperty *row = findProperty(property.trimmed());
    if (!row || index < kMainPosition || index > kLayerSlotCount)
        return functionFailed(QStringLiteral("Unknown position property: %1").arg(property));
    InputPosition &position = positionAt(input, index);
    const bool layer = index != kMainPosition;
    double number = 0;
    bool on = false;
    switch (row->kind) {
    case PositionKind::Zoom:
        if (!parseNumberInRange(value, row->lo, row->hi, &number, DecimalComma::Accepted))
            return positionFailure(*row, property);
        // Zoom 0 stands for normal size and is stored as 1 on both axes; ZoomX and ZoomY store a 0
        // as given.
        position.zoomX = number == 0.0 ? 1.0 : number;
        position.zoomY = position.zoomX;
        break;
    case PositionKind::Number:
    case PositionKind::CropEdge:
        if (!parseNumberInRange(value, row->lo, row->hi, &number, DecimalComma::Accepted))
            return positionFailure(*row, property);
        position.*(row->field) = number;
        // Setting an edge on a layer also switches its crop on; on Main the switch has to be set
        // through Crop.
        if (row->kind == PositionKind::CropEdge && layer)
            position.crop = true;
        break;
    case PositionKind::CropSwitch:
        if (!parseBoolValue(value, &on))
            return positionFailure(*row, property);
        position.crop = on;
        break;
    case PositionKind::SourceRotation: {
        if (layer)
            return functionFailed(QStringLiteral("Source rotation belongs to the Main position."));
        int degrees = 0;
        // 180 passes, 45 fails the remainder test and 360 the upper bound.
        if (!parseInteger(value, &degrees) || degrees < 0 || degrees > 270 || degrees % 90 != 0)
            return positionFailure(*row, property);
        position.sourceRotation = degrees;
        break;
    }
    case PositionKind::Rotate90:
        if (layer)
            return functionFailed(QStringLiteral("Source rotation belongs to the Main position."));
        // Ignores the value and wraps: 270 + 90 becomes 0, which keeps to the angles
        // SourceRotation accepts.
        position.sourceRotation = (position.sourceRotation + 90) % 360;
        break;
    case PositionKind::Border:
        if (!layer)
            return functionFailed(QStringLiteral("Borders belong to layers 1-10."));
        if (!parseBoolValue(value, &on))
            return positionFailure(*row, property);
        position.border = on;
        break;
    case PositionKind::BorderColour: {
        const QColor colour = parseColourText(value);
        if (!colour.isValid())
            return functionFailed(QStringLiteral("Invalid colour: %1").arg(value));
        position.borderColour = colour;
        break;
    }
    case PositionKind::Pixel:
        if (!parseNumberInRange(value, row->lo, row->hi, &number, DecimalComma::Accepted))
            return positionFailure(*row, property);
        return setPixelSide(position, *row, property, number, canvas);
    // Replaces the whole position, so crop and source rotation go back along with zoom and pan. A
    // layer filled from a template returns to the template's position, not to the general layer
    // default.
    case PositionKind::Reset:
        if (!layer)
            position = InputPosition();
        else if (const VideoLayer &slot = input.video.layers[size_t(index - 1)]; slot.hasTemplate)
            position = slot.templatePosition;
        else
            position = defaultLayerPosition();
        break;
    }
    return functionSucceeded();
}

// The four numbers are parsed and checked before the first edge is written. With `switchOn` false
// the crop switch is left alone, not turned off.
FunctionResult setCropValue(InputPosition &position, const QString &value, bool switchOn)
{
    QList<double> edges;
    const auto inUnit = [](double v) { return v >= 0.0 && v <= 1.0; };
    if (!parseNumberList(value, 4, &edges) || !std::all_of(edges.cbegin(), edges.cend(), inUnit))
        return functionFailed(QStringLiteral("Value must be X1,Y1,X2,Y2 (each 0 to 1)."));
    position.cropX1 = edges[0];
    position.cropY1 = edges[1];
    position.cropX2 = edges[2];
    position.cropY2 = edges[3];
    if (switchOn)
        position.crop = true;
    return functionSucceeded();
}

} // namespace kelm
