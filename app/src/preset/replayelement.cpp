// The production's instant-replay set-up: channels in use, cameras of channels A to D, quad
// view, and the session configuration inside.
#include "preset/presetsections.h"
#include "preset/presetvalues.h"
#include "replay/sessionconfigxml.h"

#include <algorithm>
#include <array>

namespace kelm::preset {
namespace {

constexpr std::array<const char *, 4> kReplayCameraAttributes{"cameraA", "cameraB", "cameraC", "cameraD"};

} // namespace

void writeReplayElement(QXmlStreamWriter &xml, const PresetDocument &document)
{
    // Without replay settings no element is written at all, so presence of the element is what
    // tells the reader that the production has them.
    if (!document.hasReplay)
        return;
    xml.writeStartElement(QLatin1String("replay"));
    writeStringAttribute(xml, "channelMode", document.replayChannelMode);
    for (size_t i = 0; i < kReplayCameraAttributes.size(); ++i)
        writeIntAttribute(xml, kReplayCameraAttributes[i], document.replayCameras[i]);
    writeBoolAttribute(xml, "quad", document.replayQuad);
    replay::writeSessionConfigXml(xml, document.replaySession);
    xml.writeEndElement();
}

// Starts on the opening tag of the replay element and returns on its matching end tag, so the
// caller carries on with the next sibling.
void readReplayElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    PresetDocument &document = context.document;
    const QString mode = readStringAttribute(attributes, "channelMode", QString()).toUpper();
    // Anything but A or B, including a missing attribute, becomes AB; a lower-case "b" counts as B
    // because the text is upper-cased first.
    document.replayChannelMode = mode == QLatin1String("A") || mode == QLatin1String("B")
                                     ? mode
                                     : QStringLiteral("AB");
    for (size_t i = 0; i < kReplayCameraAttributes.size(); ++i) {
        const QXmlStreamAttribute *found = findAttribute(attributes, kReplayCameraAttributes[i]);
        bool ok = false;
        const int camera = found ? found->value().toInt(&ok, 10) : 0;
        // An absent or non-numeric attribute leaves the camera as the document held it. A number
        // is forced into range, so 0 becomes 1.
        if (ok)
            document.replayCameras[i] = std::clamp(camera, 1, replayCameraCount);
    }
    document.replayQuad = readBoolAttribute(attributes, "quad", false);
    document.hasReplay = true;

    QXmlStreamReader &xml = context.xml;
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // The test uses the depth before the decrement: an end tag met at depth 0 is the
            // replay element's own.
            if (depth-- == 0)
                return;
        } else if (token == QXmlStreamReader::StartElement) {
            // The session reader stops on the session's end tag, so depth must not rise here;
            // otherwise the replay end would be taken for a child's and the loop would run on into
            // the elements after it.
            if (xml.name() == QLatin1String("session"))
                replay::readSessionConfigXml(xml, document.replaySession); // consumes its end
            else
                ++depth;
        }
    }
}

} // namespace kelm::preset
