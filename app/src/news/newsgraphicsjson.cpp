#include "news/newsgraphicsjson.h"

#include "news/newslog.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace kelm::news {
namespace {

bool isNewsLibraryId(const QString &id)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_.-]{1,40}$"));
    return pattern.match(id).hasMatch();
}

QString newsJsonText(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

QJsonObject writeSignWindowJson(const SignWindow &sign)
{
    static const char *const sizes[] = {"16", "8", "custom"};
    QJsonObject object;
    object.insert(QLatin1String("on"), sign.on);
    object.insert(QLatin1String("input"), sign.input.isNull() ? QString() : sign.input.toString(QUuid::WithoutBraces));
    object.insert(QLatin1String("size"), QLatin1String(sizes[sign.size >= 0 && sign.size <= 2 ? sign.size : 0]));
    object.insert(QLatin1String("shape"), sign.shape == 1 ? QLatin1String("circle") : QLatin1String("rect"));
    object.insert(QLatin1String("mode"), sign.mode == 1 ? QLatin1String("above") : QLatin1String("shrink"));
    if (sign.rect.isValid())
        object.insert(QLatin1String("rect"),
                      QJsonArray{sign.rect.x(), sign.rect.y(), sign.rect.width(), sign.rect.height()});
    return object;
}

} // namespace

QJsonObject writeNewsGraphicsConfig(const NewsGraphicsConfig &config, bool withLibraries)
{
    QJsonObject theme;
    theme.insert(QLatin1String("id"), config.theme);
    theme.insert(QLatin1String("accent"), config.accent.isValid() ? config.accent.name(QColor::HexRgb).toUpper()
                                                                  : QString());
    QJsonObject object;
    object.insert(QLatin1String("theme"), theme);
    object.insert(QLatin1String("safeProfile"),
                  config.safeProfile == 1 ? QLatin1String("broadcast") : QLatin1String("online"));
    object.insert(QLatin1String("sign"), writeSignWindowJson(config.sign));
    object.insert(QLatin1String("typography"), config.typography);
    object.insert(QLatin1String("warnNoSource"), config.warnNoSource);
    if (withLibraries) {
        QJsonArray people;
        for (const PersonEntry &person : config.people)
            people.append(writePerson(person, true));
        QJsonArray outlets;
        for (const OutletEntry &outlet : config.outlets)
            outlets.append(writeOutlet(outlet, true));
        object.insert(QLatin1String("people"), people);
        object.insert(QLatin1String("outlets"), outlets);
    }
    return object;
}

QJsonObject writePerson(const PersonEntry &person, bool inlineData)
{
    QJsonObject object;
    object.insert(QLatin1String("id"), person.id);
    object.insert(QLatin1String("name"), person.name);
    object.insert(QLatin1String("affiliation"), person.affiliation);
    object.insert(QLatin1String("title"), person.title);
    object.insert(QLatin1String("display"), person.display);
    object.insert(QLatin1String("shortDisplay"), person.shortDisplay);
    if (inlineData && !person.photo.isEmpty())
        object.insert(QLatin1String("photoData"), QString::fromLatin1(person.photo.toBase64()));
    object.insert(QLatin1String("focus"), QJsonArray{person.focus.x(), person.focus.y()});
    object.insert(QLatin1String("vocab"), QJsonArray::fromStringList(person.vocab));
    object.insert(QLatin1String("sns"), person.sns);
    object.insert(QLatin1String("snsPlatform"), person.snsPlatform);
    object.insert(QLatin1String("snsAccount"), person.snsAccount);
    object.insert(QLatin1String("snsHandle"), person.snsHandle);
    object.insert(QLatin1String("snsVerified"), person.snsVerified);
    object.insert(QLatin1String("snsPosted"), person.snsPosted);
    return object;
}

QJsonObject writeOutlet(const OutletEntry &outlet, bool inlineData)
{
    QJsonObject object;
    object.insert(QLatin1String("id"), outlet.id);
    object.insert(QLatin1String("name"), outlet.name);
    object.insert(QLatin1String("shortName"), outlet.shortName);
    if (inlineData && !outlet.logo.isEmpty())
        object.insert(QLatin1String("logoData"), QString::fromLatin1(outlet.logo.toBase64()));
    object.insert(QLatin1String("shape"), outlet.shape == 1 ? 1 : 0);
    return object;
}

QList<PersonEntry> readPeopleLibrary(const QJsonArray &array)
{
    QList<PersonEntry> people;
    for (const QJsonValue &value : array) {
        if (people.size() >= kMaxNewsPeople) {
            qCWarning(lcNews, "News people list: only the first %d people are read", kMaxNewsPeople);
            break;
        }
        const QJsonObject o = value.toObject();
        PersonEntry person;
        person.id = newsJsonText(o, "id");
        if (!isNewsLibraryId(person.id))
            continue;
        person.name = newsJsonText(o, "name");
        person.affiliation = newsJsonText(o, "affiliation");
        person.title = newsJsonText(o, "title");
        if (o.contains(QLatin1String("display")))
            person.display = newsJsonText(o, "display");
        person.shortDisplay = newsJsonText(o, "shortDisplay");
        person.photo = QByteArray::fromBase64(newsJsonText(o, "photoData").toLatin1());
        const QJsonArray focus = o.value(QLatin1String("focus")).toArray();
        if (focus.size() == 2)
            person.focus = QPointF(focus.at(0).toDouble(), focus.at(1).toDouble());
        for (const QJsonValue &word : o.value(QLatin1String("vocab")).toArray())
            person.vocab.append(word.toString());
        person.sns = newsJsonText(o, "sns");
        person.snsPlatform = newsJsonText(o, "snsPlatform");
        person.snsAccount = newsJsonText(o, "snsAccount");
        person.snsHandle = newsJsonText(o, "snsHandle");
        person.snsVerified = o.value(QLatin1String("snsVerified")).toBool(false);
        person.snsPosted = newsJsonText(o, "snsPosted");
        people.append(person);
    }
    return people;
}

QList<OutletEntry> readOutletLibrary(const QJsonArray &array)
{
    QList<OutletEntry> outlets;
    for (const QJsonValue &value : array) {
        if (outlets.size() >= kMaxNewsOutlets) {
            qCWarning(lcNews, "News outlet list: only the first %d outlets are read", kMaxNewsOutlets);
            break;
        }
        const QJsonObject o = value.toObject();
        OutletEntry outlet;
        outlet.id = newsJsonText(o, "id");
        if (!isNewsLibraryId(outlet.id))
            continue;
        outlet.name = newsJsonText(o, "name");
        outlet.shortName = newsJsonText(o, "shortName");
        outlet.logo = QByteArray::fromBase64(newsJsonText(o, "logoData").toLatin1());
        outlet.shape = o.value(QLatin1String("shape")).toInt(0) == 1 ? 1 : 0;
        outlets.append(outlet);
    }
    return outlets;
}

bool readJsonObjectValue(const QString &value, QJsonObject *object, QString *error)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(value.toUtf8(), &parse);
    if (!document.isObject()) {
        const QString reason =
            parse.error != QJsonParseError::NoError ? parse.errorString() : QStringLiteral("not an object");
        *error = QStringLiteral("Value must be a JSON object (%1).").arg(reason);
        return false;
    }
    *object = document.object();
    return true;
}

} // namespace kelm::news
