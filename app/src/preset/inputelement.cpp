/*
 * Saves the production's inputs as "input" elements and rebuilds them from such elements. One
 * table, kInputAttributes, serves both directions: a row binds a member directly or names a write
 * and read pair, and may carry a condition for writing. Saving puts key and type first, then the
 * table, the collapsed flag and the children that InputElements lists. Reading fills an InputItem,
 * appends it and leaves its index in context.openInput, through which later child elements such as
 * "audio" find their input.
 */
#include "core/namelimits.h"
#include "core/vocabulary.h"
#include "preset/attributetable.h"
#include "preset/elementtable.h"
#include "preset/inputsections.h"

#include <array>

namespace kelm::preset {
namespace {

bool inputIsVideo(const InputItem &i) { return i.type == InputKind::Video; }
bool inputIsDevice(const InputItem &i) { return i.type == InputKind::Capture || i.type == InputKind::Audio; }
bool inputHasFps(const InputItem &i) { return i.type == InputKind::Capture && i.fps > 0; }
bool inputHasAudioDevice(const InputItem &i) { return i.type == InputKind::Capture && !i.audioDeviceId.isEmpty(); }
bool inputIsCollapsed(const InputItem &i) { return i.collapsed; }

// During a save this may be the title of a copy, since writeInputsElement puts the saved title in
// place before the table runs.
void writeInputTitle(QXmlStreamWriter &xml, const char *name, const InputItem &input)
{
    writeStringAttribute(xml, name, input.title);
}

void readInputTitle(const QXmlStreamAttributes &attributes, const char *name, InputItem &input,
                    const InputItem &)
{
    input.title = cappedName(readStringAttribute(attributes, name, QString()));
}

void writeInputCategory(QXmlStreamWriter &xml, const char *name, const InputItem &input)
{
    // Category 0 is left out of the file; a missing attribute reads as 0 again.
    if (input.category > 0)
        writeIntAttribute(xml, name, input.category);
}

void readInputCategory(const QXmlStreamAttributes &attributes, const char *name, InputItem &input,
                       const InputItem &)
{
    const int category = readIntAttribute(attributes, name, 0);
    // Stored values from 0 to 7 are kept; a 9 or a -1 becomes 0.
    input.category = category >= 0 && category <= 7 ? category : 0;
}

// One attribute name serves two members: a colour input stores colour, a graphic input stores
// graphicPrimary, and other kinds write nothing.
void writeInputColour(QXmlStreamWriter &xml, const char *name, const InputItem &input)
{
    if (input.type == InputKind::Colour)
        writeColourAttribute(xml, name, input.colour, input.colour.alpha() < 255);
    else if (input.type == InputKind::Graphic)
        writeColourAttribute(xml, name, input.graphicPrimary, false);
}

void readInputColour(const QXmlStreamAttributes &attributes, const char *name, InputItem &input,
                     const InputItem &)
{
    input.colour = readColourAttribute(attributes, name, QColor(Qt::black));
}

void writeInputFile(QXmlStreamWriter &xml, const char *name, const InputItem &input)
{
    if (input.type == InputKind::Image || input.type == InputKind::Video)
        writePathAttribute(xml, name, input.file);
}

void readInputFile(const QXmlStreamAttributes &attributes, const char *name, InputItem &input,
                   const InputItem &)
{
    input.file = readPathAttribute(attributes, name, QString());
}

void writeInputSize(QXmlStreamWriter &xml, const char *name, const InputItem &input)
{
    // A default QSize is -1 by -1 and not valid, so an unset size is not written, and
    // readInputSize gives that same default back. A set size is stored as 1920x1080, for example.
    if (input.type == InputKind::Capture && input.size.isValid()) {
        xml.writeAttribute(QLatin1String(name), QStringLiteral("%1x%2").arg(input.size.width())
                                                    .arg(input.size.height()));
    }
}

void readInputSize(const QXmlStreamAttributes &attributes, const char *name, InputItem &input,
                   const InputItem &)
{
    input.size = readSizeAttribute(attributes, name, QSize());
}

// A stored action outside its vocabulary reads as the vocabulary's default.
template <const QStringList &(*Names)(), QString InputItem::*Member>
void readInputAction(const QXmlStreamAttributes &attributes, const char *name, InputItem &input,
                     const InputItem &defaults)
{
    // A missing attribute takes the same path as an unknown word: its empty text is looked up too.
    // The lookup is case-sensitive.
    const QString text = readStringAttribute(attributes, name, QString());
    input.*Member = Names().contains(text) ? text : defaults.*Member;
}

// The constant true relies on the row's condition, inputIsCollapsed, which limits writing to
// collapsed inputs; a missing attribute reads as false.
void writeInputCollapsed(QXmlStreamWriter &xml, const char *name, const InputItem &input)
{
    writeBoolAttribute(xml, name, true);
}

void readInputCollapsed(const QXmlStreamAttributes &attributes, const char *name, InputItem &input,
                        const InputItem &)
{
    input.collapsed = readBoolAttribute(attributes, name, false);
}

// Attributes after "key" and "type", which the element handles itself.
const std::array<AttributeRow<InputItem>, 24> kInputAttributes{{
    {"title", CustomMember<InputItem>{writeInputTitle, readInputTitle}},
    {"category", CustomMember<InputItem>{writeInputCategory, readInputCategory}},
    {"colour", CustomMember<InputItem>{writeInputColour, readInputColour}},
    {"file", CustomMember<InputItem>{writeInputFile, readInputFile}},
    {"position", &InputItem::position, inputIsVideo},
    {"duration", &InputItem::duration, inputIsVideo},
    {"loop", &InputItem::loop, inputIsVideo},
    {"rate", &InputItem::rate, inputIsVideo},
    {"deviceId", &InputItem::deviceId, inputIsDevice},
    {"deviceName", &InputItem::deviceName, inputIsDevice},
    {"size", CustomMember<InputItem>{writeInputSize, readInputSize}},
    {"fps", &InputItem::fps, inputHasFps},
    {"audioDeviceId", &InputItem::audioDeviceId, inputHasAudioDevice},
    {"clickAction", CustomMember<InputItem>{
                        [](QXmlStreamWriter &xml, const char *name, const InputItem &i) {
                            writeStringAttribute(xml, name, i.clickAction);
                        },
                        readInputAction<clickActionNames, &InputItem::clickAction>}},
    {"goAction", CustomMember<InputItem>{
                     [](QXmlStreamWriter &xml, const char *name, const InputItem &i) {
                         writeStringAttribute(xml, name, i.goAction);
                     },
                     readInputAction<goActionNames, &InputItem::goAction>}},
    {"aspectRatio", &InputItem::aspectRatio},
    {"audioAuto", &InputItem::audioAuto},
    {"mirror", &InputItem::mirror},
    {"sharpen", &InputItem::sharpen},
    {"deinterlaceBlend", &InputItem::deinterlaceBlend},
    {"flattenLayers", &InputItem::flattenLayers},
    {"autoPlay", &InputItem::autoPlay},
    {"autoRestart", &InputItem::autoRestart},
    {"autoPause", &InputItem::autoPause},
}};

// Passed on as a table of one row after kInputAttributes, which makes it the last attribute of the
// element.
const AttributeRow<InputItem> kInputCollapsed{
    "collapsed", CustomMember<InputItem>{writeInputCollapsed, readInputCollapsed}, inputIsCollapsed};

// Decides hasAudio on reading, and with it whether a later save writes an "audio" element. A
// capture input counts only when it names an audio device, so its attributes must be read before
// this is called.
bool inputKindHasSound(const InputItem &input)
{
    switch (input.type) {
    case InputKind::Video: case InputKind::Audio: case 18: case 19: // replay and its preview
    case 8: case 12: case 15: case 24:                        // lists, streams, pages, OMT
        return true;
    case InputKind::Capture:
        return !input.audioDeviceId.isEmpty();
    default:
        return false;
    }
}

} // namespace

void writeInputsElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &elements)
{
    xml.writeStartElement(QLatin1String("inputs"));
    for (const InputItem &input : document.inputs) {
        xml.writeStartElement(QLatin1String("input"));
        writeKeyAttribute(xml, "key", input.key);
        writeStringAttribute(xml, "type", inputTypeName(input.type));
        const QString title = elements.savedTitle(input);
        if (title == input.title) {
            writeAttributeRows<InputItem>(xml, input, kInputAttributes);
        } else {
            // Only the attribute table sees the replaced title. The document is const and stays as
            // it is, and the child writers below get the input with its own title.
            InputItem titled = input;
            titled.title = title;
            writeAttributeRows<InputItem>(xml, titled, kInputAttributes);
        }
        writeAttributeRows<InputItem>(xml, input, {&kInputCollapsed, 1});
        for (const InputWriter write : elements.inputWriters())
            write(xml, input);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

void readInputElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem input;
    const QString typeName = readStringAttribute(attributes, "type", QString());
    // The type is settled first: an unknown name records the failure and returns before anything
    // is appended, so no half-read input enters the document.
    if (!inputTypeFromName(typeName, &input.type)) {
        context.failure = QStringLiteral("Unknown input type: %1").arg(typeName);
        return;
    }
    input.key = readKeyAttribute(attributes, "key", QUuid());
    // An input stored without a key gets a new random one, so it has a different key at each
    // opening until the production is saved.
    if (input.key.isNull())
        input.key = QUuid::createUuid();
    static const InputItem defaults;
    readAttributeRows<InputItem>(attributes, input, defaults, kInputAttributes);
    readAttributeRows<InputItem>(attributes, input, defaults, {&kInputCollapsed, 1});
    input.hasAudio = inputKindHasSound(input);
    context.document.inputs.append(std::move(input));
    // An index stays right when later appends move the items in memory; a pointer to the input
    // would not.
    context.openInput = int(context.document.inputs.size()) - 1;
}

void writeInputAudioElement(QXmlStreamWriter &xml, const InputItem &input)
{
    if (!input.hasAudio)
        return;
    xml.writeEmptyElement(QLatin1String("audio"));
    writeDoubleAttribute(xml, "volume", input.volume);
    writeDoubleAttribute(xml, "balance", input.balance);
    writeBoolAttribute(xml, "muted", input.muted);
    // The same flag is also stored in the input's own audioAuto attribute, which covers inputs
    // without sound, as they have no "audio" element. On reading, this child comes after those
    // attributes, so its value wins.
    writeBoolAttribute(xml, "auto", input.audioAuto);
    writeStringAttribute(xml, "busses", inputBussesText(input));
    writeBoolAttribute(xml, "solo", input.solo);
    writeInputAudio(xml, input);
}

void readInputAudioElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem &input = *context.input();
    input.volume = readDoubleAttribute(attributes, "volume", 100.0);
    input.balance = readDoubleAttribute(attributes, "balance", 0.0);
    input.muted = readBoolAttribute(attributes, "muted", false);
    input.audioAuto = readBoolAttribute(attributes, "auto", true);
    // Only the master's letter is taken here: "M,A" sends the input to the master, "A" does not. A
    // missing attribute counts as "M" and so keeps the input on the master.
    input.toMaster = readStringAttribute(attributes, "busses", QStringLiteral("M")).contains(QLatin1Char('M'));
    input.solo = readBoolAttribute(attributes, "solo", false);
    readInputAudio(attributes, input);
}

} // namespace kelm::preset
