// Title data formats: number specifiers and patterns, date-times, durations, the Auto type, the
// "+=" / "-=" arithmetic and SetTitleDataFormatType. Run in the C locale so the tables are exact.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/tst_titleformats_locale.h"
#include "core/formats/formatsmodule.h"
#include "core/numberformat.h"
#include "core/timeformat.h"
#include "core/formats/titledataformat.h"
#include "core/titles/titlefunctionsmodule.h"
#include "core/titles/titlevalues.h"

#include <QTest>

using namespace kelm;

// The tables call the formatting functions directly; setTitleDataFormatType alone needs an engine.
// Test bodies handle one row at a time, and QTEST compares a result with the column of the given
// name.
class TitleFormatsTest : public QObject
{
    Q_OBJECT

    testing::DefaultLocaleC m_locale;

private Q_SLOTS:
    // Qt Test runs this once before the first test and cleanupTestCase once after the last, so the
    // tables in between share one locale. A test that changes the default must put it back itself.
    void initTestCase() { m_locale.enter(); }
    void cleanupTestCase() { m_locale.leave(); }

    // A specifier is a letter with at most two digits. The digits count decimals for N, P, E and
    // F, the least digits of the whole number for D and X, and significant digits for G.
    void numberSpecifiers_data()
    {
        QTest::addColumn<QString>("specifier");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("expected");
        // The sum is 0.30000000000000004 as a double; at 15 digits the tail disappears.
        QTest::addRow("empty: 15 digits") << "" << 0.1 + 0.2 << "0.3";
        QTest::addRow("N0 groups and rounds") << "N0" << 1234567.891 << "1,234,568";
        QTest::addRow("N two decimals") << "N" << 1234.5 << "1,234.50";
        QTest::addRow("n negative") << "n1" << -9876543.21 << "-9,876,543.2";
        QTest::addRow("P1") << "P1" << 0.256 << "25.6 %";
        QTest::addRow("p default") << "p" << 0.5 << "50.00 %";
        QTest::addRow("D5") << "D5" << 42.0 << "00042";
        // Rounds here, whereas the Auto type cuts the fraction off: in the "auto digits" row 7.9
        // gives 007.
        QTest::addRow("D rounds") << "D" << 41.6 << "42";
        QTest::addRow("D negative pads the digits") << "D4" << -7.0 << "-0007";
        QTest::addRow("X4") << "X4" << 255.0 << "00FF";
        QTest::addRow("x lower") << "x" << 255.0 << "ff";
        QTest::addRow("E2") << "E2" << 1234.5 << "1.23E+003";
        QTest::addRow("e default six") << "e" << 0.00012 << "1.200000e-004";
        QTest::addRow("F default two") << "F" << 2.0 << "2.00";
        QTest::addRow("F0") << "F0" << 2.4 << "2";
        // G writes a lower-case exponent with two digits, e+03, while the E rows write three
        // exponent digits.
        QTest::addRow("G3") << "G3" << 1234.5 << "1.23e+03";
        QTest::addRow("G0 shortest") << "G0" << 1234.5 << "1234.5";
        // Three digits are too many for a specifier, so the text is taken as a custom pattern. It
        // has neither 0 nor #, and such a pattern is copied out without the number.
        QTest::addRow("three digits is custom") << "F123" << 5.0 << "F123";
        QTest::addRow("custom pattern") << "#,##0.00" << 1234.5 << "1,234.50";
    }
    void numberSpecifiers()
    {
        QFETCH(QString, specifier);
        QFETCH(double, number);
        QTEST(formatNumberSpecifier(specifier, number), "expected");
    }

