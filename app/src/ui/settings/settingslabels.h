// The small widgets of the settings pages: the grid, its label kinds, the note label, the scroll
// wrapper and the check box. GUI thread.
#pragma once

#include <QString>

class QCheckBox;
class QGridLayout;
class QLabel;
class QScrollArea;
class QWidget;

namespace kelm::ui {

// The page's grid: margins 12, 14, 24, 14, spacing 10 x 5, a label column of at least 220 px and
// column 3 taking the spare width.
QGridLayout *settingsGrid(QWidget *page);

// A row label of column 0: right-aligned, vertically centred, word wrap, at least 220 px wide.
QLabel *settingsRowLabel(const QString &text, QWidget *parent);
// A grey, word-wrapping note under a page's rows.
QLabel *makeNoteLabel(const QString &text, QWidget *parent);
inline QLabel *settingsNoteLabel(const QString &text, QWidget *parent)
{
    return makeNoteLabel(text, parent);
}
// A new frameless, widget-resizing scroll area without parent, holding widget.
QScrollArea *wrapInScrollArea(QWidget *widget);
QCheckBox *makeCheckBox(const QString &text, QWidget *parent, bool enabled = true);

} // namespace kelm::ui
