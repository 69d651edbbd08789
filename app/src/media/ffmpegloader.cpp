#include "media/ffmpegloader.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>

#include <cstdio>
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

struct LoaderState
{
    QMutex mutex;
    QString appDir;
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
    void *handle = dlopen(target.toLocal8Bit().constData(), RTLD_NOW | RTLD_GLOBAL);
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

bool loadAll(LoaderState &s)
{
    for (size_t i = 0; i < std::size(kLibraries); ++i) {
        s.handles[i] = openLibrary(s.appDir, kLibraries[i], &s.error);
        if (!s.handles[i])
            return false;
    }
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
}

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

} // namespace kelm::media
