// Where the AI camera should look and how its digital view gets there: the framing a shot asks
// for, the person to frame, the view of one person or a group, and a virtual camera (a crop
// inside the input picture) moved by a critically damped spring with a dead zone. Every value is
// a fraction of the analysed picture, y downwards; a view keeps the picture's aspect, so one size
// (1 the whole picture, 0.5 a two-times zoom) serves both axes. Any thread.
#pragma once

#include "core/aicamerasettings.h"
#include "vision/tracker.h"

#include <QList>
#include <QPointF>
#include <QSize>
#include <optional>

namespace kelm::vision {

// The values of the settings' enumerations.
namespace AiCameraShot {
inline constexpr int CloseUp = 0, Bust = 1, Medium = 2, Full = 3, Custom = 4;
}
namespace AiCameraSubject {
inline constexpr int Largest = 0, Centre = 1, Group = 2;
}
namespace AiCameraOnAir {
inline constexpr int Hold = 0, Slow = 1;
}

struct ShotProfile
{
    double head = 0.3;    // head height over picture height
    double eyeLine = 0.0; // eye height from the top
    double centreX = 0.5; // face position before lead room
    double lookRoom = 0.0;
    int lookSide = 0; // -1, 0 or 1
    bool fullBody = false;
    double bodyHeight = 0.86; // full shot: height of the person box
    double topLine = 0.06;    // full shot: top of the person box

    // Where the face should sit horizontally for a subject of this yaw, 0.05 to 0.95.
    double leadPosition(double yaw) const;
};

struct CameraView
{
    double x = 0.5; // centre
    double y = 0.5;
    double size = 1.0;
};

struct MotionParams
{
    double deadZone = 0.06;
    double response = 1.0; // seconds
    double maxSpeed = 0.5; // picture fractions a second at size 1
    double maxZoomRate = 0.6; // natural log of the size a second
    double maxZoom = 1.5;
    bool onProgram = false;
    int onAirMode = AiCameraOnAir::Slow;
};

struct ViewMotion
{
    double x = 0.5;
    double y = 0.5;
    double size = 1.0;
    double vx = 0.0; // picture fractions a second
    double vy = 0.0;
    double vz = 0.0; // natural log of the size a second
    bool moving = false;
    bool zooming = false;
    bool initialised = false;

    CameraView view() const { return {x, y, size}; }
    // Starts from this view at rest.
    void setView(const CameraView &view);
    // One step towards the target (none: brake); dt in seconds, 0 to 0.1 counts.
    CameraView step(const std::optional<CameraView> &target, double dt, const MotionParams &params);
};

ShotProfile shotProfile(const AiCameraSettings &settings);

// The subject to frame by the rule (AiCameraSubject), the locked id first; -1 for none.
int chooseSubject(const QList<Subject> &subjects, int rule, int lockedId);

// The view that puts point (px, py) at (wx, wy) of a view of this size, within the picture;
// *limited is set when the size or the place could not be had.
CameraView fitView(double size, double px, double wx, double py, double wy, double maxZoom, bool *limited);
CameraView clampView(CameraView view, double maxZoom);
// A setting of 1 or more, at most 4; automatic (0): how far the picture's height exceeds the
// output's, 1.5 to 4.
double effectiveMaxZoom(double setting, QSize picture, QSize output);

CameraView singleSubjectView(const Subject &subject, const ShotProfile &profile, double maxZoom, bool *limited);
// Everybody seen in the latest analysis, head and shoulders.
CameraView groupView(const QList<Subject> &subjects, const ShotProfile &profile, double maxZoom, bool *limited);

// The input's zoom and pans (half output sizes, up positive) and the view they show.
CameraView viewFromPosition(double zoom, double panX, double panY);
struct ViewPosition
{
    double zoom = 1.0;
    double panX = 0.0;
    double panY = 0.0;
};
ViewPosition positionFromView(const CameraView &view);
// A picture point in fractions of the view.
QPointF pointInView(const CameraView &view, QPointF point);

} // namespace kelm::vision
