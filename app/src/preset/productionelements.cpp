// The production's own elements: format, selection, transitions, overlays, the master's
// first attributes, recording and shortcuts.
#include "preset/attributetable.h"
#include "preset/inputsections.h"

#include <array>

namespace kelm::preset {
namespace {

using ProductionDocument = PresetDocument;

// Width and height are halves of one format value with getters and setters, so a plain member
// pointer cannot reach them and each needs its own pair of functions.
void writeFormatWidth(QXmlStreamWriter &xml, const char *name, const ProductionDocument &d)
{
    writeIntAttribute(xml, name, d.format.width());
}
void readFormatWidth(const QXmlStreamAttributes &a, const char *name, ProductionDocument &d, const ProductionDocument &defaults)
{
    // Sets only its own half and leaves the other alone, so the two rows do not depend on each
    // other's order. A missing width falls back to the default document's, independently of the
    // height.
    d.format.setWidth(readIntAttribute(a, name, defaults.format.width()));
}
void writeFormatHeight(QXmlStreamWriter &xml, const char *name, const ProductionDocument &d)
{
    writeIntAttribute(xml, name, d.format.height());
}
void readFormatHeight(const QXmlStreamAttributes &a, const char *name, ProductionDocument &d, const ProductionDocument &defaults)
{
    d.format.setHeight(readIntAttribute(a, name, defaults.format.height()));
}

// The document itself is the row type, so the readers fill its fields directly, without a separate
// format object.
const std::array<AttributeRow<ProductionDocument>, 3> kFormatAttributes{{
    {"width", CustomMember<ProductionDocument>{writeFormatWidth, readFormatWidth}},
    {"height", CustomMember<ProductionDocument>{writeFormatHeight, readFormatHeight}},
    {"frameRate", &ProductionDocument::frameRate},
}};

// The inputs are named by key, not by place, so the selection does not depend on the order in
// which the inputs are stored.
const std::array<AttributeRow<ProductionDocument>, 2> kSelectionAttributes{{
    {"preview", &ProductionDocument::previewKey},
    {"active", &ProductionDocument::activeKey},
}};

// Only part of what the master element holds: writeMasterAudio and readMasterAudio handle the
// audio mix on the same element.
const std::array<AttributeRow<ProductionDocument>, 4> kMasterAttributes{{
    {"volume", &ProductionDocument::masterVolume},
    {"muted", &ProductionDocument::masterMuted},
    {"gainDb", &ProductionDocument::masterGainDb},
    {"headphones", &ProductionDocument::headphonesVolume},
}};

// A new recording setting needs a row here for the file and a line in copyRecordingSettings for
// the way to and from the live settings; with only one of the two it is lost on a save and load.
const std::array<AttributeRow<ProductionDocument>, 8> kRecordingAttributes{{
    {"folder", &ProductionDocument::recordingFolder},
    {"stem", &ProductionDocument::recordingStem},
    {"bitrateMbps", &ProductionDocument::recordingBitrateMbps},
    {"audioKbps", &ProductionDocument::recordingAudioKbps},
    {"profile", &ProductionDocument::recordingProfile},
    {"hardwareEncoder", &ProductionDocument::recordingHardwareEncoder},
    {"newFileEvery", &ProductionDocument::recordingNewFileEvery},
    {"faultTolerant", &ProductionDocument::recordingFaultTolerant},
}};

// The inPreset mark is not stored, since being in the file already says it; readShortcutElement
// sets it.
const std::array<AttributeRow<Shortcut>, 6> kShortcutAttributes{{
    {"key", &Shortcut::key},
    {"function", &Shortcut::function},
    {"input", &Shortcut::input},
    {"value", &Shortcut::value},
    {"duration", &Shortcut::duration},
    {"inputByNumber", &Shortcut::inputByNumber},
}};

// A transition element without attributes gives its slot "Fade" for 500 ms, while a slot no
// element names keeps the document's empty default.
const TransitionSlot kTransitionReadDefaults{QStringLiteral("Fade"), 500};

// Each attribute falls back on its own: an element with only a duration of 800 reads as "Fade" for
// 800 ms.
const std::array<AttributeRow<TransitionSlot>, 2> kTransitionAttributes{{
    {"effect", &TransitionSlot::effect},
    {"duration", &TransitionSlot::duration},
}};

// Type 1 is written as "PictureInPicture" and any other value as "Fullscreen", so the file holds
// words instead of numbers.
void writeOverlayType(QXmlStreamWriter &xml, const char *name, const OverlaySettings &o)
{
    xml.writeAttribute(QLatin1String(name), o.type == 1 ? QLatin1String("PictureInPicture")
                                                        : QLatin1String("Fullscreen"));
}
void readOverlayType(const QXmlStreamAttributes &a, const char *name, OverlaySettings &o,
                     const OverlaySettings &)
{
    // The match is exact and case-sensitive. A missing attribute or any other word gives 0, full
    // screen, whatever the defaults say.
    const QXmlStreamAttribute *found = findAttribute(a, name);
    o.type = found && found->value() == QLatin1String("PictureInPicture") ? 1 : 0;
}
void writeOverlayBorder(QXmlStreamWriter &xml, const char *name, const OverlaySettings &o)
{
    writeColourAttribute(xml, name, o.borderColour, true);
}
void readOverlayBorder(const QXmlStreamAttributes &a, const char *name, OverlaySettings &o,
                       const OverlaySettings &defaults)
{
    o.borderColour = readColourAttribute(a, name, defaults.borderColour);
}
// The three angles are written together or not at all: with angles 0, 45 and 0 all three appear,
// zeros included, while an overlay without rotation leaves them out and gets the default angles on
// reading.
bool overlayIsRotated(const OverlaySettings &o)
{
    return o.rotateX != 0.0 || o.rotateY != 0.0 || o.rotateZ != 0.0;
}

const std::array<AttributeRow<OverlaySettings>, 20> kOverlayAttributes{{
    {"type", CustomMember<OverlaySettings>{writeOverlayType, readOverlayType}},
    {"effect", &OverlaySettings::effect},
    {"effectDuration", &OverlaySettings::effectDuration},
    {"autoOff", &OverlaySettings::autoOff},
    {"zoom", &OverlaySettings::zoom},
    {"zoomX", &OverlaySettings::zoomX},
    {"zoomY", &OverlaySettings::zoomY},
    {"borderRadius", &OverlaySettings::borderRadius},
    {"panX", &OverlaySettings::panX},
    {"panY", &OverlaySettings::panY},
    {"cropLeft", &OverlaySettings::cropLeft},
    {"cropTop", &OverlaySettings::cropTop},
    {"cropRight", &OverlaySettings::cropRight},
    {"cropBottom", &OverlaySettings::cropBottom},
    {"borderColour", CustomMember<OverlaySettings>{writeOverlayBorder, readOverlayBorder}},
    {"borderThickness", &OverlaySettings::borderThickness},
    {"alpha", &OverlaySettings::alpha},
    {"rotateX", &OverlaySettings::rotateX, overlayIsRotated},
    {"rotateY", &OverlaySettings::rotateY, overlayIsRotated},
    {"rotateZ", &OverlaySettings::rotateZ, overlayIsRotated},
}};

// Written for the stinger slots 9 to 16 only, read for every slot.
const std::array<AttributeRow<OverlaySettings>, 3> kStingerAttributes{{
    {"stingerInput", &OverlaySettings::stingerInput},
    {"stingerCutPoint", &OverlaySettings::stingerCutPoint},
    {"stingerUnderOverlays", &OverlaySettings::stingerUnderOverlays},
}};

// Counted like the "number" attribute, from 1, so slot 9 is index 8 of the overlays array.
constexpr int kFirstStingerSlot = 9;

// Supplies the fallback values for the format, selection, master and recording readers. As a
// static inside a function it is built at first use, so it does not depend on the initialisation
// order of other files' globals.
const PresetDocument &defaultPresetDocument()
{
    static const PresetDocument document;
    return document;
}

} // namespace

void writeFormatElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &)
{
    xml.writeEmptyElement(QLatin1String("format"));
    writeAttributeRows<ProductionDocument>(xml, document, kFormatAttributes);
}

void readFormatElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    // An attribute that is missing resets its field to the default document's value; what the
    // field held before is not kept.
    readAttributeRows<ProductionDocument>(attributes, context.document, defaultPresetDocument(), kFormatAttributes);
}

void writeSelectionElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &)
{
    xml.writeEmptyElement(QLatin1String("selection"));
    writeAttributeRows<ProductionDocument>(xml, document, kSelectionAttributes);
}

void readSelectionElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    readAttributeRows<ProductionDocument>(attributes, context.document, defaultPresetDocument(), kSelectionAttributes);
}

// Every slot is written, used or not, with its number counted from 1, so the reader places it by
// number and not by its position in the file.
void writeTransitionsElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &)
{
    xml.writeStartElement(QLatin1String("transitions"));
    for (int slot = 0; slot < transitionButtonCount; ++slot) {
        xml.writeEmptyElement(QLatin1String("transition"));
        writeIntAttribute(xml, "number", slot + 1);
        writeAttributeRows<TransitionSlot>(xml, document.transitions[size_t(slot)], kTransitionAttributes);
    }
    xml.writeEndElement();
}

void readTransitionElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    // A missing number reads as 0 and is refused like any other number outside the slots. The
    // check must come before the array access below, where number 1 is index 0.
    const int number = readIntAttribute(attributes, "number", 0);
    if (number < 1 || number > transitionButtonCount)
        return;
    readAttributeRows<TransitionSlot>(attributes, context.document.transitions[size_t(number - 1)],
                                      kTransitionReadDefaults, kTransitionAttributes);
}

void writeOverlaysElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &)
{
    xml.writeStartElement(QLatin1String("overlays"));
    for (int slot = 1; slot <= overlayChannelCount; ++slot) {
        const OverlaySettings &overlay = document.overlays[size_t(slot - 1)];
        xml.writeEmptyElement(QLatin1String("overlay"));
        writeIntAttribute(xml, "number", slot);
        writeAttributeRows<OverlaySettings>(xml, overlay, kOverlayAttributes);
        // Adds to the same overlay element: it is still open for attributes because nothing else
        // has been written since it was started.
        if (slot >= kFirstStingerSlot)
            writeAttributeRows<OverlaySettings>(xml, overlay, kStingerAttributes);
    }
    xml.writeEndElement();
}

void readOverlayElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    // As with transitions, an overlay with a missing or out-of-range number is ignored and the
    // read goes on.
    const int number = readIntAttribute(attributes, "number", 0);
    if (number < 1 || number > overlayChannelCount)
        return;
    OverlaySettings &overlay = context.document.overlays[size_t(number - 1)];
    // Effect, duration, zoom and pan default to what the slot holds; zoomX and zoomY follow zoom.
    OverlaySettings defaults;
    // These are copied out before the rows run, because the rows write into the same overlay.
    // Attributes not listed here, such as crop, alpha and border, fall back to a fresh
    // OverlaySettings when missing, not to what the slot holds.
    defaults.effect = overlay.effect;
    defaults.effectDuration = overlay.effectDuration;
    defaults.zoom = overlay.zoom;
    defaults.panX = overlay.panX;
    defaults.panY = overlay.panY;
    // The zoom has to be read ahead of the rows to serve as a fallback. With zoom 0.5 and no zoomX
    // or zoomY, both become 0.5; with zoomX 0.8 as well, the result is 0.8 and 0.5. Without any of
    // them, both take the slot's present zoom.
    defaults.zoomX = defaults.zoomY = readDoubleAttribute(attributes, "zoom", overlay.zoom);
    readAttributeRows<OverlaySettings>(attributes, overlay, defaults, kOverlayAttributes);
    readAttributeRows<OverlaySettings>(attributes, overlay, defaults, kStingerAttributes);
}

void writeMasterElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &)
{
    xml.writeEmptyElement(QLatin1String("master"));
    writeAttributeRows<ProductionDocument>(xml, document, kMasterAttributes);
    // The mix goes onto the same element, so this must directly follow the rows: once another
    // element is started, attributes can no longer be added to this one.
    writeMasterAudio(xml, document.audioMix);
}

// Both calls look at the same attribute list, each taking its own names, so their attribute names
// must not clash.
void readMasterElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    readAttributeRows<ProductionDocument>(attributes, context.document, defaultPresetDocument(), kMasterAttributes);
    readMasterAudio(attributes, context.document.audioMix);
}

void writeRecordingElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &)
{
    // With nothing written, the flag is not set by the reader either, and applyPresetDocument then
    // leaves the live recording settings alone.
    if (!document.hasRecording)
        return;
    xml.writeEmptyElement(QLatin1String("recording"));
    writeAttributeRows<ProductionDocument>(xml, document, kRecordingAttributes);
}

void readRecordingElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    // The element's mere presence sets the flag. Even one without attributes therefore replaces
    // the live recording settings on loading, with the default document's values.
    context.document.hasRecording = true;
    readAttributeRows<ProductionDocument>(attributes, context.document, defaultPresetDocument(), kRecordingAttributes);
}

void writeShortcutsElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &)
{
    xml.writeStartElement(QLatin1String("shortcuts"));
    for (const Shortcut &shortcut : document.shortcuts) {
        xml.writeEmptyElement(QLatin1String("shortcut"));
        writeAttributeRows<Shortcut>(xml, shortcut, kShortcutAttributes);
    }
    xml.writeEndElement();
}

void readShortcutElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    static const Shortcut defaults;
    Shortcut shortcut;
    readAttributeRows<Shortcut>(attributes, shortcut, defaults, kShortcutAttributes);
    // A shortcut needs both a key and a function; one that lacks either is skipped, and the rest
    // of the file is still read.
    if (shortcut.key.isEmpty() || shortcut.function.isEmpty())
        return;
    // Marks it as belonging to the production, so it is saved with it and removed from the
    // engine's list when another one is loaded.
    shortcut.inPreset = true;
    context.document.shortcuts.append(shortcut);
}

} // namespace kelm::preset
