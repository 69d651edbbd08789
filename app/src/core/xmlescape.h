// Escaping of text, and the rounded number form, of the XML documents the program writes. Pure
// functions, any thread.
#pragma once

#include <QString>
#include <QStringView>

namespace kelm {

// The five XML entities; characters XML 1.0 cannot carry are dropped so every document parses.
QString xmlEscaped(const QString &text);
// The same, appended to `out` without a copy of its own: for long documents.
void appendXmlEscaped(QString &out, QStringView text);
// Ampersand, less-than, greater-than and double quote; the apostrophe stays.
QString xmlAttrEscaped(const QString &text);
// xmlAttrEscaped, then each line feed as "&#10;".
QString newsXmlEscaped(const QString &text);

// Round half away from zero to `decimals` places, then %g with `digits`; -0 becomes 0.
QString roundedDecimalText(double value, int decimals, int digits);

} // namespace kelm
