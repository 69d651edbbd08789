// The decisions of the recording setup that follow from the chosen format: its name, the
// settings rows it shows, the file extension, and the information text of an MP3 recording.
// Pure functions, GUI thread.
#pragma once

#include "media/outputs/ffmpegrecordingconfig.h"

#include <QString>

namespace kelm::ui {

// Rows of the format list.
enum RecordingFormatRow { FormatAvi = 0, FormatWmv = 1, FormatWmvStreaming = 2, FormatMp4 = 3, FormatFfmpeg = 4,
                          FormatHqAvi = 5, FormatMp3 = 6 };

// "MKV" or "AVI" for row 0 (by the AVI file box), "FFMPEG", "HQAVI", "MP3", else "MP4".
QString recordingFormatName(int row, const QString &aviFileText);
// "MP3" ignoring case; the recorder's own test.
inline bool isMp3Format(const QString &format)
{
    return media::isMp3Format(format);
}
// Without the dot; for FFMPEG by the codec text ("ts" for MPEG-2, "mov" for ProRes, else "mp4").
QString recordingFileExtension(const QString &format, const QString &codec);
// Whether the settings row with this object name shows for the format (row of the list, name from
// recordingFormatName) while recording `shownRecording` (1 or 2) is edited.
bool recordingRowShown(const QString &objectName, int formatRow, const QString &format, int shownRecording);
// path with its extension replaced, in native separators; a path without a base name unchanged.
QString withRecordingExtension(const QString &path, const QString &extension);

struct Mp3RecordingStatus
{
    QString fileName;
    int bitrateKbps = 0;
    int channels = 2;
    QString audioSource;
    int audioDelayMs = 0;
    qint64 elapsedMs = 0;
    qint64 samplesWritten = 0;
    qint64 samplesDropped = 0;
    qint64 fileBytes = 0;
};

// Five lines: file, format, sound, elapsed time and size, samples.
QString mp3InfoText(const Mp3RecordingStatus &status);

} // namespace kelm::ui
