/*
 * Turns a raw video frame into a QImage that no longer needs the frame's memory.
 * convertVideoFrame() checks size and stride, then picks a path by layout: four-byte RGB layouts
 * are wrapped and copied by Qt, YUV layouts go through integer arithmetic here, with UYVY done
 * eight pixels at a time where SSE2 is present. The scalar and SSE2 paths must keep the same
 * rounding, because one row can use both. Thumbnails are scaled on the calling thread and handed
 * over through the application's event queue.
 */
#include "netvideo/ndipicture.h"

#include <QCoreApplication>

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kelm::ndi {
namespace {

// Bounds the input sides and the width after an aspect correction; a row of 4 * 16384 = 65536
// bytes stays far inside an int.
constexpr int kMaxSide = 16384;

// Y scale, V to R, U to G, V to G, U to B; scaled by 1024.
constexpr int kBt601[5] = {1192, 1634, -401, -832, 2066};
constexpr int kBt709[5] = {1192, 1836, -218, -546, 2163};

// The 512 rounds to nearest before the shift divides by 1024. With Y = 235 and neutral chroma,
// (219 * 1192 + 512) >> 10 gives 255; Y = 16 gives 0. Values beyond that range are clamped.
inline quint32 yuvPixel(int Y, int U, int V, const int *c)
{
    const int y = (Y - 16) * c[0];
    const int u = U - 128;
    const int v = V - 128;
    const int b = qBound(0, (y + u * c[4] + 512) >> 10, 255);
    const int g = qBound(0, (y + u * c[2] + v * c[3] + 512) >> 10, 255);
    const int r = qBound(0, (y + v * c[1] + 512) >> 10, 255);
    return 0xFF000000u | quint32(r) << 16 | quint32(g) << 8 | quint32(b);
}

// The 127 rounds the division to nearest: a channel of 200 at alpha 128 gives (25600 + 127) / 255
// = 100. A full alpha leaves the pixel as it is, its top byte being 0xFF already.
inline quint32 premultiplied(quint32 pixel, int a)
{
    if (a >= 255)
        return pixel;
    const auto scale = [a](quint32 channel) { return (channel * quint32(a) + 127) / 255; };
    return quint32(a) << 24 | scale(pixel >> 16 & 0xFF) << 16 | scale(pixel >> 8 & 0xFF) << 8 | scale(pixel & 0xFF);
}

// The bytes of one row of the layout's first plane: the default stride and the least one allowed.
int rowBytes(quint32 code, int width)
{
    // UYVA counts two bytes a pixel because its alpha lies in a plane of its own. At a width of
    // 1920 this gives 3840, the planar layouts 1920 and the rest 7680. An unknown code also gets
    // four bytes a pixel; convertVideoFrame() turns it down later.
    if (code == fourcc('U', 'Y', 'V', 'Y') || code == fourcc('U', 'Y', 'V', 'A'))
        return 2 * width;
    if (code == fourcc('I', '4', '2', '0') || code == fourcc('Y', 'V', '1', '2') || code == fourcc('N', 'V', '1', '2'))
        return width;
    return 4 * width;
}

inline int clampByte(int value)
{
    return value < 0 ? 0 : value > 255 ? 255 : value;
}

// Two pixels that share their chroma: the chroma terms are worked out once for both.
inline void yuvPair(int Y0, int Y1, int U, int V, const int *c, quint32 *dst)
{
    const int u = U - 128;
    const int v = V - 128;
    // The rounding 512 sits in the chroma sums, so adding the luma term gives the same result as
    // yuvPixel().
    const int r = v * c[1] + 512;
    const int g = u * c[2] + v * c[3] + 512;
    const int b = u * c[4] + 512;
    const int y0 = (Y0 - 16) * c[0];
    const int y1 = (Y1 - 16) * c[0];
    dst[0] = 0xFF000000u | quint32(clampByte((y0 + r) >> 10)) << 16 | quint32(clampByte((y0 + g) >> 10)) << 8
             | quint32(clampByte((y0 + b) >> 10));
    dst[1] = 0xFF000000u | quint32(clampByte((y1 + r) >> 10)) << 16 | quint32(clampByte((y1 + g) >> 10)) << 8
             | quint32(clampByte((y1 + b) >> 10));
}

#if defined(__SSE2__)
// Eight pixels (four UYVY groups, 16 bytes) by the same integer rule as yuvPair, four lanes of
// 32 bits at a time; the packs clamp to 0..255 as clampByte does.
inline void yuvEight(const quint8 *groups, const int *c, quint32 *dst)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(groups));
    const __m128i lowBytes = _mm_set1_epi16(0x00FF);
    // Each 16-bit lane holds a chroma byte low and a luma byte high, so a shift yields Y and a
    // mask yields U and V by turns.
    const __m128i y = _mm_sub_epi16(_mm_srli_epi16(bytes, 8), _mm_set1_epi16(16));
    const __m128i uv = _mm_sub_epi16(_mm_and_si128(bytes, lowBytes), _mm_set1_epi16(128));
    const __m128i round = _mm_set1_epi32(512);
    // The multiply-add joins two neighbouring lanes into one 32-bit sum. A coefficient in the low
    // half alone picks the first Y of each group, one in the high half the second; in the chroma
    // lanes low is U and high is V.
    const __m128i yEven = _mm_madd_epi16(y, _mm_set1_epi32(c[0] & 0xFFFF));
    const __m128i yOdd = _mm_madd_epi16(y, _mm_set1_epi32(int(quint32(c[0]) << 16)));
    const __m128i r = _mm_add_epi32(_mm_madd_epi16(uv, _mm_set1_epi32(int(quint32(c[1]) << 16))), round);
    // Green needs both chroma values, so both halves are filled. The mask keeps the sign bits of a
    // negative c[2] out of the half that belongs to c[3].
    const __m128i g = _mm_add_epi32(_mm_madd_epi16(uv, _mm_set1_epi32(int(quint32(c[3]) << 16 | (c[2] & 0xFFFF)))), round);
    const __m128i b = _mm_add_epi32(_mm_madd_epi16(uv, _mm_set1_epi32(c[4] & 0xFFFF)), round);
    const __m128i zero = _mm_setzero_si128();
    const auto channel = [&](__m128i chroma) {
        const __m128i even = _mm_srai_epi32(_mm_add_epi32(yEven, chroma), 10);
        const __m128i odd = _mm_srai_epi32(_mm_add_epi32(yOdd, chroma), 10);
        return _mm_packus_epi16(_mm_packs_epi32(even, odd), zero); // even 0..3, odd 0..3
    };
    // Bytes are interleaved as B, G, R, A, which is a 32-bit pixel in memory here. The even and
    // odd pixels are still apart and are woven together by the last two unpacks.
    const __m128i bg = _mm_unpacklo_epi8(channel(b), channel(g));
    const __m128i ra = _mm_unpacklo_epi8(channel(r), _mm_set1_epi8(char(0xFF)));
    const __m128i even = _mm_unpacklo_epi16(bg, ra);
    const __m128i odd = _mm_unpackhi_epi16(bg, ra);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(dst), _mm_unpacklo_epi32(even, odd));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + 4), _mm_unpackhi_epi32(even, odd));
}
#endif

