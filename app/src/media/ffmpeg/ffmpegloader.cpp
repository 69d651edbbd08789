/*
 * Opens FFmpeg's shared libraries with dlopen, fills a table of function pointers from them and
 * decides when the rest of the program may use that table. In the normal path startFfmpegPreload()
 * starts a thread, the thread tries the load in a child process, and then loadFfmpeg() repeats it
 * here and publishes the table for libavApi(). Two sets of shared state are kept apart on purpose:
 * LoaderState sits behind a mutex that a stuck load can hold for long, while PreloadFlags is
 * mostly atomics, so that state queries and the exit guard do not wait for that load. The program
 * path has to be set before the preload starts, because the outcome of the first load is final.
 */
#include "media/ffmpeg/ffmpegloader.h"

#include "core/masksecrets.h"
#include "media/ffmpeg/ffmpegapi.h"
#include "media/ffmpeg/medialog.h"
#include "platform/threadguard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QThread>

#include <atomic>
#include <csignal>
#include <signal.h>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace kelm::media {
namespace {

// The stem and major version together give the soname, so a library with another major version is
// not even looked for.
struct Library
{
    const char *stem;
    int major; // the major version the program was compiled against
};

// In load order: each library needs the ones before it.
constexpr Library kLibraries[] = {
    {"libavutil", LIBAVUTIL_VERSION_MAJOR},
    {"libswresample", LIBSWRESAMPLE_VERSION_MAJOR},
    {"libswscale", LIBSWSCALE_VERSION_MAJOR},
    {"libavcodec", LIBAVCODEC_VERSION_MAJOR},
    {"libavformat", LIBAVFORMAT_VERSION_MAJOR},
};

// Index of each library in kLibraries, named as in VASK_FFMPEG_SYMBOLS.
enum LibraryIndex { kLibrary_util = 0, kLibrary_swr = 1, kLibrary_sws = 2, kLibrary_codec = 3, kLibrary_format = 4 };

// The mutex covers the whole load, so a second caller of loadFfmpeg() waits for the first and then
// gets the same result. Readers of the finished table go through publishedApi instead and take no
// lock.
struct LoaderState
{
    QMutex mutex;
    QString appDir;
    QString appFile;
    bool attempted = false;
    bool loaded = false;
    QString error;
    FfmpegApi api;
    void *handles[std::size(kLibraries)] = {};
};

LoaderState &loader()
{
    static LoaderState state;
    return state;
}

// For example, stem "libavutil" with major 57 gives "libavutil.so.57".
QString sonameOf(const Library &lib)
{
    return QStringLiteral("%1.so.%2").arg(QLatin1String(lib.stem)).arg(lib.major);
}

void *openLibrary(const QString &appDir, const Library &lib, QString *error)
{
    const QString soname = sonameOf(lib);
    const QString local = appDir.isEmpty() ? QString() : QDir(appDir).filePath(soname);
    // A copy beside the program is the one meant to be used: its failure is not hidden by
    // quietly taking the system's.
    const QString target = (!local.isEmpty() && QFileInfo::exists(local)) ? local : soname;
    qCDebug(lcMedia) << "loading" << target;
    // RTLD_NOW makes an unresolved reference fail here, where it can be reported, and not at some
    // later call. RTLD_GLOBAL offers the symbols to the libraries opened afterwards, which depend
    // on the earlier ones.
    void *handle = dlopen(target.toLocal8Bit().constData(), RTLD_NOW | RTLD_GLOBAL);
    qCDebug(lcMedia) << "loaded" << soname << (handle ? "ok" : "failed");
    if (!handle)
        *error = QStringLiteral("FFmpeg library %1 cannot be loaded: %2").arg(target, QString::fromLocal8Bit(dlerror()));
    return handle;
}

template <typename Fn>
bool resolve(void *handle, const char *name, Fn &slot, QString *error)
{
    slot = reinterpret_cast<Fn>(dlsym(handle, name));
    if (!slot)
        *error = QStringLiteral("FFmpeg entry point %1 is missing").arg(QLatin1String(name));
    return slot != nullptr;
}

// The calling thread's capture target of FFmpeg's log lines (a writer's job), if any.
thread_local const LibavLogCapture *tlsLogCapture = nullptr;

// FFmpeg calls this on whichever thread logs: only warnings and worse pass.
void libavLogCallback(void *context, int level, const char *format, va_list arguments)
{
    if (level > AV_LOG_WARNING)
        return;
    // The table is published after loadAll() returns, so lines logged while the load is still
    // finishing are dropped here.
    const FfmpegApi *api = libavApi();
    if (!api)
        return;
    // FFmpeg keeps in this flag whether the next text starts a new line and needs a prefix. It is
    // per thread so that threads logging at once do not disturb each other's state.
    thread_local int printPrefix = 1;
    char buffer[1024] = {};
    api->av_log_format_line2(context, level, format, arguments, buffer, int(sizeof buffer), &printPrefix);
    const QString raw = QString::fromUtf8(buffer).trimmed();
    if (raw.isEmpty())
        return;
    const LibavLogCapture *capture = tlsLogCapture;
    const QString line = scrubLibavLine(raw, capture ? capture->secrets : QStringList());
    if (capture && capture->mutex && capture->lines) {
        // The capture belongs to this thread, but its list may be read from another, hence the
        // job's own mutex. Once the list holds `limit` lines, further ones go to the log alone.
        std::lock_guard lock(*capture->mutex);
        if (capture->lines->size() < capture->limit)
            capture->lines->append(line);
    }
    qCWarning(lcMedia).noquote() << line;
}

// Works in the order open, resolve, compare versions, initialise, and stops at the first failure
// with the reason in s.error. The version functions are themselves table entries, so they can be
// called only after every symbol was resolved.
bool loadAll(LoaderState &s)
{
    for (size_t i = 0; i < std::size(kLibraries); ++i) {
        s.handles[i] = openLibrary(s.appDir, kLibraries[i], &s.error);
        if (!s.handles[i])
            return false;
    }
    FfmpegApi &a = s.api;
    bool resolved = true;
// The && skips the remaining lookups after the first missing name, so the error keeps naming that
// one. The library argument is pasted onto kLibrary_, which is why the enum must keep the order of
// kLibraries.
#define VASK_FFMPEG_RESOLVE(library, name) resolved = resolved && resolve(s.handles[kLibrary_##library], #name, a.name, &s.error);
    VASK_FFMPEG_SYMBOLS(VASK_FFMPEG_RESOLVE)
#undef VASK_FFMPEG_RESOLVE
    if (!resolved)
        return false;
    const struct { unsigned runtime; int built; const char *name; } versions[] = {
        {a.avutil_version(), LIBAVUTIL_VERSION_MAJOR, "libavutil"},
        {a.avcodec_version(), LIBAVCODEC_VERSION_MAJOR, "libavcodec"},
        {a.avformat_version(), LIBAVFORMAT_VERSION_MAJOR, "libavformat"},
        {a.swscale_version(), LIBSWSCALE_VERSION_MAJOR, "libswscale"},
        {a.swresample_version(), LIBSWRESAMPLE_VERSION_MAJOR, "libswresample"},
    };
    for (const auto &v : versions) {
        // FFmpeg packs a version as major << 16 | minor << 8 | micro, so 59.27.100 is 3873636, and
        // shifting it right by 16 gives 59. Struct layouts may differ between major versions, so a
        // mismatch must stop the load.
        if (int(v.runtime >> 16) != v.built) {
            s.error = QStringLiteral("FFmpeg library %1 has major version %2, expected %3")
                          .arg(QLatin1String(v.name)).arg(v.runtime >> 16).arg(v.built);
            return false;
        }
    }
    a.av_log_set_callback(libavLogCallback);
    qCDebug(lcMedia) << "network init";
    a.avformat_network_init();
    qCInfo(lcMedia).noquote() << "FFmpeg ready:" << QString::fromUtf8(a.avformat_configuration()).left(300);
    return true;
}

} // namespace

