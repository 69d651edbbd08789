#include "platform/loopbackcapture.h"

#include "platform/loopbacksession.h"
#include "platform/platformlog.h"
#include "platform/threadguard.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace kelm::platform {

namespace {

// Everything but the capture thread's own work: what start waits for, and how it asks the
// thread to end. The thread holds its own reference, so a thread left behind after a time-out
// never touches freed memory.
struct CaptureShared final : LoopbackSessionLink
{
    std::mutex mutex;
    std::condition_variable condition;
    bool activated = false; // guarded by mutex
    QString error;          // guarded by mutex
    QString status;         // guarded by mutex
    PulseConnection *connection = nullptr; // guarded by mutex: for the wake-up on stop
    std::atomic<bool> stopRequested{false};

    bool stopping() const override { return stopRequested.load(); }

    void activationDone(const QString &text) override
    {
        std::lock_guard lock(mutex);
        error = text;
        activated = true;
        condition.notify_all();
    }

    void setStatus(const QString &text) override
    {
        std::lock_guard lock(mutex);
        status = text;
    }

    void attach(PulseConnection *c) override
    {
        std::lock_guard lock(mutex);
        connection = c;
    }

    void requestStop()
    {
        stopRequested = true;
        std::lock_guard lock(mutex);
        if (connection)
            connection->wakeup();
    }
};

class PulseProcessLoopback final : public LoopbackCapture
{
public:
    ~PulseProcessLoopback() override
    {
        stop();
        m_shared.reset();
    }

    bool start(int mode, qint64 processId, LoopbackFrames onFrames, QString *error) override
    {
        stop();
        m_shared = std::make_shared<CaptureShared>();
        const std::shared_ptr<CaptureShared> shared = m_shared;
        m_thread = std::thread([shared, mode, processId, onFrames = std::move(onFrames)]() mutable {
            runGuarded(lcPlatform(), "loopback capture", [&] { runLoopbackSession(*shared, mode, processId, onFrames); });
            // The callback and its captures go before the thread says it is done with them.
            onFrames = nullptr;
        });

        std::unique_lock lock(m_shared->mutex);
        const bool finished = m_shared->condition.wait_for(lock, std::chrono::seconds(6),
                                                           [this] { return m_shared->activated; });
        if (finished) {
            const QString text = m_shared->error;
            lock.unlock();
            if (text.isEmpty())
                return true;
            m_thread.join();
            m_shared.reset();
            if (error)
                *error = text;
            return false;
        }
        lock.unlock();
        m_shared->requestStop();
        m_thread.detach();
        m_shared.reset();
        if (error)
            *error = QCoreApplication::translate("ProcessLoopback", "오디오 서버가 프로세스 루프백 캡처를 열지 않습니다");
        return false;
    }

    void stop() override
    {
        if (m_shared)
            m_shared->requestStop();
        // Joining oneself would never return (a callback that stops is a caller's fault): the
        // thread then ends by itself once the callback returns.
        if (m_thread.joinable()) {
            if (m_thread.get_id() == std::this_thread::get_id())
                m_thread.detach();
            else
                m_thread.join();
        }
        m_shared.reset();
    }

    QString statusText() const override
    {
        if (!m_shared)
            return {};
        std::lock_guard lock(m_shared->mutex);
        return m_shared->status;
    }

private:
    std::thread m_thread;
    std::shared_ptr<CaptureShared> m_shared;
};

} // namespace

bool processLoopbackSupported()
{
    // Every libpulse we build against has monitor streams of single playback streams; whether a
    // server answers is found out when a capture starts, and a missing one is retried there.
    return true;
}

std::unique_ptr<LoopbackCapture> createLoopbackCapture()
{
    if (!processLoopbackSupported())
        return nullptr;
    return std::make_unique<PulseProcessLoopback>();
}

QString loopbackBackendText()
{
    if (processLoopbackSupported())
        return QStringLiteral("PulseAudio process loopback");
    return QCoreApplication::translate("ProcessLoopback",
                                       "시스템·앱 오디오는 PulseAudio 또는 PipeWire 오디오 서버에서 됩니다");
}

} // namespace kelm::platform
