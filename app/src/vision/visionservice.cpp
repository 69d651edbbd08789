/*
 * Analyses pictures of several inputs on one low-priority worker thread. submitFramesAt() finds
 * the inputs that are due, fetches their pictures and leaves them in the inputs' slots;
 * Worker::run() takes one at a time, analyses and tracks it without holding the mutex, stores the
 * result in the slot and emits resultReady(). Shared is the meeting point of both sides and is
 * guarded by its mutex, while the analyser and the trackers belong to the worker alone. The GPU
 * preference and the analyser factory have to be set before the first picture is taken up, since
 * the analyser is made then and kept.
 */
#include "vision/visionservice.h"

#include "vision/analyzer.h"
#include "vision/visionlog.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>
#include <algorithm>
#include <time.h>

namespace kelm::vision {
namespace {

VisionService *g_service = nullptr; // GUI thread writes it at start and end only

// A picture whose serial hasn't changed is submitted again only after this long.
constexpr qint64 kUnchangedResubmitMs = 1000;
constexpr unsigned long kIdleWaitMs = 250;

} // namespace

// Milliseconds since the first call in this process, the same for all threads. The values are good
// for differences, not as a time of day.
qint64 monotonicMs()
{
    static const QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer.elapsed();
}

// Counts the calling thread only, so two readings can be subtracted only if the same thread took
// both. Work done on other threads isn't included.
double threadCpuMs()
{
    timespec spent{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent) != 0)
        return 0.0;
    return double(spent.tv_sec) * 1000.0 + double(spent.tv_nsec) / 1e6;
}

struct VisionService::Shared
{
    QMutex mutex;
    QWaitCondition wake;
    bool stop = false;
    bool preferGpu = true;
    int runtime = Idle;
    QString backend;
    QString error;
    QString detail;
    QHash<QUuid, InputSlot> inputs;
    // Source of the slots' generation numbers, by which the worker notices that a key was removed,
    // or removed and added again, during its analysis.
    qint64 lastGeneration = 0;
    qint64 windowStartMs = 0;
    double windowBusyMs = 0.0;
    double windowCpuMs = 0.0;
    int windowAnalyses = 0;
    double busyPercent = 0.0;
    double cpuPercent = 0.0;
    double msPerFrame = 0.0;
    AnalyzerFactory factory;
};

class VisionService::Worker : public QThread
{
public:
    Worker(std::shared_ptr<Shared> shared, VisionService *service) : m_shared(std::move(shared)), m_service(service)
    {
        setObjectName(QStringLiteral("VASK vision"));
    }

protected:
    void run() override;

private:
    void postStateChanged();
    void makeAnalyzer(QMutexLocker<QMutex> &lock);
    void recordStatistics(qint64 start, qint64 finish, double cpuStart, double cpuEnd);

    std::shared_ptr<Shared> m_shared;
    QPointer<VisionService> m_service;
    std::unique_ptr<Analyzer> m_analyzer;
    QHash<QUuid, Tracker> m_trackers;
    QHash<QUuid, qint64> m_lastTrackedMs;
};

void VisionService::Worker::postStateChanged()
{
    // QPointer's check and the queued call both happen here; the call itself runs on the service's thread.
    if (VisionService *service = m_service.data())
        QMetaObject::invokeMethod(service, &VisionService::stateChanged, Qt::QueuedConnection);
}

// Enters and returns with the lock held but releases it in between, so iterators into the inputs
// may no longer hold afterwards; run() starts its loop again for that reason.
void VisionService::Worker::makeAnalyzer(QMutexLocker<QMutex> &lock)
{
    Shared &shared = *m_shared;
    shared.runtime = Starting;
    // Copied while locked, because making the analyser runs without the mutex and the setters may
    // change both meanwhile.
    const bool preferGpu = shared.preferGpu;
    const AnalyzerFactory factory = shared.factory;
    lock.unlock();
    postStateChanged();
    QString error;
    m_analyzer = factory ? factory(preferGpu, &error) : vision::makeAnalyzer(preferGpu, &error);
    lock.relock();
    if (m_analyzer) {
        shared.runtime = Ready;
        shared.backend = m_analyzer->backend();
        shared.detail = m_analyzer->description();
        shared.error.clear();
        const QString detail = shared.detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(shared.detail);
        qCInfo(lcVision, "AI vision ready: %s%s", qUtf8Printable(shared.backend), qUtf8Printable(detail));
    } else {
        // Final for this worker: run() makes no second attempt once the state is Unavailable.
        shared.runtime = Unavailable;
        shared.error = error.isEmpty() ? QStringLiteral("no analyzer") : error;
        qCWarning(lcVision, "AI vision unavailable: %s", qUtf8Printable(shared.error));
    }
    lock.unlock();
    postStateChanged();
    lock.relock();
}

