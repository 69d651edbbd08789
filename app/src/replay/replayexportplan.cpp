/*
 * Works out the names, clips and rates of an export for the exporter to follow. exportFiles turns
 * the job's events into files, using exportBaseName for the typed name and exportClips for the
 * camera angles. The exporter then asks for the frame count and sound source of each clip, and for
 * a free path just before it opens a file. Only uniqueExportPath looks at the disk; the rest
 * depends on its arguments alone.
 */
#include "replay/replayexportplan.h"

#include "replay/replayformat.h"
#include "replay/replaystore.h"
#include "replay/sessionconfig.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace kelm::replay {

namespace {

// Room for " 0007 (99).mp4" after the base name within the usual 255-byte name limit.
constexpr int kBaseNameBytes = 200;

bool forbiddenInName(QChar c)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    return forbidden.contains(c) || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
        || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Cut at a character boundary so that the UTF-8 form has at most maxBytes bytes.
QString cutToBytes(const QString &text, int maxBytes)
{
    QString cut;
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character in two units and is taken or left whole; splitting it
        // would give broken UTF-8. With 199 of 200 bytes used, a two-byte letter no longer fits
        // and the name ends there.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
        const QString piece = text.mid(i, pair ? 2 : 1);
        const int size = int(piece.toUtf8().size());
        if (bytes + size > maxBytes)
            break;
        cut += piece;
        bytes += size;
        if (pair)
            ++i;
    }
    return cut;
}

} // namespace

const QStringList &exportQualityNames()
{
    static const QStringList names{QStringLiteral("Avi"), QStringLiteral("MP4High"), QStringLiteral("MP4Medium"),
                                   QStringLiteral("MP4Low")};
    return names;
}

bool isMp4Quality(const QString &quality)
{
    return quality.startsWith(QLatin1String("MP4"), Qt::CaseInsensitive);
}

ExportRate exportRate(const QString &frameRate)
{
    const double fps = frameRateValue(frameRate);
    ExportRate rate;
    const double whole = std::round(fps);
    // Tells NTSC rates from true fractions. 59.94 is 0.06 away from 60, but times 1.001 it gives
    // 59.99994, so it becomes 60000/1001. 25 is whole and becomes 25000/1000; 12.5 times 1.001 is
    // not near 13, so it becomes 12500/1000.
    if (std::abs(fps - whole) > 0.001 && std::abs(fps * 1.001 - whole) < 0.01) {
        rate.numerator = int(whole) * 1000;
        rate.denominator = 1001;
    } else {
        rate.numerator = int(std::lround(fps * 1000.0));
        rate.denominator = 1000;
    }
    rate.frameMs = 1000.0 / std::max(fps, 1.0);
    return rate;
}

int exportVideoKbps(QSize size, const QString &quality)
{
    const double perMillion = quality.endsWith(QLatin1String("Low"))      ? 2500.0
                            : quality.endsWith(QLatin1String("Medium")) ? 5000.0
                                                                          : 10000.0;
    // 1920 x 1080 is 2.0736 million pixels: 20736 kbit/s for High, 10368 for Medium and 5184 for
    // Low.
    return int(std::lround(double(size.width()) * size.height() / 1000000.0 * perMillion));
}

QString exportBaseName(const QString &name)
{
    QString safe = name.trimmed();
    for (QChar &c : safe) {
        if (forbiddenInName(c))
            c = QLatin1Char('_');
    }
    // The cut can fall right after a space inside the name, hence the second trim.
    return cutToBytes(safe.trimmed(), kBaseNameBytes).trimmed();
}

QList<ExportClip> exportClips(const ReplayEvent &event)
{
    QList<ExportClip> clips;
    for (int camera = 1; camera <= replayCameraCount; ++camera) {
        // Bit 0 stands for camera 1: a mask of 5 gives clips for cameras 1 and 3, both with the
        // event's full span.
        if (event.cameras & (1u << (camera - 1)))
            clips << ExportClip{camera, event.inMs, event.outMs};
    }
    if (clips.isEmpty())
        clips << ExportClip{1, event.inMs, event.outMs};
    return clips;
}

QList<ExportFile> exportFiles(const ExportJob &job, const QDateTime &now)
{
    const QString base = exportBaseName(job.name);
    QList<ExportFile> files;
    if (job.separate) {
        for (const ReplayEvent &event : job.events) {
            const QString id = formatEventId(event.id, job.idDigits);
            // Base "Goal" and the formatted id 0007 give "Goal 0007"; without a base the name is
            // "Event 0007".
            files << ExportFile{base.isEmpty() ? QStringLiteral("Event %1").arg(id) : QStringLiteral("%1 %2").arg(base, id),
                                exportClips(event)};
        }
        return files;
    }
    ExportFile all;
    // The time in the default name is written without colons, which forbiddenInName rules out and
    // which this name is not checked for.
    all.name = base.isEmpty() ? QStringLiteral("Events %1").arg(now.toString(QStringLiteral("yyyy-MM-dd HHmmss"))) : base;
    for (const ReplayEvent &event : job.events)
        all.clips << exportClips(event);
    files << all;
    return files;
}

qint64 exportFrameCount(const ExportClip &clip, double frameMs)
{
    if (clip.outMs <= clip.inMs || frameMs <= 0.0)
        return 0;
    // A last part of a frame counts as a whole one: 1000 ms at 59.94 is 59.94 frames and gives 60
    // pictures.
    return qint64(std::ceil(double(clip.outMs - clip.inMs) / frameMs));
}

QString uniqueExportPath(const QString &folder, const QString &name, const QString &extension)
{
    const QDir dir(folder);
    const auto inside = [&dir](const QString &fileName) {
        // A plain name: no separator, not "." or "..", and its folder is the output folder.
        if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
            || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
            return false;
        return QDir::cleanPath(QFileInfo(dir.filePath(fileName)).absolutePath())
            == QDir::cleanPath(dir.absolutePath());
    };
    QString fileName = name + extension;
    // One check is enough: the " (2)" added below brings in no separator, so the numbered names
    // stay inside the folder as well.
    if (!inside(fileName))
        return QString();
    for (int n = 2; QFileInfo::exists(dir.filePath(fileName)); ++n)
        fileName = QStringLiteral("%1 (%2)%3").arg(name, QString::number(n), extension);
    return dir.filePath(fileName);
}

int exportAudioSource(const QString &audioSource, int clipCamera)
{
    const QString text = audioSource.trimmed();
    if (text.compare(QLatin1String("Follow"), Qt::CaseInsensitive) == 0)
        return clipCamera;
    if (text.startsWith(QLatin1String("Camera"), Qt::CaseInsensitive)) {
        bool ok = false;
        const int camera = text.mid(6).toInt(&ok);
        // A camera number that is missing, unreadable or out of range gives the master sound
        // rather than an error.
        return ok && camera >= 1 && camera <= replayCameraCount ? camera : masterSoundNumber;
    }
    return masterSoundNumber;
}

} // namespace kelm::replay
