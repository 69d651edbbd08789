// The NDI runtime reached through its exported C functions, declared here from the runtime's
// published interface (version 6); the library is loaded at the first use, never linked.
#include "netvideo/ndibackend.h"
#include "platform/libraryfolders.h"
#include "netvideo/netvideolog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <cstdint>

namespace kelm::ndi::runtime {
namespace {

// The runtime's C layouts. bool is C's one-byte _Bool.
struct CSource
{
    const char *name;
    const char *address;
};
struct CFindCreate
{
    bool showLocalSources;
    const char *groups;
    const char *extraIps;
};
struct CRecvCreate
{
    CSource source;
    int colorFormat;
    int bandwidth;
    bool allowVideoFields;
    const char *receiverName;
};
// Filled by recvCapture and handed back to recvFreeVideo in the same state. data points into the
// runtime's memory and is valid only until that call.
struct CVideoFrame
{
    int xres;
    int yres;
    std::uint32_t fourcc;
    int frameRateN;
    int frameRateD;
    float aspectRatio;
    int frameFormatType; // 1 progressive
    std::int64_t timecode;
    std::uint8_t *data;
    int lineStride;
    const char *metadata;
    std::int64_t timestamp;
};
struct CAudioFrame
{
    int sampleRate;
    int channels;
    int samples;
    std::int64_t timecode;
    float *data;
    int channelStride;
    const char *metadata;
    std::int64_t timestamp;
};
struct CTally
{
    bool onProgram;
    bool onPreview;
};
struct CPerformance
{
    std::int64_t video;
    std::int64_t audio;
    std::int64_t metadata;
};
struct CQueue
{
    int video;
    int audio;
    int metadata;
};

// Pictures without alpha arrive as BGRX and those with it as BGRA, so the fourcc has to be looked
// at for each frame.
constexpr int kColorBgrxBgra = 0;
constexpr int kBandwidthLowest = 0;
constexpr int kBandwidthAudioOnly = 10;
constexpr int kBandwidthHighest = 100;

// The entries the system calls, resolved by name.
struct Api
{
    bool (*initialize)() = nullptr;
    const char *(*version)() = nullptr;
    bool (*isSupportedCpu)() = nullptr; // optional: missing counts as supported
    void *(*findCreate)(const CFindCreate *) = nullptr;
    void (*findDestroy)(void *) = nullptr;
    bool (*findWait)(void *, std::uint32_t) = nullptr;
    const CSource *(*findSources)(void *, std::uint32_t *) = nullptr;
    void *(*recvCreate)(const CRecvCreate *) = nullptr;
    void (*recvDestroy)(void *) = nullptr;
    int (*recvCapture)(void *, CVideoFrame *, CAudioFrame *, void *, std::uint32_t) = nullptr;
    void (*recvFreeVideo)(void *, const CVideoFrame *) = nullptr;
    void (*recvFreeAudio)(void *, const CAudioFrame *) = nullptr;
    void (*recvConnect)(void *, const CSource *) = nullptr;
    int (*recvConnections)(void *) = nullptr;
    bool (*recvSetTally)(void *, const CTally *) = nullptr;
    void (*recvPerformance)(void *, CPerformance *, CPerformance *) = nullptr;
    void (*recvQueue)(void *, CQueue *) = nullptr;
};

// Looks symbol up and casts it to the type of entry; nothing checks that the declared signature
// matches the library's. Only the first name that fails is kept: with two absent, missing names
// the earlier one.
template <class F>
bool bind(Library &library, F &entry, const char *symbol, QString *missing)
{
    entry = reinterpret_cast<F>(library.resolve(symbol));
    if (!entry && missing->isEmpty())
        *missing = QString::fromLatin1(symbol);
    return entry != nullptr;
}

// Null when the symbol is missing; the first missing name in missing.
std::shared_ptr<const Api> resolveApi(Library &library, QString *missing)
{
    // missing must come in empty, since its emptiness alone decides the result. All lookups run
    // even after one has failed.
    auto api = std::make_shared<Api>();
    bind(library, api->initialize, "NDIlib_initialize", missing);
    bind(library, api->version, "NDIlib_version", missing);
    // Not through bind, so that its absence leaves missing empty and the API usable.
    api->isSupportedCpu = reinterpret_cast<bool (*)()>(library.resolve("NDIlib_is_supported_CPU"));
    bind(library, api->findCreate, "NDIlib_find_create_v2", missing);
    bind(library, api->findDestroy, "NDIlib_find_destroy", missing);
    bind(library, api->findWait, "NDIlib_find_wait_for_sources", missing);
    bind(library, api->findSources, "NDIlib_find_get_current_sources", missing);
    bind(library, api->recvCreate, "NDIlib_recv_create_v3", missing);
    bind(library, api->recvDestroy, "NDIlib_recv_destroy", missing);
    bind(library, api->recvCapture, "NDIlib_recv_capture_v2", missing);
    bind(library, api->recvFreeVideo, "NDIlib_recv_free_video_v2", missing);
    bind(library, api->recvFreeAudio, "NDIlib_recv_free_audio_v2", missing);
    bind(library, api->recvConnect, "NDIlib_recv_connect", missing);
    bind(library, api->recvConnections, "NDIlib_recv_get_no_connections", missing);
    bind(library, api->recvSetTally, "NDIlib_recv_set_tally", missing);
    bind(library, api->recvPerformance, "NDIlib_recv_get_performance", missing);
    bind(library, api->recvQueue, "NDIlib_recv_get_queue", missing);
    return missing->isEmpty() ? api : nullptr;
}

// The pointer goes into bytes and lasts only as long as that array stays alive and unchanged, so
// callers pass members rather than temporaries.
const char *orNull(const QByteArray &bytes)
{
    return bytes.isEmpty() ? nullptr : bytes.constData();
}

// Has to be opened before use: the other methods hand m_handle on unchecked, and createFinder
// gives out only finders whose open succeeded.
class RuntimeFinder : public Finder
{
public:
    RuntimeFinder(std::shared_ptr<const Api> api, QByteArray groups, QByteArray extraIps)
        : m_api(std::move(api)), m_groups(std::move(groups)), m_extraIps(std::move(extraIps))
    {
    }
    // Runs before the members go, so the strings the runtime points at outlive the finder handle.
    ~RuntimeFinder() override
    {
        if (m_handle)
            m_api->findDestroy(m_handle);
    }
    bool open(bool showLocal)
    {
        const CFindCreate create{showLocal, orNull(m_groups), orNull(m_extraIps)};
        m_handle = m_api->findCreate(&create);
        return m_handle != nullptr;
    }
    // A negative wait counts as 0; cast as it is, -1 would become 4294967295 ms, about 49 days.
    bool waitForSources(int ms) override { return m_api->findWait(m_handle, std::uint32_t(qMax(ms, 0))); }
    QList<SourceEntry> currentSources() override
    {
        // The array belongs to the runtime and lasts until the next such call or findDestroy,
        // hence the copies into QString. A null array gives an empty list.
        std::uint32_t count = 0;
        const CSource *sources = m_api->findSources(m_handle, &count);
        QList<SourceEntry> list;
        for (std::uint32_t i = 0; sources && i < count; ++i) {
            const QString name = QString::fromUtf8(sources[i].name);
            if (!name.isEmpty())
                list << SourceEntry{name, QString::fromUtf8(sources[i].address)};
        }
        return list;
    }

private:
    std::shared_ptr<const Api> m_api;
    QByteArray m_groups;   // the runtime keeps pointers into these
    QByteArray m_extraIps;
    void *m_handle = nullptr;
};

// Holds one frame of each kind in m_video and m_audio. A captured frame must be freed before the
// next capture, which overwrites the struct the runtime needs to take the memory back.
class RuntimeReceiver : public Receiver
{
public:
    explicit RuntimeReceiver(std::shared_ptr<const Api> api) : m_api(std::move(api)) {}
    ~RuntimeReceiver() override
    {
        if (m_handle)
            m_api->recvDestroy(m_handle);
    }
    bool open(const ReceiverSettings &settings)
    {
        keepNames(settings);
        m_receiverName = settings.receiverName.toUtf8();
        // 1 asks for the lowest bandwidth, 2 for sound only, and 0 or another value for the
        // highest.
        const int bandwidth = settings.bandwidth == 1   ? kBandwidthLowest
                              : settings.bandwidth == 2 ? kBandwidthAudioOnly
                                                        : kBandwidthHighest;
        const CRecvCreate create{{orNull(m_name), orNull(m_address)}, kColorBgrxBgra, bandwidth, false,
                                 orNull(m_receiverName)};
        m_handle = m_api->recvCreate(&create);
        return m_handle != nullptr;
    }
    FrameKind capture(VideoFrame *video, AudioFrame *audio, int timeoutMs) override
    {
        // The runtime delivers no frame of a kind whose pointer is null, so cases 1 and 2 can
        // write through video and audio unchecked. Metadata is never asked for.
        const int type = m_api->recvCapture(m_handle, video ? &m_video : nullptr, audio ? &m_audio : nullptr, nullptr,
                                            std::uint32_t(qMax(timeoutMs, 0)));
        switch (type) {
        // Only the description is copied. The data pointer still leads to the runtime's memory, so
        // the caller has to finish with the pixels before freeVideo; the same goes for sound and
        // freeAudio.
        case 1:
            *video = VideoFrame{m_video.xres,        m_video.yres,       m_video.fourcc,
                                m_video.frameRateN,  m_video.frameRateD, m_video.aspectRatio,
                                m_video.lineStride,  m_video.data,       m_video.frameFormatType == 1,
                                m_video.timestamp};
            return FrameKind::Video;
        case 2:
            *audio = AudioFrame{m_audio.sampleRate, m_audio.channels,      m_audio.samples,
                                m_audio.channelStride, m_audio.data, m_audio.timestamp};
            return FrameKind::Audio;
        case 3:
            return FrameKind::Metadata;
        case 4:
            return FrameKind::Error;
        case 100:
            return FrameKind::StatusChange;
        case 101:
            return FrameKind::SourceChange;
        // Includes 0, which the runtime returns when the timeout passes with nothing to deliver.
        default:
            return FrameKind::None;
        }
    }
    // Valid once after each capture that returned Video; m_video must still be as the runtime
    // filled it.
    void freeVideo() override { m_api->recvFreeVideo(m_handle, &m_video); }
    void freeAudio() override { m_api->recvFreeAudio(m_handle, &m_audio); }
    // Points the existing handle at another source. Bandwidth and receiver name in settings have
    // no effect here; they are fixed by open.
    void connect(const ReceiverSettings &settings) override
    {
        keepNames(settings);
        const CSource source{orNull(m_name), orNull(m_address)};
        m_api->recvConnect(m_handle, &source);
    }
    int connections() override { return m_api->recvConnections(m_handle); }
    void setTally(bool program, bool preview) override
    {
        const CTally tally{program, preview};
        m_api->recvSetTally(m_handle, &tally);
    }
    Performance performance() override
    {
        CPerformance total{}, dropped{};
        m_api->recvPerformance(m_handle, &total, &dropped);
        return Performance{total.video, total.audio, dropped.video, dropped.audio};
    }
    int queuedVideoFrames() override
    {
        CQueue queue{};
        m_api->recvQueue(m_handle, &queue);
        return queue.video;
    }

private:
    // Blanks around the names are cut, so " CAM 1 " becomes "CAM 1" and a name of blanks only ends
    // up empty, which orNull turns into null.
    void keepNames(const ReceiverSettings &settings)
    {
        m_name = settings.sourceName.trimmed().toUtf8();
        m_address = settings.address.trimmed().toUtf8();
    }

