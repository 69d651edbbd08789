/*
 * Encodes pictures and sound and muxes them into a file or network stream on one writer thread per
 * job. Producers push into the FrameQueue or the live sound handoff; the thread in run opens the
 * output, feeds what it pops to the encoders, and these return packets through drainPackets to the
 * muxer. A finish request puts an end marker behind the queued items, after which the encoders are
 * flushed and the trailer written; a cancel drops the queue and joins the thread. Callbacks sit
 * behind one mutex and the figures and log behind another, while the libav objects belong to the
 * writer thread alone once it runs.
 */
#include "media/outputs/libavoutput.h"

#include "core/masksecrets.h"
#include "media/ffmpeg/ffmpegloader.h"
#include "media/outputs/framequeue.h"
#include "media/ffmpeg/pictureconverter.h"
#include "media/outputs/soundencoders.h"
#include "media/outputs/soundhandoff.h"
#include "media/ffmpeg/threadpriority.h"
#include "media/outputs/videoencoder.h"
#include "media/ffmpeg/medialog.h"
#include "platform/threadguard.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <utility>

namespace kelm::media {
namespace {

// Files are closed with a trailer even when cancelled; only network I/O is interrupted.
bool isLocalFileTarget(const QString &target)
{
    return !target.contains(QLatin1String("://")) || target.startsWith(QLatin1String("file://"), Qt::CaseInsensitive);
}

constexpr qint64 kRateWindowMs = 2000;

} // namespace

// Everything the writer thread and the public methods share. It is also the EncoderOutput that the
// encoders get as *this, so their packets, errors and sound counts come back here.
struct LibavOutput::State final : EncoderOutput
{
    EncodeConfig settings;
    std::thread thread;
    FrameQueue queue;
    std::atomic<bool> cancelled{false};
    std::atomic<int> pushedChannels{2}; // channels of a pushed sound frame, read by producers
    std::unique_ptr<SoundHandoff> liveSound; // made at start when the job has sound
    // Audio clock sample that is time 0 of this job. While it is negative, live sound stays in the
    // handoff, because it cannot be placed on the timeline yet.
    std::atomic<qint64> soundBase{-1};
    bool interruptible = false; // a network target: cancel interrupts its blocking I/O

    std::mutex callbackMutex; // the callbacks and the two flags below
    FinishedCallback finished;
    ErrorCallback errorCallback;
    bool started = false;
    bool finishRequested = false;

    mutable std::mutex statsMutex; // everything stats() and takeLog() read
    QString encoderLabel;
    qint64 videoPackets = 0;
    qint64 audioFrames = 0;
    qint64 bytesWritten = 0;
    QString lastError;
    QStringList log;
    std::deque<std::pair<qint64, qint64>> rateWindow; // (clock ms, bytes)
    QElapsedTimer clock;
    LibavLogCapture capture;

    // Writer thread only.
    bool failed = false;
    AVFormatContext *output = nullptr;
    VideoEncoder video;
    SoundEncoders sound;
    PacketPtr packet;
    QString localFile; // set once the file was opened for writing
    bool headerWritten = false;
    bool trailerWritten = false;

    void run(const OpenedCallback &opened);
    bool open(QString *error);
    void process(const FrameQueue::Item &item);
    void drainLiveSound();
    bool sendEndOfStream(AVCodecContext *encoder, AVStream *stream, const char *what);
    bool finishOutput(QString *error);
    void settleFile();
    void reportDrops();
    void releaseAll();
    void appendLog(const QString &line);
    QString currentError() const;

    bool drainPackets(AVCodecContext *encoder, AVStream *stream) override;
    bool fail(const QString &text) override;
    void countSoundFrames(qint64 frames) override;

