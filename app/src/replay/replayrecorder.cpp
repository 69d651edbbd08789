/*
 * Records the configured cameras and the sound of a replay session to disk. start opens one
 * segment per camera and the sound files; from then on each frame tick picks a picture per camera,
 * encodes it on a thread pool and writes queued sound. Encodes finish in any order, so storeFrame
 * parks them by sequence number and writeReadyFrames writes them in order under the camera's
 * mutex. Write failures on the pool only set a flag, which the next tick turns into stop and the
 * failed signal. The tick also measures the data rate and checks the disk space.
 */
#include "replay/replayrecorder.h"
#include "audio/audioengine.h"
#include "audio/routetexts.h"
#include "core/corelog.h"
#include "core/engine.h"
#include "render/framesource.h"
#include "render/outputframes.h"
#include "render/renderengine.h"
#include "replay/replaydiskwatch.h"
#include "replay/sessionconfig.h"
#include "replay/replaylog.h"
#include "platform/threadguard.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace kelm::replay {

namespace {

// Half the processor's threads, 2 to 12.
int encoderThreadCount()
{
    // For example 16 threads give 8 and 32 give 12; the lower bound keeps two encoders even on a
    // small machine.
    return std::clamp(QThread::idealThreadCount() / 2, 2, 12);
}

QString nativePath(const QFile &file)
{
    return QDir::toNativeSeparators(QFileInfo(file.fileName()).absoluteFilePath());
}

} // namespace

int jpegQualityFor(const QString &quality)
{
    if (quality == QLatin1String("LQ"))
        return 70;
    if (quality == QLatin1String("SQ"))
        return 82;
    // Any text other than "LQ" and "SQ" gets the highest quality.
    return 92;
}

QByteArray encodeJpeg(const QImage &picture, QSize resolution, int quality)
{
    // A picture of another shape is stretched to the segment's resolution, not letterboxed, so all
    // pictures of a segment have one size.
    const QImage sized = picture.size() == resolution
                             ? picture
                             : picture.scaled(resolution, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    // Reserves a quarter byte per pixel, 518400 bytes at 1920x1080, to avoid repeated growing;
    // larger pictures still fit.
    bytes.reserve(qsizetype(resolution.width()) * resolution.height() / 4);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    // An empty result means the encode failed; onFrameTick's job then stores the frame as a skip.
    if (!writer.write(sized))
        return QByteArray();
    return bytes;
}

ReplayRecorder::ReplayRecorder(Engine &engine, RenderEngine &renderEngine, const FrameSource &pictures,
                               OutputFrames &outputs, media::AudioEngine &audioEngine, QObject *parent)
    : QObject(parent), m_engine(engine), m_renderEngine(renderEngine), m_pictures(pictures), m_outputs(outputs),
      m_audioEngine(audioEngine), m_cameraAudio(std::make_unique<ReplayCameraAudio>(audioEngine))
{
    m_pool.setObjectName(QStringLiteral("ReplayEncoders"));
    m_pool.setMaxThreadCount(encoderThreadCount());
    connect(&m_renderEngine, &RenderEngine::frameTick, this, &ReplayRecorder::onFrameTick);
}

ReplayRecorder::~ReplayRecorder()
{
    // Does nothing when not recording, so the steps below also cover a recorder that was never
    // started. stop waits at most five seconds for the encoders; the last wait has no limit, so no
    // job outlives the recorder.
    stop();
    m_cameraAudio.reset();
    closeAudioSegment(m_master.writer);
    m_pool.waitForDone();
}

void ReplayRecorder::setClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
}

void ReplayRecorder::setFreeSpaceProbe(const FreeSpaceProbe *probe)
{
    // The pointer is kept, not the object behind it, so the probe must live until it is replaced
    // or the recorder is gone. Null goes back to the real volumes.
    m_freeSpace = probe;
}

qint64 ReplayRecorder::now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

