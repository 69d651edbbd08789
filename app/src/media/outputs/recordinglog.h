// The text of a recording part's log: the settings header when the part starts, note lines
// while it runs and the closing block with its counters and the audio engine's state. The
// builders are plain functions; writeRecordingLog opens, writes and closes the file at once.
// Recorder's thread.
#pragma once

#include "audio/audioengine.h"
#include "audio/mixer.h"

#include <QDateTime>
#include <QSize>
#include <QStringList>

namespace kelm::media {

// What the header of one part reports.
struct RecordingLogHeader
{
    QString version;
    QSize outputSize;
    double framesPerSecond = 0;
    QString profile;         // "recording/profile" as stored
    QString audioRoute;      // the recording's sound route; empty when the recording is silent
    int audioOffsetMs = 0;
    int newFileEveryMinutes = 0;
    int part = 1;
    qint64 partFrames = 0;
    bool faultTolerant = false; // asked for and written by the writer
    int bitrateMbps = 0;
    bool hasWriter = false;
    QString encoderName;
    int audioKbpsInUse = 0;
    int audioKbpsSetting = 0;
    QString note;
};

// What a part counts while it records.
struct RecordingPartCounters
{
    quint64 framesWritten = 0;
    quint64 skippedByRender = 0; // frame numbers the renderer did not deliver
    quint64 skippedByTiming = 0; // file indexes jumped beyond those
    quint64 droppedFrames = 0;   // refused by the writer's queue
    quint64 audioSamples = 0;
    quint64 droppedSamples = 0;
};

// What the closing block of a finished part reports.
struct RecordingLogClose : RecordingPartCounters
{
    QString path;
    QString encoderName;
    qint64 durationMs = 0;
    int audioOffsetMs = 0;
    QString lastError;
};

// "yyyy-MM-dd AP h:mm:ss" in the system locale's words.
QString recordingLogTime(const QDateTime &when);
// A rate with at most two decimals and no trailing zeros: 59.94, 60, 23.98.
QString recordingRateText(double framesPerSecond);
// "%1:%2:%3", hours unbounded; negative durations as zero.
QString recordingDurationText(qint64 ms);

QStringList recordingHeaderLines(const RecordingLogHeader &header);
QStringList recordingCloseLines(const RecordingLogClose &close, const AudioEngineStatus &audio,
                                const QList<audio::InputAudioStats> &inputs);
QString recordingNoteLine(qint64 recordingMs, const QString &tag);
// The line of one second in which pictures or sound were lost: the counters are that second's
// increase; lateTicks are frame-clock ticks the render engine missed (-1: unknown).
QString recordingDropLine(const RecordingPartCounters &lost, qint64 lateTicks);

// Every line as "<time>, <text>"; `truncate` starts the file anew. False when it cannot be
// opened (the recording goes on without its log).
bool writeRecordingLog(const QString &path, const QDateTime &when, const QStringList &lines, bool truncate);

} // namespace kelm::media
