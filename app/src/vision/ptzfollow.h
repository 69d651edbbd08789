// The speed law of PTZ following: the framing errors of the latest analysis (where the subject
// is minus where it should be, in picture fractions, y downwards; the size error as the natural
// log of wanted over actual size) become continuous pan, tilt and zoom speeds, signed fractions of
// full speed from -1 to 1 (pan positive right, tilt positive up, zoom positive in). The law
// compensates the analysis delay with the learnt pan gain, ignores small errors with hysteresis,
// limits speed and acceleration and keeps still or slow on air. Any thread.
#pragma once

#include "vision/framing.h"

namespace kelm::vision {

// The speeds now commanded to one camera.
struct PtzMotion
{
    double pan = 0.0;
    double tilt = 0.0;
    double zoom = 0.0;
    bool moving = false;
    bool zooming = false;

    void reset() { *this = PtzMotion(); }
};

struct PtzFollowParams
{
    double deadZone = 0.06;
    double response = 1.0; // seconds
    double maxSpeed = 0.7;
    double minSpeed = 0.05;
    double zoomThreshold = 0.15;
    double maxZoomSpeed = 0.5;
    double latency = 0.05; // seconds from the picture to the command
    double accel = 3.0;    // speed units a second
    double panGain = 0.5;  // picture widths a second at full pan speed
    bool onProgram = false;
    int onAirMode = AiCameraOnAir::Slow;
    double onAirSpeed = 0.1;
};

struct PtzSpeeds
{
    double pan = 0.0;
    double tilt = 0.0;
    double zoom = 0.0;

    friend bool operator==(const PtzSpeeds &, const PtzSpeeds &) = default;
};

// One run of the law, dt seconds after the previous one; inactive (no subject, or a stale
// analysis), held on air or with a non-finite position error, every speed is 0 at once.
PtzSpeeds ptzVelocity(PtzMotion &motion, bool active, double errX, double errY, double errZ, double dt,
                      const PtzFollowParams &params);
// value moved towards target by at most step; twice the step when slowing down or reversing.
double approach(double value, double target, double step);

} // namespace kelm::vision
