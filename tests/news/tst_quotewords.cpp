// The vocabulary of quote cards: the template and verdict tables, the option words operators
// type, highlight ranges and how they follow an edited text, and the rows of the row templates.
#include "common/testmain.h"

#include "core/quoteranges.h"
#include "core/quoterows.h"
#include "core/quotetemplates.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace kelm::news;

using Ranges = QList<HighlightRange>;
// addColumn<Ranges>() and QFETCH move the lists through QVariant, which needs the type known to
// Qt's meta type system. The macro specialises a Qt template, so it has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Ranges)

namespace {

// Keeps the pairs exactly as given, with no sorting, clamping or merging, so a row can also state
// reversed or overlapping ranges as input.
Ranges ranges(std::initializer_list<std::pair<int, int>> pairs)
{
    Ranges list;
    for (const auto &[start, end] : pairs)
        list << HighlightRange{start, end};
    return list;
}

// Wraps the text in an array and takes its first element, so one helper serves lists, objects and
// bare values alike: "{}" is parsed as "[{}]" and gives an object. Text that does not parse gives
// an undefined value, as the document's array is then empty.
QJsonValue json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

// Keeps the order of the list, so comparing the result also checks the order, and a failure prints
// words instead of numbers. A number outside the table shows up as "sns", the fallback key.
QStringList keysOf(const QList<int> &templates)
{
    QStringList keys;
    for (int t : templates)
        keys << quoteTemplateKey(t);
    return keys;
}

} // namespace

// Qt Test runs each private slot as a test; a slot named with _data fills the table for the slot
// it is named after, which then runs once per row. The two names must stay in step. Since the
// class has Q_OBJECT and lives in a .cpp file, its moc output is included after it.
class QuoteWordsTest : public QObject
{
    Q_OBJECT

private slots:
    void templateTable()
    {
        // Templates run from 0 to 18, so 19 and -1 lie just outside on either side. Both fall back
        // to "sns", which is also the key of template 3: a key alone does not tell whether the
        // number was valid. Labels and descriptions come back empty instead.
        QCOMPARE(quoteTemplateKey(19), QStringLiteral("sns"));
        QCOMPARE(quoteTemplateKey(-1), QStringLiteral("sns"));
        QCOMPARE(quoteTemplateKey(16), QStringLiteral("factcheck"));
        QCOMPARE(quoteTemplateLabel(0), QStringLiteral("발언 카드 1인"));
        QVERIFY(quoteTemplateLabel(19).isEmpty());
        QVERIFY(quoteTemplateDescription(-1).isEmpty());
        QCOMPARE(quoteTemplateDescription(18), QStringLiteral("제목과 일시·장소 같은 항목, 아래 안내 줄"));
        QCOMPARE(quoteTemplateGroupLabel(2), QStringLiteral("SNS·메신저"));
        QVERIFY(quoteTemplateGroupLabel(5).isEmpty());
        QCOMPARE(quoteTemplateGroups(), (QList<int>{0, 1, 2, 3, 4}));
        // Members of a group come in ascending template number: portrait is 7 and so follows
        // speech (0) and speech2 (1).
        QCOMPARE(keysOf(quoteTemplatesInGroup(0)), QStringList({"speech", "speech2", "portrait"}));
        QCOMPARE(keysOf(quoteTemplatesInGroup(1)), QStringList({"article", "headline", "document"}));
        QCOMPARE(keysOf(quoteTemplatesInGroup(2)),
                 QStringList({"sns", "tablet", "phone", "post", "photopost", "comments", "chat"}));
        QCOMPARE(keysOf(quoteTemplatesInGroup(3)), QStringList({"number", "bars", "timeline", "factcheck"}));
        QCOMPARE(keysOf(quoteTemplatesInGroup(4)), QStringList({"versus", "notice"}));
        QVERIFY(quoteTemplatesInGroup(5).isEmpty());
        QVERIFY(!usesCardLayout(6));
        QVERIFY(usesCardLayout(7));
        // Every template in exactly one group, and every key reads back as its own template.
        QStringList all;
        for (int group : quoteTemplateGroups())
            all << keysOf(quoteTemplatesInGroup(group));
        // The groups hold 3 + 3 + 7 + 4 + 2 = 19 keys. Together with the contains() check below,
        // the equal size rules out duplicates: a key listed twice would leave no room for another
        // one.
        QCOMPARE(all.size(), quoteTemplateCount);
        for (int t = 0; t < quoteTemplateCount; ++t) {
            // Starts at a number that no template has, so a parser that returned true without
            // storing anything would fail the comparison.
            int read = -1;
            QVERIFY(parseQuoteTemplate(quoteTemplateKey(t), read));
            QCOMPARE(read, t);
            QVERIFY(all.contains(quoteTemplateKey(t)));
        }
    }

