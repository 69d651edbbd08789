/*
 * Pins down how operator text turns into numbers, truth values, colours, ranges and name-value
 * pairs, and how pictures are sampled for a histogram and a border colour. The parsing tests are
 * mostly tables: a row gives the text, whether it is accepted and the value read. Most of them
 * start the target with a marker value and check that a refusal leaves it alone, because callers
 * may rely on keeping their default. Parsers with similar jobs run over the same rows where they
 * differ, so the differences show side by side. The picture tests paint small known images and
 * work out the result by hand.
 */
#include "common/testmain.h"
#include "core/pictureanalysis.h"
#include "core/valueparsing.h"

#include <QPainter>
#include <QTest>

using namespace kelm;

// The value column of a refused row is a filler unless the test compares it; the checks then look
// for the marker instead.
class ValueParsingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void integers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::addRow("plain") << "42" << true << 42;
        QTest::addRow("padded") << " 7\t" << true << 7;
        QTest::addRow("no-break space") << QString::fromUtf8("\u00a07") << true << 7;
        QTest::addRow("minus") << "-3" << true << -3;
        QTest::addRow("plus") << "+5" << true << 5;
        // A fraction is refused, not rounded or cut to 2.
        QTest::addRow("fraction") << "2.5" << false << 0;
        QTest::addRow("exponent") << "1e3" << false << 0;
        QTest::addRow("hexadecimal") << "0x10" << false << 0;
        QTest::addRow("inner blank") << "1 2" << false << 0;
        // One more than the largest 32-bit int, 2147483647; it must fail and not wrap round.
        QTest::addRow("past int") << "2147483648" << false << 0;
        QTest::addRow("empty") << "" << false << 0;
        QTest::addRow("word") << "abc" << false << 0;
    }

    void integers()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        // No row expects -99, so an unwanted write shows up.
        int v = -99;
        QCOMPARE(parseInteger(text, &v), ok);
        QCOMPARE(v, ok ? value : -99); // a refused text leaves the target alone
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::addRow("point") << " 2.25 " << true << 2.25;
        QTest::addRow("whole") << "7" << true << 7.0;
        QTest::addRow("negative") << "-0.5" << true << -0.5;
        QTest::addRow("exponent") << "1e3" << true << 1000.0;
        QTest::addRow("no-break space") << QString::fromUtf8("0.5\u00a0") << true << 0.5;
        // A decimal comma is refused here; parseDecimal is the reader that takes it.
        QTest::addRow("comma") << "1,5" << false << 0.0;
        QTest::addRow("inf") << "inf" << false << 0.0;
        QTest::addRow("minus inf") << " -inf" << false << 0.0;
        QTest::addRow("nan") << "nan " << false << 0.0;
        QTest::addRow("empty") << "" << false << 0.0;
        QTest::addRow("word") << "abc" << false << 0.0;
    }

    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        double v = -99;
        QCOMPARE(parseNumber(text, &v), ok);
        QCOMPARE(v, ok ? value : -99.0);
    }

    void milliseconds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");         // parseMilliseconds
        QTest::addColumn<bool>("optionalOk"); // parseOptionalMilliseconds
        QTest::addColumn<int>("value");       // 500 is the default a blank text keeps
        QTest::addRow("zero") << "0" << true << true << 0;
        QTest::addRow("padded") << " 800 " << true << true << 800;
        // Blank text is the one case where the two readers part: the required one refuses it, the
        // optional one accepts it and keeps the 500 already in the target.
        QTest::addRow("blank") << "  " << false << true << 500;
        QTest::addRow("empty") << "" << false << true << 500;
        // A negative time is refused by both, not raised to 0.
        QTest::addRow("negative") << "-5" << false << false << 500;
        QTest::addRow("fraction") << "1.5" << false << false << 500;
        QTest::addRow("inf") << "inf" << false << false << 500;
        QTest::addRow("word") << "fast" << false << false << 500;
    }

    void milliseconds()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(bool, optionalOk);
        QFETCH(int, value);
        int required = 500;
        QCOMPARE(parseMilliseconds(text, &required), ok);
        int optional = 500;
        QCOMPARE(parseOptionalMilliseconds(text, &optional), optionalOk);
        QCOMPARE(optional, value);
        // When the text is refused, the caller's 500 must still be there.
        QCOMPARE(required, ok ? value : 500);
    }

    void booleans_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");       // without digits
        QTest::addColumn<bool>("digitsOk"); // "1" and "0" accepted
        QTest::addColumn<bool>("value");
        QTest::addRow("True") << "True" << true << true << true;
        QTest::addRow("upper case") << "TRUE" << true << true << true;
        QTest::addRow("padded false") << " false\t" << true << true << false;
        // Digits count only when the caller asks for them with BooleanDigits::Accepted.
        QTest::addRow("one") << "1" << false << true << true;
        QTest::addRow("padded zero") << " 0 " << false << true << false;
        // Even then only 1 and 0 are taken; other numbers are not read as true.
        QTest::addRow("two") << "2" << false << false << false;
        QTest::addRow("yes") << "yes" << false << false << false;
        QTest::addRow("inner blank") << "Tr ue" << false << false << false;
        QTest::addRow("empty") << "" << false << false << false;
    }

    void booleans()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(bool, digitsOk);
        QFETCH(bool, value);
        // The targets start opposite to the expected value, so a parse must set them.
        bool plain = !value;
        QCOMPARE(parseBoolean(text, &plain), ok);
        QCOMPARE(plain, ok ? value : !value);
        bool withDigits = !value;
        QCOMPARE(parseBoolean(text, &withDigits, BooleanDigits::Accepted), digitsOk);
        QCOMPARE(withDigits, digitsOk ? value : !value);
        // isTrueText follows the strict form without digits: "1" is not true to it, and neither is
        // any refused text.
        QCOMPARE(isTrueText(text), ok && value);
    }

    // The truth words every function value shares; the digits only exactly, no other words.
    void truthWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("value");
        QTest::addRow("True") << "True" << true << true;
        // Unlike parseBoolean, this reader also knows on and off, again without regard to case or
        // outer blanks.
        QTest::addRow("on between blanks") << " on " << true << true;
        QTest::addRow("ON") << "ON" << true << true;
        QTest::addRow("one") << "1" << true << true;
        QTest::addRow("false") << "false" << true << false;
        QTest::addRow("Off") << "\tOff" << true << false;
        QTest::addRow("zero") << "0" << true << false;
        QTest::addRow("yes") << "yes" << false << false;
        // 01 and +1 would equal 1 if read as integers; the digit has to match as text.
        QTest::addRow("01") << "01" << false << false;
        QTest::addRow("+1") << "+1" << false << false;
        QTest::addRow("empty") << "" << false << false;
        QTest::addRow("blank") << "  " << false << false;
    }
    void truthWords()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(bool, value);
        // Starting from both values shows that an accepted text sets the target and a refused one
        // does not, whichever value it held.
        for (bool start : {false, true}) {
            bool read = start;
            QCOMPARE(parseBoolValue(text, &read), ok);
            QCOMPARE(read, ok ? value : start); // a refusal leaves the target alone
        }
    }

    void colourText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // name(HexArgb), or "" for invalid
        // Six hex digits without a hash are read as a colour with full opacity, hence the leading
        // ff.
        QTest::addRow("bare hex") << "00ff00" << "#ff00ff00";
        QTest::addRow("hash hex") << " #00ff00 " << "#ff00ff00";
        // With eight digits the alpha comes first: 80 is the alpha and 00ff00 the colour.
        QTest::addRow("bare argb") << "8000ff00" << "#8000ff00";
        QTest::addRow("name") << "red" << "#ffff0000";
        // Length alone must not mark a text as hex: yellow has six letters and darkblue eight,
        // like the bare forms, yet both are names.
        QTest::addRow("six-letter name") << "yellow" << "#ffffff00";
        QTest::addRow("eight-letter name") << "darkblue" << "#ff00008b";
        QTest::addRow("not a colour") << "zzzzzz" << "";
        QTest::addRow("empty") << "" << "";
    }

    void colourText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QColor c = parseColourText(text);
        // Validity is checked on its own because QColor::name() returns a text for an invalid
        // colour too.
        if (expected.isEmpty())
            QVERIFY(!c.isValid());
        else
            QCOMPARE(c.name(QColor::HexArgb), expected);
    }

    void decimals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::addRow("point") << " 2.25 " << true << 2.25;
        // A single comma stands for the decimal point, so 1,5 is 1.5.
        QTest::addRow("comma") << "1,5" << true << 1.5;
        // A second comma, or a comma together with a point, is refused and not taken for digit
        // grouping.
        QTest::addRow("two commas") << "1,5,0" << false << 0.0;
        QTest::addRow("comma and point") << "1,5.0" << false << 0.0;
        QTest::addRow("inf") << "inf" << false << 0.0;
        QTest::addRow("nan") << "nan" << false << 0.0;
        QTest::addRow("word") << "abc" << false << 0.0;
    }

    void decimals()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        double v = -1;
        QCOMPARE(parseDecimal(text, &v), ok);
        // The target is looked at only after a success; this test does not settle what a refusal
        // leaves in it.
        if (ok)
            QCOMPARE(v, value);
    }

    // The range readers every function group shares: the bounds count, the target is written
    // only for a text inside them.
    void ranges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("intOk");     // parseIntInRange, 0..10
        QTest::addColumn<bool>("numberOk");  // parseNumberInRange, 0..10
        QTest::addColumn<bool>("decimalOk"); // the same with a comma for the point
        QTest::addColumn<double>("value");
        QTest::addRow("low bound") << "0" << true << true << true << 0.0;
        // Both ends of 0..10 belong to the range.
        QTest::addRow("high bound, padded") << " 10 " << true << true << true << 10.0;
        QTest::addRow("below") << "-1" << false << false << false << 0.0;
        QTest::addRow("above") << "11" << false << false << false << 0.0;
        // The bound is compared with the exact value: 10.001 is not rounded to 10 first.
        QTest::addRow("just above") << "10.001" << false << false << false << 0.0;
        QTest::addRow("fraction") << "2.5" << false << true << true << 2.5;
        QTest::addRow("comma fraction") << "2,5" << false << false << true << 2.5;
        // 1e1 equals 10 and passes as a number, but the integer reader does not take exponents.
        QTest::addRow("exponent") << "1e1" << false << true << true << 10.0;
        QTest::addRow("inf") << "inf" << false << false << false << 0.0;
        QTest::addRow("nan") << "nan" << false << false << false << 0.0;
        QTest::addRow("empty") << "" << false << false << false << 0.0;
        QTest::addRow("word") << "ten" << false << false << false << 0.0;
    }

    void ranges()
    {
        QFETCH(QString, text);
        QFETCH(bool, intOk);
        QFETCH(bool, numberOk);
        QFETCH(bool, decimalOk);
        QFETCH(double, value);
        int n = -99;
        QCOMPARE(parseIntInRange(text, 0, 10, &n), intOk);
        // The cast matters only for rows with intOk, whose values are whole.
        QCOMPARE(n, intOk ? int(value) : -99);
        double v = -99;
        QCOMPARE(parseNumberInRange(text, 0.0, 10.0, &v), numberOk);
        QCOMPARE(v, numberOk ? value : -99.0);
        double d = -99;
        // Same text and bounds as above; only the comma option differs, so "2,5" passes here and
        // fails there.
        QCOMPARE(parseNumberInRange(text, 0.0, 10.0, &d, DecimalComma::Accepted), decimalOk);
        QCOMPARE(d, decimalOk ? value : -99.0);
    }

    void propertyValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addRow("plain") << "Volume,80" << true << "Volume" << "80";
        QTest::addRow("padded") << "  Volume , 80 " << true << "Volume" << "80";
        // Only the first comma separates, so a value may contain commas itself.
        QTest::addRow("first comma only") << "Name,a,b" << true << "Name" << "a,b";
        QTest::addRow("empty value") << "Name," << true << "Name" << "";
        // An empty name is still accepted; a caller that needs one has to check for it.
        QTest::addRow("empty name") << ",5" << true << "" << "5";
        // Without a comma the split fails, yet the trimmed text is handed back as the name.
        QTest::addRow("no comma") << " Delay " << false << "Delay" << "";
        QTest::addRow("empty") << "" << false << "" << "";
    }

    void propertyValues()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, name);
        QFETCH(QString, value);
        // Both fields must be overwritten in every row, refused ones included: for "Delay" the
        // value becomes empty and not "old". This differs from the number readers, which leave
        // their target alone.
        PropertyValue p{QStringLiteral("old"), QStringLiteral("old")};
        QCOMPARE(splitPropertyValue(text, &p), ok);
        QCOMPARE(p.name, name);
        QCOMPARE(p.value, value);
    }

    void numberLists()
    {
        QList<double> v;
        // Blanks around an element are ignored, and the count has to match exactly.
        QVERIFY(parseNumberList(" 0.1, 0.2,0.3 ,0.4", 4, &v));
        QCOMPARE(v, (QList<double>{0.1, 0.2, 0.3, 0.4}));
        QVERIFY(!parseNumberList("0.1,0.2,0.3", 4, &v));
        // An empty element is an error, not a 0.
        QVERIFY(!parseNumberList("0.1,,0.3,0.4", 4, &v));
        QVERIFY(!parseNumberList("0.1,inf,0.3,0.4", 4, &v));
    }

    void namesIgnoringCase()
    {
        QString found;
        // Two entries match when case is ignored; the first one wins, and the result has the
        // list's spelling, not the caller's.
        QVERIFY(findNameIgnoringCase("crosszoom", {"Fade", "CrossZoom", "crossZOOM"}, &found));
        QCOMPARE(found, QStringLiteral("CrossZoom"));
        QVERIFY(!findNameIgnoringCase("Nope", {"Fade"}, &found));
    }

    void histogramSamplesOnAGrid()
    {
        QImage img(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(255, 0, 0));
        const PictureHistogram h = pictureHistogram(img);
        // 480 * 270 = 129600 samples. As the picture is plain red, each of them must land in the
        // same red and luma slots.
        QCOMPARE(h.samples, (1920 / 4) * (1080 / 4)); // every 4th pixel of 1080 lines
        QCOMPARE(h.red[255], h.samples);
        QCOMPARE(h.luma[54], h.samples); // 0.2126 * 255 rounds to 54
        QCOMPARE(h.sumGreen, 0.0);

        QImage clear(64, 64, QImage::Format_ARGB32_Premultiplied);
        clear.fill(Qt::transparent);
        // Fully transparent pixels are not sampled, so the count can be 0 and code that divides by
        // it has to allow for that.
        QCOMPARE(pictureHistogram(clear).samples, 0);
        // With no visible edge pixel to go by, the border colour falls back to pure green.
        QCOMPARE(borderKeyColour(clear), QColor(0, 255, 0));
    }

    void borderColourIsTheEdgeMedian()
    {
        // Blue edges around a red centre: the centre must not count.
        QImage img(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(0, 0, 255));
        QPainter p(&img);
        // The blue frame is 54 pixels wide, a twentieth of the height. Red covers 1812 x 972
        // pixels, about 85 percent of the picture, so a median over the whole image would come out
        // red.
        p.fillRect(QRect(54, 54, 1920 - 108, 1080 - 108), QColor(255, 0, 0));
        // Painting has to be finished before the image is read.
        p.end();
        QCOMPARE(borderKeyColour(img), QColor(0, 0, 255));

        // Half-transparent pixels are un-premultiplied before they count.
        QImage half(200, 200, QImage::Format_ARGB32_Premultiplied);
        // fill() with a raw pixel stores these numbers unchanged. Undoing the alpha gives 100 *
        // 255 / 200 = 127.5 and 50 * 255 / 200 = 63.75, which the expected 127 and 63 show to be
        // cut down, not rounded.
        half.fill(qRgba(100, 50, 0, 200)); // premultiplied values
        QCOMPARE(borderKeyColour(half), QColor(127, 63, 0));
    }
};

VASK_TEST_CLASS(ValueParsingTest)
#include "tst_valueparsing.moc"
