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

// The folder whose copies of the libraries are tried before the system's.
void setApplicationFilePath(const QString &path);

// Loads once per process; later calls return the first outcome. Thread-safe.
const FfmpegApi *loadFfmpeg(QString *error = nullptr);

// "ok\n" and 0 when the libraries load; the error text and 1 otherwise.
int probeFfmpeg();

} // namespace kelm::media
