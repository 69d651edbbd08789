/*
 * Opens decoders for a stream's video and sound and turns their output into raw pictures and float
 * samples. A video decoder is filled by openStreamVideoDecoder; decode then keeps the newest
 * picture a packet yields, and toRaw fetches it from the graphics device if needed and converts
 * it. A sound frame is interleaved as float, passed through the converter and given a time in
 * milliseconds. That time comes from the frame's stamp, or from the end of the frame before when
 * the stamp is missing.
 */
#include "media/ffmpeg/streamdecode.h"

#include "media/ffmpeg/ffmpegloader.h"

#include <cmath>

namespace kelm::media {
namespace {

enum class SampleKind { None, U8, S16, S32, Float, Double };

struct SampleLayout
{
    SampleKind kind = SampleKind::None;
    bool planar = false;
};

// Formats not listed give kind None, which interleaveStreamSound rejects before any sample is
// read.
SampleLayout sampleLayoutOf(int format)
{
    switch (format) {
    case AV_SAMPLE_FMT_U8: return {SampleKind::U8, false};
    case AV_SAMPLE_FMT_U8P: return {SampleKind::U8, true};
    case AV_SAMPLE_FMT_S16: return {SampleKind::S16, false};
    case AV_SAMPLE_FMT_S16P: return {SampleKind::S16, true};
    case AV_SAMPLE_FMT_S32: return {SampleKind::S32, false};
    case AV_SAMPLE_FMT_S32P: return {SampleKind::S32, true};
    case AV_SAMPLE_FMT_FLT: return {SampleKind::Float, false};
    case AV_SAMPLE_FMT_FLTP: return {SampleKind::Float, true};
    case AV_SAMPLE_FMT_DBL: return {SampleKind::Double, false};
    case AV_SAMPLE_FMT_DBLP: return {SampleKind::Double, true};
    default: return {};
    }
}

// The index counts samples, not bytes. Integer kinds are divided by half their range, so S16
// -32768 becomes -1.0 and 16384 becomes 0.5; U8 is centred on 128 first, so 0 becomes -1.0. Float
// and double samples pass unscaled and may exceed 1.0.
float sampleAt(SampleKind kind, const uint8_t *base, size_t index)
{
    switch (kind) {
    case SampleKind::U8: return (float(base[index]) - 128.0f) / 128.0f;
    case SampleKind::S16: return float(reinterpret_cast<const int16_t *>(base)[index]) / 32768.0f;
    case SampleKind::S32: return float(double(reinterpret_cast<const int32_t *>(base)[index]) / 2147483648.0);
    case SampleKind::Float: return reinterpret_cast<const float *>(base)[index];
    case SampleKind::Double: return float(reinterpret_cast<const double *>(base)[index]);
    case SampleKind::None: break;
    }
    return 0.0f;
}

} // namespace

// Multiplies by the time base and rounds to the nearest millisecond: stamp 45000 at 1/90000 gives
// 500. The result -1 stands for an unknown time, but a negative stamp also gives a negative
// result.
qint64 streamTimeMs(int64_t stamp, AVRational timeBase)
{
    if (stamp == AV_NOPTS_VALUE || timeBase.den == 0)
        return -1;
    return qint64(std::llround(double(stamp) * 1000.0 * timeBase.num / timeBase.den));
}

// FFmpeg calls this with the formats it can deliver, ended by AV_PIX_FMT_NONE. The hardware format
// chosen at opening wins; if it is not offered, the first software format is taken, so decoding
// can go on without the device.
AVPixelFormat pickDecoderPixelFormat(AVCodecContext *context, const AVPixelFormat *offered)
{
    const auto *decoder = static_cast<const StreamVideoDecoder *>(context->opaque);
    for (const AVPixelFormat *p = offered; *p != AV_PIX_FMT_NONE; ++p) {
        if (decoder && *p == decoder->hwPixelFormat)
            return *p;
    }
    for (const AVPixelFormat *p = offered; *p != AV_PIX_FMT_NONE; ++p) {
        const AVPixFmtDescriptor *desc = libavApi()->av_pix_fmt_desc_get(*p);
        if (desc && !(desc->flags & AV_PIX_FMT_FLAG_HWACCEL))
            return *p;
    }
    return AV_PIX_FMT_NONE;
}

bool openStreamVideoDecoder(StreamVideoDecoder &decoder, const AVStream *stream, bool hardware, bool lowDelay,
                            QSize outputSize, QString *error)
{
    const FfmpegApi &av = *libavApi();
    const AVCodecParameters *par = stream->codecpar;
    const AVCodec *codec = av.avcodec_find_decoder(par->codec_id);
    if (!codec) {
        *error = QStringLiteral("no decoder for %1").arg(QString::fromUtf8(av.avcodec_get_name(par->codec_id)));
        return false;
    }
    decoder.codec.reset(av.avcodec_alloc_context3(codec));
    if (!decoder.codec || av.avcodec_parameters_to_context(decoder.codec.get(), par) < 0) {
        *error = QStringLiteral("video decoder cannot be set up");
        return false;
    }
    AVCodecContext *context = decoder.codec.get();
    context->pkt_timebase = stream->time_base;
    if (lowDelay)
        context->flags |= AV_CODEC_FLAG_LOW_DELAY;
    // The format callback reads the decoder through this pointer, so the object must stay at the
    // same address while the codec context is in use.
    context->opaque = &decoder;
    if (hardware) {
        // VAAPI on the default render node; without one decoding stays in software.
        for (int i = 0;; ++i) {
            const AVCodecHWConfig *config = av.avcodec_get_hw_config(codec, i);
            if (!config)
                break;
            if ((config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX) && config->device_type == AV_HWDEVICE_TYPE_VAAPI) {
                decoder.hwPixelFormat = config->pix_fmt;
                break;
            }
        }
        AVBufferRef *device = nullptr;
        if (decoder.hwPixelFormat != AV_PIX_FMT_NONE
            && av.av_hwdevice_ctx_create(&device, AV_HWDEVICE_TYPE_VAAPI, nullptr, nullptr, 0) >= 0) {
            decoder.hwDevice.reset(device);
            // The context gets a reference of its own; the first one stays with decoder.hwDevice.
            context->hw_device_ctx = av.av_buffer_ref(device);
            context->get_format = pickDecoderPixelFormat;
            decoder.hardware = true;
        } else {
            decoder.hwPixelFormat = AV_PIX_FMT_NONE;
        }
    }
    // Zero lets FFmpeg choose the number of threads; this is left alone for hardware decoding.
    if (!decoder.hardware)
        context->thread_count = 0;
    const int ret = av.avcodec_open2(context, codec, nullptr);
    if (ret < 0) {
        *error = libavErrorText(ret);
        return false;
    }
    const AVRational fps = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    // Frame threading holds back about one picture for each extra thread. With 8 threads at 25 fps
    // the lead is 7 * 1000 / 25 = 280 ms; it is capped at one second.
    if ((context->active_thread_type & FF_THREAD_FRAME) && context->thread_count > 1 && fps.num > 0 && fps.den > 0)
        decoder.leadMs = int(std::min<qint64>(1000, qint64(context->thread_count - 1) * 1000 * fps.den / fps.num));
    decoder.frame.reset(av.av_frame_alloc());
    decoder.transfer.reset(av.av_frame_alloc());
    QSize announced(par->width, par->height);
    // Pixels that are not square change the width only: 720x576 with a ratio of 16:15 is announced
    // as 768x576.
    const AVRational sar = par->sample_aspect_ratio;
    if (sar.num > 0 && sar.den > 0 && sar.num != sar.den)
        announced.setWidth(int(std::lround(double(par->width) * sar.num / sar.den)));
    decoder.pictures.setTarget(announced, outputSize);
    decoder.outputSize = outputSize;
    // A stream may not tell its size before decoding; toRaw then sets the target from the first
    // picture that has one.
    decoder.sizeKnown = par->width >= 1 && par->height >= 1;
    return decoder.frame && decoder.transfer;
}

// Returns how many pictures came out; only the last is kept, and latest is untouched when there
// are none. A null packet drains the decoder, and the pictures are still collected if sending it
// fails.
int StreamVideoDecoder::decode(const AVPacket *packet, FramePtr &latest)
{
    const FfmpegApi &av = *libavApi();
    if (av.avcodec_send_packet(codec.get(), packet) < 0 && packet)
        return 0; // a damaged packet: the next key picture recovers
    int count = 0;
    while (av.avcodec_receive_frame(codec.get(), frame.get()) >= 0) {
        latest.reset(av.av_frame_clone(frame.get()));
        av.av_frame_unref(frame.get());
        ++count;
    }
    return count;
}

RawFrame StreamVideoDecoder::toRaw(const AVFrame *picture)
{
    const FfmpegApi &av = *libavApi();
    if (hwPixelFormat != AV_PIX_FMT_NONE && picture->format == hwPixelFormat) {
        av.av_frame_unref(transfer.get());
        if (av.av_hwframe_transfer_data(transfer.get(), picture, 0) < 0)
            return {};
        // The transfer brings over the pixels, not the colour description, which the conversion
        // would otherwise miss.
        transfer->colorspace = picture->colorspace;
        transfer->color_range = picture->color_range;
        picture = transfer.get();
    }
    if (!sizeKnown && picture->width >= 1 && picture->height >= 1) {
        QSize announced(picture->width, picture->height);
        const AVRational sar = picture->sample_aspect_ratio;
        if (sar.num > 0 && sar.den > 0 && sar.num != sar.den)
            announced.setWidth(int(std::lround(double(picture->width) * sar.num / sar.den)));
        pictures.setTarget(announced, outputSize);
        sizeKnown = true;
    }
    return pictures.convert(picture, -1);
}

// Returns the number of channels written, or 0 with an empty output when the frame cannot be used.
int interleaveStreamSound(const AVFrame *frame, std::vector<float> &out)
{
    out.clear();
    const int frameChannels = frame->ch_layout.nb_channels;
    if (frameChannels < 1 || frame->sample_rate <= 0 || frame->nb_samples < 1)
        return 0;
    const SampleLayout layout = sampleLayoutOf(frame->format);
    if (layout.kind == SampleKind::None)
        return 0;
    const int channels = std::min(frameChannels, 8);
    const size_t samples = size_t(frame->nb_samples);
    out.resize(samples * size_t(channels));
    for (int c = 0; c < channels; ++c) {
        const uint8_t *base = layout.planar ? frame->extended_data[c] : frame->extended_data[0];
        for (size_t i = 0; i < samples; ++i) {
            // Packed input is stepped by the frame's full channel count even though at most 8 are
            // kept. With 10 channels, sample 2 of channel 1 is read from index 21 and written to
            // 17.
            const size_t index = layout.planar ? i : i * size_t(frameChannels) + size_t(c);
            out[i * size_t(channels) + size_t(c)] = sampleAt(layout.kind, base, index);
        }
    }
    return channels;
}

bool StreamSoundDecoder::open(const AVStream *stream)
{
    const FfmpegApi &av = *libavApi();
    const AVCodec *codec = av.avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return false;
    m_codec.reset(av.avcodec_alloc_context3(codec));
    m_frame.reset(av.av_frame_alloc());
    if (!m_codec || !m_frame || av.avcodec_parameters_to_context(m_codec.get(), stream->codecpar) < 0) {
        // Without a codec context, codecName returns an empty string.
        m_codec.reset();
        return false;
    }
    m_codec->pkt_timebase = stream->time_base;
    m_timeBase = stream->time_base;
    if (av.avcodec_open2(m_codec.get(), codec, nullptr) < 0) {
        m_codec.reset();
        return false;
    }
    return true;
}

QString StreamSoundDecoder::codecName() const
{
    return m_codec ? QString::fromUtf8(libavApi()->avcodec_get_name(m_codec->codec_id)) : QString();
}

// Works on the frame already received into m_frame. The converter's input format is set again only
// when the channel count or rate changes in mid-stream.
bool StreamSoundDecoder::convertFrame(std::vector<float> &out, qint64 *ms)
{
    const AVFrame *frame = m_frame.get();
    const int channels = interleaveStreamSound(frame, m_interleaved);
    if (channels < 1)
        return false;
    const QAudioFormat &current = m_converter.inputFormat();
    if (current.sampleFormat() != QAudioFormat::Float || current.channelCount() != channels
        || current.sampleRate() != frame->sample_rate) {
        QAudioFormat format;
        format.setSampleFormat(QAudioFormat::Float);
        format.setChannelCount(channels);
        format.setSampleRate(frame->sample_rate);
        m_converter.setInputFormat(format);
    }
    m_converter.convert(m_interleaved.data(), qint64(m_interleaved.size() * sizeof(float)), out);
    qint64 t = streamTimeMs(frame->best_effort_timestamp, m_timeBase);
    // A negative time counts as missing too; the very first frame then starts at 0.
    if (t < 0)
        t = m_nextMs >= 0 ? m_nextMs : 0;
    // Where the next frame should start: 1024 samples at 48000 Hz add 21 ms, cut down from 21.33.
    // The cut does not build up while frames carry stamps, since each stamp replaces the estimate.
    m_nextMs = t + qint64(frame->nb_samples) * 1000 / frame->sample_rate;
    *ms = t;
    return true;
}

} // namespace kelm::media