// Needs the mutex held. Ten analyses of 30 ms within 1000 ms give 30% busy and 30 ms per frame;
// 200 ms of CPU time on 8 cores give 20 / 8 = 2.5%. Figures change only when an analysis ends, so
// they stand still while the worker idles, and the idle time then counts in the next window.
void VisionService::Worker::recordStatistics(qint64 start, qint64 finish, double cpuStart, double cpuEnd)
{
    Shared &shared = *m_shared;
    if (shared.windowStartMs == 0)
        shared.windowStartMs = start;
    shared.windowBusyMs += double(finish - start);
    shared.windowCpuMs += cpuEnd - cpuStart;
    shared.windowAnalyses += 1;
    const qint64 elapsed = finish - shared.windowStartMs;
    if (elapsed >= 1000) {
        shared.busyPercent = shared.windowBusyMs * 100.0 / double(elapsed);
        shared.cpuPercent = shared.windowCpuMs * 100.0 / double(elapsed) / std::max(1, QThread::idealThreadCount());
        shared.msPerFrame = shared.windowAnalyses > 0 ? shared.windowBusyMs / shared.windowAnalyses : 0.0;
        shared.windowStartMs = finish;
        shared.windowBusyMs = 0.0;
        shared.windowCpuMs = 0.0;
        shared.windowAnalyses = 0;
    }
}

void VisionService::Worker::run()
{
    Shared &shared = *m_shared;
    QMutexLocker lock(&shared.mutex);
    while (!shared.stop) {
        auto chosen = shared.inputs.end();
        for (auto it = shared.inputs.begin(); it != shared.inputs.end(); ++it) {
            if (!it->pending)
                continue;
            // The input whose last turn is longest ago goes first, so a fast input can't starve
            // the others: of takenMs 500 and 900, the 500 wins. Equal times, as among inputs not
            // yet taken, are settled by the longer wait.
            if (chosen == shared.inputs.end() || it->takenMs < chosen->takenMs
                || (it->takenMs == chosen->takenMs && it->queuedMs < chosen->queuedMs))
                chosen = it;
        }
        if (chosen == shared.inputs.end()) {
            // Releases the mutex while waiting. The time limit makes the loop look at stop and the
            // slots again even without a wake-up.
            shared.wake.wait(&shared.mutex, kIdleWaitMs);
            continue;
        }
        if (!m_analyzer) {
            if (shared.runtime == Unavailable) {
                // Without an analyser the waiting pictures are discarded; left pending, they would
                // be chosen again at once and the loop would never sleep.
                for (InputSlot &slot : shared.inputs) {
                    slot.pending = false;
                    slot.picture = QImage();
                }
            } else {
                makeAnalyzer(lock);
            }
            continue;
        }
        const QUuid key = chosen.key();
        InputSlot &slot = chosen.value();
        const QImage picture = std::move(slot.picture);
        // With the slot emptied, submitFramesAt() can leave the next picture there during the
        // analysis; busy tells it that this one is still in work.
        slot.picture = QImage();
        slot.pending = false;
        slot.busy = true;
        slot.takenMs = monotonicMs();
        const qint64 frameMs = slot.frameMs;
        const qint64 generation = slot.generation;
        const qint64 sequence = slot.analyses + 1;
        lock.unlock();

        const auto last = m_lastTrackedMs.constFind(key);
        // Time between the pictures, not between the ends of their analyses: 5000 and 5125 give
        // 0.125 s. Only successful analyses move the last time on, so dt also spans failed ones.
        // The first picture of a key counts as 0.1 s.
        const double dt = last != m_lastTrackedMs.cend() && *last >= 0
                              ? std::clamp(double(frameMs - *last) / 1000.0, 0.0, 1.0)
                              : 0.1;
        const qint64 start = monotonicMs();
        const double cpuStart = threadCpuMs();
        Detections detections;
        QString error;
        // Runs unlocked, so submitting pictures and reading the status don't wait for the
        // analysis.
        const bool ok = m_analyzer->analyse(picture, &detections, &error);
        VisionResult result;
        result.key = key;
        result.sequence = sequence;
        result.frameMs = frameMs;
        result.pictureSize = picture.size();
        result.ok = ok;
        if (ok) {
            result.subjects = m_trackers[key].update(detections, dt);
            m_lastTrackedMs.insert(key, frameMs);
        } else {
            qCWarning(lcVision, "AI vision: analysis failed: %s", qUtf8Printable(error));
        }
        const qint64 finish = monotonicMs();
        const double cpuEnd = threadCpuMs();
        result.finishedMs = finish;
        result.inferenceMs = double(finish - start);

        lock.relock();
        const auto current = shared.inputs.find(key);
        // The slot may have been removed or registered anew meanwhile. Only the same generation
        // takes the result; otherwise it isn't stored, and the key's tracker and last time go with
        // it.
        if (current != shared.inputs.end() && current->generation == generation) {
            InputSlot &done = current.value();
            done.busy = false;
            done.analyses += 1;
            done.latest = result;
            // A running average that gives the newest value a tenth: 40 ms followed by 60 ms makes
            // 42 ms. The first analysis sets it directly.
            done.avgInferenceMs =
                done.analyses == 1 ? result.inferenceMs : done.avgInferenceMs * 0.9 + result.inferenceMs * 0.1;
            done.recentFinishes.push_back(finish);
            while (!done.recentFinishes.empty() && done.recentFinishes.front() < finish - 1000)
                done.recentFinishes.pop_front();
        } else {
            m_trackers.remove(key);
            m_lastTrackedMs.remove(key);
        }
        recordStatistics(start, finish, cpuStart, cpuEnd);
        lock.unlock();
        if (ok) {
            // Emitted after the result is stored and with the mutex released, so a slot called
            // directly can use latestResult(), which locks the same mutex.
            if (VisionService *service = m_service.data())
                Q_EMIT service->resultReady(key);
        }
        lock.relock();
    }
    lock.unlock();
    m_trackers.clear();
    m_lastTrackedMs.clear();
    // Released here, so that the analyser is destroyed on the thread that made it.
    m_analyzer.reset();
}

