// Source credits and partial dates: the credit's JSON form with its masks, when a credit goes on
// air and its two lines, dates known to the year, month or day and their Korean forms.
#include "common/testmain.h"

#include "news/inputnewsjson.h"
#include "news/sourcecredit.h"
#include "news/sourceinfo.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace kelm::news;

using CreditCheck = std::function<void(const SourceInfo &)>;
// Makes the function type known to Qt's meta-type system, so that a data row can carry its own
// check as a column value and QFETCH can take it out again.
Q_DECLARE_METATYPE(CreditCheck)

namespace {

// Malformed JSON does not fail here: fromJson then gives a null document and object() an empty
// object, so a typo in a row's JSON reads as a credit with no keys.
QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// A base that differs from a default credit in kind, provider, author and date, so that a value
// kept from it can be told from one that was reset. Day 0 means the day is unknown: the date is
// January 2020.
SourceInfo baseCredit()
{
    SourceInfo info;
    info.kind = 3;
    info.provider = QStringLiteral("KBS");
    info.author = QStringLiteral("kim");
    info.date = {2020, 1, 0};
    return info;
}

} // namespace

// Checks reading, writing and showing a credit. Where a slot has a partner ending in _data, QTest
// runs the partner first to build a table and then runs the slot once per row, fetching the
// columns by name. The slots share no members, so rows and slots can run in any order.
class SourceCreditsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row's JSON is read over baseCredit(), so a key that is absent should keep the base's
    // value and a key that is present should replace it.
    void readsOverTheBase_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<CreditCheck>("check");
        // "clear" drops the base as a whole: the result equals a default credit, with nothing left
        // of provider, author or date.
        QTest::addRow("clear") << QByteArray(R"({"clear":true})")
                               << CreditCheck([](const SourceInfo &s) { QVERIFY(s == SourceInfo()); });
        // The blanks around the provider are trimmed. Comparing the whole credit also proves that
        // the other fields came through from the base.
        QTest::addRow("one key") << QByteArray(R"({"provider":" a "})") << CreditCheck([](const SourceInfo &s) {
            SourceInfo expected = baseCredit();
            expected.provider = QStringLiteral("a");
            QVERIFY(s == expected);
        });
        // Overlong texts are cut, not refused: the provider from 20 characters to 16, the date
        // text from 30 to 24 and the author from 25 to 20.
        QTest::addRow("long texts") << QByteArray(R"({"provider":"ABCDEFGHIJKLMNOPQRST","dateText":"123456789012345678901234567890","author":"abcdefghijklmnopqrstuvwxy"})")
                                    << CreditCheck([](const SourceInfo &s) {
            QCOMPARE(s.provider, QStringLiteral("ABCDEFGHIJKLMNOP"));
            QCOMPARE(s.dateText.size(), 24);
            QCOMPARE(s.author, QStringLiteral("abcdefghijklmnopqrst"));
        });
        // The kind is matched without regard to case and also by its Korean on-air name; all three
        // words give kind 1, not the base's 3.
        for (const char *word : {"FOOTAGE", "footage", "자료화면"})
            QTest::addRow("kind %s", word) << QByteArray("{\"kind\":\"") + word + "\"}"
                                           << CreditCheck([](const SourceInfo &s) { QCOMPARE(s.kind, 1); });
        // The words are raw JSON values with their own quotes, so 4 arrives as a number. It is not
        // taken as kind 4 but gives 0, as the empty and "none" words do.
        for (const char *word : {"\"없음\"", "\"\"", "\"none\"", "4"})
            QTest::addRow("none %s", word) << QByteArray("{\"kind\":") + word + "}"
                                           << CreditCheck([](const SourceInfo &s) { QCOMPARE(s.kind, 0); });
        // A date that is not a string clears the base's 2020-01, whereas a malformed date string
        // is an error (see refusals_data).
        QTest::addRow("date cleared by a number") << QByteArray(R"({"date":5})")
                                                  << CreditCheck([](const SourceInfo &s) { QCOMPARE(s.date.year, 0); });
        // Fifteen "{}," and a last "{}" make 16 masks, the most that is accepted; the refusals
        // hold the row with 17.
        QTest::addRow("16 masks") << "{\"masks\":[" + QByteArray("{},").repeated(15) + "{}]}"
                                  << CreditCheck([](const SourceInfo &s) { QCOMPARE(s.masks.size(), 16); });
        // A mask reaching over the edge is cut to the picture: 0.9 + 0.5 would end at 1.4, so the
        // width becomes 1 - 0.9. The tolerance is there because that difference is not exactly 0.1
        // in binary.
        QTest::addRow("mask cut") << QByteArray(R"({"masks":[{"x":0.9,"w":0.5}]})") << CreditCheck([](const SourceInfo &s) {
            QCOMPARE(s.masks.at(0).rect.x(), 0.9);
            QVERIFY(qAbs(s.masks.at(0).rect.width() - 0.1) < 1e-9);
        });
        QTest::addRow("amount high") << QByteArray(R"({"masks":[{"amount":500}]})")
                                     << CreditCheck([](const SourceInfo &s) { QCOMPARE(s.masks.at(0).amount, 200.0); });
        // A negative amount is raised to 0, and maskStrength() turns 0 into a default that depends
        // on the style: 24 for "blur", 28 for "fill" and also 28 when no style is given.
        QTest::addRow("amount low") << QByteArray(R"({"masks":[{"amount":-3,"style":"blur"},{"amount":-3},{"style":"fill"}]})")
                                    << CreditCheck([](const SourceInfo &s) {
            QCOMPARE(s.masks.at(0).amount, 0.0);
            QCOMPARE(maskStrength(s.masks.at(0)), 24.0);
            QCOMPARE(maskStrength(s.masks.at(1)), 28.0);
            QCOMPARE(maskStrength(s.masks.at(2)), 28.0);
        });
        // The literal is split after \x23 because a hex escape takes every hex digit that follows,
        // and would swallow 00ff00. The element 5 is no object, yet it yields a default mask
        // instead of being skipped, so the next mask stays at index 1.
        QTest::addRow("mask defaults") << QByteArray("{\"masks\":[5,{\"color\":\"\x23" "00ff00\",\"shape\":\"Circle\",\"name\":\"1234567890123456789012345\"}]}")
                                       << CreditCheck([](const SourceInfo &s) {
            QCOMPARE(s.masks.at(0), SourceMask());
            QCOMPARE(s.masks.at(1).colour, QColor(0, 255, 0));
            QCOMPARE(s.masks.at(1).shape, 1);
            QCOMPARE(s.masks.at(1).name.size(), 24);
        });
        // With the confirmation the AI label may be hidden, but the issue is still reported, even
        // with both flags of sourceCreditIssues() off.
        QTest::addRow("ai hidden with confirmation") << QByteArray(R"({"kind":"ai","label":"hide","confirmHideAi":true})")
                                                     << CreditCheck([](const SourceInfo &s) {
            QVERIFY(s.aiHideConfirmed);
            QVERIFY(!sourceCreditShown(s));
            QCOMPARE(writeSourceInfo(s).value("aiHideConfirmed").toBool(false), true);
            QCOMPARE(sourceCreditIssues(s, false, false), QList<int>{SourceAiLabelHidden});
            SourceInfo shown;
            // The confirmed credit serves as the base here: asking for the label again drops the
            // confirmation instead of inheriting it.
            QVERIFY(readSourceInfo(QJsonObject{{"label", "show"}}, shown, s, nullptr));
            QVERIFY(!shown.aiHideConfirmed);
        });
    }

    // A failing macro inside the check returns only from the lambda, though QTest still records
    // the failure; the call therefore stands last, with nothing after it that relies on its
    // success.
    void readsOverTheBase()
    {
        QFETCH(QByteArray, json);
        QFETCH(CreditCheck, check);
        SourceInfo read;
        QString error;
        QVERIFY2(readSourceInfo(object(json), read, baseCredit(), &error), qPrintable(error));
        check(read);
    }

    // The messages are compared in full, so changing the wording in the reader means changing it
    // here too.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        QTest::addRow("kind") << QByteArray(R"({"kind":"rumour"})") << "Unknown source kind: rumour";
        QTest::addRow("date") << QByteArray(R"({"date":"2024-13"})") << "Date must be YYYY-MM-DD, YYYY-MM or YYYY.";
        QTest::addRow("dateStyle") << QByteArray(R"({"dateStyle":"soon"})") << "dateStyle must be absolute, relative, hidden or custom.";
        QTest::addRow("label") << QByteArray(R"({"label":"maybe"})") << "label must be auto, show or hide.";
        QTest::addRow("masks") << QByteArray(R"({"masks":{}})") << "masks must be an array.";
        QTest::addRow("17 masks") << "{\"masks\":[" + QByteArray("{},").repeated(16) + "{}]}" << "At most 16 masks per input.";
        // The mask starts at 1.5, right of the picture's edge at 1, so no part is left to cut to,
        // unlike the "mask cut" row.
        QTest::addRow("outside") << QByteArray(R"({"masks":[{"x":1.5,"w":0.4}]})") << "Mask lies outside the picture.";
        QTest::addRow("w 0") << QByteArray(R"({"masks":[{"w":0}]})") << "Mask x, y, w, h are fractions of the picture (w and h above 0).";
        QTest::addRow("shape") << QByteArray(R"({"masks":[{"shape":"star"}]})") << "Mask shape must be rect or ellipse.";
        QTest::addRow("style") << QByteArray(R"({"masks":[{"style":"swirl"}]})") << "Mask style must be gaussian, mosaic or solid.";
        QTest::addRow("ai hidden") << QByteArray(R"({"kind":"ai","label":"hide"})")
                                   << "An AI-generated source keeps its label; hiding it needs \"confirmHideAi\": true.";
    }

    void refusals()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        // The output is filled with one credit while the base is another. A reader that copied the
        // base or stored some fields before it failed would be caught by the last comparison: a
        // refused read must leave the output as it was.
        SourceInfo read = baseCredit();
        QString error;
        QVERIFY(!readSourceInfo(object(json), read, SourceInfo(), &error));
        QCOMPARE(error, message);
        QVERIFY(read == baseCredit());
    }

    void writerForm()
    {
        SourceInfo footage;
        footage.kind = 1;
        QJsonObject written = writeSourceInfo(footage);
        QCOMPARE(written.value("kind").toString(), QStringLiteral("자료화면"));
        // Fields still at their defaults are left out of the JSON, while the kind is written even
        // when it is none.
        for (const char *key : {"dateText", "author", "url", "aiHideConfirmed", "masks"})
            QVERIFY2(!written.contains(QLatin1String(key)), key);
        QCOMPARE(writeSourceInfo(SourceInfo()).value("kind").toString(), QStringLiteral("없음"));
        SourceInfo full = baseCredit();
        full.url = QStringLiteral("https://example.invalid/a");
        full.dateStyle = 3;
        full.dateText = QStringLiteral("지난주");
        full.label = 1;
        SourceMask solid;
        solid.style = 2;
        solid.colour = QColor(0x12, 0xab, 0xef);
        solid.enabled = false;
        // One solid mask and one default mask, because the colour is written for the first and
        // left out for the second.
        full.masks = {solid, SourceMask()};
        written = writeSourceInfo(full);
        QCOMPARE(written.value("masks").toArray().at(0).toObject().value("colour").toString(), QStringLiteral("#12ABEF"));
        QVERIFY(!written.value("masks").toArray().at(1).toObject().contains("colour"));
        // Round trip: what the writer leaves out must come back as a default, which holds only
        // because the base is a default credit. The null error pointer is allowed.
        for (const SourceInfo &info : {footage, full, SourceInfo()}) {
            SourceInfo read;
            QVERIFY(readSourceInfo(writeSourceInfo(info), read, SourceInfo(), nullptr));
            QVERIFY(read == info);
        }
    }

    // The first line is the kind's name, the second the provider and the date. With the label on
    // auto a credit without a kind stays off air, even if it names a provider; "show" brings it
    // on.
    void onAirLines_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addRow("show, provider only") << QByteArray(R"({"label":"show","provider":"KBS"})") << "" << "KBS";
        QTest::addRow("auto, none") << QByteArray(R"({"provider":"KBS"})") << "" << "";
        QTest::addRow("show, date only") << QByteArray(R"({"label":"show","date":"2024-03-05"})") << "" << "2024. 3. 5.";
        QTest::addRow("footage, hidden date") << QByteArray(R"({"kind":"footage","date":"2024","dateStyle":"hidden"})")
                                              << "자료화면" << "";
        QTest::addRow("full") << QByteArray(R"({"kind":"courtesy","provider":" 연합 ","date":"2023-07"})")
                              << "화면제공" << "연합 · 2023. 7.";
        // Without a provider the date keeps its leading dot when there is a kind, so that the
        // joined lines read "CCTV · 2019년". With no kind either, as in "show, date only", the dot
        // is dropped.
        QTest::addRow("kind, date") << QByteArray(R"({"kind":"cctv","date":"2019"})") << "CCTV" << "· 2019년";
        QTest::addRow("relative") << QByteArray(R"({"kind":"viewer","date":"2025-03-09","dateStyle":"relative"})")
                                  << "시청자 제공" << "· 어제";
        QTest::addRow("custom") << QByteArray(R"({"kind":"staged","dateStyle":"custom","dateText":" 지난주 "})")
                                << "연출" << "· 지난주";
        QTest::addRow("hide") << QByteArray(R"({"kind":"footage","label":"hide"})") << "" << "";
    }

    void onAirLines()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, first);
        QFETCH(QString, second);
        SourceInfo info;
        QVERIFY(readSourceInfo(object(json), info, SourceInfo(), nullptr));
        // Today is fixed at 10 March 2025, which makes the relative row's 9 March "어제" whatever
        // the real date is.
        const SourceCreditText text = sourceCreditText(info, QDate(2025, 3, 10));
        QCOMPARE(text.first, first);
        QCOMPARE(text.second, second);
        // sourceCreditShown() must agree with the text: it is true exactly when at least one line
        // is not empty.
        QCOMPARE(sourceCreditShown(info), !(first.isEmpty() && second.isEmpty()));
        // The joining blank appears only between two non-empty parts, so a single line gets no
        // stray blank at either end.
        QCOMPARE(joinTwoParts(text.first, text.second),
                 first.isEmpty() ? second : (second.isEmpty() ? first : first + QLatin1Char(' ') + second));
    }

    void issues()
    {
        SourceInfo info;
        // The two flags turn on the checks for a missing provider and kind. The list's order
        // matters to the comparison: provider first.
        QCOMPARE(sourceCreditIssues(info, true, true), (QList<int>{SourceProviderMissing, SourceKindMissing}));
        QCOMPARE(sourceCreditIssues(info, false, false), QList<int>());
        // A provider of blanks only counts as missing.
        info.provider = QStringLiteral("  ");
        info.kind = 1;
        QCOMPARE(sourceCreditIssues(info, true, true), QList<int>{SourceProviderMissing});
    }

    void readDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("stored");
        QTest::addRow("dots") << "2024.3.5." << true << "2024-03-05";
        QTest::addRow("slash month") << "2024/03" << true << "2024-03";
        // Month 00 is taken as unknown, not as an error, so only the year is stored.
        QTest::addRow("month 00") << "2024-00" << true << "2024";
        QTest::addRow("blanks") << " 2019 " << true << "2019";
        // Empty text is a valid "no date": parsing succeeds and clears the date.
        QTest::addRow("empty") << "" << true << "";
        QTest::addRow("30 February") << "2024-02-30" << false << "";
        QTest::addRow("1899") << "1899" << false << "";
        QTest::addRow("month 13") << "2024-13" << false << "";
        // A day needs its month, so this is refused instead of being reduced to the year.
        QTest::addRow("day without month") << "2024--05" << false << "";
        QTest::addRow("words") << "March 2024" << false << "";
    }

    void readDates()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, stored);
        // Starts from a date that no row uses, to show that a failed parse leaves it alone and
        // that the empty text really overwrites it.
        PartialDate date{1999, 9, 9};
        QCOMPARE(parseSourceDate(text, date), ok);
        QCOMPARE(partialDateText(date), ok ? stored : QStringLiteral("1999-09-09"));
    }

    void storedText()
    {
        QCOMPARE(partialDateText({2024, 3, 5}), QStringLiteral("2024-03-05"));
        // A part counts only if the larger one before it is known: without a month the day 5 is
        // dropped, and without a year nothing is written.
        QCOMPARE(partialDateText({2024, 0, 5}), QStringLiteral("2024"));
        QCOMPARE(partialDateText({0, 3, 5}), QString());
        QCOMPARE(formatPartialDate({2024, 3, 5}), QStringLiteral("2024. 3. 5."));
        QCOMPARE(formatPartialDate({2023, 7, 0}), QStringLiteral("2023. 7."));
        QCOMPARE(formatPartialDate({2019, 0, 0}), QStringLiteral("2019년"));
        QCOMPARE(formatPartialDate({}), QString());
        // A style number out of range falls back to the key "absolute".
        QCOMPARE(dateStyleKey(9), QStringLiteral("absolute"));
    }

    // Wording gets coarser with distance: day, day of this or last month, month of this or last
    // year, then year and month. Dates known only to the month or year use the same steps without
    // the finer part.
    void relativeDates_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("text");
        const QDate march(2025, 3, 10);
        const QDate january(2025, 1, 10);
        QTest::addRow("today") << march << "2025-03-10" << "오늘";
        QTest::addRow("yesterday") << march << "2025-03-09" << "어제";
        QTest::addRow("this month") << march << "2025-03-01" << "지난 1일";
        QTest::addRow("last month") << march << "2025-02-28" << "지난달 28일";
        QTest::addRow("this year") << march << "2025-01-15" << "지난 1월";
        QTest::addRow("last year") << march << "2024-12-31" << "지난해 12월";
        QTest::addRow("older") << march << "2023-06-01" << "2023년 6월";
        // A date after today has no relative wording and takes the absolute form, as does any date
        // when today is invalid (last row).
        QTest::addRow("future") << march << "2025-03-11" << "2025. 3. 11.";
        // Last month is tested before last year: seen from January 2025, December 2024 is "지난달",
        // while from March it is "지난해 12월".
        QTest::addRow("last month across the year") << january << "2024-12-20" << "지난달 20일";
        QTest::addRow("month only across the year") << january << "2024-12" << "지난달";
        QTest::addRow("month only, this month") << march << "2025-03" << "이달";
        QTest::addRow("month only, this year") << march << "2025-01" << "지난 1월";
        QTest::addRow("month only, last year") << march << "2024-05" << "지난해 5월";
        QTest::addRow("month only, older") << march << "2022-05" << "2022년 5월";
        QTest::addRow("month only, future") << march << "2025-04" << "2025. 4.";
        QTest::addRow("year, this") << march << "2025" << "올해";
        QTest::addRow("year, last") << march << "2024" << "지난해";
        QTest::addRow("year, older") << march << "2020" << "2020년";
        QTest::addRow("year, future") << march << "2026" << "2026년";
        QTest::addRow("no today") << QDate() << "2025-03-10" << "2025. 3. 10.";
    }

    void relativeDates()
    {
        QFETCH(QDate, today);
        QFETCH(QString, date);
        QFETCH(QString, text);
        PartialDate read;
        // Parsing must succeed first, or the comparison below would judge an empty date.
        QVERIFY(parseSourceDate(date, read));
        QCOMPARE(relativeSourceDate(read, today), text);
    }
};

VASK_TEST_CLASS(SourceCreditsTest)
#include "tst_sourcecredits.moc"
