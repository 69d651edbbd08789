/*
 * Computes the crop the virtual camera should show and moves the current crop towards it. Settings
 * become a shot profile, which together with the tracked subjects gives a wanted view; the single
 * and group framings both end in the same fitting step, which respects the zoom limit and picture
 * edges. The motion step then follows that target with its own position, velocity and on/off
 * states, which must persist from one call to the next. The remaining functions are stateless
 * conversions between views, zoom and pan values, and points.
 */
#include "vision/framing.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

namespace kelm::vision {
namespace {

// A value above the upper bound takes it, else one below the lower bound takes that.
double bound(double value, double low, double high)
{
    return value > high ? high : (value < low ? low : value);
}

// Head and shoulders of a subject with a face, else its person box.
QRectF groupRect(const Subject &subject)
{
    if (!subject.hasFace)
        return subject.person;
    // Twice the face's width, centred on it, from 0.4 face heights above its top to 0.6 below its
    // bottom. A face 0.1 wide and 0.12 high gives 0.2 by 0.24. The result is not clipped to the
    // picture.
    const QRectF &f = subject.face;
    return QRectF(f.x() - f.width() / 2, f.y() - 0.4 * f.height(), 2 * f.width(), 2 * f.height());
}

// Head height as a fraction of the view. The default serves the bust shot and unknown values; the
// custom shot never gets here, since its profile returns earlier.
double builtInHead(int shot)
{
    switch (shot) {
    case AiCameraShot::CloseUp:
        return 0.4;
    case AiCameraShot::Medium:
        return 0.22;
    case AiCameraShot::Full:
        return 0.13;
    default:
        return 0.3;
    }
}

double builtInHeadroom(int shot)
{
    switch (shot) {
    case AiCameraShot::CloseUp:
        return 0.05;
    case AiCameraShot::Medium:
        return 0.1;
    case AiCameraShot::Full:
        return 0.06;
    default:
        return 0.08;
    }
}

// Turns headroom into an eye line: a bust head of 0.3 puts the eyes about 0.171 below the crown,
// so with 0.08 headroom the eye line is about 0.251.
constexpr double kEyesBelowCrown = 4.0 / 7.0; // of the head height

} // namespace

double ShotProfile::leadPosition(double yaw) const
{
    double x = centreX;
    // With an expected side, room starts at a yaw of 0.15 towards that side and is full at 0.4. A
    // face turned the other way gets none, as the clamp stops at 0.
    if (lookSide != 0) {
        // The room is given only once the face clearly turns to the side the box expects.
        const double t = std::clamp((lookSide * yaw - 0.15) * 4.0, 0.0, 1.0);
        x = centreX - lookSide * lookRoom * t;
    } else {
        // With no expected side, the shift follows the yaw both ways and is full at 0.5. A yaw of
        // 0.25 with a look room of 0.1 moves the face from 0.5 to 0.45.
        const double t = std::clamp(2.0 * yaw, -1.0, 1.0);
        x = centreX - lookRoom * t;
    }
    return bound(x, 0.05, 0.95);
}

ShotProfile shotProfile(const AiCameraSettings &settings)
{
    ShotProfile p;
    if (settings.shot == AiCameraShot::Custom) {
        p.head = bound(settings.targetHead, 0.02, 0.9);
        // An explicit eye line wins over headroom. A negative headroom means unset and takes the
        // default, while 0 is a real value that puts the crown at the top edge.
        p.eyeLine = settings.targetEyeLine > 0.0
                        ? settings.targetEyeLine
                        : p.head * kEyesBelowCrown + (settings.headroom >= 0.0 ? settings.headroom : 0.08);
        p.centreX = bound(settings.targetCentreX, 0.05, 0.95);
        p.lookRoom = bound(settings.targetLookRoom, 0.0, 0.3);
        p.lookSide = std::clamp(settings.targetLookSide, -1, 1);
        return p;
    }
    p.head = builtInHead(settings.shot);
    const double headroom = settings.headroom >= 0.0 ? settings.headroom : builtInHeadroom(settings.shot);
    p.eyeLine = p.head * kEyesBelowCrown + headroom;
    p.lookRoom = bound(settings.leadRoom, 0.0, 0.3);
    // Head and eye line stay filled in for the full shot as well, because the framing falls back
    // to the face when the subject has no person box.
    if (settings.shot == AiCameraShot::Full) {
        p.fullBody = true;
        p.topLine = headroom;
    }
    return p;
}

int chooseSubject(const QList<Subject> &subjects, int rule, int lockedId)
{
    // A locked subject is returned even if the latest analysis missed it, as long as it is still
    // in the list. If its id is gone, the choice falls through to the rule.
    if (lockedId > 0) {
        for (qsizetype i = 0; i < subjects.size(); ++i) {
            if (subjects.at(i).id == lockedId)
                return int(i);
        }
    }
    int best = -1;
    double bestScore = 0.0;
    for (qsizetype i = 0; i < subjects.size(); ++i) {
        const Subject &s = subjects.at(i);
        if (s.missed >= 1)
            continue;
        // A body without a face counts as a head of 0.12 of its height: a box 0.8 high scores
        // 0.096 and loses to a face with a head of 0.1. On a tie the earlier subject stays.
        const double score = rule == AiCameraSubject::Centre ? 1.0 - std::abs(s.centreX - 0.5)
                             : s.hasFace                     ? s.headHeight
                                                             : 0.12 * s.person.height();
        if (best < 0 || score > bestScore) {
            best = int(i);
            bestScore = score;
        }
    }
    return best;
}

// The size must be settled before the centre, because half the size sets how near the centre may
// come to an edge. At size 0.5 the centre may range from 0.25 to 0.75; at size 1 only 0.5 is left.
CameraView clampView(CameraView view, double maxZoom)
{
    const double smallest = 1.0 / std::max(maxZoom, 1.0);
    if (!std::isfinite(view.size) || view.size > 1.0)
        view.size = 1.0;
    else if (view.size < smallest)
        view.size = smallest;
    if (!std::isfinite(view.x))
        view.x = 0.5;
    if (!std::isfinite(view.y))
        view.y = 0.5;
    const double half = view.size / 2;
    view.x = bound(view.x, half, 1.0 - half);
    view.y = bound(view.y, half, 1.0 - half);
    return view;
}

// The flag is only ever raised, never cleared, so the caller must set it to false beforehand.
CameraView fitView(double size, double px, double wx, double py, double wy, double maxZoom, bool *limited)
{
    bool cut = false;
    if (!std::isfinite(size) || size <= 0.0)
        size = 1.0;
    const double smallest = 1.0 / std::max(maxZoom, 1.0);
    if (smallest > size) {
        size = smallest;
        cut = true;
    } else if (size > 1.0) {
        size = 1.0;
        cut = true;
    }
    // The view's left edge is px minus size times wx, and half the size leads on to the centre.
    // For a size of 0.5, py 0.3 and wy 0.25 the centre is 0.425, and the point then sits a quarter
    // down the view.
    const CameraView wanted{px - size * wx + size / 2, py - size * wy + size / 2, size};
    const CameraView view = clampView(wanted, maxZoom);
    // Written as negated comparisons so that a NaN position, which clamping replaces by 0.5, also
    // counts as limited.
    if (!(std::abs(view.x - wanted.x) <= 1e-9) || !(std::abs(view.y - wanted.y) <= 1e-9))
        cut = true;
    if (limited && cut)
        *limited = true;
    return view;
}

double effectiveMaxZoom(double setting, QSize picture, QSize output)
{
    // Any setting under 1 means automatic. A 2160 line picture on a 1080 line output gives 2,
    // while equal heights or an unknown size give 1.5.
    if (setting >= 1.0)
        return std::min(setting, 4.0);
    const double ratio =
        picture.height() > 0 && output.height() > 0 ? double(picture.height()) / output.height() : 1.0;
    return std::min(std::max(ratio, 1.5), 4.0);
}

// Tries the body box for a full shot, then the face, then the body alone, and with neither shows
// the whole picture. Wanted size is the subject's share of the picture over its share of the view:
// a head of 0.24 for a profile head of 0.3 gives 0.8.
CameraView singleSubjectView(const Subject &subject, const ShotProfile &profile, double maxZoom, bool *limited)
{
    const double x = profile.leadPosition(subject.yaw);
    const QRectF &box = subject.person;
    if (profile.fullBody && !box.isEmpty())
        return fitView(box.height() / std::max(profile.bodyHeight, 0.2), box.center().x(), x, box.top(),
                       profile.topLine, maxZoom, limited);
    if (subject.hasFace && subject.headHeight > 0.0)
        return fitView(subject.headHeight / std::max(profile.head, 0.02), subject.centreX, x, subject.eyeLine,
                       profile.eyeLine, maxZoom, limited);
    if (box.isEmpty()) {
        if (limited)
            *limited = true;
        return CameraView();
    }
    // A body without a face: its top on the headroom line.
    return fitView(std::min(box.height() / 0.9, 1.0), box.center().x(), x, box.top(),
                   std::max(profile.eyeLine - profile.head * kEyesBelowCrown, 0.02), maxZoom, limited);
}

CameraView groupView(const QList<Subject> &subjects, const ShotProfile &profile, double maxZoom, bool *limited)
{
    QRectF all;
    bool any = false;
    int faces = 0;
    double eyes = 0.0;
    double largestHead = 0.0;
    for (const Subject &s : subjects) {
        if (s.missed > 0)
            continue;
        const QRectF r = groupRect(s);
        if (r.isEmpty())
            continue;
        all = any ? all.united(r) : r;
        any = true;
        if (s.hasFace) {
            ++faces;
            eyes += s.eyeLine;
            largestHead = std::max(largestHead, s.headHeight);
        }
    }
    if (!any) {
        if (limited)
            *limited = true;
        return CameraView();
    }
    // The joint box may fill at most 80 percent of the view's height and 85 percent of its width.
    // One 0.4 high and 0.5 wide needs a size of about 0.588, set by the width.
    double size = std::max(all.height() / 0.8, all.width() / 0.85);
    // Widens the view where needed so that the largest head does not exceed the profile's head
    // height.
    if (largestHead > 0.0)
        size = std::max(size, largestHead / std::max(profile.head, 0.02));
    const double eye = faces > 0 ? eyes / faces : all.top() + 0.2 * all.height();
    return fitView(size, all.center().x(), 0.5, eye, profile.eyeLine, maxZoom, limited);
}

// Zoom 2 with a panX of 0.5 puts the centre at 0.375. The vertical sign is opposite because pans
// count upwards and views downwards; positionFromView must stay the exact inverse.
CameraView viewFromPosition(double zoom, double panX, double panY)
{
    const double a = std::max(zoom, 0.001);
    return {0.5 - panX / (2 * a), 0.5 + panY / (2 * a), 1.0 / a};
}

ViewPosition positionFromView(const CameraView &view)
{
    const double zoom = 1.0 / std::max(view.size, 0.001);
    return {zoom, (0.5 - view.x) * 2 * zoom, 2 * zoom * (view.y - 0.5)};
}

QPointF pointInView(const CameraView &view, QPointF point)
{
    const double s = std::max(view.size, 1e-6);
    return {(point.x() - (view.x - s / 2)) / s, (point.y() - (view.y - s / 2)) / s};
}

void ViewMotion::setView(const CameraView &view)
{
    x = view.x;
    y = view.y;
    size = view.size;
    vx = vy = vz = 0.0;
    moving = zooming = false;
    initialised = true;
}

CameraView ViewMotion::step(const std::optional<CameraView> &target, double dt, const MotionParams &params)
{
    // The first call starts at the target itself, so there is no travel from the default view.
    if (!initialised)
        setView(target.value_or(CameraView()));
    // A long gap between calls counts as 0.1 seconds at most, which limits the jump after a stall.
    dt = std::clamp(dt, 0.0, 0.1);
    if (!(dt > 0.0))
        return view();
    const double omega = 4.0 / std::clamp(params.response, 0.3, 4.0);
    const double factor = params.onProgram ? 0.2 : 1.0;
    const bool hold = params.onProgram && params.onAirMode == AiCameraOnAir::Hold;
    const double dz = std::max(params.deadZone, 0.005);
    const double zt = std::max(1.5 * dz, 0.06);
    // Scaled by the size so that a tight view does not rush: at size 0.5 a maximum of 0.5 allows
    // 0.25 a second, and on programme a fifth of that.
    const double vmax = factor * params.maxSpeed * size;
    const double scale = std::max(size, 1e-6);

    CameraView t;
    if (!target || hold) {
        moving = zooming = false;
    } else {
        t = clampView(*target, params.maxZoom);
        // Errors are measured in fractions of the current view, or as a logarithm for the size.
        // Starting needs more than the dead zone, stopping less than 0.15 of it and almost no
        // speed; without that gap the camera would switch on and off at the border.
        const double dist = std::hypot(t.x - x, t.y - y) / scale;
        const double zerr = std::abs(std::log(t.size / size));
        const double speed = std::hypot(vx, vy) / scale;
        if (!moving && dist > dz)
            moving = true;
        else if (moving && dist < 0.15 * dz && speed < 0.02)
            moving = false;
        if (params.onProgram)
            zooming = false;
        else if (!zooming && zerr > zt)
            zooming = true;
        else if (zooming && zerr < 0.15 * zt && std::abs(vz) < 0.02)
            zooming = false;
        // The wanted centre depends on the size, so a zoom without panning would let the subject
        // drift. This must follow the stop test above, which may just have cleared the flag.
        if (zooming)
            moving = true;
    }

    const auto axis = [&](double position, double aim, double &v) {
        // A critically damped spring while moving, otherwise plain braking that ignores the aim,
        // so the default target left by a missing one has no effect.
        const double a = moving ? omega * omega * (aim - position) - 2 * omega * v : -3 * omega * v;
        v = std::clamp(v + a * dt, -vmax, vmax);
        if (!moving && std::abs(v) < 0.00001)
            v = 0.0;
    };
    axis(x, t.x, vx);
    axis(y, t.y, vy);
    const double speed = std::hypot(vx, vy);
    // Each axis was limited on its own, which would let a diagonal run up to 1.41 times too fast.
    // Scaling both keeps the direction.
    if (speed > vmax && speed > 0.0) {
        vx *= vmax / speed;
        vy *= vmax / speed;
    }
    x += vx * dt;
    y += vy * dt;

    // Zooming runs on the logarithm, so equal times give equal ratios and the size stays positive.
    // At a rate of 0.6, a step of 0.04 seconds changes it by about 2.4 percent at most.
    const double logSize = std::log(size);
    const double a = zooming ? omega * omega * (std::log(t.size) - logSize) - 2 * omega * vz : -3 * omega * vz;
    vz = std::clamp(vz + a * dt, -params.maxZoomRate, params.maxZoomRate);
    if (!zooming && std::abs(vz) < 0.00001)
        vz = 0.0;
    size = std::exp(logSize + vz * dt);

    // Where the limit changed a value, its speed is cleared; otherwise the spring would keep
    // pushing against the edge and be slow to turn back.
    const CameraView clamped = clampView(view(), params.maxZoom);
    if (std::abs(clamped.x - x) > 1e-12)
        vx = 0.0;
    if (std::abs(clamped.y - y) > 1e-12)
        vy = 0.0;
    if (std::abs(clamped.size - size) > 1e-12)
        vz = 0.0;
    x = clamped.x;
    y = clamped.y;
    size = clamped.size;
    return view();
}

} // namespace kelm::vision
