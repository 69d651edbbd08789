// The video half of the muxing writer: picks the first encoder of the chosen family that opens
// on this computer, configures it for live or archive use, and turns each program picture into
// an encoder frame. Writer thread.
#pragma once

#include "media/outputs/encodeconfig.h"
#include "media/ffmpeg/libavhandles.h"
#include "media/ffmpeg/pictureconverter.h"
#include "media/ffmpeg/sharedpictures.h"

#include <QList>
#include <QPair>

namespace kelm::media {

enum class VideoFamily { H264, Hevc, Av1, Mpeg2, ProRes, Mjpeg };

// "HEVC", "AV1", "MPEG-2", "PRORES", "MJPEG" in any case; anything else is H.264.
VideoFamily videoFamilyOf(const QString &videoCodec);

struct VideoCandidate
{
    const char *name;
    AVPixelFormat format; // what the encoder takes from the converter
    bool hardware;
    bool vaapi; // frames go up to the device first
};

// In the order they are tried: hardware encoders (when allowed) before the software one.
QList<VideoCandidate> videoCandidates(const EncodeConfig &config);
// The option dictionary handed to the named encoder when it is opened.
QList<QPair<QByteArray, QByteArray>> videoEncoderOptions(const char *name, const EncodeConfig &config);
// FFmpeg's profile number for an H.264 profile text; libx264 reads constrained baseline as 66.
int h264ProfileNumber(const QString &profile, bool libx264);
// A level text ("4.1") as FFmpeg's number (41); -1 when it is not a finite number.
int levelNumber(const QString &level);
// The lowest H.264 level (FFmpeg's number, 32 for 3.2) whose limits hold a stream of this
// picture size, frame rate, peak bit rate (kbit/s) and rate-control buffer (kbit); High
// profile may use a quarter more bit rate and buffer. 62 when even the highest level is short.
int h264LevelFor(QSize size, double framesPerSecond, qint64 maxKbps, qint64 bufferKbit, bool highProfile);
// The level an H.264 encoder is given: the configured one, raised to what the stream needs
// when it is too low; -1 when none is configured or it is not a number (the encoder picks).
int effectiveH264Level(const EncodeConfig &config);
// FFmpeg's level number as text: 32 gives "3.2", 40 gives "4".
QByteArray h264LevelText(int level);

class VideoEncoder
{
public:
    // Opens the first candidate that works; the error lists every attempt. `label` names it.
    bool open(const EncodeConfig &config, bool globalHeader, QString *label, QString *error);
    // Where the pictures are converted, shared with the other outputs of the same program
    // pictures; without one (or before setUpConversion) the encoder converts on its own.
    void setSharedPictures(std::shared_ptr<SharedPictures> pictures) { m_pictures = std::move(pictures); }
    // The converter from the program's pictures, after the stream exists.
    bool setUpConversion(PictureConverter::Crop crop, QString *error);
    void setStream(AVStream *stream) { m_stream = stream; }
    AVCodecContext *context() const { return m_context.get(); }
    AVStream *stream() const { return m_stream; }
    // One queued picture with its frame index; wrong sizes and repeated or skipped indexes are
    // dropped silently. False once the job failed.
    bool encodePicture(const QImage &picture, qint64 index, EncoderOutput &output);
    void release();

private:
    bool tryCandidate(const VideoCandidate &candidate, bool globalHeader, QString *failure);
    bool setUpDevice(AVCodecContext *context, QString *failure);

    EncodeConfig m_config;
    CodecContextPtr m_context;
    AVPixelFormat m_frameFormat = AV_PIX_FMT_NONE; // what the converter fills
    bool m_vaapi = false;
    BufferRefPtr m_device;
    AVStream *m_stream = nullptr;
    std::shared_ptr<SharedPictures> m_pictures;
    YuvTarget m_target;
    FramePtr m_deviceFrame;
    qint64 m_lastTimestamp = -1;
};

} // namespace kelm::media