    void templateColumns()
    {
        QList<int> withRows, bodyText, pullouts;
        // Runs one step past both ends of the table. If -1 or 19 answered yes to a question,
        // keysOf() would add a stray "sns" and the list would no longer match.
        for (int t = -1; t <= quoteTemplateCount; ++t) {
            if (quoteTemplateHasRows(t))
                withRows << t;
            if (quoteTemplateUsesBodyText(t))
                bodyText << t;
            if (quoteTemplateHasPullouts(t))
                pullouts << t;
        }
        QCOMPARE(keysOf(withRows), QStringList({"comments", "chat", "number", "bars", "timeline", "notice"}));
        QCOMPARE(keysOf(bodyText),
                 QStringList({"article", "sns", "tablet", "phone", "document", "post", "photopost", "factcheck"}));
        // A subset of the body text templates: photopost and factcheck take body text but no
        // pull-outs.
        QCOMPARE(keysOf(pullouts), QStringList({"article", "sns", "tablet", "phone", "document", "post"}));
        // The first 12 is the template number of chat, the second its row limit. A template
        // without rows, such as sns (3), has the limit 0.
        QCOMPARE(quoteTemplateMaxRows(12), 12);
        QCOMPARE(quoteTemplateMaxRows(14), 5);
        QCOMPARE(quoteTemplateMaxRows(3), 0);
        // Each row template's typed keys are those it shows.
        for (int t : withRows)
            QVERIFY2(!quoteRowKeys(QuoteTemplate(t)).isEmpty(), qPrintable(quoteTemplateKey(t)));
    }

    // itemSteps has three states: -1 leaves the choice to the template, 0 turns the steps off and
    // 1 turns them on.
    void itemSteps_data()
    {
        QTest::addColumn<int>("cardTemplate");
        QTest::addColumn<int>("itemSteps");
        QTest::addColumn<bool>("uses");
        QTest::addRow("comments, auto") << 11 << -1 << true;
        QTest::addRow("comments, off") << 11 << 0 << false;
        // Having rows does not decide the automatic choice: bars has rows but stays without steps,
        // while factcheck below has none and uses them.
        QTest::addRow("bars, auto") << 14 << -1 << false;
        QTest::addRow("bars, on") << 14 << 1 << true;
        QTest::addRow("factcheck, auto") << 16 << -1 << true;
        QTest::addRow("chat, auto") << 12 << -1 << true;
        QTest::addRow("speech, auto") << 0 << -1 << false;
    }

    void itemSteps()
    {
        QFETCH(int, cardTemplate);
        QFETCH(int, itemSteps);
        QFETCH(bool, uses);
        QuoteContent card;
        card.quoteTemplate = QuoteTemplate(cardTemplate);
        card.itemSteps = itemSteps;
        QCOMPARE(card.usesItemSteps(), uses);
    }

