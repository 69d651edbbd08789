// How a layout's layer slots move: the visible part of a position, scaling about it, the
// eased motion kinds, interpolation between positions (also carrying a focus point in a
// straight line), and a running slot motion. Pure functions, any thread; times are engine ms.
#pragma once

#include "core/inputposition.h"

#include <QPointF>
#include <QRectF>
#include <QUuid>

namespace kelm {

// Where the kept (cropped) part of the picture lies, in canvas units.
QRectF positionVisibleRect(const InputPosition &p);
// A copy whose zoom is multiplied by `factor` about the centre of its visible part.
InputPosition scaledAboutVisibleCentre(const InputPosition &p, double factor);

// 1 move (in-out), 2 enter (out), 3 leave (in); any other kind is linear. Progress is clamped.
double motionEase(int kind, double progress);

// Field by field; crop always on; the border fades through its thickness and radius.
InputPosition interpolatePosition(const InputPosition &a, const InputPosition &b, double t);
// The picture point `focus` travels in a straight line while the visible window moves.
InputPosition interpolatePositionFocused(const InputPosition &a, const InputPosition &b, double t, QPointF focus);

// One running motion of a layout input's layer slot toward the slot's own position.
struct LayerTransition
{
    QUuid input;
    int layer = 0;      // slot index 0-9
    InputPosition from = defaultLayerPosition();
    qint64 startMs = 0;
    int durationMs = 0;
    int motionKind = 0; // as motionEase
    int delayMs = 0;
    QPointF focus = QPointF(-1, -1); // x below 0: none
    double fromOpacity = 1.0;
    qint64 generation = 0;

    double progress(qint64 now) const;
    bool isFinished(qint64 now) const;
    InputPosition positionAt(const InputPosition &target, qint64 now) const;
    double opacityAt(qint64 now) const;
};

} // namespace kelm

namespace kelm::news {

// A picture leaving a layout after a change, drawn until its time has passed.
struct LeavingBox
{
    QUuid source;
    InputPosition from = defaultLayerPosition();
    InputPosition to = defaultLayerPosition();
    qint64 startMs = 0;
    int durationMs = 0;
    bool fade = true;
    int motionKind = 3;
};

} // namespace kelm::news
