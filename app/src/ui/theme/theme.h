// The process-wide colour model: the current theme's 21 colours, the panel colours, the tally
// colours of preview and program, the input category colours and the text-contrast rule.
// GUI thread only; painters read the colours at paint time.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>

namespace kelm::ui {

// The theme's colours, addressed by the indices of theme::Index.
using ThemePalette = std::array<QColor, 21>;
// The audio mixer's and the transition column's colours, addressed by the indices of panel::Index.
using PanelPalette = std::array<QColor, 7>;

// Indices of the colours in a ThemePalette: themeColours()[theme::Text].
namespace theme {
enum Index : int {
    WindowBackground = 0,
    BarBackground = 1,
    Divider = 2,
    ButtonFace = 3,
    ButtonHover = 4,
    ButtonPressed = 5,
    Border = 6,
    Text = 7,
    SecondaryText = 8,
    DimmedText = 9,
    SpareTone = 10, // carried, read by nothing
    ChipBackground = 11,
    ChipText = 12,
    TileFooter = 13,
    FieldBackground = 14,
    MenuBackground = 15,
    ScrollTrack = 16,
    ScrollHandle = 17,
    StatusBarBackground = 18,
    StatusBarLine = 19,
    NeutralTileHeader = 20,
};
} // namespace theme

// Indices of the colours in a PanelPalette: panelPalette()[panel::Track].
namespace panel {
enum Index : int {
    Background = 0,
    Strip = 1,
    StripTint = 2,
    Divider = 3,
    Track = 4,
    Label = 5,
    Badge = 6,
};
} // namespace panel

// Selects the canonical theme of name (legacy names map by position; anything unknown: "graphite").
void setTheme(const QString &name);
// The current 21 colours; the pointer stays valid for the whole run, its contents follow setTheme.
const QColor *themeColours();
QString currentThemeName();
QString canonicalThemeName(const QString &name);
// "graphite", "slate", "navy", "mahogany", "black".
QStringList themeIds();
// The translated name the settings dialog shows (context "Theme").
QString themeDisplayName(const QString &name);
ThemePalette paletteForTheme(const QString &name);
// An empty name means the current theme.
PanelPalette panelPalette(const QString &name = QString());

// The tally colours: preview (PVW) and program (PGM), and the text drawn on each.
QColor previewColour();
QColor programColour();
QColor previewTextColour();
QColor programTextColour();
// Each valid colour replaces its tally colour; an invalid one leaves it unchanged.
void setTallyColours(const QColor &preview, const QColor &program);

// The colour of input category 1 to 7; white for any other number.
QColor categoryColour(int category);

// WCAG 2 relative luminance, 0 (black) to 1 (white).
double relativeLuminance(const QColor &colour);
// White when it contrasts at least 3:1 with background, else RGB 11, 13, 15.
QColor contrastTextColour(const QColor &background);

} // namespace kelm::ui
