/*
 * Turns rows of cells into CSV lines, and CSV text back into rows. Reading goes over the quotes
 * twice: the first pass cuts the text into records at line feeds outside quotes and leaves the
 * quotes in place, the second splits a record into cells and takes them out. Both passes must
 * agree on what counts as quoted.
 */
#include "core/titles/titlepresetcsv.h"

namespace kelm {
namespace {

QStringList readCsvRecord(const QString &record)
{
    QStringList values;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < record.size(); ++i) {
        const QChar c = record[i];
        if (c == QLatin1Char('"')) {
            if (quoted && i + 1 < record.size() && record[i + 1] == QLatin1Char('"')) {
                current += c;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == QLatin1Char(',') && !quoted) {
            values << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // No comma follows the last cell, so it is added here: "a," gives "a" and an empty cell.
    values << current;
    return values;
}

} // namespace

QString titlePresetCsvLine(const QStringList &cells)
{
    QStringList written;
    written.reserve(cells.size());
    for (const QString &cell : cells) {
        if (cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"')) || cell.contains(QLatin1Char('\n'))
            || cell.contains(QLatin1Char('\r'))) {
            QString quoted = cell;
            // Doubling comes before the outer pair is added, or that pair would be doubled too: 5"
            // becomes "5""".
            quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
            written << QLatin1Char('"') + quoted + QLatin1Char('"');
        } else {
            written << cell;
        }
    }
    return written.join(QLatin1Char(','));
}

QList<QStringList> readTitlePresetCsv(const QString &text)
{
    QList<QStringList> rows;
    QString record;
    bool quoted = false; // a doubled quote flips twice and leaves this as it was
    const auto finish = [&] {
        if (!record.isEmpty())
            rows << readCsvRecord(record.trimmed());
        record.clear();
    };
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (c == QLatin1Char('\n') && !quoted) {
            finish();
            continue;
        }
        record += c;
    }
    // The last record may lack a line feed.
    finish();
    return rows;
}

} // namespace kelm
