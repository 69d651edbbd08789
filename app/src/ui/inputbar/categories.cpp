#include "ui/inputbar/categories.h"

#include <QCoreApplication>

namespace kelm::ui {

namespace {

QStringList &userNames()
{
    static QStringList names;
    return names;
}

} // namespace

void Categories::setNames(const QStringList &names)
{
    userNames() = names.mid(0, count);
}

QString Categories::name(int category)
{
    if (category < 1 || category > count)
        return QString();
    const QString own = userNames().value(category - 1).trimmed();
    if (!own.isEmpty())
        return own;
    return QCoreApplication::translate("Categories", "분류 %1").arg(category);
}

QStringList Categories::names()
{
    QStringList all;
    for (int category = 1; category <= count; ++category)
        all << name(category);
    return all;
}

} // namespace kelm::ui
