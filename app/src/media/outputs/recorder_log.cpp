// The log file of every recording part: its header when the part becomes current, note lines
// on request and the closing block when its file is finished. A log that cannot be written is
// skipped; the recording never depends on it.
#include "media/outputs/recorder.h"

#include "core/engine.h"
#include "core/version.h"
#include "media/outputs/recorder_session.h"
#include "media/outputs/recordersources.h"
#include "media/outputs/recordinglog.h"
#include "media/ffmpeg/medialog.h"

namespace kelm::media {

// Describes the current part, so it must run after m_current is set, as beginSession does. Values
// come from the recorder's settings, the engine's outputs and the part itself.
void Recorder::writeSettingsLog()
{
    if (!m_current)
        return;
    const Session &s = *m_current;
    const OutputsConfig &outputs = m_engine.settings().outputs;
    RecordingLogHeader h;
    h.version = appVersionString();
    h.outputSize = settings.displayOutputSize;
    h.framesPerSecond = m_sources->framesPerSecond();
    h.profile = settings.recordingProfile;
    // With recording sound switched off the route is left empty, even if the setting still names
    // one.
    h.audioRoute = outputs.recordingAudioOn ? outputs.recordingAudio : QString();
    h.audioOffsetMs = s.audioOffsetMs;
    h.newFileEveryMinutes = settings.recordingNewFileEvery;
    h.part = s.part;
    h.partFrames = s.partFrames;
    h.faultTolerant = s.writerSettings.fragmented;
    h.bitrateMbps = settings.recordingBitrateMbps;
    h.hasWriter = s.writer != nullptr;
    h.encoderName = s.encoderName;
    h.audioKbpsInUse = s.writer ? s.writer->audioKbps() : 0;
    h.audioKbpsSetting = settings.recordingAudioKbps;
    // A note tells why the hardware encoder is not in use; it names the one FFmpeg opened instead.
    h.note = s.note.isEmpty() || s.encoderName.isEmpty() ? s.note : QStringLiteral("%1; using %2").arg(s.note, s.encoderName);
    writeRecordingLog(s.logPath, s.started, recordingHeaderLines(h), true);
}

void Recorder::writeStopLog(const Session &s)
{
    // The cast copies the counters the session inherits, so a counter added to that base comes
    // along without a change here.
    RecordingLogClose c;
    static_cast<RecordingPartCounters &>(c) = s;
    c.path = s.path;
    c.encoderName = s.encoderName;
    c.durationMs = s.durationMs;
    c.audioOffsetMs = s.audioOffsetMs;
    c.lastError = s.lastError;
    // Stamped with the time the part ended, not with the later moment when its file was finished.
    writeRecordingLog(s.logPath, s.ended,
                      recordingCloseLines(c, m_sources->audioStatus(), m_sources->audioInputStatistics()), false);
}

// Counters are running totals, so each call reports the difference to the marks and then moves
// them. With a mark of 12 dropped frames and 15 now, the line tells of 3 and the mark becomes 15.
void Recorder::reportDrops()
{
    if (!m_active || !m_current)
        return;
    const Session &s = *m_current;
    RecordingPartCounters now = s;
    // The writer holds the live number; the session's own droppedFrames is filled in by
    // finishStep.
    now.droppedFrames = s.writer ? s.writer->videoFramesDropped() : s.droppedFrames;
    now.droppedSamples = s.droppedSamples + (s.writer ? s.writer->audioFramesLost() : 0);
    const qint64 lateTicks = m_sources->renderDrops();
    // Only the part's marks are reset. The late tick count comes from the render side and does not
    // restart with a part, so its mark is kept.
    if (m_dropSerial != s.serial) { // a new part counts from zero
        m_dropSerial = s.serial;
        m_dropMark = RecordingPartCounters();
    }
    RecordingPartCounters lost;
    lost.skippedByRender = now.skippedByRender - m_dropMark.skippedByRender;
    lost.skippedByTiming = now.skippedByTiming - m_dropMark.skippedByTiming;
    lost.droppedFrames = now.droppedFrames - m_dropMark.droppedFrames;
    lost.droppedSamples = now.droppedSamples - m_dropMark.droppedSamples;
    // A negative reading means no count, and then late is -1: marks of 40 and 43 give 3, while -1
    // and 43 give -1.
    const qint64 late = lateTicks >= 0 && m_lateTicksMark >= 0 ? lateTicks - m_lateTicksMark : -1;
    m_dropMark = now;
    m_lateTicksMark = lateTicks;
    // Nothing is written when no counter moved; late at 0 or -1 does not call for a line by
    // itself.
    if (lost.skippedByRender + lost.skippedByTiming + lost.droppedFrames + lost.droppedSamples == 0 && late <= 0)
        return;
    const QString line = recordingDropLine(lost, late);
    qCWarning(lcMedia, "Recording %s: %s", qUtf8Printable(s.path), qUtf8Printable(line));
    writeRecordingLog(s.logPath, QDateTime::currentDateTime(), {line}, false);
}

// Needs a current part, whose log takes the line. The time given is that of the whole recording,
// since m_recordingClock is started in beginSession and not taken from the part's own clock.
void Recorder::writeLogNote(const QString &tag)
{
    if (!m_active || !m_current)
        return;
    writeRecordingLog(m_current->logPath, QDateTime::currentDateTime(),
                      {recordingNoteLine(m_recordingClock.elapsed(), tag)}, false);
}

} // namespace kelm::media
