// The news bar document: a News Bar input's bugs, headlines, ticker and clock as the JSON object
// that the production keeps under "newsBar". Read over a base, so an absent key keeps the base's
// value; written with the keys whose values differ from a fresh bar. The run-time part (change
// times, measurements, revision) is never in it.
#include "news/inputnewsjson.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace kelm::news {
namespace {

// Longer clock formats are cut to this many characters, not refused.
constexpr int kClockFormatLength = 40;

// Returns false so that a reader can report and leave in one statement; a null `error` just drops
// the message.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// A whole number inside [low, high]; false otherwise.
bool wholeNumberIn(const QJsonValue &value, int low, int high, int *number)
{
    // A value that is no number becomes NaN and is refused. The range is checked before the cast
    // to int, so the cast cannot overflow, and `number` is written only on success: 5.0 gives 5,
    // while 5.5 leaves it as it was.
    const double d = value.toDouble(std::nan(""));
    if (!value.isDouble() || !std::isfinite(d) || d != std::floor(d) || d < low || d > high)
        return false;
    *number = int(d);
    return true;
}

// A key that is present but holds no text empties the field, since toString then gives an empty
// string; only an absent key keeps the base's value.
void readText(const QJsonObject &object, const char *key, QString &field)
{
    if (object.contains(QLatin1String(key)))
        field = object.value(QLatin1String(key)).toString();
}

// Unlike readText, a value of the wrong type is ignored here and the base's value stays.
void readSwitch(const QJsonObject &object, const char *key, bool &field)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isBool())
        field = value.toBool();
}

// Gathers the headlines in a local list and assigns it at the end, so a failure halfway leaves the
// caller's list alone. The new list replaces the old one as a whole, and an empty array clears it.
bool readHeadlines(const QJsonValue &value, QList<Headline> &headlines, QString *error)
{
    if (!value.isArray())
        return fail(error, QStringLiteral("items must be a list."));
    QList<Headline> read;
    for (const QJsonValue &element : value.toArray()) {
        // Older productions hold bare texts.
        Headline headline;
        QString message;
        if (element.isString())
            headline.text = element.toString();
        else if (!readHeadline(element.toObject(), headline, message))
            return fail(error, message);
        // Blank headlines are dropped before ids are given out, so the place in an id such as "h2"
        // counts only the headlines kept.
        if (headline.text.trimmed().isEmpty())
            continue;
        headline.id = headline.id.trimmed();
        read << headline;
    }
    // A headline without an id (all of them in older productions) or with a repeated one gets
    // "h" and its place, or a new id when another holds that.
    QStringList seen;
    // This first pass reserves every id that was written before the second pass makes up any. The
    // first holder of an id keeps it and later ones lose theirs. Ids "", "h1", "h1" become "",
    // "h1", "": the first then finds "h1" taken and gets a new id, and the third becomes "h3".
    for (Headline &headline : read) {
        if (headline.id.isEmpty() || seen.contains(headline.id))
            headline.id.clear();
        else
            seen << headline.id;
    }
    for (qsizetype i = 0; i < read.size(); ++i) {
        Headline &headline = read[i];
        if (!headline.id.isEmpty())
            continue;
        const QString byPlace = QStringLiteral("h%1").arg(i + 1);
        headline.id = seen.contains(byPlace) ? newHeadlineId(read) : byPlace;
        // Recorded at once, so that a later headline cannot be given the same id by its place.
        seen << headline.id;
    }
    headlines = read;
    return true;
}

