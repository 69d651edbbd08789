// Loads Debian's FFmpeg libraries at run time by soname (a copy in the program folder wins)
// and resolves the entry points the program uses into one typed table (media/ffmpeg/ffmpegapi.h).
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <mutex>

namespace kelm::media {

struct FfmpegApi;

// Logged under "kelm.media": the loader's steps and FFmpeg's own warnings and errors.
const QLoggingCategory &libavLog();

// The program file: its folder's copies of the libraries are tried before the system's, and
// the preload runs it with "--probe-ffmpeg" as a child before loading in-process.
void setApplicationFilePath(const QString &path);

// Loads once per process; later calls return the first outcome. Thread-safe. Users go through
// libavAvailable() instead, which never loads before the probe child succeeded.
const FfmpegApi *loadFfmpeg(QString *error = nullptr);

// "ok\n" and 0 when the libraries load; the error text and 1 otherwise.
int probeFfmpeg();

// Starts, once per process, a thread that probes the libraries in a child process and, when the
// child succeeded, loads them into this one. Any thread; later calls return at once.
void startFfmpegPreload();

// Runs `program --probe-ffmpeg` and judges how it ended: empty when it succeeded, else the
// reason the libraries must not be loaded into this process. Blocks up to 10 s + finishMs.
QString runProbeChild(const QString &program, int finishMs = 20000);

// Called once after the event loop (later calls return): stops a running probe child, waits up
// to 3 s for the preload thread and, when the in-process load is still stuck, ends the process
// with exitCode. GUI thread.
void ffmpegExitGuard(int exitCode);

// The gate every user of FFmpeg asks first (starts the preload when needed): true once the
// libraries are loaded; otherwise false with the still-loading text or the load error. Any thread.
bool libavAvailable(QString *reason = nullptr);
// True while the preload runs; does not start it.
bool libavLoading();
// Starts the preload when needed, then the same test as libavLoading().
bool libavStillLoading();
// "libavformat 59.27.100, libavcodec 59.37.100 (<licence of the loaded build>)" once loaded,
// else "FFmpeg: not loaded".
QString libavVersionText();
// The text of an FFmpeg error code.
QString libavErrorText(int code);

// Where FFmpeg's warnings and errors on one thread go besides the log: a job's own list, under
// that job's mutex, at most `limit` lines. `secrets` are scrubbed from every line (addresses in
// lines are masked anyway).
struct LibavLogCapture
{
    std::mutex *mutex = nullptr;
    QStringList *lines = nullptr;
    QStringList secrets;
    int limit = 2000;
};
// Sets (or with null clears) the calling thread's capture target; it must outlive its use.
void setLibavLogCapture(const LibavLogCapture *capture);
// The line as it is logged: addresses masked and the capture's secrets replaced by "****".
QString scrubLibavLine(const QString &line, const QStringList &secrets);

} // namespace kelm::media
