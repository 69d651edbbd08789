// The interface's small icons, drawn as vector glyphs at paint time in one colour. GUI thread
// (or any thread that owns the painter).
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace kelm::ui {

// The glyph kinds; paintGlyph draws nothing for any other number.
enum class GlyphKind : int {
    Gear = 1,
    Monitor = 2,
    Speaker = 3,
    Headphones = 4,
    Lock = 5,
    Camera = 6,
    Grid = 7,
    BarChart = 8,
    Menu = 9,
    Search = 10,
    Routing = 11,
    Close = 12,
    ColourBars = 13,
    NestedFrame = 14,
    ArrowDown = 15,
    ArrowUp = 16,
    Info = 17,
    Refresh = 18,
    Play = 19,
    Pause = 20,
    Loop = 21,
    Transfer = 22,
    SkipBack = 23,
    Move = 24,
};

// Draws glyph kind (1 to 24) into rect in colour; the painter's state is left as it was.
// BarChart, ColourBars and Transfer draw in their own fixed colours.
void paintGlyph(QPainter &painter, int kind, const QRectF &rect, const QColor &colour);
void paintGlyph(QPainter &painter, GlyphKind kind, const QRectF &rect, const QColor &colour);

// The square of side factor x the shorter side of rect, centred on rect.
QRectF centredSquare(const QRectF &rect, qreal factor);
// The eight-toothed gear with a round hole, filled, in rect.
void paintGearGlyph(QPainter &painter, const QRectF &rect, const QColor &colour);
// One arrow of the Transfer glyph at height y (in units of the glyph square from its top).
void drawTransferArrow(QPainter &painter, const QRectF &square, qreal unit, qreal y, bool pointsRight,
                       const QColor &colour);

} // namespace kelm::ui