// Returns true at once while already recording, without touching the running session. On failure
// error receives the reason and nothing keeps recording. m_recording is set last, so ticks do
// nothing until everything is open.
bool ReplayRecorder::start(const QString &logPath, QString *error)
{
    if (m_recording)
        return true;
    const ReplaySessionConfig &config = m_engine.state().replay.session;
    if (config.folder.trimmed().isEmpty()) {
        // Segments would land in the working folder.
        if (error)
            *error = QStringLiteral("There is no replay session folder.");
        return false;
    }
    m_sessionFolder = config.folder;
    m_cams.clear();
    const double fps = frameRateValue(config.frameRate);
    // The frame rate is held to at least 1, which avoids a division by zero: 50 fps gives 20 ms, a
    // rate of 0 gives 1000 ms.
    m_intervalMs = 1000.0 / std::max(fps, 1.0);
    m_startMs = now();
    m_lastSlot = -1;
    m_dataFolder = sessionDataFolder(m_sessionFolder);

    for (int slot = 0; slot < int(config.cameras.size()); ++slot) {
        const ReplayCameraSource &source = config.cameras[size_t(slot)];
        // Slots with another kind are left out, but the numbers stay tied to the slot: with only
        // slots 0 and 2 in use the cameras are 1 and 3.
        if (source.kind != ReplayCameraSource::Input && source.kind != ReplayCameraSource::Output)
            continue;
        auto cam = std::make_shared<Cam>();
        cam->number = slot + 1;
        cam->kind = int(source.kind);
        cam->input = source.input;
        cam->output = std::clamp(source.output, 1, 4);
        cam->storageFolder = cameraStorageFolder(m_sessionFolder, config.storage[size_t(slot)]);
        cam->dataFolder = m_dataFolder;
        cam->resolution = config.resolution;
        cam->fps = fps;
        cam->quality = jpegQualityFor(config.quality);
        if (source.kind == ReplayCameraSource::Output) {
            cam->sourceName = QStringLiteral("Output %1").arg(cam->output);
            // The sink keeps a plain pointer, so it must be removed before the Cam is destroyed.
            Cam *raw = cam.get();
            cam->sinkId = m_outputs.addProgramSink(cam->output, [raw](const CpuFrame &frame) {
                raw->programPicture = frame.image;
                ++raw->programCount;
            });
        } else if (const InputItem *input = m_engine.findInput(source.input)) {
            cam->sourceName = input->title;
        }
        const QString base = segmentBaseName(m_startMs, cam->number);
        QString openError;
        if (!openVideoSegment(cam->writer, QDir(cam->storageFolder).filePath(base + QStringLiteral(".mjpg")),
                              QDir(m_dataFolder).filePath(base + QStringLiteral(".mjpg.vidx")), cam->resolution,
                              cam->fps, &openError)) {
            // This camera is not in m_cams yet, so removeSinks would miss its sink; it is removed
            // here, and those of the earlier cameras just below.
            if (cam->sinkId != 0)
                m_outputs.removeProgramSink(cam->sinkId);
            removeSinks();
            m_cams.clear();
            if (error)
                *error = openError;
            return false;
        }
        cam->segmentStartMs = m_startMs;
        m_cams << cam;
    }
    if (m_cams.isEmpty()) {
        if (error)
            *error = QStringLiteral("No replay cameras are configured.");
        return false;
    }
    // Needs the finished camera list for the sound routes and sets the channel counts that the log
    // lines below print.
    startSound();

    m_log.setFileName(logPath);
    // A log that cannot be opened only gives a warning; the recording goes on without it.
    if (!logPath.isEmpty() && !m_log.open(QIODevice::WriteOnly | QIODevice::Append))
        qCWarning(lcProgram, "Replay: session log %s cannot be written", qUtf8Printable(logPath));
    for (const std::shared_ptr<Cam> &cam : std::as_const(m_cams)) {
        logLine(QStringLiteral("Camera%1: %2, %3x%4, %5 fps, JPEG quality %6, folder %7")
                    .arg(cam->number)
                    .arg(cam->sourceName)
                    .arg(cam->resolution.width())
                    .arg(cam->resolution.height())
                    .arg(cam->fps, 0, 'f', 2)
                    .arg(cam->quality)
                    .arg(QDir::toNativeSeparators(cam->storageFolder)));
    }
    logLine(QStringLiteral("ConfiguredAudio: %1 (%2 channels, 48000 Hz 32-bit float)")
                .arg(config.masterChannels)
                .arg(m_masterChannels));
    for (const std::shared_ptr<Cam> &cam : std::as_const(m_cams))
        logLine(QStringLiteral("Camera%1Audio: %2 channels").arg(cam->number).arg(m_cameraAudio->channelsOf(cam->number)));
    logLine(QStringLiteral("StartRecording: %1 cameras, %2x%3, %4, %5, buffer %6 s")
                .arg(m_cams.size())
                .arg(config.resolution.width())
                .arg(config.resolution.height())
                .arg(isInterlacedRate(config.frameRate) ? QStringLiteral("Interlaced") : QStringLiteral("Progressive"))
                .arg(frameRateDisplayText(config.frameRate))
                .arg(config.bufferSec));

    m_recording = true;
    m_diskTimer.start();
    m_rateTimer.start();
    m_bytesCounted = 0;
    m_bytesPerSecond = 0.0;
    return true;
}