QImage convertUyvy(const VideoFrame &f, int stride, const int *c, bool alpha)
{
    QImage out(f.width, f.height, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // The alpha plane follows the last colour row: for 1920 by 1080 with a stride of 3840 it
    // starts at byte 4147200. It is read for UYVA alone.
    const quint8 *alphaPlane = f.data + qint64(stride) * f.height;
    uchar *bits = out.bits();
    const qsizetype outStride = out.bytesPerLine();
    const int pairs = f.width / 2;
    for (int i = 0; i < f.height; ++i) {
        const quint8 *row = f.data + qint64(i) * stride;
        auto *dst = reinterpret_cast<quint32 *>(bits + i * outStride);
        int p = 0;
#if defined(__SSE2__)
        // Steps of four pairs stay inside the row, and the scalar loop takes the rest: 1918 pixels
        // are 959 pairs, 239 steps and 3 pairs left.
        for (; p + 4 <= pairs; p += 4)
            yuvEight(row + 4 * p, c, dst + 2 * p);
#endif
        for (; p < pairs; ++p) {
            const quint8 *group = row + 4 * p;
            yuvPair(group[1], group[3], group[0], group[2], c, dst + 2 * p);
        }
        // An odd width's last pixel has no V inside the row: neutral chroma stands in.
        if (f.width % 2 == 1)
            dst[f.width - 1] = yuvPixel(row[4 * pairs + 1], row[4 * pairs], 128, c);
        if (alpha) {
            const quint8 *a = alphaPlane + qint64(i) * f.width;
            for (int j = 0; j < f.width; ++j)
                dst[j] = premultiplied(dst[j], a[j]);
        }
    }
    return out;
}

// Each chroma sample serves a block of two by two pixels without interpolation. For I420 at 1920
// by 1080 and a stride of 1920, U starts at byte 2073600 and V 960 * 540 bytes later, at 2592000;
// YV12 swaps the two.
QImage convertPlanar(const VideoFrame &f, int stride, const int *c, quint32 code)
{
    QImage out(f.width, f.height, QImage::Format_RGB32);
    const quint8 *yPlane = f.data;
    const quint8 *chroma = f.data + qint64(stride) * f.height;
    const bool nv12 = code == fourcc('N', 'V', '1', '2');
    const int chromaStride = nv12 ? stride : stride / 2;
    const quint8 *first = chroma;
    // Rounded up, because an odd height has a chroma row for its last line too.
    const quint8 *second = chroma + qint64(chromaStride) * ((f.height + 1) / 2);
    const quint8 *uPlane = code == fourcc('Y', 'V', '1', '2') ? second : first;
    const quint8 *vPlane = code == fourcc('Y', 'V', '1', '2') ? first : second;
    // An odd width's last chroma sample may lie past a chroma row as short as the stride allows:
    // the one before it stands in, so that nothing past the planes is read.
    const int lastPair = (chromaStride - 2) / 2;
    // With I420 at width and stride 5 a chroma row has 2 bytes, so the pixel at index 4 uses
    // column 1 instead of 2.
    const int lastColumn = chromaStride - 1;
    for (int i = 0; i < f.height; ++i) {
        const quint8 *yRow = yPlane + qint64(i) * stride;
        auto *dst = reinterpret_cast<quint32 *>(out.scanLine(i));
        for (int j = 0; j < f.width; ++j) {
            int U, V;
            if (nv12) {
                const quint8 *uv = chroma + qint64(i / 2) * chromaStride + 2 * qMin(j / 2, lastPair);
                U = uv[0];
                V = uv[1];
            } else {
                U = uPlane[qint64(i / 2) * chromaStride + qMin(j / 2, lastColumn)];
                V = vPlane[qint64(i / 2) * chromaStride + qMin(j / 2, lastColumn)];
            }
            dst[j] = yuvPixel(yRow[j], U, V, c);
        }
    }
    return out;
}

// The image only refers to the frame's memory, so the result must be copied or converted before
// the frame is freed.
QImage wrapped(const VideoFrame &f, int stride, QImage::Format format)
{
    return QImage(f.data, f.width, f.height, stride, format);
}

} // namespace

