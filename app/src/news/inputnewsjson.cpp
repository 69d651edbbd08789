#include "news/inputnewsjson.h"

#include <array>

namespace kelm::news {
namespace {

// The built-in layout presets, by their canonical ids.
constexpr std::array<const char *, 12> kInputLayoutPresetIds{
    "single", "pm30", "pm40", "mp70", "mp60", "t11", "t111", "t1111", "g22", "pip", "remote11", "remote12"};
constexpr int kInputLayoutDefaultGap = 8;

QString inputLayoutPresetId(const QString &text)
{
    const QString wanted = text.trimmed();
    for (const char *id : kInputLayoutPresetIds) {
        if (wanted.compare(QLatin1String(id), Qt::CaseInsensitive) == 0)
            return QLatin1String(id);
    }
    return QString();
}

bool failInputNews(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

bool readLayoutJson(const QJsonObject &object, Layout &layout, QString *error)
{
    Layout read;
    const QString preset = object.value(QLatin1String("preset")).toString();
    read.preset = inputLayoutPresetId(preset);
    if (read.preset.isEmpty())
        return failInputNews(error, QStringLiteral("Unknown layout preset: %1").arg(preset));
    const QJsonValue gap = object.value(QLatin1String("gap"));
    const double gapNumber = gap.toDouble(kInputLayoutDefaultGap);
    // A gap that is no integral number takes the default, like every integer key.
    read.gap = gap.isDouble() && gapNumber == double(qint64(gapNumber)) ? int(gapNumber) : kInputLayoutDefaultGap;
    if (read.gap != 0 && read.gap != 4 && read.gap != 8 && read.gap != 16)
        return failInputNews(error, QStringLiteral("Layout gap must be 0, 4, 8 or 16."));
    layout = read;
    return true;
}

QJsonObject layoutToJson(const Layout &layout)
{
    QJsonObject object;
    object.insert(QLatin1String("preset"), layout.preset);
    object.insert(QLatin1String("gap"), layout.gap);
    return object;
}

QJsonObject writeInputNews(const InputNewsGraphics &news)
{
    QJsonObject object;
    if (!news.person.isEmpty())
        object.insert(QLatin1String("person"), news.person);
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
}

void readQuoteOrNewsBar(const QJsonObject &object, int inputKind, QuoteSettings &quote,
                        NewsBarSettings &newsBar)
{
    if (inputKind == InputKind::Quote) {
        const QJsonValue value = object.value(QLatin1String("quote"));
        QuoteSettings read;
        if (value.isObject() && readQuote(value.toObject(), read, QuoteSettings(), nullptr))
            quote = read;
    } else if (inputKind == InputKind::NewsBar) {
        const QJsonValue value = object.value(QLatin1String("newsBar"));
        NewsBarSettings read;
        if (value.isObject() && readNewsBar(value.toObject(), read, NewsBarSettings(), nullptr))
            newsBar = read;
    }
}

} // namespace kelm::news
