// What dragged data adds as inputs: local media files by their extension, each as the type and
// its fields kept apart, so that a "|" in a file name can never add or shift a field. GUI thread.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QMimeData;

namespace kelm::ui {

struct InputFields
{
    QString type;       // "Video", "Image" or "AudioFile"
    QStringList fields; // the absolute path with forward slashes
};

// "Video", "Image" or "AudioFile" by the extension (any letter case); empty for anything else.
QString inputTypeForExtension(const QString &suffix);
// The input an existing regular file makes; an empty type when it makes none.
InputFields inputFieldsForFile(const QString &path);

// The inputs of the dragged data in order; *skipped (when given) counts the local files that
// make none. Links and text add nothing here and are not counted.
QList<InputFields> inputFieldsFromMime(const QMimeData *mime, int *skipped = nullptr);

// "입력 %1개를 추가했습니다", then the skipped files and the first failure when there are any.
QString dropReport(int added, int skipped, const QString &firstFailure);

} // namespace kelm::ui
