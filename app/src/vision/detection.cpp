/*
 * Turns the raw output arrays of the two detection models into lists of persons and faces. Both
 * decoders take the same path: they compute a score per cell or row, drop those under the
 * threshold, convert the remaining boxes from model pixels to clipped picture fractions, then let
 * the overlap suppression choose which stay. Suppression answers with indices, so the box, score
 * and landmark lists must grow in step. Nothing is kept between calls.
 */
#include "vision/detection.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace kelm::vision {
namespace {

// Model input pixels per grid cell. The decoders walk the strides in this order, and the YOLOX
// rows are laid out by it, so reordering would pair rows with the wrong cells.
constexpr std::array<int, 3> kStrides{8, 16, 32};
constexpr int kYoloxSide = 416;
constexpr int kYunetWidth = 640;
constexpr int kYunetHeight = 384;

double area(const QRectF &r)
{
    return r.width() * r.height();
}

} // namespace

// Two boxes of 0.2 by 0.2, one shifted right by 0.1, share 0.02 of a united 0.06, which gives
// about 0.33. Boxes that only touch have an empty intersection and give 0.
float rectIou(const QRectF &a, const QRectF &b)
{
    const QRectF cut = a.intersected(b);
    if (cut.isEmpty())
        return 0.0f;
    const double inter = area(cut);
    const double united = area(a) + area(b) - inter;
    return united > 0.0 ? float(inter / united) : 0.0f;
}

// A picture size of zero is taken as 1, so the division is always defined. A box wholly outside
// the picture comes back empty, and the decoders rely on that to drop it.
QRectF normalisedRect(double x, double y, double width, double height, const QSize &picture)
{
    const double w = std::max(1, picture.width());
    const double h = std::max(1, picture.height());
    return QRectF(x / w, y / h, width / w, height / h).intersected(QRectF(0, 0, 1, 1));
}

// Takes candidates from the highest score down and keeps one only if it overlaps no box already
// kept by more than the threshold; an overlap equal to the threshold stays. Equal scores have no
// fixed order. If the lists differ in length, the surplus entries are ignored.
QList<int> nonMaximumSuppression(const QList<QRectF> &boxes, const QList<float> &scores, float overlapThreshold)
{
    const qsizetype n = std::min(boxes.size(), scores.size());
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&scores](int a, int b) { return scores.at(a) > scores.at(b); });
    QList<int> kept;
    for (int candidate : order) {
        const bool overlaps = std::any_of(kept.cbegin(), kept.cend(), [&](int accepted) {
            return rectIou(boxes.at(candidate), boxes.at(accepted)) > overlapThreshold;
        });
        if (!overlaps)
            kept << candidate;
    }
    return kept;
}

QList<Person> decodeYolox(const float *data, qsizetype rows, qsizetype valuesPerRow, double scale,
                          const QSize &picture, float scoreThreshold, float overlapThreshold)
{
    // Six values are the least the decoding reads per row. The negated comparison also turns away
    // a NaN scale.
    if (!data || valuesPerRow < 6 || !(scale > 0.0))
        return {};
    QList<QRectF> boxes;
    QList<float> scores;
    // Takes centre and size in model pixels. Scale is model pixels per picture pixel, so at 0.5 a
    // centre of 84 lies at picture pixel 168.
    const auto accept = [&](double cx, double cy, double w, double h, float score) {
        boxes << normalisedRect((cx - w / 2) / scale, (cy - h / 2) / scale, w / scale, h / scale, picture);
        scores << score;
    };
    qsizetype gridCells = 0;
    for (int stride : kStrides)
        gridCells += qsizetype(kYoloxSide / stride) * (kYoloxSide / stride);
    if (rows == gridCells) {
        qsizetype r = 0;
        // The row counter runs on across the strides: 2704 rows for stride 8, then 676 for 16 and
        // 169 for 32, each grid row by row from the top left.
        for (int stride : kStrides) {
            const int g = kYoloxSide / stride;
            for (int i = 0; i < g; ++i) {
                for (int j = 0; j < g; ++j, ++r) {
                    const float *v = data + r * valuesPerRow;
                    const float score = v[4] * v[5];
                    if (score < scoreThreshold)
                        continue;
                    // Sizes are stored as logarithms in units of the stride, so 0 means one
                    // stride. The cap of 10 keeps the exponential finite for wild values.
                    const double w = std::exp(std::min(double(v[2]), 10.0)) * stride;
                    const double h = std::exp(std::min(double(v[3]), 10.0)) * stride;
                    accept((double(v[0]) + j) * stride, (double(v[1]) + i) * stride, w, h, score);
                }
            }
        }
    } else {
        for (qsizetype r = 0; r < rows; ++r) {
            const float *v = data + r * valuesPerRow;
            const float score = v[4] * v[5];
            if (score >= scoreThreshold)
                accept(v[0], v[1], v[2], v[3], score);
        }
    }
    QList<Person> persons;
    for (int index : nonMaximumSuppression(boxes, scores, overlapThreshold)) {
        // Boxes clipped to nothing are dropped only here. An empty box has no overlap with
        // another, so it cannot have suppressed a real one.
        if (!boxes.at(index).isEmpty())
            persons << Person{boxes.at(index), scores.at(index)};
    }
    return persons;
}

