// Opening a file that a production, a caller or a list names, when only a regular file will do:
// a FIFO or a device named there would block the reading thread for good. Any thread.
#pragma once

#include <QFile>
#include <QString>

namespace kelm::platform {

// Opens `path` for reading into `file` only when it is a regular file; O_NONBLOCK keeps the
// open itself from waiting. On failure *error says "cannot open", "not a regular file" or why.
bool openRegularFile(const QString &path, QFile &file, QString *error);

} // namespace kelm::platform
