// The quote document: a Quote input's cards, articles and step as the JSON object that the
// production keeps under "quote". Read over a base, so an absent key keeps the base's value;
// written with the keys whose values differ from a fresh quote.
#include "news/inputnewsjson.h"
#include "news/newstheme.h"

#include <QJsonArray>

#include <algorithm>
#include <array>
#include <cmath>

namespace kelm::news {
namespace {

constexpr int kMaxArticles = 50;
constexpr int kMaxRows = 24;
constexpr int kMaxSpeakers = 2;

// The template keys in the order of QuoteTemplate.
constexpr std::array<const char *, quoteTemplateCount> kTemplateKeys{
    "speech",    "speech2",  "article", "sns",    "tablet", "phone",    "headline",  "portrait", "document", "post",
    "photopost", "comments", "chat",    "number", "bars",   "timeline", "factcheck", "versus",   "notice"};
constexpr std::array<const char *, 6> kVerdictKeys{"true", "mostlytrue", "half", "mostlyfalse", "false", "unproven"};

const QLatin1String kRowsMessage("items must be a list of objects (label, value, unit, text, note, side).");

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

QString templateChoices()
{
    QStringList keys;
    for (const char *key : kTemplateKeys)
        keys << QLatin1String(key);
    const QString last = keys.takeLast();
    return keys.join(QLatin1String(", ")) + QLatin1String(" or ") + last;
}

bool parseTemplate(const QString &text, QuoteTemplate *quoteTemplate)
{
    const QString word = text.trimmed().toLower();
    static const std::array<std::pair<const char *, QuoteTemplate>, 4> aliases{{
        {"speech1", QuoteTemplate::Speech},
        {"quote1", QuoteTemplate::Speech},
        {"comment", QuoteTemplate::Comments},
        {"microblog", QuoteTemplate::Post},
    }};
    for (size_t i = 0; i < kTemplateKeys.size(); ++i) {
        if (word == QLatin1String(kTemplateKeys[i])) {
            *quoteTemplate = QuoteTemplate(int(i));
            return true;
        }
    }
    for (const auto &[alias, value] : aliases) {
        if (word == QLatin1String(alias)) {
            *quoteTemplate = value;
            return true;
        }
    }
    return false;
}

// A whole number, else `fallback`.
int wholeNumber(const QJsonValue &value, int fallback)
{
    const double number = value.toDouble(std::nan(""));
    if (!value.isDouble() || !std::isfinite(number) || number != std::floor(number) || std::abs(number) > 1e9)
        return fallback;
    return int(number);
}

// A row field: the text, or a number in printf's general form with six significant digits.
QString rowField(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::asprintf("%g", value.toDouble());
    return QString();
}

bool readRows(const QJsonValue &value, QList<QuoteRow> &rows, QString *error)
{
    if (!value.isArray())
        return fail(error, kRowsMessage);
    const QJsonArray array = value.toArray();
    if (array.size() > kMaxRows)
        return fail(error, QStringLiteral("At most %1 items.").arg(kMaxRows));
    QList<QuoteRow> read;
    for (const QJsonValue &element : array) {
        QuoteRow row;
        if (element.isString()) {
            row.text = element.toString();
        } else if (element.isObject()) {
            const QJsonObject object = element.toObject();
            for (const char *key : {"label", "value", "unit", "text", "note"})
                *row.fieldByKey(QLatin1String(key)) = rowField(object.value(QLatin1String(key)));
            const QJsonValue side = object.value(QLatin1String("side"));
            if (side.isString()) {
                const QString word = side.toString().trimmed().toLower();
                row.side = word == QLatin1String("right") || word == QLatin1String("me") || word == QLatin1String("1")
                                   || word == QStringLiteral("나")
                               ? 1
                               : 0;
            } else {
                row.side = wholeNumber(side, 0) != 0 ? 1 : 0;
            }
        } else {
            return fail(error, kRowsMessage);
        }
        read << row;
    }
    rows = read;
    return true;
}

QJsonObject writeRow(const QuoteRow &row)
{
    QJsonObject object;
    QuoteRow fields = row; // fieldByKey hands out writable fields
    for (const char *key : {"label", "value", "unit", "text", "note"}) {
        const QString text = *fields.fieldByKey(QLatin1String(key));
        if (!text.isEmpty())
            object.insert(QLatin1String(key), text);
    }
    if (row.side != 0)
        object.insert(QLatin1String("side"), 1);
    return object;
}


// The keys of one card, present ones only, over `content`.
bool readContent(const QJsonObject &object, QuoteContent &content, QString *error)
{
    QuoteContent w = content;
    const auto has = [&object](const char *key) { return object.contains(QLatin1String(key)); };
    const auto value = [&object](const char *key) { return object.value(QLatin1String(key)); };
    if (has("template") && !parseTemplate(value("template").toString(), &w.quoteTemplate))
        return fail(error, QStringLiteral("template must be %1.").arg(templateChoices()));
    if (has("backdrop") && !readBackdrop(value("backdrop").toObject(), w.backdrop, w.backdrop, error))
        return false;
    if (has("outlet"))
        w.outlet = value("outlet").toString().trimmed();
    if (has("text"))
        w.text = value("text").toString();
    if (has("items") && !readRows(value("items"), w.items, error))
        return false;
    if (has("verdict") && !parseQuoteVerdict(value("verdict").toString(), &w.verdict))
        return fail(error, QStringLiteral("verdict must be true, mostlytrue, half, mostlyfalse, false or unproven."));
    if (has("imageData") && !readInlinePicture(value("imageData"), "imageData", w.imageData, error))
        return false;
    if (has("photoData") && !readInlinePicture(value("photoData"), "photoData", w.photoData, error))
        return false;
    if (has("animations") && value("animations").isBool())
        w.animations = value("animations").toBool();
    if (has("itemSteps")) {
        const QJsonValue steps = value("itemSteps");
        if (steps.isBool())
            w.itemSteps = steps.toBool() ? 1 : 0;
        else if (steps.isNull() || (steps.isString() && steps.toString().trimmed().toLower() == QLatin1String("auto")))
            w.itemSteps = -1;
        else
            return fail(error, QStringLiteral("itemSteps must be true, false or \"auto\"."));
    }
    if (has("speakers")) {
        const QJsonValue speakers = value("speakers");
        if (!speakers.isArray() || speakers.toArray().size() > kMaxSpeakers)
            return fail(error, QStringLiteral("speakers must be a list of at most 2 objects."));
        const QJsonArray array = speakers.toArray();
        while (w.speakers.size() < kMaxSpeakers)
            w.speakers << QuoteSpeaker();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QJsonObject object = array.at(i).toObject();
            QuoteSpeaker &speaker = w.speakers[i];
            for (const auto &[key, field] : {std::pair{"person", &QuoteSpeaker::person}, {"name", &QuoteSpeaker::name},
                                             {"title", &QuoteSpeaker::title}, {"text", &QuoteSpeaker::text},
                                             {"context", &QuoteSpeaker::context}}) {
                if (object.contains(QLatin1String(key)))
                    speaker.*field = object.value(QLatin1String(key)).toString();
            }
        }
    }
    content = w;
    return true;
}

QJsonObject writeContent(const QuoteContent &content, bool withTemplate)
{
    const QuoteContent fresh;
    QJsonObject object;
    const int index = int(content.quoteTemplate);
    if (withTemplate || content.quoteTemplate != fresh.quoteTemplate)
        object.insert(QLatin1String("template"),
                      QLatin1String(kTemplateKeys[index >= 0 && index < int(kTemplateKeys.size()) ? size_t(index) : 3]));
    if (!content.text.isEmpty())
        object.insert(QLatin1String("text"), content.text);
    if (!content.outlet.isEmpty())
        object.insert(QLatin1String("outlet"), content.outlet);
    if (!(content.backdrop == fresh.backdrop))
        object.insert(QLatin1String("backdrop"), writeBackdrop(content.backdrop, true));
    if (!content.items.isEmpty()) {
        QJsonArray rows;
        for (const QuoteRow &row : content.items)
            rows.append(writeRow(row));
        object.insert(QLatin1String("items"), rows);
    }
    if (content.verdict != fresh.verdict)
        object.insert(QLatin1String("verdict"),
                      QLatin1String(kVerdictKeys[content.verdict >= 0 && content.verdict < 6 ? size_t(content.verdict) : 0]));
    if (!content.imageData.isEmpty())
        object.insert(QLatin1String("imageData"), QString::fromLatin1(content.imageData.toBase64()));
    if (!content.photoData.isEmpty())
        object.insert(QLatin1String("photoData"), QString::fromLatin1(content.photoData.toBase64()));
    if (!content.animations)
        object.insert(QLatin1String("animations"), false);
    if (content.itemSteps != fresh.itemSteps) {
        if (content.itemSteps < 0)
            object.insert(QLatin1String("itemSteps"), QStringLiteral("auto"));
        else
            object.insert(QLatin1String("itemSteps"), content.itemSteps >= 1);
    }
    if (content.speakers != fresh.speakers) {
        QJsonArray speakers;
        for (qsizetype i = 0; i < content.speakers.size() && i < kMaxSpeakers; ++i) {
            const QuoteSpeaker &speaker = content.speakers.at(i);
            QJsonObject written{{QLatin1String("text"), speaker.text}};
            for (const auto &[key, field] : {std::pair{"person", &speaker.person}, {"name", &speaker.name},
                                             {"title", &speaker.title}, {"context", &speaker.context}}) {
                if (!field->isEmpty())
                    written.insert(QLatin1String(key), *field);
            }
            speakers.append(written);
        }
        object.insert(QLatin1String("speakers"), speakers);
    }
    return object;
}

// Productions saved before the stored form carried "newsForm" wrote no template for a speech
// card and no verdict for "true": their cards are read over a card with those two values.
QuoteContent legacyCard()
{
    QuoteContent card;
    card.quoteTemplate = QuoteTemplate::Speech;
    card.verdict = 0;
    return card;
}

bool readQuoteOver(const QJsonObject &object, QuoteSettings &settings, const QuoteSettings &base,
                   const QuoteContent &freshCard, bool legacy, QString *error)
{
    QuoteSettings w = base;
    const bool hasArticles = object.contains(QLatin1String("articles"));
    if (hasArticles || object.contains(QLatin1String("article"))) {
        w.storeCurrentItem();
        if (hasArticles) {
            const QJsonValue value = object.value(QLatin1String("articles"));
            if (!value.isArray())
                return fail(error, QStringLiteral("articles must be a list of quote objects."));
            const QJsonArray array = value.toArray();
            if (array.size() > kMaxArticles)
                return fail(error, QStringLiteral("At most %1 items.").arg(kMaxArticles));
            QList<QuoteContent> items;
            for (const QJsonValue &element : array) {
                QuoteContent item = freshCard;
                if (!readContent(element.toObject(), item, error))
                    return false;
                items << item;
            }
            w.articles = items;
        }
        const int count = int(w.articles.size());
        const int wanted = wholeNumber(object.value(QLatin1String("article")), w.article);
        if (count > 0) {
            const bool keepStep = wanted == w.article && !hasArticles;
            w.article = std::clamp(wanted, 0, count - 1);
            w.current = w.articles.at(w.article);
            if (!keepStep) {
                w.step = 0;
                w.stepAnchor = 0;
                w.stepStage = 0;
            }
        }
    }
    if (!readContent(object, w.current, error))
        return false;
    // The old form kept one animations switch for the whole quote.
    const QJsonValue animations = object.value(QLatin1String("animations"));
    if (legacy && animations.isBool()) {
        for (QuoteContent &card : w.articles)
            card.animations = animations.toBool();
    }
    if (object.contains(QLatin1String("step"))) {
        const QJsonObject step = object.value(QLatin1String("step")).toObject();
        w.stepAnchor = std::max(0, wholeNumber(step.value(QLatin1String("anchor")), 0));
        w.stepStage = std::max(0, wholeNumber(step.value(QLatin1String("stage")), 0));
        w.step = w.stepAnchor + w.stepStage;
    }
    w.storeCurrentItem();
    settings = w;
    return true;
}

} // namespace

bool readQuote(const QJsonObject &object, QuoteSettings &settings, const QuoteSettings &base, QString *error)
{
    return readQuoteOver(object, settings, base, QuoteContent(), false, error);
}

bool readStoredQuote(const QJsonObject &object, QuoteSettings &settings, bool legacy)
{
    QuoteSettings base;
    if (legacy)
        base.current = legacyCard();
    return readQuoteOver(object, settings, base, legacy ? legacyCard() : QuoteContent(), legacy, nullptr);
}

QJsonObject writeQuote(const QuoteSettings &settings)
{
    QJsonObject object = writeContent(settings.current, false);
    if (settings.stepAnchor + settings.stepStage > 0)
        object.insert(QLatin1String("step"), QJsonObject{{QLatin1String("anchor"), settings.stepAnchor},
                                                         {QLatin1String("stage"), settings.stepStage}});
    if (!settings.articles.isEmpty()) {
        QJsonArray articles;
        for (qsizetype i = 0; i < settings.articles.size(); ++i)
            articles.append(writeContent(i == settings.article ? settings.current : settings.articles.at(i), true));
        object.insert(QLatin1String("articles"), articles);
        object.insert(QLatin1String("article"), settings.article);
    }
    return object;
}

} // namespace kelm::news
