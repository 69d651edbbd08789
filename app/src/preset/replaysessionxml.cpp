/*
 * Converts a replay session configuration to and from a "session" element. The session's own
 * values are attributes driven by one table for both directions, while cameras and transitions are
 * empty child elements told apart by a number or a role. Writing puts out the attributes, then
 * each camera slot, then each transition. Reading takes the attributes while the reader is still
 * on the start tag, then walks the children to the session's end tag. Values out of range are
 * clamped, replaced by a default or dropped along the way.
 */
#include "preset/replaysessionxml.h"
#include "preset/attributetable.h"

#include <algorithm>
#include <array>

namespace kelm::replay {
namespace {

using preset::AttributeRow;
using preset::CustomMember;
using preset::PathMember;

void writeSessionResolution(QXmlStreamWriter &xml, const char *name, const ReplaySessionConfig &c)
{
    xml.writeAttribute(QLatin1String(name),
                       QStringLiteral("%1x%2").arg(c.resolution.width()).arg(c.resolution.height()));
}
// Both sides must be positive, otherwise the whole default size is used: a width of 1920 with a
// height of 0 does not keep the 1920.
void readSessionResolution(const QXmlStreamAttributes &a, const char *name, ReplaySessionConfig &c,
                           const ReplaySessionConfig &defaults)
{
    const QSize size = preset::readSizeAttribute(a, name, defaults.resolution);
    c.resolution = size.width() > 0 && size.height() > 0 ? size : defaults.resolution;
}

const std::array<AttributeRow<ReplaySessionConfig>, 9> kSessionAttributes{{
    {"folder", PathMember<ReplaySessionConfig>{&ReplaySessionConfig::folder}},
    {"resolution", CustomMember<ReplaySessionConfig>{writeSessionResolution, readSessionResolution}},
    {"frameRate", &ReplaySessionConfig::frameRate},
    {"quality", &ReplaySessionConfig::quality},
    {"autoDelete", &ReplaySessionConfig::autoDelete},
    {"bufferSec", &ReplaySessionConfig::bufferSec},
    {"audioSource", &ReplaySessionConfig::audioSource},
    {"masterChannels", &ReplaySessionConfig::masterChannels},
    {"matchSpeed", &ReplaySessionConfig::matchSpeed},
}};

// Ties the role text in the XML to the transition member it stands for, so the writer and the
// reader cannot disagree about the pairing.
struct SessionTransitionRole
{
    const char *role;
    ReplayTransition ReplaySessionConfig::*member;
};

constexpr std::array<SessionTransitionRole, 3> kSessionTransitions{{
    {"in", &ReplaySessionConfig::inTransition},
    {"out", &ReplaySessionConfig::outTransition},
    {"event", &ReplaySessionConfig::eventTransition},
}};

// Camera numbers start at 1 in the XML and at 0 in the arrays, so number 3 fills index 2. A
// missing number reads as 0 and the element is ignored; a repeated number replaces the earlier
// entry.
void readSessionCamera(const QXmlStreamAttributes &a, ReplaySessionConfig &config)
{
    const int number = preset::readIntAttribute(a, "number", 0);
    if (number < 1 || number > replayCameraCount)
        return;
    ReplayCameraSource camera;
    const int kind = preset::readIntAttribute(a, "kind", 0);
    // The range is checked before the cast, so the enum never holds a number outside None to
    // Clips. This relies on those two staying the lowest and highest kinds.
    camera.kind = kind >= ReplayCameraSource::None && kind <= ReplayCameraSource::Clips
                      ? ReplayCameraSource::Kind(kind)
                      : ReplayCameraSource::None;
    camera.input = preset::readKeyAttribute(a, "input", QUuid());
    // Outputs run from 1 to 4: 0 becomes 1 and 9 becomes 4.
    camera.output = std::clamp(preset::readIntAttribute(a, "output", 1), 1, 4);
    config.cameras[size_t(number - 1)] = camera;
    config.storage[size_t(number - 1)] = preset::readPathAttribute(a, "storage", QString());
}

void readSessionTransition(const QXmlStreamAttributes &a, ReplaySessionConfig &config)
{
    const QString role = preset::readStringAttribute(a, "role", QString());
    for (const SessionTransitionRole &row : kSessionTransitions) {
        // An unknown role matches no row and changes nothing.
        if (role != QLatin1String(row.role))
            continue;
        ReplayTransition &transition = config.*(row.member);
        const ReplayTransition defaults;
        transition.effect = preset::readStringAttribute(a, "effect", defaults.effect);
        // A missing duration takes the default, and a negative one becomes 0.
        transition.durationMs = std::max(preset::readIntAttribute(a, "duration", defaults.durationMs), 0);
    }
}

} // namespace

void writeSessionConfigXml(QXmlStreamWriter &xml, const ReplaySessionConfig &config)
{
    xml.writeStartElement(QLatin1String("session"));
    preset::writeAttributeRows<ReplaySessionConfig>(xml, config, kSessionAttributes);
    // Each slot is written, even one without a source, because its storage path is kept here as
    // well.
    for (int i = 0; i < replayCameraCount; ++i) {
        const ReplayCameraSource &camera = config.cameras[size_t(i)];
        xml.writeEmptyElement(QLatin1String("camera"));
        preset::writeIntAttribute(xml, "number", i + 1);
        preset::writeIntAttribute(xml, "kind", camera.kind);
        // A null key is left out; the reader falls back to a null key when the attribute is
        // missing, so the round trip holds.
        if (!camera.input.isNull())
            preset::writeKeyAttribute(xml, "input", camera.input);
        preset::writeIntAttribute(xml, "output", camera.output);
        preset::writePathAttribute(xml, "storage", config.storage[size_t(i)]);
    }
    for (const SessionTransitionRole &row : kSessionTransitions) {
        const ReplayTransition &transition = config.*(row.member);
        xml.writeEmptyElement(QLatin1String("transition"));
        xml.writeAttribute(QLatin1String("role"), QLatin1String(row.role));
        preset::writeStringAttribute(xml, "effect", transition.effect);
        preset::writeIntAttribute(xml, "duration", transition.durationMs);
    }
    xml.writeEndElement();
}

void readSessionConfigXml(QXmlStreamReader &xml, ReplaySessionConfig &config)
{
    static const ReplaySessionConfig defaults;
    // Must run before the first readNext, since the attributes belong to the current start tag.
    preset::readAttributeRows<ReplaySessionConfig>(xml.attributes(), config, defaults, kSessionAttributes);
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // A camera's start tag raises depth from 0 to 1 and its end tag brings it back to 0,
            // so only the session's own end tag is met at 0.
            if (depth-- == 0)
                return;
        } else if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (xml.name() == QLatin1String("camera"))
                readSessionCamera(xml.attributes(), config);
            else if (xml.name() == QLatin1String("transition"))
                readSessionTransition(xml.attributes(), config);
        }
    }
}

} // namespace kelm::replay
