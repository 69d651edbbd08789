// Value texts of function calls: colours, decimals, number lists, names. Any thread.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelm {

// A colour name ("red", "yellow") or hexadecimal text with or without "#"; invalid otherwise.
QColor parseColourText(const QString &text);
// A finite decimal; "1,5" reads as 1.5 when the comma is the only separator.
bool parseDecimal(const QString &text, double *value);
// Exactly `count` comma-separated finite numbers.
bool parseNumberList(const QString &text, int count, QList<double> *values);
// The list's spelling of the first entry equal to `name` ignoring case.
bool findNameIgnoringCase(const QString &name, const QStringList &names, QString *found);

} // namespace kelm