QImage convertVideoFrame(const VideoFrame &f)
{
    if (!f.data || f.width < 1 || f.height < 1 || f.width > kMaxSide || f.height > kMaxSide)
        return {};
    const quint32 code = f.fourcc;
    const int least = rowBytes(code, f.width);
    // A stride shorter than a row would read rows into each other and past the last plane.
    if (f.lineStride > 0 && f.lineStride < least)
        return {};
    const int stride = f.lineStride > 0 ? f.lineStride : least;
    // A one-pixel row with the default stride would give I420 a chroma stride of 0 and a last
    // column of -1.
    if ((code == fourcc('I', '4', '2', '0') || code == fourcc('Y', 'V', '1', '2') || code == fourcc('N', 'V', '1', '2'))
        && stride < 2)
        return {}; // no room for a chroma sample in a row

    const int *c = f.height < 720 ? kBt601 : kBt709;
    QImage picture;
    // Converting to another format allocates new pixels. BGRX already has the target format, so it
    // needs an explicit copy() to be free of the frame.
    if (code == fourcc('B', 'G', 'R', 'A'))
        picture = wrapped(f, stride, QImage::Format_ARGB32).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    else if (code == fourcc('R', 'G', 'B', 'A'))
        picture = wrapped(f, stride, QImage::Format_RGBA8888).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    else if (code == fourcc('B', 'G', 'R', 'X'))
        picture = wrapped(f, stride, QImage::Format_RGB32).copy();
    else if (code == fourcc('R', 'G', 'B', 'X'))
        picture = wrapped(f, stride, QImage::Format_RGBX8888).convertToFormat(QImage::Format_RGB32);
    else if (code == fourcc('U', 'Y', 'V', 'Y') || code == fourcc('U', 'Y', 'V', 'A'))
        picture = convertUyvy(f, stride, c, code == fourcc('U', 'Y', 'V', 'A'));
    else if (code == fourcc('I', '4', '2', '0') || code == fourcc('Y', 'V', '1', '2') || code == fourcc('N', 'V', '1', '2'))
        picture = convertPlanar(f, stride, c, code);
    else
        return {};
    // An aspect of 0 or less leaves the picture alone, as does a difference up to 0.01. A 720 by
    // 576 frame marked 16:9 differs by about 0.53 and becomes 1024 by 576.
    if (f.aspectRatio > 0 && std::abs(double(f.aspectRatio) - double(f.width) / f.height) > 0.01) {
        const int width = qBound(1, int(std::lround(double(f.aspectRatio) * f.height)), kMaxSide);
        picture = picture.scaled(width, f.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return picture;
}

bool fourccHasAlpha(quint32 code)
{
    return code == fourcc('R', 'G', 'B', 'A') || code == fourcc('B', 'G', 'R', 'A') || code == fourcc('U', 'Y', 'V', 'A');
}

QString fourccText(quint32 code)
{
    QString text;
    for (int i = 0; i < 4; ++i) {
        const int byte = int(code >> (8 * i) & 0xFF);
        // One unprintable byte turns the whole code into hexadecimal, so text gathered so far is
        // dropped: 1 gives "0x00000001".
        if (byte < 32 || byte > 126)
            return QStringLiteral("0x%1").arg(code, 8, 16, QLatin1Char('0'));
        text += QChar(byte);
    }
    return text;
}

QImage thumbnailPicture(const QImage &picture, QSize bound)
{
    if (picture.isNull() || bound.isEmpty())
        return {};
    // 1920 by 1080 in a bound of 320 by 320 gives 320 by 180; a picture smaller than the bound is
    // enlarged.
    return picture.scaled(bound, Qt::KeepAspectRatio, Qt::FastTransformation);
}

void postThumbnail(const QPointer<QObject> &target, const QImage &picture, QSize bound,
                   std::function<void(const QImage &)> deliver)
{
    // The target may be destroyed on its own thread at any moment: it is only looked at there.
    // Posted through the application object, which outlives every page.
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || target.isNull())
        return;
    // The thumbnail is made while the capture is set up, thus before posting. The target is tested
    // again on delivery, as it may go while the call is queued. A null picture is delivered too,
    // as a null image.
    QMetaObject::invokeMethod(
        application,
        [target, small = thumbnailPicture(picture, bound), deliver = std::move(deliver)] {
            if (target)
                deliver(small);
        },
        Qt::QueuedConnection);
}

} // namespace kelm::ndi
