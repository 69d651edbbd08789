// The grid of the settings pages and its two label kinds. GUI thread.
#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace kelm::ui {

// The page's grid: margins 12, 14, 24, 14, spacing 10 x 5, a label column of at least 220 px and
// column 3 taking the spare width.
QGridLayout *settingsGrid(QWidget *page);

// A row label of column 0: right-aligned, vertically centred, word wrap, at least 220 px wide.
QLabel *settingsRowLabel(const QString &text, QWidget *parent);
// A grey, word-wrapping note under a page's rows.
QLabel *settingsNoteLabel(const QString &text, QWidget *parent);

} // namespace kelm::ui
