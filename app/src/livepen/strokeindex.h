// Uniform grids over the outline segments of a drawing's erasable strokes, so that an eraser
// segment is tested only against the segments near it. Each segment lies in the grid whose
// cells are at least as long as it is (32 px, then four times coarser each level), in at most
// four cells, so a drawing of long strokes costs no more room than one of short ones.
// Coordinates are 1080-line pixels.
// Removal is lazy: a removed stroke's entries stay in their cells, skipped, until they pass
// the live ones, and come back to life when the same stroke (same id, same outline) returns.
// GUI thread, owned by its document.
#pragma once

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSet>

namespace kelm::livepen {

class StrokeIndex
{
public:
    static constexpr double kCellSize = 32; // pixels, of the finest level
    static constexpr int kLevels = 7;

    // `area` bounds every eraser position the index will be asked about; outline parts farther
    // out than any reach are never stored.
    void reset(const QRectF &area);
    // `extent` is how far from its outline the stroke counts as touched before the eraser's own
    // radius is added; `arrow` adds the arrow head's 10 pixels after the radius.
    void add(int id, const QList<QPointF> &outline, double extent, bool arrow);
    void remove(int id);
    bool contains(int id) const;

    // The strokes touched by an eraser of `radius` moved from `from` to `to`: a one-point outline
    // within its reach of the eraser segment, or an outline segment within its reach.
    QSet<int> hits(const QPointF &from, const QPointF &to, double radius);

    // What the last hits() looked at: outline segments measured against the eraser.
    qsizetype lastTests() const { return m_lastTests; }
    qsizetype entryCount() const { return m_entryCount; }

private:
    struct Entry
    {
        int slot;
        int segment;
    };
    struct Cell
    {
        QList<Entry> entries;
        double maxExtent = 0;
    };
    struct Outline
    {
        int id = 0;
        QList<QPointF> points;
        double extent = 0;
        bool arrow = false;
        bool present = false;
        qsizetype entries = 0;
    };

    void insert(int slot);
    void compact();
    // Cell coordinates stay far below 2^28 inside the area, so the level fits above them.
    static quint64 cellKey(int level, int cx, int cy)
    {
        return (quint64(level) << 56) | (quint64(quint32(cx) & 0xFFFFFFF) << 28) | (quint32(cy) & 0xFFFFFFF);
    }

    QRectF m_area;
    QHash<quint64, Cell> m_cells;
    double m_levelExtent[kLevels] = {}; // widest stroke stored at each level
    qsizetype m_levelEntries[kLevels] = {};
    QList<Outline> m_outlines;
    QHash<int, int> m_slots; // stroke id -> index in m_outlines
    qsizetype m_entryCount = 0;
    qsizetype m_staleEntries = 0;
    qsizetype m_lastTests = 0;
};

} // namespace kelm::livepen
