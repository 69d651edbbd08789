// The twelve built-in multi-box layout presets, the box geometry of each for a style, gap and
// margins profile, and the small parsers and keys of the layout options. Pure functions; the
// tables are built once on first use, from any thread.
#pragma once

#include "core/inputnewsgraphics.h"
#include "news/layoutkeys.h"

#include <QList>
#include <QRectF>
#include <QString>

namespace kelm::news {

struct LayoutPreset
{
    QString id;
    const char *label = ""; // source text, context "kelm::news::Layout"
    QList<int> roles;       // one per box: 0 person, 1 material, 2 remote
    int background = 1;     // default background kind of a new layout
    int columns = 0;        // above 0 for tiled presets
    int rows = 0;
};

const QList<LayoutPreset> &layoutPresetTable();
// The row whose id equals the trimmed text ignoring case; null when none.
const LayoutPreset *findLayoutPreset(const QString &id);
// The ids joined by ", ", in table order.
QString layoutPresetIds();
// Translated label; the text itself when it names no preset.
QString layoutPresetLabel(const QString &id);
// "화면 구성 (<label>)": the automatic title of a layout input.
QString layoutInputTitle(const QString &presetId);

// Margins: not for "single", "pip" or an unknown id.
bool presetSupportsStyle(const QString &id, int style);
// Auto gives tall for "t11", standard otherwise; other profiles are returned as they are.
int resolveMarginsProfile(const QString &id, int profile);
// The gap of the margins style: 2 below three boxes, else 4 (also for an unknown id).
int presetFixedGap(const QString &id);

// Box rectangles in 1920x1080 pixels; empty for an unknown id.
QList<QRectF> presetGeometry(const QString &id, int style, int gap, int profile);
// The tiles of a rectangle, row by row, with `gap` pixels between neighbours.
QList<QRectF> tileRects(const QRectF &area, int columns, int rows, int gap);
// The boxes with their role defaults; empty for an unknown id.
QList<LayoutBox> presetBoxes(const QString &id, int style, int gap, int profile);
// A default layout of the preset ("pm30" for an unknown id): its background and bleed boxes.
Layout layoutForPreset(const QString &id);
// The layout rebuilt for a preset, style and gap: the boxes afresh, the background following the
// preset while it is still the old preset's default; sources, lists and options carried.
Layout restyled(const Layout &layout, const QString &presetId, int style, int gap);

} // namespace kelm::news
