/*
 * Simulates a PTZ camera and a person in front of it. The driver stores clamped commands, step()
 * integrates them into angles and zoom, project() turns the result into a subject, and the sample
 * joins a history from which resultAt() answers with a delay. The state is plain public data
 * without locking, and a result is available only after the first step.
 */
#include "vision/ptzsimulator.h"

#include "vision/visionservice.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace kelm::vision {
namespace {

constexpr double kAspect = 9.0 / 16.0; // picture height over width

double degrees(double radians)
{
    return radians * 180.0 / M_PI;
}

double radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

} // namespace

PtzSimulator::PtzSimulator(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Uses the time really elapsed, so late timer ticks do not slow the simulation.
        step(double(m_elapsed.restart()) / 1000.0);
    });
}

double PtzSimulator::currentFieldOfView() const
{
    // The zoom is geometric: 60 degrees at ratio 12 become about 17.3 at position 0.5 and 5 at 1.
    return fieldOfView / std::pow(std::max(zoomRatio, 1.0), std::clamp(zoomPosition, 0.0, 1.0));
}

void PtzSimulator::step(double dt)
{
    // Written as a negation so that NaN is rejected too.
    if (!(dt > 0.0))
        return;
    dt = std::min(dt, 0.25);
    // The exponential form makes the lag independent of the step length; after one lag time a
    // speed has covered about 63 % of its gap.
    const double follow = 1.0 - std::exp(-dt / std::max(lag, 0.001));
    panSpeed += (maxPanSpeed * std::clamp(commandPan, -1.0, 1.0) - panSpeed) * follow;
    tiltSpeed += (maxTiltSpeed * std::clamp(commandTilt, -1.0, 1.0) - tiltSpeed) * follow;
    zoomSpeed += (maxZoomSpeed * std::clamp(commandZoom, -1.0, 1.0) - zoomSpeed) * follow;
    pan = std::clamp(pan + panSpeed * dt, -panLimit, panLimit);
    tilt = std::clamp(tilt + tiltSpeed * dt, -tiltLimit, tiltLimit);
    zoomPosition = std::clamp(zoomPosition + zoomSpeed * dt, 0.0, 1.0);
    time += dt;
    Sample sample;
    sample.time = time;
    sample.visible = project(&sample.subject);
    history.push_back(sample);
    while (!history.empty() && history.front().time < time - 2.0)
        history.pop_front();
}

bool PtzSimulator::project(Subject *subject) const
{
    if (!personPresent)
        return false;
    const double a = personAzimuth - pan;
    const double e = personElevation - tilt;
    // Keeps the tangents below well away from 90 degrees, where they grow without bound.
    if (std::abs(a) > 80.0 || std::abs(e) > 80.0)
        return false;
    const double h = std::tan(radians(currentFieldOfView() / 2));
    const double v = h * kAspect;
    const double verticalFov = 2 * degrees(std::atan(v));
    // At a 60 degree field of view, a person 30 degrees to the right lands at x = 1, the picture's
    // edge.
    const double x = std::tan(radians(a)) / (2 * h) + 0.5;
    const double y = 0.5 - std::tan(radians(e)) / (2 * v);
    if (x < 0.0 || x > 1.0 || y < 0.0 || y > 1.0)
        return false;
    // Face height as a share of the picture height: 3 degrees of about 36 give 0.083 at the widest
    // zoom.
    const double f = headAngle / verticalFov;
    const double w = f * 0.8 * kAspect; // a face 0.8 as wide as high, in width units
    Subject s;
    s.id = 1;
    s.hasFace = true;
    s.faceScore = 0.95f;
    s.face = QRectF(x - w / 2, y - 0.4 * f, w, f);
    const double spacing = 0.4 * w;
    const double turn = std::clamp(facing, -1.0, 1.0);
    // The third point shifts sideways with facing, while the other four stay symmetric about x.
    s.landmarks = {QPointF(x - spacing / 2, y), QPointF(x + spacing / 2, y), QPointF(x + turn * 0.6 * spacing, y + 0.2 * f),
                   QPointF(x - spacing / 2.5, y + 0.45 * f), QPointF(x + spacing / 2.5, y + 0.45 * f)};
    s.person = QRectF(x - 1.4 * w, y - 0.75 * f, 2.8 * w, 7.5 * f).intersected(QRectF(0, 0, 1, 1));
    s.personScore = 0.9f;
    s.updateMeasures();
    if (subject)
        *subject = s;
    return true;
}

VisionResult PtzSimulator::resultAt(double delay) const
{
    VisionResult result;
    if (history.empty())
        return result;
    // Starting at the oldest sample covers a delay longer than the history. The small tolerance
    // absorbs rounding in the summed times.
    auto sample = history.cbegin();
    for (auto it = history.cbegin(); it != history.cend() && it->time <= time - delay + 1e-9; ++it)
        sample = it;
    result.ok = true;
    result.frameMs = qint64(std::llround(sample->time * 1000.0));
    result.sequence = result.frameMs + 1;
    result.pictureSize = QSize(1920, 1080);
    if (sample->visible)
        result.subjects.append(sample->subject);
    return result;
}

void PtzSimulator::start()
{
    // Restarted before the timer so the first tick does not count the time spent stopped.
    m_elapsed.start();
    m_timer.start();
}

void PtzSimulator::stop()
{
    m_timer.stop();
}

bool PtzSimulatorDriver::move(const QUuid &, double pan, double tilt, double zoom, QString *)
{
    // A command that is not finite stops the axis, which keeps NaN out of the integrated state.
    m_simulator.commandPan = std::isfinite(pan) ? std::clamp(pan, -1.0, 1.0) : 0.0;
    m_simulator.commandTilt = std::isfinite(tilt) ? std::clamp(tilt, -1.0, 1.0) : 0.0;
    m_simulator.commandZoom = std::isfinite(zoom) ? std::clamp(zoom, -1.0, 1.0) : 0.0;
    ++moves;
    return true;
}

} // namespace kelm::vision
