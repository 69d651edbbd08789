// Owning pointers for FFmpeg objects, released through the loaded entry points. Whoever owns
// the object's job (one writer thread) uses them.
#pragma once

#include "media/ffmpeg/ffmpegapi.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace kelm::media {

struct LibavCodecContextFree
{
    void operator()(AVCodecContext *context) const { libavApi()->avcodec_free_context(&context); }
};
struct LibavFrameFree
{
    void operator()(AVFrame *frame) const { libavApi()->av_frame_free(&frame); }
};
struct LibavPacketFree
{
    void operator()(AVPacket *packet) const { libavApi()->av_packet_free(&packet); }
};
struct LibavBufferUnref
{
    void operator()(AVBufferRef *buffer) const { libavApi()->av_buffer_unref(&buffer); }
};
struct LibavScalerFree
{
    void operator()(SwsContext *scaler) const { libavApi()->sws_freeContext(scaler); }
};

using CodecContextPtr = std::unique_ptr<AVCodecContext, LibavCodecContextFree>;
using FramePtr = std::unique_ptr<AVFrame, LibavFrameFree>;
using PacketPtr = std::unique_ptr<AVPacket, LibavPacketFree>;
using BufferRefPtr = std::unique_ptr<AVBufferRef, LibavBufferUnref>;
using ScalerPtr = std::unique_ptr<SwsContext, LibavScalerFree>;

// An option dictionary that is freed with its scope.
class LibavDictionary
{
public:
    LibavDictionary() = default;
    LibavDictionary(const LibavDictionary &) = delete;
    LibavDictionary &operator=(const LibavDictionary &) = delete;
    ~LibavDictionary() { libavApi()->av_dict_free(&m_dict); }
    void set(const QByteArray &key, const QByteArray &value) { libavApi()->av_dict_set(&m_dict, key.constData(), value.constData(), 0); }
    AVDictionary **slot() { return &m_dict; }

private:
    AVDictionary *m_dict = nullptr;
};

// Hands encoded packets to the muxer and records the job's failure; implemented by the writer.
// Writer thread.
class EncoderOutput
{
public:
    virtual ~EncoderOutput() = default;
    // Writes every packet the encoder has ready; false once the job failed.
    virtual bool drainPackets(AVCodecContext *encoder, AVStream *stream) = 0;
    // Records the job's first failure; always false.
    virtual bool fail(const QString &text) = 0;
    virtual void countSoundFrames(qint64 frames) = 0;
};

} // namespace kelm::media
