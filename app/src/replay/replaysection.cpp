/*
 * Carries the replay settings a production keeps between the live ReplayState, a plain
 * StoredReplay and the "replay" XML element. storedReplayOf supplies what writeReplaySection
 * writes, and what readReplaySection returns goes back through applyStoredReplay, which leaves the
 * rest of the live state alone.
 */
#include "replay/replaysection.h"
#include "core/presetvalues.h"
#include "replay/sessionconfigxml.h"

#include <algorithm>

namespace kelm::replay {
namespace {

// The index here is also the index into StoredReplay::cameras, so both need the same length and
// order.
constexpr std::array<const char *, 4> kCameraAttributes{"cameraA", "cameraB", "cameraC", "cameraD"};

} // namespace

StoredReplay storedReplayOf(const ReplayState &replay)
{
    StoredReplay stored;
    stored.session = replay.session;
    stored.channelMode = replay.channelMode;
    stored.quad = replay.quadMode;
    for (size_t c = 0; c < stored.cameras.size() && c < replay.channels.size(); ++c)
        stored.cameras[c] = replay.channels[c].camera;
    return stored;
}

void applyStoredReplay(const StoredReplay &stored, ReplayState &replay)
{
    replay.session = stored.session;
    replay.channelMode = stored.channelMode;
    replay.quadMode = stored.quad;
    for (size_t c = 0; c < stored.cameras.size() && c < replay.channels.size(); ++c)
        replay.channels[c].camera = stored.cameras[c];
}

void writeReplaySection(QXmlStreamWriter &xml, const StoredReplay &stored)
{
    xml.writeStartElement(QLatin1String("replay"));
    preset::writeStringAttribute(xml, "channelMode", stored.channelMode);
    for (size_t i = 0; i < kCameraAttributes.size(); ++i)
        preset::writeIntAttribute(xml, kCameraAttributes[i], stored.cameras[i]);
    preset::writeBoolAttribute(xml, "quad", stored.quad);
    writeSessionConfigXml(xml, stored.session);
    xml.writeEndElement();
}

StoredReplay readReplaySection(QXmlStreamReader &xml)
{
    StoredReplay stored;
    const QXmlStreamAttributes attributes = xml.attributes();
    const QString mode = preset::readStringAttribute(attributes, "channelMode", QString()).toUpper();
    // Upper-cased first, so "b" reads as "B"; a missing or unknown mode becomes "AB".
    stored.channelMode = mode == QLatin1String("A") || mode == QLatin1String("B") ? mode : QStringLiteral("AB");
    for (size_t i = 0; i < kCameraAttributes.size(); ++i) {
        const QXmlStreamAttribute *found = preset::findAttribute(attributes, kCameraAttributes[i]);
        bool ok = false;
        const int camera = found ? found->value().toInt(&ok, 10) : 0;
        // An unreadable number keeps the channel's default, while a readable one is pulled into
        // range: "0" becomes camera 1.
        if (ok)
            stored.cameras[i] = std::clamp(camera, 1, replayCameraCount);
    }
    stored.quad = preset::readBoolAttribute(attributes, "quad", false);

    // Counts open children other than "session". An end tag met at depth 0 is that of "replay"
    // itself; counting "session", whose end its reader consumes, would carry the loop past it.
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (depth-- == 0)
                break;
        } else if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("session"))
                readSessionConfigXml(xml, stored.session); // consumes its end
            else
                ++depth;
        }
    }
    return stored;
}

} // namespace kelm::replay
