// News text: the font-free width model and the font measurer, Korean segmentation and clean-up,
// line breaking and fitting with size steps, balance and squeeze, name tags stepping through
// their arrangements, and the cubic-bezier easing curves.
#include "common/testmain.h"

#include "news/easing.h"
#include "news/nametag.h"
#include "news/newspictures.h"
#include "news/textfit.h"
#include "news/textmeasure.h"
#include "news/textsegment.h"

#include <QFontMetricsF>
#include <QTest>

using namespace kelm::news;

// Data columns travel inside a QVariant, so QFETCH needs a list of ranges to be a known metatype.
// The macro specialises a Qt template and therefore has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<kelm::news::TextRange>)

namespace {

// Every UTF-16 unit is a fifth of the pixel size wide (10 px at 50 px), so that widths in the
// fitting cases can be worked out by hand.
class FixedMeasurer : public TextMeasurer
{
public:
    // Weight and tracking are left unnamed because they play no part: the -1 tracking of a default
    // TextStyle cannot shift the hand-worked widths in the fitting rows.
    double measure(QStringView text, int pixelSize, int, double) const override
    {
        ++calls;
        return double(text.size()) * pixelSize / 5.0;
    }
    // Mutable because measure() is const. nameTagEdges() reads it to prove that an empty tag is
    // settled without measuring anything.
    mutable int calls = 0;
};

// Cuts the text at the ranges segmentText() returns and marks a forced break after a segment with
// ⏎, so one string list checks both the cuts and the breaks. Blanks between two segments belong to
// neither and vanish from the list.
QStringList segmentTexts(const QString &text, const QList<TextRange> &keep = {})
{
    QStringList out;
    for (const TextSegment &s : segmentText(text, keep))
        out << text.mid(s.start, s.end - s.start) + (s.breakAfter ? QStringLiteral("⏎") : QString());
    return out;
}

QString repeated(QChar c, int n)
{
    return QString(n, c);
}

} // namespace

