#include "livepen/document.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

namespace kelm::livepen {
namespace {

constexpr int kMaxOffsetMs = 86'400'000;
const QColor kFirstPaletteColour(0xFF, 0x3B, 0x47);

QPointF clampedPoint(QPointF point)
{
    return QPointF(std::clamp(point.x(), -0.5, 1.5), std::clamp(point.y(), -0.5, 1.5));
}

double clampedWidth(double width)
{
    return std::isfinite(width) ? std::clamp(width, 1.0, 64.0) : 6.0;
}

float storedPressure(double pressure)
{
    return pressure >= 0 ? float(std::min(pressure, 1.0)) : -1.0f; // NaN fails the test too
}

bool samePoint(const Point &a, const Point &b)
{
    return a.x == b.x && a.y == b.y && a.pressure == b.pressure && a.offsetMs == b.offsetMs;
}

double pointSegmentDistance(const QPointF &p, const QPointF &s, const QPointF &e)
{
    const QPointF d = e - s;
    const double length2 = QPointF::dotProduct(d, d);
    double t = length2 > 0 ? QPointF::dotProduct(p - s, d) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF q = s + t * d;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

bool laserSpent(const Stroke &stroke, qint64 now)
{
    if (!stroke.finished)
        return false;
    if (stroke.points.isEmpty())
        return true;
    return now - (stroke.startMs + stroke.points.constLast().offsetMs) >= kLaserLifeMs
           && now - stroke.endMs >= kLaserLifeMs;
}

} // namespace

double segmentDistance(const QPointF &a0, const QPointF &a1, const QPointF &b0, const QPointF &b1)
{
    QPointF crossing;
    if (QLineF(a0, a1).intersects(QLineF(b0, b1), &crossing) == QLineF::BoundedIntersection)
        return 0.0;
    return std::min({pointSegmentDistance(a0, b0, b1), pointSegmentDistance(a1, b0, b1),
                     pointSegmentDistance(b0, a0, a1), pointSegmentDistance(b1, a0, a1)});
}

Document::Document(double aspectRatio)
{
    setAspectRatio(aspectRatio);
}

void Document::setAspectRatio(double ratio)
{
    if (std::isfinite(ratio) && ratio > 0.05 && ratio < 20.0)
        m_aspect = ratio;
}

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
        eraseAlong(gesture, point);
        m_gestures.insert(id, gesture);
        return id;
    }
    if (settings.tool != Tool::Laser && strokeCount() >= kMaxStrokes)
        return 0;
    Stroke stroke;
    stroke.id = m_nextId++;
    stroke.tool = settings.tool >= Tool::Pen && settings.tool <= Tool::Laser ? settings.tool : Tool::Pen;
    stroke.colour = settings.colour.isValid() ? settings.colour : kFirstPaletteColour;
    stroke.width = float(clampedWidth(settings.width));
    stroke.pressure = settings.pressure && stroke.tool == Tool::Pen && pressure >= 0;
    stroke.smoothing = settings.smoothing;
    stroke.startMs = now;
    stroke.fadeMs = stroke.tool == Tool::Laser || settings.fade < 1 ? 0 : std::min(settings.fade, 600) * 1000;
    stroke.sourceTag = sourceTag;
    const Point first{float(point.x()), float(point.y()), storedPressure(pressure), 0};
    stroke.points = {first};
    if (isShapeTool(stroke.tool))
        stroke.points.append(first);
    m_strokes.append(stroke);
    ++m_revision;
    return stroke.id;
}

void Document::extendStroke(int id, QPointF point, double pressure, qint64 now)
{
    point = clampedPoint(point);
    if (auto gesture = m_gestures.find(id); gesture != m_gestures.end()) {
        eraseAlong(*gesture, point);
        gesture->lastPoint = point;
        return;
    }
    const int index = findStroke(id);
    if (index < 0 || m_strokes.at(index).finished)
        return;
    Stroke &stroke = m_strokes[index];
    const Point next{float(point.x()), float(point.y()), storedPressure(pressure),
                     int(std::clamp<qint64>(now - stroke.startMs, 0, kMaxOffsetMs))};
    if (isShapeTool(stroke.tool)) {
        if (samePoint(stroke.points.constLast(), next))
            return;
        stroke.points.last() = next;
    } else {
        const Point &last = stroke.points.constLast();
        const double d = std::hypot((next.x - last.x) * m_aspect * 1080.0, (next.y - last.y) * 1080.0);
        if (d < 0.5 || stroke.points.size() >= kMaxPoints)
            return;
        stroke.points.append(next);
    }
    ++stroke.revision;
    ++m_revision;
}

