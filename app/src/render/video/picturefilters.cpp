/*
 * Turns float pictures and QImages into filtered ones: rows blended and sharpened, a matte reduced
 * to one brightness per pixel, and a mask that blurs, pixelates or fills part of a picture in
 * place. The loops over rows go through forEachBand, and a band writes only rows of its own, so
 * bands need no locks. Where a pixel depends on its neighbours, results come from a separate copy
 * or from means finished before anything is overwritten. A mask first becomes a MaskShape in
 * pixels, whose runs then limit what each style may write.
 */
#include "render/video/picturefilters.h"

#include "render/video/floatlanes.h"
#include "render/video/pictureblur.h"
#include "render/video/picturememory.h"
#include "render/video/pixelrows.h"
#include "render/video/rowbands.h"

#include <algorithm>
#include <cmath>

namespace kelm::video {

namespace {

// The pixels of a privacy mask: its pixel region, and within it the ellipse when it has one.
struct MaskShape
{
    // Half-open and already cut to the picture by applyMask, so the row loops need no bounds
    // checks of their own.
    PixelRegion px;
    bool ellipse = false;
    // Centre and half axes as fractions of the picture's width and height; the half axes must not
    // be zero, as inside divides by them.
    double cx = 0, cy = 0, hx = 0, hy = 0;
    int width = 0, height = 0;

    // Tests the pixel's centre, hence the 0.5. With width 100, cx 0.5 and hx 0.1, on the ellipse's
    // middle line pixel 40 gives (0.405 - 0.5) / 0.1 = -0.95 and is in, while pixel 39 gives -1.05
    // and is out.
    bool inside(int x, int y) const
    {
        const double dy = ((y + 0.5) / height - cy) / hy, dx = ((x + 0.5) / width - cx) / hx;
        return dy * dy + dx * dx <= 1.0;
    }
    // Calls put(x1, x2) for each run of mask pixels x1..x2 - 1 of row y (one of px's rows).
    template<class Put>
    void forEachRun(int y, const Put &put) const
    {
        if (!ellipse) {
            put(px.x1, px.x2);
            return;
        }
        for (int x = px.x1; x < px.x2;) {
            while (x < px.x2 && !inside(x, y))
                ++x;
            const int start = x;
            while (x < px.x2 && inside(x, y))
                ++x;
            // The skip after a run can reach px.x2 without finding another mask pixel; put must
            // not get that empty run.
            if (x > start)
                put(start, x);
        }
    }
};

// Rows y1..y2 - 1 of the mask, in bands on the pool; each band writes only its own rows.
template<class Row>
void forEachMaskRow(const MaskShape &shape, const Row &row)
{
    forEachBand(shape.px.y2 - shape.px.y1, processMinBand, [&](int begin, int end) {
        for (int y = shape.px.y1 + begin; y < shape.px.y1 + end; ++y)
            row(y);
    });
}

// The rows of a picture being changed in place; bits taken once (each bits() call would detach).
struct PictureBytes
{
    uchar *bits = nullptr;
    qsizetype bytesPerLine = 0;

