#include "media/outputs/encodesession.h"

#include "audio/audioengine.h"
#include "media/outputs/libavoutput.h"
#include "media/ffmpeg/sharedpictures.h"
#include "render/cpuframe.h"
#include "render/outputframes.h"
#include "render/renderengine.h"

#include <QDateTime>
#include <QMetaObject>

namespace kelm::media {

// Shared between the session and its registered frame sink: the sink runs under the lock and only
// while the gate is open, so closing the gate waits for a running delivery and makes every later
// one (a copy of the sink still held by the deliverer) return at once.
struct EncodeSession::SinkGate
{
    std::mutex lock;
    bool open = true;
};

EncodeSession::EncodeSession(RenderEngine &renderEngine, AudioEngine &audioEngine, OutputFrames &outputFrames,
                             QObject *parent)
    : QObject(parent), m_renderEngine(renderEngine), m_audioEngine(audioEngine), m_outputFrames(outputFrames),
      m_writer(std::make_unique<LibavOutput>()), m_route(audio::parseAudioRoute(QStringLiteral("Master"), 16))
{
    m_writer->setSharedPictures(sharedPicturesOf(renderEngine));
}

EncodeSession::~EncodeSession()
{
    m_stopping.store(true);
    removeSinkAndTap();
    m_writer.reset(); // waits for a requested finish, else cancels
}

void EncodeSession::setAudioRoute(const audio::AudioRoute &route)
{
    m_route = route;
}

void EncodeSession::start(const EncodeConfig &settings, int outputNumber, const QUuid &inputKey)
{
    if (m_started.exchange(true) || m_stopping.load())
        return;
    m_settings = settings;
    if (m_route.isEmpty())
        m_settings.audioEnabled = false;
    if (m_settings.audioEnabled)
        m_settings.audioChannels = m_route.input.isNull() ? 2 * int(m_route.buses.size()) : 2;
    m_outputNumber = outputNumber;
    m_inputKey = inputKey;
    m_startTimeMs = QDateTime::currentMSecsSinceEpoch();

    // The writer's callbacks run on its thread and are posted here. Posting to this object is
    // safe until the writer is gone: the destructor joins the writer thread before the QObject
    // part dies, and that discards what was posted and not yet run.
    m_writer->setErrorCallback([this](const QString &error) {
        QMetaObject::invokeMethod(this, [this, error] { onError(error); }, Qt::QueuedConnection);
    });
    m_writer->start(m_settings, [this](bool ok, const QString &error) {
        QMetaObject::invokeMethod(this, [this, ok, error] { onOpened(ok, error); }, Qt::QueuedConnection);
    });
}

void EncodeSession::onOpened(bool ok, const QString &error)
{
    if (m_stopping.load())
        return;
    if (!ok) {
        Q_EMIT opened(false, error);
        return;
    }
    m_clock.reset(m_renderEngine.clockNs(), m_audioEngine.currentSampleTime(), m_renderEngine.fps(),
                  m_route.delayMs);
    m_opened.store(true);

    m_gate = std::make_shared<SinkGate>();
    auto sink = [this, gate = m_gate](const CpuFrame &frame) {
        std::lock_guard lock(gate->lock);
        if (gate->open)
            takeFrame(frame);
    };
    m_sinkId = m_inputKey.isNull() ? m_outputFrames.addProgramSink(m_outputNumber, std::move(sink))
                                   : m_outputFrames.addInputSink(m_inputKey, std::move(sink));
    if (m_settings.audioEnabled) {
        m_tapId = addRouteTap(m_audioEngine, m_route,
                              [writer = m_writer.get()](const float *samples, int channels, int frames,
                                                        qint64 sampleTime) {
                                  // Audio thread: into the writer's ring, counted when it is full.
                                  writer->pushSoundBlock(samples, channels, frames, sampleTime);
                              });
    }
    Q_EMIT opened(true, QString());
}

void EncodeSession::takeFrame(const CpuFrame &frame)
{
    if (!m_opened.load() || m_stopping.load())
        return;
    const qint64 index = m_clock.indexFor(frame.timeNs);
    if (index < 0)
        return;
    m_writer->setSoundBase(m_clock.soundBase());
    m_writer->pushVideo(frame.image, index); // a refusal is counted by the writer
}

void EncodeSession::removeSinkAndTap()
{
    if (m_sinkId != 0) {
        m_outputFrames.removeProgramSink(m_sinkId);
        m_sinkId = 0;
    }
    if (m_gate) {
        std::lock_guard lock(m_gate->lock); // waits for a delivery in progress
        m_gate->open = false;
    }
    if (m_tapId != 0) {
        m_audioEngine.removeRouteTap(m_tapId); // the tap never runs after this returns
        m_tapId = 0;
    }
}

void EncodeSession::onError(const QString &error)
{
    if (m_stopping.load())
        return;
    removeSinkAndTap();
    Q_EMIT failed(error);
}

void EncodeSession::stop(bool finish)
{
    if (m_stopping.exchange(true))
        return;
    const bool wasOpened = m_opened.load();
    removeSinkAndTap();
    if (finish && wasOpened) {
        m_writer->finish([this](bool ok, const QString &error) {
            QMetaObject::invokeMethod(this, [this, ok, error] { Q_EMIT finished(ok, error); }, Qt::QueuedConnection);
        });
        return;
    }
    m_writer->cancel(); // waits for the writer thread
    const QString error = m_writer->stats().lastError;
    Q_EMIT finished(error.isEmpty(), error);
}

qint64 EncodeSession::elapsedMs() const
{
    if (!m_opened.load())
        return 0;
    return QDateTime::currentMSecsSinceEpoch() - m_startTimeMs;
}

} // namespace kelm::media
