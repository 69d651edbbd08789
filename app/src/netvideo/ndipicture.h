// NDI pictures into QImages that own their pixels, on the receive thread, so that the runtime's
// frame can be released at once; and pictures cut down to a thumbnail there. Any thread.
#pragma once

#include "netvideo/ndibackend.h"

#include <QImage>
#include <QPointer>
#include <functional>

namespace kelm::ndi {

// RGB32 for opaque layouts, premultiplied ARGB32 for layouts with alpha; null for a layout not
// handled, a null data pointer or a size outside 1 to 16384. YUV is BT.601 below 720 rows, BT.709
// from 720; a picture meant for another aspect is rescaled horizontally.
QImage convertVideoFrame(const VideoFrame &frame);
bool fourccHasAlpha(quint32 fourcc);
// The four characters, lowest byte first, or "0x%1" with eight hexadecimal digits.
QString fourccText(quint32 fourcc);
constexpr quint32 fourcc(char a, char b, char c, char d)
{
    return quint32(quint8(a)) | quint32(quint8(b)) << 8 | quint32(quint8(c)) << 16 | quint32(quint8(d)) << 24;
}

// A picture fitted inside bound keeping its aspect (fast filtering), for the small previews of
// network sources: made on the receiving thread so that only the small copy crosses threads.
QImage thumbnailPicture(const QImage &picture, QSize bound);
// From a receiving thread: the picture cut down to bound there, then handed to deliver on the
// GUI thread while the target (a GUI-thread object) still exists. For the previews of the source pages.
void postThumbnail(const QPointer<QObject> &target, const QImage &picture, QSize bound,
                   std::function<void(const QImage &)> deliver);

} // namespace kelm::ndi
