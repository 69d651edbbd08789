/*
 * Feeds hand-written byte payloads to the data table readers and compares the resulting tables,
 * messages and addresses with expected values. The lower-level tests call the CSV reader, the text
 * reader and the decoder directly. The later ones go through readDataSourceTables, which picks a
 * reader from the source's type, address and payload, completes the header, pads the rows and
 * applies the size limits. The tests share no state: Qt Test runs a function once per row of its
 * data table, and each run builds its own input and output.
 */
#include "common/testmain.h"
#include "data/datatables.h"

#include <QLocale>
#include <QTest>

// Lets a DataSource be stored in a QVariant, which the "source" column of sourceTables relies on.
// The macro has to stand at global scope, outside namespace kelm.
Q_DECLARE_METATYPE(kelm::DataSource)

using namespace kelm;

namespace {

using Rows = QList<QStringList>;

DataSource sourceOf(const QString &type, const QString &url, bool firstRowHeaders = false, bool rowsToColumns = false)
{
    DataSource source;
    source.type = type;
    source.url = url;
    source.firstRowHeaders = firstRowHeaders;
    source.rowsToColumns = rowsToColumns;
    return source;
}

} // namespace

// Qt Test pairs a slot with its data table by name: csvRows() runs once for each row that
// csvRows_data() adds. Values are streamed in the order of the addColumn calls, and QFETCH looks a
// column up by its name and exact type, so renaming or reordering a column means changing both
// functions and the rows.
class DataTableReadersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The CSV reader cell by cell: quoting, line ends, blank lines and the decimal form of numbers.
    void csvRows_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<Rows>("rows");
        QTest::addRow("byte-order mark") << QByteArray("\xEF\xBB\xBFName,Age\n") << "," << Rows{{"Name", "Age"}};
        QTest::addRow("CR LF, no last line break") << QByteArray("a,b\r\nc,d") << "," << Rows{{"a", "b"}, {"c", "d"}};
        QTest::addRow("lone CR ends a row") << QByteArray("a\rb") << "," << Rows{{"a"}, {"b"}};
        // Inside quotes a comma and a CR LF belong to the cell, and a doubled quote yields one
        // quote, so three cells come out rather than two rows.
        QTest::addRow("quoted comma, doubled quote, line break")
            << QByteArray("x,\"a,\"\"b\r\nc\",y\n") << "," << Rows{{"x", "a,\"b\r\nc", "y"}};
        // Quotes may open in the middle of a cell: ab, then the quoted c,d, then e join into
        // abc,de, and only the comma after them separates.
        QTest::addRow("quoted part inside a cell") << QByteArray("ab\"c,d\"e,f") << "," << Rows{{"abc,de", "f"}};
        // A quoted empty cell still makes a row with one empty cell, whereas a line with nothing
        // on it makes no row at all.
        QTest::addRow("two quotes only") << QByteArray("\"\"\n") << "," << Rows{{""}};
        QTest::addRow("empty lines dropped") << QByteArray("a\n\n\nb\n") << "," << Rows{{"a"}, {"b"}};
        QTest::addRow("line of separators") << QByteArray(",,\n") << "," << Rows{{"", "", ""}};
        QTest::addRow("line of blanks") << QByteArray("  \n") << "," << Rows{{"  "}};
        QTest::addRow("unclosed quote takes the rest") << QByteArray("a,\"b\nc,d") << "," << Rows{{"a", "b\nc,d"}};
        // Only plain decimals are rewritten: 0.50 becomes 0.5, 2.000 becomes 2, and the blanks
        // around 3.25 go. Exponents, a leading dot, a plus sign and a decimal comma leave the cell
        // as it was written.
        QTest::addRow("decimals") << QByteArray("0.50,-12.0,7,1e3,.5, 3.25 ,\"3,5\",+1.5,2.000\n") << ","
                                  << Rows{{"0.5", "-12", "7", "1e3", ".5", "3.25", "3,5", "+1.5", "2"}};
        QTest::addRow("tab keeps commas") << QByteArray("a,b\tc\n") << "\t" << Rows{{"a,b", "c"}};
        QTest::addRow("empty payload") << QByteArray() << "," << Rows{};
        // A lone E9 or EF byte followed by an ASCII character is not valid UTF-8, so this payload
        // takes the fallback decoding.
        QTest::addRow("legacy code page") << QByteArray("caf\xE9,na\xEFve\n") << "," << Rows{{"café", "naïve"}};
    }
    void csvRows()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, separator);
        QFETCH(Rows, rows);
        const QList<DataTable> tables = readCsvTable(bytes, separator.at(0));
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables[0].name, QStringLiteral("Sheet1"));
        QVERIFY(tables[0].header.isEmpty());
        QCOMPARE(tables[0].rows, rows);
    }

    // Every plain decimal prints as the number conversion prints it with 15 significant digits,
    // however the digits fall: zeros on either side, many digits, tiny and large values.
    void decimalsPrintAsTheConversion_data()
    {
        QTest::addColumn<QString>("cell");
        // The values sit around the points where the 15-digit form changes: 0.0001 stays as it is
        // but 0.00001 becomes 1e-05, and 999999999999999.9 rounds up to 1e+15.
        for (const char *cell : {"0.50", "-12.0", "007.250", "-0.5", "0.0001", "0.00001", "-0.0", "0.0",
                                 "123456789012345.6", "12345678901234.5", "999999999999999.9", "1000000000000000.0",
                                 "0.1234567890123456", "3.14159265358979", "-000.000100", "1.000000000000001",
                                 "42.00000000000000000000001"})
            QTest::addRow("%s", cell) << QString::fromLatin1(cell);
    }
    void decimalsPrintAsTheConversion()
    {
        QFETCH(QString, cell);
        const QList<DataTable> tables = readCsvTable(cell.toUtf8(), QChar(u','));
        // The expected text is computed, not written out, so a shortcut in the reader must agree
        // with the real conversion. value(0) gives an empty string when a row or cell is missing,
        // so the comparison fails instead of reading out of range.
        QCOMPARE(tables[0].rows.value(0).value(0), QString::number(QLocale::c().toDouble(cell), 'g', 15));
    }

    // Bytes that are not UTF-8 are read in the code page of the UI language, not as replacement characters.
    void legacyCodePages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addRow("Korean") << "ko" << QByteArray("\xC7\xD1\xB1\xDB") << QStringLiteral("한글");
        QTest::addRow("Japanese") << "ja" << QByteArray("\x93\xFA\x96\x7B") << QStringLiteral("日本");
        QTest::addRow("Chinese") << "zh_CN" << QByteArray("\xD6\xD0\xCE\xC4") << QStringLiteral("中文");
        QTest::addRow("German") << "de" << QByteArray("Gr\xFC\xDF") << QStringLiteral("Grüß");
        // The language only matters once UTF-8 decoding has failed; with Korean set, these valid
        // bytes still decode as UTF-8.
        QTest::addRow("valid UTF-8 stays UTF-8") << "ko" << QByteArray("\xED\x95\x9C") << QStringLiteral("한");
    }
    void legacyCodePages()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(detail::decodeDataText(bytes, legacyCodecForLanguage(language)), text);
    }

    // The text reader makes a one-cell row of each line and drops empty lines, but a line of
    // blanks counts as content.
    void textRows_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Rows>("rows");
        QTest::addRow("blank line between, CR LF end") << QByteArray("one\r\n\r\ntwo\r\n") << Rows{{"one"}, {"two"}};
        QTest::addRow("blanks kept") << QByteArray("  \nx") << Rows{{"  "}, {"x"}};
        // Unlike the CSV reader, which returns no rows here, the text reader returns one row with
        // an empty cell.
        QTest::addRow("empty payload") << QByteArray() << Rows{{""}};
    }
    void textRows()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Rows, rows);
        const QList<DataTable> tables = readTextTable(bytes);
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables[0].name, QStringLiteral("Text"));
        QCOMPARE(tables[0].header, QStringList{"Text"});
        QCOMPARE(tables[0].rows, rows);
    }

    // The reader a source's type and address choose, then header completion and rows to columns.
    void sourceTables_data()
    {
        QTest::addColumn<DataSource>("source");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<Rows>("rows");
        // The second name is blank and Kim's row is one cell short, so the same payload exercises
        // both header numbering and padding.
        const QByteArray blankHeader("Name,,Age\nKim,3\nLee,5,40\n");
        QTest::addRow("first row names, blank one numbered")
            << sourceOf("Excel/CSV", "/d/people.csv", true) << blankHeader << QString()
            << QStringList{"Name", "Column2", "Age"} << Rows{{"Kim", "3", ""}, {"Lee", "5", "40"}};
        QTest::addRow("no header row") << sourceOf("Excel/CSV", "/d/people.csv") << blankHeader << QString()
                                       << QStringList{"Column1", "Column2", "Column3"}
                                       << Rows{{"Name", "", "Age"}, {"Kim", "3", ""}, {"Lee", "5", "40"}};
        QTest::addRow("path ending in .tsv") << sourceOf("Excel/CSV", "/d/a.TSV") << QByteArray("a,b\tc\n") << QString()
                                             << QStringList{"Column1", "Column2"} << Rows{{"a,b", "c"}};
        QTest::addRow("file URL ending in .tsv")
            << sourceOf("Google Sheets", "file:///d/a.tsv") << QByteArray("a\tb\n") << QString()
            << QStringList{"Column1", "Column2"} << Rows{{"a", "b"}};
        // Two rows of two columns become one row of four, and each name gets the number of the row
        // it came from: Score in the second row becomes Score2.
        QTest::addRow("rows to columns") << sourceOf("Excel/CSV", "/d/s.csv", true, true)
                                         << QByteArray("Name,Score\nKim,3\nLee,5\n") << QString()
                                         << QStringList{"Name1", "Score1", "Name2", "Score2"}
                                         << Rows{{"Kim", "3", "Lee", "5"}};
        // A dot separates name and row number here. Without it, column 11 of row 1 and column 1 of
        // row 11 would both be called Column111.
        QTest::addRow("rows to columns past ten columns")
            << sourceOf("Excel/CSV", "/d/s.csv", false, true) << QByteArray("1,2,3,4,5,6,7,8,9,10,11\n") << QString()
            << QStringList{"Column1.1", "Column2.1", "Column3.1", "Column4.1", "Column5.1", "Column6.1",
                           "Column7.1", "Column8.1", "Column9.1", "Column10.1", "Column11.1"}
            << Rows{{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}};
        // With no rows to spread out, the result is an empty header and a single row without
        // cells, not an empty list.
        QTest::addRow("rows to columns without rows") << sourceOf("Excel/CSV", "", false, true) << QByteArray()
                                                      << QString() << QStringList{} << Rows{{}};
        QTest::addRow("text ignores the header flag") << sourceOf("Text", "/d/a.txt", true) << QByteArray("a\nb\n")
                                                      << QString() << QStringList{"Text"} << Rows{{"a"}, {"b"}};
        // The extension alone decides this refusal; the one-byte payload is no workbook.
        QTest::addRow("old workbook") << sourceOf("Excel/CSV", "/d/a.xls") << QByteArray("x")
                                      << "Excel 97-2003 (.xls) files are not supported; save as .xlsx or .csv."
                                      << QStringList{} << Rows{};
        // The address has no extension to go by, so the leading PK bytes of the payload identify
        // the zip container.
        QTest::addRow("zip payload without extension")
            << sourceOf("Google Sheets", "https://sheets.example/export") << QByteArray("PK\x03\x04rest", 8)
            << "Workbooks (.xlsx, .xlsm, .ods) are not supported yet; save as .csv." << QStringList{} << Rows{};
        QTest::addRow("type without reader") << sourceOf("ZoomChat", "") << QByteArray("x")
                                             << "Data source type ZoomChat is not supported." << QStringList{} << Rows{};
    }
    void sourceTables()
    {
        QFETCH(DataSource, source);
        QFETCH(QByteArray, payload);
        QFETCH(QString, error);
        QFETCH(QStringList, header);
        QFETCH(Rows, rows);
        // The list starts with a table in it, so a failed read can be seen to leave it untouched
        // and a successful one to replace it rather than append.
        QList<DataTable> tables{DataTable{QStringLiteral("old"), {}, {}, 0}};
        QString why;
        QCOMPARE(readDataSourceTables(source, payload, &tables, &why), error.isEmpty());
        QCOMPARE(why, error);
        if (!error.isEmpty()) {
            QCOMPARE(tables.size(), 1); // left alone
            QCOMPARE(tables[0].name, QStringLiteral("old"));
            return;
        }
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables[0].header, header);
        QCOMPARE(tables[0].rows, rows);
        // After padding, each row must be exactly as long as the header.
        for (const QStringList &row : std::as_const(tables[0].rows))
            QCOMPARE(row.size(), header.size());
    }

    // A table is refused before it is padded when it would hold more than a million cells: one
    // wide row among many short ones, a flood of separators, a flood of lines; the bound itself reads.
    void cellBound_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("read");
        // 99,999 commas make 100,000 cells. With the 11 short rows below, the payload holds only
        // 100,011 cells, but padding would make 12 x 100,000 = 1,200,000.
        QByteArray wide = QByteArray(99'999, ',') + '\n';
        wide += QByteArray("x\n").repeated(11);
        QTest::addRow("wide row pads past the bound") << "Excel/CSV" << wide << false;
        QTest::addRow("separators past the bound") << "Excel/CSV" << QByteArray(1'000'001, ',') << false;
        QTest::addRow("lines past the bound") << "Text" << QByteArray("a\n").repeated(1'000'001) << false;
        // 250,000 rows of 4 cells give exactly 1,000,000, which is still accepted: the bound is
        // inclusive.
        QTest::addRow("exactly the bound") << "Excel/CSV" << QByteArray("a,b,c,d\n").repeated(250'000) << true;
    }
    void cellBound()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, payload);
        QFETCH(bool, read);
        QList<DataTable> tables;
        QString error;
        QCOMPARE(readDataSourceTables(sourceOf(type, "/d/x.csv"), payload, &tables, &error), read);
        QCOMPARE(error, read ? QString() : QStringLiteral("A table holds more than 1000000 cells."));
    }

    void oversizedPayloadIsRefused()
    {
        QList<DataTable> tables;
        QString error;
        // One byte over the limit is enough to be refused, even for plain text that would fit in a
        // single cell.
        QVERIFY(!readDataSourceTables(sourceOf("Text", ""), QByteArray(kMaxDataSourceBytes + 1, 'a'), &tables, &error));
        QCOMPARE(error, QStringLiteral("Data is larger than 16 MB."));
    }

    void webAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("web");
        QTest::addColumn<QString>("localPath");
        // Leading blanks and capitals don't hide the scheme, yet dataSourceLocalPath returns a web
        // address unchanged, blanks included.
        QTest::addRow("https, blanks, capitals") << "  HTTPS://a.example/x" << true << "  HTTPS://a.example/x";
        QTest::addRow("http") << "http://a" << true << "http://a";
        // A file URL becomes a local path with its percent escapes decoded, so %20 turns into a
        // space.
        QTest::addRow("file URL") << "file:///tmp/a%20b.csv" << false << "/tmp/a b.csv";
        QTest::addRow("plain path") << "/tmp/a.csv" << false << "/tmp/a.csv";
        // Only http and https count as web; another scheme is handed back as if it were a path.
        QTest::addRow("ftp") << "ftp://a/b.csv" << false << "ftp://a/b.csv";
    }
    void webAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, web);
        QFETCH(QString, localPath);
        QCOMPARE(isWebDataSourceUrl(address), web);
        QCOMPARE(dataSourceLocalPath(address), localPath);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file
// rather than in a header.
VASK_TEST_CLASS(DataTableReadersTest)
#include "tst_datatables.moc"
