/*
 * Turns status snapshots and configured values into lists of display strings, one per table row.
 * The functions keep no state and touch no widget: the append functions add to the caller's lists,
 * and recordingRow returns its row. Texts must follow the column order of the dialog's tables,
 * seven for an encoder row and six for an SRT row, with "-" where no figure is available.
 */
#include "ui/settings/statisticsrows.h"

#include "ui/output/outputdialogs.h"

#include <QCoreApplication>

#include <cmath>

namespace kelm::ui::statistics {

namespace {

// Only the exact text "Master" is translated; other channel names pass unchanged. Free functions
// have no tr(), so the dialog's translation context is named explicitly and must match its class
// name.
QString audioText(const QString &channels)
{
    return channels == QLatin1String("Master") ? QCoreApplication::translate("kelm::ui::StatisticsDialog", "마스터") : channels;
}

QString roundedText(double value)
{
    return QString::number(std::llround(value)); // halves away from zero
}

} // namespace

QString encoderLabel(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("-");
    // Compared with the lower-cased name, so a new hint must be lower case. A match anywhere in
    // the name counts: "h264_nvenc" becomes "h264_nvenc (GPU)", while "libx264" matches nothing
    // and becomes "libx264 (CPU)".
    static const char *const hints[] = {"nvenc", "qsv",   "amf", "videotoolbox", "vaapi",
                                        "nvidia", "intel", "amd", "hardware",     "quick sync"};
    const QString lower = name.toLower();
    bool gpu = false;
    for (const char *hint : hints) {
        if (lower.contains(QLatin1String(hint))) {
            gpu = true;
            break;
        }
    }
    return QStringLiteral("%1 (%2)").arg(name, gpu ? QStringLiteral("GPU") : QStringLiteral("CPU"));
}

// Prints the size as it is, without a validity check: a default-constructed QSize gives "-1x-1".
QString resolutionText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

Row recordingRow(bool recording, const media::Recorder::Info &info, QSize outputSize)
{
    // A finished recording still names its file, so its last figures stay visible after it stops.
    if (!recording && info.file.isEmpty())
        return {};
    // An unnamed encoder is shown as "H.264 (CPU)", not as the "-" that encoderLabel gives for an
    // empty name.
    const QString encoder = info.encoder.isEmpty() ? QStringLiteral("H.264") : info.encoder;
    // Adds up three separate causes of loss: 2 skipped by the renderer, 1 by timing and 3 dropped
    // show as 6.
    const qint64 dropped = info.skippedByRender + info.skippedByTiming + info.droppedFrames;
    return {QCoreApplication::translate("kelm::ui::StatisticsDialog", "녹화"),       QStringLiteral("Output"), QCoreApplication::translate("kelm::ui::StatisticsDialog", "마스터"),
            resolutionText(outputSize), encoderLabel(encoder),    roundedText(info.fps),
            QString::number(dropped)};
}

void appendStreamRows(int channel, const media::StreamStatus &status, const OutputsConfig::StreamQuality &quality,
                      QList<Row> &encoderRows, QList<Row> &srtRows)
{
    if (status.state == 0)
        return;
    QString name = QCoreApplication::translate("kelm::ui::StatisticsDialog", "송출 %1").arg(channel + 1);
    if (!status.destination.isEmpty())
        name += QStringLiteral(" (%1)").arg(status.destination);
    // An average over the whole elapsed time, not the momentary rate: 1798 packets in 60000 ms
    // give 29.97, shown as 30. Below one millisecond the result is 0, which avoids a division by
    // zero.
    const double fps = status.elapsedMs >= 1 ? double(status.videoPackets) * 1000.0 / double(status.elapsedMs) : 0.0;
    encoderRows.append({name, QStringLiteral("Output %1").arg(quality.source), audioText(quality.audioChannels),
                        resolutionText(QSize(quality.width, quality.height)), encoderLabel(status.encoder),
                        roundedText(fps), QString::number(status.framesDropped)});
    // The encoder row is already in the list, so a stream to another protocol appears in that
    // table only. Case is ignored, as URL schemes are case-insensitive.
    if (!status.displayUrl.startsWith(QLatin1String("srt://"), Qt::CaseInsensitive))
        return;
    // Megabytes are counted as 1024 * 1024 bytes, so 5242880 bytes show as "5.0 MB".
    srtRows.append({status.displayUrl, formatDuration(status.elapsedMs), QStringLiteral("%1 kbps").arg(roundedText(status.kbps)),
                    QStringLiteral("-"), QStringLiteral("%1 MB").arg(double(status.bytesWritten) / 1048576.0, 0, 'f', 1),
                    QStringLiteral("-")});
}

// The codec cell is made from the configured format, which is the same for each channel, and the
// frame rate has no figure here.
void appendMultiCorderRow(const media::MultiCorderRow &status, const QString &format, const QString &resolution,
                          QList<Row> &encoderRows)
{
    if (!status.running)
        return;
    encoderRows.append({QCoreApplication::translate("kelm::ui::StatisticsDialog", "멀티코더"), status.name, QCoreApplication::translate("kelm::ui::StatisticsDialog", "마스터"), resolution,
                        encoderLabel(format), QStringLiteral("-"), QString::number(status.droppedFrames)});
}

void appendSrtOutputRows(int output, const OutputsConfig::NetOutput &entry, const QString &resolution,
                         QList<Row> &encoderRows, QList<Row> &srtRows)
{
    // The suffix follows the configured hardware switch; the codec name is not searched for hints
    // as in encoderLabel.
    const QString codec = entry.srtCodec + (entry.srtHardwareEncoder ? QStringLiteral(" (GPU)") : QStringLiteral(" (CPU)"));
    encoderRows.append({QCoreApplication::translate("kelm::ui::StatisticsDialog", "SRT 출력 %1").arg(output + 1), QStringLiteral("Output %1").arg(output + 1),
                        audioText(entry.audioChannels), resolution, codec, QStringLiteral("-"), QStringLiteral("-")});
    // An empty host is shown as the IPv4 wildcard address, which stands for all local interfaces.
    const QString host = entry.srtHost.isEmpty() ? QStringLiteral("0.0.0.0") : entry.srtHost;
    const QString dash = QStringLiteral("-");
    // The bandwidth is the configured sum, not a measurement: 6000 for video and 192 for audio
    // show as "6192 kbps".
    srtRows.append({QStringLiteral("srt://%1:%2 (%3)").arg(host).arg(entry.srtPort).arg(entry.srtType), dash,
                    QStringLiteral("%1 kbps").arg(entry.srtVideoKbps + entry.srtAudioKbps), dash, dash, dash});
}

} // namespace kelm::ui::statistics
