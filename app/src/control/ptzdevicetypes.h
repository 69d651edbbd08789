// PTZ move commands and the device-type names (from core) the drivers are chosen by.
// Pure functions: any thread.
#pragma once

#include "core/ptzdevicetypes.h"

#include <QString>

namespace kelm::control {

using kelm::ptzDeviceKind;
using kelm::ptzDeviceTypes;
// The PTZ manager's name for the same mapping.
inline QString ptzProtocol(const QString &deviceType) { return ptzDeviceKind(deviceType); }

// The direction index of a move command, compared ignoring case: 0 up, 1 down, 2 left, 3 right,
// 4 up-left, 5 up-right, 6 down-left, 7 down-right, 8 "PTZMoveStop". False for other names.
bool ptzMoveDirection(const QString &command, int *direction);
// "PTZMoveUp" ... "PTZMoveStop" by direction index; outside 0..8 the stop.
QString ptzMoveName(int direction);

// The senses of a direction index: pan +1 right, -1 left; tilt +1 up, -1 down; 0 still.
// An index outside 0..8 counts as the stop.
struct PtzSenses
{
    int pan;
    int tilt;
};
PtzSenses ptzDirectionSenses(int direction);

} // namespace kelm::control
