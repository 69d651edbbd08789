// Which other programs use a camera now. A monitor thread looks every half second through the
// open files of every process it may read (/proc/<pid>/fd) for the device nodes it was asked
// about; queries read its last findings under a mutex and never wait for a scan. The monitor
// runs while it has users. Any thread.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace kelm::platform::camerausage {

// One process that holds a camera's device node open.
struct CameraUser
{
    quint32 processId = 0;
    QString name; // the program's file name
};

// One more user; the first starts the monitor.
void start();
// One user less; the last stops it and forgets what it found.
void stop();
// The names of the processes that hold the camera's device node open (the id is the node's path,
// or a link to it), without duplicates, this process left out unless includeSelf. *reported
// tells whether the monitor has looked for this camera yet; a first query only asks it to.
QStringList processesUsing(const QString &cameraId, bool includeSelf, bool *reported);
// The key a camera id is known by: the device node's canonical path, so a link to the node and
// the node itself are one camera; empty for an id that is no path.
QString deviceKey(const QString &cameraId);
// The file name of the process's program, or "PID <id>" when it cannot be read.
QString processName(quint32 processId);

} // namespace kelm::platform::camerausage