// Time is divided into slots of one frame interval counted from m_startMs, and each slot is
// handled at most once, however often ticks arrive. For every camera a slot becomes an encode, a
// repeat or a skip, and each of these takes a sequence number.
void ReplayRecorder::onFrameTick()
{
    if (!m_recording)
        return;
    // At 20 ms per frame, 130 ms after the start is slot 6. Ticks within the same slot add no
    // picture.
    const qint64 slot = qint64(std::floor(double(now() - m_startMs) / m_intervalMs));
    if (slot > m_lastSlot) {
        if (m_lastSlot >= 0 && slot > m_lastSlot + 1) {
            // Slots that no tick reached are counted as missing pictures: going from slot 6 to 9
            // adds 2.
            for (const std::shared_ptr<Cam> &cam : std::as_const(m_cams))
                cam->noPicture += slot - m_lastSlot - 1;
        }
        m_lastSlot = slot;
        // Computed from the slot number instead of adding intervals up, so rounding errors do not
        // accumulate at rates such as 59.94.
        const qint64 frameTime = m_startMs + std::llround(double(slot) * m_intervalMs);
        const int bufferSec = m_engine.state().replay.session.bufferSec;
        // The buffer length expressed in frames: 1 second at 20 ms allows 50 encodes in flight per
        // camera, and never fewer than 2. Beyond that, new pictures are dropped instead of piling
        // up in memory.
        const int busyLimit = std::max(2, int(std::lround(bufferSec * 1000.0 / m_intervalMs)));
        for (const std::shared_ptr<Cam> &cam : std::as_const(m_cams)) {
            const bool output = cam->kind == ReplayCameraSource::Output;
            const QImage picture = output ? cam->programPicture : m_pictures.image(cam->input);
            const quint64 marker = output ? cam->programCount : m_pictures.serial(cam->input);
            // Taken even for skips, because writeReadyFrames stops at the first missing number.
            const qint64 sequence = cam->nextSequence++;
            PendingFrame frame{frameTime, QByteArray(), false, false};
            // Outputs are also compared by content, since their counter rises with every delivered
            // frame even if the picture has not changed. The null check matters before the first
            // picture has been sent.
            const bool identical = output && cam->hasLast && !cam->lastSent.isNull() && picture == cam->lastSent;
            if (picture.isNull()) {
                frame.skip = true;
                ++cam->noPicture;
            } else if ((cam->hasLast && marker == cam->lastMarker) || identical) {
                frame.unchanged = true;
            } else if (cam->inFlight.load() >= busyLimit) {
                // lastMarker stays as it was, so the dropped picture still counts as new in the
                // next slot and gets another chance.
                frame.skip = true;
                ++cam->droppedBusy;
            } else {
                cam->hasLast = true;
                cam->lastMarker = marker;
                if (output)
                    cam->lastSent = picture;
                // Raised here and lowered in the job once encoding is done, so the limit covers
                // waiting and running encodes but not the disk write.
                ++cam->inFlight;
                // The job holds the Cam by shared pointer and calls only static functions, so it
                // keeps its camera alive by itself.
                m_pool.start(platform::guarded(lcReplay(), "replay frame store", [cam, sequence, frameTime, picture] {
                    QByteArray jpeg = encodeJpeg(picture, cam->resolution, cam->quality);
                    const bool failed = jpeg.isEmpty();
                    PendingFrame encoded{frameTime, std::move(jpeg), false, failed};
                    --cam->inFlight;
                    storeFrame(*cam, sequence, std::move(encoded));
                }));
                continue;
            }
            // Repeats and skips are written by the pool too: the tick never waits for the disk.
            m_pool.start(platform::guarded(
                lcReplay(), "replay frame store", [cam, sequence, frame] { storeFrame(*cam, sequence, frame); }));
        }
    }
    writeMasterAudio();
    m_cameraAudio->writePending();

    if (m_rateTimer.elapsed() >= 2000) {
        qint64 sum = 0;
        for (const std::shared_ptr<Cam> &cam : std::as_const(m_cams))
            sum += cam->bytesWritten.load();
        // Sound counts at its fixed rate, 4 bytes per sample: 2 master channels make 384000 bytes
        // per second. Pictures count by the bytes written since the last measurement.
        m_bytesPerSecond = m_cameraAudio->bytesPerSecond() + double(m_masterChannels) * 4.0 * replaySampleRate +
                           double(sum - m_bytesCounted) * 1000.0 / double(std::max<qint64>(m_rateTimer.elapsed(), 1));
        m_bytesCounted = sum;
        m_rateTimer.restart();
    }
    for (const std::shared_ptr<Cam> &cam : std::as_const(m_cams)) {
        if (!cam->writeFailed.load())
            continue;
        QString path;
        {
            // The lock ends with this block because stop locks the same mutex for each camera.
            std::lock_guard lock(cam->mutex);
            path = nativePath(cam->writer.media);
        }
        const QString message = tr("리플레이 녹화를 쓸 수 없어 멈췄습니다: %1").arg(path);
        stop();
        // Sent after stop, so listeners find the recorder already stopped. The return prevents a
        // second message when several cameras fail together.
        emit failed(message);
        return;
    }
    if (m_diskTimer.elapsed() >= 3000) {
        m_diskTimer.restart();
        checkDiskSpace();
    }
}