    void verdictTableAndKeys()
    {
        QCOMPARE(factCheckVerdicts(), (QList<int>{0, 1, 2, 3, 4, 5}));
        // An unknown verdict number falls back to the key "true", while its label is empty, as
        // with 6 below. Code that needs to notice a bad number cannot rely on the key.
        QCOMPARE(factCheckVerdictKey(9), QStringLiteral("true"));
        QCOMPARE(factCheckVerdictKey(3), QStringLiteral("mostlyfalse"));
        // Verdict 5 is a real entry with its own card text but has no place on the scale. It
        // shares -1 with unknown numbers such as -2, so -1 must not be taken to mean an invalid
        // verdict.
        QCOMPARE(factCheckVerdictScale(5), -1);
        QCOMPARE(factCheckVerdictScale(4), 4);
        QCOMPARE(factCheckVerdictScale(-2), -1);
        QCOMPARE(factCheckVerdictCardText(5), QStringLiteral("판단 유보"));
        QVERIFY(factCheckVerdictLabel(6).isEmpty());
        // Numbers outside these small tables give the default word: "auto" for size and width,
        // "middle" for the vertical alignment.
        QCOMPARE(quoteSizeKey(3), QStringLiteral("auto"));
        QCOMPARE(quoteSizeKey(2), QStringLiteral("full"));
        QCOMPARE(quoteHeadlineVAlignKey(7), QStringLiteral("middle"));
        QCOMPARE(quoteHeadlineVAlignKey(2), QStringLiteral("bottom"));
        QCOMPARE(quoteHeadlineWidthKey(-1), QStringLiteral("auto"));
        QCOMPARE(quoteHeadlineWidthKey(1), QStringLiteral("safe"));
        // Lists the keys in template number order, with "or" before the last one, so a new
        // template or a changed key changes this text too.
        QCOMPARE(quoteTemplateChoices(),
                 QStringLiteral("speech, speech2, article, sns, tablet, phone, headline, portrait, document, post, "
                                "photopost, comments, chat, number, bars, timeline, factcheck, versus or notice"));
    }

    // The time is 125 ms per character, held between 5000 and 15000 ms. 40 characters give exactly
    // the minimum, 41 give 41 * 125 = 5125, and 120 reach the maximum.
    void readingTime_data()
    {
        QTest::addColumn<int>("characters");
        QTest::addColumn<int>("ms");
        // The largest int must still give 15000: multiplied by 125 as an int it would overflow, so
        // the count has to be bounded or widened first. A negative count gets the minimum.
        for (const auto &[n, ms] : {std::pair{0, 5000}, {40, 5000}, {41, 5125}, {120, 15000}, {500, 15000},
                                    {-3, 5000}, {std::numeric_limits<int>::max(), 15000}})
            QTest::addRow("%d", n) << n << ms;
    }

    void readingTime()
    {
        QFETCH(int, characters);
        QFETCH(int, ms);
        QCOMPARE(quoteReadingMs(characters), ms);
    }

