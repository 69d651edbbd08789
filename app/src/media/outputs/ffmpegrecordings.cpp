/*
 * Runs up to two recordings at once, each in a slot that holds either an EncodeSession or an MP3
 * recorder, plus an optional WAV file beside each. A start builds the job, puts it in its slot and
 * reports it to the engine; finishRecording empties the slot at once, while an FFmpeg job lives on
 * in m_finishing until its file is complete. Outcomes come back as signals, and a handler changes
 * a slot only if it still holds the job that sent them. A running job that fails ends through the
 * same finishRecording as a normal stop.
 */
#include "media/outputs/ffmpegrecordings.h"

#include "core/engine.h"
#include "core/settings.h"
#include "core/streamservices.h"
#include "media/outputs/encodesession.h"
#include "media/ffmpeg/ffmpegloader.h"
#include "media/outputs/ffmpegrecordingconfig.h"
#include "media/ffmpeg/medialog.h"
#include "media/outputs/mp3recorder.h"
#include "media/outputs/recordingfiles.h"
#include "media/outputs/wavrecorder.h"
#include "platform/lameruntime.h"
#include "render/renderengine.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kelm::media {

// The session is owned by its Qt parent and only watched here, so emptying a slot does not delete
// it; the MP3 recorder is owned and goes with the slot. audioSource and delayMs are kept for
// recordingInfo and set for MP3 only.
struct FfmpegRecordings::Slot
{
    QPointer<EncodeSession> session;
    std::unique_ptr<Mp3FileRecorder> mp3;
    QString audioSource;
    int delayMs = 0;
    QString file;
};

namespace {

// Maps 1 and 2 to 0 and 1; out-of-range numbers go to the nearest recording, so 0 means 1 and 5
// means 2.
int slotIndex(int n)
{
    return std::clamp(n, 1, 2) - 1;
}

} // namespace

FfmpegRecordings::FfmpegRecordings(Engine &engine, RenderEngine &renderEngine, AudioEngine &audioEngine,
                                   OutputFrames &outputFrames, QObject *parent)
    : QObject(parent), m_engine(engine), m_renderEngine(renderEngine), m_audioEngine(audioEngine),
      m_outputFrames(outputFrames)
{
}

FfmpegRecordings::~FfmpegRecordings()
{
    for (std::unique_ptr<Slot> &slot : m_slots) {
        if (!slot)
            continue;
        if (slot->session) {
            // Disconnected first, so that stop cannot call back into an object being destroyed.
            slot->session->disconnect(this);
            slot->session->stop(true);
            keepFinishing(slot->session);
        }
        if (slot->mp3)
            slot->mp3->stop();
        slot.reset();
    }
    stopSideWavs();
    // Deleting a job whose finish was asked for waits for its trailer: the files are complete.
    for (const QPointer<EncodeSession> &session : m_finishing)
        delete session.data();
}

bool FfmpegRecordings::isRunning(int n) const
{
    const Slot *slot = m_slots[size_t(slotIndex(n))].get();
    return slot && (slot->session || slot->mp3);
}

bool FfmpegRecordings::makeFolder(const QString &folder, QString *error) const
{
    if (QDir().mkpath(folder))
        return true;
    if (error)
        *error = QCoreApplication::translate("kelm::media::FfmpegRecordings", "녹화 폴더를 만들 수 없습니다: %1").arg(folder);
    return false;
}

QString FfmpegRecordings::baseNameFor(int n) const
{
    // recordingFileName takes a whole Settings, so the stem of recording n is put into a copy.
    // completeBaseName drops only the last suffix: show.v2.mp4 gives show.v2.
    Settings named = m_engine.settings();
    named.recordingStem = recordingSettings(named, n).stem;
    return QFileInfo(recordingFileName(named, QDateTime::currentDateTime())).completeBaseName();
}

void FfmpegRecordings::reportOn(int n, bool on, const QString &file)
{
    if (slotIndex(n) == 0)
        m_engine.setRecordingActive(on, file);
    else
        m_engine.setSecondRecordingFile(on, file);
}

void FfmpegRecordings::installSlot(int n, std::unique_ptr<Slot> slot)
{
    m_slots[size_t(slotIndex(n))] = std::move(slot);
}

void FfmpegRecordings::keepFinishing(EncodeSession *session)
{
    // Sessions deleted after their finish leave null pointers, cleared here so the list does not
    // grow with every recording.
    std::erase_if(m_finishing, [](const QPointer<EncodeSession> &p) { return p.isNull(); });
    m_finishing.push_back(session);
}

