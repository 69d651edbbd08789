#include "render/video/processpicture.h"

#include "render/video/floatimage.h"
#include "render/video/lut3d.h"
#include "render/video/processparams.h"
#include "render/video/rowbands.h"

#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace kelm::video {

namespace {

// Rows per band handed to one pool thread.
constexpr int processMinBand = 16;

struct PixelRegion
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // x2 and y2 exclusive
    bool isEmpty() const { return x2 <= x1 || y2 <= y1; }
};

PixelRegion effectRegion(const VideoEffect &effect, int width, int height)
{
    PixelRegion r;
    r.x1 = int(std::lround(width * std::clamp(effect.cropX1, 0.0, 1.0)));
    r.x2 = int(std::lround(width * std::clamp(effect.cropX2, 0.0, 1.0)));
    r.y1 = int(std::lround(height * std::clamp(effect.cropY1, 0.0, 1.0)));
    r.y2 = int(std::lround(height * std::clamp(effect.cropY2, 0.0, 1.0)));
    return r;
}

void copyRegion(FloatImage &target, const FloatImage &source, const PixelRegion &r)
{
    for (int y = r.y1; y < r.y2; ++y)
        std::copy(source.pixel(r.x1, y), source.pixel(r.x2, y), target.pixel(r.x1, y));
}

// The rows of the filter source: each row blended with the one below it when deinterlacing.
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

void applyLutEffect(FloatImage &image, const VideoEffect &effect, const PixelRegion &r, const ProcessOptions &options)
{
    if (effect.file.isEmpty())
        return;
    const LutLookup found = findLut(effect.file, options.waitForLuts);
    if (found.pending && options.lutPending)
        *options.lutPending = true;
    if (!found.lut.isValid())
        return;
    const float t = float(std::clamp(effect.strength, 0.0, 1.0));
    const Lut3D &lut = found.lut;
    forEachBand(r.y2 - r.y1, processMinBand, [&](int begin, int end) {
        for (int y = r.y1 + begin; y < r.y1 + end; ++y)
            lut.blendPremultiplied(image.pixel(r.x1, y), std::size_t(r.x2 - r.x1), t);
    });
}

void applyAlphaMaskEffect(FloatImage &image, const VideoEffect &effect, const PixelRegion &r)
{
    if (effect.file.isEmpty())
        return;
    QImageReader reader(effect.file);
    reader.setDecideFormatFromContent(true);
    const QImage read = reader.read();
    if (read.isNull())
        return;
    const QImage mask = read.scaled(image.width, image.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32);
    for (int y = r.y1; y < r.y2; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = r.x1; x < r.x2; ++x) {
            const float m = qAlpha(line[x]) / 255.0f;
            float *p = image.pixel(x, y);
            for (int c = 0; c < 4; ++c)
                p[c] *= m;
        }
    }
}

void applyEffects(FloatImage &image, const QList<VideoEffect> &effects, const ProcessOptions &options)
{
    for (const VideoEffect &effect : effects) {
        if (!effect.enabled)
            continue;
        const PixelRegion r = effectRegion(effect, image.width, image.height);
        if (r.isEmpty())
            continue;
        switch (effect.type) {
        case 0: {
            const double sigma = blurSigma(effect.strength, image.height);
            if (sigma < 0.3)
                break;
            if (r.x1 == 0 && r.y1 == 0 && r.x2 == image.width && r.y2 == image.height)
                image = gaussianBlur(image, sigma);
            else
                copyRegion(image, gaussianBlur(image, sigma), r);
            break;
        }
        case 1:
            applyLutEffect(image, effect, r, options);
            break;
        case 2:
            applyAlphaMaskEffect(image, effect, r);
            break;
        default:
            break;
        }
    }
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

} // namespace

QImage processPicture(const QImage &picture, const SceneInput &settings, const QImage &matte,
                      const ProcessOptions &options)
{
    if (picture.isNull())
        return {};
    FloatImage image = toFloatImage(picture);
    const QSize size(image.width, image.height);
    const ProcessParams params = makeProcessParams(settings, size, !matte.isNull());
    std::vector<float> lumas;
    if (params.useMatte)
        lumas = matteLumas(matte, size);
    if (params.deinterlaceBlend || params.sharpenAmount > 0.0f)
        filterSharpenDeinterlace(image, params.sharpenAmount, params.deinterlaceBlend);
    forEachBand(image.height, processMinBand, [&](int begin, int end) {
        const std::size_t first = std::size_t(begin) * image.width, count = std::size_t(end - begin) * image.width;
        params.applyToPremultiplied(image.pixels.data() + first * 4, count, lumas.empty() ? nullptr : lumas.data() + first);
    });
    applyEffects(image, settings.effects, options);
    for (const SceneMask &mask : settings.masks)
        applyMask(image, mask);
    return toQImage(image);
}

} // namespace kelm::video
