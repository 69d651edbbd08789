/*
 * Runs a network stream input as two loops that share one StreamShared record. The reader loop
 * opens the stream, stamps each packet with a due time and queues it, compressed for pictures and
 * decoded for sound, then reconnects when the connection ends. The presenter loop takes out what
 * has fallen due, decodes the pictures and hands the newest one to the cache and the sound to the
 * ring. The queues are touched only under queueMutex, and the cache and ring under a separate
 * mutex. Both loops run until stop is raised, and each then calls leaveStreamShared once.
 */
#include "media/streamread.h"

#include "audio/audioring.h"
#include "core/masksecrets.h"
#include "media/ffmpeg/ffmpegloader.h"
#include "media/ffmpeg/streamdecode.h"
#include "media/streaminputopen.h"
#include "media/streaminputshared.h"
#include "render/mediacache.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>

namespace kelm::media {

Q_LOGGING_CATEGORY(lcStreamIn, "kelm.stream.in")

const QLoggingCategory &streamInputLog()
{
    return lcStreamIn();
}

namespace {

QString statusText(const char *text)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds
    // no translation.
    return QCoreApplication::translate("LibavInput", text);
}

// No status is posted once the input stops: the next run's texts are the ones that count.
void postUnlessStopped(StreamShared &shared, const QString &text)
{
    if (!shared.stop)
        postStreamStatus(shared, text);
}

// The n-th sound stream (1-based, in stream order) when asked and present, else the best one.
int pickSoundStream(const AVFormatContext *format, int audioTrack, int video)
{
    // With streams video, sound, sound, track 2 returns index 2. Asking for track 3 there runs
    // through the loop and falls back to the best stream.
    if (audioTrack >= 1) {
        int seen = 0;
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && ++seen == audioTrack)
                return int(i);
        }
    }
    return libavApi()->av_find_best_stream(const_cast<AVFormatContext *>(format), AVMEDIA_TYPE_AUDIO, -1, video,
                                           nullptr, 0);
}

double frameRateOf(const AVStream *stream)
{
    // The average rate is preferred. A result of 0.0 means unknown, which streamPictureQueueLimit
    // counts as 60 fps.
    const AVRational fps = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    return fps.num > 0 && fps.den > 0 ? double(fps.num) / fps.den : 0.0;
}

// Opens the video decoder, in software when the hardware one cannot open. Null with the text.
std::shared_ptr<StreamVideoDecoder> openVideo(const StreamShared &shared, const AVStream *stream, QString *error)
{
    auto decoder = std::make_shared<StreamVideoDecoder>();
    if (openStreamVideoDecoder(*decoder, stream, shared.plan.hardwareDecoder, shared.plan.lowLatency,
                               shared.outputSize, error))
        return decoder;
    if (!shared.plan.hardwareDecoder)
        return nullptr;
    // The software attempt gets a new object, so nothing the failed hardware attempt left behind
    // reaches it.
    decoder = std::make_shared<StreamVideoDecoder>();
    if (openStreamVideoDecoder(*decoder, stream, false, shared.plan.lowLatency, shared.outputSize, error))
        return decoder;
    return nullptr;
}

QString describeVideo(const AVStream *stream, const StreamVideoDecoder *decoder)
{
    if (!stream || !decoder)
        return QStringLiteral("no video");
    return QStringLiteral("%1 %2x%3 (%4)")
        .arg(QString::fromUtf8(libavApi()->avcodec_get_name(stream->codecpar->codec_id)))
        .arg(stream->codecpar->width)
        .arg(stream->codecpar->height)
        .arg(decoder->hardware ? QStringLiteral("hardware decoder") : QStringLiteral("software decoder"));
}

// FFmpeg's own lines on this thread lose the address's secrets even where they quote them alone.
class SecretScrub
{
public:
    explicit SecretScrub(const QString &url)
    {
        m_capture.secrets = secretsIn(url);
        // The log capture is registered by address, so it has to be filled first and stay in place
        // until the destructor unregisters it. That is why copying is deleted: a copy's destructor
        // would end the capture early.
        setLibavLogCapture(&m_capture);
    }
    ~SecretScrub() { setLibavLogCapture(nullptr); }
    SecretScrub(const SecretScrub &) = delete;
    SecretScrub &operator=(const SecretScrub &) = delete;

private:
    LibavLogCapture m_capture;
};

