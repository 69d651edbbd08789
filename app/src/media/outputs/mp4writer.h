// One MP4 file (H.264 or HEVC with AAC) written from program pictures and stereo float sound.
// The file is opened, encoded, muxed and finalized on the writer thread of an FFmpeg muxing
// writer; the producer only queues and never waits for the encoder. Times are in 100 ns units.
// Public operations: any thread except the writer's own; callbacks run on the writer thread.
#pragma once

#include "media/outputs/encodeconfig.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

namespace kelm::media {

class SharedPictures;

class MfMp4Writer
{
public:
    struct Config
    {
        QString path;
        quint32 width = 1920; // both even
        quint32 height = 1080;
        quint32 frameRateNum = 60000;
        quint32 frameRateDen = 1001;
        quint32 bitRate = 8000000; // video bits per second
        int audioKbps = 384;       // requested; replaced by the AAC rate in use when the writer opens
        bool hardwareTransforms = true;
        bool fragmented = false; // a fragment per key frame: a crash keeps every finished fragment
        QString profile = QStringLiteral("H264Baseline"); // "HEVCMain", "H264Main", "H264High"
    };

    // The codec and profile number a profile text stands for (case does not matter).
    struct Profile
    {
        bool hevc = false;
        int value = 66; // 1 HEVC Main; 66 Baseline, 77 Main, 100 High
    };
    static Profile profileOf(const QString &profile);
    // The AAC rate used for a requested one: the request within 96 to 576 kbit/s.
    static int aacKbpsFor(int requested);
    // The settings handed to the muxing writer for a file of this Config.
    static EncodeConfig encodeConfig(const Config &config);
    // The muxer flags of a fragmented file.
    static const char *fragmentFlags() { return "frag_keyframe+empty_moov+default_base_moof"; }

    using OpenedCallback = std::function<void(bool ok, const QString &error)>;
    using FinishedCallback = std::function<void(bool ok, const QString &error)>;
    using ErrorCallback = std::function<void(const QString &error)>;

    MfMp4Writer();
    // Finishes a writer still running: what is queued is written and the file finalized.
    ~MfMp4Writer();
    MfMp4Writer(const MfMp4Writer &) = delete;
    MfMp4Writer &operator=(const MfMp4Writer &) = delete;

    // The program's conversions shared with the other outputs; set it before start.
    void setSharedPictures(std::shared_ptr<SharedPictures> pictures);
    void start(const Config &config, OpenedCallback opened);
    // Waits for the open; false with the reason in `error` (when given).
    bool startAndWait(const Config &config, QString *error);
    // Refused after finish and, counted as dropped, while 10 pictures wait. A picture of
    // another size is scaled to the file's size.
    bool pushVideo(const QImage &picture, qint64 time, qint64 duration);
    // Interleaved stereo float at 48 kHz; ignored after finish.
    void pushAudio(const QByteArray &frames, qint64 time);
    void finish(FinishedCallback finished);
    void setErrorCallback(ErrorCallback callback);

    QString encoderName() const;
    QString lastError() const;
    quint64 videoFramesWritten() const;
    quint64 videoFramesDropped() const;
    quint64 audioFramesLost() const;
    int audioKbps() const;
    Config config() const;

    // Whether a hardware H.264 encoder opens on this computer (tried once per process).
    static bool hasHardwareH264Encoder();

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace kelm::media
