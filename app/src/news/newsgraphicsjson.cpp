/*
 * Writes a news graphics configuration as JSON in the forms its readers take, and parses a text
 * value into an object for callers that expect one. Choices stored as numbers are written as
 * words, with a fallback word for a value out of range.
 */
#include "news/newsgraphicsjson.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace kelm::news {
namespace {

QJsonObject writeSignWindowJson(const SignWindow &sign)
{
    // Indexed by sign.size, so the order is fixed: 2 is custom, and an out-of-range size such as 5
    // is written as "16".
    static const char *const sizes[] = {"16", "8", "custom"};
    QJsonObject object;
    object.insert(QLatin1String("on"), sign.on);
    // A null id becomes empty text, which readSignWindow turns back into a null id.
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
    // The RGB form carries no alpha. The empty text for an invalid accent reads back as no accent.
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

bool readJsonObjectValue(const QString &value, QJsonObject *object, QString *error)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(value.toUtf8(), &parse);
    if (!document.isObject()) {
        // Text that does not parse gives the parser's reason; "[1]" parses but is an array, so it
        // gives "not an object". error is written without a test and must not be null.
        const QString reason =
            parse.error != QJsonParseError::NoError ? parse.errorString() : QStringLiteral("not an object");
        *error = QStringLiteral("Value must be a JSON object (%1).").arg(reason);
        return false;
    }
    *object = document.object();
    return true;
}

} // namespace kelm::news
