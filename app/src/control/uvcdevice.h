// Camera control of a USB video class camera that is also a camera input: ranges and current
// values of pan, tilt, zoom and focus, and automatic control per axis. Here through the V4L2
// controls of the camera's video device; tests use a fake. GUI thread (created, opened and used
// there).
#pragma once

#include <QString>
#include <memory>

namespace kelm::control {

struct UvcRange
{
    long min = 0;
    long max = 0;
    long step = 1; // never below 1
    long defaultValue = 0;
    bool autoSupported = false;

    bool usable() const { return min < max; }
    // One movement step at a speed 0..1: between 0.25 % and 4 % of the range, at least one step.
    long stepFor(double speed) const;
    // The default when it lies in the range, else the middle.
    long homeValue() const;
};

struct UvcRanges
{
    UvcRange pan;
    UvcRange tilt;
    UvcRange zoom;
    UvcRange focus;
};

class UvcDevice
{
public:
    enum Axis { Pan = 0, Tilt = 1, Zoom = 2, Focus = 3 }; // any other value counts as Pan

    virtual ~UvcDevice() = default;
    // devicePath: the camera input's device id; friendlyName: its description, the fallback
    // when no device has that path. False with the error text filled when the camera cannot be
    // moved.
    virtual bool open(const QString &devicePath, const QString &friendlyName, QString *error) = 0;
    virtual UvcRanges ranges() const = 0;
    virtual bool get(int axis, long *value) = 0;
    virtual bool set(int axis, long value) = 0;
    virtual bool setAuto(int axis, bool on) = 0;
};

// The V4L2 device; null where video devices cannot be reached at all.
std::unique_ptr<UvcDevice> createUvcDevice();

} // namespace kelm::control