    // Build this on the calling thread before the bands start: bits() may detach, which would move
    // the pixels while other threads use them.
    explicit PictureBytes(QImage &image) : bits(image.bits()), bytesPerLine(image.bytesPerLine()) {}
    QRgb *row(int y) const { return reinterpret_cast<QRgb *>(bits + y * bytesPerLine); }
};

// Each block's mean of all its premultiplied pixels inside the picture, also those outside the
// mask, written to its mask pixels; one band of block rows per pool thread. Every channel's mean
// is rounded alike from its sum, so colour stays within alpha.
void applyMosaic(QImage &image, const MaskShape &shape, int b)
{
    const int w = image.width(), h = image.height();
    const PictureBytes pixels(image);
    // Blocks are counted from the picture's corner, not the mask's, so a mask that moves doesn't
    // shift the grid. With b = 16 and mask rows 40..69, firstRow is 32 and blockRows is (69 - 32)
    // / 16 + 1 = 3.
    const int firstRow = (shape.px.y1 / b) * b, firstColumn = (shape.px.x1 / b) * b;
    const int blockRows = (shape.px.y2 - 1 - firstRow) / b + 1;
    const int blockColumns = (shape.px.x2 - 1 - firstColumn) / b + 1;
    // Bands are cut between block rows, so no band reads pixels that another one is overwriting.
    // The minimum is counted in block rows and would be 0 for large blocks without the max.
    forEachBand(blockRows, std::max(1, processMinBand / b), [&](int begin, int end) {
        std::vector<QRgb> means(static_cast<std::size_t>(blockColumns));
        for (int blockRow = begin; blockRow < end; ++blockRow) {
            const int by = firstRow + blockRow * b, ey = std::min(by + b, h);
            for (int column = 0; column < blockColumns; ++column) {
                const int bx = firstColumn + column * b, ex = std::min(bx + b, w);
                quint64 sum[4] = {0, 0, 0, 0};
                for (int y = by; y < ey; ++y) {
                    const QRgb *row = pixels.row(y);
                    for (int x = bx; x < ex; ++x)
                        for (int c = 0; c < 4; ++c)
                            sum[c] += (row[x] >> (8 * c)) & 0xff;
                }
                // Blocks at the right and bottom edges are cut short, so the divisor is the real
                // number of pixels, not b x b.
                const quint64 count = quint64(ex - bx) * quint64(ey - by);
                QRgb mean = 0;
                for (int c = 0; c < 4; ++c)
                    mean |= QRgb((sum[c] + count / 2) / count) << (8 * c);
                means[std::size_t(column)] = mean;
            }
            // Writing starts only when the whole block row has its means, because the sums read
            // the same pixels that are replaced here.
            for (int y = std::max(by, shape.px.y1); y < std::min(ey, shape.px.y2); ++y) {
                QRgb *row = pixels.row(y);
                shape.forEachRun(y, [&](int x1, int x2) {
                    for (int x = x1; x < x2; ++x)
                        row[x] = means[std::size_t((x - firstColumn) / b)];
                });
            }
        }
    });
}

} // namespace

// With blend, each row becomes the average of itself and the row below; otherwise the result is a
// plain copy, which the sharpening needs as an unchanged source.
FloatImage deinterlacedRows(const FloatImage &image, bool blend)
{
    FloatImage rows;
    rows.width = image.width;
    rows.height = image.height;
    rows.pixels.resize(image.pixels.size());
    const std::size_t rowFloats = std::size_t(image.width) * 4;
    forEachBand(image.height, processMinBand, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const float *a = image.pixel(0, y);
            // The last row is paired with itself and so stays as it is.
            const float *b = image.pixel(0, std::min(y + 1, image.height - 1));
            float *out = rows.pixel(0, y);
            if (!blend) {
                std::copy(a, a + rowFloats, out);
                continue;
            }
            for (std::size_t i = 0; i < rowFloats; ++i)
                out[i] = (a[i] + b[i]) / 2.0f;
        }
    });
    return rows;
}

void filterSharpenDeinterlace(FloatImage &image, float sharpen, bool blend)
{
    if (image.width <= 0 || image.height <= 0)
        return;
    const FloatImage src = deinterlacedRows(image, blend);
    const int w = image.width, h = image.height;
    forEachBand(h, processMinBand, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const float *row = src.pixel(0, y);
            const float *up = src.pixel(0, std::max(y - 1, 0));
            const float *down = src.pixel(0, std::min(y + 1, h - 1));
            float *out = image.pixel(0, y);
            const auto onePixel = [&](int x) {
                // At the borders a pixel stands in for its own missing neighbour.
                const int left = std::max(x - 1, 0) * 4, right = std::min(x + 1, w - 1) * 4, at = x * 4;
                float *o = out + at;
                for (int c = 0; c < 4; ++c) {
                    float v = row[at + c];
                    if (sharpen > 0.0f)
                        v += (v - (up[at + c] + down[at + c] + row[right + c] + row[left + c]) / 4.0f) * sharpen;
                    o[c] = v;
                }
                // Alpha has to be settled first, since it is the upper limit for the colours of a
                // premultiplied pixel.
                o[3] = std::clamp(o[3], 0.0f, 1.0f);
                for (int c = 0; c < 3; ++c)
                    o[c] = std::clamp(o[c], 0.0f, o[3]);
            };
            int x = 0;
            // The first pixel is done singly because the four-lane loop loads the pixel to the
            // left, which would lie before the row.
            onePixel(x++);
#ifdef __SSE2__
            // The pixels between the edges, all four channels in one go with the same operations.
            using namespace lanes;
            const V zero = splat(0.0f), one = splat(1.0f), four = splat(4.0f), amount = splat(sharpen);
            // Selects the fourth float, alpha, whose upper limit is 1 instead of the pixel's
            // alpha.
            const V alphaLane = _mm_castsi128_ps(_mm_set_epi32(-1, 0, 0, 0));
            for (; x + 1 < w; ++x) {
                const int at = x * 4;
                V v = _mm_loadu_ps(row + at);
                if (sharpen > 0.0f) {
                    // Keep the order of these additions as in onePixel; float sums depend on it,
                    // and edge and inner pixels should round alike.
                    const V around = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_loadu_ps(up + at), _mm_loadu_ps(down + at)),
                                                           _mm_loadu_ps(row + at + 4)),
                                                _mm_loadu_ps(row + at - 4));
                    v = _mm_add_ps(v, _mm_mul_ps(_mm_sub_ps(v, _mm_div_ps(around, four)), amount));
                }
                // Alpha clamped to 0..1 first, then red, green and blue to 0..alpha.
                const V unit = clampOf(v, zero, one);
                const V alpha = _mm_shuffle_ps(unit, unit, _MM_SHUFFLE(3, 3, 3, 3));
                _mm_storeu_ps(out + at, clampOf(v, zero, select(alphaLane, one, alpha)));
            }
