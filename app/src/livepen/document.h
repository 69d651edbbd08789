// The drawing of one telestrator input: strokes in canvas units (0..1 across and down, y down),
// eraser gestures in progress, undo and redo, the canvas aspect ratio and an optional frozen
// background. Widths and distances are pixels of a canvas 1080 lines high; times are engine
// clock ms given by the caller. Refusals are return values. GUI thread only, no lock.
#pragma once

#include "core/livepensettings.h"
#include "livepen/strokeindex.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QtGlobal>

namespace kelm::livepen {

namespace Tool {
enum : int { Pen = 0, Highlighter = 1, Arrow = 2, Line = 3, Ellipse = 4, Rectangle = 5, Eraser = 6, Laser = 7 };
}
// Arrow, Line, Ellipse and Rectangle: drawn between a start and an end point.
inline bool isShapeTool(int tool)
{
    return tool >= Tool::Arrow && tool <= Tool::Rectangle;
}

inline constexpr int kMaxStrokes = 2000;        // non-laser strokes of one drawing
inline constexpr int kMaxPoints = 20000;        // points of one freehand stroke
inline constexpr int kMaxDrawingPoints = 200000; // points of all non-laser strokes together
inline constexpr int kMaxUndoSteps = 200;
// Points the undo and redo steps may hold together: a clear of a full drawing and the steps
// that drew it.
inline constexpr int kMaxHistoryPoints = 2 * kMaxDrawingPoints;
inline constexpr qint64 kLaserLifeMs = 900;
inline constexpr qint64 kFadeOutMs = 500;

struct Point
{
    float x = 0;
    float y = 0;
    float pressure = -1; // 0..1; -1 when the device reported none
    int offsetMs = 0;    // since the stroke's startMs, 0..86,400,000
};

// The target a stroke's canvas units are mapped into, in pixels.
struct Geometry
{
    QSizeF size;
    QPointF origin;

    QPointF map(const Point &point) const
    {
        return QPointF(origin.x() + point.x * size.width(), origin.y() + point.y * size.height());
    }
    double scale() const { return size.height() / 1080.0; }
};

struct WidthSample
{
    QPointF position;
    double width = 0;
};

// 1 without pressure (negative or NaN); else 0.25 + 1.25 * min(p, 1)^0.9.
double pressureFactor(double pressure);
// A Catmull-Rom curve through the points (a zero-length line for a single point).
QPainterPath smoothPath(const QList<QPointF> &points);
// 1 - age / 900 ms, clamped to 0..1.
double laserTrailOpacity(qint64 pointTime, qint64 now);

struct Stroke
{
    int id = 0;
    int tool = Tool::Pen; // never Eraser
    QColor colour;
    float width = 6;      // 1..64
    bool pressure = false;
    bool smoothing = true;
    QList<Point> points;  // a shape holds exactly its start and end
    bool finished = false;
    qint64 startMs = 0;
    qint64 endMs = -1;
    int fadeMs = 0;       // 0 stays; else held fadeMs after endMs, then faded over 500 ms
    QString sourceTag;    // the creator's; never read by the document
    int revision = 1;     // moves whenever points, the finished flag or a laser trail change

    // Pixels of the target; see the geometry of strokes.
    double widthAt(int index, const Geometry &geometry) const;
    double maxWidth(const Geometry &geometry) const;
    double arrowHeadLength(const Geometry &geometry) const;
    QPainterPath arrowHeadPath(const Geometry &geometry) const;
    QPainterPath shapePath(const Geometry &geometry) const;
    QList<WidthSample> widthSamples(const Geometry &geometry, double step, int first, int last) const;
    // What the stroke can touch from point `from` on.
    QRectF bounds(const Geometry &geometry, int from) const;
    double opacityAt(qint64 now) const;
};

struct UndoItem
{
    int index = 0; // the stroke's place in the list when recorded
    Stroke stroke;
};

struct UndoStep
{
    enum Kind { Add = 0, Erase = 1, Clear = 2 };
    Kind kind = Add;
    QList<UndoItem> items;
};

struct EraseGesture
{
    QPointF lastPoint;
    double radius = 0; // 1080-line pixels
    QList<UndoItem> removed;
};

// The shortest distance between two segments; 0 when they cross.
double segmentDistance(const QPointF &a0, const QPointF &a1, const QPointF &b0, const QPointF &b1);
double pointSegmentDistance(const QPointF &p, const QPointF &s, const QPointF &e);

class Document
{
public:
    explicit Document(double aspectRatio = 16.0 / 9.0);

