// The CSV form of a title's preset rows: the text the editor writes and TitlePresetImport reads.
// Any thread.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kelm {

// One row without its line end: a cell holding a comma, a double quote or a line break is
// quoted with its double quotes doubled; the cells are joined by commas.
QString titlePresetCsvLine(const QStringList &cells);

// The rows of a CSV text. A record ends at a line feed outside quotes, so a quoted cell keeps
// its line breaks; empty records are skipped, each record is trimmed (a CR goes too), and outside
// quotes a comma ends a cell while a double quote opens a quoted part, in which two give one.
QList<QStringList> readTitlePresetCsv(const QString &text);

} // namespace kelm
