// One finished program frame as frame sinks receive it.
#pragma once

#include <QImage>
#include <QtGlobal>

namespace kelm {

struct CpuFrame
{
    QImage image;     // output size, Format_RGBA8888_Premultiplied
    quint64 frame = 0; // the render engine's frame number of the tick that drew it
    qint64 timeNs = 0; // time of that tick on the render engine's clock
};

} // namespace kelm
