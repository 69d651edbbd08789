/*
 * Converts a QImage to premultiplied floats, band by band.
 */
#include "render/video/floatimage.h"

#include "render/video/pixelrows.h"
#include "render/video/rowbands.h"

namespace kelm::video {

FloatImage toFloatImage(const QImage &image)
{
    FloatImage result;
    if (image.isNull())
        return result;
    // bytesToFloatRow is handed rows of QRgb, so other formats are converted first.
    const QImage source = image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    result.width = source.width();
    result.height = source.height();
    // Sized before the bands run, because they write straight into its rows.
    result.pixels.resize(std::size_t(result.width) * result.height * 4);
    forEachBand(result.height, 32, [&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            bytesToFloatRow(reinterpret_cast<const QRgb *>(source.constScanLine(y)), result.pixel(0, y), result.width);
    });
    return result;
}

} // namespace kelm::video
