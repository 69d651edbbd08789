/*
 * Describes raw pixel buffers by format and works out their plane layout, which allocation and
 * validation share. One table links each format to its plane count and, for packed formats, to the
 * matching QImage format, and is searched in both directions. Frames either get a buffer of their
 * own or hold on to a QImage; in both cases `storage` keeps alive the bytes that the plane
 * pointers refer to.
 */
#include "core/rawframe.h"

#include <QByteArray>

namespace kelm {

namespace {

// QImage's ARGB32 is one 32-bit word, 0xAARRGGBB, whose bytes lie in memory as B, G, R, A only on
// a little-endian machine.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "Bgra8888 is read as QImage's 32-bit ARGB formats");

struct FormatInfo
{
    RawPixelFormat format;
    QImage::Format image; // Format_Invalid for YUV
    int planes;
};

// Each packed format has a QImage format of its own, so fromImage can search the table backwards
// without ambiguity.
constexpr FormatInfo kFormats[] = {
    {RawPixelFormat::Rgba8888, QImage::Format_RGBA8888, 1},
    {RawPixelFormat::Rgba8888Premultiplied, QImage::Format_RGBA8888_Premultiplied, 1},
    {RawPixelFormat::Rgbx8888, QImage::Format_RGBX8888, 1},
    {RawPixelFormat::Bgra8888, QImage::Format_ARGB32, 1},
    {RawPixelFormat::Bgra8888Premultiplied, QImage::Format_ARGB32_Premultiplied, 1},
    {RawPixelFormat::Bgrx8888, QImage::Format_RGB32, 1},
    {RawPixelFormat::Nv12, QImage::Format_Invalid, 2},
    {RawPixelFormat::I420, QImage::Format_Invalid, 3},
    {RawPixelFormat::Yuyv, QImage::Format_Invalid, 1},
    {RawPixelFormat::Uyvy, QImage::Format_Invalid, 1},
};

const FormatInfo *infoOf(RawPixelFormat format)
{
    for (const FormatInfo &info : kFormats) {
        if (info.format == format)
            return &info;
    }
    // RawPixelFormat::Invalid has no row and ends here, which makes planeCount 0 and the frame
    // invalid.
    return nullptr;
}

// The largest plane is four bytes a pixel: 16384 * 4 * 16384 = 1073741824 bytes, half of int's
// range.
constexpr int kMaxSide = 16384; // keeps every plane's byte count far inside int

} // namespace

int RawFrame::planeCount() const
{
    const FormatInfo *info = infoOf(format);
    return info ? info->planes : 0;
}

int RawFrame::planeRowBytes(int plane) const
{
    const int w = size.width();
    // Rounded up so that an odd last column keeps its chroma. Width 5 gives 3: an NV12 chroma row
    // takes 6 bytes, an I420 one 3 and a YUYV row 12.
    const int half = (w + 1) / 2;
    switch (format) {
    case RawPixelFormat::Nv12:
        return plane == 0 ? w : half * 2;
    case RawPixelFormat::I420:
        return plane == 0 ? w : half;
    case RawPixelFormat::Yuyv:
    case RawPixelFormat::Uyvy:
        return half * 4;
    case RawPixelFormat::Invalid:
        return 0;
    default:
        return w * 4;
    }
}

int RawFrame::planeRows(int plane) const
{
    // Only the chroma planes of NV12 and I420 have half the rows, rounded up; YUYV and UYVY keep
    // the full height.
    const bool subsampled = plane > 0 && (format == RawPixelFormat::Nv12 || format == RawPixelFormat::I420);
    return subsampled ? (size.height() + 1) / 2 : size.height();
}

bool RawFrame::isValid() const
{
    const int count = planeCount();
    if (count == 0 || size.width() < 1 || size.height() < 1 || size.width() > kMaxSide || size.height() > kMaxSide)
        return false;
    for (int p = 0; p < count; ++p) {
        // Row bytes are positive by now, so this also refuses a zero or negative stride.
        if (!planes[p].data || planes[p].stride < planeRowBytes(p))
            return false;
    }
    return true;
}

bool RawFrame::isYuv() const
{
    const FormatInfo *info = infoOf(format);
    return info && info->image == QImage::Format_Invalid;
}

RawFrame RawFrame::allocate(RawPixelFormat format, QSize size)
{
    RawFrame frame;
    frame.format = format;
    frame.size = size;
    const int count = frame.planeCount();
    if (count == 0 || size.width() < 1 || size.height() < 1 || size.width() > kMaxSide || size.height() > kMaxSide)
        return RawFrame();
    // Planes lie one after another without padding. I420 at 5x3 needs 15 bytes for Y and 3 * 2 = 6
    // for each chroma plane, 27 in all.
    qsizetype total = 0;
    for (int p = 0; p < count; ++p)
        total += qsizetype(frame.planeRowBytes(p)) * frame.planeRows(p);
    auto bytes = std::make_shared<QByteArray>(total, '\0');
    const uchar *at = reinterpret_cast<const uchar *>(bytes->constData());
    for (int p = 0; p < count; ++p) {
        frame.planes[p] = {at, frame.planeRowBytes(p)};
        at += qsizetype(frame.planeRowBytes(p)) * frame.planeRows(p);
    }
    // Moving the shared pointer leaves the byte array where it is, so the plane pointers set above
    // stay valid.
    frame.storage = std::move(bytes);
    return frame;
}

RawFrame RawFrame::fromImage(const QImage &picture)
{
    if (picture.isNull())
        return RawFrame();
    RawPixelFormat format = RawPixelFormat::Invalid;
    for (const FormatInfo &info : kFormats) {
        if (info.image == picture.format() && info.image != QImage::Format_Invalid)
            format = info.format;
    }
    // Held as const, so reading the pixels cannot detach the image from the buffer it shares with
    // the caller's picture.
    auto held = std::make_shared<const QImage>(format == RawPixelFormat::Invalid
                                                   ? picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                                   : picture);
    RawFrame frame;
    frame.format = format == RawPixelFormat::Invalid ? RawPixelFormat::Bgra8888Premultiplied : format;
    frame.size = held->size();
    frame.planes[0] = {held->constBits(), int(held->bytesPerLine())};
    frame.storage = std::move(held);
    return frame;
}

QImage::Format RawFrame::imageFormat(RawPixelFormat format)
{
    const FormatInfo *info = infoOf(format);
    return info ? info->image : QImage::Format_Invalid;
}

uchar *RawFrame::mutablePlane(int plane)
{
    // On a frame from fromImage a write would bypass QImage's copy-on-write and could change the
    // caller's picture. `plane` must be 0 to 2; it is not checked.
    return const_cast<uchar *>(planes[plane].data);
}

} // namespace kelm
