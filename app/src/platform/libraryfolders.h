// Where the vendor libraries that the program loads at run time are looked for on this system,
// and the one finder they all use. Any thread.
#pragma once

#include <QStringList>

namespace kelm::platform {

// The program folder, then the folders where such libraries are installed: /usr/local/lib and
// /usr/lib, each with its multiarch folder first. Cleaned, without repeats.
QStringList libraryFolders(const QString &programFolder);

// The file name inside each folder, in the folders' order (the paths searched).
QStringList libraryCandidates(const QString &fileName, const QStringList &folders);

// The folders of the candidate paths, in order, without repeats: the text that says where a
// missing library was looked for.
QStringList candidateFolders(const QStringList &candidates);

} // namespace kelm::platform
