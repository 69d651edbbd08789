/*
 * Turns the chosen format row into a name, and that name into a file extension and the set of
 * visible settings rows. recordingFormatName comes first in that chain, because the other
 * functions compare its exact strings. Nothing is kept between calls; mp3InfoText likewise only
 * formats the status it is handed.
 */
#include "ui/main/recordingformats.h"

#include "media/outputs/recordinglog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kelm::ui {

// The two WMV rows and any row outside the list give MP4. For row 0 any text but exactly "MKV"
// means AVI.
QString recordingFormatName(int row, const QString &aviFileText)
{
    switch (row) {
    case FormatAvi:
        return aviFileText == QLatin1String("MKV") ? QStringLiteral("MKV") : QStringLiteral("AVI");
    case FormatFfmpeg:
        return QStringLiteral("FFMPEG");
    case FormatHqAvi:
        return QStringLiteral("HQAVI");
    case FormatMp3:
        return QStringLiteral("MP3");
    default:
        return QStringLiteral("MP4");
    }
}

// The codec counts for FFMPEG alone, where an empty one also gives "ts"; "prores 422" gives "mov".
// Except for MP3 the format is compared with its case, so "mkv" in small letters would end up as
// "mp4".
QString recordingFileExtension(const QString &format, const QString &codec)
{
    if (format == QLatin1String("MKV"))
        return QStringLiteral("mkv");
    if (format == QLatin1String("AVI") || format == QLatin1String("HQAVI"))
        return QStringLiteral("avi");
    if (isMp3Format(format))
        return QStringLiteral("mp3");
    if (format == QLatin1String("FFMPEG")) {
        if (codec.isEmpty() || codec.contains(QLatin1String("MPEG-2"), Qt::CaseInsensitive))
            return QStringLiteral("ts");
        if (codec.contains(QLatin1String("ProRes"), Qt::CaseInsensitive))
            return QStringLiteral("mov");
    }
    return QStringLiteral("mp4");
}

bool recordingRowShown(const QString &objectName, int formatRow, const QString &format, int shownRecording)
{
    const bool mp3 = isMp3Format(format);
    const bool mp4 = format == QLatin1String("MP4");
    const bool ffmpeg = format == QLatin1String("FFMPEG");
    // Tests the row and not the name, because row 0 can be called either "AVI" or "MKV".
    if (objectName == QLatin1String("recAviFile"))
        return formatRow == FormatAvi;
    if (objectName == QLatin1String("recCodec"))
        return ffmpeg;
    if (objectName == QLatin1String("recQuality"))
        return format == QLatin1String("HQAVI");
    if (objectName == QLatin1String("recProfile"))
        return mp4;
    if (objectName == QLatin1String("recBitrate"))
        return mp4 || ffmpeg;
    if (objectName == QLatin1String("mp3Bitrate") || objectName == QLatin1String("mp3Note"))
        return mp3;
    // These two belong to the first recording only. A name without a rule of its own falls through
    // to the last return, so a new settings row shows for every format but MP3 until it gets one
    // here.
    if (objectName == QLatin1String("recNewFile") || objectName == QLatin1String("recFault"))
        return shownRecording == 1 && !mp3;
    // recSize, recRate, recHardware, recAudioBitrate, recWav and recSource.
    return !mp3;
}

QString withRecordingExtension(const QString &path, const QString &extension)
{
    // Only the last suffix goes: "show.v2.mp4" with "mkv" becomes "show.v2.mkv". A relative path
    // comes back absolute. A blank path, a folder ending in a slash or a bare ".mp4" has no base
    // name and is returned as it came, blanks included.
    const QFileInfo file(path.trimmed());
    if (path.trimmed().isEmpty() || file.completeBaseName().isEmpty())
        return path;
    return QDir::toNativeSeparators(QDir(file.absolutePath()).filePath(file.completeBaseName() + QLatin1Char('.')
                                                                        + extension));
}

QString mp3InfoText(const Mp3RecordingStatus &status)
{
    // Any channel count other than 1 reads as stereo. The size further down is cut to whole
    // kilobytes, so 1535 bytes show as 1 KB.
    const QString channels = status.channels == 1 ? QCoreApplication::translate("kelm::ui::RecordingInfoDialog", "모노(1채널)")
                                                  : QCoreApplication::translate("kelm::ui::RecordingInfoDialog", "스테레오(2채널)");
    // One argument list: a file or source name holding "%n" must not be filled in again.
    return QCoreApplication::translate("kelm::ui::RecordingInfoDialog", "파일: %1\n형식: MP3 %2 kb/s %3 (소리만, 영상 없음)\n오디오: %4   "
                                                "오디오 지연: %5 밀리초\n경과: %6   파일 크기: %7 KB\n"
                                                "기록한 샘플: %8   버린 샘플: %9")
        .arg(status.fileName, QString::number(status.bitrateKbps), channels, status.audioSource,
             QString::number(status.audioDelayMs), media::recordingDurationText(status.elapsedMs),
             QString::number(status.fileBytes / 1024), QString::number(status.samplesWritten),
             QString::number(status.samplesDropped));
}

} // namespace kelm::ui
