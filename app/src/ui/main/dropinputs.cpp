/*
 * Turns dropped files into input descriptions and words the result for the user.
 * inputFieldsFromMime() passes each local URL to inputFieldsForFile(), which takes the type from
 * the extension table; an empty type means "no input" all the way through. No input is created
 * here: the caller does that and hands its counts to dropReport().
 */
#include "ui/main/dropinputs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace kelm::ui {

namespace {

struct ExtensionKind
{
    const char *type;
    QStringList suffixes;
};

// Suffixes must be listed in lower case and without a dot, as the lookup lowers the file's suffix
// before comparing.
const QList<ExtensionKind> &extensionKinds()
{
    static const QList<ExtensionKind> kinds = {
        {"Video", {"mp4", "mov", "m4v", "mkv", "avi", "wmv", "mpg", "mpeg", "mxf", "ts"}},
        {"Image", {"png", "jpg", "jpeg", "bmp", "gif", "tif", "tiff", "webp"}},
        {"AudioFile", {"mp3", "wav", "m4a", "aac", "flac", "ogg", "wma"}},
    };
    return kinds;
}

// The context has to equal the one in the QT_TRANSLATE_NOOP marks below, or the translations are
// not found.
QString dropText(const char *text)
{
    return QCoreApplication::translate("kelm::ui::MainWindow", text);
}

} // namespace

QString inputTypeForExtension(const QString &suffix)
{
    const QString lower = suffix.toLower();
    for (const ExtensionKind &kind : extensionKinds()) {
        if (kind.suffixes.contains(lower))
            return QString::fromLatin1(kind.type);
    }
    return {};
}

InputFields inputFieldsForFile(const QString &path)
{
    const QFileInfo info(path);
    // Also turns away folders, so one named "clip.mp4" makes no input.
    if (!info.isFile())
        return {};
    const QString type = inputTypeForExtension(info.suffix());
    if (type.isEmpty())
        return {};
    return {type, {QDir::fromNativeSeparators(info.absoluteFilePath())}};
}

QList<InputFields> inputFieldsFromMime(const QMimeData *mime, int *skipped)
{
    // Reset before the early return, so the caller's count is valid even without URLs.
    if (skipped)
        *skipped = 0;
    QList<InputFields> inputs;
    if (!mime || !mime->hasUrls())
        return inputs;
    for (const QUrl &url : mime->urls()) {
        if (!url.isLocalFile())
            continue;
        InputFields input = inputFieldsForFile(url.toLocalFile());
        // Dropping a.MP4, notes.txt and a web link gives one input and a count of 1.
        if (input.type.isEmpty()) {
            if (skipped)
                ++*skipped;
            continue;
        }
        inputs.append(std::move(input));
    }
    return inputs;
}

QString dropReport(int added, int skipped, const QString &firstFailure)
{
    QString report = dropText(QT_TRANSLATE_NOOP("kelm::ui::MainWindow", "입력 %1개를 추가했습니다")).arg(added);
    if (skipped > 0)
        report += dropText(QT_TRANSLATE_NOOP("kelm::ui::MainWindow", " (지원하지 않는 파일 %1개는 건너뜀)")).arg(skipped);
    if (!firstFailure.isEmpty())
        report += dropText(QT_TRANSLATE_NOOP("kelm::ui::MainWindow", " — 실패: %1")).arg(firstFailure);
    return report;
}

} // namespace kelm::ui