// A stream whose video has not come this long after it connected is told to have none.
constexpr qint64 kNoVideoAfterMs = 15000;

// Waits on the record's wake until stop is raised or `ms` passed.
void waitForWake(StreamShared &shared, int ms)
{
    std::unique_lock lock(shared.stateMutex);
    // Only a raised stop ends the wait early. The notification the reader sends for each packet
    // finds the predicate false, and the thread sleeps on until the time is up.
    shared.wake.wait_for(lock, std::chrono::milliseconds(ms), [&] { return shared.stop.load(); });
}

} // namespace

// Runs one connection from opening to its end and blocks meanwhile. It returns on any failure, on
// the end of the stream and on stop; trying again is left to runStreamReader.
void runStreamConnection(StreamShared &shared)
{
    const FfmpegApi &av = *libavApi();
    const StreamPlan &plan = shared.plan;
    // Declared before the demuxer and decoders, so it is destroyed after them and lines logged
    // while they close are still scrubbed.
    const SecretScrub scrub(plan.url);
    qCInfo(lcStreamIn).noquote() << shared.title << "opening" << redactStreamUrl(plan.url)
                                 << (plan.waitsForSender ? QStringLiteral("(waiting for the sender)") : QString());
    QString error;
    bool infoFailed = false;
    // The stop flag goes along so that a blocking open can be given up; a null result with stop
    // raised is therefore not reported as an error.
    const FormatPtr format = openStreamDemuxer(plan, &shared.stop, &error, &infoFailed);
    if (!format) {
        if (shared.stop)
            return;
        if (infoFailed) {
            postStreamStatus(shared, statusText(QT_TRANSLATE_NOOP("LibavInput", "스트림 정보를 읽을 수 없음: %1")).arg(error));
        } else {
            qCInfo(lcStreamIn).noquote() << shared.title << "open failed:" << error;
            postStreamStatus(shared, statusText(QT_TRANSLATE_NOOP("LibavInput", "스트림을 열 수 없음: %1")).arg(error));
        }
        return;
    }
    int videoIndex = av.av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int soundIndex = pickSoundStream(format.get(), plan.audioTrack, videoIndex);
    if (videoIndex < 0 && soundIndex < 0) {
        postUnlessStopped(shared, statusText(QT_TRANSLATE_NOOP("LibavInput", "스트림에 영상·소리가 없습니다")));
        return;
    }
    const AVStream *videoStream = videoIndex >= 0 ? format->streams[videoIndex] : nullptr;
    const AVStream *soundStream = soundIndex >= 0 ? format->streams[soundIndex] : nullptr;
    std::shared_ptr<StreamVideoDecoder> video;
    if (videoStream) {
        video = openVideo(shared, videoStream, &error);
        // A video decoder that cannot open ends the connection, whereas a failing sound decoder
        // below only costs the sound.
        if (!video) {
            postUnlessStopped(shared, statusText(QT_TRANSLATE_NOOP("LibavInput", "영상 디코더를 열 수 없음: %1")).arg(error));
            return;
        }
    }
    StreamSoundDecoder sound;
    // Clearing the pointer sends this stream's packets to the last branch of the loop, which
    // discards them.
    if (soundStream && !sound.open(soundStream))
        soundStream = nullptr;
    qCInfo(lcStreamIn).noquote() << shared.title << "connected:" << describeVideo(videoStream, video.get())
                                 << (soundStream ? sound.codecName() : QStringLiteral("no audio"));
    postUnlessStopped(shared, QString());
    {
        std::lock_guard lock(shared.queueMutex);
        // A 1000 ms buffer at 30 fps gives 2.5 * 30 + 8 = 83 pictures.
        shared.videoQueue.setLimit(
            streamPictureQueueLimit(plan.bufferMs, videoStream ? frameRateOf(videoStream) : 0.0));
    }

    // Pictures and sound go through this one clock, so a shift applies to both and they stay
    // together. Being local, it starts without an anchor on each connection.
    StreamClock clock;
    qint64 lastVideoMs = -1;
    int reanchors = 0;
    QElapsedTimer statistics;
    statistics.start();
    QElapsedTimer connected;
    connected.start();
    bool saidNoVideo = false;
    PacketPtr packet(av.av_packet_alloc());
    // The packet is null when an allocation failed, at the start or after a picture was queued;
    // that ends the connection too.
    while (packet && !shared.stop) {
        if (!videoStream && !saidNoVideo && connected.elapsed() >= kNoVideoAfterMs) {
            saidNoVideo = true;
            postUnlessStopped(shared, statusText(QT_TRANSLATE_NOOP("LibavInput", "스트림에 영상이 없습니다")));
        }
        const int ret = av.av_read_frame(format.get(), packet.get());
        if (ret == AVERROR(EAGAIN)) {
            // No packet is ready yet. The short wait keeps the loop from spinning and still ends
            // at once on stop.
            waitForWake(shared, 5);
            continue;
        }
        if (ret < 0) {
            if (!shared.stop) {
                if (ret == AVERROR_EOF)
                    qCInfo(lcStreamIn).noquote() << shared.title << "stream ended";
                else
                    qCInfo(lcStreamIn).noquote() << shared.title << "read error:" << libavErrorText(ret);
            }
            break;
        }
        // A viewer that joined between keyframes may see the video stream only when the next
        // keyframe comes; its pictures are taken up from then on.
        if (!videoStream && packet->stream_index >= 0 && unsigned(packet->stream_index) < format->nb_streams
            && format->streams[packet->stream_index]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            const AVStream *arrived = format->streams[packet->stream_index];
            // On success the same packet goes on into the branch below and is queued. On failure
            // videoStream stays null, so the packet is discarded and the next video packet tries
            // again.
            if (std::shared_ptr<StreamVideoDecoder> opened = openVideo(shared, arrived, &error)) {
                videoIndex = packet->stream_index;
                videoStream = arrived;
                video = std::move(opened);
                qCInfo(lcStreamIn).noquote() << shared.title << "video arrived:" << describeVideo(videoStream, video.get());
                {
                    std::lock_guard lock(shared.queueMutex);
                    shared.videoQueue.setLimit(streamPictureQueueLimit(plan.bufferMs, frameRateOf(videoStream)));
                }
                if (saidNoVideo)
                    postUnlessStopped(shared, QString());
            }
        }
        if (videoStream && packet->stream_index == videoIndex) {
            // Decode order: the decoding time stamp where there is one.
            const int64_t stamp = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
            qint64 t = streamTimeMs(stamp, videoStream->time_base);
            // A packet without a usable time follows the previous one by 16 ms, so after 4000
            // comes 4016; the first one gets 0.
            if (t < 0)
                t = lastVideoMs >= 0 ? lastVideoMs + 16 : 0;
            lastVideoMs = t;
            bool reanchored = false;
            QueuedPicture picture;
            picture.dueMs = clock.due(t, streamNowMs(), plan.bufferMs, &reanchored);
            reanchors += reanchored ? 1 : 0;
            picture.key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
            // Each picture keeps its own decoder alive, so packets queued before a switch of
            // decoders still go to the right one.
            picture.decoder = video;
            picture.packet = std::move(packet);
            // The queue now owns the old packet, so reading needs a new one.
            packet.reset(av.av_packet_alloc());
            std::lock_guard lock(shared.queueMutex);
            shared.videoQueue.push(std::move(picture));
        } else if (soundStream && packet->stream_index == soundIndex) {
            sound.decode(packet.get(), [&](qint64 ms, std::vector<float> samples) {
                // The due time is computed before the lock is taken, and the lock is held for a
                // single block. Re-anchors caused by sound are not counted in the statistics.
                QueuedSound block{clock.due(ms, streamNowMs(), plan.bufferMs), std::move(samples)};
                std::lock_guard lock(shared.queueMutex);
                shared.audioQueue.push(std::move(block));
            });
            av.av_packet_unref(packet.get());
        } else {
            av.av_packet_unref(packet.get());
        }
        shared.wake.notify_all();
        if (statistics.elapsed() >= 10000) {
            qCInfo(lcStreamIn).noquote() << shared.title
                                         << QStringLiteral("%1 frames decoded in 10 s, %2 clock re-anchors")
                                                .arg(shared.decodedPictures.exchange(0))
                                                .arg(reanchors);
            reanchors = 0;
            statistics.restart();
        }
    }
}

