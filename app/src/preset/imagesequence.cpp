/*
 * Lists an image sequence by splitting the first frame's name into prefix, number and suffix, then
 * counting upwards and testing the disk for each name until one is absent.
 */
#include "preset/imagesequence.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace kelm {
namespace {

constexpr qsizetype kImageSequenceMaxFrames = 100000;

} // namespace

QStringList imageSequenceFiles(const QString &firstFrame)
{
    const QFileInfo first(firstFrame);
    if (!first.isFile())
        return {};
    // The lazy prefix leaves the whole trailing run of digits to the number: shot2_0098 splits
    // into shot2_ and 0098.
    static const QRegularExpression numbered(QStringLiteral("^(.*?)(\\d+)$"));
    const QRegularExpressionMatch match = numbered.match(first.completeBaseName());
    if (!match.hasMatch())
        return {QDir::cleanPath(first.absoluteFilePath())};

    const QDir folder = first.absoluteDir();
    const QString prefix = match.captured(1);
    const QString digits = match.captured(2);
    const QString suffix = first.suffix().isEmpty() ? QString() : QLatin1Char('.') + first.suffix();
    QStringList files;
    for (qint64 number = digits.toLongLong();; ++number) {
        // The first frame's digit count is a minimum width: after 0099 this gives 0100 and the
        // plain form 100, while after 99 both give 100. The padded file wins if both exist.
        const QString padded = prefix + QStringLiteral("%1").arg(number, int(digits.size()), 10, QLatin1Char('0'))
                               + suffix;
        const QString plain = prefix + QString::number(number) + suffix;
        QString found;
        if (QFileInfo(folder.filePath(padded)).isFile())
            found = folder.filePath(padded);
        else if (QFileInfo(folder.filePath(plain)).isFile())
            found = folder.filePath(plain);
        if (found.isEmpty() || files.size() > kImageSequenceMaxFrames)
            break;
        files << QDir::cleanPath(found);
    }
    return files;
}

} // namespace kelm
