// The small file readers of the AddInput descriptions that other parts share: list entries
// (m3u and m3u8 play lists), image-sequence frames, the pictures of a folder. All synchronous,
// called on the GUI thread inside AddInput and by the preset loader; safe on any thread.
#pragma once

#include "core/listlimits.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace kelm {

// An .m3u or .m3u8 file gives the existing files it lists (relative lines against its own
// folder); any other file gives itself. An unreadable play list gives nothing. Reading stops
// once `limit` files are found, so a huge play list costs no more than a full list.
QStringList expandListEntry(const QString &path, qsizetype limit = kMaxListItems + 1);
// The frames of the run that starts at the given frame ("shot0098.png" finds shot0099.png ...),
// at most 100001; the one frame when its name ends in no number; empty when it is not a file.
QStringList imageSequenceFiles(const QString &path);
// The picture files of the folder, img2 before img10; empty when the folder does not exist.
// Listing stops once `limit` pictures are found.
QStringList pictureFilesInFolder(const QString &folder, qsizetype limit = kMaxListItems + 1);
bool isPictureFile(const QString &path);

// A trimmed decimal int; false leaves *value unchanged.
bool parseIntField(const QString &text, int &value);
// The text equals one of the words, ignoring case.
bool isOneOfWords(const QString &text, std::initializer_list<const char *> words);
// The trimmed field starts with key and "=", ignoring case.
bool isKeyField(const QString &field, const QString &key);

} // namespace kelm
