// The quote state of a Quote input and the settings of a News Bar input. Plain values: every
// list and text is implicitly shared, so the per-frame copies of the sources cost no deep copy,
// and the comparisons take two lists that share their storage as equal without a look inside.
#pragma once

#include "core/inputnewsgraphics.h"
#include "core/newsbackdrop.h"
#include "core/quoterows.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelm::news {

// The longest text a quote card keeps in one field, in UTF-16 code units.
inline constexpr int maxQuoteTextLength = 10000;

// A marked span of a text in UTF-16 code units, end exclusive.
struct HighlightRange
{
    int start = 0;
    int end = 0;

    friend bool operator==(const HighlightRange &, const HighlightRange &) = default;
};

// A sentence lifted out of the card text into a box of its own.
struct PullOut
{
    QString text;
    int anchor = -1; // position in the card text, -1 when not tied to one

    friend bool operator==(const PullOut &, const PullOut &) = default;
};

struct QuoteSpeaker
{
    QString person; // id in the production's people list, empty when typed in
    QString name;
    QString title;
    QString text;
    QList<HighlightRange> highlights;
    QString context;

    friend bool operator==(const QuoteSpeaker &, const QuoteSpeaker &) = default;
};

// One card of a Quote input.
struct QuoteContent
{
    QuoteTemplate quoteTemplate = QuoteTemplate::Sns;
    QList<QuoteSpeaker> speakers = QList<QuoteSpeaker>(2); // at most 2
    QString text;
    QList<HighlightRange> highlights;
    QList<PullOut> pullouts; // at most 3
    QString headline;
    QString section;
    QString time;
    QString platform;
    QString account;
    QString handle;
    bool verified = false;
    QString person;        // the poster, in the production's people list
    QByteArray photoData;  // the post's picture, encoded
    QString posted;
    bool hideAccount = false;
    SourceInfo source;
    bool highlightStep = true;
    bool autoAdvance = false; // "auto"
    int autoSeconds = 0;      // 0 to 120; 0: timed by the text's length
    int background = 0;       // 0 graphic, 1 none
    Backdrop backdrop;
    int size = 0;             // 0 auto, 1 basic, 2 full
    QString outlet;           // id in the production's outlet list
    bool outletShort = false;
    bool outletMark = true;
    bool headlineExtras = false;
    int headlineWidth = 0;    // 0 auto, 1 safe, 2 wide
    int headlineVAlign = 0;   // 0 middle, 1 top, 2 bottom
    bool animations = true;
    bool continuation = true;
    QList<QuoteRow> items;    // at most the template's rows
    int verdict = 5;          // 0 true .. 4 false, 5 unproven
    QString note;
    QByteArray imageData;     // the card's picture, encoded
    int itemSteps = -1;       // -1 auto, 0 off, 1 on

    // Whether the card reveals its rows one per step: as set, or by its template when automatic.
    bool usesItemSteps() const;
    // Empties what one article of a quote carries of its own (outlet, headline, texts, rows,
    // source, verdict; a fact-check card's speaker), keeping the quote's look.
    void clearArticleFields();

    friend bool operator==(const QuoteContent &a, const QuoteContent &b);
};

struct QuoteSettings
{
    QuoteContent current;
    QList<QuoteContent> articles; // at most 50; empty while the quote has one card
    int article = 0;
    int stepAnchor = 0;
    int stepStage = 0;
    // Run time: never stored, never compared; a read over a base keeps the base's values.
    quint64 revision = 1; // raised after every edit of the content
    int step = 0;
    int steps = 1;
    int pages = 1;
    int page = 0;
    qint64 stepChangedAt = 0; // engine clock ms
    int previousStep = -1;
    bool overflow = false;
    quint64 layoutSync = 0;
    quint64 cardSwitches = 0;

    // Card n (clamped) becomes the current one, from its first page.
    void selectItem(int n);
    // The current card goes back into its slot; a single card is the quote itself.
    void storeCurrentItem();
    // The cards with the current one in its slot; the current card alone without articles.
    QList<QuoteContent> effectiveItems() const;

    friend bool operator==(const QuoteSettings &a, const QuoteSettings &b);
};

// One prepared headline of a news bar.
struct Headline
{
    QString id;     // "h%1", unique within the bar
    int form = 0;   // 0 plain, 1 quote
    QString text;
    QString person; // quote form: the speaker in the production's people list
    QString name;
    int chip = 0;   // 0 none, 1 rank, 2 topic, 3 breaking
    int rank = 0;
    QString topicFirst;
    QString topicSecond;
    int lines = 0;  // 0 auto, 1 or 2
    bool approved = true;
    bool aiOrigin = false;

    friend bool operator==(const Headline &, const Headline &) = default;
};

