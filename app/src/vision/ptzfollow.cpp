/*
 * Turns framing errors into pan, tilt and zoom speeds for one camera. ptzVelocity() predicts the
 * error past the delay, decides with hysteresis whether to move, derives a wanted speed per axis
 * and lets approach() ramp towards it. PtzMotion carries the speeds and the two hysteresis flags
 * between runs, so each camera needs its own, passed in again every time.
 */
#include "vision/ptzfollow.h"

#include <algorithm>
#include <cmath>

namespace kelm::vision {
namespace {

double sign(double v)
{
    return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0);
}

// Full speed past the limit, else at least the smallest speed the camera turns at.
double command(double v, double limit, double minSpeed)
{
    const double m = std::abs(v);
    // With limit 0.7 and minSpeed 0.05, 0.9 gives 0.7 and -0.02 gives -0.05; 0 stays 0 through
    // sign().
    return sign(v) * (m > limit ? limit : std::max(m, minSpeed));
}

} // namespace

double approach(double value, double target, double step)
{
    // With step 0.1, going from 0.2 to 0.6 gives 0.3, but from 0.6 to 0.2 gives 0.4.
    if (std::abs(value) > std::abs(target) || value * target < 0.0)
        step *= 2.0;
    return value + std::clamp(target - value, -step, step);
}

PtzSpeeds ptzVelocity(PtzMotion &motion, bool active, double errX, double errY, double errZ, double dt,
                      const PtzFollowParams &params)
{
    // Caps the speed change after a long gap between runs.
    dt = std::clamp(dt, 0.0, 0.5);
    const bool hold = params.onProgram && params.onAirMode == AiCameraOnAir::Hold;
    if (!active || hold || !std::isfinite(errX) || !std::isfinite(errY)) {
        motion.reset();
        return {};
    }
    const double vmax = params.onProgram ? params.onAirSpeed : params.maxSpeed;
    const double dz = std::max(params.deadZone, 0.01);
    const double k = 1.6 / std::clamp(params.response, 0.3, 4.0);
    const double gain = std::clamp(params.panGain, 0.02, 5.0);
    const double latency = params.latency;

    // Where the subject will be once the speeds now commanded have acted through the delay.
    const double ex = errX - gain * motion.pan * latency;
    const double ey = errY + gain * motion.tilt * latency; // y grows downwards, tilt up is positive
    // A size error that is not finite stops only the zoom; pan and tilt go on.
    const double ez = std::isfinite(errZ) ? errZ - motion.zoom * 0.5 * latency : 0.0;

    const double d = std::hypot(ex, ey);
    // With a dead zone of 0.06, movement starts above 0.06 and ends below 0.015, which prevents
    // flutter at one threshold.
    if (!motion.moving && d > dz)
        motion.moving = true;
    else if (motion.moving && d < 0.25 * dz)
        motion.moving = false;
    const double zt = std::max(params.zoomThreshold, 0.05);
    if (params.onProgram)
        motion.zooming = false;
    else if (!motion.zooming && std::abs(ez) > zt)
        motion.zooming = true;
    else if (motion.zooming && std::abs(ez) < 0.25 * zt)
        motion.zooming = false;

    double panCommand = 0.0;
    double tiltCommand = 0.0;
    double zoomCommand = 0.0;
    if (motion.moving) {
        // An axis that is nearly right stays at 0; otherwise minSpeed would push it past its
        // target.
        if (std::abs(ex) > 0.25 * dz)
            panCommand = command(k * ex, vmax, params.minSpeed);
        if (std::abs(ey) > 0.25 * dz)
            tiltCommand = command(-k * ey, vmax, params.minSpeed);
    }
    if (motion.zooming)
        zoomCommand = command(k * ez, params.maxZoomSpeed, params.minSpeed);

    const double step = params.accel * dt;
    motion.pan = approach(motion.pan, panCommand, step);
    motion.tilt = approach(motion.tilt, tiltCommand, step);
    motion.zoom = approach(motion.zoom, zoomCommand, step);
    const auto settle = [&params](double &speed, double wanted) {
        // Ends the ramp to a stop at once below the smallest speed; a start-up ramp has a nonzero
        // target and is untouched.
        if (wanted == 0.0 && std::abs(speed) < params.minSpeed)
            speed = 0.0;
    };
    settle(motion.pan, panCommand);
    settle(motion.tilt, tiltCommand);
    settle(motion.zoom, zoomCommand);
    return {motion.pan, motion.tilt, motion.zoom};
}

} // namespace kelm::vision
