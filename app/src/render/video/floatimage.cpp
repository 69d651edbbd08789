#include "render/video/floatimage.h"

#include "render/video/pixelrows.h"
#include "render/video/rowbands.h"

namespace kelm::video {

FloatImage toFloatImage(const QImage &image)
{
    FloatImage result;
    if (image.isNull())
        return result;
    const QImage source = image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    result.width = source.width();
    result.height = source.height();
    result.pixels.resize(std::size_t(result.width) * result.height * 4);
    forEachBand(result.height, 32, [&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            bytesToFloatRow(reinterpret_cast<const QRgb *>(source.constScanLine(y)), result.pixel(0, y), result.width);
    });
    return result;
}

QImage toQImage(const FloatImage &image)
{
    QImage result(image.width, image.height, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return result;
    // scanLine() detaches (and counts detaches) on every call: take the bits once, here.
    uchar *bits = result.bits();
    const qsizetype bytesPerLine = result.bytesPerLine();
    forEachBand(image.height, 32, [&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            floatRowToBytes(image.pixel(0, y), reinterpret_cast<QRgb *>(bits + y * bytesPerLine), image.width);
    });
    return result;
}

} // namespace kelm::video
