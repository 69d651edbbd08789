/*
 * Works out where to look for a library purely as path text, without checking whether anything
 * exists on disk. libraryFolders gives the folders in search order, libraryCandidates joins a file
 * name to each, and candidateFolders goes back from paths to folders. All three keep the order
 * they are given.
 */
#include "platform/libraryfolders.h"

#include <QDir>
#include <QFileInfo>

namespace kelm::platform {
namespace {

// Debian's multiarch folder name for this build's machine; empty where none applies.
QString multiarchName()
{
#if defined(__x86_64__)
    return QStringLiteral("x86_64-linux-gnu");
#elif defined(__aarch64__)
    return QStringLiteral("aarch64-linux-gnu");
#elif defined(__arm__)
    return QStringLiteral("arm-linux-gnueabihf");
#else
    return {};
#endif
}

} // namespace

QStringList libraryFolders(const QString &programFolder)
{
    QStringList folders;
    const auto add = [&folders](const QString &folder) {
        // Cleaning comes before the comparison, so "/usr/lib/" and "/usr/lib" count as one folder.
        // An empty folder is dropped, because joined with "x.so" it would give "/x.so" in the
        // root.
        const QString clean = QDir::cleanPath(folder);
        if (!folder.isEmpty() && !folders.contains(clean))
            folders << clean;
    };
    add(programFolder);
    const QString multiarch = multiarchName();
    for (const QString &base : {QStringLiteral("/usr/local/lib"), QStringLiteral("/usr/lib")}) {
        if (!multiarch.isEmpty())
            add(base + QLatin1Char('/') + multiarch);
        add(base);
    }
    return folders;
}

QStringList libraryCandidates(const QString &fileName, const QStringList &folders)
{
    QStringList candidates;
    for (const QString &folder : folders)
        candidates << QDir::cleanPath(folder + QLatin1Char('/') + fileName);
    return candidates;
}

QStringList candidateFolders(const QStringList &candidates)
{
    QStringList folders;
    for (const QString &candidate : candidates) {
        // Cuts the text at the last slash: "/usr/lib/x.so" gives "/usr/lib".
        const QString folder = QFileInfo(candidate).path();
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

} // namespace kelm::platform
