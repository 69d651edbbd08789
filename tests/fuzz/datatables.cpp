// A data source's payload through every reader. The first byte chooses the type, the address's
// extension, the header and rows-to-columns options and the legacy code page; the rest is the
// payload. Every table read must be rectangular and within the cell bound, and every cell lookup
// of a bound field must stay inside it.
#include "data/datasourcebinding.h"
#include "data/datatables.h"
#include "fuzz/fuzzsupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    vaskfuzz::setUp();
    if (size == 0)
        return 0;
    const uint8_t options = data[0];
    const QByteArray payload = vaskfuzz::bytesOf(data + 1, size - 1);
    static const char *const types[] = {"Excel/CSV", "Google Sheets", "Text", "JSON"};
    static const char *const addresses[] = {"/d/a.csv", "/d/a.tsv", "file:///d/a.xls", "https://x.example/export"};
    static const char *const languages[] = {"ko", "ja", "zh_CN", "en"};
    kelm::DataSource source;
    source.type = QLatin1String(types[options & 3]);
    source.url = QLatin1String(addresses[(options >> 2) & 3]);
    source.firstRowHeaders = options & 16;
    source.rowsToColumns = options & 32;
    const QByteArray codec = kelm::legacyCodecForLanguage(QLatin1String(languages[(options >> 6) & 3]));

    QList<kelm::DataTable> tables;
    QString error;
    if (!kelm::readDataSourceTables(source, payload, &tables, &error, codec)) {
        if (error.isEmpty() || !tables.isEmpty())
            std::abort();
        return 0;
    }
    for (const kelm::DataTable &table : std::as_const(tables)) {
        if (qint64(table.header.size()) * table.rows.size() > kelm::kMaxDataTableCells)
            std::abort();
        for (const QStringList &row : table.rows) {
            if (!table.rows.isEmpty() && !table.header.isEmpty() && row.size() != table.header.size())
                std::abort();
        }
        const QString firstName = table.header.value(0);
        for (int row = -1; row < 3; ++row) {
            bool found = false;
            kelm::dataCellForField(table, QStringLiteral("Auto"), row, firstName, 1, &found);
            kelm::dataCellForField(table, firstName, row, QString(), -1, &found);
        }
    }
    kelm::readCsvTable(payload, QChar(u';'));
    kelm::readTextTable(payload);
    return 0;
}
