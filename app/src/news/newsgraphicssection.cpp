/*
 * Stores a configuration as one XML element whose children each hold compact JSON, and reads it
 * back. Reading starts from the defaults and applies the children one at a time, so a child that
 * is missing, unreadable or refused leaves the rest intact. The version attribute decides how much
 * is taken: a form known here is merged fully, a newer one gives only its libraries.
 */
#include "news/newsgraphicssection.h"
#include "core/presetvalues.h"
#include "news/newsgraphicsfile.h"
#include "news/newsgraphicsjson.h"
#include "news/newslog.h"

#include <QJsonDocument>

namespace kelm::news {
namespace {

// Newer forms than this are not merged; their libraries are still kept.
constexpr int kNewsGraphicsVersion = 1;

// A value that is neither array nor object comes out as "{}".
QString compactNewsJson(const QJsonValue &value)
{
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray())
                                                   : QJsonDocument(value.toObject());
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

void mergeNewsChild(NewsGraphicsConfig &config, QStringView child, const QJsonDocument &json)
{
    // The child is wrapped into the object form that readNewsGraphicsConfig expects. "settings"
    // already has that form, so its keys go in as they are.
    QJsonObject wrapped;
    if (child == QLatin1String("theme") && json.isObject())
        wrapped.insert(QLatin1String("theme"), json.object());
    else if (child == QLatin1String("settings") && json.isObject())
        wrapped = json.object();
    else if (child == QLatin1String("sign") && json.isObject())
        wrapped.insert(QLatin1String("sign"), json.object());
    else if (child == QLatin1String("people") && json.isArray())
        wrapped.insert(QLatin1String("people"), json.array());
    else if (child == QLatin1String("outlets") && json.isArray())
        wrapped.insert(QLatin1String("outlets"), json.array());
    else
        return;
    // Called without an error string: a refused child changes nothing in config, and the next one
    // is still read.
    readNewsGraphicsConfig(wrapped, &config);
}

// A newer form is not understood, but its people and outlets are the user's own data: a
// default configuration without them would lose them at the next save.
void keepNewsLibrary(NewsGraphicsConfig &config, QStringView child, const QJsonDocument &json)
{
    if (!json.isArray())
        return;
    if (child == QLatin1String("people"))
        config.people = readPeopleList(json.array());
    else if (child == QLatin1String("outlets"))
        config.outlets = readOutletList(json.array());
}

} // namespace

void clearUnsavedNewsParts(NewsGraphicsConfig &config)
{
    config.guides = false;
    config.guidePlaceholders.clear();
}

void writeNewsGraphicsSection(QXmlStreamWriter &xml, const NewsGraphicsConfig &config)
{
    // Without the libraries, since people and outlets get elements of their own below.
    const QJsonObject json = writeNewsGraphicsConfig(config, false);
    xml.writeStartElement(QLatin1String("newsGraphics"));
    preset::writeIntAttribute(xml, "version", kNewsGraphicsVersion);
    preset::writeCdataElement(xml, "theme", compactNewsJson(json.value(QLatin1String("theme"))));
    QJsonObject settings;
    for (const char *key : {"safeProfile", "typography", "warnNoSource"})
        settings.insert(QLatin1String(key), json.value(QLatin1String(key)));
    preset::writeCdataElement(xml, "settings", compactNewsJson(settings));
    preset::writeCdataElement(xml, "sign", compactNewsJson(json.value(QLatin1String("sign"))));
    QJsonArray people;
    for (const PersonEntry &person : config.people)
        people.append(writePerson(person, true));
    preset::writeCdataElement(xml, "people", compactNewsJson(people));
    // An empty outlet list has no element, while people are written even as "[]".
    if (!config.outlets.isEmpty()) {
        QJsonArray outlets;
        for (const OutletEntry &outlet : config.outlets)
            outlets.append(writeOutlet(outlet, true));
        preset::writeCdataElement(xml, "outlets", compactNewsJson(outlets));
    }
    xml.writeEndElement();
}

NewsGraphicsConfig readNewsGraphicsSection(QXmlStreamReader &xml)
{
    NewsGraphicsConfig config;
    // xml must stand on the newsGraphics start element. Without a version the fallback 0 counts as
    // a known form.
    const int version = preset::readIntAttribute(xml.attributes(), "version", 0);
    if (version > kNewsGraphicsVersion)
        qCWarning(lcNews, "news graphics version %d is newer than %d: only its people and outlets are read",
                  version, kNewsGraphicsVersion);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            break; // the end of newsGraphics: each child consumed its own end
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString child = xml.name().toString();
        const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
        // Text that is not JSON gives a null document, neither object nor array, so both helpers
        // pass over it.
        const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8());
        if (version <= kNewsGraphicsVersion)
            mergeNewsChild(config, child, json);
        else
            keepNewsLibrary(config, child, json);
    }
    return config;
}

} // namespace kelm::news
