#include "media/capturehub_pulse.h"

#include "audio/audiothreadpriority.h"
#include "media/ffmpeg/medialog.h"
#include "platform/threadguard.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <dlfcn.h>
#include <mutex>
#include <pulse/pulseaudio.h>

namespace kelm::media {
namespace {

constexpr int kOpenLimitMs = 5000;
constexpr qint64 kFragmentUs = 10000; // how often the server hands over what it captured

// The entry points of libpulse this file uses, typed from its headers. Qt Multimedia has the
// library loaded already; the table only finds it.
#define VASK_PULSE_FUNCTIONS(X)                                                                                      \
    X(pa_mainloop_new) X(pa_mainloop_free) X(pa_mainloop_get_api) X(pa_mainloop_iterate) X(pa_mainloop_wakeup)       \
    X(pa_context_new) X(pa_context_connect) X(pa_context_get_state) X(pa_context_disconnect) X(pa_context_unref)     \
    X(pa_stream_new) X(pa_stream_connect_record) X(pa_stream_get_state) X(pa_stream_peek) X(pa_stream_drop)          \
    X(pa_stream_disconnect) X(pa_stream_unref) X(pa_stream_set_read_callback)                                      \
    X(pa_context_get_source_info_by_name) X(pa_operation_get_state) X(pa_operation_cancel)                          \
    X(pa_operation_unref) X(pa_channel_map_init_extend) X(pa_bytes_per_second)

struct PulseApi
{
#define VASK_PULSE_SLOT(name) decltype(&::name) name = nullptr;
    VASK_PULSE_FUNCTIONS(VASK_PULSE_SLOT)
#undef VASK_PULSE_SLOT
};

const PulseApi *pulseApi()
{
    static PulseApi api;
    static bool loaded = false;
    static std::once_flag once;
    std::call_once(once, [] {
        void *handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (!handle)
            handle = dlopen("libpulse.so.0", RTLD_NOW);
        if (!handle) {
            qCWarning(lcMedia, "Audio capture: libpulse is not available (%s)", dlerror());
            return;
        }
        bool all = true;
#define VASK_PULSE_LOAD(name)                                                                                        \
    api.name = reinterpret_cast<decltype(api.name)>(dlsym(handle, #name));                                           \
    all = all && api.name;
        VASK_PULSE_FUNCTIONS(VASK_PULSE_LOAD)
#undef VASK_PULSE_LOAD
        loaded = all;
        if (!all)
            qCWarning(lcMedia, "Audio capture: libpulse lacks an entry point");
    });
    return loaded ? &api : nullptr;
}

pa_sample_format_t pulseSampleFormat(QAudioFormat::SampleFormat format)
{
    switch (format) {
    case QAudioFormat::UInt8:
        return PA_SAMPLE_U8;
    case QAudioFormat::Int16:
        return PA_SAMPLE_S16LE;
    case QAudioFormat::Int32:
        return PA_SAMPLE_S32LE;
    default:
        return PA_SAMPLE_FLOAT32LE;
    }
}

// The record stream and its main loop, all on the capture thread.
class PulseBackend : public AudioCaptureHub::Backend
{
public:
    explicit PulseBackend(const QAudioDevice &device) : m_device(device) {}

    ~PulseBackend() override
    {
        m_stop.store(true);
        {
            QMutexLocker lock(&m_loopMutex);
            if (m_loop)
                m_api->pa_mainloop_wakeup(m_loop);
        }
        if (m_thread) {
            m_thread->wait();
            delete m_thread;
        }
    }

    QString start(AudioCaptureHub::Shared &shared) override
    {
        if (m_device.isNull())
            return AudioCaptureHub::deviceNotFoundText();
        m_api = pulseApi();
        if (!m_api)
            return AudioCaptureHub::deviceNotOpenedText();
        m_shared = &shared;
        m_thread = QThread::create(platform::guarded(lcMedia(), "VASK audio capture", [this] { run(); }));
        m_thread->setObjectName(QStringLiteral("VASK audio capture"));
        m_thread->start(QThread::TimeCriticalPriority);
        m_opened.acquire();
        return m_openError;
    }

private:
    void run()
    {
        raiseAudioThreadPriority();
        pa_mainloop *loop = m_api->pa_mainloop_new();
        pa_context *context = nullptr;
        pa_stream *stream = nullptr;
        m_openError = open(loop, &context, &stream) ? QString() : AudioCaptureHub::deviceNotOpenedText();
        const bool opened = m_openError.isEmpty();
        if (opened) {
            QMutexLocker lock(&m_loopMutex);
            m_loop = loop;
        }
        m_opened.release();
        while (opened && !m_stop.load()) {
            if (m_api->pa_mainloop_iterate(loop, 1, nullptr) < 0)
                break;
        }
        {
            QMutexLocker lock(&m_loopMutex);
            m_loop = nullptr;
        }
        if (stream) {
            m_api->pa_stream_set_read_callback(stream, nullptr, nullptr);
            m_api->pa_stream_disconnect(stream);
            m_api->pa_stream_unref(stream);
        }
        if (context) {
            m_api->pa_context_disconnect(context);
            m_api->pa_context_unref(context);
        }
        m_api->pa_mainloop_free(loop);
    }

    // Iterates the loop until done() says yes or no; false on a failure or after the time limit.
    bool iterateUntil(pa_mainloop *loop, const std::function<int()> &done)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kOpenLimitMs) {
            const int state = done();
            if (state != 0)
                return state > 0;
            if (m_api->pa_mainloop_iterate(loop, 0, nullptr) < 0)
                return false;
            QThread::msleep(2);
        }
        return false;
    }

    bool open(pa_mainloop *loop, pa_context **context, pa_stream **stream)
    {
        const QAudioFormat format = chooseCaptureFormat(m_device);
        m_shared->setFormat(format);
        *context = m_api->pa_context_new(m_api->pa_mainloop_get_api(loop), "VASK");
        if (!*context || m_api->pa_context_connect(*context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        const bool ready = iterateUntil(loop, [&] {
            const pa_context_state_t s = m_api->pa_context_get_state(*context);
            return s == PA_CONTEXT_READY ? 1 : (s == PA_CONTEXT_FAILED || s == PA_CONTEXT_TERMINATED) ? -1 : 0;
        });
        if (!ready)
            return false;

        const pa_sample_spec spec{pulseSampleFormat(format.sampleFormat()), uint32_t(format.sampleRate()),
                                  uint8_t(format.channelCount())};
        const QByteArray source = m_device.id();
        // Asked for in the device's own channel map, the server hands the channels over as they
        // are, in the device's order. Any other map is remixed by speaker position, and positions
        // the device lacks (aux channels asked of a stereo microphone) would stay silent; only a
        // device of another channel count (a mono one, taken as two) is remixed, to the standard
        // layout of that count, so that a mono device sounds on both sides.
        pa_channel_map map = deviceChannelMap(loop, *context, source);
        if (map.channels != spec.channels && !m_api->pa_channel_map_init_extend(&map, spec.channels, PA_CHANNEL_MAP_DEFAULT))
            return false;
        *stream = m_api->pa_stream_new(*context, "VASK capture", &spec, &map);
        if (!*stream)
            return false;
        m_api->pa_stream_set_read_callback(*stream, &PulseBackend::onRead, this);
        const size_t perSecond = m_api->pa_bytes_per_second(&spec);
        pa_buffer_attr attr;
        // Sources that post large blocks (virtual ones) must not overflow the stream.
        attr.maxlength = uint32_t(-1);
        attr.fragsize = uint32_t(perSecond * kFragmentUs / 1000000);
        attr.tlength = attr.prebuf = attr.minreq = uint32_t(-1);
        if (m_api->pa_stream_connect_record(*stream, source.isEmpty() ? nullptr : source.constData(), &attr,
                                            PA_STREAM_ADJUST_LATENCY) < 0)
            return false;
        return iterateUntil(loop, [&] {
            const pa_stream_state_t s = m_api->pa_stream_get_state(*stream);
            return s == PA_STREAM_READY ? 1 : (s == PA_STREAM_FAILED || s == PA_STREAM_TERMINATED) ? -1 : 0;
        });
    }

    // The channel map the server keeps for the source; no channels when it does not answer.
    pa_channel_map deviceChannelMap(pa_mainloop *loop, pa_context *context, const QByteArray &source)
    {
        struct Answer
        {
            pa_channel_map map{};
            bool done = false;
        } answer;
        pa_operation *asked = m_api->pa_context_get_source_info_by_name(
            context, source.isEmpty() ? "@DEFAULT_SOURCE@" : source.constData(),
            [](pa_context *, const pa_source_info *info, int last, void *to) {
                auto *a = static_cast<Answer *>(to);
                if (info && !last)
                    a->map = info->channel_map;
                else
                    a->done = true;
            },
            &answer);
        if (!asked)
            return pa_channel_map{};
        iterateUntil(loop, [&] {
            return answer.done || m_api->pa_operation_get_state(asked) != PA_OPERATION_RUNNING ? 1 : 0;
        });
        // An answer still owed must not reach the gone stack frame.
        if (m_api->pa_operation_get_state(asked) == PA_OPERATION_RUNNING)
            m_api->pa_operation_cancel(asked);
        m_api->pa_operation_unref(asked);
        return answer.map;
    }

    static void onRead(pa_stream *stream, size_t, void *self)
    {
        auto *backend = static_cast<PulseBackend *>(self);
        const PulseApi *api = backend->m_api;
        const void *data = nullptr;
        size_t bytes = 0;
        while (api->pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
            if (data) // a hole in the stream has no data; it is skipped
                backend->m_shared->deliver(static_cast<const char *>(data), qint64(bytes));
            api->pa_stream_drop(stream);
        }
    }

    const QAudioDevice m_device;
    const PulseApi *m_api = nullptr;
    AudioCaptureHub::Shared *m_shared = nullptr; // outlives the thread: its destructor ends us first
    QThread *m_thread = nullptr;
    QSemaphore m_opened;
    QString m_openError; // written by the thread before m_opened is released
    std::atomic<bool> m_stop{false};
    QMutex m_loopMutex; // guards m_loop against the thread freeing it while we wake it
    pa_mainloop *m_loop = nullptr;
};

} // namespace

std::unique_ptr<AudioCaptureHub::Backend> makeDeviceCaptureBackend(const QAudioDevice &device)
{
    return std::make_unique<PulseBackend>(device);
}

int deviceInputChannels(const QAudioDevice &device)
{
    const int own = device.preferredFormat().channelCount();
    return std::clamp(own > 0 ? own : device.maximumChannelCount(), 1, 32);
}

} // namespace kelm::media