QList<Face> decodeYunet(const OutputLookup &output, double scale, const QSize &picture, float scoreThreshold,
                        float overlapThreshold)
{
    QList<QRectF> boxes;
    QList<float> scores;
    QList<std::array<QPointF, 5>> marks;
    if (!output || !(scale > 0.0))
        return {};
    const double pw = std::max(1, picture.width());
    const double ph = std::max(1, picture.height());
    for (int stride : kStrides) {
        const int cols = kYunetWidth / stride;
        const int rows = kYunetHeight / stride;
        const qsizetype n = qsizetype(cols) * rows;
        const QByteArray suffix = QByteArray::number(stride);
        qsizetype counts[4] = {0, 0, 0, 0};
        const float *cls = output("cls_" + suffix, &counts[0]);
        const float *obj = output("obj_" + suffix, &counts[1]);
        const float *bbox = output("bbox_" + suffix, &counts[2]);
        const float *kps = output("kps_" + suffix, &counts[3]);
        // The lengths are checked before indexing: one value per cell for each score, four for the
        // box, ten for the five points. A stride that fails is skipped while the others still
        // count.
        if (!cls || !obj || !bbox || !kps || counts[0] < n || counts[1] < n || counts[2] < 4 * n || counts[3] < 10 * n)
            continue;
        const float s = float(stride);
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < cols; ++j) {
                const qsizetype k = qsizetype(i) * cols + j;
                // The geometric mean of the two scores: 0.9 and 0.4 give 0.6. Clamping first keeps
                // the root's argument within 0 to 1.
                const float score = std::sqrt(std::clamp(cls[k], 0.0f, 1.0f) * std::clamp(obj[k], 0.0f, 1.0f));
                if (score < scoreThreshold)
                    continue;
                const float cx = (float(j) + bbox[4 * k]) * s;
                const float cy = (float(i) + bbox[4 * k + 1]) * s;
                const double w = std::exp(std::min(double(bbox[4 * k + 2]), 10.0)) * stride;
                const double h = std::exp(std::min(double(bbox[4 * k + 3]), 10.0)) * stride;
                boxes << normalisedRect((cx - w / 2) / scale, (cy - h / 2) / scale, w / scale, h / scale, picture);
                scores << score;
                std::array<QPointF, 5> points;
                for (int m = 0; m < 5; ++m) {
                    // Points are offsets from the cell in strides, like the box centre, but they
                    // are linear and stay unclipped, so a landmark may lie outside 0 to 1.
                    const float x = (float(j) + kps[10 * k + 2 * m]) * s;
                    const float y = (float(i) + kps[10 * k + 2 * m + 1]) * s;
                    points[size_t(m)] = QPointF(double(x) / scale / pw, double(y) / scale / ph);
                }
                marks << points;
            }
        }
    }
    QList<Face> faces;
    for (int index : nonMaximumSuppression(boxes, scores, overlapThreshold)) {
        if (!boxes.at(index).isEmpty())
            faces << Face{boxes.at(index), marks.at(index), scores.at(index)};
    }
    return faces;
}

} // namespace kelm::vision
