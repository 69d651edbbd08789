/*
 * Gives the whole application one look: widget style, font, palette and style sheet.
 * applyApplicationStyle() reads the current theme colours and builds both palette and sheet from
 * them, so the two agree. It can be called again to apply changed colours; only the widget style
 * is installed just once.
 */
#include "ui/theme/appstyle.h"

#include "ui/theme/fonts.h"
#include "ui/theme/nofocusframestyle.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QPalette>

namespace kelm::ui {
namespace {

// Menus, tool tips, spin boxes and scroll bars; %1-%9 are theme colours (see styleSheetColours).
const char *const kStyleSheetTemplate =
    "QMenu { background: %1; color: %2; border: 1px solid %3; padding: 2px; }"
    "QMenu::item { padding: 4px 22px 4px 18px; }"
    "QMenu::item:selected { background: #2a6dc0; }"
    "QMenu::item:disabled { color: %4; }"
    "QMenu::separator { height: 1px; background: %5; margin: 3px 6px; }"
    "QMenu::indicator { width: 12px; height: 12px; left: 4px; }"
    "QToolTip { background: %6; color: %2; border: 1px solid %3; padding: 3px; }"
    "QSpinBox, QDoubleSpinBox { background: %7; color: %2; border: 1px solid %3; padding: 1px 4px; }"
    "QAbstractSpinBox::up-button, QAbstractSpinBox::down-button { subcontrol-origin: border; width: 16px; "
    "border-left: 1px solid %3; }"
    "QAbstractSpinBox::up-button { subcontrol-position: top right; }"
    "QAbstractSpinBox::down-button { subcontrol-position: bottom right; }"
    "QAbstractSpinBox::up-arrow { image: url(:/ui/spin-up.png); width: 8px; height: 5px; }"
    "QAbstractSpinBox::down-arrow { image: url(:/ui/spin-down.png); width: 8px; height: 5px; }"
    "QAbstractSpinBox::up-arrow:disabled, QAbstractSpinBox::down-arrow:disabled { image: none; }"
    "QScrollBar:vertical { background: %8; width: 12px; margin: 0; }"
    "QScrollBar::handle:vertical { background: %9; min-height: 24px; border-radius: 3px; margin: 2px; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
    "QScrollArea { border: none; background: transparent; }"
    "QAbstractItemView { outline: 0; }";

// Classes that would otherwise keep a platform font of their own.
const char *const kFontClasses[] = {
    "QAbstractItemView", "QListView",    "QHeaderView",    "QMenu",          "QMenuBar",
    "QMenuItem",         "QMessageBox",  "QTipLabel",      "QStatusBar",     "QLabel",
    "QPushButton",       "QCheckBox",    "QRadioButton",   "QToolButton",    "QTabButton",
    "QComboMenuItem",    "QComboLineEdit", "QMdiSubWindowTitleBar", "QDockWidgetTitle",
};

// The family list replaces the name given to the constructor, and the style hint matters only when
// none of the families is found. The size is in pixels, so it does not go through the conversion
// from points by screen resolution.
QFont applicationFont()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setFamilies(uiFontFamilies());
    font.setHintingPreference(QFont::PreferDefaultHinting);
    font.setPixelSize(12);
    font.setStyleHint(QFont::SansSerif, QFont::PreferDefault);
    return font;
}

// c is indexed by the theme's colour enumerators and must hold an entry for every one used here
// and in applicationStyleSheet().
QPalette applicationPalette(const QColor *c)
{
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, const QColor &colour) {
        palette.setColor(QPalette::All, role, colour);
    };
    set(QPalette::Window, c[theme::WindowBackground]);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
        set(role, c[theme::Text]);
    set(QPalette::Base, c[theme::FieldBackground]);
    set(QPalette::AlternateBase, c[theme::ButtonFace]);
    set(QPalette::Button, c[theme::ButtonFace]);
    set(QPalette::Highlight, QColor(42, 109, 192));
    set(QPalette::HighlightedText, Qt::white);
    set(QPalette::Link, QColor(31, 90, 163));
    set(QPalette::LinkVisited, QColor(31, 90, 163));
    set(QPalette::ToolTipBase, c[theme::MenuBackground].lighter(110));
    // Must follow the settings above: they write all colour groups, Disabled included, and would
    // overwrite the dimmed text.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(QPalette::Disabled, role, c[theme::DimmedText]);
    return palette;
}

// Fills the template with colours as #rrggbb, a form without alpha.
QString applicationStyleSheet(const QColor *c)
{
    const auto name = [](const QColor &colour) { return colour.name(QColor::HexRgb); };
    // The arguments fill %1 to %9 by position, so their order must match the template; for
    // instance the fourth, DimmedText, colours disabled menu items. The sixth, the tool tip
    // background, uses the same lighter(110) as ToolTipBase in the palette. A tenth colour would
    // not fit this call, as this form of arg() takes at most nine strings.
    return QString::fromLatin1(kStyleSheetTemplate)
        .arg(name(c[theme::MenuBackground]), name(c[theme::Text]), name(c[theme::Border]), name(c[theme::DimmedText]),
             name(c[theme::Divider].lighter(115)), name(c[theme::MenuBackground].lighter(110)),
             name(c[theme::FieldBackground]), name(c[theme::ScrollTrack]), name(c[theme::ScrollHandle]));
}

} // namespace

void applyApplicationStyle(QApplication &app)
{
    // Kept for the life of the process, so further calls refresh font, palette and sheet without
    // creating another style object.
    static bool styleInstalled = false;
    if (!styleInstalled) {
        app.setStyle(new NoFocusFrameStyle); // the application owns it
        styleInstalled = true;
    }
    const QFont font = applicationFont();
    QApplication::setFont(font);
    const QColor *colours = themeColours();
    QApplication::setPalette(applicationPalette(colours));
    app.setStyleSheet(applicationStyleSheet(colours));
    // A font registered for a class takes precedence over the general one set above, so each class
    // is given the same font by name.
    for (const char *className : kFontClasses)
        QApplication::setFont(font, className);
}

} // namespace kelm::ui
