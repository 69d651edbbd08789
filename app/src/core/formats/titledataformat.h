// The text a title field shows for a bound data value: the field's pattern with "{0}" or
// "{0:<specifier>}" placeholders, read in the field's format type. Reentrant; formatting never fails,
// a value that cannot be read in the type shows unchanged.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace kelm {

// "Text", "Number", "Milliseconds", "DateTime"; "Auto" is stored as an empty type.
const QStringList &titleDataFormatTypes();
// The placeholder "{0}" or "{0:<specifier>}"; group 1 is the specifier. Built once, shared read-only.
const QRegularExpression &valuePlaceholderExpression();
// Copies `text` with every placeholder replaced by piece(specifier); the text around them unchanged.
template <class Piece>
QString replaceValuePlaceholders(const QString &text, Piece piece)
{
    QString out;
    qsizetype copied = 0;
    auto it = valuePlaceholderExpression().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(copied, m.capturedStart() - copied);
        out += piece(m.captured(1));
        copied = m.capturedEnd();
    }
    out += QStringView(text).mid(copied);
    return out;
}

QString formatTitleDataValue(const QString &pattern, const QString &formatType, const QString &value);
// The Auto type: the specifier's first letter chooses currency, digits, fixed, grouped or percent for
// numbers; other specifiers read the value as a date-time, then as milliseconds.
QString formatAutoValue(const QString &pattern, const QString &value);

} // namespace kelm
