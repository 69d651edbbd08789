// What the diagnostics window looks at: the executable names of the running processes and
// whether the computer runs on battery. Each call takes a fresh look; any thread.
#pragma once

#include <QString>
#include <QStringList>

namespace kelm::platform {

// The executable file name of every running process, in ascending process id order.
QStringList runningProcessNames();

// True when the power supplies under root (normally /sys/class/power_supply) say the computer
// runs on battery: it has mains adapters and none is on line, or it has none and a battery
// discharges. A computer without supplies, or one that cannot be read, is not on battery.
bool onBatteryPower(const QString &root = QStringLiteral("/sys/class/power_supply"));

} // namespace kelm::platform
