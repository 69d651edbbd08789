/*
 * Turns raw bytes into tables of text cells under a header, and tells web addresses from local
 * ones. readDataSourceTables picks a reader by the source's type and the extension of its address;
 * the reader decodes the bytes, splits them into rows and stops at the cell limit. Each table is
 * then measured at its padded size, given a header and rows of equal width, and flattened to one
 * row when asked. The order matters: the measuring must come before the padding it guards, and
 * flattening needs the header.
 */
#include "data/datatables.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QUrl>
#include <algorithm>

namespace kelm {
namespace {

// "-?\d+\.\d+" over the whole text: the only cells whose decimal form is normalised.
bool isPlainDecimal(QStringView text)
{
    // Digits are needed on both sides of the point, so "-0.50" passes while ".5", "1.", "+1.5" and
    // "1e3" do not. Whole numbers fail too, which keeps the leading zeros of a cell such as "007".
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && text[i] == u'-')
        ++i;
    const qsizetype intStart = i;
    while (i < n && text[i] >= u'0' && text[i] <= u'9')
        ++i;
    if (i == intStart || i >= n || text[i] != u'.')
        return false;
    const qsizetype fracStart = ++i;
    while (i < n && text[i] >= u'0' && text[i] <= u'9')
        ++i;
    return i > fracStart && i == n;
}

// The shortest form of a plain decimal as QString::number(value, 'g', 15) prints it, worked out on
// the digits when they are few enough to print exactly (most cells of a large table); the rest
// go through the conversion.
bool shortDecimalForm(QStringView trimmed, QString *out)
{
    // The text must have passed isPlainDecimal: the point is taken as present. Zeros that carry no
    // value are cut from both ends, so "007.500" becomes "7.5" and "12.00" becomes "12".
    const bool negative = trimmed.startsWith(u'-');
    QStringView digits = negative ? trimmed.sliced(1) : trimmed;
    const qsizetype point = digits.indexOf(u'.');
    QStringView whole = digits.first(point);
    QStringView fraction = digits.sliced(point + 1);
    while (!whole.isEmpty() && whole.front() == u'0')
        whole = whole.sliced(1);
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);
    qsizetype significant = whole.size() + fraction.size();
    if (whole.isEmpty()) {
        qsizetype zeros = 0;
        while (zeros < fraction.size() && fraction[zeros] == u'0')
            ++zeros;
        // Zero itself keeps its sign in the conversion, and below 1e-4 it writes an exponent.
        if (zeros == fraction.size() || zeros > 3)
            return false;
        // Zeros straight after the point are not significant digits: 0.00012 has three of them and
        // counts as 2 digits. One zero more and the conversion would write an exponent, so that
        // case was turned away above.
        significant = fraction.size() - zeros;
    } else if (whole.size() > 15) {
        return false;
    }
    // Beyond 15 digits the conversion rounds, which copying digits cannot imitate.
    if (significant > 15)
        return false;
    QString text;
    text.reserve(trimmed.size() + 1);
    if (negative)
        text += u'-';
    if (whole.isEmpty())
        text += u'0';
    else
        text += whole;
    if (!fraction.isEmpty()) {
        text += u'.';
        text += fraction;
    }
    *out = std::move(text);
    return true;
}

void normaliseDecimal(QString &cell)
{
    // `trimmed` points into `cell`, so the cell may be replaced only once the view is no longer
    // needed. Spaces around a decimal go with it, " 1.50 " giving "1.5", while other cells keep
    // theirs.
    const QStringView trimmed = QStringView(cell).trimmed();
    if (trimmed.isEmpty() || !isPlainDecimal(trimmed))
        return;
    QString shortForm;
    if (shortDecimalForm(trimmed, &shortForm)) {
        cell = std::move(shortForm);
        return;
    }
    bool ok = false;
    // Reached by the forms that need rounding, an exponent or the sign of zero: "0.00001" becomes
    // "1e-05".
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (ok)
        cell = QString::number(value, 'g', 15);
}

// Collects rows and counts their cells against the limit.
struct RowCollector
{
    QList<QStringList> rows;
    qint64 cells = 0;
    // A negative value means no limit.
    qint64 maxCells = -1;
    bool over = false;

