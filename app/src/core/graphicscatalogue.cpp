#include "core/graphicscatalogue.h"

#include "core/addinputfiles.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace kelm::graphics {
namespace {

struct GraphicEntry
{
    const char *id;
    const char *name; // translated in the context "Graphics"
};

constexpr GraphicEntry kGraphics[] = {
    {"studio.beams", QT_TRANSLATE_NOOP("Graphics", "Studio Beams")},
    {"studio.grid", QT_TRANSLATE_NOOP("Graphics", "Studio Grid")},
    {"news.waves", QT_TRANSLATE_NOOP("Graphics", "News Waves")},
    {"sports.stripes", QT_TRANSLATE_NOOP("Graphics", "Sports Stripes")},
};

const GraphicEntry *findGraphic(const QString &id)
{
    for (const GraphicEntry &g : kGraphics) {
        if (id.compare(QLatin1String(g.id), Qt::CaseInsensitive) == 0)
            return &g;
    }
    return nullptr;
}

// "#RRGGBB", the "#" optional.
QColor readColour(const QString &text)
{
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
    static const QList<Palette> table{
        {QStringLiteral("navy"), QStringLiteral("Navy"), QColor(0x1f, 0x3a, 0x68), QColor(0xe8, 0xb0, 0x2e)},
        {QStringLiteral("crimson"), QStringLiteral("Crimson"), QColor(0xa3, 0x1a, 0x2c), QColor(0xf2, 0xf2, 0xf2)},
        {QStringLiteral("emerald"), QStringLiteral("Emerald"), QColor(0x0f, 0x7a, 0x55), QColor(0xd9, 0xf0, 0xe6)},
        {QStringLiteral("slate"), QStringLiteral("Slate"), QColor(0x3c, 0x44, 0x50), QColor(0x2a, 0x9d, 0xd8)},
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

bool parseGraphicOptions(const QString &text, Selection *selection, QString *name, QString *error,
                         const Selection &base)
{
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
    const auto unknownOption = [error](const QString &field) {
        *error = QStringLiteral("Unknown graphic option: %1 (a palette: %2, or a colour #RRGGBB)").arg(field, paletteNames());
        return false;
    };

    QString givenName;
    int bareColours = 0;
    const QStringList fields = text.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString field = fields.at(i).trimmed();
        if (field.isEmpty())
            continue;
        const qsizetype eq = field.indexOf(QLatin1Char('='));
        if (eq < 0) {
            if (i == 0) {
                if (!setGraphic(field))
                    return false;
            } else if (setPalette(field)) {
            } else if (readColour(field).isValid()) {
                if (bareColours == 2) {
                    *error = QStringLiteral("A graphic has two colours (primary, secondary).");
                    return false;
                }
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
    if (name)
        *name = givenName;
    return true;
}

} // namespace kelm::graphics