bool FfmpegRecordings::startFfmpegRecording(int n, QString *error)
{
    // From here n is 1 or 2, which the handlers below rely on when they index with n - 1.
    n = slotIndex(n) + 1;
    const Settings &settings = m_engine.settings();
    const RecordingSettings s = recordingSettings(settings, n);
    if (isRunning(n)) {
        // Two jobs must never share a slot: the older one could no longer be finished.
        if (error)
            *error = QCoreApplication::translate("kelm::media::FfmpegRecordings", "녹화 %1이(가) 이미 진행 중입니다").arg(n);
        return false;
    }
    // Handled before the FFmpeg check, so MP3 recording works without those libraries.
    if (isMp3Format(s.format))
        return startMp3Recording(n, error);
    QString reason;
    if (!libavAvailable(&reason)) {
        if (error)
            *error = QCoreApplication::translate("kelm::media::FfmpegRecordings", "이 녹화 형식에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1").arg(reason);
        return false;
    }
    const QString folder = settings.effectiveRecordingFolder();
    if (!makeFolder(folder, error))
        return false;
    const QString file = uniqueRecordingPath(folder, baseNameFor(n), recordingFileExtension(s.format, s.codec));
    // Sound is requested as on in every case; the session switches it off itself when the route is
    // empty.
    EncodeConfig config = recordingEncodeConfig(s.format, s.codec, QStringLiteral("HQ"), s.videoMbps, s.profile,
                                                s.hardwareEncoder, s.audioKbps, true, settings.displayOutputSize,
                                                m_renderEngine.fps());
    config.target = file;
    if (s.format == QLatin1String("FFMPEG") && s.codec == QLatin1String("MPEG-2"))
        config.videoBitrateKbps = s.videoMbps * 1000;

    auto slot = std::make_unique<Slot>();
    slot->file = file;
    auto *session = new EncodeSession(m_renderEngine, m_audioEngine, m_outputFrames, this);
    slot->session = session;
    session->setAudioRoute(recordingAudioRoute(settings.outputs, n, s.format));
    const QPointer<EncodeSession> job(session);
    // A success needs no action, as the recording was already reported on below; a failed open
    // takes that report back.
    connect(session, &EncodeSession::opened, this, [this, n, job](bool ok, const QString &text) {
        if (ok)
            return;
        Q_EMIT message(QCoreApplication::translate("kelm::media::FfmpegRecordings", "녹화 %1을(를) 시작할 수 없습니다: %2").arg(n).arg(text));
        Slot *current = m_slots[size_t(n - 1)].get();
        // Only the job still in the slot may empty it; a late outcome must not remove a newer
        // recording.
        if (job && current && current->session == job) {
            m_slots[size_t(n - 1)].reset();
            job->deleteLater();
            reportOn(n, false, QString());
        }
    });
    connect(session, &EncodeSession::failed, this, [this, n, job](const QString &text) {
        Q_EMIT message(QCoreApplication::translate("kelm::media::FfmpegRecordings", "녹화 %1 오류: %2").arg(n).arg(text));
        Slot *current = m_slots[size_t(n - 1)].get();
        if (job && current && current->session == job)
            finishRecording(n);
    });
    // Installed before the start, so an open outcome that arrives at once finds its slot.
    installSlot(n, std::move(slot));
    // Must precede start for the same reason: the off report of a failure that came at once would
    // otherwise be overwritten by this one.
    reportOn(n, true, file);
    session->start(config, std::clamp(s.source, 1, 4), QUuid());
    return true;
}

// Unlike an FFmpeg job, the recorder is started before the slot is installed: a failed start
// returns the reason through error and leaves the slot empty and the engine untold. The check for
// a recording already running is made by startFfmpegRecording.
bool FfmpegRecordings::startMp3Recording(int n, QString *error)
{
    n = slotIndex(n) + 1;
    QString text;
    if (!platform::LameRuntime::isAvailable(&text)) {
        if (error)
            *error = text;
        return false;
    }
    const Settings &settings = m_engine.settings();
    const RecordingSettings s = recordingSettings(settings, n);
    const QString folder = settings.effectiveRecordingFolder();
    if (!makeFolder(folder, error))
        return false;
    const QString file = uniqueRecordingPath(folder, baseNameFor(n), recordingFileExtension(s.format, QString()));
    const audio::AudioRoute route = recordingAudioRoute(settings.outputs, n, s.format);

    auto slot = std::make_unique<Slot>();
    slot->file = file;
    slot->audioSource = s.audio;
    slot->delayMs = route.delayMs;
    slot->mp3 = std::make_unique<Mp3FileRecorder>(m_audioEngine);
    Mp3FileRecorder *recorder = slot->mp3.get();
    if (!recorder->start(file, route, s.mp3Kbps, &text)) {
        if (error)
            *error = text;
        return false;
    }
    // Queued, so the handler runs from this object's event loop, not inside the recorder's
    // emitting call. The raw pointer is only compared, never followed, as the recorder may be gone
    // by then.
    connect(
        recorder, &Mp3FileRecorder::failed, this,
        [this, n, recorder](const QString &failure) {
            Q_EMIT message(QCoreApplication::translate("kelm::media::FfmpegRecordings", "녹화 %1 오류: %2").arg(n).arg(failure));
            Slot *current = m_slots[size_t(n - 1)].get();
            if (current && current->mp3.get() == recorder)
                finishRecording(n);
        },
        Qt::QueuedConnection);
    qCInfo(lcMedia, "Recording %d: MP3 %d kb/s, %d channel(s), audio %s, delay %d ms -> %s", n, recorder->kbps(),
           recorder->channels(), qUtf8Printable(s.audio), route.delayMs, qUtf8Printable(file));
    installSlot(n, std::move(slot));
    reportOn(n, true, file);
    return true;
}

