/*
 * dlopen brings in five FFmpeg libraries in dependency order, dlsym fills one FfmpegApi table, and
 * a version comparison decides whether callers get that table. The outcome sits in a process-wide
 * LoaderState behind a mutex, so the first loadFfmpeg call settles it for later ones. The preload
 * puts a thread in front of this: a child process tries the load first, then this process repeats
 * it. Its progress lives in separate atomic flags, which the exit guard polls to decide whether
 * the process can leave normally. The program path must be set before the first load or preload,
 * since it is read once there.
 */
#include "media/ffmpegloader.h"

#include "media/medialog.h"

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

extern "C" {
#include <libavcodec/version.h>
#include <libavformat/version.h>
#include <libavutil/version.h>
#include <libswscale/version.h>
}

namespace kelm::media {
namespace {

struct Library
{
    const char *stem;
    int major; // the major version the program was compiled against
};

// In load order: each library needs the ones before it.
constexpr Library kLibraries[] = {
    {"libavutil", LIBAVUTIL_VERSION_MAJOR},
    {"libswresample", 4},
    {"libswscale", LIBSWSCALE_VERSION_MAJOR},
    {"libavcodec", LIBAVCODEC_VERSION_MAJOR},
    {"libavformat", LIBAVFORMAT_VERSION_MAJOR},
};

// attempted tells "not tried yet" from "tried and failed", so a failed load is not retried and its
// text stays available. After a failure api may be partly filled; loaded is what makes it fit to
// hand out.
struct LoaderState
{
    QMutex mutex;
    QString appDir;
    QString appFile;
    bool attempted = false;
    bool loaded = false;
    QString error;
    FfmpegApi api;
    // Slot for slot with kLibraries. The handles stay open because the pointers in api lead into
    // these libraries.
    void *handles[std::size(kLibraries)] = {};
};

LoaderState &loader()
{
    static LoaderState state;
    return state;
}

// {"libswresample", 4} gives "libswresample.so.4".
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
    // A bare soname goes through the system's library search, a path opens that one file. RTLD_NOW
    // makes unresolved symbols fail here instead of at a later call; RTLD_GLOBAL offers the
    // symbols to the libraries loaded next.
    void *handle = dlopen(target.toLocal8Bit().constData(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle)
        *error = QStringLiteral("FFmpeg library %1 cannot be loaded: %2").arg(target, QString::fromLocal8Bit(dlerror()));
    return handle;
}

// The cast takes its type from the slot, so pairing a name with a slot of another signature
// compiles and goes wrong at the call.
template <typename Fn>
bool resolve(void *handle, const char *name, Fn &slot, QString *error)
{
    slot = reinterpret_cast<Fn>(dlsym(handle, name));
    if (!slot)
        *error = QStringLiteral("FFmpeg entry point %1 is missing").arg(QLatin1String(name));
    return slot != nullptr;
}

// Stops at the first failure, leaving its text in s.error. The caller holds s.mutex.
bool loadAll(LoaderState &s)
{
    for (size_t i = 0; i < std::size(kLibraries); ++i) {
        s.handles[i] = openLibrary(s.appDir, kLibraries[i], &s.error);
        if (!s.handles[i])
            return false;
    }
    // These indexes follow the order of kLibraries and must change with it.
    void *util = s.handles[0], *sws = s.handles[2], *codec = s.handles[3], *format = s.handles[4];
    FfmpegApi &a = s.api;
    if (!(resolve(util, "avutil_version", a.avutil_version, &s.error)
          && resolve(util, "av_version_info", a.av_version_info, &s.error)
          && resolve(sws, "swscale_version", a.swscale_version, &s.error)
          && resolve(codec, "avcodec_version", a.avcodec_version, &s.error)
          && resolve(codec, "avcodec_find_decoder_by_name", a.avcodec_find_decoder_by_name, &s.error)
          && resolve(format, "avformat_version", a.avformat_version, &s.error)
          && resolve(format, "avformat_alloc_context", a.avformat_alloc_context, &s.error)
          && resolve(format, "avformat_free_context", a.avformat_free_context, &s.error)))
        return false;
    const struct { unsigned runtime; int built; const char *name; } versions[] = {
        {a.avutil_version(), LIBAVUTIL_VERSION_MAJOR, "libavutil"},
        {a.avcodec_version(), LIBAVCODEC_VERSION_MAJOR, "libavcodec"},
        {a.avformat_version(), LIBAVFORMAT_VERSION_MAJOR, "libavformat"},
        {a.swscale_version(), LIBSWSCALE_VERSION_MAJOR, "libswscale"},
    };
    // FFmpeg packs a version as major << 16 | minor << 8 | micro, so 3866624 >> 16 is major 59.
    // Another major may lay out its structures differently from the headers compiled in.
    for (const auto &v : versions) {
        if (int(v.runtime >> 16) != v.built) {
            s.error = QStringLiteral("FFmpeg library %1 has major version %2, expected %3")
                          .arg(QLatin1String(v.name)).arg(v.runtime >> 16).arg(v.built);
            return false;
        }
    }
    return true;
}

} // namespace

void setApplicationFilePath(const QString &path)
{
    LoaderState &s = loader();
    QMutexLocker lock(&s.mutex);
    s.appDir = QFileInfo(path).absolutePath();
    s.appFile = QFileInfo(path).absoluteFilePath();
}

// The mutex is held through the whole load, so a second caller waits for the outcome instead of
// finding attempted set and loaded still false. That wait can be as long as dlopen takes.
const FfmpegApi *loadFfmpeg(QString *error)
{
    LoaderState &s = loader();
    QMutexLocker lock(&s.mutex);
    if (!s.attempted) {
        s.attempted = true;
        s.loaded = loadAll(s);
    }
    if (!s.loaded && error)
        *error = s.error;
    return s.loaded ? &s.api : nullptr;
}

// The child's side of probeInChild: the exit code carries the verdict, and on failure the parent
// takes its error text from stdout.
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
constexpr int kProbeFinishMs = 20000;

// finished is stored last: whoever sees it set also sees the final state and error.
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

// Runs the program with "--probe-ffmpeg" so that a library load that hangs or crashes takes
// the child down, not this process. Loader thread.
bool probeInChild(const QString &program, QString *error)
{
    PreloadFlags &f = ffmpegPreloadFlags();
    QProcess child;
    child.start(program, {QStringLiteral("--probe-ffmpeg")}, QIODevice::ReadWrite);
    const bool started = child.waitForStarted(kProbeStartMs);
    bool done = false;
    if (started) {
        // Published so that the exit guard can kill the child and cut the wait below short. It
        // goes back to 0 afterwards, as the system may give the same pid to another process.
        f.probeChildPid.store(child.processId());
        done = child.waitForFinished(kProbeFinishMs);
        f.probeChildPid.store(0);
    }
    // Checked before the results, because a child killed by the exit guard would otherwise be
    // reported as a failed probe.
    if (f.exiting.load()) {
        if (started && !done) {
            child.kill();
            child.waitForFinished(500);
        }
        *error = QStringLiteral("shutting down");
        return false;
    }
    if (!started) {
        *error = QStringLiteral("FFmpeg probe process could not start: %1").arg(child.errorString());
    } else if (!done) {
        child.kill();
        child.waitForFinished(2000);
        *error = QCoreApplication::translate("LibavOutput",
                                             "FFmpeg 라이브러리를 불러오다 시스템이 응답하지 않습니다. "
                                             "송출·FFmpeg 형식을 쓸 수 없습니다");
    } else if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        *error = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        // A child ended by a signal may leave no text behind.
        if (error->isEmpty())
            *error = QStringLiteral("FFmpeg probe process failed (exit code %1)").arg(child.exitCode());
    }
    // Success is an empty error, so the caller must pass in an empty string.
    qCInfo(lcMedia, "probe: %s", error->isEmpty() ? "ok" : qUtf8Printable(*error));
    return error->isEmpty();
}

