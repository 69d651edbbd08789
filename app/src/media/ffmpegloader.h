// Loads Debian's FFmpeg libraries at run time by soname (a copy in the program folder wins)
// and resolves the entry points the program uses into one typed table.
#pragma once

#include <QString>

struct AVCodec;
struct AVFormatContext;

namespace kelm::media {

struct FfmpegApi
{
    unsigned (*avutil_version)() = nullptr;
    unsigned (*avcodec_version)() = nullptr;
    unsigned (*avformat_version)() = nullptr;
    unsigned (*swscale_version)() = nullptr;
    const char *(*av_version_info)() = nullptr;
    const AVCodec *(*avcodec_find_decoder_by_name)(const char *) = nullptr;
    AVFormatContext *(*avformat_alloc_context)() = nullptr;
    void (*avformat_free_context)(AVFormatContext *) = nullptr;
};

// The program file: its folder's copies of the libraries are tried before the system's, and
// the preload runs it with "--probe-ffmpeg" as a child before loading in-process.
void setApplicationFilePath(const QString &path);

// Loads once per process; later calls return the first outcome. Thread-safe.
const FfmpegApi *loadFfmpeg(QString *error = nullptr);

// "ok\n" and 0 when the libraries load; the error text and 1 otherwise.
int probeFfmpeg();

// Starts, once per process, a thread that probes the libraries in a child process and, when the
// child succeeded, loads them into this one. GUI thread; later calls return at once.
void startFfmpegPreload();

// Called once after the event loop (later calls return): stops a running probe child, waits up
// to 3 s for the preload thread and, when the in-process load is still stuck, ends the process
// with exitCode. GUI thread.
void ffmpegExitGuard(int exitCode);

} // namespace kelm::media
