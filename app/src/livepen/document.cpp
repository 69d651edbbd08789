/*
 * Keeps a drawing's strokes from first point to removal, with erasing, undo and timed
 * disappearance. A begin call hands out an id that later extend and end calls use, either for a
 * growing stroke or for an eraser gesture that removes strokes as it moves. Ending records an undo
 * step, and undo and redo move such steps between two stacks while putting strokes back or taking
 * them out. The point count and the eraser's grid mirror the stroke list, so each insertion or
 * removal has to update them too. The grid is built when first needed and dropped when the aspect
 * ratio changes.
 */
#include "livepen/document.h"

#include <QLineF>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace kelm::livepen {
namespace {

// 24 hours: points added later in a stroke all get this offset.
constexpr int kMaxOffsetMs = 86'400'000;
const QColor kFirstPaletteColour(0xFF, 0x3B, 0x47);

// Lets a stroke run half a canvas past each edge. eraserArea covers this same range, so the two
// must change together.
QPointF clampedPoint(QPointF point)
{
    return QPointF(std::clamp(point.x(), -0.5, 1.5), std::clamp(point.y(), -0.5, 1.5));
}

// The finite test comes first because std::clamp would pass NaN through. NaN and infinity become
// 6, while 100 becomes 64.
double clampedWidth(double width)
{
    return std::isfinite(width) ? std::clamp(width, 1.0, 64.0) : 6.0;
}

float storedPressure(double pressure)
{
    return pressure >= 0 ? float(std::min(pressure, 1.0)) : -1.0f; // NaN fails the test too
}

// The time offset takes part, so a shape's end held still but reported a millisecond later counts
// as a new point.
bool samePoint(const Point &a, const Point &b)
{
    return a.x == b.x && a.y == b.y && a.pressure == b.pressure && a.offsetMs == b.offsetMs;
}

// Both the newest point and the end of the stroke must be 900 ms old. With the last point at 1000
// and the end at 1500, the laser goes at 2400.
bool laserSpent(const Stroke &stroke, qint64 now)
{
    if (!stroke.finished)
        return false;
    if (stroke.points.isEmpty())
        return true;
    return now - (stroke.startMs + stroke.points.constLast().offsetMs) >= kLaserLifeMs
           && now - stroke.endMs >= kLaserLifeMs;
}

qsizetype countedPoints(const Stroke &stroke)
{
    return stroke.tool == Tool::Laser ? 0 : stroke.points.size();
}

// Unfinished strokes stay out of the grid since their points still change; endStroke adds them
// once they are final.
bool erasable(const Stroke &stroke)
{
    return stroke.tool != Tool::Laser && stroke.finished && !stroke.points.isEmpty();
}

qsizetype stepPoints(const UndoStep &step)
{
    qsizetype points = 0;
    for (const UndoItem &item : step.items)
        points += item.stroke.points.size();
    return points;
}

// Puts both axes on one scale, so that distances mean the same in each direction. At 16:9 the
// point (0.5, 0.5) becomes (960, 540).
QPointF toPixels(QPointF point, double aspect)
{
    return QPointF(point.x() * aspect * 1080.0, point.y() * 1080.0);
}

// What the eraser measures against: the ellipse as 33 points, the rectangle's corners, else
// the points themselves.
QList<QPointF> outlineOf(const Stroke &stroke, double aspect)
{
    QList<QPointF> outline;
    const QPointF a = toPixels(QPointF(stroke.points.constFirst().x, stroke.points.constFirst().y), aspect);
    const QPointF b = toPixels(QPointF(stroke.points.constLast().x, stroke.points.constLast().y), aspect);
    // A shape may be dragged up or to the left, which would give a negative width or height
    // without normalized().
    const QRectF box = QRectF(a, b).normalized();
    if (stroke.tool == Tool::Ellipse) {
        outline.reserve(33);
        // 32 steps give 33 points: the last repeats the first and closes the outline, as the
        // second topLeft does for the rectangle.
        for (int j = 0; j <= 32; ++j) {
            const double angle = j * 2.0 * M_PI / 32.0;
            outline << QPointF(box.center().x() + box.width() / 2 * std::cos(angle),
                               box.center().y() + box.height() / 2 * std::sin(angle));
        }
    } else if (stroke.tool == Tool::Rectangle) {
        outline << box.topLeft() << box.topRight() << box.bottomRight() << box.bottomLeft() << box.topLeft();
    } else {
        outline.reserve(stroke.points.size());
        for (const Point &p : stroke.points)
            outline << toPixels(QPointF(p.x, p.y), aspect);
    }
    return outline;
}

// How far from its outline the eraser touches a stroke, before the eraser's own radius.
double eraseExtent(const Stroke &stroke)
{
    // The 1.5 is the largest value of pressureFactor (0.25 + 1.25). A highlighter of width 20
    // reaches 30 px, a pressure pen of the same width 15 px.
    return stroke.width * 0.5 * (stroke.tool == Tool::Highlighter ? 3.0 : 1.0) * (stroke.pressure ? 1.5 : 1.0);
}

// Every eraser position of a drawing of this aspect, grown by the widest reach there can be.
QRectF eraserArea(double aspect)
{
    const double width = aspect * 1080.0;
    // The widest extent, 64 * 0.5 * 3 * 1.5 = 144, and the largest eraser radius, 1.25 * 64 = 80,
    // add up to 224, within the margin of 256.
    return QRectF(QPointF(-0.5 * width, -540.0), QPointF(1.5 * width, 1620.0)).adjusted(-256, -256, 256, 256);
}

const QString kDrawingFull = QStringLiteral("The drawing is full.");

} // namespace

