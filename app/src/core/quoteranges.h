// Highlight ranges and pull-out anchors of quote texts: their JSON form, their normal form, and
// how they follow the words they were set on when a text is edited. Pure; any thread.
#pragma once

#include "core/quotesettings.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace kelm::news {

// An array of [start, end] number pairs; not clamped or sorted. False with "highlights must be a
// list of [start, end] pairs.", `ranges` untouched, for any other value.
bool readHighlights(const QJsonValue &value, QList<HighlightRange> &ranges, QString *error);
QJsonArray writeHighlights(const QList<HighlightRange> &ranges);
// Clamped into the text, empty ranges dropped, sorted, overlapping or touching ranges merged.
QList<HighlightRange> normalizeHighlights(const QList<HighlightRange> &ranges, int textLength);
// The hit of the snippet nearest the position (overlapping hits count, the earlier on a tie); -1
// for none or an empty snippet.
int nearestOccurrence(const QString &text, const QString &snippet, int position);
// Each range moved to its snippet's occurrence in the new text nearest its old start; ranges
// whose snippet is gone are dropped.
QList<HighlightRange> remapHighlights(const QList<HighlightRange> &ranges, const QString &oldText,
                                      const QString &newText);
// The position moved with the `window` characters that follow it; -1 stays -1.
int remapTextPosition(int position, const QString &oldText, const QString &newText, int window);
// "0,5;7,12".
QString formatHighlightRanges(const QList<HighlightRange> &ranges);

} // namespace kelm::news
