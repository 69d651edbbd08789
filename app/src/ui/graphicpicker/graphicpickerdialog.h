// A window around the graphic picker for the places that choose a generated graphic once and
// act on the answer (a layout's background). GUI thread.
#pragma once

#include "core/graphicscatalogue.h"

#include <QDialog>
#include <QUuid>

namespace kelm {
class Engine;
}

namespace kelm::ui {

class GraphicPicker;

class GraphicPickerDialog : public QDialog
{
    Q_OBJECT

public:
    GraphicPickerDialog(const graphics::Selection &initial, QWidget *parent = nullptr);

    graphics::Selection selection() const;
    GraphicPicker *picker() const { return m_picker; }

    // Asks modally; true with *selection set when the operator confirmed a graphic.
    static bool choose(QWidget *parent, graphics::Selection *selection);

private:
    GraphicPicker *m_picker = nullptr;
};

// Asks for a generated graphic and makes it the background of the layout input: a studio
// background that already shows a graphic input gets the new choice (SetGraphic), otherwise a
// new graphic input is added and set as the studio background (AddInput, LayoutBackground).
// False when the input has no layout, the operator cancelled or the engine refused.
bool chooseLayoutGraphicBackground(QWidget *parent, Engine &engine, const QUuid &layoutInput);

} // namespace kelm::ui
