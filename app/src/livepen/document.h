// The drawing of one telestrator input: strokes in fractions of the picture (0..1, y down),
// with the aspect ratio they were drawn at. GUI thread.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QtGlobal>

namespace kelm::livepen {

inline constexpr int kLaserTool = 7;  // as in toolNames()
inline constexpr qint64 kLaserLifeMs = 900;

struct Stroke
{
    int tool = 0;
    QColor colour = QColor(255, 59, 71);
    double width = 6.0;              // in lines of a 1080-line picture
    QList<QPointF> points;           // fractions of the picture
    QList<qint64> pointTimes;        // engine clock ms, one per point
};

class Document
{
public:
    double aspectRatio() const { return m_aspect; }
    // Kept only when finite and strictly between 0.05 and 20.
    void setAspectRatio(double ratio);

    const QList<Stroke> &strokes() const { return m_strokes; }
    void addStroke(const Stroke &stroke);
    void clear();
    // Drops laser strokes whose newest point is older than 900 ms, and older laser points of
    // the others; true when anything went.
    bool expireLaser(qint64 nowMs);
    // Advanced by every change.
    quint64 revision() const { return m_revision; }

private:
    double m_aspect = 16.0 / 9.0;
    QList<Stroke> m_strokes;
    quint64 m_revision = 1;
};

} // namespace kelm::livepen