    static int interruptRequested(void *opaque);
};

int LibavOutput::State::interruptRequested(void *opaque)
{
    const auto *state = static_cast<const State *>(opaque);
    // libav polls this during blocking I/O and gives up when it returns 1. Local targets keep
    // returning 0, so the trailer can still be written after a cancel.
    return state->interruptible && state->cancelled.load() ? 1 : 0;
}

void LibavOutput::State::appendLog(const QString &line)
{
    std::lock_guard lock(statsMutex);
    if (log.size() < capture.limit)
        log.append(line);
}

QString LibavOutput::State::currentError() const
{
    std::lock_guard lock(statsMutex);
    return lastError;
}

bool LibavOutput::State::fail(const QString &text)
{
    // The first error is the one kept and reported; later ones are mostly its consequences. The
    // result is false on each path, so callers can write "return fail(...)".
    if (failed)
        return false;
    failed = true;
    {
        std::lock_guard lock(statsMutex);
        lastError = text;
        // Appended here directly, since appendLog would lock statsMutex a second time and
        // deadlock.
        if (log.size() < capture.limit)
            log.append(QLatin1String("Error: ") + text);
    }
    ErrorCallback callback;
    {
        std::lock_guard lock(callbackMutex);
        // Copied out so that the callback runs without the lock and may itself call
        // setErrorCallback or finish.
        callback = errorCallback;
    }
    if (callback && !cancelled.load())
        callback(text);
    return false;
}

void LibavOutput::State::countSoundFrames(qint64 frames)
{
    std::lock_guard lock(statsMutex);
    audioFrames += frames;
}

bool LibavOutput::State::drainPackets(AVCodecContext *encoder, AVStream *stream)
{
    const FfmpegApi &av = *libavApi();
    // One frame sent may yield no packet or several, so this reads until the encoder wants more
    // input (EAGAIN) or is fully flushed (EOF). Both are normal ends.
    for (;;) {
        int ret = av.avcodec_receive_packet(encoder, packet.get());
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF)
            return true;
        if (ret < 0)
            return fail(QStringLiteral("Encoder: %1").arg(libavErrorText(ret)));
        // Encoder and stream may count in different units: the muxer is free to change a stream's
        // time base when the header is written. With 1/25 in the encoder and 1/90000 in the
        // stream, timestamp 2 becomes 7200.
        av.av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // Read before the write, because av_interleaved_write_frame takes over the packet's data
        // and leaves the packet blank.
        const qint64 size = packet->size;
        ret = av.av_interleaved_write_frame(output, packet.get());
        if (ret < 0)
            return fail(cancelled.load() ? QStringLiteral("Cancelled.") : QStringLiteral("Write: %1").arg(libavErrorText(ret)));
        std::lock_guard lock(statsMutex);
        bytesWritten += size;
        if (encoder == video.context())
            ++videoPackets;
        const qint64 now = clock.elapsed();
        rateWindow.emplace_back(now, size);
        while (!rateWindow.empty() && rateWindow.front().first < now - kRateWindowMs)
            rateWindow.pop_front();
    }
}

