// Countdown and clock texts of title fields, their refresh intervals and the time values of the
// countdown functions. C locale, so names and AM/PM texts are fixed.
#include "common/testmain.h"
#include "core/tst_titleformats_locale.h"
#include "core/formats/clocktext.h"
#include "core/titles/countdowntext.h"
#include "core/titles/titlevalues.h"

#include <QTest>

using namespace kelm;

namespace {

// (duration, offset, format, reverse, showWhenStopped, mode, completed, start, accumulated)
CountdownState makeCountdown(qint64 duration, qint64 offset, const QString &format, bool reverse, bool showWhenStopped,
                             int mode, bool completed, qint64 startMs, qint64 accumulated)
{
    // All members the tests vary are set here, so a row reads as one line. Mode is 0 for stopped,
    // 1 for running and 2 for paused.
    CountdownState c;
    c.enabled = true;
    c.duration = duration;
    // The offset is added to the length of a forward countdown; a stopped reverse one shows it as
    // its start.
    c.stop = offset;
    c.format = format;
    c.reverse = reverse;
    c.showWhenStopped = showWhenStopped;
    c.mode = mode;
    c.completed = completed;
    c.startMs = startMs;
    // Time run before the last pause. A running countdown adds now - startMs to it; a paused one
    // counts this part alone.
    c.elapsedMs = accumulated;
    return c;
}

} // namespace

// QFETCH and addColumn carry the state through Qt's metatype system, which needs this declaration.
// The macro must stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(kelm::CountdownState)

class TitleClockTextsTest : public QObject
{
    Q_OBJECT

    testing::DefaultLocaleC m_locale;

private Q_SLOTS:
    // Runs once before the first data function, so month names, day names and AM/PM are already
    // fixed when the rows are used.
    void initTestCase() { m_locale.enter(); }
    void cleanupTestCase() { m_locale.leave(); }

    void countdownTexts_data()
    {
        QTest::addColumn<CountdownState>("countdown");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<QString>("expected");
        // A running countdown without offset or earlier run time; only length, format and start
        // differ.
        const auto forward = [](qint64 duration, const QString &format, qint64 start) {
            return makeCountdown(duration, 0, format, false, false, 1, false, start, 0);
        };
        QTest::addRow("stopped shows start") << makeCountdown(300000, 0, "mm:ss", false, true, 0, false, 0, 0) << qint64(0) << "05:00";
        QTest::addRow("stopped shows zero") << makeCountdown(300000, 0, "mm:ss", false, false, 0, false, 0, 0) << qint64(0) << "00:00";
        // 300000 + 1500 = 301500 ms. Whole seconds are rounded up, so 301.5 s shows as 302 s,
        // 05:02.
        QTest::addRow("stopped start rises like a running one") << makeCountdown(300000, 1500, "mm:ss", false, true, 0, false, 0, 0) << qint64(0) << "05:02";
        // Counting up rounds down instead: 7500 ms is 7 full seconds.
        QTest::addRow("stopped reverse shows offset") << makeCountdown(300000, 7500, "mm:ss", true, true, 0, false, 0, 0) << qint64(0) << "00:07";
        // 200 ms have passed and 9800 ms are left, which rounds up to 10. Zero therefore appears
        // only when the time is really over.
        QTest::addRow("200 ms in raises") << forward(10000, "ss", 1000) << qint64(1200) << "10";
        QTest::addRow("last second") << forward(10000, "ss", 1000) << qint64(10100) << "01";
        QTest::addRow("at the end") << forward(10000, "ss", 1000) << qint64(11000) << "00";
        // With a fraction in the format nothing is rounded up: the same 9800 ms show as 09.80.
        QTest::addRow("fractions are not raised") << forward(10000, "ss.ff", 1000) << qint64(1200) << "09.80";
        QTest::addRow("hours") << forward(7200000, "HH:mm:ss", 0) << qint64(1) << "02:00:00";
        QTest::addRow("reverse shows passed seconds") << makeCountdown(60000, 0, "mm:ss", true, false, 1, false, 0, 0) << qint64(1500) << "00:01";
        // The passed time is capped at the length, so 90000 ms count as 60000.
        QTest::addRow("reverse stops at its length") << makeCountdown(60000, 0, "mm:ss", true, false, 1, false, 0, 0) << qint64(90000) << "01:00";
        // Now plays no part while paused: 60000 - 15000 = 45000 ms.
        QTest::addRow("paused keeps its text") << makeCountdown(60000, 0, "mm:ss", false, false, 2, false, 0, 15000) << qint64(50000) << "00:45";
        // 15000 ms from before the pause plus 55000 - 50000 since the resume make 20000 passed,
        // 40000 left.
        QTest::addRow("resumed continues") << makeCountdown(60000, 0, "mm:ss", false, false, 1, false, 50000, 15000) << qint64(55000) << "00:40";
        QTest::addRow("offset adds") << makeCountdown(60000, 5000, "mm:ss", false, false, 1, false, 0, 0) << qint64(10000) << "00:55";
        QTest::addRow("finished") << makeCountdown(60000, 0, "mm:ss", false, false, 0, true, 0, 60000) << qint64(99000) << "00:00";
        QTest::addRow("zero length") << makeCountdown(0, 0, "ss", false, true, 1, false, 0, 0) << qint64(5000) << "00";
    }
    void countdownTexts()
    {
        QFETCH(CountdownState, countdown);
        QFETCH(qint64, now);
        QTEST(formatCountdownText(countdown, now), "expected");
    }