// Must run before the first load or preload: loadFfmpeg() tries only once and startFfmpegPreload()
// copies the path when it starts, so a later call changes nothing. It also waits if a load is
// holding the mutex.
void setApplicationFilePath(const QString &path)
{
    LoaderState &s = loader();
    QMutexLocker lock(&s.mutex);
    s.appDir = QFileInfo(path).absolutePath();
    s.appFile = QFileInfo(path).absoluteFilePath();
}

const QLoggingCategory &libavLog()
{
    return lcMedia();
}

namespace {

// Published once every entry point resolved; read without the loader's mutex, which a blocked
// load may hold (FFmpeg's log callback and the users on other threads read it).
std::atomic<const FfmpegApi *> publishedApi{nullptr};

} // namespace

// Null until a load has succeeded. After that the pointer stays valid for the life of the process,
// as it points into the static LoaderState.
const FfmpegApi *libavApi()
{
    return publishedApi.load();
}

const FfmpegApi *loadFfmpeg(QString *error)
{
    LoaderState &s = loader();
    QMutexLocker lock(&s.mutex);
    if (!s.attempted) {
        // Set before the attempt, so a failed load is not tried again and later callers get the
        // stored error.
        s.attempted = true;
        s.loaded = loadAll(s);
        if (s.loaded)
            publishedApi.store(&s.api);
    }
    if (!s.loaded && error)
        *error = s.error;
    return s.loaded ? &s.api : nullptr;
}