// Projects p onto the segment and holds the foot between its ends. For the segment (0,0)-(10,0), p
// = (13,4) gives t = 1.3, held at 1, and a distance of 5. A zero-length segment uses t = 0, so the
// result is the distance to s.
double pointSegmentDistance(const QPointF &p, const QPointF &s, const QPointF &e)
{
    const QPointF d = e - s;
    const double length2 = QPointF::dotProduct(d, d);
    double t = length2 > 0 ? QPointF::dotProduct(p - s, d) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF q = s + t * d;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

double segmentDistance(const QPointF &a0, const QPointF &a1, const QPointF &b0, const QPointF &b1)
{
    QPointF crossing;
    if (QLineF(a0, a1).intersects(QLineF(b0, b1), &crossing) == QLineF::BoundedIntersection)
        return 0.0;
    // When two segments do not cross, the shortest distance between them starts at one of the four
    // end points, so these four tests are enough. Overlapping segments on one line come out as 0
    // here too.
    return std::min({pointSegmentDistance(a0, b0, b1), pointSegmentDistance(a1, b0, b1),
                     pointSegmentDistance(b0, a0, a1), pointSegmentDistance(b1, a0, a1)});
}

// Goes through the setter, so an unusable ratio leaves the default of 16:9.
Document::Document(double aspectRatio)
{
    setAspectRatio(aspectRatio);
}

void Document::setAspectRatio(double ratio)
{
    if (!std::isfinite(ratio) || ratio <= 0.05 || ratio >= 20.0 || ratio == m_aspect)
        return;
    m_aspect = ratio;
    // Grid coordinates depend on the aspect. Without this reset, switching the ratio and back
    // would make a grid that missed strokes in between look current.
    m_indexAspect = 0;
}

// Rebuilds the grid only when it was built for another aspect. The mark 0 never equals a real
// ratio, as the setter demands more than 0.05, so it always forces a rebuild.
const StrokeIndex &Document::eraserIndex()
{
    if (m_indexAspect != m_aspect) {
        m_index.reset(eraserArea(m_aspect));
        m_indexAspect = m_aspect;
        for (const Stroke &stroke : std::as_const(m_strokes))
            indexStroke(stroke);
    }
    return m_index;
}

void Document::indexStroke(const Stroke &stroke)
{
    // An outdated grid is left alone: the next eraserIndex() rebuilds it from the list, this
    // stroke included.
    if (m_indexAspect == m_aspect && erasable(stroke))
        m_index.add(stroke.id, outlineOf(stroke, m_aspect), eraseExtent(stroke), stroke.tool == Tool::Arrow);
}

void Document::strokeAdded(const Stroke &stroke)
{
    m_pointCount += countedPoints(stroke);
    indexStroke(stroke);
}

// Call this before taking the stroke out of m_strokes: callers pass a reference into that list,
// which removeAt would invalidate.
void Document::strokeRemoved(const Stroke &stroke)
{
    m_pointCount -= countedPoints(stroke);
    if (m_indexAspect == m_aspect)
        m_index.remove(stroke.id);
}

// Mirrors the refusals of beginStroke and extendStroke. A shape never gets a text, because
// extending it replaces its end point instead of adding one. Unknown ids and eraser gestures give
// an empty text.
QString Document::limitText(int id) const
{
    if (id == 0)
        return strokeCount() >= kMaxStrokes || m_pointCount >= kMaxDrawingPoints ? kDrawingFull : QString();
    const int index = findStroke(id);
    if (index < 0)
        return QString();
    const Stroke &stroke = m_strokes.at(index);
    if (!isShapeTool(stroke.tool) && stroke.points.size() >= kMaxPoints)
        return QStringLiteral("A stroke holds at most %1 points.").arg(kMaxPoints);
    if (stroke.tool != Tool::Laser && !isShapeTool(stroke.tool) && m_pointCount >= kMaxDrawingPoints)
        return kDrawingFull;
    return QString();
}

// The result is a place in the list, valid until a stroke is inserted or removed; ids are what may
// be kept.
int Document::findStroke(int id) const
{
    for (qsizetype i = 0; i < m_strokes.size(); ++i) {
        if (m_strokes.at(i).id == id)
            return int(i);
    }
    return -1;
}

int Document::beginStroke(const Settings &settings, QPointF point, double pressure, qint64 now,
                          const QString &sourceTag)
{
    point = clampedPoint(point);
    if (settings.tool == Tool::Eraser) {
        const int id = m_nextId++;
        EraseGesture gesture;
        gesture.lastPoint = point;
        gesture.radius = 1.25 * clampedWidth(settings.width);
        // lastPoint already equals point, so this tests a zero-length path: a tap erases without
        // any movement.
        eraseAlong(gesture, point);
        m_gestures.insert(id, gesture);
        return id;
    }
    // A shape takes two points at once, so at 199,999 points a pen stroke may still begin but a
    // shape may not. Lasers are exempt from both bounds.
    if (settings.tool != Tool::Laser
        && (strokeCount() >= kMaxStrokes || m_pointCount + (isShapeTool(settings.tool) ? 2 : 1) > kMaxDrawingPoints))
        return 0;
    Stroke stroke;
    stroke.id = m_nextId++;
    // A tool number outside the known range draws as a pen.
    stroke.tool = settings.tool >= Tool::Pen && settings.tool <= Tool::Laser ? settings.tool : Tool::Pen;
    stroke.colour = settings.colour.isValid() ? settings.colour : kFirstPaletteColour;
    stroke.width = float(clampedWidth(settings.width));
    stroke.pressure = settings.pressure && stroke.tool == Tool::Pen && pressure >= 0;
    stroke.smoothing = settings.smoothing;
    stroke.startMs = now;
    // settings.fade is in seconds: 5 gives 5000 ms, values over 600 are held at 600,000 ms, and
    // below 1 the stroke stays. Lasers expire by their own rule.
    stroke.fadeMs = stroke.tool == Tool::Laser || settings.fade < 1 ? 0 : std::min(settings.fade, 600) * 1000;
    stroke.sourceTag = sourceTag;
    const Point first{float(point.x()), float(point.y()), storedPressure(pressure), 0};
    stroke.points = {first};
    // Start and end exist from the beginning, so extendStroke can simply overwrite the last point.
    if (isShapeTool(stroke.tool))
        stroke.points.append(first);
    m_strokes.append(stroke);
    // Counts the points directly instead of through strokeAdded, as an unfinished stroke does not
    // belong in the grid yet.
    m_pointCount += countedPoints(stroke);
    ++m_revision;
    return stroke.id;
}

// False means a limit was hit and nothing else: an unknown or finished id, or a movement too small
// to keep, still returns true.
bool Document::extendStroke(int id, QPointF point, double pressure, qint64 now)
{
    point = clampedPoint(point);
    if (auto gesture = m_gestures.find(id); gesture != m_gestures.end()) {
        eraseAlong(*gesture, point);
        gesture->lastPoint = point;
        return true;
    }
    const int index = findStroke(id);
    if (index < 0 || m_strokes.at(index).finished)
        return true;
    Stroke &stroke = m_strokes[index];
    // A clock that reads earlier than the start gives offset 0 instead of a negative one.
    const Point next{float(point.x()), float(point.y()), storedPressure(pressure),
                     int(std::clamp<qint64>(now - stroke.startMs, 0, kMaxOffsetMs))};
    if (isShapeTool(stroke.tool)) {
        if (samePoint(stroke.points.constLast(), next))
            return true;
        stroke.points.last() = next;
    } else {
        const Point &last = stroke.points.constLast();
        // Compares with the last point kept, so slow movement adds up until it reaches half a
        // pixel. At 16:9 a step of 0.0002 across is 0.384 px and is dropped; 0.0003 is 0.576 px
        // and is kept.
        const double d = std::hypot((next.x - last.x) * m_aspect * 1080.0, (next.y - last.y) * 1080.0);
        if (d < 0.5)
            return true;
        const bool counted = stroke.tool != Tool::Laser;
        if (stroke.points.size() >= kMaxPoints || (counted && m_pointCount >= kMaxDrawingPoints))
            return false;
        stroke.points.append(next);
        if (counted)
            ++m_pointCount;
    }
    ++stroke.revision;
    ++m_revision;
    return true;
}

void Document::endStroke(int id, qint64 now)
{
    if (auto gesture = m_gestures.find(id); gesture != m_gestures.end()) {
        // A gesture that hit nothing adds no step, and so leaves the redo stack intact.
        if (!gesture->removed.isEmpty())
            pushUndo(UndoStep{UndoStep::Erase, gesture->removed});
        m_gestures.erase(gesture);
        ++m_revision;
        return;
    }
    const int index = findStroke(id);
    if (index < 0 || m_strokes.at(index).finished)
        return;
    Stroke &stroke = m_strokes[index];
    // Both fields must be set before the next steps: indexStroke skips unfinished strokes, and the
    // undo item stores a copy of the stroke as it is now.
    stroke.finished = true;
    stroke.endMs = now;
    ++stroke.revision;
    indexStroke(stroke);
    if (stroke.tool != Tool::Laser)
        pushUndo(UndoStep{UndoStep::Add, {UndoItem{index, stroke}}});
    ++m_revision;
}

void Document::endAllStrokes(qint64 now)
{
    // The ids are collected first because endStroke changes m_gestures. QHash has no fixed order,
    // so sorting makes the undo steps of several gestures come out in id order.
    QList<int> ids = m_gestures.keys();
    std::sort(ids.begin(), ids.end());
    for (const Stroke &stroke : std::as_const(m_strokes)) {
        if (!stroke.finished)
            ids.append(stroke.id);
    }
    for (int id : std::as_const(ids))
        endStroke(id, now);
}

int Document::addStroke(const Settings &settings, const QList<Point> &points, qint64 now)
{
    if (points.isEmpty() || settings.tool == Tool::Eraser || settings.tool == Tool::Laser)
        return 0;
    // The whole stroke or nothing: never a stroke cut short by the drawing's bound.
    const qsizetype kept = isShapeTool(settings.tool) ? 2 : std::min<qsizetype>(points.size(), kMaxPoints);
    if (m_pointCount + kept > kMaxDrawingPoints)
        return 0;
    const Point &first = points.constFirst();
    const int id = beginStroke(settings, QPointF(first.x, first.y), first.pressure, now);
    if (id == 0)
        return 0;
    // Each point gets the same time, so all offsets are 0. For a shape the last point given
    // becomes its end; freehand points past kMaxPoints are left out.
    for (qsizetype i = 1; i < points.size(); ++i)
        extendStroke(id, QPointF(points.at(i).x, points.at(i).y), points.at(i).pressure, now);
    endStroke(id, now);
    return id;
}

// Removes what the eraser touches between the gesture's last point and this one. The caller moves
// lastPoint afterwards; doing it earlier would leave gaps in a fast sweep.
void Document::eraseAlong(EraseGesture &gesture, QPointF point)
{
    eraserIndex();
    const QSet<int> hit = m_index.hits(pixels(gesture.lastPoint), pixels(point), gesture.radius);
    if (hit.isEmpty())
        return;
    // Going backwards keeps the places still to be visited valid. Each recorded index is the
    // stroke's place at the moment of its removal, which undo relies on.
    for (qsizetype n = m_strokes.size() - 1; n >= 0; --n) {
        const Stroke &stroke = m_strokes.at(n);
        if (!hit.contains(stroke.id))
            continue;
        gesture.removed.append(UndoItem{int(n), stroke});
        strokeRemoved(stroke);
        m_strokes.removeAt(n);
        ++m_revision;
    }
}

void Document::pushUndo(UndoStep step)
{
    m_undo.append(std::move(step));
    // A new action ends the redo line, so only undo steps count towards the bounds below.
    m_redo.clear();
    countHistory();
    // Drops the oldest steps first. A single step holding more than kMaxHistoryPoints would drop
    // itself as well.
    while (!m_undo.isEmpty() && (m_undo.size() > kMaxUndoSteps || m_historyPoints > kMaxHistoryPoints)) {
        m_historyPoints -= stepPoints(m_undo.constFirst());
        m_undo.removeFirst();
    }
}

void Document::countHistory()
{
    m_historyPoints = 0;
    for (const QList<UndoStep> *stack : {&m_undo, &m_redo}) {
        for (const UndoStep &step : *stack)
            m_historyPoints += stepPoints(step);
    }
}

// Strokes still being drawn and lasers stay. If nothing else is there, it returns false and leaves
// the history untouched.
bool Document::clear()
{
    QList<UndoItem> removed;
    for (qsizetype n = m_strokes.size() - 1; n >= 0; --n) {
        const Stroke &stroke = m_strokes.at(n);
        if (!stroke.finished || stroke.tool == Tool::Laser)
            continue;
        removed.append(UndoItem{int(n), stroke});
        // No strokeRemoved here: the whole grid is reset below, so removing ids one by one would
        // be wasted work.
        m_pointCount -= countedPoints(stroke);
        m_strokes.removeAt(n);
    }
    if (removed.isEmpty())
        return false;
    // Nothing erasable is left: the grid's memory goes with the strokes.
    m_index.reset(QRectF());
    m_indexAspect = 0;
    m_strokes.squeeze();
    pushUndo(UndoStep{UndoStep::Clear, removed});
    ++m_revision;
    return true;
}

bool Document::undo()
{
    while (!m_undo.isEmpty()) {
        UndoStep step = m_undo.takeLast();
        if (step.kind == UndoStep::Add) {
            const int index = step.items.isEmpty() ? -1 : findStroke(step.items.constFirst().stroke.id);
            // The stroke is already gone, so this step is discarded and the next older one tried:
            // one call makes one change or returns false.
            if (index < 0)
                continue;
            // Stores the stroke and its place as they are now, so redo puts it back where it last
            // stood.
            step.items.first() = UndoItem{index, m_strokes.at(index)};
            strokeRemoved(m_strokes.at(index));
            m_strokes.removeAt(index);
        } else {
            if (step.items.isEmpty())
                continue;
            // Inserts in the reverse of the removal order, which makes each index right again. If
            // C (2) and then A (0) were removed from A B C, A goes back at 0 first and C then
            // lands at 2.
            for (qsizetype i = step.items.size() - 1; i >= 0; --i) {
                const UndoItem &item = step.items.at(i);
                m_strokes.insert(std::clamp<qsizetype>(item.index, 0, m_strokes.size()), item.stroke);
                strokeAdded(item.stroke);
            }
        }
        m_redo.append(std::move(step));
        countHistory();
        ++m_revision;
        return true;
    }
    // Steps discarded in the loop may have held points, so the sum is taken again even when
    // nothing was undone.
    countHistory();
    return false;
}

bool Document::redo()
{
    while (!m_redo.isEmpty()) {
        UndoStep step = m_redo.takeLast();
        if (step.kind == UndoStep::Add) {
            if (step.items.isEmpty() || findStroke(step.items.constFirst().stroke.id) >= 0)
                continue;
            const UndoItem &item = step.items.constFirst();
            m_strokes.insert(std::clamp<qsizetype>(item.index, 0, m_strokes.size()), item.stroke);
            strokeAdded(item.stroke);
        } else {
            bool removed = false;
            for (const UndoItem &item : std::as_const(step.items)) {
                // Looks strokes up by id, since places may have shifted; those no longer present
                // are skipped, and a step that removes none is discarded.
                const int index = findStroke(item.stroke.id);
                if (index >= 0) {
                    strokeRemoved(m_strokes.at(index));
                    m_strokes.removeAt(index);
                    removed = true;
                }
            }
            if (!removed)
                continue;
        }
        m_undo.append(std::move(step));
        countHistory();
        ++m_revision;
        return true;
    }
    countHistory();
    return false;
}

bool Document::expire(qint64 now)
{
    bool changed = false;
    bool historyChanged = false;
    for (qsizetype n = m_strokes.size() - 1; n >= 0; --n) {
        Stroke &stroke = m_strokes[n];
        if (stroke.tool == Tool::Laser) {
            if (laserSpent(stroke, now)) {
                m_strokes.removeAt(n);
                changed = true;
                continue;
            }
            qsizetype k = 0;
            // Drops a point only when the one after it is also past its life, so the segment
            // leading to the first living point stays whole. With offsets 0, 100, 200, 300 from
            // start 0 at time 1050, only the first goes. At least two points remain.
            while (k + 2 < stroke.points.size()
                   && now - stroke.startMs - stroke.points.at(k + 1).offsetMs > kLaserLifeMs)
                ++k;
            if (k > 0) {
                stroke.points.remove(0, k);
                ++stroke.revision;
                changed = true;
            }
            continue;
        }
        // Ended at 10,000 with fadeMs 5000, a stroke is removed at 15,500, when its fade-out is
        // complete.
        if (stroke.fadeMs > 0 && stroke.finished && stroke.endMs >= 0
            && now >= stroke.endMs + stroke.fadeMs + kFadeOutMs) {
            const int id = stroke.id;
            const auto addsThis = [id](const UndoStep &step) {
                return step.kind == UndoStep::Add && !step.items.isEmpty() && step.items.constFirst().stroke.id == id;
            };
            // The steps that drew this stroke go with it; otherwise undo would offer steps with
            // nothing left to take back.
            m_undo.removeIf(addsThis);
            m_redo.removeIf(addsThis);
            strokeRemoved(stroke);
            m_strokes.removeAt(n);
            changed = true;
            historyChanged = true;
        }
    }
    if (historyChanged)
        countHistory();
    if (changed)
        ++m_revision;
    return changed;
}

// A fading stroke counts from the start of its fade-out, not while it is held, so the answer can
// turn from false to true with time alone.
bool Document::isAnimating(qint64 now) const
{
    return std::any_of(m_strokes.cbegin(), m_strokes.cend(), [now](const Stroke &stroke) {
        return stroke.tool == Tool::Laser
               || (stroke.finished && stroke.fadeMs > 0 && now >= stroke.endMs + stroke.fadeMs);
    });
}

int Document::strokeCount() const
{
    return int(std::count_if(m_strokes.cbegin(), m_strokes.cend(),
                             [](const Stroke &stroke) { return stroke.tool != Tool::Laser; }));
}

int Document::activeStrokeCount() const
{
    return int(std::count_if(m_strokes.cbegin(), m_strokes.cend(), [](const Stroke &stroke) { return !stroke.finished; })
               + m_gestures.size());
}

void Document::setBackground(const QImage &image)
{
    // Going from live to live is no change. Setting a picture again does count as one, even if it
    // is the same.
    if (image.isNull() && m_background.isNull())
        return;
    // The separate revision tells a changed picture apart from changed strokes.
    m_background = image;
    ++m_backgroundRevision;
    ++m_revision;
}

} // namespace kelm::livepen
