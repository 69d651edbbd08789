#include "core/personentry.h"

namespace kelm::news {

QString PersonEntry::displayText() const
{
    QString line = display;
    line.replace(QLatin1String("{name}"), name)
        .replace(QLatin1String("{affiliation}"), affiliation)
        .replace(QLatin1String("{title}"), title);
    line = line.trimmed();
    return line.isEmpty() ? QStringList{affiliation, title}.join(QLatin1Char(' ')).trimmed() : line;
}

} // namespace kelm::news
