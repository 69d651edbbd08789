/*
 * Opens the LAME library with dlopen, fills the table of entry points and keeps the outcome, good
 * or bad, for the whole process. loadLameLibrary does one attempt and holds no shared state;
 * LameRuntime wraps it in a mutex-guarded static. A call to api, directly or through isAvailable,
 * triggers the attempt, and later calls get the stored result.
 */
#include "platform/lameruntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>

#include <dlfcn.h>

namespace kelm::platform {
namespace {

Q_LOGGING_CATEGORY(lcLame, "kelm.media")

template <typename Fn>
void resolveInto(void *handle, const char *name, Fn &slot, QStringList &missing)
{
    // The slot's own type decides the cast, so the signature in LameApi must match the library;
    // neither compiler nor loader checks it. Missing names are collected rather than ending the
    // search, so the message can list them all.
    slot = reinterpret_cast<Fn>(dlsym(handle, name));
    if (!slot)
        missing << QLatin1String(name);
}

// In the order the recorder's table lists them; all are required.
QStringList resolveAll(void *handle, LameApi &a)
{
    QStringList missing;
    resolveInto(handle, "lame_init", a.lame_init, missing);
    resolveInto(handle, "lame_close", a.lame_close, missing);
    resolveInto(handle, "lame_init_params", a.lame_init_params, missing);
    resolveInto(handle, "lame_set_in_samplerate", a.lame_set_in_samplerate, missing);
    resolveInto(handle, "lame_set_out_samplerate", a.lame_set_out_samplerate, missing);
    resolveInto(handle, "lame_set_num_channels", a.lame_set_num_channels, missing);
    resolveInto(handle, "lame_set_mode", a.lame_set_mode, missing);
    resolveInto(handle, "lame_set_brate", a.lame_set_brate, missing);
    resolveInto(handle, "lame_set_VBR", a.lame_set_VBR, missing);
    resolveInto(handle, "lame_set_quality", a.lame_set_quality, missing);
    resolveInto(handle, "lame_set_bWriteVbrTag", a.lame_set_bWriteVbrTag, missing);
    resolveInto(handle, "lame_set_write_id3tag_automatic", a.lame_set_write_id3tag_automatic, missing);
    resolveInto(handle, "lame_encode_buffer_interleaved_ieee_float", a.lame_encode_buffer_interleaved_ieee_float,
                missing);
    resolveInto(handle, "lame_encode_buffer_ieee_float", a.lame_encode_buffer_ieee_float, missing);
    resolveInto(handle, "lame_encode_flush", a.lame_encode_flush, missing);
    resolveInto(handle, "lame_get_lametag_frame", a.lame_get_lametag_frame, missing);
    resolveInto(handle, "get_lame_version", a.get_lame_version, missing);
    return missing;
}

// attempted is kept apart from the load status so that a failure is remembered as well and not
// tried again. LameRuntime never closes this load, which keeps the table's pointers usable.
struct RuntimeState
{
    QMutex mutex;
    bool attempted = false;
    LameLoad load;
};

RuntimeState &runtime()
{
    static RuntimeState state;
    return state;
}

// The caller must hold the runtime mutex. It is not taken here because api already has it and a
// QMutex cannot be locked twice by one thread.
const LameLoad &loadedOnce()
{
    RuntimeState &s = runtime();
    if (!s.attempted) {
        s.attempted = true;
        s.load = loadLameLibrary(LameRuntime::candidates());
    }
    return s.load;
}

} // namespace

LameLoad loadLameLibrary(const QStringList &candidates)
{
    LameLoad load;
    for (const QString &candidate : candidates) {
        const bool isPath = candidate.contains(QLatin1Char('/'));
        if (isPath && !QFileInfo(candidate).isFile())
            continue;
        const QString shown = isPath ? QDir::toNativeSeparators(QDir::cleanPath(candidate)) : candidate;
        // Clears any older loader error, so the text read below belongs to this dlopen.
        dlerror();
        // RTLD_NOW makes unresolved symbols fail here instead of at a later call during encoding;
        // RTLD_LOCAL keeps the library's symbols from serving other libraries.
        void *handle = dlopen(QFile::encodeName(candidate).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const QString reason = QString::fromLocal8Bit(dlerror());
            // A bare name the system search does not find is as absent as a missing file.
            if (!isPath && reason.contains(QLatin1String("No such file")))
                continue;
            // A copy that is present but will not load ends the search: the user hears about the
            // broken file, and the system's library is not quietly used in its place.
            load.status = LameNotLoadable;
            load.message = shown + QStringLiteral(": ") + reason;
            qCWarning(lcLame, "LAME: %s", qUtf8Printable(load.message));
            return load;
        }
        const QStringList missing = resolveAll(handle, load.api);
        // One missing name rejects the library, so whoever gets the table can call every entry
        // without a null check.
        if (!missing.isEmpty()) {
            load.status = LameNotLoadable;
            load.message = shown + QStringLiteral(": no ") + missing.join(QStringLiteral(", "));
            qCWarning(lcLame, "LAME: %s", qUtf8Printable(load.message));
            // The pointers lead into the library, so they are dropped before it is closed.
            load.api = LameApi();
            dlclose(handle);
            return load;
        }
        const char *version = load.api.get_lame_version();
        load.version = version ? QString::fromLatin1(version) : QString();
        load.path = shown;
        load.handle = handle;
        load.status = LameLoaded;
        qCInfo(lcLame, "LAME: %s from %s", qUtf8Printable(load.version), qUtf8Printable(shown));
        return load;
    }
    load.status = LameNotFound;
    load.message = candidates.join(QStringLiteral(", "));
    qCInfo(lcLame, "LAME: %s not found (%s): MP3 recording unavailable", LameRuntime::soname,
           qUtf8Printable(load.message));
    return load;
}

// Encoders made through the table must be closed before this, as their code may be unmapped with
// the handle. A load that failed has no handle and only gets its table reset.
void closeLameLibrary(LameLoad &load)
{
    if (load.handle)
        dlclose(load.handle);
    load.handle = nullptr;
    load.api = LameApi();
}

QStringList LameRuntime::candidates()
{
    const QString soname = QLatin1String(LameRuntime::soname);
    QStringList list;
    // The program folder is known only once the application object exists. As the attempt happens
    // once, a first call before that leaves the folder's copy out for the rest of the run.
    if (QCoreApplication::instance())
        list << QDir(QCoreApplication::applicationDirPath()).filePath(soname);
    list << soname;
    return list;
}

// The returned pointer refers to static state that no longer changes after the attempt, so it may
// be used after the lock is gone. status and message are filled on failure too.
const LameApi *LameRuntime::api(int *status, QString *message)
{
    QMutexLocker lock(&runtime().mutex);
    const LameLoad &load = loadedOnce();
    if (status)
        *status = load.status;
    if (message)
        *message = load.message;
    return load.status == LameLoaded ? &load.api : nullptr;
}

// userText is written only when the library is unavailable; on success it keeps its old content.
bool LameRuntime::isAvailable(QString *userText)
{
    int status = LameNotFound;
    QString message;
    const bool ok = api(&status, &message) != nullptr;
    if (!ok && userText)
        *userText = userMessage(status, message);
    return ok;
}

QString LameRuntime::userMessage(int status, const QString &detail)
{
    // For a missing library the text names the soname and leaves detail out; the loader's own
    // words appear only when a file was found but failed.
    if (status == LameNotFound)
        return QCoreApplication::translate("LameRuntime",
                                           "MP3 녹음에 필요한 LAME 라이브러리(%1)가 프로그램 폴더에 없습니다.")
            .arg(QLatin1String(soname));
    return QCoreApplication::translate("LameRuntime", "MP3 녹음에 필요한 LAME 라이브러리를 불러올 수 없습니다: %1")
        .arg(detail);
}

// Does not trigger a load: the text is empty before the first attempt and after a failed one.
QString LameRuntime::version()
{
    QMutexLocker lock(&runtime().mutex);
    return runtime().attempted ? runtime().load.version : QString();
}

} // namespace kelm::platform
