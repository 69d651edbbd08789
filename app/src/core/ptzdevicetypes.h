// The PTZ device type names an input can be bound to, and the protocol each one selects. Stored
// productions and the PTZ drivers both read this one table. Pure functions: any thread.
#pragma once

#include <QString>
#include <QStringList>

namespace kelm {

// The ten names in the order the PTZ tab offers them, "None" first; built once.
const QStringList &ptzDeviceTypes();

// "visca-ip", "visca-udp", "panasonic", "sony-cgi", "test" or "uvc" for the names that select a
// driver (matched exactly, with case); empty for every other name.
QString ptzDeviceKind(const QString &deviceType);

} // namespace kelm
