/*
 * Turns raw controller readings into scaled amounts and pairs of samples into press and release
 * events. Readers scale their sticks and triggers with stickAxis and triggerAxis, and diffEvents
 * then compares two such samples. It keeps no state, so the caller must hold on to the previous
 * sample.
 */
#include "control/gamepad.h"

#include <QtGlobal>
#include <cstdlib>

namespace kelm::control::gamepad {
namespace {

constexpr double pressAmount = 0.2;
constexpr double repeatStep = 0.1 - 1e-9; // 0.3 - 0.2 is a hair below 0.1 in binary

struct PadAxis
{
    const char *name;
    double State::*field;
    double sign;
};

constexpr PadAxis padAxes[] = {
    {"LeftUp", &State::leftY, 1.0},     {"LeftDown", &State::leftY, -1.0},
    {"LeftLeft", &State::leftX, -1.0},  {"LeftRight", &State::leftX, 1.0},
    {"RightUp", &State::rightY, 1.0},   {"RightDown", &State::rightY, -1.0},
    {"RightLeft", &State::rightX, -1.0}, {"RightRight", &State::rightX, 1.0},
    {"LT", &State::leftTrigger, 1.0},   {"RT", &State::rightTrigger, 1.0},
};

double axisAmount(const State &state, const PadAxis &axis)
{
    // Clips the opposite direction to 0: leftX at -0.7 is 0.7 for LeftLeft and 0 for LeftRight.
    return state.connected ? qMax(0.0, state.*axis.field * axis.sign) : 0.0;
}

} // namespace

const QStringList &buttonNames()
{
    static const QStringList names = {
        QStringLiteral("DPadUp"), QStringLiteral("DPadDown"), QStringLiteral("DPadLeft"), QStringLiteral("DPadRight"),
        QStringLiteral("Start"),  QStringLiteral("Back"),     QStringLiteral("LS"),       QStringLiteral("RS"),
        QStringLiteral("LB"),     QStringLiteral("RB"),       QStringLiteral("A"),        QStringLiteral("B"),
        QStringLiteral("X"),      QStringLiteral("Y"),
    };
    return names;
}

QList<Event> diffEvents(int pad, const State &previous, const State &current)
{
    const QString prefix = QStringLiteral("Joystick/%1/").arg(pad);
    QList<Event> events;
    const int before = previous.connected ? previous.buttons : 0;
    const int now = current.connected ? current.buttons : 0;
    const QStringList &names = buttonNames();
    for (int bit = 0; bit < names.size(); ++bit) {
        const bool held = now & (1 << bit);
        if (held != bool(before & (1 << bit)))
            events << Event{prefix + names.at(bit), held, 1.0};
    }
    // LT going from 0.15 to 0.25 is a press with 0.25, on to 0.30 nothing, then to 0.45 another
    // press with 0.45, and back to 0.1 a release.
    for (const PadAxis &axis : padAxes) {
        const double h = axisAmount(previous, axis);
        const double l = axisAmount(current, axis);
        const QString name = prefix + QLatin1String(axis.name);
        if (h < pressAmount && l >= pressAmount)
            events << Event{name, true, qMin(l, 1.0)};
        else if (h >= pressAmount && l < pressAmount)
            events << Event{name, false, 0.0};
        else if (h >= pressAmount && l >= pressAmount && qAbs(l - h) >= repeatStep)
            events << Event{name, true, qMin(l, 1.0)};
    }
    return events;
}

double stickAxis(int raw, int deadZone)
{
    if (std::abs(raw) <= deadZone)
        return 0.0;
    // The dead zone is not subtracted, so a left stick jumps from 0 to about 0.24 (7850 / 32767),
    // already past pressAmount. The bound is for -32768, which would come out just below -1.
    return qBound(-1.0, raw / 32767.0, 1.0);
}

double triggerAxis(int raw)
{
    return raw <= 30 ? 0.0 : qMin(raw, 255) / 255.0;
}

} // namespace kelm::control::gamepad