// Runs on the pool. Whichever job delivers the number being waited for also writes all frames that
// were parked behind it.
void ReplayRecorder::storeFrame(Cam &cam, qint64 sequence, PendingFrame frame)
{
    std::lock_guard lock(cam.mutex);
    cam.pending.try_emplace(sequence, std::move(frame));
    writeReadyFrames(cam);
}

// The caller must hold cam.mutex. If nextWrite is 5 while 6 and 7 are parked, nothing happens
// until 5 arrives; then all three are written in one go.
void ReplayRecorder::writeReadyFrames(Cam &cam)
{
    for (auto next = cam.pending.find(cam.nextWrite); next != cam.pending.end();
         next = cam.pending.find(cam.nextWrite)) {
        const PendingFrame frame = std::move(next->second);
        // Removed and counted on before any continue below, so frames that are skipped or come
        // after a failure still drain from the map.
        cam.pending.erase(next);
        ++cam.nextWrite;
        if (frame.skip)
            continue;
        // Segments change on frame time, not on the clock, so a late encode still lands in the
        // segment its time belongs to.
        if (frame.timeMs - cam.segmentStartMs >= segmentLengthMs && !cam.writeFailed.load()) {
            const QString base = segmentBaseName(frame.timeMs, cam.number);
            if (openVideoSegment(cam.writer, QDir(cam.storageFolder).filePath(base + QStringLiteral(".mjpg")),
                                 QDir(cam.dataFolder).filePath(base + QStringLiteral(".mjpg.vidx")), cam.resolution,
                                 cam.fps, nullptr)) {
                cam.segmentStartMs = frame.timeMs;
            } else {
                // The flag stays set for the rest of the recording: later frames are discarded,
                // and the next tick stops the recorder.
                cam.writeFailed.store(true);
            }
            if (frame.unchanged)
                continue; // a new segment cannot begin with a repeat
        }
        if (cam.writeFailed.load())
            continue;
        if (appendVideoFrame(cam.writer, frame.timeMs, frame.jpeg)) {
            ++cam.counters.framesWritten;
            if (!frame.jpeg.isEmpty()) {
                ++cam.counters.encodedWritten;
                cam.counters.bytesWritten += frame.jpeg.size();
                cam.bytesWritten.store(cam.counters.bytesWritten);
            }
        } else if (!frame.jpeg.isEmpty()) {
            // Only a failed write of a real picture is an error. A repeat has no bytes, and a
            // refused one is passed over without being counted.
            cam.writeFailed.store(true);
        }
    }
}

