// How widgets hand one input to another by drag and drop: the input key without braces as
// Latin-1 text under one MIME type, and nothing else in the same drag. GUI thread.
#pragma once

#include <QByteArray>
#include <QUuid>

class QMimeData;

namespace kelm::ui {

inline constexpr char kInputKeyMime[] = "application/x-kelm-input-key";

// The 36 characters of the key, lower-case, no braces, no line end.
QByteArray inputKeyPayload(const QUuid &key);
// A new drag payload holding only the key's format.
QMimeData *inputKeyMimeData(const QUuid &key);
// The key carried by a drag; null without the format or with unreadable data (braces allowed).
QUuid droppedInputKey(const QMimeData *mime);

} // namespace kelm::ui
