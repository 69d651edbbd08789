/*
 * Stores a replay session configuration as one XML element and reads it back. The writer puts the
 * single values in attributes and then adds one camera child per replay camera. The reader expects
 * to stand on the element's start, takes the attributes first and then moves through the children
 * to the matching end, changing the caller's configuration in place. Both directions share one
 * table for the transitions, so their attribute names cannot drift apart, while a second table
 * gives the reader the check for values that come from a fixed list.
 */
#include "replay/sessionconfigxml.h"

#include "core/presetvalues.h"
#include "core/vocabulary.h"
#include "replay/sessionconfig.h"

#include <QDir>

namespace kelm::replay {

namespace {

struct SessionXmlTransition
{
    const char *attribute;
    ReplayTransition ReplaySessionConfig::*member;
};

constexpr SessionXmlTransition kSessionXmlTransitions[] = {
    {"inTransition", &ReplaySessionConfig::inTransition},
    {"outTransition", &ReplaySessionConfig::outTransition},
    {"eventTransition", &ReplaySessionConfig::eventTransition},
};

struct SessionXmlListValue
{
    const char *attribute;
    QString ReplaySessionConfig::*member;
    // Returns the list's spelling, or empty text for no match; the reader takes empty as the sign
    // to keep the old value.
    QString (*canonical)(const QString &);
};

// Binds the quality list to matchChoice so that the check fits the one-argument function pointer
// of the table.
QString sessionXmlQuality(const QString &text)
{
    return matchChoice(qualityNames(), text);
}

// Each is left unchanged when its value is not one of the list's.
const SessionXmlListValue kSessionXmlListValues[] = {
    {"frameRate", &ReplaySessionConfig::frameRate, canonicalFrameRate},
    {"quality", &ReplaySessionConfig::quality, sessionXmlQuality},
    {"audioSource", &ReplaySessionConfig::audioSource, canonicalAudioSource},
    {"masterChannels", &ReplaySessionConfig::masterChannels, canonicalMasterChannels},
};

QString sessionXmlBool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Skips a camera whose number is missing, not numeric or outside 1 to replayCameraCount, because
// number - 1 indexes both arrays; number 3 fills slot 2. A missing storage attribute stores an
// empty path, which is what the writer's omission stands for.
void readSessionXmlCamera(const QXmlStreamAttributes &attributes, ReplaySessionConfig &config)
{
    bool ok = false;
    const int number = attributes.value(QLatin1String("number")).toInt(&ok);
    if (!ok || number < 1 || number > replayCameraCount)
        return;
    config.cameras[size_t(number - 1)] = parseCameraSource(attributes.value(QLatin1String("source")).toString());
    config.storage[size_t(number - 1)] = QDir::fromNativeSeparators(attributes.value(QLatin1String("storage")).toString());
}

} // namespace

void writeSessionConfigXml(QXmlStreamWriter &xml, const ReplaySessionConfig &config)
{
    xml.writeStartElement(QLatin1String("session"));
    xml.writeAttribute(QLatin1String("folder"), preset::xmlSafeText(QDir::toNativeSeparators(config.folder)));
    xml.writeAttribute(QLatin1String("resolution"),
                       QStringLiteral("%1x%2").arg(config.resolution.width()).arg(config.resolution.height()));
    xml.writeAttribute(QLatin1String("frameRate"), config.frameRate);
    xml.writeAttribute(QLatin1String("quality"), config.quality);
    xml.writeAttribute(QLatin1String("autoDelete"), sessionXmlBool(config.autoDelete));
    xml.writeAttribute(QLatin1String("buffer"), QString::number(config.bufferSec));
    xml.writeAttribute(QLatin1String("audioSource"), config.audioSource);
    xml.writeAttribute(QLatin1String("masterChannels"), config.masterChannels);
    for (const SessionXmlTransition &row : kSessionXmlTransitions)
        xml.writeAttribute(QLatin1String(row.attribute), transitionText(config.*(row.member)));
    xml.writeAttribute(QLatin1String("matchSpeed"), sessionXmlBool(config.matchSpeed));
    for (int n = 1; n <= replayCameraCount; ++n) {
        xml.writeEmptyElement(QLatin1String("camera"));
        xml.writeAttribute(QLatin1String("number"), QString::number(n));
        xml.writeAttribute(QLatin1String("source"), cameraSourceText(config.cameras[size_t(n - 1)]));
        const QString &storage = config.storage[size_t(n - 1)];
        if (!storage.isEmpty())
            xml.writeAttribute(QLatin1String("storage"), preset::xmlSafeText(QDir::toNativeSeparators(storage)));
    }
    xml.writeEndElement();
}

void readSessionConfigXml(QXmlStreamReader &xml, ReplaySessionConfig &config)
{
    // The name and attributes are copied because the reader's own change with each readNext below.
    const QString element = xml.name().toString();
    const QXmlStreamAttributes attributes = xml.attributes();
    const auto text = [&attributes](const char *name) { return attributes.value(QLatin1String(name)).toString(); };
    const auto isTrue = [&text](const char *name) {
        return text(name).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    };

    config.folder = QDir::fromNativeSeparators(text("folder"));
    // The size changes as a pair or not at all: 1280x720 is taken, while 1280, 1280x and 0x720
    // leave the old resolution.
    const QStringList size = text("resolution").split(QLatin1Char('x'));
    if (size.size() == 2) {
        bool okW = false;
        bool okH = false;
        const int w = size.at(0).toInt(&okW);
        const int h = size.at(1).toInt(&okH);
        if (okW && okH && w > 0 && h > 0)
            config.resolution = QSize(w, h);
    }
    for (const SessionXmlListValue &row : kSessionXmlListValues) {
        const QString canonical = row.canonical(text(row.attribute));
        if (!canonical.isEmpty())
            config.*(row.member) = canonical;
    }
    // A missing attribute reads as false, as does any text other than True in some case.
    config.autoDelete = isTrue("autoDelete");
    config.matchSpeed = isTrue("matchSpeed");
    bool ok = false;
    const int seconds = text("buffer").toInt(&ok);
    // A missing attribute or text that is no number gives 1; numbers are clamped, so 0 becomes 1
    // and 12 becomes 8.
    config.bufferSec = ok ? qBound(1, seconds, 8) : 1;
    for (const SessionXmlTransition &row : kSessionXmlTransitions)
        readTransitionAttribute(attributes, QLatin1String(row.attribute), config.*(row.member));

    // Runs on to the session's own end tag so that the caller can continue after it. Bad or
    // cut-off XML also stops the loop, since atEnd is true after an error; what was read until
    // then stays in config.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == element)
            return;
        if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("camera"))
            readSessionXmlCamera(xml.attributes(), config);
    }
}

} // namespace kelm::replay
