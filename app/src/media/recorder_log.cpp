// The log file of every recording part: its header when the part becomes current, note lines
// on request and the closing block when its file is finished. A log that cannot be written is
// skipped; the recording never depends on it.
#include "media/recorder.h"

#include "core/engine.h"
#include "core/version.h"
#include "media/recorder_session.h"
#include "media/recordersources.h"
#include "media/recordinglog.h"

namespace kelm::media {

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
    h.note = s.note;
    writeRecordingLog(s.logPath, s.started, recordingHeaderLines(h), true);
}

void Recorder::writeStopLog(const Session &s)
{
    RecordingLogClose c;
    static_cast<RecordingPartCounters &>(c) = s;
    c.path = s.path;
    c.encoderName = s.encoderName;
    c.durationMs = s.durationMs;
    c.audioOffsetMs = s.audioOffsetMs;
    c.lastError = s.lastError;
    writeRecordingLog(s.logPath, s.ended,
                      recordingCloseLines(c, m_sources->audioStatus(), m_sources->audioInputStatistics()), false);
}

void Recorder::writeLogNote(const QString &tag)
{
    if (!m_active || !m_current)
        return;
    writeRecordingLog(m_current->logPath, QDateTime::currentDateTime(),
                      {recordingNoteLine(m_recordingClock.elapsed(), tag)}, false);
}

} // namespace kelm::media
