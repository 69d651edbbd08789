// The MP3 encoder library, loaded at run time by its soname (libmp3lame.so.0; a copy in the
// program folder wins) and reached through a table of the entry points the recorder uses.
// The declarations are our own, written from the library's documented C interface.
// All calls are thread-safe; the library is tried once per process.
#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>

namespace kelm::platform {

struct LameEncoder; // the library's opaque encoder state

struct LameApi
{
    LameEncoder *(*lame_init)() = nullptr;
    int (*lame_close)(LameEncoder *) = nullptr;
    int (*lame_init_params)(LameEncoder *) = nullptr;
    int (*lame_set_in_samplerate)(LameEncoder *, int) = nullptr;
    int (*lame_set_out_samplerate)(LameEncoder *, int) = nullptr;
    int (*lame_set_num_channels)(LameEncoder *, int) = nullptr;
    int (*lame_set_mode)(LameEncoder *, int) = nullptr; // 1 joint stereo, 3 mono
    int (*lame_set_brate)(LameEncoder *, int) = nullptr;
    int (*lame_set_VBR)(LameEncoder *, int) = nullptr;  // 0: constant bit rate
    int (*lame_set_quality)(LameEncoder *, int) = nullptr;
    int (*lame_set_bWriteVbrTag)(LameEncoder *, int) = nullptr;
    void (*lame_set_write_id3tag_automatic)(LameEncoder *, int) = nullptr;
    // Floats in [-1, 1]; the result is the byte count put into the buffer, or negative.
    int (*lame_encode_buffer_interleaved_ieee_float)(LameEncoder *, const float *pcm, int frames,
                                                     unsigned char *out, int outSize) = nullptr;
    int (*lame_encode_buffer_ieee_float)(LameEncoder *, const float *left, const float *right, int frames,
                                         unsigned char *out, int outSize) = nullptr;
    int (*lame_encode_flush)(LameEncoder *, unsigned char *out, int outSize) = nullptr;
    size_t (*lame_get_lametag_frame)(const LameEncoder *, unsigned char *out, size_t outSize) = nullptr;
    const char *(*get_lame_version)() = nullptr;
};

enum LameStatus { LameLoaded = 0, LameNotFound = 1, LameNotLoadable = 2 };

// One load attempt over candidate files ("/"-paths must exist; a bare name goes through the
// system's library search). On success the handle stays open until closeLameLibrary.
struct LameLoad
{
    int status = LameNotFound;
    QString message; // technical detail: the candidates, or path + loader error / missing names
    QString version;
    QString path;
    void *handle = nullptr;
    LameApi api;
};
LameLoad loadLameLibrary(const QStringList &candidates);
void closeLameLibrary(LameLoad &load);

class LameRuntime
{
public:
    static constexpr const char *soname = "libmp3lame.so.0";

    // The program folder's copy, then the system's.
    static QStringList candidates();
    // Null until loaded; status and message describe the attempt.
    static const LameApi *api(int *status = nullptr, QString *message = nullptr);
    static bool isAvailable(QString *userText = nullptr);
    static QString userMessage(int status, const QString &detail);
    static QString version();
};

} // namespace kelm::platform
