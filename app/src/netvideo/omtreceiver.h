// Receives one OMT source: finds where it is (a registered device, an omt:// address or a source
// name found by discovery), connects over TCP (one connection for video and metadata, one for
// sound), decodes pictures and expands sound on its worker thread "OMT receiver", hands both to
// the owner's handlers there, reconnects by itself and exchanges tally and quality wishes.
// start, stop and the setters: the owner's thread; signals come from the worker thread.
#pragma once

#include "netvideo/omtwire.h"
#include "netvideo/vmxcodec.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <atomic>
#include <functional>

class QThread;

namespace kelm::omt {

class ReceiverNet;

struct ReceiverOptions
{
    QString address;   // omt://host:port or a discovered source name
    QString deviceKey; // a device the call service registered; tried before the address
    bool wantVideo = true;
    bool wantAudio = true;
    bool lowBandwidth = false; // the sender's reduced preview picture
    int quality = 0;           // 0, 1, 50 or 100
    int retryMs = 1000;        // at least 100
    int connectTimeoutMs = 2000; // per candidate host, at least 200
};

struct ReceiverStats
{
    quint64 videoFrames = 0;
    quint64 audioFrames = 0;
    quint64 supersededVideoFrames = 0;
    quint64 undecodableVideoFrames = 0;
    quint64 bytesReceived = 0;
    quint64 connects = 0;
    double decodeMs = 0; // of the last decoded picture
    // Of the last decoded picture.
    int width = 0;
    int height = 0;
    int frameRateN = 0;
    int frameRateD = 1;
    bool hasAlpha = false;
};

class OmtReceiver : public QObject
{
    Q_OBJECT

public:
    using VideoHandler = std::function<void(const QImage &, const VideoHeader &, qint64 timestamp)>;
    // Planes back to back, samplesPerChannel floats each.
    using AudioHandler =
        std::function<void(const float *planes, int channels, int samplesPerChannel, int sampleRate, qint64 timestamp)>;

    explicit OmtReceiver(QObject *parent = nullptr);
    ~OmtReceiver() override;

    // Before start: the worker reads them without a lock.
    void setVideoHandler(VideoHandler handler) { m_videoHandler = std::move(handler); }
    void setAudioHandler(AudioHandler handler) { m_audioHandler = std::move(handler); }

    void start(const ReceiverOptions &options);
    // Blocks until the worker has closed its connections; never from the worker thread.
    void stop();

    // Passed to the running worker by queued calls; sent at the next connection when not connected.
    void setLowBandwidth(bool on);
    void setQuality(int quality);
    void setTally(int packed); // program x 256 + preview

    // "host:port" of the connected sender; empty before the first connection.
    QString senderText() const;
    ReceiverStats statistics() const;
    // What the sender said of itself and its last tally; empty and off after each start.
    SenderInfo senderInfo() const;
    Tally senderTally() const;
    bool isConnected() const { return m_connected.load(); }
    // Whether pictures can be decoded: checked on the worker before its first connection, so it
    // is settled by the time connectedChanged(true) arrives; ready when video is not wanted.
    CodecStatus videoCodec() const;

Q_SIGNALS:
    void connectedChanged(bool connected);
    void statusChanged(const QString &status);
    // Only when a lamp changed.
    void senderTallyChanged(bool preview, bool program);
    // For every OMTInfo message, changed or not.
    void senderInfoChanged();

private:
    friend class ReceiverNet;
    bool usesDiscovery() const;

    QThread *m_thread = nullptr;
    ReceiverNet *m_worker = nullptr;
    ReceiverOptions m_options;
    int m_tally = 0;
    VideoHandler m_videoHandler;
    AudioHandler m_audioHandler;
    std::atomic<bool> m_connected{false};
    mutable QMutex m_mutex;
    QString m_connectionAddress;
    ReceiverStats m_stats;
    SenderInfo m_senderInfo;
    int m_senderTally = 0; // packed
    CodecStatus m_codec{true, {}, {}, {}};
};

} // namespace kelm::omt
