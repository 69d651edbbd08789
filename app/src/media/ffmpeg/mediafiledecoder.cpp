/*
 * Reads a local media file and turns it into timed pictures and blocks of 48 kHz stereo float
 * sound. open() picks at most one video and one sound stream and succeeds if either can be
 * decoded. After that each step() reads one packet, sends it through the matching decoder and
 * appends what comes out to the caller's queues, with times in seconds counted from the start of
 * the file. seek() moves the demuxer, empties the decoders and sets the time before which
 * takePicture() and takeSound() discard output. FFmpeg must already be loaded, since the methods
 * other than the destructor use libavApi() without a null check.
 */
#include "media/ffmpeg/mediafiledecoder.h"

#include "media/ffmpeg/ffmpegloader.h"

#include <QFileInfo>

#include <cmath>

namespace kelm::media {
namespace {

constexpr int kMixRate = 48000;

// The first DRM render node, where VAAPI decodes; empty without one.
QByteArray renderNode()
{
    // Linux numbers render nodes from 128, so this tries renderD128 to renderD135 and takes the
    // first that exists.
    for (int n = 128; n < 136; ++n) {
        const QByteArray path = "/dev/dri/renderD" + QByteArray::number(n);
        if (QFileInfo::exists(QString::fromLatin1(path)))
            return path;
    }
    return {};
}

// The decoder's pixel format callback: the hardware format when offered, else the first software one.
AVPixelFormat pickPixelFormat(AVCodecContext *context, const AVPixelFormat *offered)
{
    // `opaque` holds the address of m_hwPixelFormat, set in openVideo(), so the MediaFileDecoder
    // must stay at its address while the codec is open.
    const AVPixelFormat wanted = *static_cast<const AVPixelFormat *>(context->opaque);
    for (const AVPixelFormat *p = offered; *p != AV_PIX_FMT_NONE; ++p) {
        if (*p == wanted)
            return *p;
    }
    // Reached when the hardware format is not on offer for this stream. Formats flagged HWACCEL
    // are skipped, as their frames hold no ordinary pixel data; the decoder then goes on in
    // software.
    for (const AVPixelFormat *p = offered; *p != AV_PIX_FMT_NONE; ++p) {
        const AVPixFmtDescriptor *desc = libavApi()->av_pix_fmt_desc_get(*p);
        if (desc && !(desc->flags & AV_PIX_FMT_FLAG_HWACCEL))
            return *p;
    }
    return AV_PIX_FMT_NONE;
}

// Cover art in a music file is listed as a video stream with this flag, though it is a single
// still picture.
bool attachedPicture(const AVStream *stream)
{
    return (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
}

} // namespace

MediaFileDecoder::MediaFileDecoder() = default;

// Without a table open() cannot have run, so there is nothing to free. The codecs and the
// resampler go first and the format context last; closing it also frees the streams that m_video
// and m_sound point to.
MediaFileDecoder::~MediaFileDecoder()
{
    const FfmpegApi *av = libavApi();
    if (!av)
        return;
    m_videoCodec.reset();
    m_soundCodec.reset();
    av->swr_free(&m_resampler);
    av->av_channel_layout_uninit(&m_resamplerLayout);
    if (m_format)
        av->avformat_close_input(&m_format);
}

bool MediaFileDecoder::open(const QString &path, const Options &options, QString *error)
{
    const FfmpegApi &av = *libavApi();
    m_frame.reset(av.av_frame_alloc());
    m_transfer.reset(av.av_frame_alloc());
    m_packet.reset(av.av_packet_alloc());
    // Only the local file itself: a playlist or reference inside it must not reach anything else.
    LibavDictionary formatOptions;
    formatOptions.set("protocol_whitelist", "file");
    // The explicit "file:" keeps a name containing a colon, such as "a:b.mp4", from being read as
    // a protocol.
    const QByteArray url = "file:" + QFileInfo(path).absoluteFilePath().toUtf8();
    m_format = av.avformat_alloc_context();
    if (!m_format) {
        *error = QStringLiteral("out of memory");
        return false;
    }
    // FFmpeg polls this callback during blocking reads and gives up when it returns 1. The flag is
    // kept by address, so it must live as long as the format context.
    if (options.abandon) {
        m_format->interrupt_callback.callback = [](void *flag) -> int {
            return static_cast<const std::atomic<bool> *>(flag)->load() ? 1 : 0;
        };
        m_format->interrupt_callback.opaque = const_cast<std::atomic<bool> *>(options.abandon);
    }
    // On failure FFmpeg frees the context and sets m_format to null, so the destructor has nothing
    // left to close. Options it did not use stay in the dictionary, which frees them itself.
    int ret = av.avformat_open_input(&m_format, url.constData(), nullptr, formatOptions.slot());
    if (ret < 0) {
        *error = libavErrorText(ret);
        return false;
    }
    ret = av.avformat_find_stream_info(m_format, nullptr);
    if (ret < 0) {
        *error = libavErrorText(ret);
        return false;
    }
    int videoIndex = av.av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // The best video stream may be cover art. In that case the first real video stream is taken,
    // or none, and the file is then treated as sound only.
    if (videoIndex >= 0 && attachedPicture(m_format->streams[videoIndex])) {
        videoIndex = -1;
        for (unsigned i = 0; i < m_format->nb_streams && videoIndex < 0; ++i) {
            const AVStream *s = m_format->streams[i];
            if (s->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !attachedPicture(s))
                videoIndex = int(i);
        }
    }
    // Passing the video index makes FFmpeg prefer sound that belongs to the same programme; -1
    // means no such preference.
    const int soundIndex = av.av_find_best_stream(m_format, AVMEDIA_TYPE_AUDIO, -1, videoIndex, nullptr, 0);
    // The demuxer then drops packets of the other streams itself, so step() seldom sees any it has
    // no use for.
    for (unsigned i = 0; i < m_format->nb_streams; ++i)
        m_format->streams[i]->discard = (int(i) == videoIndex || int(i) == soundIndex) ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    QString videoError, soundError;
    if (videoIndex >= 0) {
        // Set before the call because openVideo() reads it. It goes back to null on failure, and
        // the file can still be used for its sound; the sound stream below is handled the same
        // way.
        m_video = m_format->streams[videoIndex];
        if (!openVideo(options, &videoError))
            m_video = nullptr;
    }
    if (soundIndex >= 0) {
        m_sound = m_format->streams[soundIndex];
        if (!openSound(&soundError))
            m_sound = nullptr;
    }
    if (!m_video && !m_sound) {
        *error = !videoError.isEmpty() ? videoError
                 : !soundError.isEmpty() ? soundError
                                         : QStringLiteral("no video or sound stream");
        return false;
    }
    // Both values are in microseconds. A start_time of 1400000 becomes 1.4 s, and a duration of
    // 12500000 becomes 12500 ms. An unknown start counts as 0, and an unknown duration leaves
    // m_durationMs as it was.
    m_startSeconds = m_format->start_time != AV_NOPTS_VALUE ? double(m_format->start_time) / AV_TIME_BASE : 0.0;
    if (m_format->duration > 0)
        m_durationMs = m_format->duration / (AV_TIME_BASE / 1000);
    return true;
}

bool MediaFileDecoder::openVideo(const Options &options, QString *error)
{
    const FfmpegApi &av = *libavApi();
    const AVCodecParameters *par = m_video->codecpar;
    const AVCodec *decoder = av.avcodec_find_decoder(par->codec_id);
    if (!decoder) {
        *error = QStringLiteral("no decoder for %1").arg(QString::fromUtf8(av.avcodec_get_name(par->codec_id)));
        return false;
    }
    const QByteArray node = options.hardwareDecoding ? renderNode() : QByteArray();
    // With a render node the passes are hardware, then software. Without one the first pass is
    // already software, and it either succeeds and breaks or returns false. Each pass starts with
    // a new codec context, so nothing of a failed hardware attempt is left in it.
    for (bool hardware : {!node.isEmpty(), false}) {
        m_videoCodec.reset(av.avcodec_alloc_context3(decoder));
        m_hwDevice.reset();
        m_hwPixelFormat = AV_PIX_FMT_NONE;
        if (!m_videoCodec || av.avcodec_parameters_to_context(m_videoCodec.get(), par) < 0) {
            *error = QStringLiteral("video decoder cannot be set up");
            return false;
        }
        m_videoCodec->pkt_timebase = m_video->time_base;
        m_videoCodec->thread_count = 0; // FFmpeg picks one per core
        if (hardware) {
            // Looks for a VAAPI entry that works from a device context; the list ends with a null
            // config.
            for (int i = 0;; ++i) {
                const AVCodecHWConfig *config = av.avcodec_get_hw_config(decoder, i);
                if (!config)
                    break;
                if (config->device_type == AV_HWDEVICE_TYPE_VAAPI
                    && (config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX)) {
                    m_hwPixelFormat = config->pix_fmt;
                    break;
                }
            }
            AVBufferRef *device = nullptr;
            if (m_hwPixelFormat == AV_PIX_FMT_NONE
                || av.av_hwdevice_ctx_create(&device, AV_HWDEVICE_TYPE_VAAPI, node.constData(), nullptr, 0) < 0) {
                m_hwPixelFormat = AV_PIX_FMT_NONE;
                // No VAAPI support in this decoder, or no usable device: go on to the software
                // pass.
                continue;
            }
            m_hwDevice.reset(device);
            // The codec context gets a reference of its own, which it releases when it is freed;
            // m_hwDevice keeps the other one.
            m_videoCodec->hw_device_ctx = av.av_buffer_ref(device);
            m_videoCodec->opaque = &m_hwPixelFormat;
            m_videoCodec->get_format = pickPixelFormat;
        }
        const int ret = av.avcodec_open2(m_videoCodec.get(), decoder, nullptr);
        if (ret >= 0)
            break;
        *error = libavErrorText(ret);
        if (!hardware) {
            m_videoCodec.reset();
            return false;
        }
    }
    const AVRational fps = m_video->avg_frame_rate.num > 0 ? m_video->avg_frame_rate : m_video->r_frame_rate;
    // A rate of 30000/1001 gives 0.0334 s per picture. The clamp keeps absurd rates in a file
    // within 1 ms to 1 s, and without a usable rate the previous value stays.
    if (fps.num > 0 && fps.den > 0)
        m_frameDuration = std::clamp(double(fps.den) / fps.num, 0.001, 1.0);
    QSize announced(par->width, par->height);
    const AVRational sar = par->sample_aspect_ratio;
    // Pixels need not be square: 1440x1080 with a 4:3 pixel ratio is announced as 1920x1080. Only
    // the width is changed, so no lines are lost.
    if (sar.num > 0 && sar.den > 0 && sar.num != sar.den)
        announced.setWidth(int(std::lround(double(par->width) * sar.num / sar.den)));
    m_pictures.setTarget(announced, options.outputSize);
    return true;
}

// Expects m_sound to be set. No resampler is made here: takeSound() builds it from the first
// decoded frame, whose real format and layout are known by then.
bool MediaFileDecoder::openSound(QString *error)
{
    const FfmpegApi &av = *libavApi();
    const AVCodec *decoder = av.avcodec_find_decoder(m_sound->codecpar->codec_id);
    if (!decoder) {
        *error = QStringLiteral("no decoder for %1").arg(QString::fromUtf8(av.avcodec_get_name(m_sound->codecpar->codec_id)));
        return false;
    }
    m_soundCodec.reset(av.avcodec_alloc_context3(decoder));
    if (!m_soundCodec || av.avcodec_parameters_to_context(m_soundCodec.get(), m_sound->codecpar) < 0) {
        *error = QStringLiteral("sound decoder cannot be set up");
        return false;
    }
    m_soundCodec->pkt_timebase = m_sound->time_base;
    const int ret = av.avcodec_open2(m_soundCodec.get(), decoder, nullptr);
    if (ret < 0) {
        *error = libavErrorText(ret);
        m_soundCodec.reset();
        return false;
    }
    return true;
}

// The size given is the stored one, before any correction for pixels that are not square.
QString MediaFileDecoder::describe() const
{
    const FfmpegApi &av = *libavApi();
    const QString video = m_video ? QStringLiteral("%1 %2x%3 (%4)")
                                        .arg(QString::fromUtf8(av.avcodec_get_name(m_video->codecpar->codec_id)))
                                        .arg(m_video->codecpar->width)
                                        .arg(m_video->codecpar->height)
                                        .arg(hardware() ? QStringLiteral("hardware decoder") : QStringLiteral("software decoder"))
                                  : QStringLiteral("no video");
    const QString sound = m_sound ? QStringLiteral("%1 %2 Hz, %3 channels")
                                        .arg(QString::fromUtf8(av.avcodec_get_name(m_sound->codecpar->codec_id)))
                                        .arg(m_sound->codecpar->sample_rate)
                                        .arg(m_sound->codecpar->ch_layout.nb_channels)
                                  : QStringLiteral("no sound");
    return video + QStringLiteral(", ") + sound;
}

// With a time base of 1/90000 and a file starting at 1.4 s, a pts of 216000 is 2.4 s on the
// stream's clock and 1.0 s here.
double MediaFileDecoder::secondsOf(int64_t pts, const AVStream *stream) const
{
    return double(pts) * av_q2d(stream->time_base) - m_startSeconds;
}

// Returns true while the caller should call again, even if this packet produced no output, and
// false once the file is used up. After that it keeps returning false until seek() clears
// m_drained.
bool MediaFileDecoder::step(std::deque<DecodedFrame> &pictures, std::deque<DecodedSound> &sound)
{
    if (m_drained)
        return false;
    const FfmpegApi &av = *libavApi();
    const int ret = av.av_read_frame(m_format, m_packet.get());
    if (ret == AVERROR(EAGAIN))
        return true;
    // A read error ends the file just as its real end does, but leaves its text in m_readError. In
    // both cases a null packet tells each decoder to hand over the frames it still holds back.
    if (ret < 0) {
        if (ret != AVERROR_EOF)
            m_readError = libavErrorText(ret);
        if (m_video)
            decodeVideo(nullptr, pictures);
        if (m_sound)
            decodeSound(nullptr, sound);
        m_drained = true;
        return false;
    }
    if (m_video && m_packet->stream_index == m_video->index)
        decodeVideo(m_packet.get(), pictures);
    else if (m_sound && m_packet->stream_index == m_sound->index)
        decodeSound(m_packet.get(), sound);
    // The one packet is reused for each read, so its data must be released here, also when neither
    // stream wanted it.
    av.av_packet_unref(m_packet.get());
    return true;
}

void MediaFileDecoder::decodeVideo(const AVPacket *packet, std::deque<DecodedFrame> &pictures)
{
    const FfmpegApi &av = *libavApi();
    if (av.avcodec_send_packet(m_videoCodec.get(), packet) < 0 && packet)
        return; // a damaged packet: the next key frame recovers
    // Takes frames until the decoder has no more, so it has room for the next packet. One packet
    // can yield no frame or several. m_frame is shared with the sound path and is therefore
    // released after each use.
    while (av.avcodec_receive_frame(m_videoCodec.get(), m_frame.get()) >= 0) {
        takePicture(m_frame.get(), pictures);
        av.av_frame_unref(m_frame.get());
    }
}

void MediaFileDecoder::decodeSound(const AVPacket *packet, std::deque<DecodedSound> &sound)
{
    const FfmpegApi &av = *libavApi();
    // Only a real packet that is refused ends the call; in a drain (null packet) the loop below
    // still collects what is left.
    if (av.avcodec_send_packet(m_soundCodec.get(), packet) < 0 && packet)
        return;
    while (av.avcodec_receive_frame(m_soundCodec.get(), m_frame.get()) >= 0) {
        takeSound(m_frame.get(), sound);
        av.av_frame_unref(m_frame.get());
    }
}

void MediaFileDecoder::takePicture(AVFrame *frame, std::deque<DecodedFrame> &pictures)
{
    const FfmpegApi &av = *libavApi();
    const int64_t stamp = frame->best_effort_timestamp;
    const double pts = stamp != AV_NOPTS_VALUE ? secondsOf(stamp, m_video)
                       : pictures.empty()      ? m_skipBefore
                                               : pictures.back().pts + m_frameDuration;
    // Drops the pictures between the key frame and the target of a seek. At 0.04 s per picture and
    // a target of 10.0, one at 9.96 goes (9.98 < 10.0), while one at 9.99 stays (10.01). A
    // negative m_skipBefore switches the test off.
    if (m_skipBefore >= 0.0 && pts + m_frameDuration / 2 < m_skipBefore)
        return;
    const AVFrame *picture = frame;
    // Frames are tested one by one, since pickPixelFormat() may have fallen back to software
    // although a device is open; such frames need no download.
    if (m_hwPixelFormat != AV_PIX_FMT_NONE && frame->format == m_hwPixelFormat) {
        // An empty target makes FFmpeg allocate a buffer that fits this frame, where a leftover
        // one might have another size or format.
        av.av_frame_unref(m_transfer.get());
        if (av.av_hwframe_transfer_data(m_transfer.get(), frame, 0) < 0)
            return;
        // The transfer copies pixels only, so the colour description is carried over by hand;
        // without it the conversion would not know the source's matrix and range.
        m_transfer->colorspace = frame->colorspace;
        m_transfer->color_range = frame->color_range;
        picture = m_transfer.get();
    }
    // The time is passed on in nanoseconds, so 1.5 s becomes 1500000000. A picture that could not
    // be converted is left out.
    RawFrame raw = m_pictures.convert(picture, qint64(std::llround(pts * 1e9)));
    if (raw.isValid())
        pictures.push_back(DecodedFrame{std::move(raw), pts});
}

void MediaFileDecoder::takeSound(AVFrame *frame, std::deque<DecodedSound> &sound)
{
    const FfmpegApi &av = *libavApi();
    if (frame->nb_samples < 1 || frame->sample_rate < 1)
        return;
    const int64_t stamp = frame->best_effort_timestamp;
    const double pts = stamp != AV_NOPTS_VALUE ? secondsOf(stamp, m_sound) : m_nextSoundPts;
    const double length = double(frame->nb_samples) / frame->sample_rate;
    // Updated before the skip test, so a following frame without a timestamp still gets the right
    // time. 1024 samples at 48000 Hz move it on by 0.0213 s.
    m_nextSoundPts = pts + length;
    // Only a block that ends at or before the target is dropped. One that straddles it is kept
    // whole, so the first block after a seek may start slightly early.
    if (m_skipBefore >= 0.0 && pts + length <= m_skipBefore)
        return;

    // Played at another rate, the sound is read as if recorded at a proportionally other rate.
    const int inputRate = std::max(1, int(std::lround(frame->sample_rate * m_rate)));
    // Some files give only a channel count and no order; the usual layout for that count is
    // assumed then, with at least one channel.
    AVChannelLayout layout{};
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || frame->ch_layout.nb_channels < 1)
        av.av_channel_layout_default(&layout, std::max(1, frame->ch_layout.nb_channels));
    else
        av.av_channel_layout_copy(&layout, &frame->ch_layout);
    // The channel mask is compared only for the native order, as it has no meaning in the others.
    const bool sameLayout = layout.nb_channels == m_resamplerLayout.nb_channels && layout.order == m_resamplerLayout.order
                            && (layout.order != AV_CHANNEL_ORDER_NATIVE || layout.u.mask == m_resamplerLayout.u.mask);
    // A resampler is built for one fixed input, so a change of rate, sample format or layout needs
    // a new one. If building fails m_resampler stays null, this block is lost and the next one
    // tries again.
    if (!m_resampler || inputRate != m_resamplerRate || frame->format != m_resamplerFormat || !sameLayout) {
        av.swr_free(&m_resampler);
        av.av_channel_layout_uninit(&m_resamplerLayout);
        AVChannelLayout stereo{};
        av.av_channel_layout_default(&stereo, 2);
        if (av.swr_alloc_set_opts2(&m_resampler, &stereo, AV_SAMPLE_FMT_FLT, kMixRate, &layout,
                                   AVSampleFormat(frame->format), inputRate, 0, nullptr) < 0
            || av.swr_init(m_resampler) < 0) {
            av.swr_free(&m_resampler);
            av.av_channel_layout_uninit(&layout);
            return;
        }
        av.av_channel_layout_copy(&m_resamplerLayout, &layout);
        m_resamplerRate = inputRate;
        m_resamplerFormat = frame->format;
    }
    av.av_channel_layout_uninit(&layout);

