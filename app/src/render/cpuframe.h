// One finished program frame as frame sinks receive it.
#pragma once

#include <QImage>
#include <QtGlobal>

namespace kelm {

struct CpuFrame
{
    // Output size, opaque; Format_ARGB32_Premultiplied from the CPU compositor and the routes,
    // Format_RGBA8888_Premultiplied from the GPU's read-back. Shared: sinks never write into it.
    QImage image;
    quint64 frame = 0; // the render engine's frame number of the tick that drew it
    qint64 timeNs = 0; // time of that tick on the render engine's clock
};

} // namespace kelm
