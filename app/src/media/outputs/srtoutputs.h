// The four SRT outputs: SRT output n sends program output n + 1 through its own encode session
// and is retried every 5 s while wanted. The output manager owns one and forwards
// startSrtOutput and stopSrtOutput to it; the outcome reaches the engine as a running flag
// with a text. GUI thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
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

class SrtOutputs : public QObject
{
    Q_OBJECT

public:
    static constexpr int kCount = 4;
    static constexpr int kReconnectMs = 5000;

    SrtOutputs(Engine &engine, RenderEngine &renderEngine, AudioEngine &audioEngine, OutputFrames &outputFrames,
               QObject *parent = nullptr);
    // Every output with a session ends without a trailer and is reported not running.
    ~SrtOutputs() override;

    // n 0..3. False with `error` filled when it refuses (number, FFmpeg, settings).
    bool start(int n, QString *error);
    void stop(int n);
    bool isWanted(int n) const;

private:
    struct Channel
    {
        QPointer<EncodeSession> session;
        bool wanted = false;
        QTimer reconnect;
    };

    void connectOutput(int n);
    void onFailure(int n, EncodeSession *sender, const QString &error);
    void dropSession(Channel &channel);

    Engine &m_engine;
    RenderEngine &m_renderEngine;
    AudioEngine &m_audioEngine;
    OutputFrames &m_outputFrames;
    std::array<std::unique_ptr<Channel>, kCount> m_channels;
};

} // namespace kelm::media