    std::shared_ptr<const Api> m_api;
    QByteArray m_name; // the runtime keeps pointers into these
    QByteArray m_address;
    QByteArray m_receiverName;
    void *m_handle = nullptr;
    CVideoFrame m_video{};
    CAudioFrame m_audio{};
};

// Loads the runtime at the first call of any method and remembers the outcome: after a failure a
// later call gets the same status, even if the library has been installed since. The mutex covers
// loading and the fields it sets, not the work of finders and receivers.
class RuntimeBackend : public Backend
{
public:
    RuntimeBackend(QStringList candidates, std::unique_ptr<Library> library)
        : m_candidates(std::move(candidates)), m_library(std::move(library))
    {
    }
    bool status(Status *status) override
    {
        QMutexLocker lock(&m_mutex);
        load();
        if (status)
            *status = m_status;
        return m_api != nullptr;
    }
    // Can be filled while status is false: load reads the version before the CPU check and
    // initialize.
    QString version() override
    {
        QMutexLocker lock(&m_mutex);
        load();
        return m_version;
    }
    std::unique_ptr<Finder> createFinder(const FinderOptions &options) override
    {
        const std::shared_ptr<const Api> api = readyApi();
        if (!api)
            return {};
        auto finder = std::make_unique<RuntimeFinder>(api, options.groups.trimmed().toUtf8(),
                                                      options.extraIps.trimmed().toUtf8());
        return finder->open(options.showLocalSources) ? std::move(finder) : nullptr;
    }
    std::unique_ptr<Receiver> createReceiver(const ReceiverSettings &settings) override
    {
        const std::shared_ptr<const Api> api = readyApi();
        if (!api)
            return {};
        auto receiver = std::make_unique<RuntimeReceiver>(api);
        return receiver->open(settings) ? std::move(receiver) : nullptr;
    }

private:
    // Hands out a copy of the pointer, so the caller creates and uses handles without holding the
    // mutex. Null after a failed load.
    std::shared_ptr<const Api> readyApi()
    {
        QMutexLocker lock(&m_mutex);
        load();
        return m_api;
    }