bool LibavOutput::State::open(QString *error)
{
    const FfmpegApi &av = *libavApi();
    {
        std::lock_guard lock(statsMutex); // stats() reads the clock from other threads
        clock.start();
    }
    const QByteArray target = settings.target.toUtf8();
    const QString shownTarget = maskSecrets(settings.target);
    const QByteArray container = containerFormat(settings).toLatin1();
    if (const int ret = av.avformat_alloc_output_context2(&output, nullptr, container.constData(), target.constData());
        ret < 0 || !output) {
        *error = QStringLiteral("Output format %1: %2").arg(QString::fromLatin1(container), libavErrorText(ret < 0 ? ret : AVERROR(EINVAL)));
        return false;
    }
    // Installed before any I/O is opened, so that a cancel can also break off a connection attempt
    // that hangs.
    output->interrupt_callback.callback = &State::interruptRequested;
    output->interrupt_callback.opaque = this;
    // Some containers keep codec headers once in the file header instead of in the stream. The
    // encoders have to know this when they open, which is why the output context is made first.
    const bool globalHeader = (output->oformat->flags & AVFMT_GLOBALHEADER) != 0;

    const PictureConverter::Crop crop = PictureConverter::cropFor(settings.sourceSize, settings.scaling);
    QString label;
    if (!video.open(settings, globalHeader, &label, error))
        return false;
    {
        std::lock_guard lock(statsMutex);
        encoderLabel = label;
    }
    if (settings.audioEnabled && !sound.open(settings, globalHeader, error))
        return false;

    // Null when either the stream or the copy of its codec parameters fails; streamsMade below
    // catches both.
    const auto addStream = [this, &av](AVCodecContext *encoder) -> AVStream * {
        AVStream *stream = av.avformat_new_stream(output, nullptr);
        if (!stream)
            return nullptr;
        stream->time_base = encoder->time_base;
        if (encoder->codec_type == AVMEDIA_TYPE_VIDEO)
            stream->avg_frame_rate = encoder->framerate;
        return av.avcodec_parameters_from_context(stream->codecpar, encoder) < 0 ? nullptr : stream;
    };
    // Streams are numbered in the order they are added, so audioFirst is met by adding the video
    // stream after the sound groups.
    const bool videoLast = settings.audioFirst && sound.count() > 0;
    if (!videoLast)
        video.setStream(addStream(video.context()));
    for (int group = 0; group < sound.count(); ++group)
        sound.setStream(group, addStream(sound.context(group)));
    if (videoLast)
        video.setStream(addStream(video.context()));
    bool streamsMade = video.stream() != nullptr;
    for (int group = 0; group < sound.count(); ++group)
        streamsMade = streamsMade && sound.stream(group) != nullptr;
    if (!streamsMade) {
        *error = QStringLiteral("Output format %1: %2").arg(QString::fromLatin1(container), libavErrorText(AVERROR(ENOMEM)));
        return false;
    }

    if (!video.setUpConversion(crop, error))
        return false;

    // Two copies, because each libav call removes the entries it used from the dictionary it is
    // given. With a single one, an option known to both the I/O layer and the muxer would reach
    // only the first.
    LibavDictionary ioOptions;
    LibavDictionary headerOptions;
    for (auto it = settings.options.cbegin(); it != settings.options.cend(); ++it) {
        ioOptions.set(it.key().toUtf8(), it.value().toUtf8());
        headerOptions.set(it.key().toUtf8(), it.value().toUtf8());
    }
    // Formats with AVFMT_NOFILE do their own I/O and must not be given a pb; releaseAll makes the
    // same test before closing it.
    if (!(output->oformat->flags & AVFMT_NOFILE)) {
        const int ret = av.avio_open2(&output->pb, target.constData(), AVIO_FLAG_WRITE, &output->interrupt_callback,
                                      ioOptions.slot());
        if (ret < 0) {
            *error = cancelled.load() ? QStringLiteral("Cancelled.")
                                      : QStringLiteral("Cannot open %1: %2").arg(shownTarget, libavErrorText(ret));
            return false;
        }
        // Set only after the open succeeded, so settleFile leaves a path alone that could not be
        // opened for writing.
        if (isLocalFileTarget(settings.target))
            localFile = settings.target;
    }
    if (const int ret = av.avformat_write_header(output, headerOptions.slot()); ret < 0) {
        *error = cancelled.load() ? QStringLiteral("Cancelled.")
                                  : QStringLiteral("Cannot start the output: %1").arg(libavErrorText(ret));
        return false;
    }
    headerWritten = true;
    packet.reset(av.av_packet_alloc());
    if (!packet) {
        *error = QStringLiteral("Cannot start the output: %1").arg(libavErrorText(AVERROR(ENOMEM)));
        return false;
    }
    return true;
}

void LibavOutput::State::process(const FrameQueue::Item &item)
{
    // After a failure items are still popped and dropped here, so the queue keeps moving until the
    // end marker or a cancel.
    if (failed)
        return;
    if (item.kind == FrameQueue::Item::Sound) {
        if (sound.count() > 0)
            sound.take(item.samples, item.stamp, *this);
    } else {
        video.encodePicture(item.picture, item.stamp, *this);
    }
}

void LibavOutput::State::drainLiveSound()
{
    const qint64 base = soundBase.load();
    if (!liveSound || base < 0 || failed)
        return;
    qint64 sampleTime = 0;
    const float *samples = nullptr;
    int frames = 0;
    while (liveSound->pop(&sampleTime, &samples, &frames)) {
        // Puts the block on the job's timeline: with base 96000, a block stamped 96480 on the
        // audio clock starts at 480, 10 ms in at 48 kHz.
        if (sound.count() > 0 && !sound.take(samples, frames, sampleTime - base, *this))
            return;
    }
}

bool LibavOutput::State::sendEndOfStream(AVCodecContext *encoder, AVStream *stream, const char *what)
{
    if (failed)
        return false;
    // A null frame switches the encoder to draining, and drainPackets then collects what it held
    // back. EOF only means that it was already switched.
    if (const int ret = libavApi()->avcodec_send_frame(encoder, nullptr); ret < 0 && ret != AVERROR_EOF)
        return fail(QStringLiteral("%1: %2").arg(QLatin1String(what), libavErrorText(ret)));
    return drainPackets(encoder, stream);
}

