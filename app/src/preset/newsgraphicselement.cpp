// The production's news graphics configuration: compact JSON in CDATA children of one
// "newsGraphics" element at document level.
#include "preset/presetsections.h"
#include "preset/presetlog.h"
#include "preset/presetvalues.h"
#include "news/newsgraphicsjson.h"

#include <QJsonDocument>

namespace kelm::preset {
namespace {

// Newer forms than this are not merged; their libraries are still kept.
constexpr int kNewsGraphicsVersion = 1;

// Turns one section into compact JSON text. A value that is not an array goes through toObject(),
// which gives an empty object for a missing or differently typed value, so an absent key is
// written as {} and stays valid JSON.
QString compactNewsJson(const QJsonValue &value)
{
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray())
                                                   : QJsonDocument(value.toObject());
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

// Feeds one child element into the config by rebuilding the object shape that
// readNewsGraphicsConfig takes. Theme, sign, people and outlets go back under their own key, while
// settings is passed on as it is because its members belong at the top level. An unknown child
// name or JSON of the wrong kind returns early and leaves the config as it was. Text that does not
// parse gives a null document, which is neither object nor array, so it ends the same way.
void mergeNewsChild(news::NewsGraphicsConfig &config, QStringView child, const QJsonDocument &json)
{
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
    news::readNewsGraphicsConfig(wrapped, &config);
}

// A newer form is not understood, but its people and outlets are the user's own data: a
// default configuration without them would lose them at the next save.
void keepNewsLibrary(news::NewsGraphicsConfig &config, QStringView child, const QJsonDocument &json)
{
    // Both libraries are arrays; with anything else the lists already in the config stay.
    if (!json.isArray())
        return;
    if (child == QLatin1String("people"))
        config.people = news::readPeopleLibrary(json.array());
    else if (child == QLatin1String("outlets"))
        config.outlets = news::readOutletLibrary(json.array());
}

} // namespace

void writeCdataElement(QXmlStreamWriter &xml, const char *name, const QString &text)
{
    xml.writeStartElement(QLatin1String(name));
    xml.writeCDATA(xmlSafeText(text)); // splits a "]]>" inside over two sections
    xml.writeEndElement();
}

// Writes nothing without hasNewsGraphics, so a document without the configuration does not gain an
// element. Theme, settings and sign are cut out of the configuration's JSON, while people and
// outlets are built entry by entry from the config itself.
void writeNewsGraphicsElement(QXmlStreamWriter &xml, const PresetDocument &document)
{
    if (!document.hasNewsGraphics)
        return;
    const news::NewsGraphicsConfig &config = document.newsGraphics;
    const QJsonObject json = news::writeNewsGraphicsConfig(config, false);
    xml.writeStartElement(QLatin1String("newsGraphics"));
    writeIntAttribute(xml, "version", kNewsGraphicsVersion);
    writeCdataElement(xml, "theme", compactNewsJson(json.value(QLatin1String("theme"))));
    QJsonObject settings;
    // These keys sit at the top level of the configuration JSON. mergeNewsChild hands the grouped
    // object back unchanged, so a further setting has to be listed here to be saved.
    for (const char *key : {"safeProfile", "typography", "warnNoSource"})
        settings.insert(QLatin1String(key), json.value(QLatin1String(key)));
    writeCdataElement(xml, "settings", compactNewsJson(settings));
    writeCdataElement(xml, "sign", compactNewsJson(json.value(QLatin1String("sign"))));
    QJsonArray people;
    for (const news::PersonEntry &person : config.people)
        people.append(news::writePerson(person, true));
    writeCdataElement(xml, "people", compactNewsJson(people));
    // An empty people list is still written, as [], but an empty outlet list leaves its element
    // out.
    if (!config.outlets.isEmpty()) {
        QJsonArray outlets;
        for (const news::OutletEntry &outlet : config.outlets)
            outlets.append(news::writeOutlet(outlet, true));
        writeCdataElement(xml, "outlets", compactNewsJson(outlets));
    }
    xml.writeEndElement();
}

// Collects the children in a local config and stores it when the loop ends, be it at the end tag
// or after an XML error. The flag is set first, so even an empty element counts as present.
void readNewsGraphicsElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    context.document.hasNewsGraphics = true;
    news::NewsGraphicsConfig config;
    // A missing version reads as 0 and takes the same path as version 1.
    const int version = readIntAttribute(attributes, "version", 0);
    if (version > kNewsGraphicsVersion)
        qCWarning(lcPreset, "news graphics version %d is newer than %d: only its people and outlets are read",
                  version, kNewsGraphicsVersion);
    QXmlStreamReader &xml = context.xml;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            break; // the end of newsGraphics: each child consumed its own end
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString child = xml.name().toString();
        // SkipChildElements drops an element nested in a child instead of raising an XML error,
        // which would end the reading of the whole preset.
        const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
        const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8());
        if (version <= kNewsGraphicsVersion)
            mergeNewsChild(config, child, json);
        else
            keepNewsLibrary(config, child, json);
    }
    context.document.newsGraphics = config;
}

} // namespace kelm::preset
