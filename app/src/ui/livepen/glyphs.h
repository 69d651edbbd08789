// The drawn icons of the live pen (no image files): tool and action glyphs in a 20 x 20 grid,
// and the round colour swatches. GUI thread.
#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace kelm::ui::livepenui {

enum class Glyph { DrawOn, Pen, Highlighter, Arrow, Line, Ellipse, Rectangle, Eraser, Laser, Undo, Redo, Clear, Freeze, Fade, Window };

void paintGlyph(QPainter &painter, Glyph glyph, const QRectF &rect, const QColor &colour);
QIcon glyphIcon(Glyph glyph, const QColor &colour);
Glyph toolGlyph(int tool);
QIcon swatchIcon(const QColor &colour, bool selected);
// The glyph colour of the live pen's dark strips.
inline QColor glyphColour() { return QColor(232, 234, 237); }

} // namespace kelm::ui::livepenui
