// The choice of a generated graphic for the colour page: one list row per graphic of the
// catalogue, with the chosen palette's colours. GUI thread.
#pragma once

#include "core/graphicscatalogue.h"

#include <QWidget>

class QListWidget;

namespace kelm::ui {

// The graphic id and "|" and the palette name when the colours are that built-in palette's;
// else the id, the primary and the secondary colour as #rrggbb, joined by "|".
QString graphicSelectionText(const graphics::Selection &selection);

class GraphicPicker : public QWidget
{
    Q_OBJECT

public:
    GraphicPicker(QWidget *parent, QSize thumbnailSize);

    // Stores the choice and selects the row of its graphic.
    void setSelection(const graphics::Selection &selection);
    graphics::Selection selection() const { return m_selection; }
    // Clears the list's selection and current row without a change signal.
    void clearSelection();
    bool hasSelectedItem() const;

Q_SIGNALS:
    void changed();
    void activated();

private:
    QListWidget *m_list = nullptr;
    graphics::Selection m_selection;
};

} // namespace kelm::ui