    bool add(QStringList &&row)
    {
        // The row is counted before it is tested, and one that crosses the limit is not kept.
        // `over` then stays set, and the readers stop on it.
        cells += row.size();
        if (maxCells >= 0 && cells > maxCells) {
            over = true;
            return false;
        }
        rows.append(std::move(row));
        return true;
    }
};

QString extensionOf(const QString &address)
{
    // The extension is taken from the path part in lower case, so a query after the file name in a
    // web address does not hide it, and "Data.CSV" gives "csv".
    QString path = address.trimmed();
    const QUrl url(path);
    if (url.isLocalFile())
        path = url.toLocalFile();
    return QFileInfo(QUrl(path).path()).suffix().toLower();
}

bool tableWithinCellLimit(const DataTable &table, bool firstRowHeaders)
{
    // Works out the size the table will have after ensureDataTableHeader, which pads each row to
    // the widest. The limit is divided by the width instead of multiplying the two, so nothing can
    // overflow: a limit of 100 and a width of 30 allow 3 rows.
    qint64 width = table.header.size();
    qint64 rows = table.rows.size();
    if (table.header.isEmpty()) {
        for (const QStringList &row : table.rows)
            width = std::max<qint64>(width, row.size());
        // The first row will become the header and is not counted as data, though its width still
        // is.
        if (firstRowHeaders && rows > 0)
            --rows;
    }
    // Rows to columns keeps the count: one row holding every cell.
    return width == 0 || rows <= kMaxDataTableCells / width;
}

} // namespace

const QStringList &dataSourceTypeNames()
{
    // readDataSourceTables compares these names in lower case, so a spelling changed here must be
    // changed there too. It reads only the Excel/CSV, Google Sheets and Text types and answers the
    // others with an error.
    static const QStringList names{QStringLiteral("Excel/CSV"), QStringLiteral("Google Sheets"), QStringLiteral("JSON"),
                                   QStringLiteral("RSS"),       QStringLiteral("Text"),          QStringLiteral("XML"),
                                   QStringLiteral("ZoomChat")};
    return names;
}

bool isWebDataSourceUrl(const QString &address)
{
    // Spaces around the address and the case of the scheme do not matter. An address with another
    // scheme is not a web one, and the tick then treats it as a local path.
    const QString lower = address.trimmed().toLower();
    return lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://"));
}

QString dataSourceLocalPath(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        // toLocalFile also undoes percent-encoding, so "%20" in the URL becomes a space in the
        // path. A plain path is returned exactly as given.
        const QUrl url(trimmed);
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return address;
}

QByteArray legacyCodecForLanguage(const QString &language)
{
    // Only the start is compared, so both a bare "ja" and a locale name such as "ja_JP" match.
    const QString lower = language.toLower();
    if (lower.startsWith(QLatin1String("ko")))
        return QByteArrayLiteral("CP949");
    if (lower.startsWith(QLatin1String("ja")))
        return QByteArrayLiteral("Shift_JIS");
    if (lower.startsWith(QLatin1String("zh")))
        return QByteArrayLiteral("GB18030");
    return QByteArrayLiteral("windows-1252");
}

namespace detail {

QString decodeDataText(const QByteArray &bytes, const QByteArray &legacyCodec)
{
    QByteArrayView view(bytes);
    // The byte order mark is dropped here, or it would end up as part of the first cell or header
    // name.
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    // Stateless makes a sequence cut off at the end an error too, instead of a wait for more
    // input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() converts only when its result is turned into a QString, so the type must stay
    // written out: with `auto`, hasError() would be asked before anything was decoded.
    QString text = utf8.decode(view);
    if (!utf8.hasError())
        return text;
    QStringDecoder legacy(legacyCodec.constData(), QStringDecoder::Flag::Stateless);
    // For a codec this Qt does not know, Latin-1 serves, as it has a character for each byte
    // value.
    if (!legacy.isValid())
        return QString::fromLatin1(view);
    return legacy.decode(view);
}

} // namespace detail

