// ffprobe and ffmpeg as the peers that judge the files replay writes.
#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace replaytest {

// The entries of the first stream that `stream` selects ("v:0", "a:0"), as csv without names;
// format entries come out the same with any stream.
inline QString probe(const QString &file, const QString &stream, const QString &entries, bool countFrames = false)
{
    QStringList args{"-v", "error", "-select_streams", stream, "-show_entries", entries, "-of", "csv=p=0"};
    if (countFrames)
        args.prepend("-count_frames");
    QProcess p;
    p.start(QStringLiteral("ffprobe"), args << file);
    if (!p.waitForFinished(60000))
        return QStringLiteral("timed out");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The picture ffmpeg decodes at `seconds` into the file, written through `png`.
inline QImage decodedPicture(const QString &file, double seconds, const QString &png)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"),
            {"-v", "error", "-y", "-ss", QString::number(seconds), "-i", file, "-frames:v", "1", png});
    p.waitForFinished(60000);
    return QImage(png);
}

// The file's first sound stream as interleaved 16-bit samples.
inline QByteArray decodedSound(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {"-v", "error", "-i", file, "-f", "s16le", "-acodec", "pcm_s16le", "-"});
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

} // namespace replaytest