void runStreamReader(std::shared_ptr<StreamShared> shared)
{
    while (!shared->stop) {
        runStreamConnection(*shared);
        if (shared->stop)
            break;
        {
            // What was not shown yet is dropped; the cache keeps the last picture.
            std::lock_guard lock(shared->queueMutex);
            shared->videoQueue.clear();
            shared->audioQueue.clear();
        }
        // A delay of 0 reconnects at once. The wait ends early when stop is raised.
        if (shared->plan.reconnectDelayMs > 0)
            waitForWake(*shared, shared->plan.reconnectDelayMs);
    }
    leaveStreamShared(*shared);
}

void runStreamPresenter(std::shared_ptr<StreamShared> shared)
{
    StreamShared &s = *shared;
    while (!s.stop) {
        std::vector<QueuedPicture> pictures;
        std::vector<QueuedSound> sound;
        const qint64 now = streamNowMs();
        qint64 next = -1;
        {
            std::lock_guard lock(s.queueMutex);
            // Pictures are taken out leadMs before they are due, to leave time for decoding. With
            // a lead of 40, one due at 1040 is taken at 1000; sound gets no lead.
            const int lead = !s.videoQueue.empty() && s.videoQueue.front().decoder ? s.videoQueue.front().decoder->leadMs : 0;
            pictures = s.videoQueue.takeDue(now + lead);
            sound = s.audioQueue.takeDue(now);
            if (!s.videoQueue.empty())
                next = s.videoQueue.frontDue() - lead;
            if (!s.audioQueue.empty())
                next = next < 0 ? s.audioQueue.frontDue() : std::min(next, s.audioQueue.frontDue());
        }
        // Every due packet is decoded (later pictures need the earlier ones); only the newest
        // picture is shown.
        std::shared_ptr<StreamVideoDecoder> decoder;
        FramePtr latest;
        int decoded = 0;
        for (QueuedPicture &picture : pictures) {
            if (!picture.decoder || !picture.packet)
                continue;
            if (picture.decoder != decoder) {
                decoder = picture.decoder;
                // A frame from the previous decoder is dropped, because toRaw below has to run on
                // the decoder that produced the frame.
                latest.reset();
            }
            decoded += decoder->decode(picture.packet.get(), latest);
        }
        pictures.clear();
        s.decodedPictures += decoded;
        RawFrame raw;
        if (latest)
            raw = decoder->toRaw(latest.get());
        if (raw.isValid() || !sound.empty()) {
            // Decoding and conversion are finished by now, so this lock is held only for the
            // hand-over. The attached flag, cache and ring are checked under it.
            std::lock_guard lock(s.mutex);
            if (s.attached && s.cache && raw.isValid())
                s.cache->setFrame(s.inputKey, raw);
            if (s.attached && s.ring) {
                // The samples are interleaved stereo, so 2048 floats are 1024 frames.
                for (const QueuedSound &block : sound)
                    s.ring->write(block.samples.data(), int(block.samples.size() / 2));
            }
        }
        const qint64 after = streamNowMs();
        // The time is read again because decoding took some. An item 35 ms away waits 20 ms, an
        // overdue one 1 ms, and empty queues 20 ms, so newly queued items are noticed soon.
        waitForWake(s, next < 0 ? 20 : int(std::clamp<qint64>(next - after, 1, 20)));
    }
    leaveStreamShared(s);
}

} // namespace kelm::media
