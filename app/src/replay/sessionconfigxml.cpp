#include "replay/sessionconfigxml.h"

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
    const QStringList &(*names)();
};

const SessionXmlListValue kSessionXmlListValues[] = {
    {"frameRate", &ReplaySessionConfig::frameRate, frameRateNames},
    {"quality", &ReplaySessionConfig::quality, qualityNames},
    {"audioSource", &ReplaySessionConfig::audioSource, audioSourceNames},
    {"masterChannels", &ReplaySessionConfig::masterChannels, masterChannelSetNames},
};

QString sessionXmlBool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

void readSessionXmlTransition(const QString &text, ReplayTransition &transition)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return;
    const QString effect = canonicalTransitionEffect(text.left(comma).trimmed());
    bool ok = false;
    const int duration = text.mid(comma + 1).trimmed().toInt(&ok);
    if (!effect.isEmpty() && ok && duration >= 0)
        transition = ReplayTransition{effect, duration};
}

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
    xml.writeAttribute(QLatin1String("folder"), QDir::toNativeSeparators(config.folder));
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
            xml.writeAttribute(QLatin1String("storage"), QDir::toNativeSeparators(storage));
    }
    xml.writeEndElement();
}

void readSessionConfigXml(QXmlStreamReader &xml, ReplaySessionConfig &config)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    const auto text = [&attributes](const char *name) { return attributes.value(QLatin1String(name)).toString(); };
    const auto has = [&attributes](const char *name) { return attributes.hasAttribute(QLatin1String(name)); };

    if (has("folder"))
        config.folder = QDir::fromNativeSeparators(text("folder"));
    if (has("resolution")) {
        const QString value = text("resolution");
        bool okW = false;
        bool okH = false;
        const int w = value.section(QLatin1Char('x'), 0, 0).toInt(&okW);
        const int h = value.section(QLatin1Char('x'), 1).toInt(&okH);
        if (okW && okH && w > 0 && h > 0)
            config.resolution = QSize(w, h);
    }
    for (const SessionXmlListValue &row : kSessionXmlListValues) {
        if (row.names().contains(text(row.attribute)))
            config.*(row.member) = text(row.attribute);
    }
    if (has("autoDelete"))
        config.autoDelete = text("autoDelete").compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    if (has("matchSpeed"))
        config.matchSpeed = text("matchSpeed").compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    if (has("buffer")) {
        bool ok = false;
        const int seconds = text("buffer").trimmed().toInt(&ok);
        config.bufferSec = qBound(1, ok ? seconds : 1, 8);
    }
    for (const SessionXmlTransition &row : kSessionXmlTransitions) {
        if (has(row.attribute))
            readSessionXmlTransition(text(row.attribute), config.*(row.member));
    }

    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (depth-- == 0)
                return;
        } else if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (xml.name() == QLatin1String("camera"))
                readSessionXmlCamera(xml.attributes(), config);
        }
    }
}

} // namespace kelm::replay
