// The quote state of a Quote input and the settings of a News Bar input.
#pragma once

#include "core/quoterows.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelm::news {

struct QuoteContent
{
    QString text;
    QStringList speakers; // people-library ids of who is quoted
    QString outlet;       // outlet-library id, empty for none
    // The row-based cards.
    QuoteTemplate quoteTemplate = QuoteTemplate::Speech;
    QList<QuoteRow> rows;   // at most 24 through the functions
    int verdict = 0;        // 0 true .. 5 unproven
    QByteArray postPicture; // JPEG bytes, empty for none
    int rowSteps = -1;      // 1 on, 0 off, -1 automatic

    friend bool operator==(const QuoteContent &, const QuoteContent &) = default;
};

struct QuoteSettings
{
    QuoteContent current;
    QList<QuoteContent> items; // empty while the quote has a single item
    int selected = 0;
    int step = 0; // 0-based
    int stepCount = 0;
    bool animations = true; // entrance and cross-fade animations; stored as "animations"
    qint64 revision = 1;    // advanced at every change of the content
    // Page and layout bookkeeping of the quote runtime; not compared.
    int page = 0;
    int pageCount = 1;
    qint64 pageRevision = 1;
    qint64 layoutRevision = 0;
    int layoutItem = -1;
    qint16 layoutStep = 0;
    qint64 entranceMs = 0;
    qint64 changedMs = 0;

    // Counters and bookkeeping do not make two quotes differ.
    friend bool operator==(const QuoteSettings &a, const QuoteSettings &b)
    {
        return a.current == b.current && a.items == b.items && a.selected == b.selected
               && a.step == b.step && a.stepCount == b.stepCount && a.animations == b.animations;
    }
};

// One ticker module: kind 0 text, 1 clock (its format, empty for the bar's clock format).
struct NewsTickerModule
{
    int kind = 0;
    QString text;
    QString format;

    friend bool operator==(const NewsTickerModule &, const NewsTickerModule &) = default;
};

struct NewsBarSettings
{
    QString programBug;  // text of the top-left bug, empty: off
    int programBugWidth = 0; // 1920x1080 units, 0: the default width
    QString topic;       // empty: off
    QString channelBug;  // empty: off
    QStringList headlines; // pages of the headline; a line feed splits a page into two lines
    int headlineSeconds = 0; // seconds per page
    qint64 headlineStartMs = 0; // engine clock ms the rotation counts from
    QList<NewsTickerModule> ticker; // pages of the ticker
    int tickerSeconds = 0;
    qint64 tickerStartMs = 0;
    bool breaking = false;
    bool clock = false;  // the clock part is on
    QString clockFormat; // empty: the default clock format
    QString clockTime;   // a fixed time shown instead of the local time, "H:mm"; empty: none
    qint64 revision = 1; // advanced at every change of the settings

    friend bool operator==(const NewsBarSettings &, const NewsBarSettings &) = default;
};

} // namespace kelm::news
