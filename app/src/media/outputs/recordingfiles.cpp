/*
 * Turns settings and a start time into what a part needs before its writer opens: name, free path,
 * log path, length in frames and writer configuration. Nothing is kept between calls.
 */
#include "media/outputs/recordingfiles.h"

#include "core/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace kelm::media {

QString recordingFileName(const kelm::Settings &settings, const QDateTime &start)
{
    QString stem = settings.recordingStem.trimmed();
    if (stem.isEmpty())
        stem = QStringLiteral("capture");
    // Hyphens separate the time because Windows allows no colon in file names.
    const QString when = QLocale::system().toString(start, QStringLiteral("dd MMMM yyyy - hh-mm-ss AP"));
    return QStringLiteral("%1 - %2.mp4").arg(stem, when);
}

// Only looks, without creating the file: two calls before the first file exists return the same
// path.
QString uniqueRecordingPath(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    QString path = dir.filePath(name);
    const QString base = name.endsWith(QLatin1String(".mp4")) ? name.chopped(4) : name;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).mp4").arg(base).arg(n));
    return path;
}

QString recordingLogPath(const QString &folder, const QString &path)
{
    const QDir dir(folder);
    dir.mkpath(QStringLiteral("logs"));
    return dir.filePath(QStringLiteral("logs/") + QFileInfo(path).fileName() + QStringLiteral(".log"));
}

qint64 recordingPartFrames(const kelm::Settings &settings, double framesPerSecond)
{
    qint64 seconds = qint64(settings.recordingNewFileEvery) * 60;
    bool ok = false;
    const qint64 fromEnvironment = qEnvironmentVariable("KELM_RECORD_SPLIT_SECONDS").trimmed().toLongLong(&ok);
    if (ok && fromEnvironment > 0)
        seconds = fromEnvironment;
    // Written as a negated comparison so that a NaN rate also means no split.
    if (seconds <= 0 || !(framesPerSecond > 0))
        return 0;
    // One minute at 59.94 gives 3596 frames.
    return std::llround(double(seconds) * framesPerSecond);
}

FrameRateFraction writerFrameRate(double framesPerSecond)
{
    for (const double ntsc : {23.976, 29.97, 59.94, 119.88}) {
        // 29.97 * 1.001 rounds to 30 and gives 30000/1001; 24 is too far from 23.976 and becomes
        // 24000/1000.
        if (std::abs(framesPerSecond - ntsc) < 0.01)
            return {quint32(std::llround(ntsc * 1.001)) * 1000, 1001};
    }
    const double milli = std::round(framesPerSecond * 1000.0);
    // The lower bound keeps the numerator above zero, since writerTime divides by it.
    return {quint32(std::clamp(milli, 1.0, 1.0e9)), 1000};
}

MfMp4Writer::Config recordingWriterConfig(const kelm::Settings &settings, const QString &path, double framesPerSecond)
{
    MfMp4Writer::Config c;
    c.path = path;
    // An unset QSize is -1 wide, which would turn into a huge unsigned number.
    c.width = quint32(std::max(settings.displayOutputSize.width(), 0));
    c.height = quint32(std::max(settings.displayOutputSize.height(), 0));
    const FrameRateFraction rate = writerFrameRate(framesPerSecond);
    c.frameRateNum = rate.num;
    c.frameRateDen = rate.den;
    // Multiplied in 64 bits and capped before narrowing: 5000 Mbps becomes 4000000000, which still
    // fits quint32.
    c.bitRate = quint32(std::clamp<qint64>(qint64(settings.recordingBitrateMbps) * 1000000, 1, 4000000000LL));
    c.audioKbps = settings.recordingAudioKbps;
    c.fragmented = settings.recordingFaultTolerant;
    c.profile = settings.recordingProfile;
    return c;
}

} // namespace kelm::media
