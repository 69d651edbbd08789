#include "render/video/picturefilters.h"

#include "render/video/rowbands.h"

#include <algorithm>
#include <cmath>

namespace kelm::video {

void copyRegion(FloatImage &target, const FloatImage &source, const PixelRegion &r)
{
    for (int y = r.y1; y < r.y2; ++y)
        std::copy(source.pixel(r.x1, y), source.pixel(r.x2, y), target.pixel(r.x1, y));
}

FloatImage deinterlacedRows(const FloatImage &image, bool blend)
{
    if (!blend)
        return image;
    FloatImage rows;
    rows.width = image.width;
    rows.height = image.height;
    rows.pixels.resize(image.pixels.size());
    const std::size_t rowFloats = std::size_t(image.width) * 4;
    forEachBand(image.height, processMinBand, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const float *a = image.pixel(0, y);
            const float *b = image.pixel(0, std::min(y + 1, image.height - 1));
            float *out = rows.pixel(0, y);
            for (std::size_t i = 0; i < rowFloats; ++i)
                out[i] = (a[i] + b[i]) / 2.0f;
        }
    });
    return rows;
}

void filterSharpenDeinterlace(FloatImage &image, float sharpen, bool blend)
{
    const FloatImage src = deinterlacedRows(image, blend);
    const int w = image.width, h = image.height;
    forEachBand(h, processMinBand, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const float *row = src.pixel(0, y);
            const float *up = src.pixel(0, std::max(y - 1, 0));
            const float *down = src.pixel(0, std::min(y + 1, h - 1));
            float *out = image.pixel(0, y);
            for (int x = 0; x < w; ++x, out += 4) {
                const int left = std::max(x - 1, 0) * 4, right = std::min(x + 1, w - 1) * 4, at = x * 4;
                for (int c = 0; c < 4; ++c) {
                    float v = row[at + c];
                    if (sharpen > 0.0f)
                        v += (v - (up[at + c] + down[at + c] + row[right + c] + row[left + c]) / 4.0f) * sharpen;
                    out[c] = v;
                }
                out[3] = std::clamp(out[3], 0.0f, 1.0f);
                for (int c = 0; c < 3; ++c)
                    out[c] = std::clamp(out[c], 0.0f, out[3]);
            }
        }
    });
}

std::vector<float> matteLumas(const QImage &matte, QSize size)
{
    QImage scaled = matte.size() == size ? matte : matte.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled = scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<float> lumas(std::size_t(size.width()) * size.height());
    for (int y = 0; y < size.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(scaled.constScanLine(y));
        for (int x = 0; x < size.width(); ++x)
            lumas[std::size_t(y) * size.width() + x] = std::clamp(
                (0.2126f * qRed(line[x]) + 0.7152f * qGreen(line[x]) + 0.0722f * qBlue(line[x])) / 255.0f, 0.0f, 1.0f);
    }
    return lumas;
}

void applyMask(FloatImage &image, const SceneMask &mask)
{
    const int w = image.width, h = image.height;
    const QRectF r = mask.rect.intersected(QRectF(0, 0, 1, 1));
    PixelRegion px;
    px.x1 = std::max(0, int(std::floor(r.left() * w)));
    px.x2 = std::min(w, int(std::ceil(r.right() * w)));
    px.y1 = std::max(0, int(std::floor(r.top() * h)));
    px.y2 = std::min(h, int(std::ceil(r.bottom() * h)));
    if (r.isEmpty() || px.isEmpty())
        return;
    const double cx = r.center().x(), cy = r.center().y();
    const double hx = std::max(r.width() / 2, 0.000001), hy = std::max(r.height() / 2, 0.000001);
    const auto inside = [&](int x, int y) {
        if (!mask.ellipse)
            return x >= px.x1 && x < px.x2 && y >= px.y1 && y < px.y2;
        if (x < px.x1 || x >= px.x2 || y < px.y1 || y >= px.y2)
            return false;
        const double dy = ((y + 0.5) / h - cy) / hy, dx = ((x + 0.5) / w - cx) / hx;
        return dy * dy + dx * dx <= 1.0;
    };
    if (mask.style == 0) {
        const double sigma = h / 1080.0 * mask.amount;
        if (sigma < 0.3)
            return;
        const FloatImage blurred = gaussianBlur(image, sigma);
        for (int y = px.y1; y < px.y2; ++y)
            for (int x = px.x1; x < px.x2; ++x)
                if (inside(x, y))
                    std::copy(blurred.pixel(x, y), blurred.pixel(x, y) + 4, image.pixel(x, y));
    } else if (mask.style == 1) {
        const int b = std::max(int(std::lround(h / 1080.0 * mask.amount)), 2);
        for (int by = (px.y1 / b) * b; by <= px.y2 - 1; by += b)
            for (int bx = (px.x1 / b) * b; bx <= px.x2 - 1; bx += b) {
                const int ex = std::min(bx + b, w), ey = std::min(by + b, h);
                float mean[4] = {0, 0, 0, 0};
                for (int y = by; y < ey; ++y)
                    for (int x = bx; x < ex; ++x)
                        for (int c = 0; c < 4; ++c)
                            mean[c] += image.pixel(x, y)[c];
                const float count = float((ex - bx) * (ey - by));
                for (float &v : mean)
                    v /= count;
                for (int y = by; y < ey; ++y)
                    for (int x = bx; x < ex; ++x)
                        if (inside(x, y))
                            std::copy(mean, mean + 4, image.pixel(x, y));
            }
    } else {
        const float a = float(mask.colour.alphaF());
        const float solid[4] = {float(mask.colour.redF()) * a, float(mask.colour.greenF()) * a,
                                float(mask.colour.blueF()) * a, a};
        for (int y = px.y1; y < px.y2; ++y)
            for (int x = px.x1; x < px.x2; ++x)
                if (inside(x, y))
                    std::copy(solid, solid + 4, image.pixel(x, y));
    }
}

} // namespace kelm::video
