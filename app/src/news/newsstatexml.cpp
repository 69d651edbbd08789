// The news graphics of the state document: the newsGraphics element of an input and the
// production's newsGraphics element.
//
// The input record keeps a quote's step counters and nothing of a news bar yet; every other
// value is written as a fresh record of its kind holds it.
#include "news/newsstatexml.h"
#include "news/newsstatecredit.h"

#include "core/engine.h"
#include "core/presetvalues.h"
#include "core/xmlescape.h"

#include <QDate>
#include <array>

namespace kelm {

namespace {

const news::PersonEntry *newsFindPerson(const news::NewsGraphicsConfig &config, const QString &id)
{
    if (id.isEmpty())
        return nullptr;
    for (const news::PersonEntry &person : config.people) {
        if (person.id == id)
            return &person;
    }
    return nullptr;
}

QString newsKeyOf(const char *const *keys, int count, int value)
{
    return QLatin1String(keys[value >= 0 && value < count ? value : 0]);
}

// The values of a quote card the document reads, with a fresh card's values where the input
// record keeps none.
struct NewsQuoteView
{
    int templateKind = 3; // sns
    bool autoAdvance = false;
    bool overflow = false;
    int size = 0;         // auto, basic, full
    bool backgroundOff = false;
    int backdropKind = 0; // theme
    int headlineWidth = 0;
    int headlineVAlign = 0;
    int verdict = 5;
};

constexpr const char *kQuoteTemplateKeys[] = {
    "speech", "speech2", "article", "sns",    "tablet", "phone",    "headline", "portrait", "document", "post",
    "photopost", "comments", "chat", "number", "bars", "timeline", "factcheck", "versus", "notice"};
constexpr int kQuoteTemplateCount = int(std::size(kQuoteTemplateKeys));
constexpr int kQuoteTemplatePortrait = 7;
constexpr int kQuoteTemplateNotice = 18;
constexpr int kQuoteTemplateFactCheck = 16;
constexpr int kQuoteTemplatePhotoPost = 10;

QString newsQuoteAttributes(const Engine &engine, const InputItem &input)
{
    const news::QuoteSettings &quote = input.quote;
    const NewsQuoteView card;
    static const char *const sizeKeys[] = {"auto", "basic", "full"};
    static const char *const widthKeys[] = {"auto", "safe", "wide"};
    static const char *const vAlignKeys[] = {"middle", "top", "bottom"};
    static const char *const backdropKeys[] = {"theme", "solid", "pattern", "photo", "transparent", "input", "graphic"};
    static const char *const verdictKeys[] = {"true", "mostlytrue", "half", "mostlyfalse", "false", "unproven"};
    const QString templateKey = newsKeyOf(kQuoteTemplateKeys, kQuoteTemplateCount, card.templateKind);
    const int sizeUsed = card.size == 0 ? 1 : card.size; // auto counts as basic without a laid-out card
    const int articles = quote.articles.isEmpty() ? 1 : int(quote.articles.size());

    QString out = QStringLiteral(" quoteTemplate=\"%1\" step=\"%2\" steps=\"%3\" page=\"%4\" pages=\"%5\" "
                                 "highlights=\"%6\" pullouts=\"%7\"")
                      .arg(templateKey, QString::number(quote.step + 1), QString::number(quote.steps),
                           QString::number(quote.page + 1), QString::number(quote.pages),
                           QStringLiteral("0"), QStringLiteral("0"));
    out += QStringLiteral(" auto=\"%1\" overflow=\"%2\" warnings=\"\"")
               .arg(trueFalseText(card.autoAdvance), trueFalseText(card.overflow));
    // The outlet of a fresh card is empty, and so is the poster name of the SNS-style templates.
    out += QStringLiteral(" size=\"%1\" sizeUsed=\"%2\" background=\"%3\" outlet=\"\" poster=\"\" staged=\"False\"")
               .arg(newsKeyOf(sizeKeys, 3, card.size), newsKeyOf(sizeKeys, 3, sizeUsed),
                    card.backgroundOff ? QStringLiteral("none") : newsKeyOf(backdropKeys, 7, card.backdropKind));
    out += QStringLiteral(" headlineVAlign=\"%1\"").arg(newsKeyOf(vAlignKeys, 3, card.headlineVAlign));
    out += QStringLiteral(" articles=\"%1\" article=\"%2\"").arg(articles).arg(quote.article + 1);
    QStringList templates;
    for (int i = 0; i < articles; ++i)
        templates << templateKey;
    out += QStringLiteral(" articleTemplates=\"%1\"").arg(templates.join(QLatin1Char(',')));
    const bool broadcast = engine.state().newsGraphics.safeProfile == 1;
    const int widthUsed = card.headlineWidth != 0 ? card.headlineWidth : (broadcast ? 1 : 2);
    out += QStringLiteral(" headlineWidth=\"%1\" headlineWidthUsed=\"%2\"")
               .arg(newsKeyOf(widthKeys, 3, card.headlineWidth), newsKeyOf(widthKeys, 3, widthUsed));
    if (!card.backgroundOff && card.backdropKind == 5)
        out += QStringLiteral(" backgroundInput=\"%1\"").arg(engine.inputNumber(engine.backgroundInput(input)));
    if (card.templateKind >= kQuoteTemplatePortrait && card.templateKind <= kQuoteTemplateNotice) {
        out += QStringLiteral(" items=\"0\" itemsShown=\"0\" itemSteps=\"False\"");
        if (card.templateKind == kQuoteTemplateFactCheck)
            out += QStringLiteral(" verdict=\"%1\"").arg(newsKeyOf(verdictKeys, 6, card.verdict));
    }
    if (card.templateKind == kQuoteTemplatePhotoPost)
        out += QStringLiteral(" image=\"False\"");
    return out;
}

QString newsBarAttributes()
{
    // A fresh news bar: no headlines, headline line on, no ticker, bottom placement, classic
    // design on the theme's palette.
    return QStringLiteral(" headline=\"0\" headlines=\"0\" headlineIn=\"False\" headlineText=\"\" "
                          "headlineForm=\"plain\" breaking=\"False\""
                          " placement=\"bottom\" topic=\"\" ticker=\"False\" tickerItems=\"0\" tickerMode=\"scroll\" "
                          "weather=\"0\""
                          " overflow=\"False\" draft=\"False\""
                          " row=\"A\" composition=\"headline\" tickerLines=\"0\" weatherSource=\"manual\" "
                          "weatherStale=\"False\" colours=\"theme\""
                          " staged=\"False\""
                          " template=\"classic\" templateDrawn=\"classic\" palette=\"theme\"");
}

QColor newsThemeAccent(const news::NewsGraphicsConfig &config)
{
    if (config.accent.isValid())
        return config.accent;
    struct ThemeAccent { const char *id; QRgb accent; };
    static constexpr ThemeAccent accents[] = {
        {"vask.navy", 0x1E78E0}, {"vask.white", 0x087F78}, {"vask.dark", 0xFFB020}};
    for (const ThemeAccent &theme : accents) {
        if (config.theme.compare(QLatin1String(theme.id), Qt::CaseInsensitive) == 0)
            return QColor(theme.accent);
    }
    return QColor(accents[0].accent); // an unknown theme falls back to the first
}

} // namespace

QString newsInputAttributes(const Engine &engine, const InputItem &input)
{
    if (input.type == InputKind::Quote)
        return newsQuoteAttributes(engine, input);
    if (input.type == InputKind::NewsBar)
        return newsBarAttributes();
    return {};
}

QString inputNewsGraphicsXml(const Engine &engine, const InputItem &input)
{
    const news::InputNewsGraphics &news = input.newsGraphics;
    const QString kind = newsInputAttributes(engine, input);
    const bool hasCredit = !creditIsEmpty(news.source);
    if (news.person.isEmpty() && !hasCredit && news.layout.preset.isEmpty() && kind.isEmpty())
        return {};
    QString out = QStringLiteral("<newsGraphics");
    if (!news.person.isEmpty()) {
        out += QStringLiteral(" person=\"%1\"").arg(xmlAttrEscaped(news.person));
        if (const news::PersonEntry *person = newsFindPerson(engine.state().newsGraphics, news.person))
            out += QStringLiteral(" personName=\"%1\"").arg(xmlAttrEscaped(person->name));
    }
    if (hasCredit) {
        const news::SourceInfo &credit = news.source;
        out += QStringLiteral(" source=\"%1\" provider=\"%2\" date=\"%3\" dateStyle=\"%4\" label=\"%5\" "
                              "labelText=\"%6\" masks=\"%7\"")
                   .arg(creditKindKey(credit.kind), xmlAttrEscaped(credit.provider),
                        creditPartialDateText(credit.date), creditDateStyleKey(credit.dateStyle),
                        trueFalseText(creditIsShown(credit)),
                        xmlAttrEscaped(creditOnAirText(credit, QDate::currentDate())),
                        QString::number(credit.masks.size()));
    }
    out += kind;
    out += QStringLiteral(" />");
    return out;
}

QString newsGraphicsXml(const Engine &engine)
{
    const news::NewsGraphicsConfig &config = engine.state().newsGraphics;
    QString theme = config.theme;
    if (theme.startsWith(QLatin1String("vask.")))
        theme.remove(0, 5);
    const news::SignWindow &sign = config.sign;
    const QString size = sign.size == 1 ? QStringLiteral("8") : sign.size == 2 ? QStringLiteral("custom")
                                                                               : QStringLiteral("16");
    QString out = QStringLiteral("<newsGraphics theme=\"%1\" accent=\"%2\" safeProfile=\"%3\" sign=\"%4\" "
                                 "signInput=\"%5\" signSize=\"%6\" signShape=\"%7\" signMode=\"%8\"")
                      .arg(xmlAttrEscaped(theme), newsThemeAccent(config).name(QColor::HexRgb).toUpper(),
                           config.safeProfile == 1 ? QStringLiteral("broadcast") : QStringLiteral("online"),
                           trueFalseText(sign.on),
                           QString::number(sign.input.isNull() ? 0 : engine.inputNumber(sign.input)), size,
                           sign.shape == 1 ? QStringLiteral("circle") : QStringLiteral("rect"),
                           sign.mode == 1 ? QStringLiteral("above") : QStringLiteral("shrink"));
    // The production keeps no news date of its own yet: the news date is today.
    out += QStringLiteral(" people=\"%1\" guides=\"%2\" date=\"%3\" />")
               .arg(QString::number(config.people.size()), trueFalseText(config.guides),
                    QDate::currentDate().toString(Qt::ISODate));
    return out;
}

QString quoteWarningName(int code)
{
    static const char *const names[] = {"NoProvider", "GenericSnsName", "NoPerson", "NoText", "NoHeadline",
                                        "HeadlineLines", "NoItems", "BadValue", "TooManyItems"};
    return code >= 0 && code < int(std::size(names)) ? QLatin1String(names[code]) : QString();
}

} // namespace kelm