    // Once per back end, under the mutex; the runtime stays loaded and initialised for good.
    void load()
    {
        if (m_loadTried)
            return;
        // Set before the attempt, so that every early return below counts as the one try.
        m_loadTried = true;
        QString path;
        // The first absolute path to an existing file wins. A bare file name is passed over, since
        // QLibrary would search the system's library folders for it.
        for (const QString &candidate : std::as_const(m_candidates)) {
            if (QFileInfo(candidate).isAbsolute() && QFileInfo(candidate).isFile()) {
                path = QFileInfo(candidate).absoluteFilePath();
                break;
            }
        }
        if (path.isEmpty()) {
            // Code 3 is not found, with the places looked at as text; 4 is a library that does not
            // load or lacks an entry; 5 an unsupported CPU; 6 a failed initialize.
            m_status = Status{3, m_candidates.join(QStringLiteral(", "))};
            qCWarning(lcNetVideo, "runtime not found (%s)", qUtf8Printable(QDir::toNativeSeparators(m_status.text)));
            return;
        }
        const QString native = QDir::toNativeSeparators(path);
        QString error;
        if (!m_library->load(path, &error)) {
            m_status = Status{4, native + QStringLiteral(": ") + error};
            qCWarning(lcNetVideo, "%s", qUtf8Printable(m_status.text));
            return;
        }
        QString missing;
        std::shared_ptr<const Api> api = resolveApi(*m_library, &missing);
        if (!api) {
            m_status = Status{4, native + QStringLiteral(": no ") + missing};
            qCWarning(lcNetVideo, "%s", qUtf8Printable(m_status.text));
            // Nothing in the library has been called yet, so it can go again. The failures further
            // down leave it loaded.
            m_library->unload();
            return;
        }
        const char *version = api->version();
        m_version = version ? QString::fromUtf8(version) : QString();
        // Asked before initialize, so that an unsupported CPU never runs it.
        if (api->isSupportedCpu && !api->isSupportedCpu()) {
            m_status = Status{5, m_version};
            qCWarning(lcNetVideo, "this CPU is not supported by NDI %s", qUtf8Printable(m_version));
            return;
        }
        if (!api->initialize()) {
            m_status = Status{6, m_version};
            qCWarning(lcNetVideo, "NDIlib initialize failed (%s)", qUtf8Printable(m_version));
            return;
        }
        // Set last: a non-null m_api means loaded, complete and initialised, which status and
        // readyApi rely on.
        m_api = std::move(api);
        m_status = Status{};
        qCInfo(lcNetVideo, "runtime %s from %s", qUtf8Printable(m_version), qUtf8Printable(native));
    }

