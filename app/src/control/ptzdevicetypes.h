// The PTZ device type names an input can be bound to, and the protocol each one selects.
// Pure functions: any thread.
#pragma once

#include <QString>
#include <QStringList>

namespace kelm::control {

// The ten names in the order the PTZ tab offers them, "None" first; built once.
const QStringList &ptzDeviceTypes();

// "visca-ip", "visca-udp", "panasonic", "sony-cgi", "test" or "uvc" for the names that select a
// driver (matched exactly, with case); empty for every other name.
QString ptzDeviceKind(const QString &deviceType);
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
