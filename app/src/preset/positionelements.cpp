// The position attribute set shared by "videoPosition", "videoLayer" and "videoLayerTemplate",
// and those three elements.
#include "preset/clampedvalues.h"
#include "preset/inputsections.h"

#include <array>
#include <limits>

namespace kelm::preset {
namespace {

// Every double of a position except the rotation origin, which is written only in pairs.
const std::array<ClampedDoubleRow<InputPosition>, 7> kPositionNumbersBeforeOrigin{{
    {"zoomX", &InputPosition::zoomX, 1.0, 0.0, 5.0},
    {"zoomY", &InputPosition::zoomY, 1.0, 0.0, 5.0},
    {"panX", &InputPosition::panX, 0.0, -2.0, 2.0},
    {"panY", &InputPosition::panY, 0.0, -2.0, 2.0},
    {"rotateX", &InputPosition::rotateX, 0.0, -360.0, 360.0},
    {"rotateY", &InputPosition::rotateY, 0.0, -360.0, 360.0},
    {"rotateZ", &InputPosition::rotateZ, 0.0, -360.0, 360.0},
}};

// Kept apart because writePositionAttributes leaves the pair out when both are 0, which is also
// the default the reader fills in.
const std::array<ClampedDoubleRow<InputPosition>, 2> kPositionOrigin{{
    {"rotateOriginX", &InputPosition::rotateOriginX, 0.0, -2.0, 2.0},
    {"rotateOriginY", &InputPosition::rotateOriginY, 0.0, -2.0, 2.0},
}};

// The first corner defaults to 0 and the second to 1, so missing attributes give the full range.
const std::array<ClampedDoubleRow<InputPosition>, 4> kPositionCrop{{
    {"cropX1", &InputPosition::cropX1, 0.0, 0.0, 1.0},
    {"cropY1", &InputPosition::cropY1, 0.0, 0.0, 1.0},
    {"cropX2", &InputPosition::cropX2, 1.0, 0.0, 1.0},
    {"cropY2", &InputPosition::cropY2, 1.0, 0.0, 1.0},
}};

// Serves as the upper limit of the border sizes, which are thus held only from below, at 0.
constexpr double kUnboundedHigh = std::numeric_limits<double>::max();

const std::array<ClampedDoubleRow<InputPosition>, 2> kPositionBorderSize{{
    {"borderThickness", &InputPosition::borderThickness, 0.0, 0.0, kUnboundedHigh},
    {"borderRadius", &InputPosition::borderRadius, 0.0, 0.0, kUnboundedHigh},
}};

// Writes each row's member under the row's name. The default and limits in the row play no part
// here; they matter on reading.
void writePositionNumbers(QXmlStreamWriter &xml, const InputPosition &position,
                          std::span<const ClampedDoubleRow<InputPosition>> rows)
{
    for (const ClampedDoubleRow<InputPosition> &row : rows)
        writeDoubleAttribute(xml, row.name, position.*(row.member));
}

// A multiple of 90 brought into 0..359; anything else is no rotation.
int normalisedSourceRotation(int degrees)
{
    if (degrees % 90 != 0)
        return 0;
    // In C++ the remainder keeps the sign of the left operand, hence the added 360: -90 gives -90
    // + 360 = 270, and 450 gives 90 + 360 = 450, which the last step brings to 90.
    return ((degrees % 360) + 360) % 360;
}

// Finds the layer that an element names by its number, counted from 1. The result is null when
// there is no current input or the number is missing or out of range, and both callers then ignore
// the element.
VideoLayer *layerSlotOf(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    const int number = readIntAttribute(attributes, "number", 0);
    if (!input || number < 1 || number > kLayerSlotCount)
        return nullptr;
    return &input->video.layers[size_t(number - 1)];
}

// A slot that passes is not written at all, so this has to test everything the two layer elements
// carry. A field missing here would be lost whenever it is the only one changed.
bool layerSlotIsDefault(const VideoLayer &layer)
{
    return layer.input.isNull() && layer.visible && layer.position == defaultLayerPosition() && !layer.hasTemplate;
}

} // namespace

// Reads the shared attributes under the rules of the element they sit on. A missing "crop" means
// on for an input's own position and off for a layer. The source rotation counts only for the
// input's own position, and the border only for a layer; on the other kind the attribute is
// ignored.
InputPosition readPositionAttributes(const QXmlStreamAttributes &attributes, bool layer)
{
    InputPosition position;
    readClampedRows<InputPosition>(attributes, position, kPositionNumbersBeforeOrigin);
    readClampedRows<InputPosition>(attributes, position, kPositionOrigin);
    readClampedRows<InputPosition>(attributes, position, kPositionCrop);
    position.crop = readBoolAttribute(attributes, "crop", !layer);
    position.sourceRotation = layer ? 0 : normalisedSourceRotation(readIntAttribute(attributes, "sourceRotation", 0));
    position.border = layer && readBoolAttribute(attributes, "border", false);
    position.borderColour = readColourAttribute(attributes, "borderColour", QColor(255, 255, 255));
    // A colour that reads as invalid ends up the same white as a missing one.
    if (!position.borderColour.isValid())
        position.borderColour = QColor(255, 255, 255);
    readClampedRows<InputPosition>(attributes, position, kPositionBorderSize);
    return position;
}

// Adds attributes to the element the caller has just started, so no text or other element may be
// written in between. The source rotation is left out at 0, the value the reader assumes without
// it.
void writePositionAttributes(QXmlStreamWriter &xml, const InputPosition &position)
{
    writePositionNumbers(xml, position, kPositionNumbersBeforeOrigin);
    if (position.rotateOriginX != 0.0 || position.rotateOriginY != 0.0)
        writePositionNumbers(xml, position, kPositionOrigin);
    writePositionNumbers(xml, position, kPositionCrop);
    writeBoolAttribute(xml, "crop", position.crop);
    if (position.sourceRotation != 0)
        writeIntAttribute(xml, "sourceRotation", position.sourceRotation);
    writeBoolAttribute(xml, "border", position.border);
    writeColourAttribute(xml, "borderColour", position.borderColour, true);
    writePositionNumbers(xml, position, kPositionBorderSize);
}

// Writes an input's own position and its layers, leaving out what still equals the default. A
// template gets its own element beside the layer's, and repeats the number because that is how the
// reader finds the slot. A slot with only a template is written as both elements.
void writeLayerElements(QXmlStreamWriter &xml, const PictureSettings &picture)
{
    if (!(picture.position == InputPosition())) {
        xml.writeEmptyElement(QLatin1String("videoPosition"));
        writePositionAttributes(xml, picture.position);
    }
    for (int number = 1; number <= kLayerSlotCount; ++number) {
        const VideoLayer &layer = picture.layers[size_t(number - 1)];
        if (layerSlotIsDefault(layer))
            continue;
        xml.writeEmptyElement(QLatin1String("videoLayer"));
        writeIntAttribute(xml, "number", number);
        if (!layer.input.isNull())
            writeKeyAttribute(xml, "input", layer.input);
        writeBoolAttribute(xml, "visible", layer.visible);
        writePositionAttributes(xml, layer.position);
        if (layer.hasTemplate) {
            xml.writeEmptyElement(QLatin1String("videoLayerTemplate"));
            writeIntAttribute(xml, "number", number);
            writePositionAttributes(xml, layer.templatePosition);
        }
    }
}

void readVideoPositionElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    if (InputItem *input = context.input())
        input->video.position = readPositionAttributes(attributes, false);
}

// Leaves the template fields alone, so a layer and its template may come in either order in the
// file.
void readVideoLayerElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    VideoLayer *layer = layerSlotOf(context, attributes);
    if (!layer)
        return;
    layer->input = readKeyAttribute(attributes, "input", QUuid());
    layer->visible = readBoolAttribute(attributes, "visible", true);
    layer->position = readPositionAttributes(attributes, true);
}

void readVideoLayerTemplateElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    VideoLayer *layer = layerSlotOf(context, attributes);
    if (!layer)
        return;
    layer->templatePosition = readPositionAttributes(attributes, true);
    // The element being there is the flag; its attributes may all be missing.
    layer->hasTemplate = true;
}

} // namespace kelm::preset
