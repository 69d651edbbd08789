/*
 * Turns a scene into quads in paint order: the main transition, then the shown overlays, each
 * after its border, and black last. buildDrawList calls transitionItems for the main picture and
 * again for each overlay, with the overlay's level as position and no outgoing picture.
 * transitionItems works in the unit square, where X/W and Y/W are output fractions, and then maps
 * the result into the destination. The W values carry perspective: the cube effects get them from
 * a projected solid, the fly effects from squareToQuadWeights. Mirroring runs on the finished
 * list, so it reaches an input wherever it appears. Nothing here keeps state between calls except
 * constant tables.
 */
#include "render/video/drawlist.h"

#include <algorithm>
#include <cmath>

namespace kelm::video {
namespace {

using Points = std::array<float, 12>;

// A flat rectangle: W is 1 at each corner, so the coordinates are plain output fractions and may
// lie outside 0..1.
Points drawListQuad(double x0, double y0, double x1, double y1)
{
    return {float(x0), float(y0), 1.f, float(x1), float(y0), 1.f, float(x1), float(y1), 1.f, float(x0), float(y1), 1.f};
}

// half is half the side length, so 0.5 fills the output, 0.25 covers 0.25 to 0.75 and 0 collapses
// to the centre.
Points drawListCentred(double half)
{
    return drawListQuad(0.5 - half, 0.5 - half, 0.5 + half, 0.5 + half);
}

const Points &drawListFull()
{
    static const Points full = drawListQuad(0, 0, 1, 1);
    return full;
}

// Corners run top-left, top-right, bottom-right, bottom-left as seen once the face is turned to
// the eye, with y pointing up; the normal points out of the solid. The eye sits at the origin and
// looks along +z.
struct CubeFace
{
    double corners[4][3];
    double normal[3];
};

// Rotates a face by `rotate` (point, isPoint) and projects it; false when it faces away.
template <typename Rotate>
bool drawListProjectFace(const CubeFace &face, double aspect, double focal, Rotate rotate, Points *out)
{
    double rotated[4][3];
    double mean[3] = {0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        rotate(face.corners[i], rotated[i], true);
        for (int c = 0; c < 3; ++c)
            mean[c] += rotated[i][c] / 4;
    }
    // The normal is a direction, so it is turned but not moved. A negative dot product with the
    // face centre means the outside is towards the eye; the small margin also drops a face seen
    // exactly edge-on.
    double normal[3];
    rotate(face.normal, normal, false);
    if (mean[0] * normal[0] + mean[1] * normal[1] + mean[2] * normal[2] >= -0.000001)
        return false;
    for (int i = 0; i < 4; ++i) {
        // After division by W, x becomes 0.5 + x * focal / (z * aspect) and y becomes 0.5 - y *
        // focal / z, which centres the picture and turns y downwards. Corners must stay in front
        // of the eye (z above 0) for W to be positive.
        const double w = rotated[i][2] / focal;
        (*out)[i * 3] = float(rotated[i][0] / aspect + w / 2);
        (*out)[i * 3 + 1] = float(w / 2 - rotated[i][1]);
        (*out)[i * 3 + 2] = float(w);
    }
    return true;
}

void drawListCube(double p, double aspect, QList<std::pair<bool, Points>> *faces)
{
    // The distance t puts the near face at depth t - 0.5 = f, where W is 1, so the outgoing face
    // fills the output exactly at p = 0 and the incoming one at p = 1. The solid makes a quarter
    // turn about the horizontal axis, bringing the incoming face down from the top.
    const double f = 0.5 / std::tan(M_PI / 8), t = f + 0.5, a = p * M_PI / 2;
    const double h = aspect / 2;
    const CubeFace from{{{-h, 0.5, -0.5}, {h, 0.5, -0.5}, {h, -0.5, -0.5}, {-h, -0.5, -0.5}}, {0, 0, -1}};
    const CubeFace to{{{-h, 0.5, 0.5}, {h, 0.5, 0.5}, {h, 0.5, -0.5}, {-h, 0.5, -0.5}}, {0, 1, 0}};
    const auto rotate = [&](const double *in, double *out, bool point) {
        out[0] = in[0];
        out[1] = in[1] * std::cos(a) + in[2] * std::sin(a);
        out[2] = in[2] * std::cos(a) - in[1] * std::sin(a) + (point ? t : 0.0);
    };
    Points points;
    if (drawListProjectFace(from, aspect, f, rotate, &points))
        faces->append({false, points});
    if (drawListProjectFace(to, aspect, f, rotate, &points))
        faces->append({true, points});
}

void drawListCubeZoom(double p, double aspect, QList<std::pair<bool, Points>> *faces)
{
    static const double rotation[6] = {0, 0.0024, 0.019, 0.088, 0.247, 0.5};
    static const double zoom[6] = {0, 0.02, 0.15, 0.605, 0.94, 1.0};
    // The tables hold one key per 0.1 of p up to the middle, and the second half mirrors them. For
    // p = 0.25, u is 2.5 and k is 2, giving r = 0.0535 and z = 0.3775; p = 0.75 has the same z but
    // turns by 1 - r = 0.9465 of a quarter. Capping k at 4 keeps k + 1 inside the tables when u
    // reaches 5.
    const double q = p <= 0.5 ? p : 1 - p;
    const double u = std::clamp(q / 0.1, 0.0, 5.0);
    const int k = std::min(int(std::floor(u)), 4);
    const double r = rotation[k] + (rotation[k + 1] - rotation[k]) * (u - k);
    const double a = (p > 0.5 ? 1 - r : r) * M_PI / 2;
    const double z = zoom[k] + (zoom[k + 1] - zoom[k]) * (u - k);
    const double f = 0.6037037037037037;
    const double h = aspect / 2;
    // With z = 0 the near face lies at depth f and fills the output; a larger z moves the solid
    // away, furthest at p = 0.5. The solid is as deep as it is wide, so both faces have the
    // picture's aspect.
    const double t = h + 0.6037037037037037 + 0.6095 * z;
    const CubeFace from{{{-h, 0.5, -h}, {h, 0.5, -h}, {h, -0.5, -h}, {-h, -0.5, -h}}, {0, 0, -1}};
    const CubeFace to{{{-h, 0.5, h}, {-h, 0.5, -h}, {-h, -0.5, -h}, {-h, -0.5, h}}, {-1, 0, 0}};
    const auto rotate = [&](const double *in, double *out, bool point) {
        out[0] = in[0] * std::cos(a) - in[2] * std::sin(a);
        out[1] = in[1];
        out[2] = in[0] * std::sin(a) + in[2] * std::cos(a) + (point ? t : 0.0);
    };
    Points points;
    if (drawListProjectFace(from, aspect, f, rotate, &points))
        faces->append({false, points});
    if (drawListProjectFace(to, aspect, f, rotate, &points))
        faces->append({true, points});
}

// Corner positions on a 1920 x 1080 canvas, x then y, in the order top-left, top-right,
// bottom-right, bottom-left. Times must rise strictly, since drawListFly divides by their
// differences.
struct FlyKey
{
    double time;
    double corners[8];
};

const FlyKey flyPath[11] = {
    {0, {0, 0, 0, 0, 0, 0, 0, 0}},
    {0.102, {7, -41, 177, 36.8, 177, 139.6, 7, 76.4}},
    {0.2, {-40, -67, 346, 52.6, 346, 255, -40, 156.9}},
    {0.302, {-80, -81.7, 519, 63.6, 519, 360.4, -80, 270.1}},
    {0.4, {-120, -150, 686, 101, 686, 451.9, -120, 397.7}},
    {0.502, {-160, -165, 860, 109.3, 860, 540.3, -160, 544}},
    {0.6, {-170, -174, 1033, 108.9, 1033, 625.9, -170, 682.3}},
    {0.702, {-170, -149.6, 1222, 99.8, 1222, 717.6, -170, 818.4}},
    {0.8, {-150, -110.3, 1421, 81.5, 1421, 815.2, -150, 930.4}},
    {0.902, {-90, -55.7, 1654, 49.5, 1654, 934.7, -90, 1019.7}},
    {1, {0, 0, 1920, 0, 1920, 1080, 0, 1080}},
};

const FlyKey flyRotatePath[11] = {
    {0, {960, 40, 960, 40, 960, 40, 960, 40}},
    {0.102, {859, 47, 1061, 47, 1055, 62, 865, 62}},
    {0.2, {753, 73, 1168, 73, 1138, 138, 782, 138}},
    {0.302, {631, 78, 1289, 78, 1219, 230, 701, 230}},
    {0.4, {508, 65, 1412, 65, 1293, 327, 627, 327}},
    {0.502, {379, 37, 1541, 37, 1371, 436, 549, 436}},
    {0.6, {262, 4, 1659, 4, 1449, 548, 471, 548}},
    {0.702, {166, 0, 1755, 0, 1540, 671, 381, 671}},
    {0.8, {91, 0, 1830, 0, 1640, 796, 280, 796}},
    {0.902, {33, 0, 1888, 0, 1767, 935, 154, 935}},
    {1, {0, 0, 1920, 0, 1920, 1080, 0, 1080}},
};

std::optional<Points> drawListFly(const FlyKey *path, double p)
{
    // Stopping at 9 keeps i + 1 within the eleven keys. For p = 0.15 in flyPath, i is 1 and s is
    // 0.048 / 0.098, about 0.49, so the top-left x is about -16, or -0.008 of the width.
    int i = 0;
    while (i < 9 && p > path[i + 1].time)
        ++i;
    const double s = std::clamp((p - path[i].time) / (path[i + 1].time - path[i].time), 0.0, 1.0);
    std::array<QPointF, 4> corners;
    for (int c = 0; c < 4; ++c) {
        const double x = path[i].corners[c * 2] + (path[i + 1].corners[c * 2] - path[i].corners[c * 2]) * s;
        const double y = path[i].corners[c * 2 + 1] + (path[i + 1].corners[c * 2 + 1] - path[i].corners[c * 2 + 1]) * s;
        corners[c] = QPointF(x / 1920.0, y / 1080.0);
    }
    // Both paths start with all corners on one point, so p = 0 gives no quad.
    return squareToQuadWeights(corners);
}

// Has to agree with the branches in transitionItems: a name missing here is drawn as Fade, and a
// name listed without a branch ends up in the final else as FlyRotate.
const QStringList &drawListKnownKinds()
{
    static const QStringList kinds = {
        QStringLiteral("Cut"), QStringLiteral("Fade"), QStringLiteral("Merge"), QStringLiteral("AlphaFade"),
        QStringLiteral("Zoom"), QStringLiteral("CrossZoom"), QStringLiteral("Wipe"), QStringLiteral("WipeReverse"),
        QStringLiteral("VerticalWipe"), QStringLiteral("VerticalWipeReverse"), QStringLiteral("BarnDoor"),
        QStringLiteral("RollerDoor"), QStringLiteral("Slide"), QStringLiteral("SlideReverse"),
        QStringLiteral("VerticalSlide"), QStringLiteral("VerticalSlideReverse"), QStringLiteral("Cube"),
        QStringLiteral("CubeZoom"), QStringLiteral("Fly"), QStringLiteral("FlyRotate")};
    return kinds;
}

} // namespace

// Leaves source at the whole picture and colour invalid; callers set those afterwards where they
// need them.
DrawItem makeDrawItem(const QUuid &input, const float points[12], double opacity, int mode, const QRectF &clip)
{
    DrawItem item;
    item.input = input;
    std::copy(points, points + 12, item.points.begin());
    item.opacity = float(std::clamp(opacity, 0.0, 1.0));
    item.mode = mode;
    item.clip = clip;
    return item;
}

QPointF projectDrawPoint(const float *point, QSizeF size)
{
    // A zero W would divide by zero, so such a point is taken as unweighted.
    const double w = point[2] == 0.0f ? 1.0 : point[2];
    return QPointF(size.width() * point[0] / w, size.height() * point[1] / w);
}

std::optional<Points> squareToQuadWeights(const std::array<QPointF, 4> &c)
{
    const double x0 = c[0].x(), y0 = c[0].y(), x1 = c[1].x(), y1 = c[1].y();
    const double x2 = c[2].x(), y2 = c[2].y(), x3 = c[3].x(), y3 = c[3].y();
    // Half the cross product of the diagonals is the area, so corners on one point or one line
    // give nothing.
    if (std::abs((y3 - y1) * (x2 - x0) - (x3 - x1) * (y2 - y0)) / 2 < 0.0000001)
        return std::nullopt;
    // Both sums are zero for a parallelogram, which needs no perspective and keeps all weights at
    // 1. For the corners (0,0), (1,0), (0.75,1), (0.25,1), sx is -0.5 and d is -0.5, so m = 1, o =
    // 0 and the weights are 1, 1, 2, 2: the shorter bottom edge counts as twice as far away.
    const double sx = x0 - x1 + x2 - x3, sy = y0 - y1 + y2 - y3;
    double m = 0, o = 0;
    if (std::abs(sx) > 0.000000001 || std::abs(sy) > 0.000000001) {
        const double d = (y3 - y2) * (x1 - x2) - (y1 - y2) * (x3 - x2);
        if (std::abs(d) > 0.000000000001) {
            m = ((x1 - x2) * sy - (y1 - y2) * sx) / d;
            o = ((y3 - y2) * sx - (x3 - x2) * sy) / d;
        }
    }
    double w[4] = {1, 1 + o, 1 + o + m, 1 + m};
    // A weight near or below zero would put a corner at or behind the eye. Equal weights keep the
    // corners in place and give up only the perspective.
    if (std::any_of(w, w + 4, [](double v) { return v <= 0.0001; }))
        std::fill(w, w + 4, 1.0);
    Points points;
    for (int i = 0; i < 4; ++i) {
        points[i * 3] = float(c[i].x() * w[i]);
        points[i * 3 + 1] = float(c[i].y() * w[i]);
        points[i * 3 + 2] = float(w[i]);
    }
    return points;
}

QList<DrawItem> transitionItems(const QString &kindName, double position, const QUuid &from, const QUuid &to,
                                const QRectF &destination, const QRectF &crop, double aspect)
{
    const double p = std::clamp(position, 0.0, 1.0);
    QString kind = kindName;
    if (kind.startsWith(QLatin1String("Stinger")))
        kind = QStringLiteral("Cut");
    else if (!drawListKnownKinds().contains(kind))
        kind = QStringLiteral("Fade");

    QList<DrawItem> items;
    const auto addFrom = [&](const Points &points, double opacity, const QRectF &clip = QRectF()) {
        if (!from.isNull())
            items.append(makeDrawItem(from, points.data(), opacity, 0, clip));
    };
    const auto addTo = [&](const Points &points, double opacity, int mode, const QRectF &clip = QRectF()) {
        if (!to.isNull())
            items.append(makeDrawItem(to, points.data(), opacity, mode, clip));
    };
    const Points &full = drawListFull();
    // Over an outgoing picture the incoming one is added, so Fade at p = 0.25 gives 0.75 of one
    // plus 0.25 of the other. An overlay has no outgoing picture and is laid over the scene, which
    // adding would brighten.
    const int blendTo = from.isNull() ? 0 : 1;

    if (kind == QLatin1String("Cut")) {
        addFrom(full, 1);
        if (from.isNull())
            addTo(full, 1, 0);
    } else if (kind == QLatin1String("Fade") || kind == QLatin1String("Merge")) {
        addFrom(full, 1 - p);
        addTo(full, p, blendTo);
    } else if (kind == QLatin1String("AlphaFade")) {
        // Unlike Fade, the incoming picture covers part of the outgoing one: with opaque pictures
        // at p = 0.5, the outgoing one keeps 0.25 and the incoming one has 0.5.
        addFrom(full, 1 - p);
        addTo(full, p, 0);
    } else if (kind == QLatin1String("Zoom")) {
        if (p < 0.5)
            addFrom(drawListCentred((1 - 2 * p) / 2), 1);
        else
            addTo(drawListCentred((2 * p - 1) / 2), 1, 0);
    } else if (kind == QLatin1String("CrossZoom")) {
        addFrom(drawListCentred((1 + p) / 2), 1 - p);
        addTo(drawListCentred((2 - p) / 2), p, blendTo);
    } else if (kind == QLatin1String("Wipe")) {
        // The pictures stay still and only the clips move. At p = 0 the incoming clip has no width
        // but still has height, so QRectF does not call it null and it is not mistaken for "no
        // clip".
        addFrom(full, 1, QRectF(p, 0, 1 - p, 1));
        addTo(full, 1, 0, QRectF(0, 0, p, 1));
    } else if (kind == QLatin1String("WipeReverse")) {
        addFrom(full, 1, QRectF(0, 0, 1 - p, 1));
        addTo(full, 1, 0, QRectF(1 - p, 0, p, 1));
    } else if (kind == QLatin1String("VerticalWipe")) {
        addFrom(full, 1, QRectF(0, p, 1, 1 - p));
        addTo(full, 1, 0, QRectF(0, 0, 1, p));
    } else if (kind == QLatin1String("VerticalWipeReverse")) {
        addFrom(full, 1, QRectF(0, 0, 1, 1 - p));
        addTo(full, 1, 0, QRectF(0, 1 - p, 1, p));
    } else if (kind == QLatin1String("BarnDoor")) {
        // The outgoing picture is listed twice, once per side of the gap: at p = 0.4 it shows in 0
        // to 0.3 and 0.7 to 1, the incoming one between.
        addFrom(full, 1, QRectF(0, 0, 0.5 - p / 2, 1));
        addFrom(full, 1, QRectF(0.5 + p / 2, 0, 0.5 - p / 2, 1));
        addTo(full, 1, 0, QRectF(0.5 - p / 2, 0, p, 1));
    } else if (kind == QLatin1String("RollerDoor")) {
        addFrom(full, 1, QRectF(0, 0, 1, 0.5 - p / 2));
        addFrom(full, 1, QRectF(0, 0.5 + p / 2, 1, 0.5 - p / 2));
        addTo(full, 1, 0, QRectF(0, 0.5 - p / 2, 1, p));
    } else if (kind == QLatin1String("Slide")) {
        addFrom(full, 1);
        addTo(drawListQuad(p - 1, 0, p, 1), 1, 0);
    } else if (kind == QLatin1String("SlideReverse")) {
        addFrom(full, 1);
        addTo(drawListQuad(1 - p, 0, 2 - p, 1), 1, 0);
    } else if (kind == QLatin1String("VerticalSlide")) {
        addFrom(full, 1);
        addTo(drawListQuad(0, p - 1, 1, p), 1, 0);
    } else if (kind == QLatin1String("VerticalSlideReverse")) {
        addFrom(full, 1);
        addTo(drawListQuad(0, 1 - p, 1, 2 - p), 1, 0);
    } else if (kind == QLatin1String("Cube") || kind == QLatin1String("CubeZoom")) {
        QList<std::pair<bool, Points>> faces;
        if (kind == QLatin1String("Cube"))
            drawListCube(p, aspect, &faces);
        else
            drawListCubeZoom(p, aspect, &faces);
        for (const auto &[isTo, points] : faces) {
            if (isTo)
                addTo(points, 1, 0);
            else
                addFrom(points, 1);
        }
    } else { // Fly, FlyRotate
        addFrom(full, 1);
        if (const auto points = drawListFly(kind == QLatin1String("Fly") ? flyPath : flyRotatePath, p))
            addTo(*points, 1, 0);
    }

    // These effects may reach outside the destination box while they move; the others are clipped
    // to it below, which keeps slides and CrossZoom from spilling over the scene.
    const bool keepsNoClip = kind == QLatin1String("Cube") || kind == QLatin1String("CubeZoom")
                             || kind == QLatin1String("Fly") || kind == QLatin1String("FlyRotate");
    const bool placed = destination != QRectF(0, 0, 1, 1);
    const double dx = destination.x(), dy = destination.y(), dw = destination.width(), dh = destination.height();
    for (DrawItem &item : items) {
        // The match is by input, so the outgoing picture is cropped too when both are the same
        // input.
        if (!to.isNull() && item.input == to)
            item.source = crop;
        if (!placed)
            continue;
        // The offset is multiplied by W because the points are divided by W later. With dx = 0.5,
        // dw = 0.25, X = 1 and W = 2, X becomes 1.25, which projects to 0.625 = 0.5 + 0.25 * 0.5.
        for (int i = 0; i < 4; ++i) {
            float *pt = item.points.data() + i * 3;
            const double w = pt[2];
            pt[0] = float(dx * w + dw * pt[0]);
            pt[1] = float(dy * w + dh * pt[1]);
        }
        if (!item.clip.isNull())
            item.clip = QRectF(dx + dw * item.clip.x(), dy + dh * item.clip.y(), dw * item.clip.width(),
                               dh * item.clip.height());
        else if (!keepsNoClip)
            item.clip = destination;
    }
    return items;
}

QList<DrawItem> buildDrawList(const Scene &scene, double aspect)
{
    static const QRectF full(0, 0, 1, 1);
    QList<DrawItem> list;
    if (scene.target.isNull() || scene.position <= 0)
        list += transitionItems(QStringLiteral("Cut"), 0, scene.input, QUuid(), full, full, aspect);
    else
        list += transitionItems(scene.effect, scene.position, scene.input, scene.target, full, full, aspect);

    for (const SceneItem &entry : scene.items) {
        // Written as a negation so that a NaN level is skipped as well.
        if (!(entry.level > 0) || entry.input.isNull())
            continue;
        const double bw = entry.borderThickness;
        if (bw > 0 && entry.destination != full) {
            // Thickness counts in lines of a 1080-line output; dividing by the aspect as well
            // makes the sides equally thick in pixels. The border is a filled rectangle under the
            // overlay, so its colour also shows wherever the overlay does not cover it.
            const double ey = bw / 1080.0, ex = bw / (aspect * 1080.0);
            const QRectF r = entry.destination.adjusted(-ex, -ey, ex, ey);
            const Points points = drawListQuad(r.left(), r.top(), r.right(), r.bottom());
            DrawItem border = makeDrawItem(QUuid(), points.data(), std::clamp(entry.level, 0.0, 1.0), 0, QRectF());
            border.colour = entry.borderColour;
            list.append(border);
        }
        list += transitionItems(entry.effect, entry.level, QUuid(), entry.input, entry.destination, entry.crop, aspect);
    }

    if (!scene.mirroredInputs.isEmpty()) {
        for (DrawItem &item : list) {
            if (item.input.isNull() || !scene.mirroredInputs.contains(item.input))
                continue;
            // Swapping left and right corners, W included, flips the picture without moving its
            // quad. The crop is thus measured on the mirrored picture and has to be turned back
            // for the raw one: 0.1 to 0.4 becomes 0.6 to 0.9.
            for (int c = 0; c < 3; ++c) {
                std::swap(item.points[c], item.points[3 + c]);
                std::swap(item.points[6 + c], item.points[9 + c]);
            }
            item.source = QRectF(1 - item.source.right(), item.source.top(), item.source.width(), item.source.height());
        }
    }

    // Appended last so that it darkens overlays and borders too.
    if (scene.fadeToBlackLevel > 0) {
        DrawItem black = makeDrawItem(QUuid(), drawListFull().data(), std::clamp(scene.fadeToBlackLevel, 0.0, 1.0), 0,
                                      QRectF());
        black.colour = QColor(0, 0, 0);
        list.append(black);
    }
    return list;
}

} // namespace kelm::video
