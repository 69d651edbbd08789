// Media files that an opened preset names but that are not on this machine, and the folder
// search that finds them again. GUI thread.
#pragma once

#include "preset/presetdocument.h"

#include <QList>
#include <QString>

namespace kelm::preset {

struct MissingFile
{
    int inputIndex = 0;      // position in the document's inputs
    QString inputTitle;
    QString filePath;        // as the document gives it
    QString replacementPath; // empty until one is found or chosen
};

// Image and Video inputs whose file is not an existing regular file, in input order.
QList<MissingFile> collectMissingFiles(const PresetDocument &document);
inline QList<MissingFile> missingFiles(const PresetDocument &document)
{
    return collectMissingFiles(document);
}

// Gives every entry without a replacement the file of the same name directly in `folder` (no
// sub-folders), when there is one; returns how many entries it gave a replacement. Entries
// that already have a replacement never change.
int relinkFromFolder(QList<MissingFile> &files, const QString &folder);
inline int findMissingFilesInFolder(QList<MissingFile> &files, const QString &folder)
{
    return relinkFromFolder(files, folder);
}

} // namespace kelm::preset
