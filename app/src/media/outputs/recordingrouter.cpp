/*
 * Starts and stops recordings across two back ends. A start checks for a running recording and the
 * picture size, then starts recording 1 and its WAV, and only then tries recording 2. The router
 * stores no choice of its own: stopping asks the FFmpeg recordings what is running.
 */
#include "media/outputs/recordingrouter.h"

#include "core/engine.h"
#include "core/outputsize.h"
#include "media/outputs/ffmpegrecordingconfig.h"
#include "media/outputs/ffmpegrecordings.h"
#include "media/ffmpeg/medialog.h"

#include <QCoreApplication>

namespace kelm::media {

RecordingRouter::RecordingRouter(Engine &engine, RecordingControl &mp4Recorder, FfmpegRecordings &recordings)
    : m_engine(engine), m_mp4(mp4Recorder), m_recordings(recordings)
{
}

bool RecordingRouter::isRecording() const
{
    // Recording 2 is left out, so one that runs alone doesn't block a new start.
    return m_mp4.isRecording() || m_recordings.isRunning(1);
}

bool RecordingRouter::startRecording(QString *error)
{
    if (isRecording()) {
        if (error)
            *error = QCoreApplication::translate("kelm::media::RecordingRouter", "A recording is already running: %1")
                         .arg(m_engine.state().recordingFile);
        return false;
    }
    const QSize size = m_engine.settings().displayOutputSize;
    if (!outputSizeSupported(size)) {
        const QString text = QCoreApplication::translate("kelm::media::RecordingRouter",
                                                         "출력 크기 %1x%2은(는) 녹화할 수 없습니다 (최대 7680x4320).")
                                 .arg(size.width())
                                 .arg(size.height());
        qCWarning(lcMedia, "Recording not started: %s", qUtf8Printable(text));
        if (error)
            *error = text;
        return false;
    }
    const RecordingSettings first = recordingSettings(m_engine.settings(), 1);
    // Other formats and sources above 1 go to FFmpeg.
    const bool toMp4Recorder = first.format == QLatin1String("MP4") && first.source <= 1;
    if (!(toMp4Recorder ? m_mp4.startRecording(error) : m_recordings.startFfmpegRecording(1, error))) {
        // The caller may pass no error pointer; the log line then carries no reason.
        qCWarning(lcMedia, "Recording not started: %s", error ? qUtf8Printable(*error) : "");
        return false;
    }
    // Must follow the start, because the WAV is given the file name found in the engine's state.
    m_recordings.startSideWav(1, m_engine.state().recordingFile);

    if (recordingSettings(m_engine.settings(), 2).on) {
        QString text;
        if (m_recordings.startFfmpegRecording(2, &text))
            m_recordings.startSideWav(2, m_engine.state().secondRecordingFile);
        else
            Q_EMIT m_recordings.message(QCoreApplication::translate("kelm::media::RecordingRouter", "녹화 2를 시작할 수 없습니다: %1").arg(text));
    }
    return true;
}

void RecordingRouter::stopRecording()
{
    // Asked of the running state, not the settings, which may have changed since the start. If
    // FFmpeg isn't running recording 1, the MP4 recorder gets the stop.
    if (m_recordings.isRunning(1))
        m_recordings.finishRecording(1);
    else
        m_mp4.stopRecording();
    if (m_recordings.isRunning(2))
        m_recordings.finishRecording(2);
    m_recordings.stopSideWavs();
}

} // namespace kelm::media
