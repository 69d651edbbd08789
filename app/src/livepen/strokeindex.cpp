/*
 * Answers which strokes a moving eraser touches by measuring only the outline segments filed near
 * it. Adding a stroke clips its segments to the area and files each under the cells its box spans,
 * at a level picked from the clipped length; a query walks the cells around the eraser on each
 * populated level and measures what it finds. Entries hold slots, which are positions in
 * m_outlines, so a slot stays fixed until reset() or compact() rebuilds the lists. The area has to
 * be set by reset() before strokes are added, because clipping against it decides what is stored.
 */
#include "livepen/strokeindex.h"

#include "livepen/document.h"

#include <algorithm>
#include <cmath>

namespace kelm::livepen {
namespace {

// Stale entries are swept once they outnumber the live ones and this many.
constexpr qsizetype kMinSweep = 4096;

// The part of the segment a-b inside `area` (Liang-Barsky); false when none is.
bool clipToArea(const QRectF &area, QPointF &a, QPointF &b)
{
    // NaN or infinity could slip through the comparisons below and reach the int cast in cellOf(),
    // which is undefined for such values.
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return false;
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    // A point at parameter t is inside an edge while p * t <= q. With x running from -50 to 150
    // over an area 0 to 100, the left edge gives t0 = -50 / -200 = 0.25 and the right edge t1 =
    // 150 / 200 = 0.75.
    const double q[4] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(), area.bottom() - a.y()};
    for (int k = 0; k < 4; ++k) {
        // Parallel to this edge, so the whole segment is on one side of it. A zero-length segment
        // takes this path for all four edges and comes out unchanged.
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // Both ends are measured from the original start, which the next line overwrites.
    const QPointF from = a;
    a = from + QPointF(dx, dy) * t0;
    b = from + QPointF(dx, dy) * t1;
    return true;
}

double cellSize(int level)
{
    return StrokeIndex::kCellSize * double(1 << (2 * level));
}

int cellOf(double coordinate, double size)
{
    // Floor, not truncation: -1 / 32 belongs to cell -1, while a plain cast would fold it into
    // cell 0.
    return int(std::floor(coordinate / size));
}

// The finest level whose cells are at least as long as the segment.
int levelOf(const QPointF &a, const QPointF &b)
{
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    int level = 0;
    // A length of 100 passes 32 and stops at 128, level 1. The last level takes whatever is longer
    // than its cells.
    while (level + 1 < StrokeIndex::kLevels && cellSize(level) < length)
        ++level;
    return level;
}

// Pieces no longer than a cell of the level, so that each piece's box covers few cells.
int pieceCount(const QPointF &a, const QPointF &b, double size)
{
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    return std::max(1, int(std::ceil(length / size)));
}

} // namespace

void StrokeIndex::reset(const QRectF &area)
{
    m_area = area;
    m_cells.clear();
    m_outlines.clear();
    m_slots.clear();
    m_entryCount = 0;
    m_staleEntries = 0;
    std::fill(std::begin(m_levelExtent), std::end(m_levelExtent), 0.0);
    std::fill(std::begin(m_levelEntries), std::end(m_levelEntries), 0);
}

bool StrokeIndex::contains(int id) const
{
    const int slot = m_slots.value(id, -1);
    return slot >= 0 && m_outlines.at(slot).present;
}

// A known id is at most revived: its stored outline, extent and arrow flag stay, and the new
// arguments are ignored.
void StrokeIndex::add(int id, const QList<QPointF> &outline, double extent, bool arrow)
{
    if (outline.isEmpty())
        return;
    if (const int slot = m_slots.value(id, -1); slot >= 0) {
        Outline &known = m_outlines[slot];
        if (!known.present) {
            known.present = true;
            m_staleEntries -= known.entries;
        }
        return;
    }
    const int slot = int(m_outlines.size());
    m_outlines.append(Outline{id, outline, extent, arrow, true, 0});
    m_slots.insert(id, slot);
    insert(slot);
}

void StrokeIndex::insert(int slot)
{
    Outline &outline = m_outlines[slot];
    const double cellExtent = outline.extent + (outline.arrow ? 10.0 : 0.0);
    // A one-point outline still yields one segment, with both ends on that point, so it is filed
    // in a single cell of level 0.
    const qsizetype segments = std::max<qsizetype>(outline.points.size() - 1, 1);
    for (qsizetype i = 0; i < segments; ++i) {
        QPointF a = outline.points.at(i);
        QPointF b = outline.points.at(std::min(i + 1, outline.points.size() - 1));
        if (!clipToArea(m_area, a, b))
            continue;
        const int level = levelOf(a, b);
        const double size = cellSize(level);
        // These maxima only grow until a rebuild. Removing the widest stroke leaves searches wider
        // than needed but never too narrow.
        m_levelExtent[level] = std::max(m_levelExtent[level], cellExtent);
        const QRectF box = QRectF(a, b).normalized();
        // Both ends are inclusive. A segment from (30, 10) to (40, 10) is filed in cells 0 and 1
        // of row 0.
        for (int cy = cellOf(box.top(), size); cy <= cellOf(box.bottom(), size); ++cy) {
            for (int cx = cellOf(box.left(), size); cx <= cellOf(box.right(), size); ++cx) {
                Cell &cell = m_cells[cellKey(level, cx, cy)];
                cell.entries.append(Entry{slot, int(i)});
                cell.maxExtent = std::max(cell.maxExtent, cellExtent);
                ++outline.entries;
                ++m_entryCount;
                ++m_levelEntries[level];
            }
        }
    }
}

void StrokeIndex::remove(int id)
{
    const int slot = m_slots.value(id, -1);
    if (slot < 0 || !m_outlines.at(slot).present)
        return;
    m_outlines[slot].present = false;
    m_staleEntries += m_outlines.at(slot).entries;
    // With 9000 entries, 5000 stale ones exceed both 4096 and the 4000 live ones, so the index is
    // rebuilt; with 12000 entries they would wait.
    if (m_staleEntries > kMinSweep && m_staleEntries > m_entryCount - m_staleEntries)
        compact();
}

void StrokeIndex::compact()
{
    QList<Outline> kept;
    for (Outline &outline : m_outlines) {
        if (outline.present)
            kept.append(std::move(outline));
    }
    const QRectF area = m_area;
    // The survivors were moved out first, since reset() clears m_outlines. They get new slots, and
    // insert() counts their entries again from zero.
    reset(area);
    for (Outline &outline : kept) {
        outline.entries = 0;
        const int slot = int(m_outlines.size());
        m_slots.insert(outline.id, slot);
        m_outlines.append(std::move(outline));
        insert(slot);
    }
}

QSet<int> StrokeIndex::hits(const QPointF &from, const QPointF &to, double radius)
{
    QSet<int> touched;
    m_lastTests = 0;
    if (m_entryCount == m_staleEntries)
        return touched;
    QPointF a = from, b = to;
    // The clipped ends only steer the walk over cells; distances below use the full eraser
    // segment.
    if (!clipToArea(m_area, a, b))
        return touched;
    QSet<quint64> visited;
    for (int level = 0; level < kLevels; ++level) {
        if (m_levelEntries[level] == 0)
            continue;
        const double size = cellSize(level);
        const double search = radius + m_levelExtent[level] + 1;
        // A long diagonal sweep has a huge bounding box, so it is walked in pieces whose boxes
        // stay close to the path.
        const int pieces = pieceCount(a, b, size);
        for (int k = 0; k < pieces; ++k) {
            const QRectF box =
                QRectF(a + (b - a) * (double(k) / pieces), a + (b - a) * (double(k + 1) / pieces)).normalized();
            for (int cy = cellOf(box.top() - search, size); cy <= cellOf(box.bottom() + search, size); ++cy) {
                for (int cx = cellOf(box.left() - search, size); cx <= cellOf(box.right() + search, size); ++cx) {
                    const quint64 key = cellKey(level, cx, cy);
                    const auto found = m_cells.constFind(key);
                    if (found == m_cells.constEnd())
                        continue;
                    // Past this cell's widest stroke plus the eraser, nothing in it can be touched
                    // by this piece (another piece may reach it).
                    const double grow = radius + found->maxExtent + 1;
                    const QRectF cellRect(cx * size, cy * size, size, size);
                    if (!box.adjusted(-grow, -grow, grow, grow).intersects(cellRect))
                        continue;
                    // A cell is marked only after it passes the reach test, so one too far from
                    // this piece stays open to later ones. A single piece never meets a cell twice
                    // and needs no set.
                    if (pieces > 1) {
                        if (visited.contains(key))
                            continue;
                        visited.insert(key);
                    }
                    for (const Entry &entry : found->entries) {
                        const Outline &outline = m_outlines.at(entry.slot);
                        if (!outline.present || touched.contains(outline.id))
                            continue;
                        ++m_lastTests;
                        double reach = outline.extent + radius;
                        if (outline.arrow)
                            reach += 10;
                        // A one-point outline has no point at segment + 1, so it is measured as a
                        // point.
                        const bool hit = outline.points.size() == 1
                                             ? pointSegmentDistance(outline.points.constFirst(), from, to) <= reach
                                             : segmentDistance(outline.points.at(entry.segment),
                                                               outline.points.at(entry.segment + 1), from, to) <= reach;
                        if (hit)
                            touched.insert(outline.id);
                    }
                }
            }
        }
    }
    return touched;
}

} // namespace kelm::livepen