bool LibavOutput::State::finishOutput(QString *error)
{
    if (!failed && output) {
        // Sound still waiting in the encoders' buffers has to go in before the end of stream, as
        // an encoder takes no frames after that.
        sound.encodeBuffered(true, *this);
        sendEndOfStream(video.context(), video.stream(), "Video encoder");
        for (int group = 0; group < sound.count(); ++group)
            sendEndOfStream(sound.context(group), sound.stream(group), "Audio encoder");
        if (!failed) {
            if (const int ret = libavApi()->av_write_trailer(output); ret < 0)
                fail(QStringLiteral("Trailer: %1").arg(libavErrorText(ret)));
            // Set even when writing failed, so settleFile does not write a second trailer: libav
            // allows one call per header.
            trailerWritten = true;
        }
    }
    // The order counts: settleFile needs the output context that releaseAll frees, and the outcome
    // is read last so that it includes a trailer error.
    reportDrops();
    settleFile();
    releaseAll();
    *error = currentError();
    return error->isEmpty();
}

// A file is left playable or not at all: without a trailer it gets one when it holds packets
// (cancelled, or failed in an encoder), else it is removed.
void LibavOutput::State::settleFile()
{
    if (localFile.isEmpty() || trailerWritten || !output)
        return;
    qint64 written = 0;
    {
        std::lock_guard lock(statsMutex);
        written = bytesWritten;
    }
    trailerWritten = true;
    // A header alone is not worth keeping. A job cancelled before its first packet leaves no file,
    // one cancelled after some packets gets a trailer.
    if (headerWritten && written > 0) {
        if (const int ret = libavApi()->av_write_trailer(output); ret < 0)
            appendLog(QStringLiteral("Trailer after stop: %1").arg(libavErrorText(ret)));
        return;
    }
    // Closed before the removal below; the call also nulls pb, so releaseAll does not close it
    // again.
    libavApi()->avio_closep(&output->pb);
    // Only a file this job made: never a device such as /dev/null.
    if (QFileInfo(localFile).isFile())
        QFile::remove(localFile);
}

void LibavOutput::State::reportDrops()
{
    const FrameQueue::Counts counts = queue.counts();
    const qint64 soundDropped = counts.soundFramesDropped + (liveSound ? liveSound->counts().framesDropped : 0);
    if (counts.picturesDropped == 0 && soundDropped == 0)
        return;
    const QString line = QStringLiteral("Dropped %1 of %2 pictures and %3 sound frames: the encoder could not keep up.")
                             .arg(counts.picturesDropped)
                             .arg(counts.picturesOffered)
                             .arg(soundDropped);
    appendLog(line);
    // The target goes through maskSecrets because a stream address may carry a key.
    qCWarning(libavLog()).noquote() << maskSecrets(settings.target) << line;
}

void LibavOutput::State::releaseAll()
{
    // Runs a second time at the end of run after finishOutput or a failed open has already called
    // it, hence the null tests and the reset of output.
    video.release();
    sound.release();
    packet.reset();
    if (output) {
        if (!(output->oformat->flags & AVFMT_NOFILE) && output->pb)
            libavApi()->avio_closep(&output->pb);
        libavApi()->avformat_free_context(output);
        output = nullptr;
    }
}

