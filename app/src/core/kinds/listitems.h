// The entry list of VideoList, Photos and PowerPoint inputs: the current entry, the end of an
// entry's media, and the M3U export. GUI thread, on the caller's record.
#pragma once

#include <QString>
#include <QStringList>

namespace kelm {

struct InputItem;

// A missing flag counts as enabled.
bool listItemIsEnabled(const InputItem &input, int index);
// Extends the flags with enabled ones up to the entry count.
void fillListItemFlags(InputItem &input);

// Makes entry `index` current; an index out of range or the current one only restarts the
// entry timer. Notifies nobody and leaves `playing` alone.
void selectListItem(InputItem &input, int index, qint64 nowMs);

// The end of a VideoList entry's media: moves to the next enabled entry (from the start when
// looping) or stops the list. True when the input is a VideoList (the caller then notifies).
bool listMediaCompleted(InputItem &input, qint64 nowMs);

// The file an export of `value` writes: ".m3u" appended when it has no suffix. From the API it
// must be an .m3u or .m3u8 file inside `exportFolder` and no existing file of another kind.
// Empty with *error otherwise.
QString listExportPath(const QString &value, bool fromApi, const QString &exportFolder, QString *error);
// "#EXTM3U" and every entry with native separators, UTF-8, written whole or not at all.
bool writeM3u(const QString &path, const QStringList &entries);

} // namespace kelm