// Writes straight into `w`, which is the working copy of readNewsBar, so values set before a
// failure never reach the caller's settings.
bool readTicker(const QJsonObject &ticker, NewsBarSettings &w, QString *error)
{
    if (ticker.contains(QLatin1String("seconds"))
        && !wholeNumberIn(ticker.value(QLatin1String("seconds")), 0, 120, &w.tickerSeconds))
        return fail(error, QStringLiteral("ticker seconds must be 0-120."));
    // The items replace the base's list as a whole. A value that is no array reads as an empty
    // list.
    if (ticker.contains(QLatin1String("items"))) {
        QList<TickerItem> modules;
        for (const QJsonValue &element : ticker.value(QLatin1String("items")).toArray()) {
            TickerItem module;
            // A bare text is a text item without a section.
            if (element.isString()) {
                module.text = element.toString();
                modules << module;
                continue;
            }
            const QJsonObject object = element.toObject();
            module.section = object.value(QLatin1String("section")).toString();
            const QJsonValue kind = object.value(QLatin1String("kind"));
            // A missing kind, or one that is no string, counts as text, which is also how
            // writeTicker leaves text items; upper and lower case are the same.
            const QString word = kind.isString() ? kind.toString().toLower() : QStringLiteral("text");
            if (word == QLatin1String("clock")) {
                // Kind 1 is what writeTicker and the drawing code test for to recognise a clock.
                module.kind = 1;
                module.format = object.value(QLatin1String("format")).toString().left(kClockFormatLength);
            } else if (word == QLatin1String("text")) {
                module.text = object.value(QLatin1String("text")).toString();
            } else if (word == QLatin1String("date") || word == QLatin1String("weather") || word == QLatin1String("feed")
                       || word == QLatin1String("news")) {
                continue; // kinds this bar does not show
            } else {
                return fail(error, QStringLiteral("ticker item kind must be text, clock, date, weather, feed or news."));
            }
            modules << module;
        }
        w.tickerItems = modules;
    }
    if (ticker.contains(QLatin1String("clockFormat")))
        w.clockFormat = ticker.value(QLatin1String("clockFormat")).toString().trimmed().left(kClockFormatLength);
    // One key carries two fields: true or false switches the running clock and drops a fixed time,
    // while a text such as "9:05" switches the clock on and fixes it at that time.
    if (ticker.contains(QLatin1String("clock"))) {
        const QJsonValue clock = ticker.value(QLatin1String("clock"));
        if (clock.isBool()) {
            w.clock = clock.toBool();
            w.fixedClock.clear();
        } else {
            // The hour may have one digit, the minutes need two: "9:05" and "23:59" pass, "24:00"
            // and "9:5" do not.
            static const QRegularExpression time(QStringLiteral("^([01]?\\d|2[0-3]):[0-5]\\d$"));
            const QString text = clock.toString().trimmed();
            if (!text.isEmpty() && !time.match(text).hasMatch())
                return fail(error, QStringLiteral("ticker clock must be true, false or HH:MM."));
            // An empty text, or a value that is neither a switch nor a text, also ends here: the
            // clock is on and has no fixed time.
            w.clock = true;
            w.fixedClock = text;
        }
    }
    return true;
}

// Gives an empty object when nothing differs from a fresh bar, and writeNewsBar then leaves out
// the "ticker" key.
QJsonObject writeTicker(const NewsBarSettings &settings)
{
    const NewsBarSettings fresh;
    QJsonObject ticker;
    if (settings.tickerSeconds != fresh.tickerSeconds)
        ticker.insert(QLatin1String("seconds"), settings.tickerSeconds);
    if (!settings.tickerItems.isEmpty()) {
        QJsonArray items;
        for (const TickerItem &module : settings.tickerItems) {
            QJsonObject object{{QLatin1String("section"), module.section}};
            if (module.kind == 1) {
                object.insert(QLatin1String("kind"), QStringLiteral("clock"));
                if (!module.format.isEmpty())
                    object.insert(QLatin1String("format"), module.format);
            } else {
                // No kind is written for a text item, because the reader takes a missing one as
                // text.
                object.insert(QLatin1String("text"), module.text);
            }
            items.append(object);
        }
        ticker.insert(QLatin1String("items"), items);
    }
    if (settings.clockFormat != fresh.clockFormat)
        ticker.insert(QLatin1String("clockFormat"), settings.clockFormat);
    // A fixed time is written only while the clock is on, and reading it back switches the clock
    // on. With the clock off the key is false, and a fixed time held in the settings is not saved.
    if (settings.clock != fresh.clock || !settings.fixedClock.isEmpty()) {
        if (settings.clock && !settings.fixedClock.isEmpty())
            ticker.insert(QLatin1String("clock"), settings.fixedClock);
        else
            ticker.insert(QLatin1String("clock"), settings.clock);
    }
    return ticker;
}

} // namespace