    double aspectRatio() const { return m_aspect; }
    // Kept only when finite and strictly between 0.05 and 20; no revision change.
    void setAspectRatio(double ratio);

    // Interactive drawing: begin, extend any number of times, end. 0 = refused.
    int beginStroke(const Settings &settings, QPointF point, double pressure, qint64 now,
                    const QString &sourceTag = QString());
    // False when the point was refused because the stroke or the drawing holds all it may.
    bool extendStroke(int id, QPointF point, double pressure, qint64 now);
    void endStroke(int id, qint64 now);
    void endAllStrokes(qint64 now);
    // A whole stroke in one call (not the eraser or the laser); 0 = refused.
    int addStroke(const Settings &settings, const QList<Point> &points, qint64 now);

    bool clear();
    bool undo();
    bool redo();
    bool canUndo() const { return !m_undo.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }
    // Trims laser trails, drops spent lasers and faded strokes; true when anything changed.
    bool expire(qint64 now);
    bool isAnimating(qint64 now) const;
    int strokeCount() const;       // non-laser strokes, finished or not
    qsizetype pointCount() const { return m_pointCount; } // of the non-laser strokes
    qsizetype historyPointCount() const { return m_historyPoints; }
    // Why the stroke `id` (0: a new stroke) can take no more points; empty while it can.
    QString limitText(int id) const;
    int activeStrokeCount() const; // unfinished strokes plus eraser gestures
    bool hasGesture(int id) const { return m_gestures.contains(id); }

    const QList<Stroke> &strokes() const { return m_strokes; }
    const QList<UndoStep> &undoStack() const { return m_undo; }
    const QList<UndoStep> &redoStack() const { return m_redo; }
    int nextId() const { return m_nextId; }
    qint64 revision() const { return m_revision; }

    const QImage &background() const { return m_background; }
    qint64 backgroundRevision() const { return m_backgroundRevision; }
    // A frozen picture, or a null image for live.
    void setBackground(const QImage &image);

    // The "VASKPEN 1" text of every finished non-laser stroke.
    QString toText() const;
    // All or nothing: false leaves the document as it was.
    bool fromText(const QString &text);

    // The eraser's grid, brought up to date with the strokes; exposed for its tests.
    const StrokeIndex &eraserIndex();

private:
    int findStroke(int id) const;
    void eraseAlong(EraseGesture &gesture, QPointF point);
    void pushUndo(UndoStep step);
    void countHistory();
    // Keep the eraser's grid and the point count in step with a stroke entering or leaving.
    void strokeAdded(const Stroke &stroke);
    void strokeRemoved(const Stroke &stroke);
    void indexStroke(const Stroke &stroke);
    QPointF pixels(QPointF point) const { return QPointF(point.x() * m_aspect * 1080.0, point.y() * 1080.0); }

    double m_aspect = 16.0 / 9.0;
    QList<Stroke> m_strokes; // paint order
    QHash<int, EraseGesture> m_gestures;
    QList<UndoStep> m_undo;  // newest last
    QList<UndoStep> m_redo;
    int m_nextId = 1;        // shared by strokes and gestures; never goes back
    qint64 m_revision = 1;
    qsizetype m_pointCount = 0;
    qsizetype m_historyPoints = 0;
    StrokeIndex m_index;      // the finished non-laser strokes, at m_indexAspect
    double m_indexAspect = 0; // 0: to be built
    QImage m_background;
    qint64 m_backgroundRevision = 0;
};

} // namespace kelm::livepen
