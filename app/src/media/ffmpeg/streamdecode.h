// The decoders of one connection of a network stream input. The video decoder is opened by the
// reader and from then on used only by the presenter, which decodes pictures as they fall due;
// the sound decoder belongs to the reader.
#pragma once

#include "core/rawframe.h"
#include "media/ffmpeg/audioconverter.h"
#include "media/ffmpeg/decodedpicture.h"
#include "media/ffmpeg/libavhandles.h"

#include <QAudioFormat>
#include <QSize>
#include <QString>

#include <atomic>
#include <vector>

namespace kelm::media {

struct StreamVideoDecoder
{
    CodecContextPtr codec;
    BufferRefPtr hwDevice;
    AVPixelFormat hwPixelFormat = AV_PIX_FMT_NONE; // the hardware format asked of the decoder
    bool hardware = false;
    // A frame-threaded decoder gives each picture this many ms after its packet: packets are
    // handed to it that much before they fall due.
    int leadMs = 0;
    FramePtr frame;    // the decoder's output, reused
    FramePtr transfer; // a hardware picture copied into system memory
    DecodedPictureConverter pictures;
    // The output size pictures are fitted to. A stream that came without its picture size
    // (joined before its first keyframe) sets the converter from its first picture.
    QSize outputSize;
    bool sizeKnown = true;

    // Sends the packet (null drains) and keeps the newest picture it gave in `latest`. The number
    // of pictures it gave.
    int decode(const AVPacket *packet, FramePtr &latest);
    // The picture as the media cache takes it; invalid when it cannot be converted.
    RawFrame toRaw(const AVFrame *picture);
};

// Opens the stream's decoder with the hardware decoder when asked and the machine has one
// (else software, FFmpeg choosing the thread count); pictures are fitted to `outputSize`'s
// aspect. False with the error text ("no decoder for <codec>" or FFmpeg's).
bool openStreamVideoDecoder(StreamVideoDecoder &decoder, const AVStream *stream, bool hardware, bool lowDelay,
                            QSize outputSize, QString *error);

// The decoder's pixel format callback: the hardware format when offered, else the first
// software one.
AVPixelFormat pickDecoderPixelFormat(AVCodecContext *context, const AVPixelFormat *offered);

// The frame's first eight channels interleaved as floats into `out` (replacing its contents).
// The channel count taken, 0 for a frame without sound or of a sample format we do not read.
int interleaveStreamSound(const AVFrame *frame, std::vector<float> &out);

class StreamSoundDecoder
{
public:
    // False when the stream's sound cannot be decoded.
    bool open(const AVStream *stream);
    bool isOpen() const { return bool(m_codec); }
    QString codecName() const;
    // Sends the packet and hands each decoded block, as 48 kHz stereo float with its time stamp
    // in ms, to `take(ms, samples)`.
    template <class Take>
    void decode(const AVPacket *packet, Take take);

private:
    bool convertFrame(std::vector<float> &out, qint64 *ms);

    CodecContextPtr m_codec;
    FramePtr m_frame;
    AVRational m_timeBase{1, 1000};
    AudioConverter m_converter;
    std::vector<float> m_interleaved;
    qint64 m_nextMs = -1; // predicted time of the next block; -1 none yet
};

template <class Take>
void StreamSoundDecoder::decode(const AVPacket *packet, Take take)
{
    const FfmpegApi &av = *libavApi();
    if (av.avcodec_send_packet(m_codec.get(), packet) < 0)
        return;
    while (av.avcodec_receive_frame(m_codec.get(), m_frame.get()) >= 0) {
        std::vector<float> samples;
        qint64 ms = 0;
        if (convertFrame(samples, &ms) && !samples.empty())
            take(ms, std::move(samples));
        av.av_frame_unref(m_frame.get());
    }
}

// A time stamp of the stream in ms; -1 for none.
qint64 streamTimeMs(int64_t stamp, AVRational timeBase);

} // namespace kelm::media
