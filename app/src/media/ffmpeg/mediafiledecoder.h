// Demuxes and decodes one local media file for the file player: the best video stream (cover
// pictures left out) as raw frames, the best sound stream resampled to 48 kHz stereo float.
// Times are seconds from the start of the media. Player thread only.
#pragma once

#include "core/rawframe.h"
#include "media/ffmpeg/decodedpicture.h"
#include "media/ffmpeg/libavhandles.h"

#include <QSize>
#include <QString>

#include <atomic>
#include <deque>
#include <vector>

struct SwrContext;

namespace kelm::media {

struct DecodedFrame
{
    RawFrame frame;
    double pts = 0.0;
};

struct DecodedSound
{
    std::vector<float> samples; // interleaved stereo at 48 kHz
    double pts = 0.0;
    double length = 0.0; // media seconds the block covers at the rate it was made for
};

class MediaFileDecoder
{
public:
    struct Options
    {
        bool hardwareDecoding = false;
        QSize outputSize;
        // Set by the owner to make a blocked open or read give up at once; may be null.
        const std::atomic<bool> *abandon = nullptr;
    };

    MediaFileDecoder();
    ~MediaFileDecoder();
    MediaFileDecoder(const MediaFileDecoder &) = delete;
    MediaFileDecoder &operator=(const MediaFileDecoder &) = delete;

    // False with FFmpeg's reason when the file has no stream that can be decoded.
    bool open(const QString &path, const Options &options, QString *error);
    bool hasVideo() const { return m_video != nullptr; }
    bool hasSound() const { return m_sound != nullptr; }
    qint64 durationMs() const { return m_durationMs; }
    bool hardware() const { return m_hwPixelFormat != AV_PIX_FMT_NONE; }
    // Of one picture, from the stream's frame rate (1/25 when unknown).
    double frameDuration() const { return m_frameDuration; }
    QString describe() const;

    // Reads one packet and appends what it decodes; at the end of the file the decoders are
    // drained once. False when nothing more will come (then readError tells a read failure).
    bool step(std::deque<DecodedFrame> &pictures, std::deque<DecodedSound> &sound);
    bool atEnd() const { return m_drained; }
    QString readError() const { return m_readError; }
    // Jumps to the key frame before the position; what decodes before it is dropped.
    bool seek(double seconds);
    // Sound made from the next block on is for this playback rate (played faster or slower).
    void setRate(double rate);

private:
    bool openVideo(const Options &options, QString *error);
    bool openSound(QString *error);
    void decodeVideo(const AVPacket *packet, std::deque<DecodedFrame> &pictures);
    void decodeSound(const AVPacket *packet, std::deque<DecodedSound> &sound);
    void takePicture(AVFrame *frame, std::deque<DecodedFrame> &pictures);
    void takeSound(AVFrame *frame, std::deque<DecodedSound> &sound);
    double secondsOf(int64_t pts, const AVStream *stream) const;

    AVFormatContext *m_format = nullptr;
    AVStream *m_video = nullptr;
    AVStream *m_sound = nullptr;
    CodecContextPtr m_videoCodec;
    CodecContextPtr m_soundCodec;
    BufferRefPtr m_hwDevice;
    AVPixelFormat m_hwPixelFormat = AV_PIX_FMT_NONE;
    FramePtr m_frame;
    FramePtr m_transfer;
    PacketPtr m_packet;
    DecodedPictureConverter m_pictures;
    SwrContext *m_resampler = nullptr;
    int m_resamplerRate = 0;          // the input rate the resampler was made for (rate applied)
    int m_resamplerFormat = -1;
    AVChannelLayout m_resamplerLayout{};
    double m_rate = 1.0;
    double m_nextSoundPts = 0.0;
    double m_skipBefore = -1.0; // after a seek: frames ending before it are dropped
    double m_startSeconds = 0.0;
    double m_frameDuration = 0.04;
    qint64 m_durationMs = -1;
    bool m_drained = false;
    QString m_readError;
};

} // namespace kelm::media