void LibavOutput::State::run(const OpenedCallback &opened)
{
    pthread_setname_np(pthread_self(), "LibavOutput");
    // A writer has ten queued pictures to spare; its encoder's threads, started at the open,
    // inherit the lower priority.
    lowerBackgroundThreadPriority();
    // Captured from before the open, so libav's own messages about a bad option or target land in
    // the job's log as well.
    setLibavLogCapture(&capture);
    QString error;
    const bool ok = open(&error);
    if (ok) {
        // Opened before the callback below, so a producer that starts pushing from it is accepted
        // at once. After a failed open the queue stays shut and pushes are refused.
        queue.open();
    } else {
        {
            std::lock_guard lock(statsMutex);
            lastError = error;
        }
        appendLog(QLatin1String("Error: ") + error);
        settleFile();
        releaseAll();
    }
    if (opened)
        opened(ok, ok ? QString() : error);
    FrameQueue::Item item;
    while (ok && queue.pop(&item)) {
        if (item.kind != FrameQueue::Item::End) {
            process(item);
            // Not held while waiting: the compositor paints again into a picture all let go of.
            item = FrameQueue::Item();
            // Live sound has no wake-up of its own here: it is collected after each popped item,
            // so it advances at the pace of the pictures.
            drainLiveSound();
            continue;
        }
        // Takes the sound that arrived since the last item; after finishOutput the encoders are
        // gone.
        drainLiveSound();
        QString outcome;
        const bool finishedOk = finishOutput(&outcome);
        FinishedCallback callback;
        {
            std::lock_guard lock(callbackMutex);
            // Moved out under the lock and called without it. The explicit null is needed because
            // a moved-from std::function has no defined content.
            callback = std::move(finished);
            finished = nullptr;
        }
        if (callback && !cancelled.load())
            callback(finishedOk, outcome);
        break;
    }
    // Still set only when pop returned false on a cancel, as finishOutput and a failed open both
    // clear it.
    if (output) { // cancelled before a finish
        reportDrops();
        settleFile();
    }
    releaseAll();
    setLibavLogCapture(nullptr);
}

LibavOutput::LibavOutput()
    : d(std::make_unique<State>())
{
    // libav's messages go into the same list, under the same mutex, as the lines from appendLog,
    // so takeLog returns both in order.
    d->capture.mutex = &d->statsMutex;
    d->capture.lines = &d->log;
}

LibavOutput::~LibavOutput()
{
    bool waitForFinish = false;
    {
        std::lock_guard lock(d->callbackMutex);
        waitForFinish = d->finishRequested;
    }
    // A requested finish is waited for, so that queued pictures and the trailer reach the output;
    // without one, the cancel below drops what is queued. The writer thread cannot join itself,
    // hence the id test.
    if (waitForFinish && !d->cancelled.load() && d->thread.joinable()
        && d->thread.get_id() != std::this_thread::get_id())
        d->thread.join();
    cancel();
    Q_ASSERT(!d->thread.joinable());
}

QString LibavOutput::containerFormat(const EncodeConfig &settings)
{
    // An explicit container wins, then the protocol, then the file ending. The target is
    // lowercased first, so "Clip.TS" gives mpegts; an unknown or absent ending gives mp4.
    if (!settings.container.isEmpty())
        return settings.container;
    const QString target = settings.target.toLower();
    if (target.startsWith(QLatin1String("rtmp")))
        return QStringLiteral("flv");
    if (target.startsWith(QLatin1String("srt:")) || target.startsWith(QLatin1String("udp:")))
        return QStringLiteral("mpegts");
    const QString suffix = QFileInfo(target).suffix();
    static const std::pair<const char *, const char *> bySuffix[] = {
        {"ts", "mpegts"}, {"mpg", "vob"}, {"mkv", "matroska"}, {"mov", "mov"}, {"avi", "avi"}, {"webm", "webm"},
    };
    for (const auto &[ending, muxer] : bySuffix) {
        if (suffix == QLatin1String(ending))
            return QLatin1String(muxer);
    }
    return QStringLiteral("mp4");
}

void LibavOutput::start(const EncodeConfig &settings, OpenedCallback opened)
{
    QString reason;
    if (!libavAvailable(&reason)) {
        if (opened)
            opened(false, reason);
        return;
    }
    {
        std::lock_guard lock(d->callbackMutex);
        // A job runs once: a second start returns without touching the settings the writer thread
        // reads, and without calling its callback.
        if (d->started)
            return;
        d->started = true;
    }
    d->settings = settings;
    d->pushedChannels.store(settings.effectiveAudioChannels());
    // This and the settings are in place before the thread exists, so the thread reads them
    // without a lock.
    if (settings.audioEnabled)
        d->liveSound = std::make_unique<SoundHandoff>(settings.effectiveAudioChannels());
    d->interruptible = !isLocalFileTarget(settings.target);
    d->capture.secrets = secretsIn(settings.target);
    // The thread holds a bare pointer to the state, so the state has to outlive it; cancel, called
    // by the destructor, joins it.
    d->thread = std::thread(platform::guarded(
        lcMedia(), "output writer", [state = d.get(), opened = std::move(opened)] { state->run(opened); }));
}