QList<DataTable> readCsvTable(const QByteArray &bytes, QChar separator, const DataReadLimits &limits, bool *overLimit)
{
    // Walks the text once, copying whole runs between special characters. The line a,"b ""x"",
    // c",1.50 gives three cells: a, then b "x", c with its comma kept, then 1.5.
    const QString text = detail::decodeDataText(bytes, limits.legacyCodec);
    RowCollector collector;
    collector.maxCells = limits.maxCells;
    QString cell;
    QStringList row;
    bool inQuotes = false;
    bool rowStarted = false;
    qsizetype width = 0;
    auto endRow = [&] {
        // A blank line makes no row, but a lone pair of quotes makes one with a single empty cell,
        // and "a," makes two cells, because a quote or separator sets `rowStarted`.
        if (rowStarted || !cell.isEmpty()) {
            row.append(std::exchange(cell, QString()));
            width = row.size();
            collector.add(std::exchange(row, QStringList()));
        }
        row.clear();
        // Rows are mostly as wide as the one before.
        row.reserve(width);
        cell.clear();
        rowStarted = false;
    };

    const QChar *p = text.constData();
    const QChar *const end = p + text.size();
    while (p < end && !collector.over) {
        if (inQuotes) {
            const QChar *q = p;
            while (q < end && *q != u'"')
                ++q;
            cell.append(p, q - p);
            p = q;
            // A quote left open runs to the end of the text, and the final endRow keeps what was
            // gathered.
            if (p == end)
                break;
            if (p + 1 < end && p[1] == u'"') {
                cell.append(u'"');
                p += 2;
            } else {
                inQuotes = false;
                ++p;
            }
            continue;
        }
        const QChar c = *p;
        // A quote opens a quoted part in mid-cell as well: ab"c,d"e is the one cell abc,de.
        if (c == u'"') {
            inQuotes = true;
            rowStarted = true;
            ++p;
        } else if (c == separator) {
            row.append(std::exchange(cell, QString()));
            rowStarted = true;
            ++p;
        } else if (c == u'\n') {
            endRow();
            ++p;
        } else if (c == u'\r') {
            // CR, LF and the pair CR LF each end one row; the LF of a pair is skipped so that it
            // is not seen as a second line end.
            endRow();
            ++p;
            if (p < end && *p == u'\n')
                ++p;
        } else {
            const QChar *q = p + 1;
            while (q < end && *q != u'"' && *q != separator && *q != u'\n' && *q != u'\r')
                ++q;
            cell.append(p, q - p);
            rowStarted = true;
            p = q;
        }
    }
    // Takes in a last line without a line end. It can itself cross the limit, so `over` is
    // reported only afterwards.
    if (!collector.over)
        endRow();
    if (overLimit)
        *overLimit = collector.over;

    // By now quoting is forgotten and the header row is still a plain row, so both kinds of cell
    // are normalised as well.
    for (QStringList &r : collector.rows) {
        for (QString &value : r)
            normaliseDecimal(value);
    }
    DataTable table;
    table.name = QStringLiteral("Sheet1");
    table.rows = std::move(collector.rows);
    return {table};
}

QList<DataTable> readTextTable(const QByteArray &bytes, const DataReadLimits &limits, bool *overLimit)
{
    const QString text = detail::decodeDataText(bytes, limits.legacyCodec);
    RowCollector collector;
    collector.maxCells = limits.maxCells;
    for (QStringView piece : QStringView(text).split(u'\n')) {
        QString line = piece.toString();
        // Removes the CR of Windows line ends before the test for an empty line, so blank lines
        // are skipped there too. Unlike CSV cells, numbers keep their written form.
        line.remove(u'\r');
        if (!line.isEmpty() && !collector.add(QStringList{line}))
            break;
    }
    if (overLimit)
        *overLimit = collector.over;
    DataTable table;
    table.name = QStringLiteral("Text");
    table.header = QStringList{QStringLiteral("Text")};
    table.rows = std::move(collector.rows);
    // Text without a filled line still gives one empty row, so there is a row to select.
    if (table.rows.isEmpty())
        table.rows.append(QStringList{QString()});
    return {table};
}