    void numberPatterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("expected");
        QTest::addRow("grouped") << "#,##0.00" << 1234.5 << "1,234.50";
        QTest::addRow("optional decimal") << "0.0#" << 2.0 << "2.0";
        // With # before the point the leading zero is left out, so 0.5 starts with the point; in
        // "0.0#" the unused second decimal is dropped in the same way.
        QTest::addRow("no integer digit") << "#.##" << 0.5 << ".5";
        QTest::addRow("percent") << "0%" << 0.25 << "25%";
        QTest::addRow("prefix and width") << "Total: 000" << 7.0 << "Total: 007";
        // The sign depends on the rounded number, so -0.2 loses its minus when it becomes 0. A
        // lone # still prints that 0.
        QTest::addRow("negative rounds to zero") << "#" << -0.2 << "0";
        QTest::addRow("negative zero with decimals") << "0.00" << -0.001 << "0.00";
        // 2.25 is exact in binary, a true half, and it rounds away from zero.
        QTest::addRow("negative") << "0.0" << -2.25 << "-2.3";
        QTest::addRow("suffix") << "0.0 kg" << 3.0 << "3.0 kg";
        QTest::addRow("grouping millions") << "#,#" << 1234567.0 << "1,234,567";
        QTest::addRow("no digit: pattern as is") << "N/A" << 5.0 << "N/A";
    }
    void numberPatterns()
    {
        QFETCH(QString, pattern);
        QFETCH(double, number);
        QTEST(formatNumberPattern(pattern, number), "expected");
    }

    void zeroPadding_data()
    {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::addRow("pads") << qint64(7) << 3 << "007";
        QTest::addRow("wider than width") << qint64(12345) << 3 << "12345";
        QTest::addRow("no width") << qint64(5) << 0 << "5";
        QTest::addRow("negative") << qint64(-5) << 3 << "-005";
        // The magnitude 9223372036854775808 does not fit into a qint64, so turning the number
        // positive before padding it would overflow.
        QTest::addRow("smallest") << std::numeric_limits<qint64>::min() << 1 << "-9223372036854775808";
    }
    void zeroPadding()
    {
        QFETCH(qint64, number);
        QFETCH(int, width);
        QTEST(zeroPadded(number, width), "expected");
    }

    void dataDateTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        const QDate may1(2024, 5, 1);
        QTest::addRow("iso with ms") << "2024-05-01T18:30:00.250" << QDateTime(may1, QTime(18, 30, 0, 250));
        QTest::addRow("iso") << " 2024-05-01T18:30:00 " << QDateTime(may1, QTime(18, 30));
        QTest::addRow("year first") << "2024-05-01 18:30" << QDateTime(may1, QTime(18, 30));
        QTest::addRow("date alone") << "2024-05-01" << QDateTime(may1, QTime(0, 0));
        QTest::addRow("slashes year first") << "2024/05/01" << QDateTime(may1, QTime(0, 0));
        // Slashed dates are read in both orders: 31/12/2024 23:59 day first and, in the next row,
        // 5/1/2024 6:30 PM month first, which is 1 May.
        QTest::addRow("day first") << "31/12/2024 23:59" << QDateTime(QDate(2024, 12, 31), QTime(23, 59));
        QTest::addRow("us with pm") << "5/1/2024 6:30 PM" << QDateTime(may1, QTime(18, 30));
        QTest::addRow("time alone") << "18:30:05" << QDateTime(QDate(1900, 1, 1), QTime(18, 30, 5));
        QTest::addRow("not a date") << "soon" << QDateTime();
        QTest::addRow("empty") << "" << QDateTime();
    }
    void dataDateTimes()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const QDateTime read = parseDataDateTime(text);
        // Validity is compared first because an invalid result has no date or time to check. Date
        // and time are then compared apart, which leaves the time zone out.
        QCOMPARE(read.isValid(), expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(read.date(), expected.date());
            QCOMPARE(read.time(), expected.time());
        }
    }

    void dateTimePatterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // At Wednesday 2024-05-01 08:04:09.120, UTC+02:00.
        QTest::addRow("dotted") << "yyyy.MM.dd HH:mm" << "2024.05.01 08:04";
        QTest::addRow("single letters") << "d/M/y H:m:s" << "1/5/24 8:4:9";
        QTest::addRow("names") << "ddd dddd MMM MMMM" << "Wed Wednesday May May";
        QTest::addRow("year widths") << "yyy yyyyy" << "2024 02024";
        QTest::addRow("twelve hour") << "h hh tt t" << "8 08 AM A";
        QTest::addRow("fractions") << "f ff fffffff FF" << "1 12 1200000 12";
        QTest::addRow("offset") << "z zz zzz" << "+2 +02 +02:00";
        QTest::addRow("quoted literals") << "'Day' d \"of\" MMMM" << "Day 1 of May";
        QTest::addRow("unclosed quote") << "d 'rest" << "1 rest";
        QTest::addRow("backslash") << "\\d\\a\\y d\\" << "day 1\\";
        QTest::addRow("percent alone") << "%d" << "1";
        QTest::addRow("other runs copied") << "HH::mm -- Q" << "08::04 -- Q";
    }
    void dateTimePatterns()
    {
        QFETCH(QString, pattern);
        // A fixed offset of two hours keeps the z row the same on machines in other time zones.
        const QDateTime at(QDate(2024, 5, 1), QTime(8, 4, 9, 120), Qt::OffsetFromUTC, 2 * 3600);
        QTEST(formatDateTimePattern(pattern, at), "expected");
    }

    void noonAndMidnightOnTheTwelveHourClock()
    {
        const QDate day(2024, 5, 1);
        // Both hours are 0 modulo 12 and must show as 12; the tt part tells midnight from noon.
        QCOMPARE(formatDateTimePattern("h tt", QDateTime(day, QTime(0, 30))), QStringLiteral("12 AM"));
        QCOMPARE(formatDateTimePattern("h tt", QDateTime(day, QTime(12, 30))), QStringLiteral("12 PM"));
    }

    // The largest unit in a pattern takes all the time above it: 5400000 ms is 01:30:00 with hours
    // in the pattern and 90:00 with "mm:ss". Hours do not wrap after a day either.
    void durationPatterns_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::addRow("minutes") << qint64(90000) << "mm:ss" << "01:30";
        QTest::addRow("hours") << qint64(5400000) << "hh:mm:ss" << "01:30:00";
        QTest::addRow("past a day") << qint64(86400000) << "H:mm:ss" << "24:00:00";
        QTest::addRow("fraction") << qint64(1500) << "s.ff" << "1.50";
        QTest::addRow("seconds take the rest") << qint64(61000) << "ss" << "61";
        QTest::addRow("negative") << qint64(-5000) << "s" << "-5";
        QTest::addRow("minutes take the rest") << qint64(5400000) << "mm:ss" << "90:00";
        QTest::addRow("F keeps zeros") << qint64(1000) << "ss.FFF" << "01.000";
        // Ten letters are cut to seven digits, and the 234 ms are filled up with zeros to 2340000.
        QTest::addRow("seven digits at most") << qint64(1234) << "s.ffffffffff" << "1.2340000";
        QTest::addRow("escaped letter") << qint64(65000) << "m\\m ss\\s" << "1m 05s";
        QTest::addRow("long run two digits") << qint64(5000) << "sss" << "05";
    }
    void durationPatterns()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, pattern);
        QTEST(formatDurationPattern(ms, pattern), "expected");
    }

    // A placeholder {0} or {0:spec} is replaced by the formatted value, and the type decides how
    // the spec is read.
    void titleDataValues_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::addRow("N0") << "Number" << "{0:N0}" << "1234567.891" << "1,234,568";
        QTest::addRow("P1") << "Number" << "{0:P1}" << "0.256" << "25.6 %";
        QTest::addRow("D5") << "Number" << "{0:D5}" << "42" << "00042";
        QTest::addRow("X4") << "Number" << "{0:X4}" << "255" << "00FF";
        QTest::addRow("x") << "Number" << "{0:x}" << "255" << "ff";
        QTest::addRow("E2") << "Number" << "{0:E2}" << "1234.5" << "1.23E+003";
        QTest::addRow("around text") << "Number" << "Score {0}" << "7" << "Score 7";
        QTest::addRow("type in any case") << "number" << "{0:F1}" << " 2.26 " << "2.3";
        QTest::addRow("not a number") << "Number" << "{0:0.0}" << "n/a" << "n/a";
        // Both placeholders are formatted from the same original value: 0.5 becomes 1 with F0 and
        // 50 % with P0.
        QTest::addRow("two placeholders") << "Number" << "{0:F0} ({0:P0})" << "0.5" << "1 (50 %)";
        QTest::addRow("empty pattern") << "Number" << "" << "3.5" << "3.5";
        QTest::addRow("no placeholder") << "Number" << "Headline" << "42" << "Headline";
        QTest::addRow("ms default") << "Milliseconds" << "{0}" << "5400000" << "01:30:00";
        QTest::addRow("ms escaped colon") << "Milliseconds" << "{0:mm\\:ss}" << "90000" << "01:30";
        // The value is rounded to whole milliseconds first: 1500.6 becomes 1501, which is 1 s and
        // 501 ms.
        QTest::addRow("ms rounds") << "Milliseconds" << "{0:s.fff}" << "1500.6" << "1.501";
        QTest::addRow("ms not a number") << "Milliseconds" << "{0}" << "later" << "later";
        // The text parses as a number but lies far beyond a qint64 of milliseconds, so it is kept
        // like a text that is no number.
        QTest::addRow("ms too large") << "Milliseconds" << "{0}" << "1e300" << "1e300";
        QTest::addRow("date pattern") << "DateTime" << "{0:yyyy.MM.dd HH:mm}" << "2024-05-01 18:30:00" << "2024.05.01 18:30";
        QTest::addRow("day and month name") << "DateTime" << "{0:dd MMM}" << "31/12/2024" << "31 Dec";
        QTest::addRow("date not a date") << "DateTime" << "{0:yyyy}" << "tomorrow" << "tomorrow";
        // Auto takes its hint from the spec: with mm:ss a numeric value is read as milliseconds,
        // with F2 in the next row as a plain number.
        QTest::addRow("auto duration") << "Auto" << "{0:mm:ss}" << "90000" << "01:30";
        QTest::addRow("auto fixed") << "" << "{0:F2}" << "2" << "2.00";
        QTest::addRow("auto year") << "auto" << "{0:yyyy}" << "2024-05-01T10:00:00" << "2024";
        QTest::addRow("auto word") << "Auto" << "{0:mm:ss}" << "soon" << "soon";
        // Auto keeps the blanks around the value, where Number drops them, as in the " 2.26 " row.
        QTest::addRow("auto plain") << "" << "[{0}]" << " as is " << "[ as is ]";
        QTest::addRow("auto digits") << "" << "{0:D3}" << "7.9" << "007";
        // Auto formats N through the default locale, and the C locale writes no group separators;
        // the Number type groups with commas even here, as the N0 row shows.
        QTest::addRow("auto N: the C locale does not group") << "" << "{0:N1}" << "1234.56" << "1234.6";
        QTest::addRow("auto percent") << "" << "{0:P}" << "0.5" << "50.00 %";
        QTest::addRow("text keeps the value") << "Text" << "{0:N2}" << "1234" << "1234";
        QTest::addRow("unknown type keeps the value") << "Currency" << "{0:N2}" << "1234" << "1234";
    }
    void titleDataValues()
    {
        QFETCH(QString, type);
        QFETCH(QString, pattern);
        QFETCH(QString, value);
        QTEST(formatTitleDataValue(pattern, type, value), "expected");
    }

    void dateTimeStandardSpecsFollowTheLocale()
    {
        const QDateTime at(QDate(2024, 5, 1), QTime(18, 30));
        const QLocale c = QLocale::c();
        // The expected texts come from QLocale itself, so the checks are about which form a spec
        // picks: none gives the short date and time, D the long date, t the short time.
        QCOMPARE(formatTitleDataValue("{0}", "DateTime", "2024-05-01 18:30"), c.toString(at, QLocale::ShortFormat));
        QCOMPARE(formatTitleDataValue("{0:D}", "DateTime", "2024-05-01 18:30"), c.toString(at.date(), QLocale::LongFormat));
        QCOMPARE(formatTitleDataValue("{0:t}", "DateTime", "2024-05-01 18:30"), c.toString(at.time(), QLocale::ShortFormat));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString german = formatTitleDataValue("{0:d}", "DateTime", "2024-05-01 18:30");
        const QString grouped = formatTitleDataValue("{0:N2}", "", "1234.5");
        // Restored before the comparisons, because a failing QCOMPARE leaves the function at once
        // and the German default would then spread to the tests that follow.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(german, QStringLiteral("01.05.24"));
        QCOMPARE(grouped, QStringLiteral("1.234,50")); // Auto N takes the locale's separators
    }

    // The flag says whether the value is written as an adjustment at all, not whether it worked:
    // "+=x" gives true with an empty result and an error, while "12" gives false and no error.
    void numberAdjustments_data()
    {
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("adjustment");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("error");
        const QString valueError = QStringLiteral("Value must be +=<number> or -=<number>.");
        QTest::addRow("add") << "10" << "+=5" << true << "15" << "";
        // An empty field counts as 0, so a score can start from nothing.
        QTest::addRow("subtract from empty") << "" << "-=2.5" << true << "-2.5" << "";
        QTest::addRow("padded") << " 3 " << "  += 0.5 " << true << "3.5" << "";
        QTest::addRow("fifteen digits") << "0.1" << "+=0.2" << true << "0.3" << "";
        QTest::addRow("bad number") << "10" << "+=x" << true << "" << valueError;
        QTest::addRow("infinite step") << "10" << "+=inf" << true << "" << valueError;
        QTest::addRow("text is no number") << "Goal!" << "+=1" << true << ""
                                           << "The field text \"Goal!\" is not a number.";
        // A blank between the sign and the = makes the value ordinary text, whereas blanks around
        // the whole value or before the number are accepted.
        QTest::addRow("blank inside") << "10" << "+ =1" << false << "" << "";
        QTest::addRow("plain text") << "10" << "12" << false << "" << "";
    }
    void numberAdjustments()
    {
        QFETCH(QString, fieldText);
        QFETCH(QString, value);
        QFETCH(bool, adjustment);
        QString result, error;
        QCOMPARE(applyNumberAdjustment(fieldText, value, &result, &error), adjustment);
        QTEST(result, "result");
        QTEST(error, "error");
        QCOMPARE(applyNumberAdjustment(fieldText, value, &result, nullptr), adjustment); // no error wanted
    }

    void setTitleDataFormatType_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message"); // empty: succeeds
        QTest::addColumn<QString>("stored");
        // Auto is stored as the empty string, which formatTitleDataValue treats as Auto as well. A
        // blank value ends in the same state.
        QTest::addRow("auto stores empty") << "1" << "Score.Text" << "auto" << "" << "";
        // Field and type are matched in any case, and the field without its outer blanks; what is
        // stored is the list's own spelling.
        QTest::addRow("spelling of the list") << "1" << " score.text " << "number" << "" << "Number";
        QTest::addRow("empty value") << "1" << "Score.Text" << " " << "" << "";
        QTest::addRow("unknown type") << "1" << "Score.Text" << "Currency"
                                      << "Format type must be Text, Number, Milliseconds, DateTime or Auto." << "Text";
        QTest::addRow("unknown field") << "1" << " Nope " << "Number" << "Title field not found:  Nope " << "Text";
        QTest::addRow("no field named") << "1" << "" << "Number" << "Title field not found: " << "Text";
        QTest::addRow("not a title") << "2" << "Score.Text" << "Number" << "Input 2 is not a title." << "Text";
        QTest::addRow("no input") << "9" << "Score.Text" << "Number" << "Input not found: 9" << "Text";
    }
    void setTitleDataFormatType()
    {
        QFETCH(QString, input);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        testing::EngineRig rig;
        rig.addModule<TitleFunctionsModule>();
        rig.addModule<FormatsModule>();
        rig.addInput(QStringLiteral("Scores"), InputKind::Title);
        rig.addInput(QStringLiteral("Cam"));
        TitleField score;
        score.name = QStringLiteral("Score.Text");
        // Starts as "Text" and not as the empty Auto, so that a row which stores the empty string
        // shows a real change.
        score.binding.formatType = QStringLiteral("Text");
        rig.input(1).titleFields << score;
        const qint64 revision = rig.engine->revision();
        const FunctionResult result = rig.call(QStringLiteral("SetTitleDataFormatType"), input, value, {}, field);
        QCOMPARE(result.ok, message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(result.message, message);
            QCOMPARE(rig.engine->revision(), revision); // a failure changes nothing
        }
        // Read from input 1 in all rows: where the call names input 2 or 9, this field must keep
        // its initial "Text".
        QTEST(rig.input(1).titleFields[0].binding.formatType, "stored");
    }
};

VASK_TEST_CLASS(TitleFormatsTest)
#include "tst_titleformats.moc"
