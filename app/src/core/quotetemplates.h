// The nineteen quote card templates and the fact-check verdicts as one table each, with the
// words operators and scripts name them by: template keys and aliases, card sizes, headline
// widths and alignments, verdicts, and the typed form of highlight ranges. Pure; any thread.
#pragma once

#include "core/quotesettings.h"

#include <QList>
#include <QString>

namespace kelm::news {

// A key for every value; a value outside the table gives "sns".
QString quoteTemplateKey(int quoteTemplate);
// Translated in "NewsQuote"; empty outside the table.
QString quoteTemplateLabel(int quoteTemplate);
QString quoteTemplateDescription(int quoteTemplate);
QString quoteTemplateGroupLabel(int group);
QList<int> quoteTemplateGroups();
// The templates of the group in the picker's order.
QList<int> quoteTemplatesInGroup(int group);
bool usesCardLayout(int quoteTemplate);
int quoteTemplateMaxRows(int quoteTemplate);
bool quoteTemplateHasRows(int quoteTemplate);
bool quoteTemplateUsesBodyText(int quoteTemplate);
bool quoteTemplateHasPullouts(int quoteTemplate);

// "auto", "basic", "full"; any other value "auto".
QString quoteSizeKey(int size);
QString quoteHeadlineWidthKey(int value);  // "auto", "safe", "wide"; else "auto"
QString quoteHeadlineVAlignKey(int value); // "middle", "top", "bottom"; else "middle"

// A value outside the table gives "true", its label and card text empty, its scale -1.
QString factCheckVerdictKey(int verdict);
QString factCheckVerdictLabel(int verdict);
QString factCheckVerdictCardText(int verdict);
int factCheckVerdictScale(int verdict);
QList<int> factCheckVerdicts();

// 125 ms a character, from 5 s to 15 s.
int quoteReadingMs(int characters);

// Each parser trims and lower-cases the word and sets the value only when it knows the word.
bool parseQuoteTemplate(const QString &word, int &quoteTemplate);
bool parseQuoteTemplate(const QString &word, QuoteTemplate &quoteTemplate);
// The nineteen keys as "speech, speech2, ... versus or notice".
QString quoteTemplateChoices();
bool parseQuoteSize(const QString &word, int &value);
bool parseQuoteHeadlineWidth(const QString &word, int &value);
bool parseQuoteHeadlineVAlign(const QString &word, int &value);
// Also ignores blanks, "-" and "_", so "Mostly True" and "대체로사실" are verdict 1.
bool parseFactCheckVerdict(const QString &word, int &value);

// "start,end" pairs separated by ";", in typed order; false, `ranges` untouched, on a piece that is
// not two decimal integers with end >= start.
bool parseHighlightRanges(const QString &text, QList<HighlightRange> &ranges);

} // namespace kelm::news