    void clockTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("hours and minutes") << "{0:HH:mm}" << "18:05";
        // The clock stands at 18:05:00.250, so 24:59.750 is left and rounds up to 25:00.
        QTest::addRow("countdown to a time") << "Start in {0:18:30|mm:ss}" << "Start in 25:00";
        QTest::addRow("countdown raises") << "{0:18:05:01|ss}" << "01";
        QTest::addRow("fractions not raised") << "{0:18:05:01|s.fff}" << "0.750";
        // A time of day already passed is not moved to tomorrow; the countdown stays at zero.
        QTest::addRow("passed time shows zero") << "{0:18:00|mm:ss}" << "00:00";
        QTest::addRow("pm form") << "{0:7:30 pm|H:mm}" << "1:25";
        // The target is a day ahead less 250 ms. Hours go past 23 rather than wrapping into days.
        QTest::addRow("target with date") << "{0:2024-05-02 18:05|H:mm}" << "24:00";
        QTest::addRow("no target") << "{0:soon|mm:ss}" << "00:00";
        QTest::addRow("bare placeholder") << "Now {0}" << "Now 2024-05-01 18:05:00";
        QTest::addRow("names") << "{0:dddd d MMMM}" << "Wednesday 1 May";
        // Only placeholder 0 is a clock; others stay in the text as they are.
        QTest::addRow("no placeholder") << "News {1}" << "News {1}";
        QTest::addRow("text around two") << "{0:HH}h{0:mm}" << "18h05";
    }
    void clockTexts()
    {
        QFETCH(QString, text);
        // The 250 ms make rounded-up seconds differ from cut ones; on a full second both would
        // give the same text.
        const QDateTime now(QDate(2024, 5, 1), QTime(18, 5, 0, 250));
        QTEST(formatClockText(text, now), "expected");
    }

    void zeroFromTheTargetOn()
    {
        const QDate day(2024, 5, 1);
        // 999 ms before the target still show one second; the next line reaches zero exactly at
        // the target.
        QCOMPARE(formatClockText("{0:18:30|mm:ss}", QDateTime(day, QTime(18, 29, 59, 1))), QStringLiteral("00:01"));
        QCOMPARE(formatClockText("{0:18:30|mm:ss}", QDateTime(day, QTime(18, 30))), QStringLiteral("00:00"));
        QCOMPARE(formatClockText("{0:18:30|mm:ss}", QDateTime(day, QTime(23, 0))), QStringLiteral("00:00"));
    }

    void clockTargets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        const QDate today(2024, 5, 1);
        QTest::addRow("date and time") << "2024-06-01 09:15" << QDateTime(QDate(2024, 6, 1), QTime(9, 15));
        // The day comes before the month: 02/05 is 2 May, not 5 February.
        QTest::addRow("day first pm") << "02/05/2024 7:30 PM" << QDateTime(QDate(2024, 5, 2), QTime(19, 30));
        QTest::addRow("iso t") << "2024-06-01T09:15:30" << QDateTime(QDate(2024, 6, 1), QTime(9, 15, 30));
        QTest::addRow("lower-case pm") << "7:30 pm" << QDateTime(today, QTime(19, 30));
        QTest::addRow("am without blank") << " 7:30am " << QDateTime(today, QTime(7, 30));
        QTest::addRow("hour pm") << "7 PM" << QDateTime(today, QTime(19, 0));
        QTest::addRow("24 hour") << "19:30:15" << QDateTime(today, QTime(19, 30, 15));
        QTest::addRow("passed stays today") << "6:00" << QDateTime(today, QTime(6, 0));
        QTest::addRow("no time") << "noon" << QDateTime();
    }
    void clockTargets()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const QDateTime target = parseClockTarget(text, QDateTime(QDate(2024, 5, 1), QTime(18, 5)));
        // Validity is compared first, so the row without a time needs no comparison of two invalid
        // dates.
        QCOMPARE(target.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(target, expected);
    }

    void refreshIntervals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("interval");
        QTest::addRow("no placeholder") << "News" << 0;
        QTest::addRow("only a brace") << "{0 is not one" << 0;
        QTest::addRow("bare") << "{0}" << 1000;
        QTest::addRow("minutes") << "{0:HH:mm}" << 60000;
        QTest::addRow("seconds") << "{0:HH:mm:ss}" << 1000;
        QTest::addRow("fractions") << "{0:ss.f}" << 100;
        QTest::addRow("the smallest wins") << "{0:HH:mm} and {0:ss}" << 1000;
        // A countdown is refreshed every second even if its format shows only hours and minutes.
        QTest::addRow("countdown bar") << "{0:18:30|HH:mm}" << 1000;
        // A format without seconds, even one with a date alone, gets the one-minute interval.
        QTest::addRow("date only") << "{0:dd MMM}" << 60000;
    }
    void refreshIntervals()
    {
        QFETCH(QString, text);
        QTEST(placeholderRefreshIntervalMs(text), "interval");
        // Both functions must agree on what a placeholder is: an interval of 0 means there is
        // none.
        QCOMPARE(hasValuePlaceholder(text), placeholderRefreshIntervalMs(text) > 0);
    }

    void timeValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("ms");
        QTest::addRow("seconds") << "90" << true << qint64(90000);
        QTest::addRow("minutes") << "1:30" << true << qint64(90000);
        QTest::addRow("hours") << "1:00:00" << true << qint64(3600000);
        QTest::addRow("fraction") << "2.5" << true << qint64(2500);
        QTest::addRow("fraction last") << "0:0:0.25" << true << qint64(250);
        // Only the last part keeps its fraction: 1.5 minutes become 1, and 60 + 30 s give 90000
        // ms.
        QTest::addRow("earlier fraction dropped") << "1.5:30" << true << qint64(90000);
        QTest::addRow("padded") << " 1:05 " << true << qint64(65000);
        QTest::addRow("four parts") << "1:2:3:4" << false << qint64(0);
        QTest::addRow("empty") << "" << false << qint64(0);
        QTest::addRow("negative") << "-1" << false << qint64(0);
        QTest::addRow("letters") << "1:x" << false << qint64(0);
        QTest::addRow("empty part") << "1::2" << false << qint64(0);
        QTest::addRow("infinite") << "inf" << false << qint64(0);
        // This many hours is about 3.6e20 ms, more than a qint64 can hold, so the text is refused
        // rather than wrapped.
        QTest::addRow("past any show") << "99999999999999:0:0" << false << qint64(0);
    }
    void timeValues()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        // A negative start value can't come from a parsed text, since negative times are refused;
        // finding it again proves nothing was written.
        qint64 ms = -7;
        QCOMPARE(parseTimeToMs(text, &ms), ok);
        QTEST(ok ? ms : qint64(0), "ms");
        if (!ok)
            QCOMPARE(ms, qint64(-7)); // a refusal writes nothing
    }
};

VASK_TEST_CLASS(TitleClockTextsTest)
#include "tst_titleformats_clock.moc"
