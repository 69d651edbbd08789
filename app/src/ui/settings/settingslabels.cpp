#include "ui/settings/settingslabels.h"

#include <QGridLayout>
#include <QLabel>

namespace kelm::ui {

QGridLayout *settingsGrid(QWidget *page)
{
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(12, 14, 24, 14);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(5);
    grid->setColumnMinimumWidth(0, 220);
    grid->setColumnStretch(3, 1);
    return grid;
}

QLabel *settingsRowLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setWordWrap(true);
    label->setMinimumWidth(220);
    return label;
}

QLabel *settingsNoteLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #8d959e;"));
    return label;
}

} // namespace kelm::ui
