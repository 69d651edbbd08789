// The catalogue of generated graphics and their palettes, and the reader of the graphic values
// that AddInput and the Graphic functions take. Tables built once, read-only after; any thread.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace kelm::graphics {

// The choice of a generated graphic; palette "custom" when the colours were given by hand.
struct Selection
{
    QString graphicId;
    QString paletteName;
    QColor primary;
    QColor secondary;

    friend bool operator==(const Selection &, const Selection &) = default;
};

struct Palette
{
    QString name;
    QString label; // Korean source text, context "Graphics"; shown through paletteDisplayName
    QColor primary;
    QColor secondary;
};

// The first graphic with the first palette and its colours.
Selection defaultSettings();
// The built-in palettes in table order.
const QList<Palette> &palettes();
// The palette named by the trimmed text, ignoring case; null when there is none.
const Palette *findPalette(const QString &text);
// A pair equal in RGB (alpha ignored) to a built-in palette's names that palette, else "custom".
QString paletteForColours(const QColor &primary, const QColor &secondary);
// The palette's translated label; the translated label of hand-picked colours for any other name.
QString paletteDisplayName(const QString &name);

// One generated graphic of the catalogue: name and description are source texts of the
// context "Graphics"; category 0-6 (see categoryKey).
struct CatalogueEntry
{
    QString id;
    QString name;
    QString description;
    int category = 6;
};

const QList<CatalogueEntry> &catalogue();
// The entry whose id equals the trimmed id ignoring case; null when there is none.
const CatalogueEntry *find(const QString &id);
// Translated; empty for an unknown id.
QString displayName(const QString &id);
QString description(const QString &id);
// The category indexes in order, 0 to 6.
QList<int> categories();
// "news", "talk", "events", "worship", "sports", "commerce"; "basic" for 6 and any other value.
QString categoryKey(int category);
// Translated label of the category; that of "basic" for any other value.
QString categoryLabel(int category);
QList<CatalogueEntry> entriesInCategory(int category);

// The ids of the catalogue's graphics in table order.
QStringList graphicIds();
// The graphic's translated name, or the translated generic label for an unknown or empty id.
QString nameOrDefault(const QString &graphicId);

// Applies the "|"-separated fields of text to base (an unknown base graphic falls back to the
// default): a first bare field names the graphic, later bare fields a palette, "custom" or a
// colour #RRGGBB; Key=Value fields Style/Graphic, Palette/Theme, Primary/Colour1/Color1,
// Secondary/Colour2/Color2/Accent and Name. False with *error on the first bad field.
bool parseGraphicOptions(const QString &text, Selection *selection, QString *name, QString *error,
                         const Selection &base = defaultSettings());

} // namespace kelm::graphics
