// The per-input "trigger", "tally" and "ptz" elements: how an input is wired to external control.
#include "core/ptzdevicetypes.h"
#include "preset/attributetable.h"
#include "preset/clampedvalues.h"
#include "preset/inputsections.h"

#include <array>

namespace kelm::preset {
namespace {

// Stores how an input is tied to outside control: a list of triggers, one tally setting and one
// ptz setting, each in elements of their own. writeInputControls writes them all and leaves out
// tally and ptz when they count as unset. The three readers each handle one element and change the
// input the context currently gives, or do nothing without one. Triggers are appended in file
// order, while a repeated tally replaces the one before.
constexpr int kTriggerDelayMaxMs = 30000;

// The event is missing from this table because the reader has to check it before it builds a
// trigger, so both directions handle it by hand. A time of 0 is not written.
const std::array<AttributeRow<InputTrigger>, 8> kTriggerAttributes{{
    {"function", &InputTrigger::function},
    {"input", &InputTrigger::input},
    {"duration", &InputTrigger::duration},
    {"delay", &InputTrigger::delay},
    {"value", &InputTrigger::value},
    {"mix", &InputTrigger::mix},
    {"enabled", &InputTrigger::enabled},
    {"time", &InputTrigger::time, [](const InputTrigger &t) { return t.time > 0; }},
}};

void writePtzElement(QXmlStreamWriter &xml, const InputItem &input)
{
    xml.writeEmptyElement(QLatin1String("ptz"));
    writeStringAttribute(xml, "device", input.ptzDevice);
    writeStringAttribute(xml, "address", input.ptzAddress);
    writeDoubleAttribute(xml, "speed", input.ptzSpeed);
    writeDoubleAttribute(xml, "zoomSpeed", input.ptzZoomSpeed);
    writeBoolAttribute(xml, "alwaysShowPreviewImage", input.ptzAlwaysShowPreviewImage);
    // A null key is left out, and the reader gives a null key when the attribute is missing.
    if (!input.ptzVirtualOf.isNull())
        writeKeyAttribute(xml, "virtualOf", input.ptzVirtualOf);
    // The three values are written together, since the reader takes the presence of "pan" as the
    // sign that a position was stored.
    if (input.ptzHasPosition) {
        writeIntAttribute(xml, "pan", input.ptzPan);
        writeIntAttribute(xml, "tilt", input.ptzTilt);
        writeIntAttribute(xml, "zoom", input.ptzZoom);
    }
}

} // namespace

void writeInputControls(QXmlStreamWriter &xml, const InputItem &input)
{
    for (const InputTrigger &trigger : input.triggers) {
        xml.writeEmptyElement(QLatin1String("trigger"));
        writeStringAttribute(xml, "event", trigger.event);
        writeAttributeRows<InputTrigger>(xml, trigger, kTriggerAttributes);
    }
    // An empty port with number 1 counts as unset; these are the values readTallyElement gives for
    // missing attributes.
    if (!input.tallyComPort.isEmpty() || input.tallyNumber != 1) {
        xml.writeEmptyElement(QLatin1String("tally"));
        writeStringAttribute(xml, "comPort", input.tallyComPort);
        writeIntAttribute(xml, "number", input.tallyNumber);
    }
    if (hasPtzSettings(input))
        writePtzElement(xml, input);
}

void readTriggerElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    if (!input)
        return;
    // An event without a canonical name drops the whole trigger, and the others of the input are
    // not affected.
    const QString event = control::canonicalTriggerEvent(readStringAttribute(attributes, "event", QString()));
    if (event.isEmpty())
        return;
    static const InputTrigger defaults;
    InputTrigger trigger;
    trigger.event = event;
    readAttributeRows<InputTrigger>(attributes, trigger, defaults, kTriggerAttributes);
    // The table read stores numbers as the file gives them, so the limits have to come after it: a
    // delay of 45000 becomes 30000, a mix of 0 becomes 1 and a negative duration becomes 0.
    trigger.duration = qMax(0, trigger.duration);
    trigger.delay = qBound(0, trigger.delay, kTriggerDelayMaxMs);
    trigger.mix = qMax(1, trigger.mix);
    trigger.time = qMax(0, trigger.time);
    input->triggers.append(trigger);
}

void readTallyElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    if (!input)
        return;
    input->tallyComPort = readStringAttribute(attributes, "comPort", QString());
    // Numbers start at 1, so 0 and negative values become 1.
    input->tallyNumber = qMax(1, readIntAttribute(attributes, "number", 1));
}

void readPtzElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    if (!input)
        return;
    const QString device = readStringAttribute(attributes, "device", QStringLiteral("None"));
    // A device that is not in the list becomes "None", but its address, speeds and position are
    // still read.
    input->ptzDevice = ptzDeviceTypes().contains(device) ? device : QStringLiteral("None");
    input->ptzAddress = readStringAttribute(attributes, "address", QString());
    // Both speeds run from 0 to 1 and are 0.5 when absent; a stored 1.8 becomes 1.
    input->ptzSpeed = readClampedDouble(attributes, "speed", 0.5, 0.0, 1.0);
    input->ptzZoomSpeed = readClampedDouble(attributes, "zoomSpeed", 0.5, 0.0, 1.0);
    input->ptzAlwaysShowPreviewImage = readBoolAttribute(attributes, "alwaysShowPreviewImage", false);
    input->ptzVirtualOf = readKeyAttribute(attributes, "virtualOf", QUuid());
    // Presence is tested, not the value, because a pan of 0 is a valid position. A missing tilt or
    // zoom then counts as 0. Without "pan" the flag and all three values stay as they were, even
    // if the element has the other two.
    if (findAttribute(attributes, "pan")) {
        input->ptzHasPosition = true;
        input->ptzPan = readIntAttribute(attributes, "pan", 0);
        input->ptzTilt = readIntAttribute(attributes, "tilt", 0);
        input->ptzZoom = readIntAttribute(attributes, "zoom", 0);
    }
}

} // namespace kelm::preset