// The order matters: ticks are disabled first, then the sound and the picture sinks are cut off,
// then the encoders get up to five seconds to finish before the segments are closed. The cameras
// stay in m_cams, so cameraCounters still reports them until the next start.
void ReplayRecorder::stop()
{
    if (!m_recording)
        return;
    m_recording = false;
    stopSound();
    removeSinks();
    m_pool.waitForDone(5000);
    for (const std::shared_ptr<Cam> &cam : std::as_const(m_cams)) {
        ReplayCameraCounters counters;
        {
            std::lock_guard lock(cam->mutex);
            // Writes the frames that are ready before the files are closed; frames behind a
            // missing number are not written.
            writeReadyFrames(*cam);
            closeVideoSegment(cam->writer);
            counters = countersOf(*cam);
        }
        logLine(QStringLiteral("StopRecording Camera%1: Frames %2, Encoded %3, Dropped Frames DueToCPUOrDisk %4, "
                               "SourceTooSlow %5, SourceTooFast 0, AVSync 0, %6 MB")
                    .arg(cam->number)
                    .arg(counters.framesWritten)
                    .arg(counters.encodedWritten)
                    .arg(counters.droppedBusy)
                    .arg(counters.noPicture)
                    .arg(double(counters.bytesWritten) / 1000000.0, 0, 'f', 1));
    }
    m_log.close();
}

void ReplayRecorder::removeSinks()
{
    for (const std::shared_ptr<Cam> &cam : std::as_const(m_cams)) {
        if (cam->sinkId != 0)
            m_outputs.removeProgramSink(cam->sinkId);
        // Set to 0, which marks a camera without a sink, so calling this twice removes nothing
        // twice.
        cam->sinkId = 0;
    }
}

// The caller holds the camera's mutex, which protects the counters changed by the writing jobs.
// The two atomic ones are counted in the tick without that mutex and are merged in here.
ReplayCameraCounters ReplayRecorder::countersOf(const Cam &cam)
{
    ReplayCameraCounters counters = cam.counters;
    counters.droppedBusy = cam.droppedBusy.load();
    counters.noPicture = cam.noPicture.load();
    return counters;
}

QList<QPair<int, ReplayCameraCounters>> ReplayRecorder::cameraCounters() const
{
    QList<QPair<int, ReplayCameraCounters>> list;
    for (const std::shared_ptr<Cam> &cam : m_cams) {
        std::lock_guard lock(cam->mutex);
        list.append({cam->number, countersOf(*cam)});
    }
    return list;
}

void ReplayRecorder::logLine(const QString &text)
{
    appendSessionLogLine(m_log, text);
}

