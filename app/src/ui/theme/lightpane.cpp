#include "ui/theme/lightpane.h"

#include <QAbstractButton>

namespace kelm::ui {

void applyLightPane(QWidget *widget)
{
}

void flashButtonConfirmation(QAbstractButton *button, const QString &message, int durationMs)
{
}

} // namespace kelm::ui
