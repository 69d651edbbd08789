/*
 * Receives one NDI source on a worker thread. run() creates the backend's receiver, captures
 * frames, passes them to the handlers directly on that thread, and at intervals checks the
 * connection, reconnects and updates the counters. Status, connection names and statistics are
 * shared with readers under m_mutex, while state and tally go through atomic values. Signals and
 * handlers are called with the mutex released. A separate table, with its own mutex, holds the
 * status of inputs by key.
 */
#include "netvideo/ndireceiver.h"

#include "netvideo/ndipicture.h"
#include "netvideo/netvideolog.h"
#include "platform/threadguard.h"

#include <QHash>
#include <chrono>

namespace kelm::ndi {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Also paces the loop while there is no receiver, and limits how long stop() waits for a capture
// to return.
constexpr int kCaptureTimeoutMs = 20;
constexpr milliseconds kCheckInterval{200};

QMutex &statusTableMutex()
{
    static QMutex mutex;
    return mutex;
}

// Callers hold statusTableMutex() for as long as they use the reference or an iterator into the
// table.
QHash<QUuid, InputStatus> &statusTable()
{
    static QHash<QUuid, InputStatus> table;
    return table;
}

} // namespace

QString receiverStateName(ReceiverState state)
{
    switch (state) {
    case ReceiverState::Stopped:
        return QStringLiteral("Stopped");
    case ReceiverState::Unavailable:
        return QStringLiteral("Unavailable");
    case ReceiverState::Connecting:
        return QStringLiteral("Connecting");
    case ReceiverState::NoSource:
        return QStringLiteral("NoSource");
    case ReceiverState::Receiving:
        return QStringLiteral("Receiving");
    }
    return {};
}

NdiReceiver::NdiReceiver(QObject *parent) : QObject(parent)
{
    // Queued connections need the registered type to carry the state of stateChanged() from the
    // worker to another thread.
    qRegisterMetaType<kelm::ndi::ReceiverState>();
}

NdiReceiver::~NdiReceiver()
{
    // A std::thread that is still joinable when destroyed ends the process.
    stop();
}

void NdiReceiver::setTally(bool program, bool preview)
{
    // Bit 1 is program, 2 preview, and 4 tells that a tally was set at all: program alone stores
    // 5, neither stores 4.
    m_tallyBits.store((program ? 1 : 0) | (preview ? 2 : 0) | 4);
    ++m_tallySerial;
}

void NdiReceiver::start(const ReceiverOptions &options)
{
    // The old worker is joined first, so that it cannot write into the fields reset below, nor
    // miss its stop request when the flag is cleared.
    stop();
    {
        QMutexLocker lock(&m_mutex);
        m_status = Status{};
        m_sourceName = options.sourceName;
        m_address = options.address;
        m_stats = ReceiverStats{};
    }
    m_stopRequested = false;
    m_worker = std::thread(platform::guarded(lcNetVideo(), "NDI receiver", [this, options] { run(options); }));
}

// Not to be called from a handler: those run on the worker, which cannot join itself. The state is
// stored directly, so no stateChanged() is emitted for Stopped.
void NdiReceiver::stop()
{
    m_stopRequested = true;
    if (m_worker.joinable())
        m_worker.join();
    m_state.store(int(ReceiverState::Stopped));
}

QPair<QString, QString> NdiReceiver::connection() const
{
    QMutexLocker lock(&m_mutex);
    return {m_sourceName, m_address};
}

Status NdiReceiver::runtimeStatus() const
{
    QMutexLocker lock(&m_mutex);
    return m_status;
}

ReceiverStats NdiReceiver::statistics() const
{
    QMutexLocker lock(&m_mutex);
    return m_stats;
}

void NdiReceiver::setState(ReceiverState state)
{
    // run() reports the same state again on many rounds; the exchange lets only a real change
    // through to the signal.
    if (m_state.exchange(int(state)) != int(state))
        Q_EMIT stateChanged(state);
}

