/*
 * Disables an action or widget and explains why in its tool tip. Both markNotAvailable() overloads
 * take their text from notAvailableText(feature), where an empty feature yields the plain
 * statement rather than one beginning with a bare colon.
 */
#include "ui/notavailable.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace kelm::ui {

QString notAvailableText()
{
    return QCoreApplication::translate("NotAvailable", "이 버전에서는 사용할 수 없습니다");
}

QString notAvailableText(const QString &feature)
{
    if (feature.isEmpty())
        return notAvailableText();
    return QCoreApplication::translate("NotAvailable", "%1: 이 버전에서는 사용할 수 없습니다").arg(feature);
}

void markNotAvailable(QAction *action, const QString &feature)
{
    action->setEnabled(false);
    action->setToolTip(notAvailableText(feature));
}

void markNotAvailable(QWidget *widget, const QString &feature)
{
    widget->setEnabled(false);
    widget->setToolTip(notAvailableText(feature));
}

} // namespace kelm::ui
