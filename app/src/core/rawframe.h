// One picture as a source delivers it: planes in the source's own pixel format, converted once by
// the receiver that draws it (never on the GUI thread). The planes are read-only and stay valid
// while any copy of the record holds `storage`; copies are cheap and may cross threads.
#pragma once

#include <QImage>
#include <QSize>
#include <QtGlobal>
#include <array>
#include <memory>

namespace kelm {

enum class RawPixelFormat {
    Invalid,
    // Packed, four bytes a pixel, in memory byte order.
    Rgba8888,
    Rgba8888Premultiplied,
    Rgbx8888,
    Bgra8888,
    Bgra8888Premultiplied,
    Bgrx8888,
    // YUV: NV12 (Y plane, then interleaved UV at half width and height), I420 (Y, U, V planes,
    // chroma at half width and height), YUYV and UYVY (packed 4:2:2, two pixels in four bytes).
    Nv12,
    I420,
    Yuyv,
    Uyvy,
};

enum class YuvMatrix { Bt601, Bt709 };

struct RawPlane
{
    const uchar *data = nullptr;
    int stride = 0; // bytes from one row to the next
};

struct RawFrame
{
    RawPixelFormat format = RawPixelFormat::Invalid;
    QSize size;
    qint64 timestampNs = -1; // presentation time on the source's clock; -1 unknown
    YuvMatrix matrix = YuvMatrix::Bt709;
    bool fullRange = false; // YUV levels 0-255 instead of 16-235 (chroma 16-240)
    std::array<RawPlane, 3> planes{};
    std::shared_ptr<const void> storage; // owns the bytes the planes point into

    int planeCount() const;
    // Bytes of pixel data in one row of the plane and the number of rows, from size and format.
    int planeRowBytes(int plane) const;
    int planeRows(int plane) const;
    // A known format, a size of at least 1x1, and every plane present with room for its rows.
    bool isValid() const;
    bool isYuv() const;

    // A frame with its own zero-filled buffer and rows packed tightly; invalid for a bad size.
    static RawFrame allocate(RawPixelFormat format, QSize size);
    // The picture's pixels without a copy when its format is one of the packed ones (the frame
    // shares the picture's buffer); otherwise a converted copy in Bgra8888Premultiplied.
    static RawFrame fromImage(const QImage &picture);
    // The QImage format a packed frame is read as; Format_Invalid for YUV.
    static QImage::Format imageFormat(RawPixelFormat format);

    uchar *mutablePlane(int plane); // only for a frame made by allocate, before it is shared
};

} // namespace kelm
