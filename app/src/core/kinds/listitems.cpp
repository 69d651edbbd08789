/*
 * Changes the entry list of an InputItem in place and writes it out as an M3U file. Entries, flags
 * and highlights are tied together by index, and the flag list may be shorter than the entry list.
 * When media ends, listMediaCompleted picks the next enabled entry and goes through
 * selectListItem, which resets the playback fields. For an export, listExportPath decides on the
 * file before writeM3u writes it.
 */
#include "core/kinds/listitems.h"

#include "core/inputitem.h"
#include "core/mediafolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace kelm {

bool listItemIsEnabled(const InputItem &input, int index)
{
    return index < 0 || index >= input.listItemEnabled.size() || input.listItemEnabled.at(index);
}

void fillListItemFlags(InputItem &input)
{
    while (input.listItemEnabled.size() < input.listItems.size())
        input.listItemEnabled.append(true);
}

void selectListItem(InputItem &input, int index, qint64 nowMs)
{
    if (index >= 0 && index < input.listItems.size() && index != input.selected) {
        input.previousSelected = input.selected;
        input.selected = index;
        if (input.type == InputKind::VideoList) {
            input.position = 0;
            // The old entry's length must not be taken for the new one's; 0 stands for not known
            // yet, as listMediaCompleted treats it.
            input.duration = 0;
            input.completed = false;
        }
    }
    input.slideChangedAt = nowMs;
}

bool listMediaCompleted(InputItem &input, qint64 nowMs)
{
    if (input.type != InputKind::VideoList)
        return false;
    const int count = int(input.listItems.size());
    int next = -1;
    if (input.autoNext) {
        for (int i = input.selected + 1; i < count && next < 0; ++i) {
            if (listItemIsEnabled(input, i))
                next = i;
        }
        // Runs only when nothing enabled follows and the list loops. With 4 entries, entry 2
        // current and entry 3 disabled, it starts over at 0.
        for (int i = 0; i < count && next < 0 && input.loop; ++i) {
            if (listItemIsEnabled(input, i))
                next = i;
        }
    }
    if (next >= 0) {
        selectListItem(input, next, nowMs);
        input.playing = true;
        return true;
    }
    input.playing = false;
    input.completed = true;
    // Puts the position exactly at the end; without a known duration it stays where it was.
    if (input.duration > 0)
        input.position = input.duration;
    return true;
}

QString listExportPath(const QString &value, bool fromApi, const QString &exportFolder, QString *error)
{
    QString path = value.trimmed();
    if (path.isEmpty()) {
        *error = QStringLiteral("Value (M3U file) is required.");
        return QString();
    }
    // "show" becomes "show.m3u", while "show.txt" is kept and then refused for API calls only.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".m3u");
    if (!fromApi)
        return path;
    const QFileInfo target(path);
    const QString suffix = target.suffix().toLower();
    if (suffix != QLatin1String("m3u") && suffix != QLatin1String("m3u8")) {
        *error = QStringLiteral("The play list file must end in .m3u or .m3u8: %1").arg(path);
        return QString();
    }
    // A link could point the save at any file; an existing target must be a plain file.
    if (target.isSymLink() || (target.exists() && !target.isFile())
        || !pathIsInsideFolder(path, exportFolder)) {
        *error = QStringLiteral("The play list file must be inside the export folder %1: %2")
                     .arg(QDir::toNativeSeparators(exportFolder), path);
        return QString();
    }
    return path;
}

bool writeM3u(const QString &path, const QStringList &entries)
{
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed write
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QByteArray text("#EXTM3U\n");
    for (const QString &entry : entries)
        text += QDir::toNativeSeparators(entry).toUtf8() + '\n';
    return file.write(text) == text.size() && file.commit();
}

} // namespace kelm