    // At 44100 Hz, 1024 samples give 1114 plus 256. The margin covers rounding and samples the
    // resampler held back earlier, and the 64-bit product cannot overflow for large frames.
    const int capacity = int(qint64(frame->nb_samples) * kMixRate / inputRate) + 256;
    DecodedSound block;
    block.samples.resize(size_t(capacity) * 2);
    uint8_t *out = reinterpret_cast<uint8_t *>(block.samples.data());
    const int made = av.swr_convert(m_resampler, &out, capacity, const_cast<const uint8_t **>(frame->extended_data),
                                    frame->nb_samples);
    // Zero means that the resampler has kept all the input for now, so there is no block to queue.
    if (made <= 0)
        return;
    block.samples.resize(size_t(made) * 2);
    block.pts = pts;
    // The length is in file time and does not shrink with the playback rate: at rate 2.0 those 512
    // samples still stand for 0.0213 s of the file.
    block.length = length;
    sound.push_back(std::move(block));
}

// The caller must empty its own queues, as the pictures and sound already handed out are not
// touched. The decoders are flushed even if the seek failed, which also lets them take packets
// again after a drain.
bool MediaFileDecoder::seek(double seconds)
{
    const FfmpegApi &av = *libavApi();
    seconds = std::max(0.0, seconds);
    const int64_t target = int64_t((seconds + m_startSeconds) * AV_TIME_BASE);
    // The target is also the upper limit, so the demuxer lands at or before it, and decoding can
    // start from a key frame there. Stream -1 means microseconds: 10 s in a file starting at 1.4 s
    // is 11400000.
    const int ret = av.avformat_seek_file(m_format, -1, INT64_MIN, target, target, 0);
    if (m_videoCodec)
        av.avcodec_flush_buffers(m_videoCodec.get());
    if (m_soundCodec)
        av.avcodec_flush_buffers(m_soundCodec.get());
    av.swr_free(&m_resampler); // its buffered samples belong before the jump
    m_skipBefore = seconds;
    m_nextSoundPts = seconds;
    m_drained = false;
    m_readError.clear();
    return ret >= 0;
}

// Takes effect with the next sound frame, where takeSound() sees another input rate and rebuilds
// the resampler. Picture times do not change.
void MediaFileDecoder::setRate(double rate)
{
    m_rate = rate;
}

} // namespace kelm::media
