// The headlines of a news bar: the headline JSON object (inside the news bar settings and in
// headline list files), the ".vaskheadlines" list file, new ids, and the text a headline shows on
// air (a quote with its speaker). Pure functions; any thread.
#pragma once

#include "core/personentry.h"
#include "core/quotesettings.h"
#include "news/textsegment.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace kelm::news {

// A headline list file holds at most this many items and bytes.
inline constexpr int kMaxHeadlineListItems = 500;
inline constexpr qsizetype kMaxHeadlineListBytes = 4 * 1024 * 1024;

struct HeadlineDisplay
{
    QString text;
    int speakerLength = 0;          // the speaker's name at the start of text, drawn in its colour
    QList<TextRange> keepTogether;  // the speaker's name, never broken across lines
};

// On failure the headline is untouched and error holds the message.
bool readHeadline(const QJsonObject &object, Headline &headline, QString &error);
QJsonObject writeHeadline(const Headline &headline);

// Indented UTF-8 JSON: {"vaskHeadlines": 1, "items": [...]}.
QByteArray writeHeadlineList(const QList<Headline> &headlines);
// 1 to 500 headlines from a file of at most 4 MB; on failure the list is untouched.
bool readHeadlineList(const QByteArray &bytes, QList<Headline> &headlines, QString *error);

// The first "h%1" the list does not use, counting up from its size plus 1.
QString newHeadlineId(const QList<Headline> &headlines);
// A plain headline as typed; a quote in curly quotes after its speaker (the person of the
// production, else the typed name).
HeadlineDisplay headlineDisplayText(const Headline &headline, const QList<PersonEntry> &people);

} // namespace kelm::news