    // Which parser, the word, and the value it gives (-1: refused).
    void optionWords_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("value");
        // Outer blanks and letter case do not matter in the typed word.
        QTest::addRow("size full") << "size" << " Full " << 2;
        QTest::addRow("size 기본") << "size" << "기본" << 1;
        QTest::addRow("size margins") << "size" << "MARGINS" << 1;
        // An empty word is refused here and for the other options; it does not stand for the
        // default.
        QTest::addRow("size empty") << "size" << "" << -1;
        QTest::addRow("width FULL") << "width" << "FULL" << 2;
        QTest::addRow("width 안전 폭") << "width" << "안전 폭" << 1;
        QTest::addRow("width empty") << "width" << "" << -1;
        QTest::addRow("align Center") << "align" << "Center" << 0;
        QTest::addRow("align 가운데") << "align" << "가운데" << 0;
        QTest::addRow("align centre blank") << "align" << "centre " << 0;
        QTest::addRow("align 아래") << "align" << "아래" << 2;
        QTest::addRow("align empty") << "align" << "" << -1;
        // The template parser knows the hyphenated spelling but refuses "fact check" with a blank,
        // whereas the verdict parser below takes a hyphen, an underscore or a blank between the
        // words.
        QTest::addRow("template fact-check") << "template" << "fact-check" << 16;
        QTest::addRow("template FACT") << "template" << "FACT" << 16;
        QTest::addRow("template fact check") << "template" << "fact check" << -1;
        QTest::addRow("template bigNumber") << "template" << "BIGNUMBER" << 13;
        // An alias: " zigzag" reads as 1, the template whose own key is speech2.
        QTest::addRow("template zigzag") << "template" << " zigzag" << 1;
        QTest::addRow("template schedule") << "template" << "schedule" << 18;
        QTest::addRow("template empty") << "template" << "" << -1;
        QTest::addRow("template unknown") << "template" << "poster" << -1;
        QTest::addRow("verdict half") << "verdict" << "half" << 2;
        QTest::addRow("verdict 절반의사실") << "verdict" << "절반의사실" << 2;
        QTest::addRow("verdict 대체로 사실") << "verdict" << "대체로 사실" << 1;
        QTest::addRow("verdict mostly-true") << "verdict" << "mostly-true" << 1;
        QTest::addRow("verdict mostly_true") << "verdict" << "mostly_true" << 1;
        QTest::addRow("verdict Mostly True") << "verdict" << "Mostly True" << 1;
        QTest::addRow("verdict unknown") << "verdict" << "maybe" << -1;
        QTest::addRow("verdict empty") << "verdict" << "" << -1;
    }

    void optionWords()
    {
        QFETCH(QString, option);
        QFETCH(QString, word);
        QFETCH(int, value);
        // A value that no row expects, so a parser that writes before it refuses the word is
        // caught.
        int read = 77;
        bool ok = false;
        // The last branch takes whatever is left, so a new option name in the table needs its own
        // branch here or its words go to the verdict parser.
        if (option == QLatin1String("size"))
            ok = parseQuoteSize(word, read);
        else if (option == QLatin1String("width"))
            ok = parseQuoteHeadlineWidth(word, read);
        else if (option == QLatin1String("align"))
            ok = parseQuoteHeadlineVAlign(word, read);
        else if (option == QLatin1String("template"))
            ok = parseQuoteTemplate(word, read);
        else
            ok = parseFactCheckVerdict(word, read);
        QCOMPARE(ok, value >= 0);
        // A refused word leaves the value alone.
        QCOMPARE(read, value >= 0 ? value : 77);
    }

    void typedRanges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<Ranges>("expected");
        QTest::addRow("two") << "0,5;7,12" << true << ranges({{0, 5}, {7, 12}});
        // Empty pieces between or after semicolons are skipped, but a single malformed piece, as
        // in the rows below, refuses the text.
        QTest::addRow("empty pieces") << "0,5;;7,12;" << true << ranges({{0, 5}, {7, 12}});
        QTest::addRow("blanks") << " 3 , 9 " << true << ranges({{3, 9}});
        QTest::addRow("reversed") << "5,2" << false << Ranges();
        QTest::addRow("three parts") << "1,2,3" << false << Ranges();
        QTest::addRow("letters") << "a,2" << false << Ranges();
        // Only an end below its start is refused; an equal pair passes and is kept as an empty
        // range.
        QTest::addRow("equal") << "4,4" << true << ranges({{4, 4}});
        // Parsing does not know the text's length and so does not clamp. Negative starts survive
        // until normalizeHighlights() brings them into the text.
        QTest::addRow("signed") << "-2,+3" << true << ranges({{-2, 3}});
        // An empty text is valid and means no highlights: it replaces the earlier list with an
        // empty one.
        QTest::addRow("empty") << "" << true << Ranges();
        QTest::addRow("separators only") << ";;" << true << Ranges();
    }

    void typedRanges()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(Ranges, expected);
        // The preset range shows both outcomes: a refused text leaves it in place, an accepted one
        // replaces it instead of adding to it.
        Ranges read = ranges({{100, 101}});
        QCOMPARE(parseHighlightRanges(text, read), ok);
        QCOMPARE(read, ok ? expected : ranges({{100, 101}}));
        // Formatting must give back the typed text without blanks and empty pieces: "0,5;;7,12;"
        // becomes "0,5;7,12". Text with a plus sign is left out because the sign is not written
        // back: "+3" comes out as "3".
        if (ok && !text.contains(QLatin1Char('+')))
            QCOMPARE(formatHighlightRanges(read), QStringList(text.simplified().remove(QLatin1Char(' '))
                                                                  .split(QLatin1Char(';'), Qt::SkipEmptyParts))
                                                      .join(QLatin1Char(';')));
    }

    // Normal form is sorted, clamped to 0..length, and free of overlapping or touching ranges.
    void normalForm_data()
    {
        QTest::addColumn<Ranges>("in");
        QTest::addColumn<int>("length");
        QTest::addColumn<Ranges>("out");
        // A reversed range is dropped, not swapped round.
        QTest::addRow("reversed") << ranges({{5, 2}}) << 10 << Ranges();
        // The end is exclusive, so 0..3 and 3..6 have no character between them and become one
        // range.
        QTest::addRow("touching") << ranges({{0, 3}, {3, 6}}) << 10 << ranges({{0, 6}});
        // Clamping gives 0..2 and 1..10, which overlap and merge to 0..10.
        QTest::addRow("clamped, merged") << ranges({{-4, 2}, {1, 99}}) << 10 << ranges({{0, 10}});
        QTest::addRow("empty text") << ranges({{0, 3}}) << 0 << Ranges();
        QTest::addRow("sorted") << ranges({{6, 8}, {1, 2}, {1, 3}}) << 10 << ranges({{1, 3}, {6, 8}});
        // A merge has to keep the larger end: taking the end of the later range would cut 1..9
        // down to 1..3.
        QTest::addRow("nested") << ranges({{1, 9}, {2, 3}}) << 10 << ranges({{1, 9}});
        QTest::addRow("negative length") << ranges({{0, 3}}) << -5 << Ranges();
    }

    void normalForm()
    {
        QFETCH(Ranges, in);
        QFETCH(int, length);
        QFETCH(Ranges, out);
        QCOMPARE(normalizeHighlights(in, length), out);
    }

    void jsonRanges_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<Ranges>("expected");
        QTest::addRow("pairs") << "[[0, 3], [5, 9]]" << true << ranges({{0, 3}, {5, 9}});
        // A number that is not a whole int reads as 0 instead of refusing the list: 1.5 here, and
        // 1e12 below, which is too large for an int.
        QTest::addRow("fraction") << "[[1.5, 3]]" << true << ranges({{0, 3}});
        // Reading checks only the shape, two numbers per pair. Order and bounds are left alone, so
        // the result still needs normalising before it is applied to a text.
        QTest::addRow("not clamped") << "[[9, -2]]" << true << ranges({{9, -2}});
        QTest::addRow("huge") << "[[1e12, 3]]" << true << ranges({{0, 3}});
        QTest::addRow("three") << "[[1, 2, 3]]" << false << Ranges();
        QTest::addRow("text element") << "[\"1,2\"]" << false << Ranges();
        QTest::addRow("text number") << "[[\"1\", 2]]" << false << Ranges();
        QTest::addRow("not a list") << "{}" << false << Ranges();
        QTest::addRow("empty") << "[]" << true << Ranges();
    }

    void jsonRanges()
    {
        QFETCH(QString, json);
        QFETCH(bool, ok);
        QFETCH(Ranges, expected);
        Ranges read = ranges({{1, 2}});
        QString error;
        // The fetched column named json hides the helper function, hence the leading "::".
        QCOMPARE(readHighlights(::json(json.toUtf8().constData()), read, &error), ok);
        QCOMPARE(read, ok ? expected : ranges({{1, 2}}));
        QCOMPARE(error, ok ? QString() : QStringLiteral("highlights must be a list of [start, end] pairs."));
        // Round trip, with a null error pointer to show that the message is optional. For refused
        // rows it runs on the preset 1..2.
        Ranges again;
        QVERIFY(readHighlights(writeHighlights(read), again, nullptr));
        QCOMPARE(again, read);
    }

    void rangesFollowTheirWords_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<Ranges>("in");
        QTest::addColumn<Ranges>("out");
        // "word" at 10 in the old text; the new text has it at 2 and 14: 14 is nearer.
        QTest::addRow("nearer of two") << "xxxxxxxxx word" << "x word xxxxxxx word" << ranges({{10, 14}})
                                       << ranges({{15, 19}});
        // Old start 5; hits at 1 and 9 are both 4 away: the earlier wins.
        QTest::addRow("tie, earlier") << "xxxxxabxx" << "xabxxxxxxab" << ranges({{5, 7}}) << ranges({{1, 3}});
        // "two" no longer occurs, so its range is dropped instead of being left on whatever now
        // stands there.
        QTest::addRow("gone") << "one two" << "one three" << ranges({{4, 7}}) << Ranges();
        // The range ends at 9 in a text of 5 characters, so it covers no complete word to look for
        // and is dropped even though the text did not change.
        QTest::addRow("outside old text") << "short" << "short" << ranges({{2, 9}}) << Ranges();
        // "aa" starts at 1, 2 and 3 in the new text, and 2 is an exact match for the old start. A
        // search that jumped past each hit would see only 1 and 3.
        QTest::addRow("overlapping hits") << "aaaa" << "baaaa" << ranges({{2, 4}}) << ranges({{2, 4}});
    }

    void rangesFollowTheirWords()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(Ranges, in);
        QFETCH(Ranges, out);
        QCOMPARE(remapHighlights(in, before, after), out);
    }

    // Overlapping starts count: "aa" begins at 0, 1 and 2 in "aaaa", so a target of 9 gives 2, the
    // last one. An empty search text gives -1, and the comparison is case-sensitive.
    void nearestOccurrenceCountsEveryStart()
    {
        QCOMPARE(nearestOccurrence(QStringLiteral("aaaa"), QStringLiteral("aa"), 1), 1);
        QCOMPARE(nearestOccurrence(QStringLiteral("aaaa"), QStringLiteral("aa"), 9), 2);
        QCOMPARE(nearestOccurrence(QStringLiteral("aaaa"), QString(), 0), -1);
        QCOMPARE(nearestOccurrence(QStringLiteral("abc"), QStringLiteral("A"), 0), -1);
    }

    void positionsFollowTheirWords_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("moved");
        QTest::addRow("unanchored") << -1 << "abc" << "xabc" << -1;
        QTest::addRow("same text") << 2 << "abc" << "abc" << 2;
        // A position at the end of the old text sticks to the end, so it moves to 6 when text is
        // appended.
        QTest::addRow("at the end") << 3 << "abc" << "abcdef" << 6;
        // Position 4 is the start of "two", which begins at 9 in the new text.
        QTest::addRow("moved with text") << 4 << "one two three" << "zero one two three" << 9;
        // When the following text is gone, the number is kept but limited to the new length: 4
        // becomes 3 here, while 1 in the next row still fits and stays.
        QTest::addRow("vanished, kept") << 4 << "abcdefgh" << "xyz" << 3;
        QTest::addRow("vanished, same number") << 1 << "abcdefgh" << "xyzxyz" << 1;
    }

    void positionsFollowTheirWords()
    {
        QFETCH(int, position);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, moved);
        QCOMPARE(remapTextPosition(position, before, after, 8), moved);
    }

    // The order matters, since the parts of a typed line are assigned in it. In comments, value
    // comes last, so "name|comment|2 hours ago|312" puts 312 there. Templates without rows have no
    // keys.
    void rowKeys_data()
    {
        QTest::addColumn<int>("cardTemplate");
        QTest::addColumn<QStringList>("keys");
        QTest::addRow("portrait") << 7 << QStringList();
        QTest::addRow("versus") << 17 << QStringList();
        QTest::addRow("comments") << 11 << QStringList({"label", "text", "note", "value"});
        QTest::addRow("chat") << 12 << QStringList({"side", "text", "note"});
        QTest::addRow("number") << 13 << QStringList({"label", "value", "unit", "note", "text"});
        QTest::addRow("bars") << 14 << QStringList({"label", "value", "unit"});
        QTest::addRow("timeline") << 15 << QStringList({"label", "text"});
        QTest::addRow("notice") << 18 << QStringList({"label", "text"});
    }

    void rowKeys()
    {
        QFETCH(int, cardTemplate);
        QFETCH(QStringList, keys);
        QCOMPARE(quoteRowKeys(QuoteTemplate(cardTemplate)), keys);
    }

    void typedRows_data()
    {
        QTest::addColumn<int>("cardTemplate");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("base"); // label, value, unit, text, note, side
        QTest::addColumn<QStringList>("row");
        const QStringList none{"", "", "", "", "", "0"};
        QTest::addRow("bars") << 14 << "Yes|42.5|%" << none << QStringList({"Yes", "42.5", "%", "", "", "0"});
        // A missing part keeps what the base row has, so the unit carries over.
        QTest::addRow("bars keeps unit") << 14 << "Yes|42.5" << QStringList({"", "", "%", "", "", "0"})
                                         << QStringList({"Yes", "42.5", "%", "", "", "0"});
        // A part that is present but empty clears its field, unlike a missing one: "|7" removes
        // the old label.
        QTest::addRow("bars clears label") << 14 << "|7" << QStringList({"Yes", "", "", "", "", "0"})
                                           << QStringList({"", "7", "", "", "", "0"});
        QTest::addRow("chat R") << 12 << "R|hello|14:10" << none << QStringList({"", "", "", "hello", "14:10", "1"});
        QTest::addRow("chat 오른쪽") << 12 << "오른쪽|hi" << none << QStringList({"", "", "", "hi", "", "1"});
        // Starts from side 1 so that the words for left, the empty one included, must actually set
        // 0 and cannot pass by leaving the side untouched.
        const QStringList right{"", "", "", "", "", "1"};
        for (const char *left : {"left", "0", "l", ""})
            QTest::addRow("chat side %s", left) << 12 << QStringLiteral("%1|x").arg(QLatin1String(left)) << right
                                                << QStringList({"", "", "", "x", "", "0"});
        // Parts beyond the template's keys are ignored; c and d do not end up in another field.
        QTest::addRow("timeline extra parts") << 15 << "a|b|c|d" << none << QStringList({"a", "", "", "b", "", "0"});
        QTest::addRow("comments likes last") << 11 << "name|comment|2 hours ago|312" << none
                                             << QStringList({"name", "312", "", "comment", "2 hours ago", "0"});
        // headline has no row keys, so the line is ignored and the base row comes back as it was.
        QTest::addRow("headline unchanged") << 6 << "a|b" << QStringList({"L", "V", "U", "T", "N", "1"})
                                            << QStringList({"L", "V", "U", "T", "N", "1"});
    }

    void typedRows()
    {
        QFETCH(int, cardTemplate);
        QFETCH(QString, line);
        QFETCH(QStringList, base);
        QFETCH(QStringList, row);
        // Filled by position, in the order given at the base column. The first five members are
        // all strings, so reordering them in QuoteRow would still compile but mix up the fields
        // here.
        const QuoteRow start{base.at(0), base.at(1), base.at(2), base.at(3), base.at(4), base.at(5).toInt()};
        const QuoteRow expected{row.at(0), row.at(1), row.at(2), row.at(3), row.at(4), row.at(5).toInt()};
        QCOMPARE(parseQuoteRow(QuoteTemplate(cardTemplate), line, start), expected);
    }

    void fieldByKeyIsExact()
    {
        QuoteRow row;
        // Compares addresses: the result points into the row itself, so writing through it changes
        // the row.
        QVERIFY(row.fieldByKey(QStringLiteral("label")) == &row.label);
        QVERIFY(!row.fieldByKey(QStringLiteral("Label")));
        // "side" is one of chat's row keys but is a number, not a text field, so the lookup gives
        // null. Code that walks quoteRowKeys() has to handle it separately.
        QVERIFY(!row.fieldByKey(QStringLiteral("side")));
    }

    void rowNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::addRow("blanks") << " 7 " << true << 7.0;
        QTest::addRow("thousands") << "1,234.5" << true << 1234.5;
        // Commas are removed as thousands separators wherever they stand, so a decimal comma does
        // not work: "12,5" is read as 125.
        QTest::addRow("comma is no decimal") << "12,5" << true << 125.0;
        QTest::addRow("percent") << "42.5%" << true << 42.5;
        QTest::addRow("inner blank") << "3 000" << true << 3000.0;
        QTest::addRow("exponent") << "1e3" << true << 1000.0;
        QTest::addRow("letters") << "abc" << false << 0.0;
        QTest::addRow("empty") << "" << false << 0.0;
        QTest::addRow("inf") << "inf" << false << 0.0;
        QTest::addRow("nan") << "nan" << false << 0.0;
    }

    void rowNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        // No row expects -1, so it shows that refused text leaves the number untouched.
        double read = -1.0;
        QCOMPARE(parseRowNumber(text, read), ok);
        QCOMPARE(read, ok ? value : -1.0);
    }

    // Which field makes a row count as filled depends on the template: a label is enough for bars
    // or timeline, but number needs its value and comments its text.
    void filledRows_data()
    {
        QTest::addColumn<int>("cardTemplate");
        QTest::addColumn<QStringList>("row"); // label, value, unit, text, note
        QTest::addColumn<bool>("filled");
        QTest::addRow("bars unit only") << 14 << QStringList({"", "", "%", "", ""}) << false;
        QTest::addRow("bars label") << 14 << QStringList({"a", "", "", "", ""}) << true;
        QTest::addRow("number label only") << 13 << QStringList({"a", "", "", "", ""}) << false;
        QTest::addRow("number value") << 13 << QStringList({"", "5", "", "", ""}) << true;
        // A blank text counts as empty, and the name and the value do not make up for it.
        QTest::addRow("comments no comment") << 11 << QStringList({"name", "12", "", " ", ""}) << false;
        QTest::addRow("chat text") << 12 << QStringList({"", "", "", "hi", ""}) << true;
        QTest::addRow("timeline label") << 15 << QStringList({"2024", "", "", "", ""}) << true;
        QTest::addRow("notice note only") << 18 << QStringList({"", "", "", "", "n"}) << false;
        // For a template without rows of its own, such as article (2), a value still counts as
        // content but a note alone does not.
        QTest::addRow("other template value") << 2 << QStringList({"", "v", "", "", ""}) << true;
        QTest::addRow("other template note") << 2 << QStringList({"", "", "", "", "n"}) << false;
    }

    void filledRows()
    {
        QFETCH(int, cardTemplate);
        QFETCH(QStringList, row);
        QFETCH(bool, filled);
        // The side is 1 in each case, so the rows expected to be empty also show that a chosen
        // side is not content.
        QCOMPARE(rowHasContent(QuoteTemplate(cardTemplate), QuoteRow{row.at(0), row.at(1), row.at(2), row.at(3), row.at(4), 1}),
                 filled);
    }
};

VASK_TEST_CLASS(QuoteWordsTest)
#include "tst_quotewords.moc"
