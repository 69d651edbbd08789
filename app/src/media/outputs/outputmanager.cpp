/*
 * Sets up the stream channels and their reconnect timers, passes the multi-corder's signals on,
 * and keeps the logs and status of the streams. A one-second timer visits each channel that has a
 * session, moves its writer's log lines into the channel's log and reports new drops. Log lines
 * and state texts pass through scrubLibavLine with the channel's secrets before they are stored or
 * handed to the engine. Status queries combine the engine's state, the channel's own fields and
 * the live writer's counters.
 */
#include "media/outputs/outputmanager.h"

#include "media/ffmpeg/medialog.h"
#include "media/outputs/multicorder.h"
#include "media/outputs/srtoutputs.h"

#include "core/engine.h"
#include "media/ffmpeg/ffmpegloader.h"
#include "media/outputs/libavoutput.h"
#include "media/outputs/streamchannel.h"
#include "media/outputs/streamdestination.h"

#include <QDateTime>

namespace kelm::media {

// The multi-corder is held by a unique_ptr and also has this object as QObject parent. The
// destructor resets the pointer first, which takes it out of the parent's children, so it is
// deleted once.
OutputManager::OutputManager(Engine &engine, RenderEngine &renderEngine, AudioEngine &audioEngine,
                             OutputFrames &outputFrames, QObject *parent)
    : QObject(parent), m_engine(engine), m_renderEngine(renderEngine), m_audioEngine(audioEngine),
      m_outputFrames(outputFrames),
      m_srt(std::make_unique<SrtOutputs>(engine, renderEngine, audioEngine, outputFrames, this)),
      m_multiCorder(std::make_unique<MultiCorder>(engine, renderEngine, audioEngine, outputFrames, this)),
      m_external(ExternalOutputs::hooksFor(outputFrames, audioEngine)), m_caFile(systemCaFile())
{
    for (size_t i = 0; i < m_streams.size(); ++i) {
        m_streams[i] = std::make_unique<StreamChannel>();
        QTimer &timer = m_streams[i]->reconnectTimer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5 % early
        const int n = int(i);
        connect(&timer, &QTimer::timeout, this, [this, n] {
            // The stream may no longer be wanted when the timer fires; then no new connection is
            // made.
            if (m_streams[size_t(n)]->wanted)
                connectStream(n);
        });
    }
    connect(m_multiCorder.get(), &MultiCorder::message, this, &OutputManager::message);
    connect(m_multiCorder.get(), &MultiCorder::multiCorderChanged, this, &OutputManager::multiCorderChanged);
    m_statusTimer.setInterval(1000);
    connect(&m_statusTimer, &QTimer::timeout, this, &OutputManager::onStatusTick);
    m_statusTimer.start();
}

OutputManager::~OutputManager()
{
    // A channel waiting to reconnect has no session and is skipped here; its timer goes away with
    // the channel.
    for (size_t i = 0; i < m_streams.size(); ++i) {
        if (m_streams[i]->session)
            stopStreaming(int(i));
    }
    m_srt.reset();
    m_multiCorder.reset(); // finishes its files while the output frames still exist
    stopExternal();
}

void OutputManager::appendStreamLog(int n, const QString &text)
{
    StreamChannel &channel = *m_streams[size_t(n)];
    // The text is scrubbed once, ahead of both the memory list and the file; anything else that
    // gets the line should take this scrubbed form.
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                         + QStringLiteral(", ") + scrubLibavLine(text, channel.secrets);
    channel.logLines.push_back(line);
    // Only the list in memory is capped: with 300 lines held, the next one pushes out the oldest.
    // The file keeps them all.
    while (channel.logLines.size() > size_t(streamLogLineLimit))
        channel.logLines.pop_front();
    if (channel.logFile.isOpen()) {
        channel.logFile.write(line.toUtf8() + '\n');
        // Flushed line by line, so that the last lines before a crash are in the file.
        channel.logFile.flush();
    }
}

void OutputManager::appendWriterLog(int n)
{
    EncodeSession *session = m_streams[size_t(n)]->session;
    if (!session)
        return;
    const QStringList lines = session->writer().takeLog();
    for (const QString &line : lines)
        appendStreamLog(n, QStringLiteral("ffmpeg: ") + line);
}

void OutputManager::reportStream(int n, int state, const QString &text)
{
    m_engine.setStreamState(n, state, scrubLibavLine(text, m_streams[size_t(n)]->secrets));
}

void OutputManager::onStatusTick()
{
    for (size_t i = 0; i < m_streams.size(); ++i) {
        // reportStreamDrops uses the session without a test of its own, so this check must stay in
        // front of it.
        if (m_streams[i]->session) {
            appendWriterLog(int(i));
            reportStreamDrops(int(i));
        }
    }
}

void OutputManager::reportStreamDrops(int n)
{
    StreamChannel &channel = *m_streams[size_t(n)];
    const LibavOutput::Stats stats = channel.session->writer().stats();
    // The writer's counters are running totals, and the marks hold the totals of the last tick: 12
    // and then 15 dropped frames report 3. The session pointer is only compared, to notice a new
    // writer.
    if (channel.dropSession != channel.session.data()) { // a new connection counts from zero
        channel.dropSession = channel.session.data();
        channel.framesDroppedMark = channel.soundDroppedMark = 0;
    }
    const qint64 frames = stats.framesDropped - channel.framesDroppedMark;
    const qint64 sound = stats.audioFramesDropped - channel.soundDroppedMark;
    channel.framesDroppedMark = stats.framesDropped;
    channel.soundDroppedMark = stats.audioFramesDropped;
    if (frames <= 0 && sound <= 0)
        return;
    // One of the two differences can be zero or less while the other is positive; it is then shown
    // as 0.
    const QString line = QStringLiteral("Dropped: %1 frames in the last second (encoder queue), %2 sound frames")
                             .arg(std::max<qint64>(frames, 0))
                             .arg(std::max<qint64>(sound, 0));
    appendStreamLog(n, line);
    qCWarning(lcMedia, "Stream %d (%s): %s", n + 1, qUtf8Printable(channel.displayUrl), qUtf8Printable(line));
}

StreamStatus OutputManager::streamInfo(int n) const
{
    StreamStatus status;
    // An n out of range gets the default status: stopped, with no reconnect pending.
    if (n < 0 || n >= int(m_streams.size()))
        return status;
    const StreamChannel &channel = *m_streams[size_t(n)];
    const StreamChannelState &state = m_engine.state().streams[size_t(n)];
    status.state = state.state;
    status.statusText = state.text;
    status.destination = channel.destination;
    status.displayUrl = channel.displayUrl;
    status.retries = channel.retries;
    // An overdue timer counts as 0 ms left, because -1 means that no reconnect is pending.
    if (channel.reconnectTimer.isActive())
        status.reconnectInMs = std::max(0, channel.reconnectTimer.remainingTime());
    status.logFilePath = channel.logFile.fileName();
    // Connecting, live and reconnecting have a running time; stopped and failed keep 0.
    if (state.state >= 1 && state.state <= 3)
        status.elapsedMs = m_engine.streamElapsedSeconds(n) * 1000;
    // Without a session, as between two connection attempts, the writer's figures stay at zero;
    // the retry count comes from the channel and outlives the session.
    if (channel.session) {
        const LibavOutput::Stats stats = channel.session->writer().stats();
        status.encoder = stats.encoder;
        status.kbps = stats.kbps;
        status.videoPackets = stats.videoPackets;
        status.framesDropped = stats.framesDropped;
        status.bytesWritten = stats.bytesWritten;
        status.queuedFrames = stats.queuedFrames;
    }
    return status;
}

QStringList OutputManager::streamLogLines(int n) const
{
    QStringList lines;
    if (n < 0 || n >= int(m_streams.size()))
        return lines;
    for (const QString &line : m_streams[size_t(n)]->logLines)
        lines << line;
    return lines;
}

} // namespace kelm::media
