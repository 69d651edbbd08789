/*
 * Turns PTZ commands into absolute values for a camera. execute only records a direction and speed
 * for pan/tilt, zoom or focus; tick then moves each active axis through stepAxis, which reads the
 * current value, adds one step and writes it back within the range. Direction 8 means no pan or
 * tilt movement, and 0 means none for zoom and focus; once all three rest, the timer stops. Home
 * and recalled positions are written directly, after the pan, tilt and zoom movement has been
 * cleared so that no later step shifts them.
 */
#include "control/uvcptzdriver.h"

#include "control/ptzdevicetypes.h"

#include <cmath>

namespace kelm::control {
namespace {

FunctionResult uvcUnavailable()
{
    return functionFailed(QStringLiteral("UVC PTZ is not available on this system."));
}

} // namespace

// The ranges are copied once, so the device has to be open by now; ranges that change later are
// not noticed.
UvcPtzDriver::UvcPtzDriver(std::unique_ptr<UvcDevice> device, QObject *parent)
    : QObject(parent), m_device(std::move(device))
{
    if (m_device)
        m_ranges = m_device->ranges();
    // About 20 steps a second: at full speed, with 4 % of the range per step, an axis crosses its
    // whole range in 25 steps, or some 1.25 s.
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &UvcPtzDriver::tick);
}

UvcPtzDriver::~UvcPtzDriver() = default;

// Commands that start or stop a movement run on to the timer handling at the end; home, automatic
// focus and failures return earlier. A refused command leaves the directions and speeds as they
// were.
FunctionResult UvcPtzDriver::execute(const QString &name, double speed)
{
    if (!m_device)
        return uvcUnavailable();
    const QString lower = name.toLower();
    int direction = 8;
    if (ptzMoveDirection(name, &direction)) {
        // Either axis is enough, since stepAxis skips the unusable one. Direction 8 passes without
        // any axis, so a stop is not refused.
        if (direction != 8 && !m_ranges.pan.usable() && !m_ranges.tilt.usable())
            return functionFailed(QStringLiteral("This camera has no pan / tilt control."));
        m_moveDirection = direction;
        m_moveSpeed = speed;
    } else if (lower == QLatin1String("ptzzoomin") || lower == QLatin1String("ptzzoomout")
               || lower == QLatin1String("ptzzoomstop")) {
        if (lower != QLatin1String("ptzzoomstop") && !m_ranges.zoom.usable())
            return functionFailed(QStringLiteral("This camera has no zoom control."));
        m_zoomDirection = lower == QLatin1String("ptzzoomin") ? 1 : lower == QLatin1String("ptzzoomout") ? -1 : 0;
        m_zoomSpeed = speed;
    } else if (lower == QLatin1String("ptzfocusfar") || lower == QLatin1String("ptzfocusnear")
               || lower == QLatin1String("ptzfocusstop")) {
        if (lower != QLatin1String("ptzfocusstop")) {
            if (!m_ranges.focus.usable())
                return functionFailed(QStringLiteral("This camera has no focus control."));
            // Automatic focus would work against the steps. The result is ignored because a camera
            // without that switch can still be stepped.
            m_device->setAuto(UvcDevice::Focus, false);
        }
        m_focusDirection = lower == QLatin1String("ptzfocusfar") ? 1 : lower == QLatin1String("ptzfocusnear") ? -1 : 0;
        m_focusSpeed = speed;
    } else if (lower == QLatin1String("ptzfocusauto") || lower == QLatin1String("ptzfocusmanual")) {
        if (m_ranges.focus.usable() && m_device->setAuto(UvcDevice::Focus, lower == QLatin1String("ptzfocusauto")))
            return functionSucceeded();
        return functionFailed(QStringLiteral("This camera has no automatic focus control."));
    } else if (lower == QLatin1String("ptzhome")) {
        // The timer is left alone here: the next tick finds nothing moving and stops it, unless
        // focus is still being stepped. Zoom stops but keeps its value.
        m_moveDirection = 8;
        m_zoomDirection = 0;
        if (m_ranges.pan.usable())
            m_device->set(UvcDevice::Pan, m_ranges.pan.homeValue());
        if (m_ranges.tilt.usable())
            m_device->set(UvcDevice::Tilt, m_ranges.tilt.homeValue());
        return functionSucceeded();
    } else {
        return functionFailed(QStringLiteral("Unknown PTZ function: %1").arg(name));
    }
    // The first step is taken at once, so that even a press shorter than 50 ms moves the camera.
    // While the timer runs, a new command only changes what the next tick does and adds no extra
    // step.
    if (idle()) {
        m_timer.stop();
    } else if (!m_timer.isActive()) {
        tick();
        m_timer.start();
    }
    return functionSucceeded();
}