VisionService::VisionService(QObject *parent) : QObject(parent), m_shared(std::make_shared<Shared>())
{
    // The first service becomes the instance; a further one leaves it as it is, and its destructor
    // doesn't clear it.
    if (!g_service)
        g_service = this;
}

VisionService::~VisionService()
{
    if (g_service == this)
        g_service = nullptr;
    if (m_worker) {
        {
            // The inner block gives the mutex back before wait(), as the worker needs it to see
            // stop. An analysis in progress is finished first, so the destructor can block for
            // that long.
            QMutexLocker lock(&m_shared->mutex);
            m_shared->stop = true;
            m_shared->wake.wakeAll();
        }
        m_worker->wait();
    }
    m_pictures = nullptr;
    m_serials = nullptr;
    m_worker.reset();
    m_shared.reset();
}

VisionService *VisionService::instance()
{
    return g_service;
}

void VisionService::setPreferGpu(bool prefer)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->preferGpu = prefer;
}

void VisionService::setFrameSource(PictureProvider pictures, SerialProvider serials)
{
    // No mutex here: the worker never uses the providers, they're called only by the thread that
    // submits frames.
    m_pictures = std::move(pictures);
    m_serials = std::move(serials);
}

void VisionService::setAnalyzerFactory(AnalyzerFactory factory)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->factory = std::move(factory);
}

void VisionService::setInputRate(const QUuid &key, double fps)
{
    {
        QMutexLocker lock(&m_shared->mutex);
        // Also true for NaN. Removal discards the slot with its latest result and counters.
        if (!(fps > 0.0)) {
            m_shared->inputs.remove(key);
            return;
        }
        auto slot = m_shared->inputs.find(key);
        if (slot == m_shared->inputs.end()) {
            slot = m_shared->inputs.insert(key, InputSlot());
            // New for each registration, but unchanged when only the rate of a known input is set.
            slot->generation = ++m_shared->lastGeneration;
        }
        slot->rate = std::clamp(fps, 0.5, 60.0);
    }
    // The thread starts with the first registered input; a service without inputs has none.
    if (!m_worker) {
        m_worker = std::make_unique<Worker>(m_shared, this);
        m_worker->start(QThread::LowPriority);
    }
}

void VisionService::submitFrames()
{
    if (!m_pictures)
        return;
    submitFramesAt(monotonicMs());
}

