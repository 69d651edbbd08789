// The names of the input categories 1 to 6: the operator's own where given, else the defaults.
// Process-wide; GUI thread.
#pragma once

#include <QString>
#include <QStringList>

namespace kelm::ui {

class Categories
{
public:
    static constexpr int count = 6;
    // Names for categories 1 to 6; missing or empty entries fall back to the defaults.
    static void setNames(const QStringList &names);
    // The name of category 1-6; empty for any other number.
    static QString name(int category);
    static QStringList names();
};

} // namespace kelm::ui
