// The source credit label of an input laid out on the 1920x1080 frame: a kind label and the
// credit text, fitted into at most 1728 units.
#pragma once

#include "core/inputnewsgraphics.h"

#include <QDate>
#include <QString>

namespace kelm::news {

struct SourceCreditLayout
{
    QString label; // first line: the kind of source
    QString text;  // second line: provider, date and author
    double width = 0.0;   // 1920x1080 units
    double height = 40.0;
    double padStart = 20.0;
    double gap = 12.0;
    double padEnd = 20.0;
    double labelWidth = 0.0;
    double textWidth = 0.0;
    int size = 22;        // pixel size of both lines
    double hScale = 1.0;  // horizontal squeeze, never below 0.92
    bool overflow = false; // did not fit even squeezed

    bool isEmpty() const { return label.isEmpty() && text.isEmpty(); }
};

constexpr double sourceCreditMaxWidth = 1728.0;

// Whether the credit is shown at all, by its kind and label mode.
bool sourceCreditShown(const SourceInfo &info);
// A date known to the day, month or year in its absolute on-air form: "2024. 3. 5.", "2023. 7.", "2019년".
QString formatPartialDate(const PartialDate &date);
// The same date counted from `today` ("오늘", "어제", "지난달 14일", "지난해 5월" ...); dates after
// today, or without a valid today, keep the absolute form.
QString relativeSourceDate(const PartialDate &date, const QDate &today);

// The two lines of a credit as shown: the kind's word, then provider and date. Both empty when not shown.
struct SourceCreditText
{
    QString first;
    QString second;
};
SourceCreditText sourceCreditText(const SourceInfo &info, const QDate &today);
// Sizes 22, 20, 18 in turn until label and text fit maxWidth, then a squeeze down to 0.92.
SourceCreditLayout layoutSourceCredit(const QString &label, const QString &text,
                                      double maxWidth = sourceCreditMaxWidth);

} // namespace kelm::news
