// Turns one input's drawing into its picture at the output size, every frame, repainting only
// what changed: finished strokes are baked into a committed layer, each stroke keeps the region
// it covers, two output pictures alternate (the one handed out last is never painted into), and
// a fading stroke is drawn from a cached picture of itself. GUI thread, no lock.
#pragma once

#include "livepen/document.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QRegion>
#include <QSize>
#include <array>

namespace kelm::livepen {

// The region as at most maxRects rectangles (a grid over its bounds past that).
QList<QRect> splitRegion(const QRegion &region, int maxRects);

class LivePenCanvas
{
public:
    explicit LivePenCanvas(QSize outputSize); // 1920 x 1080 when empty

    // True when a new picture was rendered: image() is it, dirtyRegion() where it differs.
    bool update(const Document &document, qint64 nowMs);
    const QImage &image() const;
    const QRegion &dirtyRegion() const { return m_dirty; }
    QSize size() const { return m_size; }

private:
    struct StrokeState
    {
        int revision = 0;
        qint64 pointCount = 0;
        QRegion region;
        double opacity = 1;
    };
    struct FadeImage
    {
        int revision = 0;
        QRect rect;
        QImage image;
    };

    Geometry geometry() const;
    QRegion strokeRegion(const Stroke &stroke, int from) const;
    StrokeState newState(const Stroke &stroke, qint64 now) const;
    void rebuild(const Document &document, qint64 now);
    QRegion rebuildCommitted(const Document &document, qint64 now);
    void renderBuffer(int m, const Document &document, qint64 now);
    const FadeImage &fadeImage(const Stroke &stroke);
    void commitFinished(const Document &document, qint64 now);

    QSize m_size;
    QImage m_background;
    QImage m_committed;
    QList<int> m_committedIds;
    std::array<QImage, 2> m_buffers;
    std::array<QRegion, 2> m_pending;
    int m_current = -1;
    bool m_needsRebuild = true;
    qint64 m_backgroundRevision = -1;
    QHash<int, StrokeState> m_states;
    QHash<int, FadeImage> m_fadeImages;
    QRegion m_dirty;
};

} // namespace kelm::livepen