void Document::endStroke(int id, qint64 now)
{
    if (auto gesture = m_gestures.find(id); gesture != m_gestures.end()) {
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
    stroke.finished = true;
    stroke.endMs = now;
    ++stroke.revision;
    if (stroke.tool != Tool::Laser)
        pushUndo(UndoStep{UndoStep::Add, {UndoItem{index, stroke}}});
    ++m_revision;
}

void Document::endAllStrokes(qint64 now)
{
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
    const Point &first = points.constFirst();
    const int id = beginStroke(settings, QPointF(first.x, first.y), first.pressure, now);
    if (id == 0)
        return 0;
    for (qsizetype i = 1; i < points.size(); ++i)
        extendStroke(id, QPointF(points.at(i).x, points.at(i).y), points.at(i).pressure, now);
    endStroke(id, now);
    return id;
}

void Document::eraseAlong(EraseGesture &gesture, QPointF point)
{
    const QPointF from = pixels(gesture.lastPoint);
    const QPointF to = pixels(point);
    for (qsizetype n = m_strokes.size() - 1; n >= 0; --n) {
        const Stroke &stroke = m_strokes.at(n);
        if (stroke.tool == Tool::Laser || !stroke.finished || stroke.points.isEmpty())
            continue;
        double reach = stroke.width * 0.5 * (stroke.tool == Tool::Highlighter ? 3.0 : 1.0)
                       * (stroke.pressure ? 1.5 : 1.0) + gesture.radius;
        if (stroke.tool == Tool::Arrow)
            reach += 10;
        QList<QPointF> outline;
        const QPointF a = pixels(QPointF(stroke.points.constFirst().x, stroke.points.constFirst().y));
        const QPointF b = pixels(QPointF(stroke.points.constLast().x, stroke.points.constLast().y));
        const QRectF box = QRectF(a, b).normalized();
        if (stroke.tool == Tool::Ellipse) {
            for (int j = 0; j <= 32; ++j) {
                const double angle = j * 2.0 * M_PI / 32.0;
                outline << QPointF(box.center().x() + box.width() / 2 * std::cos(angle),
                                   box.center().y() + box.height() / 2 * std::sin(angle));
            }
        } else if (stroke.tool == Tool::Rectangle) {
            outline << box.topLeft() << box.topRight() << box.bottomRight() << box.bottomLeft() << box.topLeft();
        } else {
            for (const Point &p : stroke.points)
                outline << pixels(QPointF(p.x, p.y));
        }
        bool hit = false;
        if (outline.size() == 1) {
            hit = pointSegmentDistance(outline.constFirst(), from, to) <= reach;
        } else {
            for (qsizetype i = 0; i + 1 < outline.size() && !hit; ++i)
                hit = segmentDistance(outline.at(i), outline.at(i + 1), from, to) <= reach;
        }
        if (!hit)
            continue;
        gesture.removed.append(UndoItem{int(n), stroke});
        m_strokes.removeAt(n);
        ++m_revision;
    }
}

void Document::pushUndo(UndoStep step)
{
    m_undo.append(std::move(step));
    m_redo.clear();
    while (m_undo.size() > kMaxUndoSteps)
        m_undo.removeFirst();
}

bool Document::clear()
{
    QList<UndoItem> removed;
    for (qsizetype n = m_strokes.size() - 1; n >= 0; --n) {
        const Stroke &stroke = m_strokes.at(n);
        if (!stroke.finished || stroke.tool == Tool::Laser)
            continue;
        removed.append(UndoItem{int(n), stroke});
        m_strokes.removeAt(n);
    }
    if (removed.isEmpty())
        return false;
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
            if (index < 0)
                continue;
            step.items.first() = UndoItem{index, m_strokes.at(index)};
            m_strokes.removeAt(index);
        } else {
            if (step.items.isEmpty())
                continue;
            for (qsizetype i = step.items.size() - 1; i >= 0; --i) {
                const UndoItem &item = step.items.at(i);
                m_strokes.insert(std::clamp<qsizetype>(item.index, 0, m_strokes.size()), item.stroke);
            }
        }
        m_redo.append(std::move(step));
        ++m_revision;
        return true;
    }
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
        } else {
            bool removed = false;
            for (const UndoItem &item : std::as_const(step.items)) {
                const int index = findStroke(item.stroke.id);
                if (index >= 0) {
                    m_strokes.removeAt(index);
                    removed = true;
                }
            }
            if (!removed)
                continue;
        }
        m_undo.append(std::move(step));
        ++m_revision;
        return true;
    }
    return false;
}

bool Document::expire(qint64 now)
{
    bool changed = false;
    for (qsizetype n = m_strokes.size() - 1; n >= 0; --n) {
        Stroke &stroke = m_strokes[n];
        if (stroke.tool == Tool::Laser) {
            if (laserSpent(stroke, now)) {
                m_strokes.removeAt(n);
                changed = true;
                continue;
            }
            qsizetype k = 0;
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
        if (stroke.fadeMs > 0 && stroke.finished && stroke.endMs >= 0
            && now >= stroke.endMs + stroke.fadeMs + kFadeOutMs) {
            const int id = stroke.id;
            const auto addsThis = [id](const UndoStep &step) {
                return step.kind == UndoStep::Add && !step.items.isEmpty() && step.items.constFirst().stroke.id == id;
            };
            m_undo.removeIf(addsThis);
            m_redo.removeIf(addsThis);
            m_strokes.removeAt(n);
            changed = true;
        }
    }
    if (changed)
        ++m_revision;
    return changed;
}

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
    if (image.isNull() && m_background.isNull())
        return;
    m_background = image;
    ++m_backgroundRevision;
    ++m_revision;
}

} // namespace kelm::livepen
