// PTZ functions of one input moved through UVC camera control. The camera takes absolute values
// only, so a move, zoom or focus command sets a direction and speed and a 50 ms timer steps the
// camera's current value until the matching stop. GUI thread.
#pragma once

#include "control/uvcdevice.h"
#include "core/controlinterfaces.h"

#include <QObject>
#include <QTimer>
#include <memory>

namespace kelm::control {

class UvcPtzDriver final : public QObject
{
    Q_OBJECT

public:
    // device: opened already; may be null (every command then fails).
    explicit UvcPtzDriver(std::unique_ptr<UvcDevice> device, QObject *parent = nullptr);
    ~UvcPtzDriver() override;

    // name: a PTZ function name ("PTZMoveUp", "PTZZoomStop", ...); speed 0..1.
    FunctionResult execute(const QString &name, double speed);
    FunctionResult recallPosition(const ControlDevices::PtzPosition &position);
    ControlDevices::PtzPosition currentPosition();
    // One movement step; the timer calls it every 50 ms while anything moves.
    void tick();
    bool moving() const { return m_timer.isActive(); }

private:
    void stepAxis(int axis, const UvcRange &range, int sign, double speed);
    bool idle() const { return m_moveDirection == 8 && m_zoomDirection == 0 && m_focusDirection == 0; }

    std::unique_ptr<UvcDevice> m_device;
    UvcRanges m_ranges;
    QTimer m_timer;
    int m_moveDirection = 8;
    double m_moveSpeed = 0.5;
    int m_zoomDirection = 0;
    double m_zoomSpeed = 0.5;
    int m_focusDirection = 0;
    double m_focusSpeed = 0.5;
};

} // namespace kelm::control
