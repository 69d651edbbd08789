// Game controllers as control surfaces: the sample of one controller, the press and release events
// between two samples ("Joystick/<n>/<control>"), and the reader of the platform's controllers.
// GUI thread (the hub polls every 16 ms); the name list may be read from any thread.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace kelm::control::gamepad {

constexpr int slotCount = 4;

struct State
{
    bool connected = false;
    int buttons = 0;           // bit n: buttonNames()[n] held
    double leftX = 0.0;        // sticks -1..1, positive right and up, 0 inside the dead zone
    double leftY = 0.0;
    double rightX = 0.0;
    double rightY = 0.0;
    double leftTrigger = 0.0;  // 0..1, 0 at or below the threshold
    double rightTrigger = 0.0;
};

struct Event
{
    QString name;       // "Joystick/<n>/" and the control
    bool pressed = false;
    double value = 0.0; // 1 for buttons; the amount of a stick direction or trigger, 0 on its release
};

// "DPadUp" .. "Y", in bit order.
const QStringList &buttonNames();
// Events of controller `pad` (1 to 4) between two samples: buttons in bit order, then the ten
// axis directions; a sample that is not connected counts as all released.
QList<Event> diffEvents(int pad, const State &previous, const State &current);

// A raw stick axis -32768..32767 as -1..1, 0 when its size is at most the dead zone.
double stickAxis(int raw, int deadZone);
// A raw trigger 0..255 as 0..1, 0 at 30 or below.
double triggerAxis(int raw);
constexpr int leftStickDeadZone = 7849;
constexpr int rightStickDeadZone = 8689;

// The platform's controllers, in slots 0 to 3.
class Reader
{
public:
    virtual ~Reader() = default;
    // False, with `state` all zero, when no controller sits in the slot.
    virtual bool readState(int slot, State &state) = 0;
    // Empty while controllers can be read; else why not, for the operator.
    virtual QString statusText() const = 0;
};

// Game controllers through SDL's game-controller interface; a reader that reports why when SDL
// cannot start.
std::unique_ptr<Reader> createReader();

} // namespace kelm::control::gamepad
