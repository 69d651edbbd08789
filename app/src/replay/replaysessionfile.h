// The session file of a replay session: "replay-events.xml" in the session folder, with the
// version before the last save beside it as "replay-events.xml.backup". It keeps the twenty
// event lists, the operator options, the tag vocabulary and the next event id; the recording
// set-up lives in the production instead. GUI thread; the file is small and read in one piece.
#pragma once

#include "core/replaystate.h"

#include <QByteArray>
#include <QString>

namespace kelm::replay {

QString sessionFilePath(const ReplaySessionConfig &session);       // empty without a folder
QString sessionBackupFilePath(const ReplaySessionConfig &session); // the same with ".backup"

QByteArray writeSessionXml(const ReplayState &replay);
// Writes the file atomically after copying the one on disk to the backup. True on success and
// when there is no session folder.
bool saveSessionFile(const ReplayState &replay, QString *message = nullptr);
// Only on success are the options, the twenty lists (with empty selections) and nextEventId
// replaced; every other field stays.
bool readSessionXml(const QByteArray &bytes, ReplayState &replay, QString *message = nullptr);
// Reads the session folder's file, else its backup. False without a message when neither is there.
bool openSessionFile(ReplayState &replay, QString *message = nullptr);

} // namespace kelm::replay
