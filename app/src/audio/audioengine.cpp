/*
 * Keeps the mixer in step with a steady clock: start launches a worker on its own thread, and
 * mixDueBlocks turns elapsed time into whole blocks. For each block the mixer runs first, the
 * worker then writes the mixes to the devices under the status lock, and the taps receive the same
 * mixes last. Routing changes and start are queued to the worker, so their callers do not wait for
 * devices to open.
 */
#include "audio/audioengine.h"

#include "audio/audioworker.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <algorithm>
#include <chrono>

namespace kelm::media {

namespace {

constexpr qint64 sampleRate = 48000;

qint64 steadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

AudioEngine::AudioEngine(QObject *parent)
    : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("VASK audio"));
    m_inputTapScratch.resize(size_t(audio::blockFrames) * 2);
    m_tapScratch.reserve(size_t(audio::blockFrames) * 2 * audio::mixCount);
}

AudioEngine::~AudioEngine()
{
    if (m_running.load()) {
        AudioWorker *worker = m_worker;
        // The timer and the sinks live on the worker's thread, so they are stopped there. Blocking
        // until that is done ensures no block is being mixed when the thread quits; the worker is
        // then deleted through the finished signal.
        QMetaObject::invokeMethod(
            worker,
            [worker] {
                worker->stopTimer();
                worker->closeOutputs();
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
        m_worker = nullptr;
        m_running.store(false);
        QMutexLocker lock(&m_statusMutex);
        m_status.running = false;
    }
}

void AudioEngine::start(const QString &masterDevice)
{
    if (m_running.load())
        return;
    // Set before the thread starts, because the worker reads this clock as it comes up.
    m_startNs = steadyNowNs();
    m_mixedUntil = 0;
    m_worker = new AudioWorker(*this);
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start(QThread::TimeCriticalPriority);
    m_running.store(true);
    {
        QMutexLocker lock(&m_statusMutex);
        m_status = AudioEngineStatus();
        m_status.running = true;
    }
    AudioWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, masterDevice] { worker->start(masterDevice); }, Qt::QueuedConnection);
}

void AudioEngine::setOutputsDisabled(bool disabled)
{
    m_outputsDisabled.store(disabled);
}

void AudioEngine::setOutputRouting(const audio::OutputRouting &routing)
{
    if (!m_running.load() || !m_worker)
        return;
    AudioWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, routing] { worker->applyRouting(routing); }, Qt::QueuedConnection);
}

qint64 AudioEngine::currentSampleTime() const
{
    const qint64 start = m_startNs.load();
    if (start == 0)
        return 0;
    // 10 ms after start gives 10,000,000 * 48000 / 1e9 = 480 frames.
    return qint64(double(steadyNowNs() - start) * double(sampleRate) / 1e9);
}

AudioEngineStatus AudioEngine::outputStatus() const
{
    QMutexLocker lock(&m_statusMutex);
    AudioEngineStatus copy = m_status;
    copy.framesMixed = m_mixer.framesMixed();
    copy.slowTapCallbacks = m_slowTaps.load();
    return copy;
}

void AudioEngine::mixDueBlocks(qint64 now)
{
    if (now - m_mixedUntil > sampleRate) {
        // More than a second behind: skip the backlog and mix one block now.
        QMutexLocker lock(&m_statusMutex);
        ++m_status.mixingErrors;
        // Leaves exactly one block due, so the loop below runs once.
        m_mixedUntil = now - audio::blockFrames;
    }
    while (m_mixedUntil + audio::blockFrames <= now) {
        m_mixer.mixPass(audio::blockFrames);
        const float *mixes[audio::mixCount];
        for (int mix = 0; mix < audio::mixCount; ++mix)
            mixes[mix] = m_mixer.mixBuffer(mix);
        {
            QMutexLocker lock(&m_statusMutex);
            if (m_worker && m_running.load())
                m_worker->writeOutputs(mixes, audio::blockFrames, m_status);
        }
        // Called after the status lock is released, since the tap and status mutexes are never
        // held together. The time passed is that of the block's first frame.
        runTapPass(mixes, m_mixedUntil);
        m_mixedUntil += audio::blockFrames;
    }
}

} // namespace kelm::media