#endif
            // Takes the last pixel, which has no right neighbour to load, or the whole rest of the
            // row without SSE2.
            for (; x < w; ++x)
                onePixel(x);
        }
    });
}

// Returns one value of 0..1 per pixel, row after row, with the matte stretched to size. The
// colours are premultiplied, so transparency darkens: white at alpha 128 gives 128 / 255, about
// 0.5.
std::vector<float> matteLumas(const QImage &matte, QSize size)
{
    QImage scaled = matte.size() == size ? matte : matte.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled = scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<float> lumas(std::size_t(size.width()) * size.height());
    forEachBand(size.height(), processMinBand, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(scaled.constScanLine(y));
            float *out = lumas.data() + std::size_t(y) * size.width();
            for (int x = 0; x < size.width(); ++x)
                out[x] = std::clamp(
                    (0.2126f * qRed(line[x]) + 0.7152f * qGreen(line[x]) + 0.0722f * qBlue(line[x])) / 255.0f, 0.0f, 1.0f);
        }
    });
    return lumas;
}

// The mask's rectangle is in fractions of the picture. Style 0 blurs, 1 pixelates and any other
// value fills with the colour; the pixels are handled as 32-bit premultiplied ones.
void applyMask(QImage &image, const SceneMask &mask)
{
    const int w = image.width(), h = image.height();
    const QRectF r = mask.rect.intersected(QRectF(0, 0, 1, 1));
    MaskShape shape;
    PixelRegion &px = shape.px;
    // Rounded outwards, so a pixel the rectangle only touches belongs to the region: at w = 100,
    // 0.255 to 0.502 gives pixels 25..50.
    px.x1 = std::max(0, int(std::floor(r.left() * w)));
    px.x2 = std::min(w, int(std::ceil(r.right() * w)));
    px.y1 = std::max(0, int(std::floor(r.top() * h)));
    px.y2 = std::min(h, int(std::ceil(r.bottom() * h)));
    if (r.isEmpty() || px.isEmpty())
        return;
    shape.ellipse = mask.ellipse;
    shape.cx = r.center().x();
    shape.cy = r.center().y();
    shape.hx = std::max(r.width() / 2, 0.000001);
    shape.hy = std::max(r.height() / 2, 0.000001);
    shape.width = w;
    shape.height = h;
    if (mask.style == 0) {
        // The amount is meant for 1080 lines and scales with the height: 20 becomes a sigma of 10
        // at 540 lines.
        const double sigma = h / 1080.0 * mask.amount;
        if (sigma < 0.3)
            return;
        // The blur fills the whole rectangle px, so it goes to a second picture and only the runs
        // are copied back; an ellipse's corners keep their pixels. Outside px nothing of blurred
        // may be used.
        QImage blurred = newPicture(image.size());
        blurPictureInto(image, sigma, blurred, px);
        const PictureBytes pixels(image);
        const uchar *from = blurred.constBits();
        const qsizetype fromStride = blurred.bytesPerLine();
        forEachMaskRow(shape, [&](int y) {
            const QRgb *in = reinterpret_cast<const QRgb *>(from + y * fromStride);
            shape.forEachRun(y, [&](int x1, int x2) { std::copy(in + x1, in + x2, pixels.row(y) + x1); });
        });
    } else if (mask.style == 1) {
        // At 720 lines an amount of 24 gives blocks of 16 pixels. The lower limit also keeps
        // applyMosaic from dividing by zero.
        applyMosaic(image, shape, std::max(int(std::lround(h / 1080.0 * mask.amount)), 2));
    } else {
        // Colours are multiplied by alpha to match the picture's format: red at alpha 0.5 becomes
        // 0.5, 0, 0, 0.5. The fill replaces pixels without blending, so a translucent colour
        // leaves the picture itself translucent there.
        const float a = float(mask.colour.alphaF());
        const float solid[4] = {float(mask.colour.redF()) * a, float(mask.colour.greenF()) * a,
                                float(mask.colour.blueF()) * a, a};
        QRgb colour = 0;
        floatRowToBytes(solid, &colour, 1);
        const PictureBytes pixels(image);
        forEachMaskRow(shape, [&](int y) {
            shape.forEachRun(y, [&](int x1, int x2) { std::fill(pixels.row(y) + x1, pixels.row(y) + x2, colour); });
        });
    }
}

} // namespace kelm::video
