// Names, places and sizes of the MP4 recorder's files: the file name of a start time, a path
// that does not overwrite an older file, the log beside it, the length of a part and the
// writer settings of a part. Plain functions; any thread (the folder checks touch the disk).
#pragma once

#include "media/outputs/mp4writer.h"

#include <QDateTime>
#include <QString>

namespace kelm {
struct Settings;
}

namespace kelm::media {

// "%1 - %2.mp4": the trimmed "recording/stem" ("capture" when blank) and the start time in the
// system locale's words.
QString recordingFileName(const kelm::Settings &settings, const QDateTime &start);
// folder/name, or folder/"name (n).mp4" with the first n from 2 on whose file does not exist.
QString uniqueRecordingPath(const QString &folder, const QString &name);
// folder/logs/<file name of path>.log (the ".mp4" kept); makes the logs folder.
QString recordingLogPath(const QString &folder, const QString &path);
// Frames per part: "recording/newFileEvery" minutes, or KELM_RECORD_SPLIT_SECONDS when that is
// a whole number above 0, at the render rate; 0 = one file.
qint64 recordingPartFrames(const kelm::Settings &settings, double framesPerSecond);
// The writer's picture rate for a render rate: n/1000, or the NTSC rates (24000/1001, ...)
// for rates within 0.01 of 23.976, 29.97, 59.94 and 119.88.
struct FrameRateFraction
{
    quint32 num = 60000;
    quint32 den = 1001;
};
FrameRateFraction writerFrameRate(double framesPerSecond);
// The writer settings of a part written to `path` at the render rate.
MfMp4Writer::Config recordingWriterConfig(const kelm::Settings &settings, const QString &path, double framesPerSecond);

} // namespace kelm::media
