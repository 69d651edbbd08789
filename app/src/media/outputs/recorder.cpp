/*
 * Records the program output to MP4 files and takes each one from opening to its closing log.
 * startRecording opens a writer; writerOpened then falls back to software, gives up, or passes the
 * session to beginSession, which attaches the picture sink and the sound tap. stopRecording
 * detaches both, takes over the remaining sound and moves the parts to m_closing, where they wait
 * for their writers. Writer callbacks are posted to the recorder's thread and find their session
 * by serial or by a search of m_closing. A session has one owner at a time, so moving it between
 * the members is what changes its stage.
 */
#include "media/outputs/recorder.h"

#include "audio/audioroute.h"
#include "core/engine.h"
#include "core/recordingstopreason.h"
#include "media/outputs/encodetiming.h"
#include "media/ffmpeg/ffmpegloader.h"
#include "media/ffmpeg/medialog.h"
#include "media/outputs/recordersources.h"
#include "media/outputs/recorder_session.h"
#include "media/outputs/recordingfiles.h"
#include "media/outputs/soundhandoff.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>

namespace kelm::media {

namespace {

// Raised before use, so the first part gets 1 and 0 matches no part. It is shared by all recorders
// in the process.
int g_sessionSerial = 0; // GUI thread

// The writer's callbacks arrive on its thread; everything they change lives on the recorder's.
template <class F>
void post(QObject *receiver, F &&call)
{
    // Qt drops a queued call whose receiver has been destroyed, so a late callback does not reach
    // a deleted recorder.
    QMetaObject::invokeMethod(receiver, std::forward<F>(call), Qt::QueuedConnection);
}

} // namespace

Recorder::Recorder(Engine &engine, RenderEngine &render, AudioEngine &audio, const Settings &settings,
                   QObject *parent)
    : Recorder(engine, engineRecorderSources(render, audio), settings, parent)
{
}

Recorder::Recorder(Engine &engine, std::unique_ptr<RecorderSources> sources, const Settings &settings,
                   QObject *parent)
    : QObject(parent)
    , settings(settings)
    , m_engine(engine)
    , m_sources(std::move(sources))
{
    m_dropTimer.setInterval(1000);
    connect(&m_dropTimer, &QTimer::timeout, this, &Recorder::reportDrops);
}

Recorder::~Recorder()
{
    // A file still opening holds no recording yet and is removed. The path is copied because the
    // reset destroys the session that owns it, and the writer has to go before its file does.
    if (m_pending) {
        const QString path = m_pending->path;
        m_pending.reset();
        QFile::remove(path);
        m_engine.setRecordingActive(false, QString());
    }
    if (m_active)
        stopRecording();
    else
        discardNext();
    QElapsedTimer waited;
    waited.start();
    // Finish results arrive as queued calls, so events must be processed here or m_closing would
    // never empty.
    while (!m_closing.empty() && waited.elapsed() < 8000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // finishClosing empties m_closing before its zero timer has fired; this pass lets the last
    // reportFinished run.
    QCoreApplication::processEvents();
    for (const SessionPtr &s : m_closing) {
        if (s->discard)
            QFile::remove(s->path);
        else
            writeStopLog(*s);
    }
    m_closing.clear(); // a writer still finishing completes in its destructor
}

bool Recorder::isRecording() const
{
    // A file that is still opening counts too, which keeps a second start from replacing
    // m_pending.
    return m_active || m_pending;
}

bool Recorder::startRecording(QString *error)
{
    if (isRecording()) {
        if (error)
            *error = tr("A recording is already running: %1").arg((m_current ? m_current : m_pending)->path);
        return false;
    }
    // The writer runs on FFmpeg: a start while the libraries still load would be a recording
    // that never writes a frame.
    QString reason;
    if (!libavAvailable(&reason)) {
        if (error)
            *error = tr("이 녹화 형식에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1").arg(reason);
        return false;
    }
    const QString folder = settings.effectiveRecordingFolder();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = tr("Recording folder cannot be created: %1").arg(folder);
        return false;
    }
    // One number per recording, shared by its parts, while each part has its own serial.
    ++m_recordingCounter;
    SessionPtr s = createSession(QDateTime::currentDateTime());
    bool hardware = false;
    if (settings.recordingHardwareEncoder) {
        hardware = MfMp4Writer::hasHardwareH264Encoder();
        if (!hardware) {
            s->note = QStringLiteral("No hardware H.264 encoder");
            Q_EMIT message(tr("하드웨어 인코더를 찾지 못해 소프트웨어 인코더로 녹화합니다 (이 PC에 하드웨어 H.264 인코더가 없음)."));
        }
    }
    m_stopRequested = false;
    // Set before the writer has opened, so each path in writerOpened that ends without a recording
    // must set it back to false.
    m_engine.setRecordingActive(true, s->path);
    // The result is posted, not called directly, so writerOpened cannot run before m_pending is
    // set below.
    startWriter(*s, hardware, &Recorder::writerOpened);
    m_pending = std::move(s);
    return true;
}

Recorder::SessionPtr Recorder::createSession(const QDateTime &start)
{
    auto s = std::make_unique<Session>();
    const QString folder = settings.effectiveRecordingFolder();
    s->path = QDir::toNativeSeparators(uniqueRecordingPath(folder, recordingFileName(settings, start)));
    s->started = start;
    s->logPath = recordingLogPath(folder, s->path);
    // The two delays add up: 40 ms in the recorder's settings and 25 ms from the engine's, if the
    // clamp leaves it unchanged, give 65 ms.
    s->audioOffsetMs = settings.recordingAudioOffsetMs
                     + clampAudioOffsetMs(m_engine.settings().outputs.recordingAudioDelayMs);
    s->serial = ++g_sessionSerial;
    s->recordingId = m_recordingCounter;
    s->partFrames = recordingPartFrames(settings, m_sources->framesPerSecond());
    return s;
}

// Opens a writer and sends the result to the given handler. The callbacks carry the serial and not
// the session, because the session may be gone by the time they are delivered.
void Recorder::startWriter(Session &s, bool hardware, void (Recorder::*opened)(int, bool, const QString &))
{
    s.writerSettings = recordingWriterConfig(settings, s.path, m_sources->framesPerSecond());
    s.writerSettings.hardwareTransforms = hardware;
    // Always fragmented: a plain MP4 keeps its index to the end, so a crash or a full disk
    // would lose the whole file.
    s.writerSettings.fragmented = true;
    s.writer = std::make_unique<MfMp4Writer>();
    s.writer->setSharedPictures(m_sources->sharedPictures());
    const int serial = s.serial;
    // Set before start(), so that an error right after opening is already reported.
    s.writer->setErrorCallback([this, serial](const QString &text) {
        post(this, [this, serial, text] { onWriterError(serial, text); });
    });
    s.writer->start(s.writerSettings, [this, serial, opened](bool ok, const QString &error) {
        post(this, [this, serial, ok, error, opened] { (this->*opened)(serial, ok, error); });
    });
}

void Recorder::writerOpened(int serial, bool ok, const QString &error)
{
    // A result for a session that is no longer pending is ignored.
    if (!m_pending || m_pending->serial != serial)
        return;
    SessionPtr s = std::move(m_pending);
    // stopRecording cannot stop a file that is still opening and only leaves this request. Nothing
    // has been recorded yet, so the file is deleted even if it opened well.
    if (m_stopRequested) {
        m_stopRequested = false;
        s->writer.reset();
        QFile::remove(s->path);
        m_engine.setRecordingActive(false, QString());
        return;
    }
    if (ok) {
        s->encoderName = s->writer->encoderName();
        const int requested = settings.recordingAudioKbps;
        // The writer may use another bit rate than the setting; the difference is told to the user
        // and the recording goes on.
        if (const int used = s->writer->audioKbps(); used != requested) {
            qCInfo(lcMedia, "Recording: audio %d kb/s asked for, AAC at %d kb/s", requested, used);
            Q_EMIT message(tr("오디오 비트레이트 %1 kbps는 MP4 녹화에서 쓸 수 없어 %2 kbps로 녹화합니다")
                               .arg(requested)
                               .arg(used));
        }
        beginSession(std::move(s));
        return;
    }
    s->writer.reset();
    QFile::remove(s->path);
    // Only a failed hardware attempt is repeated. The second try has hardwareTransforms off, so
    // its failure falls through to the message below and there is no loop. It reuses the session
    // and its path, which is why the failed writer and file are removed first.
    if (s->writerSettings.hardwareTransforms) {
        s->note = QStringLiteral("Hardware encoder: %1").arg(error);
        Q_EMIT message(tr("하드웨어 인코더를 열 수 없어 소프트웨어 인코더로 녹화합니다: %1").arg(error));
        startWriter(*s, false, &Recorder::writerOpened);
        m_pending = std::move(s);
        return;
    }
    Q_EMIT message(tr("녹화를 시작할 수 없습니다: %1").arg(error));
    m_engine.setRecordingActive(false, QString());
}

void Recorder::beginSession(SessionPtr s)
{
    // The zero points of picture and sound are read together, after the writer has opened, so the
    // opening time is not part of the recording.
    s->startRenderNs = m_sources->renderClockNs();
    s->startSample = m_sources->currentSampleTime();
    s->clock.start();
    m_current = std::move(s);
    m_active = true;
    m_recordingClock.start();
    m_fpsClock.start();
    m_fpsFrames = 0;
    m_fps = 0;
    m_sinkId = m_sources->addFrameSink([this](const CpuFrame &frame) { onFrame(frame); });

    const OutputsConfig &outputs = m_engine.settings().outputs;
    const audio::AudioRoute parsed = audio::parseAudioRoute(outputs.recordingAudio, 2);
    audio::AudioRoute mix;
    // One bus is recorded: the first of the route, or bus 0 when the route names none.
    mix.buses = {parsed.buses.isEmpty() ? 0 : parsed.buses.first()};
    const bool withSound = outputs.recordingAudioOn;
    m_sound = std::make_shared<SoundHandoff>(2);
    m_soundDropsSeen = 0;
    // The tap holds its own reference to the ring, so the ring outlives the reset of m_sound for
    // as long as the tap exists. Without sound, blocks are still pushed with their sample times.
    m_tapId = m_sources->addSoundTap(mix, [sound = m_sound, withSound](const float *samples, int channels, int frames,
                                                                      qint64 sampleTime) {
        // Audio thread: into the ring, silent when the recording carries no sound.
        sound->push(withSound ? samples : nullptr, channels, frames, sampleTime);
    });
    writeSettingsLog();
    m_engine.setRecordingActive(true, m_current->path);
    m_dropSerial = m_current->serial;
    m_dropMark = RecordingPartCounters();
    // Late ticks from before this recording are excluded by starting from the present count.
    m_lateTicksMark = m_sources->renderDrops();
    m_dropTimer.start();
    Q_EMIT statsChanged();
}

// Remaining sound is written before the writer is told to finish. The end time is set only if the
// part has none yet. The raw pointer stays valid because m_closing owns the session until
// finishClosing takes it out.
void Recorder::closeSession(SessionPtr s)
{
    drainAudio(*s, true);
    if (!s->ended.isValid()) {
        s->ended = QDateTime::currentDateTime();
        s->durationMs = s->clock.isValid() ? s->clock.elapsed() : 0;
    }
    Session *raw = s.get();
    m_closing.push_back(std::move(s));
    raw->writer->finish([this, raw](bool ok, const QString &error) {
        post(this, [this, raw, ok, error] { finishStep(raw, ok, error); });
    });
}

void Recorder::finishStep(Session *s, bool ok, const QString &error)
{
    // The pointer is compared before it is used, since the session may already have left
    // m_closing.
    const bool closing = std::any_of(m_closing.begin(), m_closing.end(), [s](const SessionPtr &c) { return c.get() == s; });
    if (!closing)
        return;
    if (!s->discard) {
        if (!ok)
            Q_EMIT message(tr("녹화 마무리 오류: %1").arg(error));
        s->framesWritten = s->writer->videoFramesWritten();
        s->droppedFrames = s->writer->videoFramesDropped();
        // Added to the part's own losses: 480 samples lost before the writer and 1024 in it give
        // 1504. finalised then keeps currentInfo from adding the writer's share again.
        s->droppedSamples += s->writer->audioFramesLost();
        // An error noted earlier, as by onWriterError, is kept over the writer's last one.
        if (s->lastError.isEmpty())
            s->lastError = s->writer->lastError();
    }
    s->finalised = true;
    finishClosing(s);
}

void Recorder::finishClosing(Session *s)
{
    const auto it = std::find_if(m_closing.begin(), m_closing.end(), [s](const SessionPtr &c) { return c.get() == s; });
    if (it == m_closing.end())
        return;
    // The timer's lambda becomes the owner, and the session is destroyed after reportFinished has
    // run, outside the call that finished it.
    std::shared_ptr<Session> owned(it->release());
    m_closing.erase(it);
    QTimer::singleShot(0, this, [this, owned] { reportFinished(owned.get()); });
}

void Recorder::reportFinished(Session *s)
{
    if (s->discard) {
        QFile::remove(s->path);
        return;
    }
    writeStopLog(*s);
    Q_EMIT message(tr("녹화 파일을 저장했습니다: %1").arg(s->path));
}

// The order matters: sink and tap go first so that nothing new arrives, then the ring is emptied
// while the parts can still take sound. reportDrops needs m_active and m_current, so it runs
// before both are cleared.
void Recorder::stopRecording()
{
    if (m_pending) {
        m_stopRequested = true;
        return;
    }
    if (!m_active || !m_current)
        return;
    m_sources->removeFrameSink(m_sinkId);
    m_sources->removeSoundTap(m_tapId);
    m_sinkId = 0;
    m_tapId = 0;
    takeTappedSound(); // the last blocks, before the parts close
    m_sound.reset();
    reportDrops(); // the last part-second
    m_dropTimer.stop();
    m_active = false;
    discardNext();
    // The earlier part is closed before the current one.
    if (m_previous)
        closeSession(std::move(m_previous));
    m_current->splitSample = -1;
    closeSession(std::move(m_current));
    m_engine.setRecordingActive(false, QString());
    Q_EMIT statsChanged();
}

// Takes a prepared part out of use. The flag is set before finish(), so that finishStep skips the
// error message and counters and reportFinished deletes the file.
void Recorder::discardNext()
{
    if (!m_next)
        return;
    // Finished on its own thread like any part, so the GUI thread never waits for an encoder.
    m_next->discard = true;
    Session *raw = m_next.get();
    m_closing.push_back(std::move(m_next));
    raw->writer->finish([this, raw](bool ok, const QString &error) {
        post(this, [this, raw, ok, error] { finishStep(raw, ok, error); });
    });
}

// The serial decides what an error means: a prepared part is dropped, the current part ends the
// recording, and an error from another part is ignored.
void Recorder::onWriterError(int serial, const QString &text)
{
    // A prepared part whose writer failed would take over dead: it is dropped, and the current
    // part runs on until a new one is ready.
    if (m_next && m_next->serial == serial) {
        Q_EMIT message(tr("녹화 오류: %1").arg(text));
        discardNext();
        return;
    }
    if (!m_active || !m_current || m_current->serial != serial)
        return;
    // Stored before stopRecording, so that the closing log carries it.
    m_current->lastError = text;
    Q_EMIT message(tr("녹화 오류: %1").arg(text));
    // Said in the program's log and the production's state too, not only in the recording's log.
    qCWarning(lcMedia, "Recording stopped: %s", qUtf8Printable(text));
    setRecordingStopReason(m_engine, text);
    stopRecording();
}

Recorder::Info Recorder::currentInfo() const
{
    // After a stop the part closed last is shown until its writer has finished; with none left,
    // the result is empty.
    const Session *s = m_current ? m_current.get() : (m_closing.empty() ? nullptr : m_closing.back().get());
    Info info;
    if (!s)
        return info;
    info.file = s->path;
    info.encoder = s->encoderName;
    info.framesWritten = qint64(s->framesWritten);
    info.skippedByRender = qint64(s->skippedByRender);
    info.skippedByTiming = qint64(s->skippedByTiming);
    info.droppedFrames = qint64(s->droppedFrames);
    info.audioSamples = qint64(s->audioSamples);
    info.droppedSamples = qint64(s->droppedSamples);
    info.lastError = s->lastError;
    // Until finishStep has run, the writer's live counts are needed: its dropped frames replace
    // the stored number, its lost samples are added to it.
    if (s->writer && !s->finalised) {
        info.droppedFrames = qint64(s->writer->videoFramesDropped());
        info.droppedSamples += qint64(s->writer->audioFramesLost());
    }
    // While active this is the time of the whole recording; afterwards it is the length of the one
    // part shown.
    info.elapsedMs = m_active ? m_recordingClock.elapsed() : s->durationMs;
    info.fps = m_active ? m_fps : 0;
    return info;
}

} // namespace kelm::media
