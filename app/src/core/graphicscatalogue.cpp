/*
 * Holds the fixed tables of graphics, categories and palettes, and reads option text into a
 * Selection. Lookups by id go through findGraphic, and the public catalogue is a copy of the
 * graphics table in the same order, so a position in one is valid in the other. Names,
 * descriptions and labels are kept as source texts and translated when asked for, which lets a
 * language change take effect. The option reader uses the same lookups and starts from a base
 * selection.
 */
#include "core/graphicscatalogue.h"

#include "core/addinputfiles.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <iterator>

namespace kelm::graphics {
namespace {

struct GraphicEntry
{
    const char *id;
    const char *name;        // translated in the context "Graphics"
    const char *description; // likewise
    int category;
};

// The first row is the default graphic. The last number in a row is an index into kCategories, and
// ids must stay ASCII because they are read as Latin-1.
constexpr GraphicEntry kGraphics[] = {
    {"studio.beams", QT_TRANSLATE_NOOP("Graphics", "Studio Beams"),
     QT_TRANSLATE_NOOP("Graphics", "뉴스·토크 스튜디오: 위에서 내려오는 빛줄기와 바닥 반사"), 0},
    {"studio.grid", QT_TRANSLATE_NOOP("Graphics", "Studio Grid"),
     QT_TRANSLATE_NOOP("Graphics", "원근으로 물러나는 격자 바닥: 스튜디오 세트"), 6},
    {"news.waves", QT_TRANSLATE_NOOP("Graphics", "News Waves"),
     QT_TRANSLATE_NOOP("Graphics", "겹쳐 흐르는 물결 띠: 뉴스·정보 화면"), 0},
    {"sports.stripes", QT_TRANSLATE_NOOP("Graphics", "Sports Stripes"),
     QT_TRANSLATE_NOOP("Graphics", "두 팀 색이 맞서는 사선 줄무늬"), 4},
};

struct CategoryEntry
{
    const char *key;
    const char *label; // translated in the context "Graphics"
};

// The position is the category number, so reordering rows would move graphics to other categories.
// The last row also serves numbers out of range and has to stay the general one.
constexpr CategoryEntry kCategories[] = {
    {"news", QT_TRANSLATE_NOOP("Graphics", "뉴스")},      {"talk", QT_TRANSLATE_NOOP("Graphics", "토크·예능")},
    {"events", QT_TRANSLATE_NOOP("Graphics", "행사")},    {"worship", QT_TRANSLATE_NOOP("Graphics", "예배")},
    {"sports", QT_TRANSLATE_NOOP("Graphics", "스포츠")},  {"commerce", QT_TRANSLATE_NOOP("Graphics", "커머스")},
    {"basic", QT_TRANSLATE_NOOP("Graphics", "기본")},
};
constexpr int kCategoryCount = int(std::size(kCategories));

// Returns a pointer into kGraphics itself, which find() relies on to compute the row number.
const GraphicEntry *findGraphic(const QString &text)
{
    const QString id = text.trimmed();
    for (const GraphicEntry &g : kGraphics) {
        if (id.compare(QLatin1String(g.id), Qt::CaseInsensitive) == 0)
            return &g;
    }
    return nullptr;
}

// "#RRGGBB", the "#" optional.
QColor readColour(const QString &text)
{
    // The strict pattern keeps out other forms QColor would accept, such as "red" or "#abc". An
    // invalid QColor is the failure signal.
    static const QRegularExpression hex(QStringLiteral("^#?[0-9A-Fa-f]{6}$"));
    const QString t = text.trimmed();
    if (!hex.match(t).hasMatch())
        return QColor();
    return QColor(t.startsWith(QLatin1Char('#')) ? t : QLatin1Char('#') + t);
}

QString paletteNames()
{
    QStringList names;
    for (const Palette &p : palettes())
        names << p.name;
    return names.join(QStringLiteral(", "));
}


} // namespace

const QList<Palette> &palettes()
{
    // The first palette supplies the default colours. No palette may be called "custom", since the
    // option reader takes that word before it searches this table.
    static const QList<Palette> table{
        {QStringLiteral("navy"), QStringLiteral(QT_TRANSLATE_NOOP("Graphics", "네이비")), QColor(0x1f, 0x3a, 0x68),
         QColor(0xe8, 0xb0, 0x2e)},
        {QStringLiteral("crimson"), QStringLiteral(QT_TRANSLATE_NOOP("Graphics", "크림슨")), QColor(0xa3, 0x1a, 0x2c),
         QColor(0xf2, 0xf2, 0xf2)},
        {QStringLiteral("emerald"), QStringLiteral(QT_TRANSLATE_NOOP("Graphics", "에메랄드")), QColor(0x0f, 0x7a, 0x55),
         QColor(0xd9, 0xf0, 0xe6)},
        {QStringLiteral("slate"), QStringLiteral(QT_TRANSLATE_NOOP("Graphics", "슬레이트")), QColor(0x3c, 0x44, 0x50),
         QColor(0x2a, 0x9d, 0xd8)},
    };
    return table;
}

Selection defaultSettings()
{
    const Palette &p = palettes().constFirst();
    return Selection{QLatin1String(kGraphics[0].id), p.name, p.primary, p.secondary};
}

const Palette *findPalette(const QString &text)
{
    const QString t = text.trimmed();
    for (const Palette &p : palettes()) {
        if (t.compare(p.name, Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

QString paletteForColours(const QColor &primary, const QColor &secondary)
{
    // The first match wins, so two palettes with the same pair of colours could not be told apart
    // here.
    for (const Palette &p : palettes()) {
        if (p.primary.rgb() == primary.rgb() && p.secondary.rgb() == secondary.rgb())
            return p.name;
    }
    return QStringLiteral("custom");
}

QString paletteDisplayName(const QString &name)
{
    const Palette *p = findPalette(name);
    // The label itself is the translation key and must match the source text marked in the table.
    return p ? QCoreApplication::translate("Graphics", p->label.toUtf8().constData())
             : QCoreApplication::translate("Graphics", "직접 고른 색");
}

const QList<CatalogueEntry> &catalogue()
{
    // Built by a lambda on first use and never changed, so references and pointers into it stay
    // valid until the program's static objects are destroyed.
    static const QList<CatalogueEntry> table = [] {
        QList<CatalogueEntry> entries;
        for (const GraphicEntry &g : kGraphics)
            entries.append(CatalogueEntry{QLatin1String(g.id), QString::fromUtf8(g.name),
                                          QString::fromUtf8(g.description), g.category});
        return entries;
    }();
    return table;
}

const CatalogueEntry *find(const QString &id)
{
    const GraphicEntry *g = findGraphic(id);
    // The distance from the table's start is the row: "news.waves" is row 2 and gives catalogue
    // entry 2. Filtering or sorting the catalogue would break this.
    return g ? &catalogue().at(g - kGraphics) : nullptr;
}

QString displayName(const QString &id)
{
    const GraphicEntry *g = findGraphic(id);
    return g ? QCoreApplication::translate("Graphics", g->name) : QString();
}

QString description(const QString &id)
{
    const GraphicEntry *g = findGraphic(id);
    return g ? QCoreApplication::translate("Graphics", g->description) : QString();
}

QList<int> categories()
{
    QList<int> indexes;
    for (int i = 0; i < kCategoryCount; ++i)
        indexes.append(i);
    return indexes;
}

QString categoryKey(int category)
{
    // Both -1 and 7 fall back to row 6, "basic".
    return QLatin1String(kCategories[category >= 0 && category < kCategoryCount ? category : kCategoryCount - 1].key);
}

QString categoryLabel(int category)
{
    return QCoreApplication::translate(
        "Graphics", kCategories[category >= 0 && category < kCategoryCount ? category : kCategoryCount - 1].label);
}

QList<CatalogueEntry> entriesInCategory(int category)
{
    // No fallback here, unlike the key and label: a number that no graphic uses, such as 1 or 99,
    // gives an empty list.
    QList<CatalogueEntry> entries;
    for (const CatalogueEntry &entry : catalogue()) {
        if (entry.category == category)
            entries.append(entry);
    }
    return entries;
}

QStringList graphicIds()
{
    QStringList ids;
    for (const GraphicEntry &g : kGraphics)
        ids << QLatin1String(g.id);
    return ids;
}

QString nameOrDefault(const QString &graphicId)
{
    const GraphicEntry *g = graphicId.isEmpty() ? nullptr : findGraphic(graphicId);
    if (!g)
        return QCoreApplication::translate("Graphics", "그래픽");
    return QCoreApplication::translate("Graphics", g->name);
}

// Fields apply from left to right and later ones win. "news.waves|crimson|#102030" picks the
// graphic, takes both crimson colours, then replaces the primary one and ends as "custom" with
// crimson's secondary. The name pointer may be null; selection and error must not be.
bool parseGraphicOptions(const QString &text, Selection *selection, QString *name, QString *error,
                         const Selection &base)
{
    // All changes go to this copy, and the outputs are written only at the end, so a bad field
    // leaves *selection and *name untouched. With an unknown base graphic the base colours are
    // dropped too.
    Selection s = findGraphic(base.graphicId) ? base : defaultSettings();
    const auto setGraphic = [&s, error](const QString &id) {
        const GraphicEntry *g = findGraphic(id);
        if (!g) {
            *error = QStringLiteral("Unknown graphic: %1. Graphics: %2").arg(id, graphicIds().join(QStringLiteral(", ")));
            return false;
        }
        s.graphicId = QLatin1String(g->id);
        return true;
    };
    // "custom" changes only the palette name and keeps the current colours. Failure sets no error,
    // because the caller may still try the word as a colour.
    const auto setPalette = [&s](const QString &word) {
        if (word.compare(QLatin1String("custom"), Qt::CaseInsensitive) == 0) {
            s.paletteName = QStringLiteral("custom");
            return true;
        }
        const Palette *p = findPalette(word);
        if (!p)
            return false;
        s.paletteName = p->name;
        s.primary = p->primary;
        s.secondary = p->secondary;
        return true;
    };
    // One colour set by hand makes the palette "custom" even if it equals the palette's own; the
    // other colour stays.
    const auto setColour = [&s, error](const QString &value, bool secondary) {
        const QColor colour = readColour(value);
        if (!colour.isValid()) {
            *error = QStringLiteral("Invalid colour: %1").arg(value);
            return false;
        }
        (secondary ? s.secondary : s.primary) = colour;
        s.paletteName = QStringLiteral("custom");
        return true;
    };
    // Always returns false, so callers can return it directly or chain it after a failed attempt
    // with ||.
    const auto unknownOption = [error](const QString &field) {
        *error = QStringLiteral("Unknown graphic option: %1 (a palette: %2, or a colour #RRGGBB)").arg(field, paletteNames());
        return false;
    };

    QString givenName;
    int bareColours = 0;
    const QStringList fields = text.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString field = fields.at(i).trimmed();
        // Skipped fields still count in i, so "|crimson" keeps the base graphic and changes only
        // the palette.
        if (field.isEmpty())
            continue;
        // Splitting at the first "=" lets a value contain more of them: "Name=A=B" gives the name
        // "A=B".
        const qsizetype eq = field.indexOf(QLatin1Char('='));
        if (eq < 0) {
            // A bare first field must be a graphic id; a palette word there is an error.
            if (i == 0) {
                if (!setGraphic(field))
                    return false;
            } else if (setPalette(field)) {
            } else if (readColour(field).isValid()) {
                // Only bare colours count here, so Primary= and Secondary= may be given in
                // addition.
                if (bareColours == 2) {
                    *error = QStringLiteral("A graphic has two colours (primary, secondary).");
                    return false;
                }
                // The counter is compared before it is raised: 0 sets the primary colour, 1 the
                // secondary. The result can be ignored because the colour was validated just
                // above.
                setColour(field, bareColours++ == 1);
            } else {
                return unknownOption(field);
            }
            continue;
        }
        const QString key = field.left(eq).trimmed();
        const QString value = field.mid(eq + 1).trimmed();
        bool ok = true;
        if (isOneOfWords(key, {"Style", "Graphic"}))
            ok = setGraphic(value);
        else if (isOneOfWords(key, {"Palette", "Theme"}))
            ok = setPalette(value) || unknownOption(value);
        else if (isOneOfWords(key, {"Primary", "Colour1", "Color1"}))
            ok = setColour(value, false);
        else if (isOneOfWords(key, {"Secondary", "Colour2", "Color2", "Accent"}))
            ok = setColour(value, true);
        else if (isOneOfWords(key, {"Name"}))
            givenName = value;
        else
            ok = unknownOption(field);
        if (!ok)
            return false;
    }
    *selection = s;
    // Without a Name field the caller gets an empty string, which replaces whatever *name held.
    if (name)
        *name = givenName;
    return true;
}

} // namespace kelm::graphics
