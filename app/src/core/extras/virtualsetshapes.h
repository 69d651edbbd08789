// The camera side of the built-in virtual sets: which layers take an input, the camera shots,
// and the picture positions a camera gives the set and its layers. Set units run 0-1 across the
// whole set frame. Any thread.
#pragma once

#include "core/inputposition.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace kelm {

struct VirtualSetCamera
{
    QString name;
    double x = 0.5;    // centre of the view, set units
    double y = 0.5;
    double zoom = 1.0; // 1 = the whole set

    friend bool operator==(const VirtualSetCamera &, const VirtualSetCamera &) = default;
};

struct VirtualSetShapeLayer
{
    QString name;
    QRectF rect;             // set units
    bool takesInput = false; // false: a picture of the set itself
};

struct VirtualSetShape
{
    QString id;
    QString name; // shown as the new input's title
    QList<VirtualSetShapeLayer> layers; // in drawing order
    QList<VirtualSetCamera> shots;

    // Names of the layers that take an input, in layer order: layer slot 1 first.
    QStringList inputLayerNames() const;
};

// The id a virtual set input gets when AddInput names none.
inline constexpr char kDefaultVirtualSetId[] = "vask.studio";

// The built-in set with the id (trimmed, exact), or null.
const VirtualSetShape *findVirtualSetShape(const QString &id);

// Zoom clamped to 1-5, the centre kept inside the set for that zoom.
VirtualSetCamera normaliseVirtualSetCamera(const VirtualSetCamera &camera);
// Eased (p·p·(3−2p)) between two normalised cameras; zoom moves geometrically. The name is the
// first camera's below half way, the second's from there.
VirtualSetCamera interpolateVirtualSetCamera(const VirtualSetCamera &from, const VirtualSetCamera &to, double progress);
// "F" 1000, "M" 2000, "S" 4000, "C" 0 (trimmed, any case); -1 for any other code.
int virtualSetSpeedMs(const QString &code);

// Where the whole set frame lands on the output for the camera.
InputPosition virtualSetBackgroundPosition(const VirtualSetCamera &camera);
// Where one layer lands on the output for the camera (a layer slot position: crop off).
InputPosition virtualSetLayerPosition(const VirtualSetShapeLayer &layer, const VirtualSetCamera &camera);

} // namespace kelm