// Due inputs are collected under one short lock, and the providers are then called without it.
// Each slot is therefore looked up again by key before it's used, and skipped if it's gone.
void VisionService::submitFramesAt(qint64 now)
{
    Shared &shared = *m_shared;
    QList<QUuid> due;
    {
        QMutexLocker lock(&shared.mutex);
        for (auto it = shared.inputs.begin(); it != shared.inputs.end(); ++it) {
            InputSlot &slot = it.value();
            if (slot.rate <= 0.0 || now < slot.nextDueMs)
                continue;
            const double interval = 1000.0 / slot.rate * slot.backoff;
            // Keeps the rhythm after a small delay and avoids a burst after a long one. With an
            // interval of 100 ms and a due time of 1000, a call at 1016 sets 1100, while a call at
            // 5000 sets 5050.
            slot.nextDueMs = std::max(slot.nextDueMs + qint64(interval), now + qint64(interval * 0.5));
            due << it.key();
        }
    }
    for (const QUuid &key : std::as_const(due)) {
        const qint64 serial = m_serials ? m_serials(key) : 0;
        {
            QMutexLocker lock(&shared.mutex);
            const auto slot = shared.inputs.constFind(key);
            if (slot == shared.inputs.cend())
                continue;
            // A serial of 0 switches this check off. A skipped input has already been given its
            // next due time, so it isn't tried again before that.
            if (serial != 0 && serial == slot->lastSerial && slot->lastSubmitMs >= 0
                && now - slot->lastSubmitMs < kUnchangedResubmitMs)
                continue;
        }
        const QImage picture = m_pictures(key);
        if (picture.isNull())
            continue;
        QMutexLocker lock(&shared.mutex);
        const auto found = shared.inputs.find(key);
        if (found == shared.inputs.end())
            continue;
        InputSlot &slot = found.value();
        slot.lastSerial = serial;
        // The worker hasn't taken the previous picture yet. It's replaced, so the newest gets
        // analysed, and the interval grows by a quarter. The limit is half the rate, between 1 and
        // 8: at 10 fps it's 5, or one picture in 500 ms.
        if (slot.pending) {
            slot.dropped += 1;
            slot.backoff = std::min({8.0, slot.backoff * 1.25, std::max(1.0, slot.rate * 0.5)});
        } else {
            // Recovery is slower than the growth: undoing one step of 1.25 takes five submissions
            // that find the worker done with this input.
            if (!slot.busy)
                slot.backoff = std::max(1.0, slot.backoff / 1.05);
            slot.backoff = std::min(8.0, slot.backoff);
            // Not set when a waiting picture is replaced, so the input keeps its place in the
            // queue.
            slot.queuedMs = now;
        }
        slot.picture = picture;
        slot.frameMs = now;
        slot.pending = true;
        slot.lastSubmitMs = now;
        shared.wake.wakeOne();
    }
}

int VisionService::state() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->runtime;
}

VisionStatus VisionService::status() const
{
    QMutexLocker lock(&m_shared->mutex);
    const Shared &shared = *m_shared;
    VisionStatus status;
    status.backend = shared.runtime == Ready ? shared.backend : QString();
    status.detail = shared.detail;
    status.error = shared.runtime == Unavailable ? shared.error : QString();
    status.cpuPercent = shared.cpuPercent;
    status.busyPercent = shared.busyPercent;
    status.msPerFrame = shared.msPerFrame;
    status.inputs = int(shared.inputs.size());
    const qint64 now = monotonicMs();
    for (auto it = shared.inputs.cbegin(); it != shared.inputs.cend(); ++it) {
        const InputSlot &slot = it.value();
        VisionInputStatus row;
        row.key = it.key();
        row.rate = slot.rate;
        // Counted against the present time, because the worker trims the list only when an
        // analysis ends; an input that has stopped so drops to 0.
        row.resultsPerSecond = double(std::count_if(slot.recentFinishes.cbegin(), slot.recentFinishes.cend(),
                                                    [now](qint64 t) { return t >= now - 1000; }));
        row.avgInferenceMs = slot.avgInferenceMs;
        row.analyses = slot.analyses;
        row.dropped = slot.dropped;
        row.subjects = int(slot.latest.subjects.size());
        status.dropped += slot.dropped;
        status.rows << row;
    }
    return status;
}

VisionResult VisionService::latestResult(const QUuid &key) const
{
    QMutexLocker lock(&m_shared->mutex);
    const auto slot = m_shared->inputs.constFind(key);
    return slot == m_shared->inputs.cend() ? VisionResult() : slot->latest;
}

QList<QUuid> VisionService::inputKeys() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->inputs.keys();
}

QString VisionService::backendText() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->backend;
}

QString VisionService::errorText() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->error;
}

VisionService::InputSlot VisionService::inputSlot(const QUuid &key) const
{
    QMutexLocker lock(&m_shared->mutex);
    InputSlot slot = m_shared->inputs.value(key);
    // Only the copy loses its picture; the one in the slot still waits for the worker.
    slot.picture = QImage();
    return slot;
}

} // namespace kelm::vision
