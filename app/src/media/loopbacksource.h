// The source of an Audio input that takes other programs' sound: "loopback:system" (everything
// but our own) or "loopback:app:<pid>[:<name>]" (one program with its child processes). It
// retries every 3 s while the program is not running or the capture cannot start. GUI thread.
#pragma once

#include <QString>
#include <QtGlobal>

class QObject;

namespace kelm {

struct InputItem;

// True for "loopback:system" exactly.
bool isSystemLoopbackId(const QString &id);
// "loopback:app:" followed by a whole process id of 0 or more, optionally ":" and a name (all
// after that colon); false for anything else. Either output may be null.
bool parseAppLoopbackId(const QString &id, qint64 *processId, QString *name);

} // namespace kelm

namespace kelm::media {

struct MediaContext;
class MediaSource;

MediaSource *createLoopbackSource(const InputItem &item, const MediaContext &context, QObject *parent);

} // namespace kelm::media