void ReplayRecorder::startSound()
{
    const ReplaySessionConfig &config = m_engine.state().replay.session;
    audio::AudioRoute masterRoute;
    masterRoute.buses = audio::parseBusList(config.masterChannels);
    // An empty or unreadable bus list falls back to bus 0, so the master sound has at least one
    // stereo pair.
    if (masterRoute.buses.isEmpty())
        masterRoute.buses = {0};
    // Two channels per bus: three buses make 6 channels.
    m_masterChannels = 2 * int(masterRoute.buses.size());
    m_masterQueue.clear();
    // Pairs the audio engine's sample time with the recording's start time. Master and camera
    // sound share this one pair, so both are placed on the same time line as the pictures.
    m_soundBase = SoundTimeBase{m_audioEngine.currentSampleTime(), double(m_startMs)};
    m_master.number = masterSoundNumber;
    m_master.channels = m_masterChannels;
    m_master.mediaFolder = m_sessionFolder;
    m_master.dataFolder = m_dataFolder;
    if (m_master.open(m_startMs, nullptr)) {
        // The tap is inserted only if the file could be opened; otherwise the recording goes on
        // without master sound. The callback just copies the samples into the queue, and the disk
        // work is left to the tick.
        m_masterTapId = m_audioEngine.insertTap(masterRoute, [this](const float *samples, int channels, int frames,
                                                                    qint64 sampleTime) {
            m_masterQueue.push(AudioBlock{sampleTime, std::vector<float>(samples, samples + size_t(channels) * frames)});
        });
    }
    QList<ReplayCameraAudio::Camera> cameras;
    const auto &outputs = m_engine.settings().outputs.net;
    for (const std::shared_ptr<Cam> &cam : std::as_const(m_cams)) {
        ReplayCameraAudio::Camera camera;
        camera.number = cam->number;
        camera.storageFolder = cam->storageFolder;
        // A camera that records an output takes the audio channels set for that output; one that
        // records an input takes the input's own sound.
        camera.route = cam->kind == ReplayCameraSource::Output
                           ? audio::parseAudioRoute(outputs[size_t(cam->output - 1)].audioChannels, 4)
                           : audio::inputAudioRoute(cam->input, 0);
        cameras << camera;
    }
    m_cameraAudio->start(m_sessionFolder, m_startMs, m_soundBase.startSampleTime, m_soundBase.startClockMs, cameras);
}

void ReplayRecorder::writeMasterAudio()
{
    // Takes everything queued since the last call, so this must run regularly to keep the queue
    // short.
    std::deque<AudioBlock> blocks = m_masterQueue.take();
    m_master.write(blocks, m_soundBase);
}

void ReplayRecorder::stopSound()
{
    // The tap goes first so that no new blocks arrive; the blocks still queued are then written
    // before the file is closed.
    if (m_masterTapId != 0)
        m_audioEngine.removeRouteTap(m_masterTapId);
    m_masterTapId = 0;
    writeMasterAudio();
    closeAudioSegment(m_master.writer);
    m_cameraAudio->stop();
}

// Absolute paths of all files now open for writing, media and index alike. deleteOldestRecording
// gets this list so that the running segments are left alone.
QStringList ReplayRecorder::filesInUse() const
{
    QStringList paths;
    for (const std::shared_ptr<Cam> &cam : m_cams) {
        std::lock_guard lock(cam->mutex);
        for (const QFile *file : {&cam->writer.media, &cam->writer.index}) {
            if (!file->fileName().isEmpty())
                paths << QFileInfo(file->fileName()).absoluteFilePath();
        }
    }
    return paths + m_master.openFiles() + m_cameraAudio->openFiles();
}

void ReplayRecorder::checkDiskSpace()
{
    // Used unless another probe was set; it must outlive the reference below.
    const StorageFreeSpace volumes;
    const FreeSpaceProbe &probe = m_freeSpace ? *m_freeSpace : volumes;
    // Follows the measured data rate, so the limit adapts to what the cameras really write.
    const qint64 threshold = diskSpaceThreshold(m_bytesPerSecond);
    QStringList folders;
    for (const std::shared_ptr<Cam> &cam : std::as_const(m_cams))
        folders << cam->storageFolder;
    if (!diskSpaceLow(probe, folders, threshold))
        return;
    if (m_engine.state().replay.session.autoDelete) {
        logLine(QStringLiteral("Disk space low: deleting the oldest recordings"));
        const QStringList removed = replay::deleteOldestRecording(m_sessionFolder, filesInUse());
        emit segmentsDeleted();
        // Only the segments being written are left: rather than fill the volume, stop before it is full.
        if (!removed.isEmpty() || !diskSpaceLow(probe, folders, threshold / 2))
            return;
    }
    logLine(QStringLiteral("Disk space low: recording stopped"));
    // Stopped before the signal is sent, as with a write failure.
    stop();
    emit failed(tr("디스크 공간이 부족해 리플레이 녹화를 멈췄습니다."));
}

void ReplayRecorder::deleteOldestRecording()
{
    // The qualified name calls the free function; without it the method's own name would be found
    // first.
    replay::deleteOldestRecording(m_sessionFolder, filesInUse());
}

} // namespace kelm::replay
