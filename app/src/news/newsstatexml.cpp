// The news graphics of the state document: the newsGraphics element of an input and the
// production's newsGraphics element.
//
// A news bar is written as a fresh record holds it until the bar's functions come.
#include "news/newsstatexml.h"
#include "news/newsstatecredit.h"

#include "core/engine.h"
#include "core/presetvalues.h"
#include "core/quotetemplates.h"
#include "core/xmlescape.h"

#include <QDate>
#include <array>

namespace kelm {

namespace {

// Returns a pointer into config.people, so it holds only while that list is left unchanged. Of two
// people with the same id the first wins. On null the caller leaves out personName but still
// writes the id.
const news::PersonEntry *newsFindPerson(const news::NewsGraphicsConfig &config, const QString &id)
{
    // An empty id means nobody is assigned and must not match a record whose own id is empty.
    if (id.isEmpty())
        return nullptr;
    for (const news::PersonEntry &person : config.people) {
        if (person.id == id)
            return &person;
    }
    return nullptr;
}

// The templates that name a poster.
bool namesPoster(int quoteTemplate)
{
    using T = news::QuoteTemplate;
    for (T kind : {T::Sns, T::Tablet, T::Phone, T::Post, T::PhotoPost}) {
        if (quoteTemplate == int(kind))
            return true;
    }
    return false;
}

// The outlet field holds either the id of a configured outlet or plain text. A matching id yields
// that outlet's name; otherwise the text itself counts for the Headline template, and other
// templates report an empty outlet.
QString quoteOutletText(const Engine &engine, const news::QuoteContent &card)
{
    for (const news::OutletEntry &outlet : engine.state().newsGraphics.outlets) {
        if (!card.outlet.isEmpty() && outlet.id == card.outlet)
            return outlet.name;
    }
    return card.quoteTemplate == news::QuoteTemplate::Headline ? card.outlet : QString();
}

// The laid-out card's steps and pages come with the card renderer; until then the stored
// counters of the quote are reported.
QString newsQuoteAttributes(const Engine &engine, const InputItem &input)
{
    // Indexed by backdrop.type, so the order is fixed: the checks on backdropKind below rely on 5
    // being "input" and 6 being "graphic".
    static const char *const backdropKeys[] = {"theme", "solid", "pattern", "photo", "transparent", "input", "graphic"};
    const news::QuoteSettings &quote = input.quote;
    const news::QuoteContent &card = quote.current;
    const int templateKind = int(card.quoteTemplate);
    const QString templateKey = news::quoteTemplateKey(templateKind);
    const int sizeUsed = card.size == 0 ? 1 : card.size; // auto counts as basic without a laid-out card
    const QList<news::QuoteContent> items = quote.effectiveItems();
    const int articles = std::max(int(items.size()), 1);
    const bool backgroundOff = card.background == 1;
    // A type outside 0 to 6 is reported as "theme", which also keeps the index inside
    // backdropKeys.
    const int backdropKind = card.backdrop.type >= 0 && card.backdrop.type < 7 ? card.backdrop.type : 0;

    // Step and page are stored from zero and shown from one: a stored step 0 with 3 steps reads as
    // step 1 of 3.
    QString out = QStringLiteral(" quoteTemplate=\"%1\" step=\"%2\" steps=\"%3\" page=\"%4\" pages=\"%5\" "
                                 "highlights=\"%6\" pullouts=\"%7\"")
                      .arg(templateKey, QString::number(quote.step + 1), QString::number(quote.steps),
                           QString::number(quote.page + 1), QString::number(quote.pages),
                           QString::number(card.highlights.size()), QString::number(card.pullouts.size()));
    out += QStringLiteral(" auto=\"%1\" overflow=\"%2\" warnings=\"\"")
               .arg(trueFalseText(card.autoAdvance), trueFalseText(quote.overflow));
    // Outlet and account are free text that may contain something like %1. Passing all values in
    // one arg call keeps such text from being taken for a placeholder, as could happen with
    // chained calls.
    out += QStringLiteral(" size=\"%1\" sizeUsed=\"%2\" background=\"%3\" outlet=\"%4\" poster=\"%5\" staged=\"False\"")
               .arg(news::quoteSizeKey(card.size), news::quoteSizeKey(sizeUsed),
                    backgroundOff ? QStringLiteral("none") : QLatin1String(backdropKeys[backdropKind]),
                    newsXmlEscaped(quoteOutletText(engine, card)),
                    newsXmlEscaped(namesPoster(templateKind) ? card.account : QString()));
    out += QStringLiteral(" headlineVAlign=\"%1\"").arg(news::quoteHeadlineVAlignKey(card.headlineVAlign));
    out += QStringLiteral(" articles=\"%1\" article=\"%2\"").arg(articles).arg(quote.article + 1);
    QStringList templates;
    for (const news::QuoteContent &item : items)
        templates << news::quoteTemplateKey(int(item.quoteTemplate));
    // Without items, articles is raised to 1 above, so the current card's template stands in to
    // keep the list at one entry too.
    if (templates.isEmpty())
        templates << templateKey;
    out += QStringLiteral(" articleTemplates=\"%1\"").arg(templates.join(QLatin1Char(',')));
    const bool broadcast = engine.state().newsGraphics.safeProfile == 1;
    // Width 0 means automatic and resolves to 1 under the broadcast profile, 2 otherwise.
    // headlineWidth still reports the stored 0 by its key, and headlineWidthUsed the resolved
    // value.
    const int widthUsed = card.headlineWidth != 0 ? card.headlineWidth : (broadcast ? 1 : 2);
    out += QStringLiteral(" headlineWidth=\"%1\" headlineWidthUsed=\"%2\"")
               .arg(news::quoteHeadlineWidthKey(card.headlineWidth), news::quoteHeadlineWidthKey(widthUsed));
    // The input number and the style are left out when the background is none, even if the type is
    // still 5 or 6. The palette attributes below don't depend on that.
    if (!backgroundOff && backdropKind == 5)
        out += QStringLiteral(" backgroundInput=\"%1\"").arg(engine.inputNumber(engine.backgroundInput(input)));
    if (!backgroundOff && backdropKind == 6)
        out += QStringLiteral(" backgroundStyle=\"%1\"").arg(newsXmlEscaped(card.backdrop.style));
    if (!card.backdrop.palette.isEmpty())
        out += QStringLiteral(" backgroundPalette=\"%1\" backgroundPrimary=\"%2\" backgroundSecondary=\"%3\"")
                   .arg(newsXmlEscaped(card.backdrop.palette), card.backdrop.primary.name(),
                        card.backdrop.secondary.name());
    if (news::usesCardLayout(templateKind)) {
        out += QStringLiteral(" items=\"%1\" itemsShown=\"0\" itemSteps=\"%2\"")
                   .arg(card.items.size())
                   .arg(trueFalseText(card.headlineExtras));
        if (card.quoteTemplate == news::QuoteTemplate::FactCheck)
            out += QStringLiteral(" verdict=\"%1\"").arg(news::factCheckVerdictKey(card.verdict));
    }
    if (card.quoteTemplate == news::QuoteTemplate::PhotoPost)
        out += QStringLiteral(" image=\"%1\"").arg(trueFalseText(!card.imageData.isEmpty()));
    return out;
}

// The leading blank matters: like the quote's attributes, this text is appended straight behind
// the element name or an earlier attribute.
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

// The production's own accent wins over the theme's. The result is a valid colour in each case, so
// newsGraphicsXml prints it without a check.
QColor newsThemeAccent(const news::NewsGraphicsConfig &config)
{
    if (config.accent.isValid())
        return config.accent;
    struct ThemeAccent { const char *id; QRgb accent; };
    // These values repeat the accents of the built-in themes in newstheme.cpp and have to change
    // together with them. Ids are compared whole, prefix included.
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
    // An input with no person, credit, layout preset or news type gets no element at all. A preset
    // alone has no attribute here but still yields an element without attributes.
    if (news.person.isEmpty() && !hasCredit && news.layout.preset.isEmpty() && kind.isEmpty())
        return {};
    QString out = QStringLiteral("<newsGraphics");
    if (!news.person.isEmpty()) {
        out += QStringLiteral(" person=\"%1\"").arg(xmlAttrEscaped(news.person));
        // An id missing from the people list goes out without personName, so a reader can tell it
        // from a resolved one.
        if (const news::PersonEntry *person = newsFindPerson(engine.state().newsGraphics, news.person))
            out += QStringLiteral(" personName=\"%1\"").arg(xmlAttrEscaped(person->name));
    }
    // label says whether the credit is shown, and labelText is written either way. Relative dates
    // count from the current day, so unchanged state can give a different text after midnight.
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
    // "vask.navy" is written as "navy", and an id without that exact prefix goes out unchanged.
    // The accent lookup below still reads the full id from config.
    if (theme.startsWith(QLatin1String("vask.")))
        theme.remove(0, 5);
    const news::SignWindow &sign = config.sign;
    const QString size = sign.size == 1 ? QStringLiteral("8") : sign.size == 2 ? QStringLiteral("custom")
                                                                               : QStringLiteral("16");
    // A null sign input is written as 0 without asking the engine. Qt names colours in lower case,
    // hence the raising to a form like "#1E78E0".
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
    // The position is the warning code, so new names go at the end: code 3 is "NoText", while -1
    // and 9 give an empty string.
    static const char *const names[] = {"NoProvider", "GenericSnsName", "NoPerson", "NoText", "NoHeadline",
                                        "HeadlineLines", "NoItems", "BadValue", "TooManyItems"};
    return code >= 0 && code < int(std::size(names)) ? QLatin1String(names[code]) : QString();
}

} // namespace kelm
