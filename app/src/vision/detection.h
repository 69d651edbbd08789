// The persons and faces found in one picture, and the decoding of the two detection models' raw
// outputs into them. All boxes and points are fractions of the analysed picture (0 to 1, y down).
// Pure functions; any thread.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <array>
#include <functional>

namespace kelm::vision {

struct Person
{
    QRectF box; // clipped to the unit square, never empty
    float score = 0.0f;
};

struct Face
{
    QRectF box; // clipped to the unit square, never empty
    // Right eye, left eye, nose tip, right and left mouth corner (the subject's sides); not clipped.
    std::array<QPointF, 5> landmarks{};
    float score = 0.0f;
};

// Both lists in descending score order.
struct Detections
{
    QList<Person> persons;
    QList<Face> faces;
};

// Intersection over union; 0 when they do not meet or the union is not positive.
float rectIou(const QRectF &a, const QRectF &b);
// A box in picture pixels as fractions of the picture, clipped to (0, 0, 1, 1).
QRectF normalisedRect(double x, double y, double width, double height, const QSize &picture);
// Greedy suppression: the indices kept, highest score first; an overlap above the threshold drops.
QList<int> nonMaximumSuppression(const QList<QRectF> &boxes, const QList<float> &scores, float overlapThreshold);

// Rows of (cx, cy, width term, height term, objectness, person probability, ...): a full 416 x 416
// grid of 3549 cells is decoded by cell and stride, any other count as boxes in model pixels.
QList<Person> decodeYolox(const float *data, qsizetype rows, qsizetype valuesPerRow, double scale,
                          const QSize &picture, float scoreThreshold, float overlapThreshold);

// The float array of a named output with its element count, or null when there is none.
using OutputLookup = std::function<const float *(const QByteArray &name, qsizetype *count)>;
// The twelve per-stride outputs of the face model over its 640 x 384 input; a stride whose outputs
// are missing or short gives no faces.
QList<Face> decodeYunet(const OutputLookup &output, double scale, const QSize &picture, float scoreThreshold,
                        float overlapThreshold);

} // namespace kelm::vision