// As the base of readNewsBar these values apply to the keys a document lacks; a key that is
// present still wins.
NewsBarSettings legacyNewsBar()
{
    // Productions saved before the bar carried "newsForm" turned their headline pages always, at
    // every second below 2 seconds a page, and kept the clock off unless it was written.
    NewsBarSettings bar;
    bar.autoAdvance = true;
    bar.autoSeconds = 0;
    bar.tickerSeconds = 0;
    bar.clock = false;
    return bar;
}

// Works on a copy of the base and assigns it to `settings` only after every key has been read, so
// a false return leaves `settings` untouched. `settings` and `base` may therefore be the same
// object.
bool readNewsBar(const QJsonObject &object, NewsBarSettings &settings, const NewsBarSettings &base, QString *error)
{
    NewsBarSettings w = base;
    readText(object, "programBug", w.programBug);
    readText(object, "topic", w.topic);
    readText(object, "channelBug", w.channelBug);
    readSwitch(object, "breaking", w.breaking);
    if (object.contains(QLatin1String("programBugWidth"))) {
        int width = 0;
        if (!wholeNumberIn(object.value(QLatin1String("programBugWidth")), 0, 1920, &width))
            return fail(error, QStringLiteral("programBugWidth must be 0-1920."));
        w.programBugFixedWidth = width;
    }
    // Seconds per headline and per ticker page; below 2 the pages turn every second.
    if (object.contains(QLatin1String("autoSeconds"))
        && !wholeNumberIn(object.value(QLatin1String("autoSeconds")), 0, 600, &w.autoSeconds))
        return fail(error, QStringLiteral("autoSeconds must be 0-600."));
    readSwitch(object, "auto", w.autoAdvance);
    if (object.contains(QLatin1String("items")) && !readHeadlines(object.value(QLatin1String("items")), w.items, error))
        return false;
    // The index is not held against the number of headlines here; headlineRotationIndex and the
    // replacement of live settings clamp it when they use it.
    if (object.contains(QLatin1String("current"))
        && !wholeNumberIn(object.value(QLatin1String("current")), 0, 1 << 20, &w.current))
        return fail(error, QStringLiteral("current must be a headline index."));
    if (object.contains(QLatin1String("ticker")) && !readTicker(object.value(QLatin1String("ticker")).toObject(), w, error))
        return false;
    settings = w;
    return true;
}

// A key left out means the value of a fresh bar, so the document gives the same settings back when
// read over a fresh bar. Read over another base, such as legacyNewsBar, the absent keys take that
// base's values instead.
QJsonObject writeNewsBar(const NewsBarSettings &settings)
{
    const NewsBarSettings fresh;
    QJsonObject object;
    const auto text = [&object](const char *key, const QString &value) {
        if (!value.isEmpty())
            object.insert(QLatin1String(key), value);
    };
    text("programBug", settings.programBug);
    text("topic", settings.topic);
    text("channelBug", settings.channelBug);
    if (settings.programBugFixedWidth != fresh.programBugFixedWidth)
        object.insert(QLatin1String("programBugWidth"), settings.programBugFixedWidth);
    if (settings.breaking != fresh.breaking)
        object.insert(QLatin1String("breaking"), settings.breaking);
    if (settings.autoAdvance != fresh.autoAdvance)
        object.insert(QLatin1String("auto"), settings.autoAdvance);
    if (settings.autoSeconds != fresh.autoSeconds)
        object.insert(QLatin1String("autoSeconds"), settings.autoSeconds);
    // An empty list is left out, so reading over a base that has headlines keeps the base's.
    if (!settings.items.isEmpty()) {
        QJsonArray items;
        for (const Headline &headline : settings.items)
            items.append(writeHeadline(headline));
        object.insert(QLatin1String("items"), items);
    }
    if (settings.current != fresh.current)
        object.insert(QLatin1String("current"), settings.current);
    if (const QJsonObject ticker = writeTicker(settings); !ticker.isEmpty())
        object.insert(QLatin1String("ticker"), ticker);
    return object;
}

} // namespace kelm::news
