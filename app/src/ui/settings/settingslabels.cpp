/*
 * Builds the shared widgets of the settings pages, so that margins, widths and the note colour are
 * set in one place. The caller places what it gets in a layout.
 */
#include "ui/settings/settingslabels.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>

namespace kelm::ui {

QGridLayout *settingsGrid(QWidget *page)
{
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(12, 14, 24, 14);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(5);
    // The same width as the minimum in settingsRowLabel(), so labels line up across rows.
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

QLabel *makeNoteLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #8d959e;"));
    return label;
}

QScrollArea *wrapInScrollArea(QWidget *widget)
{
    // The area takes ownership of the widget in setWidget(), while the area itself belongs to the
    // caller until it gets a parent.
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(widget);
    return area;
}

QCheckBox *makeCheckBox(const QString &text, QWidget *parent, bool enabled)
{
    auto *box = new QCheckBox(text, parent);
    box->setEnabled(enabled);
    return box;
}

} // namespace kelm::ui