    QMutex m_mutex;
    const QStringList m_candidates;
    std::unique_ptr<Library> m_library;
    bool m_loadTried = false;
    std::shared_ptr<const Api> m_api;
    Status m_status;
    QString m_version;
};

// QLibrary's destructor does not unload, so the entries in Api stay valid until unload is called,
// even when this object has gone.
class QtLibrary : public Library
{
public:
    bool load(const QString &path, QString *error) override
    {
        m_library.setFileName(path);
        if (m_library.load())
            return true;
        *error = m_library.errorString();
        return false;
    }
    void *resolve(const char *symbol) override { return reinterpret_cast<void *>(m_library.resolve(symbol)); }
    void unload() override { m_library.unload(); }

private:
    QLibrary m_library;
};

} // namespace

QString runtimeLibraryName()
{
    return QStringLiteral("libndi.so.6");
}

QStringList runtimeCandidates(const QString &programFolder)
{
    return platform::libraryCandidates(runtimeLibraryName(), platform::libraryFolders(programFolder));
}

std::unique_ptr<Library> makeSystemLibrary()
{
    return std::make_unique<QtLibrary>();
}

// Nothing is loaded here; the first call on the back end does it.
std::shared_ptr<Backend> makeBackend(QStringList candidates, std::unique_ptr<Library> library)
{
    return std::make_shared<RuntimeBackend>(std::move(candidates), std::move(library));
}

std::shared_ptr<Backend> sharedBackend()
{
    // Built once, at the first call, even when threads race for it. The application object must
    // exist by then, as applicationDirPath depends on it.
    static const std::shared_ptr<Backend> backend =
        makeBackend(runtimeCandidates(QCoreApplication::applicationDirPath()), makeSystemLibrary());
    return backend;
}

} // namespace kelm::ndi::runtime