void FfmpegRecordings::startSideWav(int n, const QString &recordingFile)
{
    const int index = slotIndex(n);
    // The move empties the place at once, so an earlier WAV is closed even when no new one is
    // wanted.
    if (std::unique_ptr<WavFileRecorder> old = std::move(m_sideWavs[size_t(index)]))
        old->stop();
    const RecordingSettings s = recordingSettings(m_engine.settings(), index + 1);
    if (!s.wav || recordingFile.isEmpty() || isMp3Format(s.format))
        return;
    auto recorder = std::make_unique<WavFileRecorder>(m_audioEngine);
    QString error;
    // The route is parsed for 16 channels, not for the format's own count, and is used whether or
    // not the recording's sound is on.
    if (!recorder->start(wavPathFor(recordingFile), audio::parseAudioRoute(s.audio, 16), &error)) {
        Q_EMIT message(QCoreApplication::translate("kelm::media::FfmpegRecordings", "WAV 파일 녹음을 시작할 수 없습니다: %1").arg(error));
        return;
    }
    connect(recorder.get(), &WavFileRecorder::failed, this,
            [this](const QString &failure) { Q_EMIT message(QCoreApplication::translate("kelm::media::FfmpegRecordings", "WAV 파일 녹음 오류: %1").arg(failure)); });
    m_sideWavs[size_t(index)] = std::move(recorder);
}

void FfmpegRecordings::stopSideWavs()
{
    for (std::unique_ptr<WavFileRecorder> &recorder : m_sideWavs) {
        if (recorder)
            recorder->stop();
        recorder.reset();
    }
}

void FfmpegRecordings::finishRecording(int n)
{
    n = slotIndex(n) + 1;
    // Taking the slot out first makes the number free for a new recording and turns a second call
    // into a no-op.
    std::unique_ptr<Slot> slot = std::move(m_slots[size_t(n - 1)]);
    if (!slot)
        return;
    if (slot->mp3) {
        std::unique_ptr<Mp3FileRecorder> recorder = std::move(slot->mp3);
        recorder->stop();
        if (recorder->errorText().isEmpty())
            Q_EMIT message(QCoreApplication::translate("kelm::media::FfmpegRecordings", "녹화 파일을 저장했습니다: %1").arg(recorder->files().join(QStringLiteral(", "))));
        else
            Q_EMIT message(QCoreApplication::translate("kelm::media::FfmpegRecordings", "녹화 마무리 오류: %1").arg(recorder->errorText()));
        reportOn(n, false, QString());
        // It may be the sender of the failure being handled.
        recorder.release()->deleteLater();
        return;
    }
    if (EncodeSession *session = slot->session) {
        const QString file = slot->file;
        // Drops the opened and failed handlers; from here the session reports only through
        // finished.
        session->disconnect(this);
        connect(session, &EncodeSession::finished, this, [this, session, file](bool ok, const QString &error) {
            // A job stopped before it opened ends "ok" without ever making its file.
            if (ok && !QFileInfo::exists(file))
                Q_EMIT message(QCoreApplication::translate("kelm::media::FfmpegRecordings", "녹화 마무리 오류: %1")
                                   .arg(QCoreApplication::translate("kelm::media::FfmpegRecordings", "파일을 열기 전에 녹화가 멈췄습니다: %1").arg(file)));
            else if (ok)
                Q_EMIT message(QCoreApplication::translate("kelm::media::FfmpegRecordings", "녹화 파일을 저장했습니다: %1").arg(file));
            else
                Q_EMIT message(QCoreApplication::translate("kelm::media::FfmpegRecordings", "녹화 마무리 오류: %1").arg(error));
            session->deleteLater();
        });
        // Both this and the finished connection must come before stop: a session not yet opened
        // emits finished inside stop, an opened one later, when its trailer is written. Until then
        // the list lets the destructor wait for it.
        keepFinishing(session);
        session->stop(true);
    }
    reportOn(n, false, QString());
}

RecordingStatus FfmpegRecordings::recordingInfo(int n) const
{
    RecordingStatus status;
    const Slot *slot = m_slots[size_t(slotIndex(n))].get();
    // Filled for MP3 only; an empty slot or an FFmpeg job gives the default status.
    if (!slot || !slot->mp3)
        return status;
    const Mp3FileRecorder &r = *slot->mp3;
    status.active = r.isEncoderOpen();
    status.file = r.basePath();
    status.audioSource = slot->audioSource;
    status.delayMs = slot->delayMs;
    status.kbps = r.kbps();
    status.channels = r.channels();
    status.frames = r.framesEncoded();
    // Whole milliseconds at 48 kHz: 72000 frames give 1500.
    status.durationMs = status.frames * 1000 / 48000;
    status.droppedFrames = r.droppedFrames();
    status.bytes = r.bytesWritten();
    return status;
}

} // namespace kelm::media