void ensureDataTableHeader(DataTable &table, bool firstRowHeaders)
{
    if (!table.header.isEmpty())
        return;
    // The first row counts towards the width even when it becomes the header. From the rows "Lap",
    // blank and "1", "2", "x" the width is 3 and the header is Lap, Column2, Column3.
    qsizetype width = 0;
    for (const QStringList &row : std::as_const(table.rows))
        width = std::max(width, row.size());
    QStringList header;
    header.reserve(width);
    if (firstRowHeaders && !table.rows.isEmpty()) {
        const QStringList names = table.rows.takeFirst();
        for (qsizetype i = 0; i < width; ++i) {
            const QString name = names.value(i).trimmed();
            header << (name.isEmpty() ? QStringLiteral("Column%1").arg(i + 1) : name);
        }
    } else {
        for (qsizetype i = 0; i < width; ++i)
            header << QStringLiteral("Column%1").arg(i + 1);
    }
    table.header = std::move(header);
    // After this each row has a cell under each header, and code may index by column.
    for (QStringList &row : table.rows) {
        row.reserve(width);
        while (row.size() < width)
            row.append(QString());
    }
}

void dataTableRowsToColumns(DataTable &table)
{
    const qsizetype columns = table.header.size();
    // Up to 10 columns, names like Column1 to Column10 stay distinct with a bare row number. From
    // 11 on they would clash, as row 11 of Column1 and row 1 of Column11 both give Column111; the
    // dot makes them Column1.11 and Column11.1.
    const QString separator = columns > 10 ? QStringLiteral(".") : QString();
    QStringList header;
    QStringList single;
    header.reserve(columns * table.rows.size());
    single.reserve(columns * table.rows.size());
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        // Row numbers start at 1, so the columns Name and Score over two rows become Name1,
        // Score1, Name2, Score2.
        const QString number = separator + QString::number(r + 1);
        for (qsizetype c = 0; c < columns; ++c) {
            header << table.header[c] + number;
            single << table.rows[r].value(c);
        }
    }
    table.header = std::move(header);
    table.rows = {single};
    table.selectedRow = 0;
}

bool readDataSourceTables(const DataSource &source, const QByteArray &payload, QList<DataTable> *tables,
                          QString *error, const QByteArray &legacyCodec)
{
    // Each refusal goes through here, and `tables` is written only at the very end, so a failed
    // call leaves the caller's list untouched.
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    // A payload handed over in memory has not passed the size test made on files, so it is bounded
    // here.
    if (payload.size() > kMaxDataSourceBytes)
        return fail(QStringLiteral("Data is larger than %1 MB.").arg(kMaxDataSourceBytes / (1024 * 1024)));

    const QString type = source.type.toLower();
    const QString extension = extensionOf(source.url);
    DataReadLimits limits;
    // No table can keep more cells than the limit, and padding only adds to them.
    limits.maxCells = kMaxDataTableCells + 1;
    limits.legacyCodec = legacyCodec;
    bool over = false;
    QList<DataTable> read;
    if (type == QLatin1String("excel/csv") || type == QLatin1String("google sheets")) {
        // The start of the data is looked at as well as the extension, so a workbook under another
        // name is refused instead of being split as text.
        if (extension == QLatin1String("xlsx") || extension == QLatin1String("xlsm") || payload.startsWith("PK\x03\x04"))
            return fail(QStringLiteral("Workbooks (.xlsx, .xlsm, .ods) are not supported yet; save as .csv."));
        if (extension == QLatin1String("xls"))
            return fail(QStringLiteral("Excel 97-2003 (.xls) files are not supported; save as .xlsx or .csv."));
        read = readCsvTable(payload, extension == QLatin1String("tsv") ? QChar(u'\t') : QChar(u','), limits, &over);
    } else if (type == QLatin1String("text")) {
        read = readTextTable(payload, limits, &over);
    } else {
        return fail(QStringLiteral("Data source type %1 is not supported.").arg(source.type));
    }

    const QString tooLarge = QStringLiteral("A table holds more than %1 cells.").arg(kMaxDataTableCells);
    if (over)
        return fail(tooLarge);
    for (DataTable &table : read) {
        // The count made while reading is not enough: one row of 1,000 cells above 9,999 rows of
        // one cell is 10,999 cells as read, but 10,000,000 once padded.
        if (!tableWithinCellLimit(table, source.firstRowHeaders))
            return fail(tooLarge);
        ensureDataTableHeader(table, source.firstRowHeaders);
        if (source.rowsToColumns)
            dataTableRowsToColumns(table);
    }
    *tables = std::move(read);
    return true;
}

} // namespace kelm
