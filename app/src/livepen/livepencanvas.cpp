/*
 * Keeps a picture of the document current by repainting only the regions that changed. update()
 * compares the strokes with the states stored for them, collects a changed region, adds it to the
 * backlog of both buffers, renders the buffer that is not on show and then makes it the current
 * one. The committed layer holds an unbroken run of strokes from the front of the document, listed
 * in m_committedIds, and later strokes are painted over a copy of it. That run must stay a prefix,
 * because strokes are layered in document order. Committing comes after rendering, since it can
 * reuse the fresh picture.
 */
#include "livepen/livepencanvas.h"

#include "livepen/strokepainter.h"

#include <QPainter>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace kelm::livepen {
namespace {

constexpr int kPaintRects = 24;
constexpr int kDirtyRects = 16;
// A long stroke's region is at most this many rectangles, however many points it has.
constexpr int kMaxRegionChunks = 48;
// Past this many rectangles a change counts as the whole canvas: adding to a region costs its
// size, and a change that large is repainted in one pass anyway.
constexpr int kMaxChangeRects = 1024;
// What the committed layer loses is kept finer: repainting it is the costly part of an erase.
constexpr int kMaxRepaintRects = 4096;
constexpr int kRepaintRects = 96;

// A laser or a stroke with a fade time changes with the clock, so it can't be baked into a layer
// that is painted once.
bool committable(const Stroke &stroke)
{
    return stroke.finished && stroke.tool != Tool::Laser && stroke.fadeMs <= 0;
}

// These tools only add points at the end while drawing, which lets update() repaint just the new
// tail. Other tools can change shape as a whole.
bool isFreehandGrowth(int tool)
{
    return tool == Tool::Pen || tool == Tool::Highlighter || tool == Tool::Eraser;
}

const QImage &emptyImage()
{
    static const QImage empty;
    return empty;
}

// target += part, turned into the whole canvas once it passes kMaxChangeRects rectangles.
void addCapped(QRegion &target, const QRegion &part, const QRect &canvas, int limit = kMaxChangeRects)
{
    if (part.isEmpty() || (target.rectCount() == 1 && target.boundingRect() == canvas))
        return;
    target += part;
    if (target.rectCount() > limit)
        target = QRegion(canvas);
}

bool isWhole(const QRegion &region, const QRect &canvas)
{
    return region.rectCount() == 1 && region.boundingRect() == canvas;
}

// A fitting image keeps its old pixels and a new one has undefined pixels, so the caller has to
// fill or fully repaint it.
void ensureImage(QImage &image, QSize size)
{
    if (image.size() != size || image.format() != QImage::Format_ARGB32_Premultiplied)
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// The rectangles do not overlap, but past maxRects they can cover more than the region itself,
// since each cell is shrunk only to the bounds of what it holds.
QList<QRect> splitRegion(const QRegion &region, int maxRects)
{
    QList<QRect> rects;
    if (region.isEmpty())
        return rects;
    if (region.rectCount() <= maxRects) {
        for (const QRect &rect : region)
            rects.append(rect);
        return rects;
    }
    const QRect b = region.boundingRect();
    // Picks a grid with nearly square cells. For bounds of 1920 x 1080 and 24 rectangles, the root
    // of 1.78 * 24 rounds to 7 columns, which leaves 3 rows and 21 cells.
    const int columns = std::clamp(int(std::lround(std::sqrt(double(b.width()) / std::max(b.height(), 1) * maxRects))),
                                   1, maxRects);
    const int rows = std::max(maxRects / columns, 1);
    for (int i = 0; i < rows; ++i) {
        const int top = b.top() + i * b.height() / rows;
        // The bottom of one row is computed just like the top of the next, so integer rounding
        // leaves no gap or overlap between cells.
        const int bottom = b.top() + b.height() * (i + 1) / rows;
        for (int j = 0; j < columns; ++j) {
            const int left = b.left() + j * b.width() / columns;
            const int right = b.left() + b.width() * (j + 1) / columns;
            const QRect cell(QPoint(left, top), QPoint(right - 1, bottom - 1));
            if (cell.isEmpty())
                continue;
            const QRect part = region.intersected(cell).boundingRect();
            if (!part.isEmpty())
                rects.append(part);
        }
    }
    return rects;
}

LivePenCanvas::LivePenCanvas(QSize outputSize)
    : m_size(outputSize.isEmpty() ? QSize(1920, 1080) : outputSize)
{
}

// Before the first update no buffer has been rendered and m_current is -1, so a shared empty
// picture is returned.
const QImage &LivePenCanvas::image() const
{
    return m_current < 0 ? emptyImage() : m_buffers[m_current];
}

Geometry LivePenCanvas::geometry() const
{
    return Geometry{QSizeF(m_size), QPointF(0, 0)};
}

// Builds the stroke's cover from many small boxes, so that a long diagonal or a large outline
// doesn't claim its whole bounding box. For freehand strokes and lasers, from limits the work to
// the tail; the shapes ignore it.
QRegion LivePenCanvas::strokeRegion(const Stroke &stroke, int from) const
{
    QRegion region;
    const qsizetype count = stroke.points.size();
    if (count == 0)
        return region;
    const Geometry g = geometry();
    const QRect canvas(QPoint(0, 0), m_size);
    const double margin = stroke.maxWidth(g) * 0.5 + 2;
    const auto add = [&](const QRectF &rect, double grow) {
        region += rect.normalized().adjusted(-grow, -grow, grow, grow).toAlignedRect().intersected(canvas);
    };
    const QPointF a = g.map(stroke.points.constFirst());
    const QPointF b = g.map(stroke.points.constLast());
    switch (stroke.tool) {
    case Tool::Line:
    case Tool::Arrow:
        // A diagonal from (0, 0) to (800, 800) becomes eight boxes of 100 x 100 plus margin
        // instead of one of 800 x 800.
        for (int k = 0; k < 8; ++k)
            add(QRectF(a + (b - a) * (k / 8.0), a + (b - a) * ((k + 1) / 8.0)), margin);
        if (stroke.tool == Tool::Arrow) {
            const QRectF head = stroke.arrowHeadPath(g).boundingRect();
            if (!head.isNull())
                add(head, 2);
        }
        return region;
    case Tool::Rectangle: {
        const QRectF box = QRectF(a, b).normalized();
        // Only the four edges are covered, so a change to a large rectangle leaves its inside
        // alone.
        add(QRectF(box.topLeft(), box.topRight()), margin);
        add(QRectF(box.bottomLeft(), box.bottomRight()), margin);
        add(QRectF(box.topLeft(), box.bottomLeft()), margin);
        add(QRectF(box.topRight(), box.bottomRight()), margin);
        return region;
    }
    case Tool::Ellipse: {
        const QRectF box = QRectF(a, b).normalized();
        const QPointF c = box.center();
        QPointF previous(c.x() + box.width() / 2, c.y());
        // With 24 steps, six fall in each quarter, so x and y each run in one direction within a
        // step. The arc therefore stays inside the box spanned by its two end points.
        for (int k = 1; k <= 24; ++k) {
            const double angle = k * 2.0 * M_PI / 24.0;
            const QPointF next(c.x() + box.width() / 2 * std::cos(angle), c.y() + box.height() / 2 * std::sin(angle));
            add(QRectF(previous, next), margin);
            previous = next;
        }
        return region;
    }
    default:
        break;
    }
    const qsizetype start = std::clamp<qsizetype>(from - 1, 0, count - 1);
    // The chunk grows with the stroke so that at most kMaxRegionChunks boxes are added: 1000
    // points give chunks of 21 and 48 boxes, while 100 pen points keep the minimum of 8 and give
    // 13.
    const qsizetype chunk = std::max<qsizetype>(stroke.tool == Tool::Laser ? 3 : 8,
                                                (count - start + kMaxRegionChunks - 1) / kMaxRegionChunks);
    for (qsizetype d = start; d < count; d += chunk) {
        // Each box also takes in a neighbouring point on either side, because the curve's control
        // points depend on them.
        const qsizetype first = std::max<qsizetype>(d - 1, 0);
        const qsizetype last = std::min<qsizetype>(d + chunk + 1, count - 1);
        QPointF p = g.map(stroke.points.at(first));
        double left = p.x(), right = p.x(), top = p.y(), bottom = p.y(), longest = 0;
        for (qsizetype i = first + 1; i <= last; ++i) {
            const QPointF q = g.map(stroke.points.at(i));
            left = std::min(left, q.x());
            right = std::max(right, q.x());
            top = std::min(top, q.y());
            bottom = std::max(bottom, q.y());
            longest = std::max(longest, std::hypot(q.x() - p.x(), q.y() - p.y()));
            p = q;
        }
        add(QRectF(QPointF(left, top), QPointF(right, bottom)), margin + (stroke.smoothing ? longest / 3.0 : 0.0));
    }
    return region;
}

LivePenCanvas::StrokeState LivePenCanvas::newState(const Stroke &stroke, qint64 now) const
{
    return StrokeState{stroke.revision, stroke.points.size(), strokeRegion(stroke, 0), stroke.opacityAt(now)};
}

bool LivePenCanvas::update(const Document &document, qint64 now)
{
    const QList<Stroke> &strokes = document.strokes();
    const QRect canvas(QPoint(0, 0), m_size);
    QRegion changed;
    if (m_needsRebuild || document.backgroundRevision() != m_backgroundRevision || m_buffers[0].size() != m_size) {
        rebuild(document, now);
        changed = QRegion(canvas);
    } else {
        // The committed strokes must still open the document with the same ids, order and
        // revisions. The first mismatch sends the layer to rebuildCommitted().
        qsizetype i = 0;
        while (i < m_committedIds.size() && i < strokes.size() && m_committedIds.at(i) == strokes.at(i).id
               && m_states.value(m_committedIds.at(i)).revision == strokes.at(i).revision)
            ++i;
        // This has to run before the states of vanished strokes are erased below, because
        // rebuildCommitted() reads their regions to know what to repaint.
        if (i < m_committedIds.size())
            addCapped(changed, rebuildCommitted(document, now), canvas);
        QSet<int> present;
        present.reserve(strokes.size());
        for (const Stroke &stroke : strokes)
            present.insert(stroke.id);
        // A stroke that has left the document leaves its last region to be repainted, and its
        // cached fade picture goes with it.
        for (auto it = m_states.begin(); it != m_states.end();) {
            if (present.contains(it.key())) {
                ++it;
                continue;
            }
            addCapped(changed, it->region, canvas);
            m_fadeImages.remove(it.key());
            it = m_states.erase(it);
        }
        for (qsizetype n = m_committedIds.size(); n < strokes.size(); ++n) {
            const Stroke &stroke = strokes.at(n);
            auto state = m_states.find(stroke.id);
            if (state == m_states.end()) {
                const StrokeState made = newState(stroke, now);
                addCapped(changed, made.region, canvas);
                m_states.insert(stroke.id, made);
                continue;
            }
            if (state->revision != stroke.revision) {
                if (isFreehandGrowth(stroke.tool) && stroke.points.size() > state->pointCount) {
                    // A new point also bends the segment before it, so the repaint starts a few
                    // points back. Growing from 10 to 14 points passes 7, and the first box then
                    // begins at index 5.
                    const QRegion grown = strokeRegion(stroke, int(std::max<qint64>(state->pointCount - 3, 0)));
                    addCapped(changed, grown, canvas);
                    state->region += grown;
                    // Adding tails breaks the region into ever more pieces, so past the limit it
                    // is built afresh from the whole stroke.
                    if (state->region.rectCount() > kMaxChangeRects)
                        state->region = strokeRegion(stroke, 0);
                } else if (!(isFreehandGrowth(stroke.tool) && stroke.points.size() == state->pointCount)) {
                    // The old region is needed as well as the new one: a shape dragged smaller
                    // must be wiped from where it was.
                    const QRegion whole = strokeRegion(stroke, 0);
                    addCapped(changed, state->region, canvas);
                    addCapped(changed, whole, canvas);
                    state->region = whole;
                }
                // A freehand stroke with a new revision but the same number of points reaches this
                // without adding to the changed region, as when it is merely marked finished.
                state->revision = stroke.revision;
                state->pointCount = stroke.points.size();
            }
            if (stroke.tool == Tool::Laser || stroke.fadeMs > 0) {
                // For a laser opacityAt() gives only 1 or 0 and can't show that the trail has
                // aged, so its region is repainted at each update. A fading stroke is repainted
                // only when its opacity has moved.
                const double opacity = stroke.opacityAt(now);
                if (stroke.tool == Tool::Laser || opacity != state->opacity)
                    addCapped(changed, state->region, canvas);
                state->opacity = opacity;
            }
        }
    }
    if (m_states.size() < m_states.capacity() / 4)
        m_states.squeeze();
    // No pixel changed, so the current picture stays. A stroke may still have become finished, so
    // the commit step runs here too.
    if (changed.isEmpty() && m_current >= 0) {
        commitFinished(document, now);
        m_dirty = QRegion();
        return false;
    }
    // Each buffer is painted only every other time, so both must remember the change. A change
    // rendered into buffer 1 now waits in m_pending[0] until buffer 0 has its next turn.
    addCapped(m_pending[0], changed, canvas);
    addCapped(m_pending[1], changed, canvas);
    const int m = m_current < 0 ? 0 : 1 - m_current;
    renderBuffer(m, document, now);
    m_current = m;
    // Needs m_current to name the buffer just rendered, because commitFinished() may copy from it.
    commitFinished(document, now);
    m_dirty = QRegion();
    for (const QRect &rect : splitRegion(changed, kDirtyRects))
        m_dirty += rect;
    return true;
}

// Starts again from the background: stretches it to the output size, repaints the committed layer
// and drops the stored states and fade pictures.
void LivePenCanvas::rebuild(const Document &document, qint64 now)
{
    if (document.background().isNull()) {
        m_background = QImage();
        ensureImage(m_committed, m_size);
        m_committed.fill(Qt::transparent);
    } else {
        QImage picture = document.background();
        if (picture.size() != m_size)
            picture = picture.scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_background = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        m_committed = m_background.copy();
    }
    m_backgroundRevision = document.backgroundRevision();
    m_committedIds.clear();
    m_states.clear();
    m_fadeImages.clear();
    const Geometry g = geometry();
    {
        QPainter painter(&m_committed);
        for (const Stroke &stroke : document.strokes()) {
            m_states.insert(stroke.id, newState(stroke, now));
            // The counts match only while all earlier strokes have been committed. If the second
            // of three strokes is live, the third sees 3 states against 1 + 1 and stays out of the
            // layer.
            if (m_states.size() == m_committedIds.size() + 1 && committable(stroke)) {
                paintStroke(painter, stroke, g, now);
                m_committedIds.append(stroke.id);
            }
        }
    }
    for (QImage &buffer : m_buffers)
        ensureImage(buffer, m_size);
    // The buffers may hold old or undefined pixels, so each owes a repaint of the whole canvas.
    m_pending[0] = m_pending[1] = QRegion(QRect(QPoint(0, 0), m_size));
    m_needsRebuild = false;
}

// Takes the run of committable strokes at the front of the document as the new layer and repaints
// only where strokes have left or joined it. Returns that region so that update() can pass it on
// to the buffers.
QRegion LivePenCanvas::rebuildCommitted(const Document &document, qint64 now)
{
    const QList<Stroke> &strokes = document.strokes();
    const QRect canvas(QPoint(0, 0), m_size);
    QList<int> newIds;
    qsizetype run = 0;
    while (run < strokes.size() && committable(strokes.at(run)))
        newIds.append(strokes.at(run++).id);
    const QSet<int> oldSet(m_committedIds.cbegin(), m_committedIds.cend());
    const QSet<int> newSet(newIds.cbegin(), newIds.cend());
    QRegion region;
    // A stroke that left the run, whether deleted or no longer committable, has to be removed from
    // the layer's pixels.
    for (int id : std::as_const(m_committedIds)) {
        if (!newSet.contains(id))
            addCapped(region, m_states.value(id).region, canvas, kMaxRepaintRects);
    }
    for (qsizetype i = 0; i < run; ++i) {
        const Stroke &stroke = strokes.at(i);
        if (oldSet.contains(stroke.id))
            continue;
        if (!m_states.contains(stroke.id))
            m_states.insert(stroke.id, newState(stroke, now));
        addCapped(region, m_states.value(stroke.id).region, canvas, kMaxRepaintRects);
    }
    const Geometry g = geometry();
    QPainter painter(&m_committed);
    // A change over the whole canvas is one pass without clipping: each stroke is drawn once.
    const QList<QRect> rects = isWhole(region, canvas) ? QList<QRect>{canvas} : splitRegion(region, kRepaintRects);
    for (const QRect &rect : rects) {
        painter.setClipRect(rect);
        // Source mode replaces the pixels, transparent ones included. Blending a transparent fill
        // over them would leave the old strokes in place.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (m_background.isNull())
            painter.fillRect(rect, Qt::transparent);
        else
            painter.drawImage(rect, m_background, rect);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const bool clipped = rect != canvas;
        // The whole run is visited in document order, because a stroke that didn't change may lie
        // above or below one that did.
        for (qsizetype i = 0; i < run; ++i) {
            const Stroke &stroke = strokes.at(i);
            if (clipped && !m_states.value(stroke.id).region.intersects(rect))
                continue;
            paintStroke(painter, stroke, g, now, clipped ? QRectF(rect) : QRectF());
        }
    }
    m_committedIds = newIds;
    return region;
}

// Brings one buffer up to date over its backlog: copies the committed layer into each rectangle,
// then paints the strokes after the committed run on top in document order.
void LivePenCanvas::renderBuffer(int m, const Document &document, qint64 now)
{
    const QRegion region = m_pending[m];
    m_pending[m] = QRegion();
    if (region.isEmpty())
        return;
    const QList<Stroke> &strokes = document.strokes();
    const Geometry g = geometry();
    const QRect canvas(QPoint(0, 0), m_size);
    QPainter painter(&m_buffers[m]);
    const QList<QRect> rects = isWhole(region, canvas) ? QList<QRect>{canvas} : splitRegion(region, kPaintRects);
    for (const QRect &rect : rects) {
        painter.setClipRect(rect);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(rect, m_committed, rect);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (qsizetype n = m_committedIds.size(); n < strokes.size(); ++n) {
            const Stroke &stroke = strokes.at(n);
            // The bounding box is a cheap test that can let through a stroke with nothing in this
            // rectangle; the clip then limits the painting.
            if (const auto state = m_states.constFind(stroke.id);
                state != m_states.constEnd() && !state->region.boundingRect().intersects(rect))
                continue;
            const double opacity = stroke.opacityAt(now);
            // A partly faded stroke is drawn as one finished picture, so a single opacity applies
            // to it as a whole and the stroke isn't painted anew for each step of the fade.
            if (stroke.tool != Tool::Laser && stroke.fadeMs > 0 && opacity > 0 && opacity < 1) {
                const FadeImage &faded = fadeImage(stroke);
                if (!faded.image.isNull() && faded.rect.intersects(rect)) {
                    painter.setOpacity(opacity);
                    painter.drawImage(faded.rect.topLeft(), faded.image);
                    painter.setOpacity(1);
                }
                continue;
            }
            paintStroke(painter, stroke, g, now, QRectF(rect));
        }
    }
}

// The picture is made once per stroke revision and reused at each opacity. The reference points
// into m_fadeImages, so it must be used before the next call, which may insert into the hash.
const LivePenCanvas::FadeImage &LivePenCanvas::fadeImage(const Stroke &stroke)
{
    auto found = m_fadeImages.find(stroke.id);
    if (found != m_fadeImages.end() && found->revision == stroke.revision)
        return *found;
    FadeImage made;
    made.revision = stroke.revision;
    const Geometry g = geometry();
    made.rect = stroke.bounds(g, 0).toAlignedRect().intersected(QRect(QPoint(0, 0), m_size));
    if (!made.rect.isEmpty()) {
        made.image = QImage(made.rect.size(), QImage::Format_ARGB32_Premultiplied);
        made.image.fill(Qt::transparent);
        QPainter painter(&made.image);
        // Shifts output coordinates so that the top left of the stroke's clipped bounds lands on
        // pixel (0, 0) of the small picture.
        painter.translate(-made.rect.topLeft());
        Stroke held = stroke;
        // Without a fade time opacityAt() returns 1 for this stroke at any clock value, so the
        // time of 0 passed below doesn't matter.
        held.fadeMs = 0;
        paintStroke(painter, held, g, 0);
    }
    return *m_fadeImages.insert(stroke.id, made);
}

// Moves the strokes that directly follow the committed run into the layer. The first one that
// isn't committable ends the search, so a finished stroke above a live one waits for it.
void LivePenCanvas::commitFinished(const Document &document, qint64 now)
{
    const QList<Stroke> &strokes = document.strokes();
    const qsizetype begin = m_committedIds.size();
    qsizetype end = begin;
    while (end < strokes.size() && committable(strokes.at(end)))
        ++end;
    if (end == begin)
        return;
    const QRect canvas(QPoint(0, 0), m_size);
    QRegion region;
    for (qsizetype index = begin; index < end; ++index) {
        const Stroke &stroke = strokes.at(index);
        const auto state = m_states.constFind(stroke.id);
        addCapped(region, state != m_states.constEnd() ? state->region : strokeRegion(stroke, 0), canvas);
    }
    // The picture just rendered is the committed layer with these strokes on top, unless a later
    // (live) stroke lies over them too.
    bool copy = m_current >= 0 && m_pending[m_current].isEmpty();
    for (qsizetype n = end; copy && n < strokes.size(); ++n)
        copy = !m_states.value(strokes.at(n).id).region.intersects(region);
    QPainter painter(&m_committed);
    if (copy) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect &rect : splitRegion(region, kPaintRects))
            painter.drawImage(rect, m_buffers[m_current], rect);
    } else {
        const Geometry g = geometry();
        // The layer already holds the strokes before begin, so painting the new ones in order on
        // top keeps the layering.
        for (qsizetype index = begin; index < end; ++index)
            paintStroke(painter, strokes.at(index), g, now);
    }
    // From here on renderBuffer() skips these strokes. Their states stay in m_states, since
    // update() still compares their revisions and rebuildCommitted() needs their regions.
    for (qsizetype index = begin; index < end; ++index)
        m_committedIds.append(strokes.at(index).id);
}

} // namespace kelm::livepen