// This is the child's side of runProbeChild(), which reads the text from stdout and the result
// from the exit code. It calls loadFfmpeg() directly; going through the preload would start yet
// another child.
int probeFfmpeg()
{
    QString error;
    if (loadFfmpeg(&error)) {
        std::fputs("ok\n", stdout);
        std::fflush(stdout);
        return 0;
    }
    const QByteArray text = error.toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
    return 1;
}

namespace {

// The preload's own flags, separate from the loader's mutex: the exit guard reads them while
// the loader thread may hold that mutex inside a blocked library load.
struct PreloadFlags
{
    std::atomic<int> state{0}; // 0 not started, 1 loading, 2 ready, 3 failed
    std::atomic<bool> finished{false};
    std::atomic<bool> loadingInProcess{false};
    std::atomic<bool> exiting{false};
    std::atomic<qint64> probeChildPid{0};
    QMutex errorMutex;
    QString error;
};

PreloadFlags &ffmpegPreloadFlags()
{
    static PreloadFlags flags;
    return flags;
}

constexpr int kProbeStartMs = 10000;

// The order matters: the error is stored before the state, so a thread that sees state 3 in
// libavAvailable() finds the text already there. `finished` comes last because it ends the wait in
// ffmpegExitGuard().
void finishFfmpegPreload(bool ok, const QString &error)
{
    PreloadFlags &f = ffmpegPreloadFlags();
    {
        QMutexLocker lock(&f.errorMutex);
        f.error = error;
    }
    f.state.store(ok ? 2 : 3);
    f.finished.store(true);
}

// What a child that printed nothing tells by its ending. A crash while loading must never be
// taken for success: the same load would crash this process.
QString silentProbeEnding(const QProcess &child)
{
    if (child.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("FFmpeg probe process crashed (signal %1) without a message").arg(child.exitCode());
    return QStringLiteral("FFmpeg probe process failed (exit code %1) without a message").arg(child.exitCode());
}

// Body of the loader thread; each path out of it ends in finishFfmpegPreload(). With an empty
// program path there is nothing to run as a child, and the libraries are loaded straight away.
void runPreload(const QString &program)
{
    PreloadFlags &f = ffmpegPreloadFlags();
    if (!program.isEmpty()) {
        const QString error = runProbeChild(program);
        if (!error.isEmpty()) {
            finishFfmpegPreload(false, error);
            return;
        }
    }
    // The program may have begun to quit while the child ran; starting a load now could only delay
    // the exit.
    if (f.exiting.load()) {
        finishFfmpegPreload(false, QStringLiteral("shutting down"));
        return;
    }
    QString error;
    // Marks exactly the stretch that cannot be interrupted. The exit guard ends the process by
    // force only if it finds this flag set after its wait.
    f.loadingInProcess.store(true);
    const bool ok = loadFfmpeg(&error) != nullptr;
    f.loadingInProcess.store(false);
    finishFfmpegPreload(ok, ok ? QString() : error);
}

void ffmpegExitGuardAtTeardown()
{
    ffmpegExitGuard(3);
}

} // namespace

// Runs the program with "--probe-ffmpeg" so that a library load that hangs or crashes takes
// the child down, not this process. Loader thread (tests: any thread).
QString runProbeChild(const QString &program, int finishMs)
{
    PreloadFlags &f = ffmpegPreloadFlags();
    QProcess child;
    child.start(program, {QStringLiteral("--probe-ffmpeg")}, QIODevice::ReadWrite);
    const bool started = child.waitForStarted(kProbeStartMs);
    bool done = false;
    if (started) {
        // Published so that ffmpegExitGuard() can kill the child from another thread and so cut
        // the wait below short. It goes back to 0 afterwards, since the system may reuse the
        // number.
        f.probeChildPid.store(child.processId());
        done = child.waitForFinished(finishMs);
        f.probeChildPid.store(0);
    }
    QString error;
    // Tested first because a child killed by the exit guard also looks crashed, and that must not
    // be reported as a fault of the libraries.
    if (f.exiting.load()) {
        if (started && !done) {
            child.kill();
            child.waitForFinished(500);
        }
        error = QStringLiteral("shutting down");
    } else if (!started) {
        error = QStringLiteral("FFmpeg probe process could not start: %1").arg(child.errorString());
    } else if (!done) {
        child.kill();
        child.waitForFinished(2000);
        error = QCoreApplication::translate("LibavOutput",
                                            "FFmpeg 라이브러리를 불러오다 시스템이 응답하지 않습니다. "
                                            "송출·FFmpeg 형식을 쓸 수 없습니다");
    } else if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        // A failing probe prints its reason to stdout, so that text becomes the error. A child
        // that crashed has usually printed nothing, and its ending is described instead.
        error = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        if (error.isEmpty())
            error = silentProbeEnding(child);
    }
    qCInfo(lcMedia).noquote() << "probe:" << (error.isEmpty() ? QStringLiteral("ok") : error);
    return error;
}

