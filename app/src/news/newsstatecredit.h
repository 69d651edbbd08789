// The source credit of an input in the words of the state document. Pure functions, any thread.
#pragma once

#include "core/inputnewsgraphics.h"

#include <QDate>
#include <QString>

namespace kelm {

QString creditKindKey(int kind);        // none, footage, ... viewer; unknown kinds "none"
QString creditDateStyleKey(int style);  // absolute, relative, hidden, custom
QString creditPartialDateText(const news::PartialDate &date); // "2024-03-05", "2023-07", "2019"
bool creditIsEmpty(const news::SourceInfo &info);
bool creditIsShown(const news::SourceInfo &info);
// The two lines of the credit joined by one blank; relative dates count from `today`.
QString creditOnAirText(const news::SourceInfo &info, const QDate &today);

} // namespace kelm