// The slots work in pairs: a _data slot fills a table and the slot of the same name runs once per
// row. QFETCH and QTEST find columns by their string name, so renaming a column means changing
// both slots. No state passes between slots; each makes its own measurer.
class NewsTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected widths are fixed shares of the pixel size per UTF-16 unit. A Hangul syllable is
    // 0.94 of it, hence 47 at 50 px, a capital 0.66, a small letter 0.54 and a space 0.26.
    void modelWidths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("tracking");
        QTest::addColumn<double>("width");
        QTest::addRow("hangul syllable") << QStringLiteral("가") << 50 << 0.0 << 47.0;
        QTest::addRow("capital") << QStringLiteral("A") << 50 << 0.0 << 33.0;
        QTest::addRow("small letter") << QStringLiteral("a") << 50 << 0.0 << 27.0;
        QTest::addRow("space") << QStringLiteral(" ") << 50 << 0.0 << 13.0;
        QTest::addRow("comma") << QStringLiteral(",") << 50 << 0.0 << 15.0;
        // Tracking is a percentage of the pixel size added per unit: -1 % of 50 px is -0.5, so 47
        // becomes 46.5.
        QTest::addRow("tightened hangul") << QStringLiteral("가") << 50 << -1.0 << 46.5;
        QTest::addRow("digit") << QStringLiteral("7") << 50 << 0.0 << 29.0;
        QTest::addRow("compatibility jamo") << QStringLiteral("ㄱ") << 50 << 0.0 << 47.0;
        QTest::addRow("ideograph") << QStringLiteral("中") << 50 << 0.0 << 50.0;
        QTest::addRow("ellipsis") << QStringLiteral("…") << 50 << 0.0 << 50.0;
        QTest::addRow("curly quote") << QStringLiteral("“") << 50 << 0.0 << 15.0;
        QTest::addRow("any other mark") << QStringLiteral("%") << 50 << 0.0 << 30.0;
        // The emoji is two UTF-16 units, and each half counts like any other mark: 2 × 30 = 60.
        QTest::addRow("surrogate halves each") << QStringLiteral("😀") << 50 << 0.0 << 60.0;
        QTest::addRow("empty") << QString() << 50 << 0.0 << 0.0;
        QTest::addRow("size 0") << QStringLiteral("가나") << 0 << 0.0 << 0.0;
        // Digit, syllable, space and syllable at 10 px. The sum is left written out so that the
        // share of each class stays readable, and its rounding is why the check below allows 1e-9.
        QTest::addRow("mixed") << QStringLiteral("3억 원") << 10 << 0.0 << 5.8 + 9.4 + 2.6 + 9.4;
    }
    void modelWidths()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(double, tracking);
        QFETCH(double, width);
        const ModelMeasurer model;
        // Three weights are held against one expected width, since the model must give the same
        // answer for thin and heavy text.
        for (const int weight : {100, 500, 900})
            QVERIFY2(qAbs(model.measure(text, size, weight, tracking) - width) < 1e-9,
                     qPrintable(QString::number(model.measure(text, size, weight, tracking))));
    }

    // With a GUI application the measurer measures the news font, and repeated texts come from
    // its caches with the same answer.
    void fontMeasurerMeasuresTheNewsFont()
    {
        const FontMeasurer measurer;
        const QString text = QStringLiteral("한빛시 요금 동결 2024");
        const double width = measurer.measure(text, 50, 800, -1.0);
        // The expected value comes straight from Qt's metrics for the same font, so the test holds
        // on machines whose installed fonts differ.
        QVERIFY(qAbs(width - QFontMetricsF(newsFont(50, 800, -1.0)).horizontalAdvance(text)) < 1e-9);
        QCOMPARE(measurer.measure(text, 50, 800, -1.0), width);
        QCOMPARE(measurer.measure(QString(), 50, 800, 0), 0.0);
        // Sizes below 1 are size 1; weights are clamped to 100..900.
        QCOMPARE(measurer.measure(text, 0, 500, 0), measurer.measure(text, 1, 500, 0));
        QCOMPARE(measurer.measure(text, 40, 50, 0), measurer.measure(text, 40, 100, 0));
        QCOMPARE(measurer.measure(text, 40, 1000, 0), measurer.measure(text, 40, 900, 0));
        // Tracking that rounds to the same hundredth shares the font.
        QCOMPARE(measurer.measure(text, 40, 500, 0.004), measurer.measure(text, 40, 500, 0));
        // Shows that tracking does reach the font; without this the shared-font check above would
        // also pass for a measurer that ignored tracking altogether.
        QVERIFY(measurer.measure(text, 40, 500, 10) > measurer.measure(text, 40, 500, 0));
        // Past its bound the width store starts again and still answers right; every text keeps
        // its own width among thousands.
        const QFontMetricsF small(newsFont(30, 500));
        // Fills the store with 4200 different strings at one font. The results are dropped,
        // because the point is what the lookups after the loop return.
        for (int i = 0; i < 4200; ++i)
            measurer.measure(QString::number(i), 30, 500, 0);
        QCOMPARE(measurer.measure(text, 50, 800, -1.0), width);
        // These texts are new to the store but begin with digits already measured above. A store
        // that mixed up similar keys would answer with the width of the bare number.
        for (int i = 4000; i < 4200; ++i) {
            const QString amount = QString::number(i) + u"원";
            QCOMPARE(measurer.measure(amount, 30, 500, 0), small.horizontalAdvance(amount));
        }
    }

    // The expected strings use the ⏎ notation of segmentTexts(). A blank normally separates two
    // segments; most rows below cover the cases where it must not, because a line break there
    // would read badly.
    void segments_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<TextRange>>("keep");
        QTest::addColumn<QStringList>("segments");
        const QList<TextRange> none;
        QTest::addRow("empty") << QString() << none << QStringList();
        QTest::addRow("blanks and newlines") << QStringLiteral(" \n\t \r\n ") << none << QStringList();
        // Two newlines in a row give a single break, so a blank line never becomes an empty
        // segment.
        QTest::addRow("blank line") << QStringLiteral("속보\n\n현장") << none << QStringList{"속보⏎", "현장"};
        // Nothing follows the newline, so the last segment carries no break mark.
        QTest::addRow("trailing newline") << QStringLiteral("속보\n") << none << QStringList{"속보"};
        QTest::addRow("CR LF") << QStringLiteral("가\r\n나") << none << QStringList{"가⏎", "나"};
        QTest::addRow("no-break space") << QStringLiteral("가\u00A0나 다") << none << QStringList{"가\u00A0나", "다"};
        // The joining chains: 3억 holds 5천만 as the next part of one amount, and that holds its unit
        // 원. The blank before 투입 is the first place where a line may end.
        QTest::addRow("count words") << QStringLiteral("3억 5천만 원 투입") << none << QStringList{"3억 5천만 원", "투입"};
        QTest::addRow("unit word") << QStringLiteral("30 퍼센트") << none << QStringList{"30 퍼센트"};
        QTest::addRow("unit expression") << QStringLiteral("100 kg") << none << QStringList{"100 kg"};
        QTest::addRow("long word is no unit") << QStringLiteral("100 kilometres") << none
                                              << QStringList{"100", "kilometres"};
        // The second number is neither a unit nor a count word, so nothing ties it to the first.
        QTest::addRow("two numbers") << QStringLiteral("3 5") << none << QStringList{"3", "5"};
        QTest::addRow("dotted date") << QStringLiteral("2024. 3. 15.(금) 개막") << none
                                     << QStringList{"2024. 3. 15.(금)", "개막"};
        // Compare the row above: without a leading year, "3." is not taken as part of a date and
        // may end a line, while the bracketed weekday still sticks to its day.
        QTest::addRow("day without its year") << QStringLiteral("3. 15.(금)") << none << QStringList{"3.", "15.(금)"};
        QTest::addRow("korean date") << QStringLiteral("2024년 3월 15일 발표") << none
                                     << QStringList{"2024년 3월 15일", "발표"};
        QTest::addRow("time of day") << QStringLiteral("오후 3시 회견") << none << QStringList{"오후 3시", "회견"};
        // An opening quote cut off by a blank joins the word after it, so that it cannot be left
        // at the end of a line. Closing marks in the next row join the word before them for the
        // same reason.
        QTest::addRow("opener alone") << QStringLiteral("“ 속보") << none << QStringList{"“ 속보"};
        QTest::addRow("closers alone") << QStringLiteral("말했다 ”.") << none << QStringList{"말했다 ”."};
        // A leading ellipsis holds on to the word before it, so no line can start with the dots.
        // The next row asks the same of three plain full stops.
        QTest::addRow("leading ellipsis") << QStringLiteral("그러나 …왜") << none << QStringList{"그러나 …왜"};
        QTest::addRow("leading dots") << QStringLiteral("그러나 ...왜") << none << QStringList{"그러나 ...왜"};
        // Ranges are half open: {0, 4} covers units 0 to 3, the surname, the blank and the given
        // name. The blank at 4 is outside and still separates.
        QTest::addRow("kept together") << QStringLiteral("김 철수 의원") << QList<TextRange>{{0, 4}}
                                       << QStringList{"김 철수", "의원"};
        // The range spans the newline at unit 1, yet the forced break wins over the request to
        // keep the name together.
        QTest::addRow("kept together not across a newline") << QStringLiteral("김\n철수") << QList<TextRange>{{0, 4}}
                                                           << QStringList{"김⏎", "철수"};
    }
    void segments()
    {
        QFETCH(QString, text);
        QFETCH(QList<TextRange>, keep);
        QFETCH(QStringList, segments);
        QCOMPARE(segmentTexts(text, keep), segments);
    }

    // isUnitToken() decides whether a piece may be tied to a number before it. Particles may
    // follow the unit, as in 명이 or 달러로, so a plain comparison with a list of units would not do.
    void units_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<bool>("unit");
        QTest::addRow("counter") << QStringLiteral("명이") << true;
        QTest::addRow("currency word") << QStringLiteral("달러로") << true;
        QTest::addRow("percent") << QStringLiteral("%p") << true;
        QTest::addRow("degrees") << QStringLiteral("℃") << true;
        // A Korean particle after the Latin unit is accepted, while more Latin letters, as in the
        // next row, make it an ordinary word.
        QTest::addRow("metre with a particle") << QStringLiteral("m를") << true;
        QTest::addRow("metre word") << QStringLiteral("meter") << false;
        // Made of nothing but a valid counter, yet too long to pass as a unit.
        QTest::addRow("five letters") << QStringLiteral("명명명명명") << false;
        QTest::addRow("word") << QStringLiteral("투입") << false;
        QTest::addRow("empty") << QString() << false;
    }
    void units()
    {
        QFETCH(QString, piece);
        QFETCH(bool, unit);
        QCOMPARE(isUnitToken(piece), unit);
    }

    void textCleanup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        QTest::addRow("four dots") << QStringLiteral("그런데....") << QStringLiteral("그런데…");
        QTest::addRow("two dots stay") << QStringLiteral("a..b") << QStringLiteral("a..b");
        // The direction of a straight quote follows from what stands before it: at the start,
        // after a blank or after an opening bracket it opens, otherwise it closes.
        QTest::addRow("quotes open and close") << QStringLiteral("\"속보\" (\"a\")") << QStringLiteral("“속보” (“a”)");
        // The second quote stands right after an opening one, which counts as an opening place
        // too, so both open.
        QTest::addRow("two quotes in a row") << QStringLiteral("\"\"") << QStringLiteral("““");
        QTest::addRow("apostrophe inside a word") << QStringLiteral("don't") << QStringLiteral("don’t");
        QTest::addRow("apostrophe after a blank") << QStringLiteral("a 'b'") << QStringLiteral("a ‘b’");
        // Runs of blanks shrink to one, blanks at line edges go, and so do newlines at the end;
        // the newline inside the text stays, because it is a forced break.
        QTest::addRow("blanks") << QStringLiteral("  a   b \n  c  \n\n") << QStringLiteral("a b\nc");
    }
    void textCleanup()
    {
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        QCOMPARE(normalizeNewsText(text, TextCleanup()), cleaned);
        // With its three switches off the clean-up must hand the text back unchanged, edge blanks
        // included.
        QCOMPARE(normalizeNewsText(text, TextCleanup{false, false, false}), text);
    }

    // Four 50 px segments with 10 px gaps in 170 px: greedy fills three and leaves one, balancing
    // makes two and two.
    void balancing()
    {
        const FixedMeasurer measurer;
        const QString text = QStringLiteral("aaaaa bbbbb ccccc ddddd");
        // Three segments and two gaps are 17 units, exactly 170 px. A line as wide as the limit
        // still fits; a rule of strictly less would put the third segment on the next line.
        const FittedText greedy = breakLines(text, 170, 50, 500, 0, measurer, false);
        QCOMPARE(greedy.lines, (QStringList{"aaaaa bbbbb ccccc", "ddddd"}));
        QCOMPARE(greedy.lineWidths, (QList<double>{170, 50}));
        QCOMPARE(greedy.stepIndex, 0);
        const FittedText balanced = breakLines(text, 170, 50, 500, 0, measurer, true);
        QCOMPARE(balanced.lines, (QStringList{"aaaaa bbbbb", "ccccc ddddd"}));
        // The blank at unit 11 lies between the two ranges and is counted in neither line: 11
        // units make the 110 px checked below, not 12.
        QCOMPARE(balanced.ranges, (QList<TextRange>{{0, 11}, {12, 23}}));
        // No line height is passed in, so it is derived as 1.35 times the size: 67.5, rounded to
        // 68.
        QCOMPARE(balanced.lineHeight, 68);
        QCOMPARE(balanced.maxLineWidth(), 110.0);

        // When every arrangement of the line count ends on a short line the letter rule is dropped.
        const FittedText forced = breakLines(QStringLiteral("aaaaaaaaa bbbbbbbbb c"), 100, 50, 500, 0, measurer);
        // "bbbbbbbbb c" would be 11 units, 110 px in a box of 100, so the single letter has no
        // other place than a line of its own. The result still counts as fitting, with step 0.
        QCOMPARE(forced.lines, (QStringList{"aaaaaaaaa", "bbbbbbbbb", "c"}));
        QCOMPARE(forced.stepIndex, 0);
    }

    // Steps are tried in order and a later one is reached when the earlier one fails at its
    // smallest size. Step 0 is one line from 58 down to 44 px; with twoLines on, step 1 allows two
    // lines from 50 down to 44 px.
    void fitting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("twoLines");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("lineHeight");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("step");
        QTest::addColumn<double>("scaleX");
        QTest::addColumn<bool>("overflow");
        const QString two = QStringLiteral("aaaaaaaaaa bbbbbbbbbb");
        QTest::addRow("one line at 58") << QStringLiteral("aaaa") << 1000.0 << true << 58 << 78 << 1 << 0 << 1.0 << false;
        // The box is built from the wanted size: 21 units at 52 px are 218.4 px, while at 58 px
        // they would need 243.6.
        QTest::addRow("one line at 52") << two << 21 * 52 / 5.0 << false << 52 << 70 << 1 << 0 << 1.0 << false;
        // On one line the text needs 184.8 px even at 44 px, so step 0 fails. On two lines the
        // longer one is 10 units, exactly 100 px at 50 px. The next two rows shrink the box to 96
        // and 88, the same 10 units at 48 and 44 px.
        QTest::addRow("two lines at 50") << two << 100.0 << true << 50 << 64 << 2 << 1 << 1.0 << false;
        QTest::addRow("two lines at 48") << two << 96.0 << true << 48 << 61 << 2 << 1 << 1.0 << false;
        QTest::addRow("two lines at 44") << two << 88.0 << true << 44 << 56 << 2 << 1 << 1.0 << false;
        // 21 units at 44 px are 184.8 px: 1.05 times a box of 176 after the W / 0.92 layout.
        QTest::addRow("squeezed to the box") << repeated(u'a', 21) << 176.0 << false << 44 << 59 << 1 << 1
                                             << 176 / 184.8 << false;
        // 180.18 / 184.8 is 0.975. Without the two-line step a squeezed fit reports step 1 and an
        // overflow -1; both stay at the smallest size, 44 px.
        QTest::addRow("squeezed by a rounded step") << repeated(u'a', 21) << 180.18 << false << 44 << 59 << 1 << 1
                                                    << 0.975 << false;
        // The fit would need 154 / 184.8, about 0.83, which is below the floor of 0.92. The scale
        // stops at the floor and the overflow flag tells the caller that the text still runs out
        // of the box.
        QTest::addRow("more than 8 % too wide") << repeated(u'a', 21) << 154.0 << false << 44 << 59 << 1 << -1 << 0.92
                                                << true;
        // Width is no problem here, with 17.6 px in 1000; the overflow comes from the line count.
        // Both lines are still returned instead of being joined.
        QTest::addRow("newline never fits one line") << QStringLiteral("aa\nbb") << 1000.0 << false << 44 << 59 << 2
                                                     << -1 << 0.92 << true;
        QTest::addRow("newline in the two-line step") << QStringLiteral("aa\nbb") << 1000.0 << true << 50 << 64 << 2 << 1
                                                      << 1.0 << false;
        // Nothing to lay out is a success, not a failure: no lines, but the size and line height
        // of the first step, so a caller still has usable metrics.
        QTest::addRow("blank text") << QStringLiteral("  \n ") << 300.0 << true << 58 << 78 << 0 << 0 << 1.0 << false;
        // At 44 px the letter is 8.8 px, far over a box of 1 px, so the row ends in a plain
        // overflow and no division by zero.
        QTest::addRow("width 0 is 1 px") << QStringLiteral("a") << 0.0 << false << 44 << 59 << 1 << -1 << 0.92 << true;
    }
    void fitting()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(bool, twoLines);
        const FixedMeasurer measurer;
        const FittedText fit = fitText(text, TextStyle(width, twoLines), measurer);
        QTEST(fit.pixelSize, "size");
        QTEST(fit.lineHeight, "lineHeight");
        QTEST(int(fit.lines.size()), "lines");
        QTEST(fit.stepIndex, "step");
        QFETCH(double, scaleX);
        QVERIFY2(qAbs(fit.scaleX - scaleX) < 1e-9, qPrintable(QString::number(fit.scaleX, 'g', 12)));
        QTEST(fit.overflow, "overflow");
        // These are the defaults of a TextStyle built from a width alone, and the fit passes them
        // on so that the text can be drawn with what was measured.
        QCOMPARE(fit.weight, 800);
        QCOMPARE(fit.tracking, -1.0);
        // Lines and ranges run in parallel: the range at an index tells where the line at that
        // index came from in the source text.
        QCOMPARE(fit.ranges.size(), fit.lines.size());
        // Ties the numbers together: the widest line after squeezing must stay in the box.
        // Overflowing rows are left out because they break this by definition, and the max()
        // repeats the 1 px minimum box.
        if (!fit.overflow && !fit.lines.isEmpty())
            QVERIFY(fit.maxLineWidth() * fit.scaleX <= std::max(width, 1.0) + 1e-6);
    }

    void fittingEdges()
    {
        const FixedMeasurer measurer;
        TextStyle none(500);
        // Without steps there is no size to try. The result is all zeros with step -1, but not an
        // overflow, so a caller cannot take step -1 alone to mean that text was cut off.
        none.steps.clear();
        const FittedText empty = fitText(QStringLiteral("abc"), none, measurer);
        QVERIFY(empty.lines.isEmpty());
        QCOMPARE(empty.pixelSize, 0);
        QCOMPARE(empty.lineHeight, 0);
        QCOMPARE(empty.stepIndex, -1);
        QVERIFY(!empty.overflow);

        // u never drops below 0.5, nor rises above 1.
        TextStyle loose(60);
        // One line at a fixed 50 px, so no smaller size can rescue the text and the squeeze alone
        // decides.
        loose.steps = {{1, 50, 50, 0}};
        // Taken literally this would allow a scale of 0.3. The floor of 0.5 lets the layout use 60
        // / 0.5 = 120 px, so 100 px still fit at 0.6, while the 200 px of the second case do not
        // and stop at 0.5.
        loose.squeeze = 0.7;
        QCOMPARE(fitText(repeated(u'a', 10), loose, measurer).scaleX, 0.6); // 100 px into 60
        QCOMPARE(fitText(repeated(u'a', 20), loose, measurer).scaleX, 0.5);
        // A negative squeeze would ask for a scale of 2. Held at 1, the text is never stretched
        // and its 100 px overflow the box of 60.
        loose.squeeze = -1;
        const FittedText strict = fitText(repeated(u'a', 10), loose, measurer);
        QCOMPARE(strict.scaleX, 1.0);
        QVERIFY(strict.overflow);

        // A height limit pushes to a smaller size.
        TextStyle tall(100, true);
        // Two lines at 48 px take 2 × 61 = 122, just over the limit. At 46 px the line height is
        // 46 × 64 / 50 = 58.88, cut to 58, and 116 fits. The width alone would have allowed 50 px.
        tall.maxHeight = 120;
        const FittedText limited = fitText(QStringLiteral("aaaaaaaaaa bbbbbbbbbb"), tall, measurer);
        QCOMPARE(limited.pixelSize, 46);
        QCOMPARE(limited.lineHeight, 58);
        QCOMPARE(limited.stepIndex, 1);

        // Unlike fitText(), which reports step 0 for blank text, breakLines() reports -1. The line
        // height is still filled in: 30 × 1.35 = 40.5, rounded to 41.
        const FittedText blank = breakLines(QStringLiteral(" "), 100, 30, 500, 0, measurer);
        QVERIFY(blank.lines.isEmpty());
        QCOMPARE(blank.stepIndex, -1);
        QCOMPARE(blank.lineHeight, 41);

        // The middle word is longer than the ten letters that fit in 100 px. A segment is not
        // split: it gets a line of its own, runs over, and the whole result is marked as overflow.
        const FittedText wide = breakLines(QStringLiteral("aa bbbbbbbbbbbbbbbb cc"), 100, 50, 500, 0, measurer);
        QCOMPARE(wide.lines, (QStringList{"aa", "bbbbbbbbbbbbbbbb", "cc"}));
        QVERIFY(wide.overflow);
        QCOMPARE(wide.stepIndex, -1);

        // The newline breaks the line although everything would fit in 1000 px. With no limit on
        // the number of lines here, that still counts as a fit.
        const FittedText paragraphs = breakLines(QStringLiteral("aa bb\ncc"), 1000, 50, 500, 0, measurer);
        QCOMPARE(paragraphs.lines, (QStringList{"aa bb", "cc"}));
        QCOMPARE(paragraphs.stepIndex, 0);
        QCOMPARE(FittedText().maxLineWidth(), 0.0);
    }

    // Past 2,000 characters or 512 segments only the first part is laid out, marked overflow.
    void longTextsAreCut()
    {
        const FixedMeasurer measurer;
        QString words;
        // Makes 2,100 characters in 700 segments, over both limits. The first 2,000 characters
        // still hold more than 512 words, so it is the segment limit that decides where the text
        // ends.
        for (int i = 0; i < 700; ++i)
            words += QStringLiteral("ab ");
        const FittedText many = breakLines(words, 1e9, 10, 500, 0, measurer);
        QVERIFY(many.overflow);
        // Word n starts at 3n and is two letters long. The last one kept has index 511, which
        // starts at 1533 and ends at 1535.
        QCOMPARE(many.ranges.constLast().end, 511 * 3 + 2);

        // The 2,000th character falls inside the run of b, 2,021 characters in all. The word cut
        // by the limit is dropped whole, so the line ends after the last a and shows no half word.
        const QString letters = repeated(u'a', 1990) + QStringLiteral(" ") + repeated(u'b', 30);
        TextStyle style(1e9);
        const FittedText cut = fitText(letters, style, measurer);
        QVERIFY(cut.overflow);
        // The box is wide enough for anything, so -1 comes from the cut alone: a text that lost
        // its end must not look like a fit.
        QCOMPARE(cut.stepIndex, -1);
        QCOMPARE(cut.lines, QStringList{repeated(u'a', 1990)});
    }

    // minSize is the size a role may shrink to. Role 0 has it equal to the size and so never
    // shrinks, while role 1 may go from 58 to 44 px.
    void roles_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<double>("tracking");
        QTest::addColumn<int>("minSize");
        QTest::addRow("0") << 0 << 64 << 900 << 0.0 << 64;
        QTest::addRow("1") << 1 << 58 << 800 << -1.0 << 44;
        QTest::addRow("9") << 9 << 36 << 500 << 0.0 << 28;
        QTest::addRow("16") << 16 << 22 << 700 << 0.0 << 18;
        // Numbers outside the table, on either side, fall back to a default instead of reading
        // past it. It looks like role 9 but has no room to shrink: 36 to 36 rather than 36 to 28.
        QTest::addRow("17 is the default") << 17 << 36 << 500 << 0.0 << 36;
        QTest::addRow("-1 is the default") << -1 << 36 << 500 << 0.0 << 36;
    }
    void roles()
    {
        QFETCH(int, role);
        const TextStyle style = TextStyle::fromRole(300, textRoleSpec(role));
        QCOMPARE(style.steps.size(), 1);
        QTEST(style.steps.at(0).pixelSize, "size");
        QTEST(style.steps.at(0).minSize, "minSize");
        QTEST(style.weight, "weight");
        QTEST(style.tracking, "tracking");
        QCOMPARE(style.width, 300.0);
        // This 8 % is where the 0.92 floor of the fitting rows comes from: 1 - 0.08.
        QCOMPARE(style.squeeze, 0.08);
    }

    void lineHeights()
    {
        const SizeStep scaled{2, 50, 44, 64};
        QCOMPARE(scaled.lineHeightFor(50), 64);
        // A given line height belongs to the largest size and shrinks in proportion: 47 × 64 / 50
        // = 60.16, which becomes 60.
        QCOMPARE(scaled.lineHeightFor(47), 60);
        const SizeStep tight{1, 50, 44, 10};
        QCOMPARE(tight.lineHeightFor(44), 44); // never below the size
        // A line height of 0 asks for the automatic one, 1.35 times the size.
        const SizeStep automatic{1, 50, 44, 0};
        QCOMPARE(automatic.lineHeightFor(50), 68); // 67.5 rounds away from zero
    }

    // Name "ab" (2 units), second line 10 units, short form 3 units: each limit picks one row of
    // the candidate table, and below them all the last one shrinks.
    void nameTags_data()
    {
        QTest::addColumn<double>("limit");
        QTest::addColumn<int>("nameSize");
        QTest::addColumn<int>("secondSize");
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<bool>("useShort");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("overflow");
        // On one line the width is name + second line + 62 px for the gap and edges: 13.6 + 48 +
        // 62 = 123.6. Stacked, it is the wider of the two lines + 48 px: 44 + 48 = 92 in the
        // fourth row. The other widths follow from these two sums.
        QTest::addRow("roomy") << 200.0 << 34 << 24 << false << false << 123.6 << 1.0 << false;
        // The tag is 0.005 px wider than the limit and is still taken, so that rounding in a
        // caller's limit does not push it to a smaller arrangement.
        QTest::addRow("within the slack") << 123.595 << 34 << 24 << false << false << 123.6 << 1.0 << false;
        QTest::addRow("smaller second line") << 120.0 << 34 << 20 << false << false << 115.6 << 1.0 << false;
        QTest::addRow("stacked") << 100.0 << 34 << 22 << true << false << 92.0 << 1.0 << false;
        QTest::addRow("short on one line") << 91.0 << 34 << 24 << false << true << 90.0 << 1.0 << false;
        QTest::addRow("short, smaller") << 88.0 << 34 << 20 << false << true << 87.6 << 1.0 << false;
        QTest::addRow("short stacked") << 70.0 << 34 << 22 << true << true << 61.6 << 1.0 << false;
        // With the name at 28 px the short form is the wider line: 13.2 against 11.2, plus 48
        // makes 61.2. At 34 px the name's 13.6 decided the width, which is why the row above is
        // 0.4 px wider.
        QTest::addRow("short stacked, small name") << 61.3 << 28 << 22 << true << true << 61.2 << 1.0 << false;
        // Only the text shrinks, the 48 px around it do not. The limit is therefore built as 48
        // plus a reduced text width, and the scale is (limit - 48) / 13.2.
        QTest::addRow("5 % too wide shrinks") << 48 + 13.2 / 1.05 << 28 << 22 << true << true << 48 + 13.2 / 1.05
                                              << 1 / 1.05 << false;
        // A scale of 1 / 1.1, about 0.909, would be needed. It stops at 0.92, so the tag is 60.144
        // px wide in a limit of 60 and is flagged.
        QTest::addRow("10 % too wide overflows") << 48 + 13.2 / 1.1 << 28 << 22 << true << true << 48 + 13.2 * 0.92
                                                 << 0.92 << true;
    }
    void nameTags()
    {
        QFETCH(double, limit);
        const FixedMeasurer measurer;
        const NameTagFit fit = fitNameTag(QStringLiteral("ab"), repeated(u'x', 10), QStringLiteral("xyz"), limit, measurer);
        QTEST(fit.nameSize, "nameSize");
        QTEST(fit.secondSize, "secondSize");
        QTEST(fit.stacked, "stacked");
        QTEST(fit.useShort, "useShort");
        QFETCH(double, width);
        QFETCH(double, scale);
        QVERIFY2(qAbs(fit.width - width) < 1e-9, qPrintable(QString::number(fit.width, 'g', 12)));
        QVERIFY2(qAbs(fit.scale - scale) < 1e-9, qPrintable(QString::number(fit.scale, 'g', 12)));
        QTEST(fit.overflow, "overflow");
        // The height depends on the arrangement alone: the shrink rows keep 88 px although their
        // text gets narrower.
        QCOMPARE(fit.height, fit.stacked ? 88.0 : 60.0);
        QCOMPARE(fit.secondLine, fit.useShort ? QStringLiteral("xyz") : repeated(u'x', 10));
    }

    void nameTagEdges()
    {
        const FixedMeasurer measurer;
        // The short form stands in for the second line, so without one it is ignored and the tag
        // stays empty. The height is still that of one line.
        const NameTagFit nothing = fitNameTag(QString(), QString(), QStringLiteral("x"), 10, measurer);
        QCOMPARE(nothing.width, 0.0);
        QCOMPARE(nothing.height, 60.0);
        // Has to come before the other cases, which use the same measurer and raise its count.
        QCOMPARE(measurer.calls, 0);

        // A name alone: 34 px, then 28 px, one line.
        const NameTagFit name = fitNameTag(QStringLiteral("abcde"), QString(), QString(), 80, measurer);
        // At 34 px the five letters need 34 + 48 = 82 px, over the limit of 80; at 28 px they need
        // 76. There is no gap to add, as there is no second line.
        QCOMPARE(name.nameSize, 28);
        QCOMPARE(name.width, 28.0 + 48);
        QVERIFY(!name.stacked);

        // The short form equal to the second line adds no candidates: the last is the fourth.
        const NameTagFit same = fitNameTag(QStringLiteral("ab"), repeated(u'x', 10), repeated(u'x', 10), 50, measurer);
        QVERIFY(!same.useShort);
        QCOMPARE(same.nameSize, 28);
        QVERIFY(same.stacked);
        QVERIFY(same.overflow);

        // A stacking candidate without a second line is one line high.
        const NameTagFit single = measureNameTag(QStringLiteral("ab"), QString(), QString(), {34, 22, true, false}, measurer);
        // The stacked flag of the result tells what was laid out, not what the candidate asked
        // for.
        QVERIFY(!single.stacked);
        QCOMPARE(single.height, 60.0);
    }

    void easing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("tolerance");
        QTest::addRow("start") << 1 << 0.0 << 0.0 << 0.0;
        QTest::addRow("before the start") << 2 << -0.5 << 0.0 << 0.0;
        QTest::addRow("end") << 3 << 1.0 << 1.0 << 0.0;
        QTest::addRow("past the end") << 1 << 7.0 << 1.0 << 0.0;
        QTest::addRow("in-out middle") << 3 << 0.5 << 0.5 << 0.0;
        // Worked backwards from the curve: at t = 0.75 its x is 0.05625 + 0.421875 + 0.421875 =
        // 0.9, and its y is 0.84375. An exact pair allows the tight tolerance of 1e-12.
        QTest::addRow("ease in stops at t 0.75") << 2 << 0.9 << 0.84375 << 1e-12;
        QTest::addRow("ease out middle") << 1 << 0.5 << 0.946079 << 1e-6;
        QTest::addRow("ease in middle") << 2 << 0.5 << 0.324815 << 1e-6;
        QTest::addRow("in-out quarter") << 3 << 0.25 << 0.070797 << 1e-6;
        // The in-out curve is symmetric about its middle, so this value and the one at a quarter
        // add up to 1.
        QTest::addRow("in-out three quarters") << 3 << 0.75 << 0.929203 << 1e-6;
    }
    void easing()
    {
        QFETCH(int, kind);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, tolerance);
        // Indexed by the kind column; a row holds x1, y1, x2, y2. The end points (0, 0) and (1, 1)
        // are implied.
        static const double points[4][4] = {{0, 0, 1, 1}, {0.2, 0.8, 0.2, 1}, {0.4, 0, 1, 1}, {0.65, 0, 0.35, 1}};
        const double *p = points[kind];
        const double eased = cubicBezier(p[0], p[1], p[2], p[3], x);
        QVERIFY2(qAbs(eased - y) <= tolerance, qPrintable(QString::number(eased, 'g', 12)));
        // Control points beyond 0..1 in y overshoot between the ends, which stay exact.
        QCOMPARE(cubicBezier(0.3, 1.5, 0.6, 1, 0.0), 0.0);
        QCOMPARE(cubicBezier(0.3, 1.5, 0.6, 1, 1.0), 1.0);
        // Here the curve is at about 1.03. The result must not be clamped to 0..1, or an
        // overshooting movement would stop flat at its target.
        QVERIFY(cubicBezier(0.3, 1.5, 0.6, 1, 0.4) > 1.0);
    }
};

VASK_TEST_CLASS(NewsTextTest)
#include "tst_newstext.moc"