void LibavOutput::setSharedPictures(std::shared_ptr<SharedPictures> pictures)
{
    d->video.setSharedPictures(std::move(pictures));
}

void LibavOutput::setErrorCallback(ErrorCallback callback)
{
    std::lock_guard lock(d->callbackMutex);
    d->errorCallback = std::move(callback);
}

bool LibavOutput::pushVideo(const QImage &picture, qint64 frameIndex)
{
    return d->queue.pushPicture(picture, frameIndex);
}

bool LibavOutput::pushAudio(const QByteArray &samples, qint64 sampleTime)
{
    // Bytes to frames: 3840 bytes of stereo float are 3840 / (4 * 2) = 480 frames. An incomplete
    // last frame is not counted.
    const qint64 frames = samples.size() / qint64(sizeof(float) * d->pushedChannels.load());
    return d->queue.pushSound(samples, frames, sampleTime);
}

bool LibavOutput::pushSoundBlock(const float *samples, int channels, int frames, qint64 audioClockSample)
{
    if (!d->liveSound)
        return false;
    return d->liveSound->push(samples, channels, frames, audioClockSample);
}

void LibavOutput::setSoundBase(qint64 audioClockSample)
{
    d->soundBase.store(audioClockSample);
}

bool LibavOutput::waitForRoom(int timeoutMs)
{
    return d->queue.waitForRoom(timeoutMs);
}

void LibavOutput::finish(FinishedCallback finished)
{
    // Held across close and the two assignments. The writer may pop the end marker at once, but it
    // needs this mutex to fetch the callback and so cannot miss it.
    std::unique_lock lock(d->callbackMutex);
    if (!d->queue.close()) {
        // The queue was not accepting, so the callback is answered here in the caller's thread,
        // unlocked so that it may call back into this object.
        lock.unlock();
        const QString error = d->currentError();
        if (finished)
            finished(error.isEmpty(), error);
        return;
    }
    d->finished = std::move(finished);
    d->finishRequested = true;
}

void LibavOutput::cancel()
{
    // Set before the queue wakes the writer, so that the thread sees the flag and calls neither
    // the error nor the finished callback, and a blocked network write gives up.
    d->cancelled.store(true);
    d->queue.cancel();
    // Called from one of the writer's own callbacks, this returns without joining; the thread ends
    // once the callback has returned.
    if (d->thread.joinable() && d->thread.get_id() != std::this_thread::get_id())
        d->thread.join();
}

LibavOutput::Stats LibavOutput::stats() const
{
    Stats s;
    {
        std::lock_guard lock(d->statsMutex);
        s.encoder = d->encoderLabel;
        s.videoPackets = d->videoPackets;
        s.audioFrames = d->audioFrames;
        s.bytesWritten = d->bytesWritten;
        // Over the window ending now, not at the last write: a writer whose writes stall or
        // stop shows its rate falling to 0.
        const qint64 now = d->clock.isValid() ? d->clock.elapsed() : 0;
        qint64 windowBytes = 0;
        qint64 oldest = now;
        for (const auto &[at, bytes] : d->rateWindow) {
            // Old entries are trimmed only when a packet is written, so during a stall they are
            // still in the list and have to be skipped here.
            if (at < now - kRateWindowMs)
                continue;
            windowBytes += bytes;
            oldest = std::min(oldest, at);
        }
        // Bytes times 8 over milliseconds is kbit/s: 500000 bytes over 2000 ms give 2000. The
        // floor of 500 ms damps the start: 50000 bytes after 100 ms show as 800, not 4000.
        s.kbps = windowBytes > 0 ? double(windowBytes) * 8.0 / double(std::max<qint64>(now - oldest, 500)) : 0;
        s.lastError = d->lastError;
    }
    const FrameQueue::Counts counts = d->queue.counts();
    s.framesOffered = counts.picturesOffered;
    s.framesDropped = counts.picturesDropped;
    s.queuedFrames = counts.queuedPictures;
    s.audioFramesDropped = counts.soundFramesDropped + (d->liveSound ? d->liveSound->counts().framesDropped : 0);
    return s;
}

QStringList LibavOutput::takeLog()
{
    std::lock_guard lock(d->statsMutex);
    // Each line is handed out once. Emptying the list also makes room under the capture limit, so
    // logging resumes after a full log was taken.
    return std::exchange(d->log, {});
}

} // namespace kelm::media
