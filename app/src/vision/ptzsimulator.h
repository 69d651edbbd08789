// A PTZ camera looking at one person, for exercising PTZ following without a camera: commanded
// pan, tilt and zoom speeds are integrated with the camera's limits and lag, the person is
// projected into the 16:9 picture through a pinhole field of view, and the subjects the vision
// service would report are kept for two simulated seconds. Angles in degrees, times in simulated
// seconds. GUI thread (its timer steps it in real time once started).
#pragma once

#include "vision/ptzdriver.h"
#include "vision/tracker.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>

namespace kelm::vision {

struct VisionResult;

class PtzSimulator : public QObject
{
    Q_OBJECT

public:
    struct Sample
    {
        double time = 0.0;
        bool visible = false;
        Subject subject;
    };

    Q_INVOKABLE explicit PtzSimulator(QObject *parent = nullptr);

    double fieldOfView = 60.0; // horizontal, at the widest zoom
    double zoomRatio = 12.0;
    double maxPanSpeed = 60.0; // a second, at a command of 1
    double maxTiltSpeed = 40.0;
    double maxZoomSpeed = 0.35; // zoom positions a second
    double lag = 0.12;          // seconds: how the speeds follow the commands
    double panLimit = 170.0;
    double tiltLimit = 90.0;
    double pan = 0.0;
    double tilt = 0.0;
    double zoomPosition = 0.0; // 0 wide to 1 tele
    double panSpeed = 0.0;
    double tiltSpeed = 0.0;
    double zoomSpeed = 0.0;
    double personAzimuth = 0.0;
    double personElevation = 0.0;
    double headAngle = 3.0;
    double facing = 0.0; // the person's yaw in the picture, -1 to 1
    bool personPresent = true;
    double commandPan = 0.0; // -1 to 1, pan positive right, tilt positive up, zoom positive in
    double commandTilt = 0.0;
    double commandZoom = 0.0;
    std::deque<Sample> history;
    double time = 0.0;

    // dt in seconds, at most 0.25 a step.
    void step(double dt);
    // Whether the person is in the picture, filling *subject when it is.
    bool project(Subject *subject) const;
    // The horizontal field of view at the current zoom position.
    double currentFieldOfView() const;
    // What an analysis of the picture taken `delay` seconds ago reports: the latest sample at least
    // that old (or the oldest kept), stamped with its simulated time in milliseconds.
    VisionResult resultAt(double delay) const;

    // Steps in real time every 10 ms until stopped.
    void start();
    void stop();

private:
    QTimer m_timer;
    QElapsedTimer m_elapsed;
};

// Drives the simulator with the AI camera's commands, whichever input they are for.
class PtzSimulatorDriver final : public PtzDriver
{
public:
    explicit PtzSimulatorDriver(PtzSimulator &simulator) : m_simulator(simulator) {}
    bool move(const QUuid &key, double pan, double tilt, double zoom, QString *error) override;
    int moves = 0;

private:
    PtzSimulator &m_simulator;
};

} // namespace kelm::vision
