/*
 * Converts headlines to and from JSON, singly or as a list file, and builds the text they show.
 * Both readers fill local values and assign the output only after the last check, so refused input
 * changes nothing but the error text. The list functions hand each item to the single-headline
 * ones, so a new field belongs in readHeadline() and writeHeadline() together. Form 1 is a quote;
 * chips 1, 2 and 3 are rank, topic and breaking.
 */
#include "news/headlines.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace kelm::news {
namespace {

bool refuseHeadlines(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

QString listRefusal()
{
    return QStringLiteral("Not an VASK headline list (.vaskheadlines).");
}

} // namespace

// A missing form, or one that is not a string, counts as plain; only an unknown word is refused.
bool readHeadline(const QJsonObject &object, Headline &headline, QString &error)
{
    Headline h;
    h.id = object.value(QLatin1String("id")).toString();
    const QString form = object.value(QLatin1String("form")).toString(QStringLiteral("plain"));
    if (form == QLatin1String("plain")) {
        h.form = 0;
        h.text = object.value(QLatin1String("text")).toString();
    } else if (form == QLatin1String("quote")) {
        h.form = 1;
        const QJsonValue quote = object.value(QLatin1String("quote"));
        // The quote key wins whenever it is present, so a null quote gives empty text even beside
        // a filled "text".
        h.text = quote.isUndefined() ? object.value(QLatin1String("text")).toString() : quote.toString();
        h.person = object.value(QLatin1String("person")).toString();
        h.name = object.value(QLatin1String("name")).toString();
    } else {
        error = QStringLiteral("Headline form must be plain or quote.");
        return false;
    }
    // Only whole numbers are judged: 3 is refused, while 2.5 and the string "auto" are passed over
    // and leave the default.
    if (const QJsonValue lines = object.value(QLatin1String("lines")); lines.isDouble()) {
        const double n = lines.toDouble();
        if (n == std::floor(n)) {
            if (n != 0 && n != 1 && n != 2) {
                error = QStringLiteral("Headline lines must be auto, 1 or 2.");
                return false;
            }
            h.lines = int(n);
        }
    }
    // Anything but "draft", including no status at all, counts as approved, whereas the AI mark
    // needs exactly "ai".
    h.approved = object.value(QLatin1String("status")).toString() != QLatin1String("draft");
    h.aiOrigin = object.value(QLatin1String("origin")).toString() == QLatin1String("ai");
    if (const QJsonValue chip = object.value(QLatin1String("chip")); chip.isObject()) {
        const QJsonObject c = chip.toObject();
        // The first key found in the order rank, topic, breaking decides, even if others are
        // present. A rank that is not a whole number becomes 1, and so does one below 1.
        if (c.contains(QLatin1String("rank"))) {
            h.chip = 1;
            h.rank = std::max(c.value(QLatin1String("rank")).toInt(1), 1);
        } else if (c.contains(QLatin1String("topic"))) {
            h.chip = 2;
            const QJsonArray topic = c.value(QLatin1String("topic")).toArray();
            // Reading past the end of a QJsonArray gives an undefined value, so a short or missing
            // topic array leaves empty strings.
            h.topicFirst = topic.at(0).toString();
            h.topicSecond = topic.at(1).toString();
        } else if (c.value(QLatin1String("breaking")).toBool(false)) {
            h.chip = 3;
        }
    }
    headline = h;
    return true;
}

QJsonObject writeHeadline(const Headline &h)
{
    QJsonObject object;
    object.insert(QLatin1String("id"), h.id);
    if (h.form == 1) {
        object.insert(QLatin1String("form"), QStringLiteral("quote"));
        object.insert(QLatin1String("quote"), h.text);
        if (!h.person.isEmpty())
            object.insert(QLatin1String("person"), h.person);
        if (!h.name.isEmpty())
            object.insert(QLatin1String("name"), h.name);
    } else {
        object.insert(QLatin1String("form"), QStringLiteral("plain"));
        object.insert(QLatin1String("text"), h.text);
    }
    // The word "auto" is not a number, so readHeadline() skips it and keeps its default.
    if (h.lines == 1 || h.lines == 2)
        object.insert(QLatin1String("lines"), h.lines);
    else
        object.insert(QLatin1String("lines"), QStringLiteral("auto"));
    object.insert(QLatin1String("status"), h.approved ? QStringLiteral("approved") : QStringLiteral("draft"));
    object.insert(QLatin1String("origin"), h.aiOrigin ? QStringLiteral("ai") : QStringLiteral("manual"));
    if (h.chip == 1)
        object.insert(QLatin1String("chip"), QJsonObject{{QLatin1String("rank"), h.rank}});
    else if (h.chip == 2)
        object.insert(QLatin1String("chip"), QJsonObject{{QLatin1String("topic"), QJsonArray{h.topicFirst, h.topicSecond}}});
    else if (h.chip == 3)
        object.insert(QLatin1String("chip"), QJsonObject{{QLatin1String("breaking"), true}});
    return object;
}

QByteArray writeHeadlineList(const QList<Headline> &headlines)
{
    QJsonArray items;
    for (const Headline &headline : headlines)
        items.append(writeHeadline(headline));
    const QJsonObject root{{QLatin1String("vaskHeadlines"), 1}, {QLatin1String("items"), items}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool readHeadlineList(const QByteArray &bytes, QList<Headline> &headlines, QString *error)
{
    // Checked before parsing, so an oversized file costs no parse. The shift by 20 turns 4194304
    // bytes into the 4 of the message.
    if (bytes.size() > kMaxHeadlineListBytes)
        return refuseHeadlines(error, QStringLiteral("A headline list file is at most %1 MB.").arg(kMaxHeadlineListBytes >> 20));
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // Gives an empty object when parsing failed or the root is an array, which lets the lookups
    // run before isObject() is tested.
    const QJsonObject root = document.object();
    const QJsonValue version = root.value(QLatin1String("vaskHeadlines"));
    // Any whole version from 1 up is accepted, not just the 1 that writeHeadlineList() writes.
    const double v = version.toDouble(0);
    if (!document.isObject() || !version.isDouble() || v != std::floor(v) || v < 1
        || !root.value(QLatin1String("items")).isArray())
        return refuseHeadlines(error, listRefusal());
    const QJsonArray items = root.value(QLatin1String("items")).toArray();
    if (items.isEmpty() || items.size() > kMaxHeadlineListItems)
        return refuseHeadlines(error, QStringLiteral("A headline list has 1-%1 items.").arg(kMaxHeadlineListItems));
    QList<Headline> read;
    read.reserve(items.size());
    // One bad item refuses the whole list. The local message is needed because readHeadline()
    // takes a reference while the caller's error pointer may be null.
    for (const QJsonValue &item : items) {
        if (!item.isObject())
            return refuseHeadlines(error, QStringLiteral("A headline must be an object."));
        Headline headline;
        QString message;
        if (!readHeadline(item.toObject(), headline, message))
            return refuseHeadlines(error, message);
        read.append(headline);
    }
    headlines = read;
    return true;
}

// Does not fill gaps below its start: for h1 and h3 it begins at h3, finds it taken and returns
// h4. An empty list gives h1. The loop ends because a finite list cannot hold every number.
QString newHeadlineId(const QList<Headline> &headlines)
{
    for (qsizetype n = headlines.size() + 1;; ++n) {
        const QString id = QStringLiteral("h%1").arg(n);
        if (std::none_of(headlines.begin(), headlines.end(), [&id](const Headline &h) { return h.id == id; }))
            return id;
    }
}

HeadlineDisplay headlineDisplayText(const Headline &headline, const QList<PersonEntry> &people)
{
    HeadlineDisplay shown;
    if (headline.form != 1) {
        shown.text = headline.text;
        return shown;
    }
    QString speaker;
    const auto person = std::find_if(people.begin(), people.end(), [&headline](const PersonEntry &p) {
        // The empty test keeps a quote without a person from matching an entry whose id is empty.
        return !headline.person.isEmpty() && p.id == headline.person;
    });
    // An id that matches nobody falls back to the typed name, so a quote keeps its speaker when
    // the person is not in the list.
    speaker = person != people.end() ? person->name : headline.name.trimmed();
    const QString trimmed = headline.text.trimmed();
    // Text that already opens with a curly or straight quote mark is left as it is; only its start
    // is examined, past any leading spaces.
    const QString quoted = trimmed.startsWith(QChar(0x201C)) || trimmed.startsWith(QLatin1Char('"'))
                               ? headline.text
                               : QChar(0x201C) + headline.text + QChar(0x201D);
    if (speaker.isEmpty()) {
        shown.text = quoted;
        return shown;
    }
    shown.text = speaker + QLatin1Char(' ') + quoted;
    // Counts UTF-16 units without the space that follows: for speaker Ada and text Yes, the name
    // covers 3 units and the opening quote mark sits at index 4.
    shown.speakerLength = int(speaker.size());
    shown.keepTogether = {{0, shown.speakerLength}};
    return shown;
}

} // namespace kelm::news
