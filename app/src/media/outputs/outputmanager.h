// Runs every output of the production that is encoded through FFmpeg or handed to another
// program: the five stream channels, the SRT outputs, the FFmpeg recordings, the multi-corder and
// the external outputs. The user interface and the function API drive it through OutputControl;
// it reports each output's state to the engine, user-facing failures through `message`, keeps a
// log file per stream start and answers status queries.
// GUI thread only: the operations, the timers and the sessions' signals all run there.
#pragma once

#include "core/controlinterfaces.h"
#include "media/outputs/externaloutputs.h"
#include "media/outputs/multicorder.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <memory>

namespace kelm {
class Engine;
class OutputFrames;
class RenderEngine;
}

namespace kelm::media {

class AudioEngine;
class EncodeSession;
class SrtOutputs;

struct StreamStatus
{
    int state = 0; // 0 stopped, 1 connecting, 2 live, 3 reconnecting, 4 failed
    QString destination;
    QString displayUrl;
    QString encoder;
    double kbps = 0;
    qint64 videoPackets = 0;
    qint64 framesDropped = 0;
    qint64 bytesWritten = 0;
    qint64 elapsedMs = 0;
    int queuedFrames = 0;
    int retries = 0;
    qint64 reconnectInMs = -1; // -1: no reconnect pending
    QString statusText;
    QString logFilePath;
};

class OutputManager : public QObject, public OutputControl
{
    Q_OBJECT

public:
    static constexpr int reconnectDelayMs = 5000;
    static constexpr int streamLogLineLimit = 300;

    OutputManager(Engine &engine, RenderEngine &renderEngine, AudioEngine &audioEngine, OutputFrames &outputFrames,
                  QObject *parent = nullptr);
    // Stops every stream (no trailer), then the other outputs as their own parts say.
    ~OutputManager() override;

    bool startStreaming(int n, QString *error) override;
    void stopStreaming(int n) override;
    bool startMultiCorder(QString *error) override;
    void stopMultiCorder() override;
    bool startSrtOutput(int n, QString *error) override;
    void stopSrtOutput(int n) override;
    bool startExternal(QString *error) override;
    void stopExternal() override;

    StreamStatus streamInfo(int n) const;
    QList<MultiCorderRow> multiCorderStatus() const;
    // The latest lines of stream n's log, oldest first; empty for n outside 0..4.
    QStringList streamLogLines(int n) const;

    // The certificates TLS destinations (RTMPS) are verified against; the system bundle unless
    // set. Read at every connection attempt.
    void setCaFile(const QString &path) { m_caFile = path; }
    const QString &caFile() const { return m_caFile; }

Q_SIGNALS:
    void message(const QString &text);
    void multiCorderChanged();

private:
    struct StreamChannel;

    void connectStream(int n);
    void onStreamOpened(int n, bool ok, const QString &error);
    void onStreamFailure(int n, const QString &error, bool reconnect);
    // Takes the session out of the channel, keeps its writer's last log lines and ends it
    // without a trailer; it is deleted later.
    void dropStreamSession(int n, bool logStatistics);
    void appendStreamLog(int n, const QString &text);
    // Frames and sound the stream's writer dropped since the last second, in its log and ours.
    void reportStreamDrops(int n);
    void appendWriterLog(int n);
    void reportStream(int n, int state, const QString &text);
    void onStatusTick();

    Engine &m_engine;
    RenderEngine &m_renderEngine;
    AudioEngine &m_audioEngine;
    OutputFrames &m_outputFrames;
    std::array<std::unique_ptr<StreamChannel>, 5> m_streams;
    std::unique_ptr<SrtOutputs> m_srt;
    std::unique_ptr<MultiCorder> m_multiCorder;
    ExternalOutputs m_external;
    QString m_caFile;
    QTimer m_statusTimer;
};

} // namespace kelm::media
