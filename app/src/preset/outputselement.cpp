// What the outputs show and the outputs configuration, in one "outputs" element. The config
// is carried as its JSON text without stream keys, passwords and passphrases.
#include "core/streamservices.h"
#include "preset/presetsections.h"
#include "core/presetvalues.h"

#include <algorithm>

namespace kelm::preset {
namespace {

constexpr int kOutputRouteSlots = 4; // then the fullscreen outputs

// Reads one route into its slot. Kind and number pick the slot: output 3 goes to slot 2, and
// fullscreen 2 to slot 4 + 2 - 1 = 5. A kind other than "fullscreen" counts as an output. A number
// out of range leaves the slot at -1 and the route is dropped, which keeps the array index within
// bounds.
void readOutputRoute(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    const int number = readIntAttribute(attributes, "number", 0);
    const bool fullscreen = readStringAttribute(attributes, "kind", QString()) == QLatin1String("fullscreen");
    OutputRoute route;
    OutputTargetKind source = OutputTargetKind::Output;
    // A source that does not parse leaves the route's default source in place.
    if (parseOutputTarget(readStringAttribute(attributes, "source", QString()), &source))
        route.source = int(source);
    route.input = readKeyAttribute(attributes, "input", QUuid());
    route.mix = std::max(readIntAttribute(attributes, "mix", 1), 1);
    bool overlaysOk = false;
    const quint32 overlays = readStringAttribute(attributes, "overlays", QString()).toUInt(&overlaysOk, 10);
    // The mask is a decimal number. Missing or unreadable text turns on all channels, while "0" is
    // a valid number and turns on none. Bits outside the known channels are cleared.
    route.overlays = overlaysOk ? (overlays & allOverlayChannels) : allOverlayChannels;

    // Set even when the number below proves out of range; the remaining slots then keep their
    // defaults.
    context.document.hasRoutes = true;
    int slot = -1;
    if (fullscreen && number >= 1 && number <= outputRouteCount - kOutputRouteSlots)
        slot = kOutputRouteSlots + number - 1;
    else if (!fullscreen && number >= 1 && number <= kOutputRouteSlots)
        slot = number - 1;
    if (slot >= 0)
        context.document.routes[size_t(slot)] = route;
}

} // namespace

// Writes a route for every slot, default ones included, and counts each kind from 1: slot 3 is
// output 4, slot 4 is fullscreen 1. readOutputRoute does the reverse sum, so the two must change
// together.
void writeOutputsElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &)
{
    if (!document.hasRoutes && !document.hasOutputsConfig)
        return;
    xml.writeStartElement(QLatin1String("outputs"));
    if (document.hasRoutes) {
        for (int slot = 0; slot < outputRouteCount; ++slot) {
            const OutputRoute &route = document.routes[size_t(slot)];
            const bool fullscreen = slot >= kOutputRouteSlots;
            xml.writeEmptyElement(QLatin1String("route"));
            xml.writeAttribute(QLatin1String("kind"),
                               fullscreen ? QLatin1String("fullscreen") : QLatin1String("output"));
            writeIntAttribute(xml, "number", fullscreen ? slot - kOutputRouteSlots + 1 : slot + 1);
            writeStringAttribute(xml, "source", outputTargetName(route.source));
            if (!route.input.isNull())
                writeKeyAttribute(xml, "input", route.input);
            writeIntAttribute(xml, "mix", route.mix);
            writeIntAttribute(xml, "overlays", route.overlays);
        }
    }
    if (document.hasOutputsConfig) {
        // toJson leaves every secret member empty.
        xml.writeTextElement(QLatin1String("config"), xmlSafeText(document.outputsConfig.toJson()));
    }
    xml.writeEndElement();
}

// Counts the open children in depth. A route or unknown child adds one and its end tag takes it
// off, so the end tag met at depth 0 closes "outputs" itself. "config" is not counted, because
// readElementText already consumes its end tag.
void readOutputsElement(ReadContext &context, const QXmlStreamAttributes &)
{
    QXmlStreamReader &xml = context.xml;
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (depth == 0)
                return;
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("route")) {
                readOutputRoute(context, xml.attributes());
                ++depth;
            } else if (xml.name() == QLatin1String("config")) {
                // A child element inside the text is an XML error and ends the whole read.
                const QString json = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
                // The text is incomplete after an error, so neither the config nor its flag is
                // set.
                if (xml.hasError())
                    return;
                context.document.outputsConfig = OutputsConfig::fromJson(json);
                context.document.hasOutputsConfig = true;
            } else {
                ++depth;
            }
        }
    }
}

} // namespace kelm::preset
