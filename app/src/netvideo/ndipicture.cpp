#include "netvideo/ndipicture.h"

#include <QCoreApplication>

#include <cmath>

namespace kelm::ndi {
namespace {

constexpr int kMaxSide = 16384;

// Y scale, V to R, U to G, V to G, U to B; scaled by 1024.
constexpr int kBt601[5] = {1192, 1634, -401, -832, 2066};
constexpr int kBt709[5] = {1192, 1836, -218, -546, 2163};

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
    if (code == fourcc('U', 'Y', 'V', 'Y') || code == fourcc('U', 'Y', 'V', 'A'))
        return 2 * width;
    if (code == fourcc('I', '4', '2', '0') || code == fourcc('Y', 'V', '1', '2') || code == fourcc('N', 'V', '1', '2'))
        return width;
    return 4 * width;
}

QImage convertUyvy(const VideoFrame &f, int stride, const int *c, bool alpha)
{
    QImage out(f.width, f.height, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const quint8 *alphaPlane = f.data + qint64(stride) * f.height;
    for (int i = 0; i < f.height; ++i) {
        const quint8 *row = f.data + qint64(i) * stride;
        auto *dst = reinterpret_cast<quint32 *>(out.scanLine(i));
        for (int j = 0; j < f.width; ++j) {
            // An odd width's last pixel has no V inside the row: neutral chroma stands in.
            const int group = 4 * (j / 2);
            const int Y = row[j % 2 == 1 ? group + 3 : group + 1];
            const int V = group + 2 < 2 * f.width ? row[group + 2] : 128;
            quint32 pixel = yuvPixel(Y, row[group], V, c);
            if (alpha)
                pixel = premultiplied(pixel, alphaPlane[qint64(i) * f.width + j]);
            dst[j] = pixel;
        }
    }
    return out;
}

QImage convertPlanar(const VideoFrame &f, int stride, const int *c, quint32 code)
{
    QImage out(f.width, f.height, QImage::Format_RGB32);
    const quint8 *yPlane = f.data;
    const quint8 *chroma = f.data + qint64(stride) * f.height;
    const bool nv12 = code == fourcc('N', 'V', '1', '2');
    const int chromaStride = nv12 ? stride : stride / 2;
    const quint8 *first = chroma;
    const quint8 *second = chroma + qint64(chromaStride) * ((f.height + 1) / 2);
    const quint8 *uPlane = code == fourcc('Y', 'V', '1', '2') ? second : first;
    const quint8 *vPlane = code == fourcc('Y', 'V', '1', '2') ? first : second;
    // An odd width's last chroma sample may lie past a chroma row as short as the stride allows:
    // the one before it stands in, so that nothing past the planes is read.
    const int lastPair = (chromaStride - 2) / 2;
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
    if ((code == fourcc('I', '4', '2', '0') || code == fourcc('Y', 'V', '1', '2') || code == fourcc('N', 'V', '1', '2'))
        && stride < 2)
        return {}; // no room for a chroma sample in a row

    const int *c = f.height < 720 ? kBt601 : kBt709;
    QImage picture;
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
    QMetaObject::invokeMethod(
        application,
        [target, small = thumbnailPicture(picture, bound), deliver = std::move(deliver)] {
            if (target)
                deliver(small);
        },
        Qt::QueuedConnection);
}

} // namespace kelm::ndi
