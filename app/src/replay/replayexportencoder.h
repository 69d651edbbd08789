// The MP4 encoder a replay export writes through. The replay engine encodes no video itself:
// the program hands the manager a factory backed by its FFmpeg writer. Created, used and
// destroyed on the export thread; the factory is called from that thread too.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace kelm::replay {

struct ExportEncoderSettings
{
    QString path;
    QSize size;              // of every picture and of the file
    int rateNumerator = 60000;
    int rateDenominator = 1001;
    int videoKbps = 10000;   // H.264 High
    bool sound = true;       // AAC, stereo
    int audioKbps = 192;
};

class ExportEncoder
{
public:
    virtual ~ExportEncoder() = default;
    // Blocks until the file is open; false with the writer's text.
    virtual bool open(const ExportEncoderSettings &settings, QString *error) = 0;
    // An RGBA8888 picture of the file's size. False while the writer's queue is full: retry.
    virtual bool writeVideo(const QImage &picture, qint64 frameIndex) = 0;
    // Interleaved stereo float at 48 kHz, starting at sample frame firstFrame of the file.
    virtual void writeAudio(const QByteArray &samples, qint64 firstFrame) = 0;
    // Blocks until what was written is encoded, the trailer is written and the file closed.
    virtual bool finish(QString *error) = 0;
};

class ExportEncoderFactory
{
public:
    virtual ~ExportEncoderFactory() = default;
    // Called when an MP4 export starts, so that the encoder libraries begin to load. GUI thread.
    virtual void prepare() = 0;
    // Null with the reason when no encoder can be made (the libraries failed to load).
    virtual std::unique_ptr<ExportEncoder> create(QString *reason) = 0;
};

} // namespace kelm::replay