// With no program path the probe is skipped and the load goes straight ahead in this process. Each
// way out calls finishFfmpegPreload, which ends the exit guard's wait.
void runPreload(const QString &program)
{
    PreloadFlags &f = ffmpegPreloadFlags();
    QString error;
    if (!program.isEmpty() && !probeInChild(program, &error)) {
        finishFfmpegPreload(false, error);
        return;
    }
    // Exit may have begun after the probe's own check; a load started now could hold up the
    // shutdown.
    if (f.exiting.load()) {
        finishFfmpegPreload(false, QStringLiteral("shutting down"));
        return;
    }
    f.loadingInProcess.store(true);
    const bool ok = loadFfmpeg(&error) != nullptr;
    f.loadingInProcess.store(false);
    finishFfmpegPreload(ok, ok ? QString() : error);
}

// Runs when the application object is destroyed. If the guard was already called with the real
// exit code, this call returns at once and the 3 is not used.
void ffmpegExitGuardAtTeardown()
{
    ffmpegExitGuard(3);
}

} // namespace

void startFfmpegPreload()
{
    PreloadFlags &f = ffmpegPreloadFlags();
    int expected = 0;
    // The exchange from 0 to 1 lets one caller through, even when several arrive together.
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
    QThread *thread = QThread::create(runPreload, program);
    thread->setObjectName(QStringLiteral("FFmpeg loader"));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

// The probe child is killed first, since the loader thread may be waiting for it. A thread still
// busy after the wait but outside the in-process load does not end the process here.
void ffmpegExitGuard(int exitCode)
{
    PreloadFlags &f = ffmpegPreloadFlags();
    if (f.exiting.exchange(true))
        return;
    if (const qint64 pid = f.probeChildPid.load(); pid > 0)
        ::kill(pid_t(pid), SIGKILL);
    // A preload that never started has nothing to wait for.
    if (f.state.load() == 0)
        return;
    // 150 rounds of 20 ms make the 3 s limit.
    for (int i = 0; i < 150 && !f.finished.load(); ++i)
        QThread::msleep(20);
    if (f.loadingInProcess.load()) {
        qCWarning(lcMedia, "FFmpeg DLL load still blocked at exit: terminating the process");
        std::fflush(nullptr);
        // _Exit skips static destructors and exit handlers, which could block behind the stuck
        // load; that is why the streams are flushed by hand first.
        std::_Exit(exitCode);
    }
}

} // namespace kelm::media
