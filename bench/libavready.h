// Loads FFmpeg for a benchmark program (no probe child without an application object).
#pragma once

#include "media/ffmpeg/ffmpegloader.h"

#include <QThread>

#include <cstdio>

namespace benchlibav {

inline bool ready()
{
    while (kelm::media::libavStillLoading())
        QThread::msleep(10);
    QString why;
    if (kelm::media::libavAvailable(&why))
        return true;
    std::printf("FFmpeg is not available: %s\n", qPrintable(why));
    return false;
}

} // namespace benchlibav
