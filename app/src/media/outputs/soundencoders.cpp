/*
 * Turns timed blocks of interleaved float sound into encoder frames. open() makes one encoder per
 * channel group, with empty stream slots for setStream() to fill. take() lays each block on a
 * continuous timeline in m_buffer, and encodeBuffered() cuts that into frames, from which
 * encodeFrame() picks one group's channels. The groups share the buffer, read position and
 * timestamp, so these move on after all groups have encoded the same span.
 */
#include "media/outputs/soundencoders.h"

#include "media/ffmpeg/ffmpegloader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kelm::media {
namespace {

constexpr int kSoundRate = 48000;

const char *soundEncoderName(const EncodeConfig &config)
{
    if (config.pcmAudio())
        return "pcm_s16le";
    if (config.opusAudio())
        return "libopus";
    return "aac";
}

// The layout of n channels: the encoder's own first one of that size when it lists layouts
// (the AAC encoder refuses some of FFmpeg's defaults), else FFmpeg's default.
void chooseChannelLayout(const AVCodec *codec, int channels, AVChannelLayout *layout)
{
    const FfmpegApi &av = *libavApi();
    // The codec's list ends with an entry of zero channels; a null list skips the loop and leaves
    // the choice to FFmpeg's default.
    for (const AVChannelLayout *l = codec->ch_layouts; l && l->nb_channels; ++l) {
        if (l->nb_channels == channels) {
            av.av_channel_layout_copy(layout, l);
            return;
        }
    }
    av.av_channel_layout_default(layout, channels);
}

AVSampleFormat sampleFormatFor(const EncodeConfig &config)
{
    if (config.pcmAudio())
        return AV_SAMPLE_FMT_S16;
    // libopus takes interleaved float only.
    return config.opusAudio() ? AV_SAMPLE_FMT_FLT : AV_SAMPLE_FMT_FLTP;
}

int16_t toPcm16(float sample)
{
    // Clamping comes first because a sample beyond full scale would not fit 16 bits. 1.5 gives
    // 32767, -1.0 gives -32767 and 0.5 gives 16384.
    return int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

} // namespace

bool SoundEncoders::open(const EncodeConfig &config, bool globalHeader, QString *error)
{
    const FfmpegApi &av = *libavApi();
    // m_channels is the width of the pushed blocks and the step between frames in m_buffer;
    // m_perEncoder is the share one encoder takes out of it.
    m_channels = config.effectiveAudioChannels();
    m_perEncoder = config.channelsPerAudioEncoder();
    const AVCodec *codec = av.avcodec_find_encoder_by_name(soundEncoderName(config));
    if (!codec) {
        *error = QStringLiteral("Audio encoder %1 is not in this FFmpeg build.").arg(config.audioCodec);
        return false;
    }
    for (int group = 0; group < config.audioEncoderCount(); ++group) {
        CodecContextPtr context(av.avcodec_alloc_context3(codec));
        if (!context) {
            *error = QStringLiteral("Audio encoder (%1 channels): %2").arg(m_perEncoder).arg(libavErrorText(AVERROR(ENOMEM)));
            return false;
        }
        AVCodecContext *c = context.get();
        c->sample_rate = kSoundRate;
        chooseChannelLayout(codec, m_perEncoder, &c->ch_layout);
        c->sample_fmt = sampleFormatFor(config);
        // One tick is one sample, so m_nextTimestamp can be used as the frame's pts without
        // conversion.
        c->time_base = AVRational{1, kSoundRate};
        if (!config.pcmAudio())
            c->bit_rate = int64_t(config.audioBitrateKbps) * 1000;
        // Has to be set before avcodec_open2(), which then puts the codec headers in the context's
        // extradata for the container.
        if (globalHeader)
            c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (const int ret = av.avcodec_open2(c, codec, nullptr); ret < 0) {
            *error = QStringLiteral("Audio encoder (%1 channels): %2").arg(m_perEncoder).arg(libavErrorText(ret));
            return false;
        }
        m_encoders.push_back(std::move(context));
        // Keeps m_streams the same length as m_encoders, so one group number indexes both.
        m_streams.push_back(nullptr);
    }
    return true;
}

void SoundEncoders::append(const float *samples, qint64 frames)
{
    m_buffer.insert(m_buffer.end(), samples, samples + frames * m_channels);
}

void SoundEncoders::appendSilence(qint64 frames)
{
    m_buffer.resize(m_buffer.size() + size_t(frames * m_channels), 0.0f);
}

bool SoundEncoders::take(const QByteArray &samples, qint64 sampleTime, EncoderOutput &output)
{
    // Bytes become frames by dividing by the size of one interleaved frame: 3840 bytes of stereo
    // are 480 frames.
    return take(reinterpret_cast<const float *>(samples.constData()), samples.size() / qint64(sizeof(float) * m_channels),
                sampleTime, output);
}

bool SoundEncoders::take(const float *data, qint64 frames, qint64 sampleTime, EncoderOutput &output)
{
    if (m_encoders.empty())
        return true;
    // The end of the timeline so far: frames already encoded plus those still waiting in the
    // buffer.
    const qint64 position = bufferedFrames() + m_consumed;
    if (position < sampleTime) {
        // With the timeline at 1000 and a block at 1480, 480 silent frames go in between. A gap
        // beyond kMaxSilenceFrames is filled just that far, so the block then lands earlier than
        // its sampleTime.
        appendSilence(std::min(sampleTime - position, kMaxSilenceFrames));
        append(data, frames);
    } else {
        // The part before the position is already on the timeline.
        const qint64 skip = std::min(position - sampleTime, frames);
        // With the timeline at 1480, a 960-frame block at 1000 loses its first 480 frames. For a
        // block that lies wholly in the past, skip equals frames and nothing is added.
        append(data + skip * m_channels, frames - skip);
    }
    return encodeBuffered(false, output);
}

bool SoundEncoders::encodeFrame(int group, qint64 frames, EncoderOutput &output)
{
    const FfmpegApi &av = *libavApi();
    AVCodecContext *c = m_encoders[size_t(group)].get();
    FramePtr frame(av.av_frame_alloc());
    if (!frame)
        return output.fail(QStringLiteral("Audio encoder: %1").arg(libavErrorText(AVERROR(ENOMEM))));
    frame->format = c->sample_fmt;
    frame->sample_rate = kSoundRate;
    av.av_channel_layout_copy(&frame->ch_layout, &c->ch_layout);
    // An encoder with a fixed frame size gets a full frame even when fewer samples are left; the
    // branches below zero the rest. With frame_size 0 the frame is exactly as long as the input.
    frame->nb_samples = c->frame_size > 0 ? c->frame_size : int(frames);
    if (const int ret = av.av_frame_get_buffer(frame.get(), 0); ret < 0)
        return output.fail(QStringLiteral("Audio encoder: %1").arg(libavErrorText(ret)));

    const int n = m_perEncoder;
    // Each group starts at its own first channel and then steps by m_channels: with stereo pairs
    // in an 8-channel buffer, group 1 reads channels 2 and 3 of every frame.
    const float *source = m_buffer.data() + m_readPos + size_t(group * n);
    const int total = frame->nb_samples;
    switch (c->sample_fmt) {
    case AV_SAMPLE_FMT_S16: {
        auto *out = reinterpret_cast<int16_t *>(frame->data[0]);
        for (qint64 j = 0; j < frames; ++j)
            for (int ch = 0; ch < n; ++ch)
                out[j * n + ch] = toPcm16(source[j * m_channels + ch]);
        std::memset(out + frames * n, 0, size_t(total - frames) * n * sizeof(int16_t));
        break;
    }
    case AV_SAMPLE_FMT_FLT: {
        auto *out = reinterpret_cast<float *>(frame->data[0]);
        for (qint64 j = 0; j < frames; ++j)
            for (int ch = 0; ch < n; ++ch)
                out[j * n + ch] = source[j * m_channels + ch];
        std::fill(out + frames * n, out + qint64(total) * n, 0.0f);
        break;
    }
    default: // planar float
        for (int ch = 0; ch < n; ++ch) {
            // extended_data has a pointer for each plane, while data stops at eight.
            auto *out = reinterpret_cast<float *>(frame->extended_data[ch]);
            for (qint64 j = 0; j < frames; ++j)
                out[j] = source[j * m_channels + ch];
            std::fill(out + frames, out + total, 0.0f);
        }
        break;
    }
    frame->pts = m_nextTimestamp;
    if (const int ret = av.avcodec_send_frame(c, frame.get()); ret < 0)
        return output.fail(QStringLiteral("Audio encoder: %1").arg(libavErrorText(ret)));
    // Packets are collected after every send, since an encoder whose output is left standing
    // eventually refuses new frames.
    return output.drainPackets(c, m_streams[size_t(group)]);
}

bool SoundEncoders::encodeBuffered(bool flush, EncoderOutput &output)
{
    if (m_encoders.empty())
        return true;
    // The first encoder speaks for all: open() gives them the same codec, rate, format and channel
    // count.
    const int frameSize = m_encoders.front()->frame_size;
    const qint64 length = frameSize > 0 ? frameSize : 1024;
    for (;;) {
        const qint64 available = bufferedFrames();
        // With 2500 frames buffered and a length of 1024, two rounds leave 452. These wait for
        // more sound, or go out as a short last frame on flush.
        qint64 take = 0;
        if (available >= length)
            take = length;
        else if (flush && available > 0)
            take = available;
        else
            break;
        for (int group = 0; group < count(); ++group) {
            if (!encodeFrame(group, take, output))
                return false;
        }
        // A padded last frame advances the timestamp by its full size, while m_consumed grows by
        // the real samples alone.
        m_nextTimestamp += frameSize > 0 ? frameSize : take;
        m_readPos += size_t(take * m_channels);
        m_consumed += take;
        output.countSoundFrames(take);
    }
    // Whole frames leave from the front: move the rest down once it is the smaller part.
    if (m_readPos > 0 && m_readPos >= m_buffer.size() / 2) {
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + std::ptrdiff_t(m_readPos));
        m_readPos = 0;
    }
    return true;
}

// m_consumed and m_nextTimestamp are kept, so the totals can still be read after the encoders are
// gone.
void SoundEncoders::release()
{
    m_encoders.clear();
    m_streams.clear();
    m_buffer.clear();
    m_readPos = 0;
}

} // namespace kelm::media
