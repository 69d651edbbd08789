/*
 * Keeps up to four outputs connected, each as a loop of a wanted flag, one session and a
 * single-shot timer. start checks the settings, sets the flag and makes the first attempt; the
 * session's opened signal reports the output live, while a failure goes through onFailure to the
 * timer and back into connectOutput. The loop runs until stop or the destructor clears the flag.
 */
#include "media/outputs/srtoutputs.h"

#include <QCoreApplication>

#include "core/engine.h"
#include "media/outputs/encodesession.h"
#include "media/ffmpeg/ffmpegloader.h"
#include "media/ffmpeg/medialog.h"
#include "media/outputs/srtoutput.h"
#include "media/outputs/streamdestination.h"
#include "render/renderengine.h"

namespace kelm::media {

SrtOutputs::SrtOutputs(Engine &engine, RenderEngine &renderEngine, AudioEngine &audioEngine,
                       OutputFrames &outputFrames, QObject *parent)
    : QObject(parent), m_engine(engine), m_renderEngine(renderEngine), m_audioEngine(audioEngine),
      m_outputFrames(outputFrames)
{
    // Each timeout reads the flag again, so a retry that comes due after stop does nothing. n is
    // captured by value because the loop variable is gone by then.
    for (int n = 0; n < kCount; ++n) {
        m_channels[size_t(n)] = std::make_unique<Channel>();
        QTimer &timer = m_channels[size_t(n)]->reconnect;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, [this, n] {
            if (m_channels[size_t(n)]->wanted)
                connectOutput(n);
        });
    }
}

SrtOutputs::~SrtOutputs()
{
    for (int n = 0; n < kCount; ++n) {
        Channel &channel = *m_channels[size_t(n)];
        if (!channel.session)
            continue;
        channel.wanted = false;
        channel.reconnect.stop();
        dropSession(channel);
        m_engine.setSrtOutputState(n, false, QString());
    }
}

bool SrtOutputs::isWanted(int n) const
{
    return n >= 0 && n < kCount && m_channels[size_t(n)]->wanted;
}

// True means that an attempt has begun, not that the peer answered; the outcome comes later
// through the session's signals.
bool SrtOutputs::start(int n, QString *error)
{
    QString ignored;
    QString &why = error ? *error : ignored;
    if (n < 0 || n >= kCount) {
        why = QCoreApplication::translate("kelm::media::SrtOutputs", "출력 번호가 잘못되었습니다");
        return false;
    }
    QString reason;
    if (!libavAvailable(&reason)) {
        why = QCoreApplication::translate("kelm::media::SrtOutputs", "SRT 출력에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1").arg(reason);
        return false;
    }
    const Settings &settings = m_engine.settings();
    const OutputsConfig::NetOutput &entry = settings.outputs.net[size_t(n)];
    QString invalid;
    // Only the refusal text matters here. connectOutput builds the settings again for each
    // attempt, so edits made meanwhile count at the next retry.
    srtOutputEncodeConfig(entry, settings.displayOutputSize, m_renderEngine.fps(), &invalid);
    if (!invalid.isEmpty()) {
        why = invalid;
        return false;
    }
    if (const QString warning = srtExposureWarning(entry); !warning.isEmpty())
        qCWarning(lcMedia).noquote() << QStringLiteral("SRT %1:").arg(n + 1) << warning;
    // Set before the attempt, because onFailure looks at it to decide between a retry and a final
    // stop.
    m_channels[size_t(n)]->wanted = true;
    connectOutput(n);
    return true;
}

void SrtOutputs::connectOutput(int n)
{
    Channel &channel = *m_channels[size_t(n)];
    const Settings &settings = m_engine.settings();
    const OutputsConfig::NetOutput &entry = settings.outputs.net[size_t(n)];
    // A refusal here keeps the defaults (no target): the session fails to open and is retried.
    QString ignored;
    const EncodeConfig config = srtOutputEncodeConfig(entry, settings.displayOutputSize, m_renderEngine.fps(), &ignored);

    if (channel.session) // never two attempts at once
        dropSession(channel);
    auto *session = new EncodeSession(m_renderEngine, m_audioEngine, m_outputFrames, this);
    // Stored before start, because both handlers compare the signalling session with this pointer.
    channel.session = session;
    m_engine.setSrtOutputState(n, true, QCoreApplication::translate("kelm::media::SrtOutputs", "연결 중: %1").arg(displayUrl(config.target)));
    connect(session, &EncodeSession::opened, this, [this, n, session](bool ok, const QString &error) {
        if (ok) {
            if (m_channels[size_t(n)]->session == session)
                m_engine.setSrtOutputState(n, true, QCoreApplication::translate("kelm::media::SrtOutputs", "송출 중"));
            return;
        }
        onFailure(n, session, error);
    });
    connect(session, &EncodeSession::failed, this,
            [this, n, session](const QString &error) { onFailure(n, session, error); });
    session->setAudioRoute(audio::parseAudioRoute(entry.audioChannels, 8));
    session->start(config, n + 1, QUuid());
}

// Both opened(false) and failed end here. The pointer check lets only the first report of the
// current session arm the timer; a repeat or a replaced session is ignored. While a retry is
// pending the engine still sees the output as running.
void SrtOutputs::onFailure(int n, EncodeSession *sender, const QString &error)
{
    Channel &channel = *m_channels[size_t(n)];
    if (!channel.session || channel.session != sender)
        return;
    dropSession(channel);
    const QString text = srtFailureText(m_engine.settings().outputs.net[size_t(n)], error);
    if (channel.wanted) {
        m_engine.setSrtOutputState(n, true, QCoreApplication::translate("kelm::media::SrtOutputs", "%1 (5초 뒤 다시 연결)").arg(text));
        channel.reconnect.start(kReconnectMs);
    } else {
        m_engine.setSrtOutputState(n, false, text);
    }
}

void SrtOutputs::stop(int n)
{
    if (n < 0 || n >= kCount)
        return;
    Channel &channel = *m_channels[size_t(n)];
    channel.wanted = false;
    channel.reconnect.stop();
    if (channel.session)
        dropSession(channel);
    m_engine.setSrtOutputState(n, false, QString());
}

// Needs a channel with a session. The pointer is cleared first, so a signal raised inside stop
// finds no match in onFailure. deleteLater is needed because onFailure runs inside a signal of
// this very session, which must outlive the call.
void SrtOutputs::dropSession(Channel &channel)
{
    EncodeSession *session = channel.session;
    channel.session = nullptr;
    session->stop(false);
    session->deleteLater();
}

} // namespace kelm::media
