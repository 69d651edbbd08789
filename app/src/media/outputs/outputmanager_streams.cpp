// The stream channels: start, one connection attempt, failure with a reconnect every
// reconnectDelayMs while the stream is wanted, and stop.
#include "media/outputs/outputmanager.h"

#include "audio/audioroute.h"
#include "core/engine.h"
#include "core/version.h"
#include "media/ffmpeg/ffmpegloader.h"
#include "media/outputs/libavoutput.h"
#include "media/outputs/streamchannel.h"
#include "media/outputs/streamdestination.h"
#include "render/renderengine.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

namespace kelm::media {
namespace {

// Streams count from 0 here, so 0 to 4 pass; log names and messages show n + 1. The check comes
// before n is used as an index into m_streams.
bool validStream(int n)
{
    return n >= 0 && n < 5;
}

} // namespace

// Everything that can refuse a start is checked before the channel is touched, so a refusal leaves
// a running stream alone. True means that a first attempt was begun, not that it connected: the
// outcome arrives later through onStreamOpened or onStreamFailure.
bool OutputManager::startStreaming(int n, QString *error)
{
    if (!validStream(n)) {
        *error = QCoreApplication::translate("kelm::media::OutputManager", "스트림 번호가 잘못되었습니다");
        return false;
    }
    QString reason;
    if (!libavAvailable(&reason)) {
        *error = QCoreApplication::translate("kelm::media::OutputManager", "송출에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1").arg(reason);
        return false;
    }
    const Settings &settings = m_engine.settings();
    // Built here only to find errors, which come back as a non-empty second. connectStream builds
    // its own from the settings in force at that moment.
    const auto built = streamEncodeConfig(settings.outputs, n, settings.displayOutputSize, m_renderEngine.fps(), m_caFile);
    if (!built.second.isEmpty()) {
        *error = built.second;
        return false;
    }

    StreamChannel &channel = *m_streams[size_t(n)];
    // A stream started again while connecting or live ends its running connection first, so
    // two writers never send to one destination.
    channel.reconnectTimer.stop();
    dropStreamSession(n, false);
    // Set before connectStream, because a failure is followed by a retry only while wanted is
    // true.
    channel.wanted = true;
    channel.retries = 0;
    channel.logLines.clear();

    const QString folder = streamLogFolder();
    QDir().mkpath(folder);
    // QFile must be closed before it gets a new name. With n = 0 the new name begins with "stream1
    // - ", followed by the local time to the second.
    channel.logFile.close();
    channel.logFile.setFileName(folder + QLatin1Char('/')
                                + QStringLiteral("stream%1 - %2.log")
                                      .arg(n + 1)
                                      .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"))));
    // A log that cannot be opened gives a warning only; the stream starts all the same.
    if (!channel.logFile.open(QIODevice::WriteOnly | QIODevice::Text))
        qWarning("VASK: stream log cannot be written: %s", QFile::encodeName(channel.logFile.fileName()).constData());
    appendStreamLog(n, QStringLiteral("%1 %2, %3")
                           .arg(QCoreApplication::applicationName(), appVersionString(), libavVersionText()));
    connectStream(n);
    return true;
}

// Makes one attempt with freshly read settings, so a changed key or quality takes effect on the
// next attempt. The retry count tells a first attempt from a repeated one.
void OutputManager::connectStream(int n)
{
    StreamChannel &channel = *m_streams[size_t(n)];
    const OutputsConfig &outputs = m_engine.settings().outputs;
    const OutputsConfig::StreamSlot &slot = outputs.streaming.streamSlots[size_t(n)];
    // Collected before the first step that can fail, since onStreamFailure hands them to
    // scrubLibavLine for its message.
    channel.secrets = QStringList{slot.key.trimmed(), slot.password};
    const auto built = streamEncodeConfig(outputs, n, m_engine.settings().displayOutputSize, m_renderEngine.fps(),
                                          m_caFile);
    if (!built.second.isEmpty()) {
        // A configuration that cannot be built would fail again in the same way, so no reconnect
        // is asked for and the stream ends in state 4.
        onStreamFailure(n, built.second, false);
        return;
    }
    const EncodeConfig &settings = built.first;
    const OutputsConfig::StreamQuality &quality = outputs.streamQuality(n);
    channel.destination = slot.destination;
    channel.displayUrl = displayUrl(settings.target);
    appendStreamLog(n, QStringLiteral("Connecting %1 (%2, %3x%4 %5 kbps, audio %6 kbps, source Output %7)")
                           .arg(channel.displayUrl, quality.name)
                           .arg(settings.outputSize.width())
                           .arg(settings.outputSize.height())
                           .arg(settings.videoBitrateKbps)
                           .arg(settings.audioBitrateKbps)
                           .arg(quality.source));
    // A first attempt is reported as state 1 without text. A retry stays in state 3 and repeats
    // the last error, so the reason remains readable while it connects.
    if (channel.retries <= 0)
        reportStream(n, 1, QString());
    else
        reportStream(n, 3, channel.lastError);

    dropStreamSession(n, false); // never two attempts at once
    auto *session = new EncodeSession(m_renderEngine, m_audioEngine, m_outputFrames, this);
    channel.session = session;
    const QPointer<EncodeSession> attempt(session);
    // A dropped session lives on until deleteLater takes effect and may still signal. The QPointer
    // turns null when the session is deleted, and the comparison ignores one that the channel no
    // longer holds.
    connect(session, &EncodeSession::opened, this, [this, n, attempt](bool ok, const QString &error) {
        if (attempt && m_streams[size_t(n)]->session == attempt)
            onStreamOpened(n, ok, error);
    });
    connect(session, &EncodeSession::failed, this, [this, n, attempt](const QString &error) {
        if (attempt && m_streams[size_t(n)]->session == attempt)
            onStreamFailure(n, error, true);
    });
    session->setAudioRoute(audio::parseAudioRoute(quality.audioChannels, 8));
    // Started only after both signals are connected, so an early result is not missed. The source
    // is held to 1 to 4: a setting of 0 uses Output 1, a setting of 7 uses Output 4.
    session->start(settings, std::clamp(quality.source, 1, 4), QUuid());
}

// A failed opening takes the same retry path as a connection lost later. Success is reported as
// state 2.
void OutputManager::onStreamOpened(int n, bool ok, const QString &error)
{
    if (!ok) {
        onStreamFailure(n, error, true);
        return;
    }
    StreamChannel &channel = *m_streams[size_t(n)];
    appendStreamLog(n, QStringLiteral("Connected, encoder %1").arg(channel.session->writer().stats().encoder));
    reportStream(n, 2, QString());
}

// Does nothing without a session, so callers need not check first. The writer's log and statistics
// are read while the channel still holds the session.
void OutputManager::dropStreamSession(int n, bool logStatistics)
{
    StreamChannel &channel = *m_streams[size_t(n)];
    EncodeSession *session = channel.session;
    if (!session)
        return;
    appendWriterLog(n);
    if (logStatistics) {
        const LibavOutput::Stats stats = session->writer().stats();
        appendStreamLog(n, QStringLiteral("Stopped: %1 frames, %2 dropped, %3 bytes")
                               .arg(stats.videoPackets)
                               .arg(stats.framesDropped)
                               .arg(stats.bytesWritten));
    }
    // Cleared before stop(), so that a signal sent while stopping no longer matches the channel's
    // session and is not taken for a failure. Deletion is deferred because this can run inside a
    // handler of that session's own signal.
    channel.session.clear();
    session->stop(false);
    session->deleteLater();
}

// Ends the failed session first, then either schedules another attempt or gives up. The first
// failure raises retries from 0 to 1, which makes the next connectStream report state 3 with the
// error stored here.
void OutputManager::onStreamFailure(int n, const QString &error, bool reconnect)
{
    StreamChannel &channel = *m_streams[size_t(n)];
    dropStreamSession(n, false);
    channel.lastError = error;
    appendStreamLog(n, QStringLiteral("Error: %1").arg(error));
    if (reconnect && channel.wanted) {
        ++channel.retries;
        // Scheduled before it is reported: whoever reads the stream on that report sees the next
        // attempt, and a stop made right then cancels it.
        channel.reconnectTimer.start(reconnectDelayMs);
        reportStream(n, 3, QCoreApplication::translate("kelm::media::OutputManager", "%1 (5초 뒤 다시 연결)").arg(error));
        return;
    }
    channel.wanted = false;
    reportStream(n, 4, error);
    Q_EMIT message(scrubLibavLine(QCoreApplication::translate("kelm::media::OutputManager", "송출 %1 오류: %2").arg(n + 1).arg(error), channel.secrets));
}

// Clearing wanted and stopping the timer first rules out a new attempt from a pending reconnect.
// The log is closed after the session is dropped, because dropping it writes the last lines and
// the totals. State 0 is reported at the end.
void OutputManager::stopStreaming(int n)
{
    if (!validStream(n))
        return;
    StreamChannel &channel = *m_streams[size_t(n)];
    channel.wanted = false;
    channel.reconnectTimer.stop();
    dropStreamSession(n, true);
    channel.logFile.close();
    reportStream(n, 0, QString());
}

} // namespace kelm::media
