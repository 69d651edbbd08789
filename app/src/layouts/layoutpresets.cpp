/*
 * Turns a preset id, style, gap and margins profile into box rectangles on the 1920x1080 canvas,
 * and into whole layouts. Ids are resolved through findLayoutPreset against one static table, and
 * later steps use the table's spelling. presetGeometry picks the rectangles by tiling, splitting a
 * band or reading a fixed list; presetBoxes pairs them by index with the preset's roles, so both
 * must keep the same order. layoutForPreset starts a layout and restyled changes an existing one.
 */
#include "layouts/layoutpresets.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

namespace kelm::news {
namespace {

constexpr int kPerson = 0, kMaterial = 1, kRemote = 2;
// Geometry treats a style other than kCard and kMargins like kBleed.
constexpr int kBleed = 0, kCard = 1, kMargins = 2;
const QRectF kFullFrame(0, 0, 1920, 1080);
const QRectF kCardRect(96, 128, 1728, 756);

// A preset with zero columns needs a row here under exactly its table id, with the rectangles in
// role order; otherwise presetGeometry returns no boxes for it outside the margins style.
struct FixedRects
{
    const char *id;
    QList<QRectF> rects;
};

const QList<FixedRects> &fixedRects()
{
    static const QList<FixedRects> table{
        {"single", {QRectF(0, 0, 1920, 1080)}},
        {"pm30", {QRectF(0, 0, 576, 1080), QRectF(640, 173, 1184, 666)}},
        {"pm40", {QRectF(0, 0, 768, 1080), QRectF(800, 218, 1024, 576)}},
        {"mp70", {QRectF(96, 173, 1184, 666), QRectF(1344, 0, 576, 1080)}},
        {"mp60", {QRectF(96, 218, 1024, 576), QRectF(1152, 0, 768, 1080)}},
        {"pip", {QRectF(0, 0, 1920, 1080), QRectF(1248, 128, 576, 324)}},
        {"remote11", {QRectF(0, 0, 956, 1080), QRectF(1012, 278, 812, 457)}},
        {"remote12", {QRectF(0, 0, 768, 1080), QRectF(832, 150, 992, 320), QRectF(832, 494, 992, 320)}},
    };
    return table;
}

// Halves away from zero.
int roundHalfAway(double v) { return int(std::lround(v)); }

// Spans of a length split into n parts with g between neighbours, covering it exactly.
QList<QPair<double, double>> tileSpans(double origin, double length, int n, int g)
{
    QList<QPair<double, double>> spans;
    // One extra gap is added to the length so that the parts are equal with a gap behind each; the
    // last gap falls outside.
    const double step = (g + length) / n;
    for (int i = 0; i < n; ++i) {
        // Edges are rounded, not widths, so errors do not add up: 1920 in 3 with gap 4 has step
        // 641.33 and gives 0-637, 641-1279 and 1283-1920.
        const double from = origin + roundHalfAway(i * step);
        const double to = origin + roundHalfAway((i + 1) * step) - g;
        spans.append({from, to - from});
    }
    return spans;
}

// Left part of width w and the rest, gap g between them.
QList<QRectF> splitArea(const QRectF &band, double w, int g)
{
    // Takes just the top and height from the band; horizontally it assumes the full 1920 canvas.
    return {QRectF(0, band.top(), w, band.height()), QRectF(w + g, band.top(), 1920 - w - g, band.height())};
}

} // namespace

const QList<LayoutPreset> &layoutPresetTable()
{
    // The three closing numbers are background, columns and rows; columns 0 marks a preset that is
    // not tiled. Labels are kept untranslated and translated when asked for, so they follow the
    // current language.
    static const QList<LayoutPreset> table{
        {QStringLiteral("single"), QT_TRANSLATE_NOOP("kelm::news::Layout", "단독"), {kPerson}, 0, 0, 0},
        {QStringLiteral("pm30"), QT_TRANSLATE_NOOP("kelm::news::Layout", "사람 + 자료 30/70"), {kPerson, kMaterial}, 1, 0, 0},
        {QStringLiteral("pm40"), QT_TRANSLATE_NOOP("kelm::news::Layout", "사람 + 자료 40/60"), {kPerson, kMaterial}, 1, 0, 0},
        {QStringLiteral("mp70"), QT_TRANSLATE_NOOP("kelm::news::Layout", "자료 + 사람 70/30"), {kMaterial, kPerson}, 1, 0, 0},
        {QStringLiteral("mp60"), QT_TRANSLATE_NOOP("kelm::news::Layout", "자료 + 사람 60/40"), {kMaterial, kPerson}, 1, 0, 0},
        {QStringLiteral("t11"), QT_TRANSLATE_NOOP("kelm::news::Layout", "1:1"), {kPerson, kPerson}, 4, 2, 1},
        {QStringLiteral("t111"), QT_TRANSLATE_NOOP("kelm::news::Layout", "1:1:1"), {kPerson, kPerson, kPerson}, 4, 3, 1},
        {QStringLiteral("t1111"), QT_TRANSLATE_NOOP("kelm::news::Layout", "1:1:1:1"),
         {kPerson, kPerson, kPerson, kPerson}, 4, 4, 1},
        {QStringLiteral("g22"), QT_TRANSLATE_NOOP("kelm::news::Layout", "2×2"), {kPerson, kPerson, kPerson, kPerson}, 4, 2, 2},
        {QStringLiteral("pip"), QT_TRANSLATE_NOOP("kelm::news::Layout", "PiP"), {kPerson, kRemote}, 0, 0, 0},
        {QStringLiteral("remote11"), QT_TRANSLATE_NOOP("kelm::news::Layout", "스튜디오 + 원격"), {kPerson, kRemote}, 1, 0, 0},
        {QStringLiteral("remote12"), QT_TRANSLATE_NOOP("kelm::news::Layout", "스튜디오 + 원격 2"),
         {kPerson, kRemote, kRemote}, 1, 0, 0},
    };
    return table;
}

const LayoutPreset *findLayoutPreset(const QString &id)
{
    // " PM30 " finds pm30. The returned pointer leads into the static table and stays valid, so
    // callers may keep it.
    const QString wanted = id.trimmed();
    for (const LayoutPreset &preset : layoutPresetTable()) {
        if (preset.id.compare(wanted, Qt::CaseInsensitive) == 0)
            return &preset;
    }
    return nullptr;
}

QString layoutPresetIds()
{
    QStringList ids;
    for (const LayoutPreset &preset : layoutPresetTable())
        ids << preset.id;
    return ids.join(QStringLiteral(", "));
}

QString layoutPresetLabel(const QString &id)
{
    const LayoutPreset *preset = findLayoutPreset(id);
    // An unknown id serves as its own label.
    return preset ? QCoreApplication::translate("kelm::news::Layout", preset->label) : id;
}

QString layoutInputTitle(const QString &presetId)
{
    return QCoreApplication::translate("kelm::news::Layout", "화면 구성") + QStringLiteral(" (")
           + layoutPresetLabel(presetId) + QLatin1Char(')');
}

bool presetSupportsStyle(const QString &id, int style)
{
    if (style != kMargins)
        return true;
    const LayoutPreset *preset = findLayoutPreset(id);
    // Full-frame presets have no margins form, and unknown ids are refused too; the other styles
    // above accept any id.
    return preset && preset->id != QLatin1String("single") && preset->id != QLatin1String("pip");
}

int resolveMarginsProfile(const QString &id, int profile)
{
    if (profile != 0)
        return profile;
    const LayoutPreset *preset = findLayoutPreset(id);
    // Profile 0 means automatic: 2 for t11, 1 for the rest, unknown ids included.
    return preset && preset->id == QLatin1String("t11") ? 2 : 1;
}

int presetFixedGap(const QString &id)
{
    const LayoutPreset *preset = findLayoutPreset(id);
    // Fewer than three boxes get 2, larger presets 4; an unknown id gets 4.
    return preset && preset->roles.size() < 3 ? 2 : 4;
}

QList<QRectF> tileRects(const QRectF &area, int columns, int rows, int gap)
{
    QList<QRectF> tiles;
    // Guards the division by the count in tileSpans.
    if (columns <= 0 || rows <= 0)
        return tiles;
    const auto xs = tileSpans(area.left(), area.width(), columns, gap);
    const auto ys = tileSpans(area.top(), area.height(), rows, gap);
    // Rows outside, columns inside: tiles come left to right, then down, and that order decides
    // which role each one gets.
    for (const auto &y : ys) {
        for (const auto &x : xs)
            tiles.append(QRectF(x.first, y.first, x.second, y.second));
    }
    return tiles;
}

QList<QRectF> presetGeometry(const QString &id, int style, int gap, int profile)
{
    const LayoutPreset *preset = findLayoutPreset(id);
    if (!preset)
        return {};
    // The caller's gap affects only tiled presets outside the margins style; margins use the fixed
    // gap and the fixed lists carry their own spacing.
    const int g = std::max(gap, 0);
    if (style == kMargins && presetSupportsStyle(preset->id, kMargins)) {
        // The band runs from y 116 to 904 for profile 2 and to 828 otherwise.
        const QRectF band(0, 116, 1920, resolveMarginsProfile(preset->id, profile) == 2 ? 788 : 712);
        const int m = presetFixedGap(preset->id);
        if (preset->columns > 0)
            return tileRects(band, preset->columns, preset->rows, m);
        const QString &p = preset->id;
        // The material keeps its width on either side: with m 2, pm30 gives the person 0-574 and
        // the material 576-1920, while mp70 gives the material 0-1344 and the person 1346-1920.
        if (p == QLatin1String("pm30"))
            return splitArea(band, 1920 - m - 1344, m);
        if (p == QLatin1String("pm40"))
            return splitArea(band, 1920 - m - 1152, m);
        if (p == QLatin1String("mp70"))
            return splitArea(band, 1344, m);
        if (p == QLatin1String("mp60"))
            return splitArea(band, 1152, m);
        if (p == QLatin1String("remote11"))
            return tileRects(band, 2, 1, m);
        if (p == QLatin1String("remote12")) {
            // With m 4 the studio takes 768, and the two remotes share the part from 772, each 354
            // high in the 712 band.
            const QList<QRectF> halves = splitArea(band, 768, m);
            return QList<QRectF>{halves.at(0)} + tileRects(halves.at(1), 1, 2, m);
        }
    }
    // single and pip asked for margins fall through to here and are laid out as full bleed.
    if (preset->columns > 0)
        return tileRects(style == kCard ? kCardRect : kFullFrame, preset->columns, preset->rows, g);
    for (const FixedRects &row : fixedRects()) {
        if (preset->id != QLatin1String(row.id))
            continue;
        // A copy, because the card cut below must not alter the shared table.
        QList<QRectF> rects = row.rects;
        if (style == kCard) {
            // Card style trims what sticks out: the pm30 person shrinks from 576x1080 to 480x756,
            // while its material already fits and stays as it is.
            for (QRectF &r : rects)
                r = r.intersected(kCardRect);
        }
        return rects;
    }
    return {};
}

QList<LayoutBox> presetBoxes(const QString &id, int style, int gap, int profile)
{
    QList<LayoutBox> boxes;
    const LayoutPreset *preset = findLayoutPreset(id);
    if (!preset)
        return boxes;
    const QList<QRectF> rects = presetGeometry(id, style, gap, profile);
    // Stops at the shorter list, so a box without a role or a rectangle is dropped.
    for (qsizetype i = 0; i < rects.size() && i < preset->roles.size(); ++i) {
        LayoutBox box;
        box.role = preset->roles.at(i);
        box.rect = rects.at(i);
        box.fit = 0;
        // Material differs from people and remotes in both focus and name tag; remotes alone get a
        // border.
        box.focus = box.role == kMaterial ? 1 : 0;
        box.nameTag = box.role != kMaterial;
        box.border = box.role == kRemote;
        boxes.append(box);
    }
    return boxes;
}

Layout layoutForPreset(const QString &id)
{
    Layout layout;
    const LayoutPreset *preset = findLayoutPreset(id);
    // The fallback id must stay in the table, since the result is used without another null test.
    if (!preset)
        preset = findLayoutPreset(QStringLiteral("pm30"));
    layout.preset = preset->id;
    layout.backgroundType = preset->background;
    layout.boxes = presetBoxes(layout.preset, kBleed, layout.gap, 0);
    return layout;
}

Layout restyled(const Layout &layout, const QString &presetId, int style, int gap)
{
    Layout result = layout;
    // With an unknown presetId the layout keeps its preset but still takes the new style and gap.
    const LayoutPreset *preset = findLayoutPreset(presetId);
    if (preset)
        result.preset = preset->id;
    result.style = style;
    result.gap = gap;
    // The boxes are built anew, so changes made to single boxes are lost.
    result.boxes = presetBoxes(result.preset, style, gap, result.marginsProfile);
    const LayoutPreset *old = findLayoutPreset(layout.preset);
    // The background follows the preset only while it still equals the old preset's default: pm30
    // with 1 becomes 4 on moving to t11, but pm30 set to 0 keeps 0.
    if (old && preset && old->background == layout.backgroundType)
        result.backgroundType = preset->background;
    return result;
}

} // namespace kelm::news
