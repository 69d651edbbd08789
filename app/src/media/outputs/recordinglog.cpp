/*
 * Builds a part's log text from plain values and appends it to a file. The header ends with
 * StartRecording and the closing block begins with StopRecording, with note and drop lines meant
 * for between them. The builders leave out the time; writeRecordingLog puts it before each line
 * and keeps no file open between calls.
 */
#include "media/outputs/recordinglog.h"

#include <QFile>
#include <QLocale>
#include <QTextStream>

#include <algorithm>

namespace kelm::media {

QString recordingLogTime(const QDateTime &when)
{
    return QLocale::system().toString(when, QStringLiteral("yyyy-MM-dd AP h:mm:ss"));
}

// Two decimals are printed first, then trimmed: 59.94 stays, 23.976 becomes 23.98, and 60.00 loses
// its zeros and then its point. The point stops the loop, so 100.00 ends as 100 and not as 1.
QString recordingRateText(double framesPerSecond)
{
    QString text = QString::number(framesPerSecond, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString recordingDurationText(qint64 ms)
{
    // Part seconds are cut off, not rounded: 3725999 ms gives 01:02:05.
    const qint64 seconds = std::max<qint64>(0, ms) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Lines that depend on the writer, such as the encoder and the audio rate in use, are reported
// only with hasWriter; without it the header falls back to the settings.
QStringList recordingHeaderLines(const RecordingLogHeader &h)
{
    // Without a writer the codec reads H264 whatever the profile says.
    const bool hevc = h.hasWriter && h.profile.compare(QLatin1String("HEVCMain"), Qt::CaseInsensitive) == 0;
    QStringList lines{
        QStringLiteral("Version: VASK %1").arg(h.version),
        QStringLiteral("Size: %1x%2").arg(h.outputSize.width()).arg(h.outputSize.height()),
        QStringLiteral("System: %1p").arg(recordingRateText(h.framesPerSecond)),
        QStringLiteral("Codec: %1 (MP4, %2)").arg(hevc ? QStringLiteral("HEVC") : QStringLiteral("H264"), h.profile),
        QStringLiteral("Format: RGBX8888 (Program readback)"),
        QStringLiteral("AudioDevice: %1").arg(h.audioRoute.isEmpty() ? QStringLiteral("None (silent track)") : h.audioRoute),
        QStringLiteral("AudioFormat: 48000 Hz 32 Bit Float 2 Channels"),
        QStringLiteral("AudioDelay: %1").arg(h.audioOffsetMs),
        QStringLiteral("RestartInterval: %1").arg(h.newFileEveryMinutes),
    };
    // The first part gets this line too when a split is set, and a later part gets it even if its
    // partFrames is 0.
    if (h.part > 1 || h.partFrames > 0)
        lines << QStringLiteral("Part: %1 (every %2 frames)").arg(h.part).arg(h.partFrames);
    // The setting alone is not enough for True; a writer must be there as well.
    lines << QStringLiteral("FaultTolerant: %1")
                 .arg(h.faultTolerant && h.hasWriter ? QStringLiteral("True (fragmented MP4)") : QStringLiteral("False"))
          << QStringLiteral("Buffers: 10") << QStringLiteral("BitRate: %1 Mbps").arg(h.bitrateMbps);
    if (h.hasWriter) {
        lines << QStringLiteral("Encoder: %1").arg(h.encoderName);
        // When the rate in use differs from the setting, both are shown, so the log explains why
        // the file doesn't match the request.
        if (h.audioKbpsInUse == h.audioKbpsSetting)
            lines << QStringLiteral("AudioBitRate: %1 Kbps").arg(h.audioKbpsInUse);
        else
            lines << QStringLiteral("AudioBitRate: %1 Kbps (requested %2; the AAC encoder takes 96 to 576)")
                         .arg(h.audioKbpsInUse)
                         .arg(h.audioKbpsSetting);
    } else {
        lines << QStringLiteral("AudioBitRate: %1 Kbps").arg(h.audioKbpsSetting);
    }
    if (!h.note.isEmpty())
        lines << QStringLiteral("Note: %1").arg(h.note);
    lines << QStringLiteral("StartRecording");
    return lines;
}

QString recordingDropLine(const RecordingPartCounters &lost, qint64 lateTicks)
{
    // The three causes don't overlap, so they can be added: 2 from readback, 1 from timing and 0
    // from the queue make 3. Sound is counted in sound frames and stays out of the sum.
    const quint64 pictures = lost.skippedByRender + lost.skippedByTiming + lost.droppedFrames;
    QString line = QStringLiteral("Dropped: %1 frames in the last second (render readback %2, render timing %3, "
                                  "encoder queue %4), %5 sound frames")
                       .arg(pictures)
                       .arg(lost.skippedByRender)
                       .arg(lost.skippedByTiming)
                       .arg(lost.droppedFrames)
                       .arg(lost.droppedSamples);
    // Both 0 and the -1 for unknown leave the clock text out.
    if (lateTicks > 0)
        line += QStringLiteral("; frame clock %1 ticks late").arg(lateTicks);
    return line;
}

// The part's own counters come first, then the audio engine's state as passed in. Those engine
// figures belong to the whole engine and not to this part, so they need not match AudioSamples
// above.
QStringList recordingCloseLines(const RecordingLogClose &c, const AudioEngineStatus &audio,
                                const QList<audio::InputAudioStats> &inputs)
{
    QStringList lines{
        QStringLiteral("StopRecording"),
        QStringLiteral("File: %1").arg(c.path),
        QStringLiteral("Encoder: %1").arg(c.encoderName.isEmpty() ? QStringLiteral("(unknown)") : c.encoderName),
        QStringLiteral("Duration: %1").arg(recordingDurationText(c.durationMs)),
        QStringLiteral("Frames: %1").arg(c.framesWritten),
        QStringLiteral("DroppedFrames: %1").arg(c.skippedByTiming + c.droppedFrames + c.skippedByRender),
        QStringLiteral("  DueToRenderReadback: %1").arg(c.skippedByRender),
        QStringLiteral("  DueToRenderTiming: %1").arg(c.skippedByTiming),
        QStringLiteral("  DueToEncoderQueue: %1").arg(c.droppedFrames),
        QStringLiteral("AudioSamples: %1").arg(c.audioSamples),
        QStringLiteral("DroppedSamples: %1").arg(c.droppedSamples),
        QStringLiteral("AudioOffset: %1").arg(c.audioOffsetMs),
    };
    // The error line appears only if there was one, so its absence means that none was recorded.
    if (!c.lastError.isEmpty())
        lines << QStringLiteral("Error: %1").arg(c.lastError);
    // Leading spaces show the nesting: engine, streams, then the mixer, the output and the inputs
    // at one level.
    lines << QStringLiteral("AudioEngine")
          << QStringLiteral("  Running: %1").arg(audio.running ? QStringLiteral("True") : QStringLiteral("False"))
          << QStringLiteral("  SampleRate: 48000hz 32 Bit Float")
          << QStringLiteral("  MixingErrors: %1").arg(audio.mixingErrors) << QStringLiteral("    Streams")
          << QStringLiteral("      Mixer") << QStringLiteral("        Samples: %1").arg(audio.framesMixed)
          << QStringLiteral("        Dropped: Read 0 Write 0") << QStringLiteral("        Latency: 0 ms")
          << QStringLiteral("      Output (%1)").arg(audio.masterDevice.isEmpty() ? QStringLiteral("none") : audio.masterDevice)
          << QStringLiteral("        Samples: %1").arg(audio.masterFramesWritten)
          << QStringLiteral("        Dropped: Read 0 Write %1").arg(audio.masterFramesDropped)
          << QStringLiteral("        Latency: %1 ms").arg(audio.masterBufferMs);
    // Each input adds four lines in the list's order. Underruns appear as read losses and dropped
    // as write losses; an empty list adds nothing.
    for (const audio::InputAudioStats &input : inputs) {
        lines << QStringLiteral("      %1").arg(input.name) << QStringLiteral("        Samples: %1").arg(input.written)
              << QStringLiteral("        Dropped: Read %1 Write %2").arg(input.underruns).arg(input.dropped)
              << QStringLiteral("        Latency: %1 ms").arg(input.latencyMs);
    }
    return lines;
}

QString recordingNoteLine(qint64 recordingMs, const QString &tag)
{
    QString line = QStringLiteral("Duration: %1").arg(recordingDurationText(recordingMs));
    // The space comes with the tag, so a line without one has no trailing blank.
    if (!tag.isEmpty())
        line += QLatin1Char(' ') + tag;
    return line;
}

// Opens the file for each call and closes it on return through QFile's destructor. Lines reach the
// file in list order.
bool writeRecordingLog(const QString &path, const QDateTime &when, const QStringList &lines, bool truncate)
{
    QFile file(path);
    // Text mode writes the line ends of the platform, CR LF on Windows.
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Text
                                   | (truncate ? QIODevice::Truncate : QIODevice::Append);
    if (!file.open(mode))
        return false;
    QTextStream out(&file);
    // The stamp is made once, so all lines of a call carry the same time. An invalid time is
    // replaced by the present one.
    const QString stamp = recordingLogTime(when.isValid() ? when : QDateTime::currentDateTime());
    for (const QString &line : lines)
        out << stamp << ", " << line << '\n';
    // The stream buffers its text, so a write error such as a full disk may only show after the
    // flush; the status is therefore read afterwards.
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
}

} // namespace kelm::media
