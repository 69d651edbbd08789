/*
 * Turns an input's news fields into JSON members and back, handing the credit, layout, quote and
 * news bar records to their own readers and writers. Both readers fill fresh local values and
 * assign them to the caller's only after a successful read. The quote and news bar pair also
 * stores a form number, which decides what an older record is read over.
 */
#include "news/inputnewsjson.h"
#include "news/layoutjson.h"

namespace kelm::news {
namespace {

// The stored form of quotes and news bars: 2 since they hold the full card and bar records, 3
// since every quote card names its template.
constexpr int kNewsForm = 3;

} // namespace

QJsonObject writeInputNews(const InputNewsGraphics &news)
{
    QJsonObject object;
    if (!news.person.isEmpty())
        object.insert(QLatin1String("person"), news.person);
    // A credit equal to a default one is left out; readInputNews starts from the same default, so
    // nothing is lost.
    if (news.source != SourceInfo())
        object.insert(QLatin1String("source"), writeSourceInfo(news.source));
    if (!news.layout.preset.isEmpty())
        object.insert(QLatin1String("layout"), layoutToJson(news.layout));
    return object;
}

bool readInputNews(const QJsonObject &object, InputNewsGraphics &news, QString *error)
{
    InputNewsGraphics read;
    read.person = object.value(QLatin1String("person")).toString();
    const QJsonValue source = object.value(QLatin1String("source"));
    // A member that is missing or not an object is skipped without an error; only an object with
    // refused content fails the read.
    if (source.isObject() && !readSourceInfo(source.toObject(), read.source, SourceInfo(), error))
        return false;
    const QJsonValue layout = object.value(QLatin1String("layout"));
    if (layout.isObject() && !readLayoutJson(layout.toObject(), read.layout, error))
        return false;
    news = read;
    return true;
}

void writeQuoteOrNewsBar(QJsonObject &object, int inputKind, const QuoteSettings &quote,
                         const NewsBarSettings &newsBar)
{
    if (inputKind == InputKind::Quote)
        object.insert(QLatin1String("quote"), writeQuote(quote));
    else if (inputKind == InputKind::NewsBar)
        object.insert(QLatin1String("newsBar"), writeNewsBar(newsBar));
    else
        return;
    object.insert(QLatin1String("newsForm"), kNewsForm);
}

void readQuoteOrNewsBar(const QJsonObject &object, int inputKind, QuoteSettings &quote,
                        NewsBarSettings &newsBar)
{
    // A missing number gives 0. Forms 0 and 1 read a news bar over legacyNewsBar(), later ones
    // over the current defaults; a quote's reader gets the number itself.
    const int form = object.value(QLatin1String("newsForm")).toInt();
    const bool legacy = form < 2;
    if (inputKind == InputKind::Quote) {
        const QJsonValue value = object.value(QLatin1String("quote"));
        QuoteSettings read;
        if (value.isObject() && readStoredQuote(value.toObject(), read, form))
            quote = read;
    } else if (inputKind == InputKind::NewsBar) {
        const QJsonValue value = object.value(QLatin1String("newsBar"));
        NewsBarSettings read;
        if (value.isObject()
            && readNewsBar(value.toObject(), read, legacy ? legacyNewsBar() : NewsBarSettings(), nullptr))
            newsBar = read;
    }
}

} // namespace kelm::news