// sign is -1, 0 or 1. On 0..100 with a step of 4, a value of 98 goes to 100, not 102; the next
// tick finds no change and writes nothing, though the timer runs on until the stop.
void UvcPtzDriver::stepAxis(int axis, const UvcRange &range, int sign, double speed)
{
    if (sign == 0 || !range.usable())
        return;
    long value = 0;
    m_device->get(axis, &value);
    const long next = qBound(range.min, value + sign * range.stepFor(speed), range.max);
    if (next != value)
        m_device->set(axis, next);
}

void UvcPtzDriver::tick()
{
    // execute starts no timer without a device, but tick is public and can be called directly.
    if (!m_device) {
        m_timer.stop();
        return;
    }
    if (m_moveDirection != 8) {
        const PtzSenses senses = ptzDirectionSenses(m_moveDirection);
        stepAxis(UvcDevice::Pan, m_ranges.pan, senses.pan, m_moveSpeed);
        stepAxis(UvcDevice::Tilt, m_ranges.tilt, senses.tilt, m_moveSpeed);
    }
    stepAxis(UvcDevice::Zoom, m_ranges.zoom, m_zoomDirection, m_zoomSpeed);
    stepAxis(UvcDevice::Focus, m_ranges.focus, m_focusDirection, m_focusSpeed);
    // Ends the timer after home, which clears the directions without stopping it.
    if (idle())
        m_timer.stop();
}

FunctionResult UvcPtzDriver::recallPosition(const ControlDevices::PtzPosition &position)
{
    if (!m_device)
        return uvcUnavailable();
    if (!position.valid)
        return functionFailed(QStringLiteral("The PTZ virtual input has no stored position."));
    // Cleared before the values are written, or a running movement would carry the camera away
    // from the position.
    m_moveDirection = 8;
    m_zoomDirection = 0;
    m_timer.stop();
    const struct {
        int axis;
        const UvcRange &range;
        double value;
    } axes[] = {{UvcDevice::Pan, m_ranges.pan, position.pan},
                {UvcDevice::Tilt, m_ranges.tilt, position.tilt},
                {UvcDevice::Zoom, m_ranges.zoom, position.zoom}};
    // Rounded first, then limited: 120.6 on a range of 0..100 becomes 121 and is sent as 100.
    // Unusable axes are skipped.
    for (const auto &a : axes) {
        if (a.range.usable())
            m_device->set(a.axis, qBound(a.range.min, long(std::lround(a.value)), a.range.max));
    }
    return functionSucceeded();
}

ControlDevices::PtzPosition UvcPtzDriver::currentPosition()
{
    ControlDevices::PtzPosition position;
    if (!m_device)
        return position;
    // A usable axis is held within its range, so that the value can be recalled unchanged.
    const auto read = [this](int axis, const UvcRange &range) {
        long value = 0;
        m_device->get(axis, &value);
        return double(range.usable() ? qBound(range.min, value, range.max) : value);
    };
    position.pan = read(UvcDevice::Pan, m_ranges.pan);
    position.tilt = read(UvcDevice::Tilt, m_ranges.tilt);
    position.zoom = read(UvcDevice::Zoom, m_ranges.zoom);
    // One usable axis makes the position valid; recallPosition passes over the others.
    position.valid = m_ranges.pan.usable() || m_ranges.tilt.usable() || m_ranges.zoom.usable();
    return position;
}

} // namespace kelm::control