ReceiverSettings NdiReceiver::settingsFor(const ReceiverOptions &options) const
{
    ReceiverSettings settings;
    settings.sourceName = options.sourceName;
    settings.address = options.address;
    // An address resolved from the name wins over the configured one, which remains the fallback.
    // Reconnecting asks again, so a sender that moved to another address can be found.
    if (options.resolveAddress && !options.sourceName.isEmpty()) {
        const QString resolved = options.resolveAddress(options.sourceName);
        if (!resolved.isEmpty())
            settings.address = resolved;
    }
    settings.bandwidth = options.wantVideo ? (options.lowBandwidth ? 1 : 0) : 2;
    settings.receiverName = options.receiverName;
    return settings;
}

void NdiReceiver::run(ReceiverOptions options)
{
    const std::shared_ptr<Backend> backend = options.backend ? options.backend : currentBackend();
    Status status;
    // Without a usable runtime the worker ends here; another try takes a new start().
    if (!backend->status(&status)) {
        {
            QMutexLocker lock(&m_mutex);
            m_status = status;
        }
        setState(ReceiverState::Unavailable);
        return;
    }
    // The floor of 50 ms keeps a zero or negative interval from retrying on every round. A limit
    // of 0 reports NoSource at the first check without a connection.
    const milliseconds retry{qMax(options.reconnectIntervalMs, 50)};
    const milliseconds noSource{qMax(options.noSourceLimitMs, 0)};
    const Clock::time_point start = Clock::now();
    ReceiverSettings settings = settingsFor(options);
    {
        QMutexLocker lock(&m_mutex);
        m_sourceName = settings.sourceName;
        m_address = settings.address;
    }
    std::unique_ptr<Receiver> receiver;
    bool firstAttempt = true;
    Clock::time_point lastAttempt = start;
    // Set back by a second so that the first connection check follows the first capture directly.
    Clock::time_point lastCheck = start - std::chrono::seconds(1);
    Clock::time_point disconnectedSince = start;
    Clock::time_point fpsWindowStart = start;
    bool connected = false;
    int lastTallySerial = -1;
    quint64 frameCount = 0;
    setState(ReceiverState::Connecting);

    while (!m_stopRequested) {
        const Clock::time_point now = Clock::now();
        if (!receiver) {
            if (firstAttempt || now - lastAttempt >= retry) {
                firstAttempt = false;
                lastAttempt = now;
                receiver = backend->createReceiver(settings);
                if (!receiver) {
                    QMutexLocker lock(&m_mutex);
                    ++m_stats.reconnectAttempts;
                }
            }
            if (!receiver) {
                if (now - start >= noSource)
                    setState(ReceiverState::NoSource);
                // No capture call waits in this branch, so the sleep keeps the loop from spinning.
                std::this_thread::sleep_for(milliseconds(kCaptureTimeoutMs));
                continue;
            }
        }

        VideoFrame video;
        AudioFrame audio;
        const FrameKind kind = receiver->capture(&video, &audio, kCaptureTimeoutMs);
        if (kind == FrameKind::Video) {
            const bool convert = options.wantVideo && m_videoHandler;
            // With newer frames already queued this one isn't converted, which lets a slow worker
            // catch up; it is still freed and its format recorded.
            const bool skip = convert && receiver->queuedVideoFrames() > 0;
            QImage picture;
            if (convert && !skip)
                picture = convertVideoFrame(video);
            VideoFrame copy = video;
            // The pixels belong to the runtime until freeVideo(), so the handler gets the frame's
            // description without a data pointer. The picture has its own pixels, and the frame
            // can be freed before a slow handler runs.
            copy.data = nullptr;
            receiver->freeVideo();
            bool formatChangedNow = false;
            {
                QMutexLocker lock(&m_mutex);
                if (skip)
                    ++m_stats.skippedVideoFrames;
                if (!picture.isNull()) {
                    ++m_stats.videoFrames;
                    ++frameCount;
                }
                // Compared before the new values overwrite the old. The signal waits until the
                // lock is released, so a directly connected slot may call statistics().
                formatChangedNow = copy.width != m_stats.width || copy.height != m_stats.height
                                   || copy.frameRateN != m_stats.frameRateN || copy.frameRateD != m_stats.frameRateD;
                m_stats.width = copy.width;
                m_stats.height = copy.height;
                m_stats.frameRateN = copy.frameRateN;
                m_stats.frameRateD = copy.frameRateD;
                m_stats.fourcc = copy.fourcc;
                m_stats.hasAlpha = fourccHasAlpha(copy.fourcc);
            }
            if (formatChangedNow)
                Q_EMIT formatChanged(copy.width, copy.height, copy.frameRateN, copy.frameRateD);
            if (!picture.isNull())
                m_videoHandler(picture, copy);
        } else if (kind == FrameKind::Audio) {
            // The handler runs before freeAudio() and sees the runtime's own samples; it must copy
            // whatever it wants to keep.
            if (options.wantAudio && m_audioHandler && audio.data && audio.channels > 0 && audio.samples > 0)
                m_audioHandler(audio);
            {
                QMutexLocker lock(&m_mutex);
                ++m_stats.audioFrames;
                m_stats.audioChannels = audio.channels;
                m_stats.audioSampleRate = audio.sampleRate;
            }
            receiver->freeAudio();
        } else if (kind == FrameKind::Error && connected) {
            // An error while connected makes the check below due at once instead of after the rest
            // of the interval.
            lastCheck = Clock::now() - std::chrono::seconds(1);
        }

        const Clock::time_point t = Clock::now();
        if (t - lastCheck >= kCheckInterval) {
            lastCheck = t;
            if (receiver->connections() > 0) {
                if (!connected) {
                    connected = true;
                    lastTallySerial = -1; // the sender hears the current tally after every connection
                    {
                        QMutexLocker lock(&m_mutex);
                        ++m_stats.connects;
                    }
                    setState(ReceiverState::Receiving);
                }
            } else {
                if (connected) {
                    connected = false;
                    disconnectedSince = t;
                    // The first reconnect comes a full retry interval after the loss. With a retry
                    // of 2 s and a limit of 5 s, tries follow at about 2 and 4 s, NoSource at 5 s,
                    // and the tries go on at 6 s.
                    lastAttempt = t;
                    setState(ReceiverState::Connecting);
                }
                if (t - disconnectedSince >= noSource)
                    setState(ReceiverState::NoSource);
                if (t - lastAttempt >= retry) {
                    lastAttempt = t;
                    settings = settingsFor(options);
                    receiver->connect(settings);
                    QMutexLocker lock(&m_mutex);
                    m_sourceName = settings.sourceName;
                    m_address = settings.address;
                    ++m_stats.reconnectAttempts;
                }
            }
            const Performance performance = receiver->performance();
            QMutexLocker lock(&m_mutex);
            m_stats.droppedVideoFrames = performance.droppedVideoFrames;
            // Divided by the time really passed, since checks don't fall on whole seconds: 30
            // pictures in 1.2 s give 25. Skipped frames aren't counted.
            const double window = std::chrono::duration<double>(t - fpsWindowStart).count();
            if (window >= 1.0) {
                m_stats.receiveFps = double(frameCount) / window;
                frameCount = 0;
                fpsWindowStart = t;
            }
        }

        const int bits = m_tallyBits.load();
        const int serial = m_tallySerial.load();
        // Nothing is sent before the first setTally(); after that a new serial, or the -1 set on
        // connecting, triggers sending.
        if ((bits & 4) && serial != lastTallySerial) {
            lastTallySerial = serial;
            receiver->setTally(bits & 1, bits & 2);
            QMutexLocker lock(&m_mutex);
            m_stats.tallyProgram = bits & 1;
            m_stats.tallyPreview = bits & 2;
        }
    }
    receiver.reset();
}

void setInputStatus(const QUuid &key, const InputStatus &status)
{
    QMutexLocker lock(&statusTableMutex());
    statusTable().insert(key, status);
}

void removeInputStatus(const QUuid &key)
{
    QMutexLocker lock(&statusTableMutex());
    statusTable().remove(key);
}

bool inputStatus(const QUuid &key, InputStatus *out)
{
    QMutexLocker lock(&statusTableMutex());
    const auto it = statusTable().constFind(key);
    if (it == statusTable().constEnd())
        return false;
    // Copied under the lock, so the caller keeps no link to the table. A null out merely asks
    // whether the key is present, and an unknown key leaves out untouched.
    if (out)
        *out = *it;
    return true;
}

} // namespace kelm::ndi