void startFfmpegPreload()
{
    PreloadFlags &f = ffmpegPreloadFlags();
    int expected = 0;
    // Only the caller that changes 0 to 1 goes on, so simultaneous first calls still start one
    // thread. The state does not return to 0, so a failed preload is not repeated.
    if (!f.state.compare_exchange_strong(expected, 1))
        return;
    QString program;
    {
        LoaderState &s = loader();
        QMutexLocker lock(&s.mutex);
        program = s.appFile;
    }
    if (program.isEmpty() && QCoreApplication::instance()) {
        const QString own = QCoreApplication::applicationFilePath();
        if (QFileInfo::exists(own))
            program = own;
    }
    if (QCoreApplication::instance())
        qAddPostRoutine(ffmpegExitGuardAtTeardown);
    f.finished.store(false);
    QThread *thread = QThread::create(platform::guarded(lcMedia(), "FFmpeg loader", [program] { runPreload(program); }));
    thread->setObjectName(QStringLiteral("FFmpeg loader"));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void ffmpegExitGuard(int exitCode)
{
    PreloadFlags &f = ffmpegPreloadFlags();
    // The first call wins. If the program calls the guard itself, the later call from the teardown
    // routine, with its fallback code 3, returns here.
    if (f.exiting.exchange(true))
        return;
    // The test for a positive value matters: kill() with 0 would signal this process's own group.
    if (const qint64 pid = f.probeChildPid.load(); pid > 0)
        ::kill(pid_t(pid), SIGKILL);
    // A preload that never started has nothing to wait for.
    if (f.state.load() == 0)
        return;
    // 150 rounds of 20 ms make the 3 s limit; the loop ends early once the preload has finished.
    for (int i = 0; i < 150 && !f.finished.load(); ++i)
        QThread::msleep(20);
    if (f.loadingInProcess.load()) {
        qCWarning(lcMedia, "FFmpeg DLL load still blocked at exit: terminating the process");
        std::fflush(nullptr);
        // _Exit skips static destructors and exit handlers, which could block on the stuck load.
        // It need not flush stdio buffers either, hence the fflush before it.
        std::_Exit(exitCode);
    }
}

bool libavAvailable(QString *reason)
{
    startFfmpegPreload();
    PreloadFlags &f = ffmpegPreloadFlags();
    const int state = f.state.load();
    // State 2 is set after loadFfmpeg() published the table, so a caller that gets true can use
    // libavApi() without a null check.
    if (state == 2)
        return true;
    if (reason) {
        if (state == 3) {
            QMutexLocker lock(&f.errorMutex);
            *reason = f.error;
        } else {
            *reason = QCoreApplication::translate("LibavOutput", "FFmpeg 라이브러리를 불러오는 중입니다. 잠시 뒤 다시 시도하세요");
        }
    }
    return false;
}

bool libavLoading()
{
    return ffmpegPreloadFlags().state.load() == 1;
}

bool libavStillLoading()
{
    startFfmpegPreload();
    return libavLoading();
}

namespace {

QString versionNumberText(unsigned version)
{
    return QStringLiteral("%1.%2.%3").arg(version >> 16).arg((version >> 8) & 0xff).arg(version & 0xff);
}

} // namespace

QString libavVersionText()
{
    if (!libavAvailable())
        return QStringLiteral("FFmpeg: not loaded");
    const FfmpegApi &av = *libavApi();
    return QStringLiteral("libavformat %1, libavcodec %2 (%3)")
        .arg(versionNumberText(av.avformat_version()), versionNumberText(av.avcodec_version()),
             QString::fromUtf8(av.avformat_license()));
}

// Works before the libraries are loaded too: without a table, or for a code FFmpeg does not know,
// the result is the bare number, such as "error -5".
QString libavErrorText(int code)
{
    const FfmpegApi *av = libavApi();
    char buffer[64] = {};
    if (!av || av->av_strerror(code, buffer, sizeof buffer) < 0)
        return QStringLiteral("error %1").arg(code);
    return QString::fromLocal8Bit(buffer);
}

void setLibavLogCapture(const LibavLogCapture *capture)
{
    tlsLogCapture = capture;
}

// General masking runs first and the job's own secrets are replaced in its result.
QString scrubLibavLine(const QString &line, const QStringList &secrets)
{
    QString out = maskSecrets(line);
    // Shorter pieces would blank out ordinary words; they are masked inside addresses anyway.
    for (const QString &secret : secrets) {
        if (secret.size() >= 3)
            out.replace(secret, QLatin1String("****"));
    }
    return out;
}

} // namespace kelm::media
