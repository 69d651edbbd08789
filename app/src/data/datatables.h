// The readers that turn a data source's bytes into tables, and the steps every table then takes
// (header completion, rows to columns). Reentrant: the reads run on the thread pool.
#pragma once

#include "core/datasource.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelm {

// A payload larger than this is refused before it is read.
inline constexpr qint64 kMaxDataSourceBytes = 16 * 1024 * 1024;
// Cells of one table once its rows are padded to the header: a wide row among many short ones
// would otherwise multiply into billions.
inline constexpr qint64 kMaxDataTableCells = 1'000'000;

// "Excel/CSV", "Google Sheets", "JSON", "RSS", "Text", "XML", "ZoomChat".
const QStringList &dataSourceTypeNames();
// The address, trimmed and lower-cased, begins with "http://" or "https://".
bool isWebDataSourceUrl(const QString &address);
// The local file an address names: the path of a file URL, else the address itself.
QString dataSourceLocalPath(const QString &address);

// The 8-bit code page read when the bytes are not UTF-8, chosen by the UI language
// ("ko", "ja", "zh_CN" ...): CP949, Shift_JIS, GB18030, else windows-1252.
QByteArray legacyCodecForLanguage(const QString &language);

namespace detail {
// UTF-8 without its byte-order mark; bytes that are not UTF-8 in `legacyCodec`.
QString decodeDataText(const QByteArray &bytes, const QByteArray &legacyCodec = QByteArrayLiteral("windows-1252"));
} // namespace detail

// Bounds that stop a reader part-way; the defaults bound nothing.
struct DataReadLimits
{
    qint64 maxCells = -1;             // cells before padding; past it *overLimit is set and the read stops
    QByteArray legacyCodec = QByteArrayLiteral("windows-1252");
};

// One table "Sheet1" without header; never fails.
QList<DataTable> readCsvTable(const QByteArray &bytes, QChar separator, const DataReadLimits &limits = {},
                              bool *overLimit = nullptr);
// One table "Text" with the header "Text", a row per non-empty line; never fails.
QList<DataTable> readTextTable(const QByteArray &bytes, const DataReadLimits &limits = {}, bool *overLimit = nullptr);

// Names the columns of a table read without a header ("Column%1" where none is given) and pads
// every row to its width; a table with a header is left alone.
void ensureDataTableHeader(DataTable &table, bool firstRowHeaders);
// Every row into one: Name1, Score1, Name2 ... (with a "." before the number past ten columns).
void dataTableRowsToColumns(DataTable &table);

// The reader of the source's type (and its address's extension), then the header and
// rows-to-columns steps. False with *error, *tables untouched, on failure or when a table would
// pass kMaxDataTableCells.
bool readDataSourceTables(const DataSource &source, const QByteArray &payload, QList<DataTable> *tables,
                          QString *error, const QByteArray &legacyCodec = QByteArrayLiteral("windows-1252"));

} // namespace kelm
