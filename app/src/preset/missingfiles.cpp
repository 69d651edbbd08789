/*
 * Finds image and video inputs whose file is gone and looks for the same file names in another
 * folder. relinkFromFolder only fills in replacement paths in the list; the document keeps its
 * own.
 */
#include "preset/missingfiles.h"

#include <QDir>
#include <QFileInfo>

namespace kelm::preset {

QList<MissingFile> collectMissingFiles(const PresetDocument &document)
{
    QList<MissingFile> missing;
    for (int i = 0; i < document.inputs.size(); ++i) {
        const InputItem &input = document.inputs.at(i);
        if (input.type != InputKind::Image && input.type != InputKind::Video)
            continue;
        if (!input.file.isEmpty() && QFileInfo(input.file).isFile())
            continue;
        // The entry refers to its input by position, so it holds only while document.inputs keeps
        // its order.
        missing.append(MissingFile{i, input.title, input.file, QString()});
    }
    return missing;
}

int relinkFromFolder(QList<MissingFile> &files, const QString &folder)
{
    int found = 0;
    const QDir dir(folder);
    for (MissingFile &file : files) {
        // Entries already matched are neither searched nor counted again, so several folders can
        // be tried in turn.
        if (!file.replacementPath.isEmpty())
            continue;
        const QString name = QFileInfo(file.filePath).fileName();
        if (name.isEmpty())
            continue;
        const QString candidate = QDir::cleanPath(dir.filePath(name));
        if (QFileInfo(candidate).isFile()) {
            file.replacementPath = candidate;
            ++found;
        }
    }
    return found;
}

} // namespace kelm::preset
