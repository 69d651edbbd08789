/*
 * Feeds the title preset CSV reader fixed texts from a data table, then checks that it undoes the
 * line writer. The round trip adds the CRLF after each written line itself and hands the joined
 * text back to the reader in one piece.
 */
#include "common/testmain.h"

#include "core/titles/titlepresetcsv.h"

#include <QTest>

using namespace kelm;

using Rows = QList<QStringList>;
Q_DECLARE_METATYPE(Rows)

class TitlePresetCsvTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rows>("rows");
        QTest::addRow("plain and quoted") << "a,\"b, \"\"c\"\"\",d\r\nx\r\n" << Rows{{"a", "b, \"c\"", "d"}, {"x"}};
        QTest::addRow("line break inside quotes") << "Lee,\"one\r\ntwo\"\r\nPark,\"three\nfour\"\n"
                                                  << Rows{{"Lee", "one\r\ntwo"}, {"Park", "three\nfour"}};
        QTest::addRow("empty lines skipped") << "\n\na\n\n" << Rows{{"a"}};
        QTest::addRow("blank line is one empty cell") << "a\n   \nb" << Rows{{"a"}, {""}, {"b"}};
        // Trimming applies to the ends of the line, not to each cell, so the blank after A and the
        // cell of one blank survive.
        QTest::addRow("trimmed around, blanks inside kept") << "  A , ,C  \n" << Rows{{"A ", " ", "C"}};
        QTest::addRow("last line without its end") << "a,b" << Rows{{"a", "b"}};
        // A lone carriage return without a line feed is not skipped as an empty line; it gives one
        // row.
        QTest::addRow("nothing") << "\r" << Rows{{""}};
        QTest::addRow("empty text") << "" << Rows{};
    }
    void read()
    {
        QFETCH(QString, text);
        QTEST(readTitlePresetCsv(text), "rows");
    }

    // What the writer makes reads back as the same rows, whatever the cells hold.
    void roundTrip()
    {
        // These cells need quoting, and the row of empty cells must not vanish as an empty line
        // would.
        const Rows rows{{"Kim", "Reporter, Seoul", "#ff2d7ff9"},
                        {"say \"hi\"", "line one\nline two", ""},
                        {"", "", ""},
                        {"\"", ",", "\n"}};
        QString text;
        for (const QStringList &row : rows)
            text += titlePresetCsvLine(row) + QStringLiteral("\r\n");
        QCOMPARE(readTitlePresetCsv(text), rows);
    }
};

VASK_TEST_CLASS(TitlePresetCsvTest)
#include "tst_titlepresetcsv.moc"