// The sixteen user colours of a news bar; an invalid colour is the theme's.
struct NewsBarPalette
{
    QColor headlineFill;
    QColor headlineText;
    QColor accent;
    QColor chip;
    QColor tickerFill;
    QColor tickerText;
    QColor tickerChip;
    QColor clock;
    QColor programBugFill;
    QColor programBugText;
    QColor topicFill;
    QColor topicText;
    QColor channelBugText;
    QColor channelBugOutline;
    QColor liveChipFill;
    QColor liveChipText;

    bool isUnset() const { return *this == NewsBarPalette(); }
    friend bool operator==(const NewsBarPalette &, const NewsBarPalette &) = default;
};

// One configured ticker line.
struct TickerItem
{
    QString section;
    QString text;
    int kind = 0; // 0 text, 1 clock, 2 date, 3 weather, 4 feed, 5 news
    QString format;
    QString url;
    QString filter;
    int max = 5;
    int refresh = 15; // minutes
    QString sort;
    QString newsSection;
    bool press = true;

    friend bool operator==(const TickerItem &, const TickerItem &) = default;
};

struct WeatherCity
{
    QString name;
    int icon = 0; // 0 sun, 1 cloud, 2 rain, 3 snow
    int temperature = 0;
    bool hasPosition = false;
    double lat = 0.0;
    double lon = 0.0;
    QString condition;

    friend bool operator==(const WeatherCity &, const WeatherCity &) = default;
};

// One resolved line of the ticker, made per frame from the items, the clock and the caches.
struct TickerLine
{
    QString section;
    QString text;
    int kind = 0; // 0 text, 1 clock, 2 date
    QString format;
    bool flag = false;

    friend bool operator==(const TickerLine &, const TickerLine &) = default;
};

enum class AttachRow : int { A = 0, B = 1 };

// What the per-frame code keeps of a news bar: change times (engine clock ms; -1000000 is long
// past, so nothing animates when an input starts), measurements and the resolved lines.
struct NewsBarRuntimeState
{
    static constexpr qint64 longAgo = -1000000;

    qint64 revision = 1;
    int previousHeadline = -1;
    int headlineDirection = 0;
    qint64 headlineChangedAt = longAgo;
    qint64 headlineInChangedAt = longAgo;
    qint64 breakingChangedAt = longAgo;
    qint64 topicChangedAt = longAgo;
    QString previousTopic;
    qint64 tickerChangedAt = 0; // the flip rotation counts from it
    qint64 reservedTime = 0;
    bool reservedFlag = false;
    int headlineLines = 1;
    double topicWidth = 0.0;
    double programBugWidth = 0.0;
    double channelBugWidth = 0.0;
    bool overflow = false;
    qint64 contentChangedAt = longAgo;
    qint64 lookChangedAt = longAgo;
    bool measured = false;
    QList<TickerLine> tickerLines;
    QList<WeatherCity> weatherNow;
    bool weatherStale = false;
};

struct NewsBarSettings
{
    bool top = true;
    bool headline = true;
    bool ticker = true;
    QString programBug;
    QString topic;
    QString channelBug;
    bool liveChip = false;
    QList<Headline> items;
    int current = 0;
    bool headlineIn = true;
    bool breaking = false;
    int placement = 0; // 0 bottom, 1 tag, 2 attached
    AttachRow row = AttachRow::B;
    NewsBarPalette colours;
    int design = 0;    // "template"; drawn only while attached
    bool quoteHidesHeadline = false;
    bool autoAdvance = false; // "auto"
    int autoSeconds = 10;
    QList<TickerItem> tickerItems;
    int tickerMode = 0; // 0 flip, 1 scroll
    int tickerSeconds = 7;
    int tickerSpeed = 100; // px/s
    bool clock = true;
    QString fixedClock;    // "HH:MM" shown instead of the running clock; empty: none
    QString clockFormat = QStringLiteral("HH:mm");
    QList<WeatherCity> cities;
    int weatherSeconds = 4;
    int weatherSource = 0; // 0 manual, 1 metno, 2 kma
    int weatherRefresh = 20; // minutes
    bool animations = true;
    int programBugFixedWidth = 0; // "programBugWidth": 1920x1080 units, 0 the measured width
    NewsBarRuntimeState runtime;

    // The headline at current clamped into the list; null for an empty list.
    const Headline *currentHeadline() const;
    // 0 both (or neither) of headline and ticker, 1 headline only, 2 ticker only.
    int composition() const;
    // The stored design while attached, else 0 (classic).
    int effectiveDesign() const { return placement == 2 ? design : 0; }

    // The settings proper; the run-time part takes no part.
    friend bool operator==(const NewsBarSettings &a, const NewsBarSettings &b);
};

} // namespace kelm::news
