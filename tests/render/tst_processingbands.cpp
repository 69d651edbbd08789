// The picture processing splits its work into row bands and column strips on the thread pool,
// takes shortcuts (no per-pixel clamps in the middle of a row, pow skipped at exponent 1, exact
// byte rounding without lround) and keeps the picture in bytes between its spatial steps. These
// tests hold it to a plain per-pixel version of the same formulas in floats, at odd sizes and
// with one thread and with many: within one step of 255 per channel where only per-pixel steps
// run, and within two where a blur or a mask rounds the picture to bytes between steps.
#include "common/testmain.h"
#include "render/video/floatimage.h"
#include "render/video/lut3d.h"
#include "render/video/pictureblur.h"
#include "render/video/pictureblur_avx2.h"
#include "render/video/picturefilters.h"
#include "render/video/pixelrows.h"
#include "render/video/processparams.h"
#include "render/video/processpicture.h"
#include "render/video/rowbands.h"

#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <cmath>
#include <vector>

// Needed for the settings column of the processing table below.
Q_DECLARE_METATYPE(kelm::SceneInput)

using namespace kelm;
using namespace kelm::video;

namespace {

// ---- the plain version: one pixel at a time, every neighbour index clamped ----

void plainBoxLine(const float *src, float *dst, int n, std::size_t step, int radius)
{
    // Keeps a running sum of the 2 * radius + 1 samples around x and does not add them up anew for
    // each pixel. The step counts floats from one pixel to the next. For x = 0 the samples left of
    // the line repeat the first one: with radius 1 the sum starts as p0 + p0 + p1.
    const float scale = 1.0f / float(2 * radius + 1);
    float sum[4] = {0, 0, 0, 0};
    for (int k = -radius; k <= radius; ++k)
        for (int c = 0; c < 4; ++c)
            sum[c] += src[std::size_t(std::clamp(k, 0, n - 1)) * step + c];
    for (int x = 0; x < n; ++x) {
        for (int c = 0; c < 4; ++c)
            dst[std::size_t(x) * step + c] = sum[c] * scale;
        // The window moves only after the result for x is written: the sample at x + radius + 1
        // comes in and the one at x - radius goes out. Both indices are clamped, so the edge
        // pixels count as often as the window hangs over the edge.
        const float *enter = src + std::size_t(std::min(x + radius + 1, n - 1)) * step;
        const float *leave = src + std::size_t(std::max(x - radius, 0)) * step;
        for (int c = 0; c < 4; ++c)
            sum[c] += enter[c] - leave[c];
    }
}

// Three box passes along the rows and three along the columns come close to a Gaussian. Each pass
// reads a and writes b, and the swap puts the newest result back in a, which is why a is returned.
FloatImage plainBlur(const FloatImage &image, double sigma)
{
    // Three boxes of width 2r + 1 have a variance of ((2r + 1)^2 - 1) / 4, and this solves that
    // for r. Sigma 4 gives (8.06 - 1) / 2 = 3.53, so radius 4. Small sigmas still get radius 1:
    // 0.6 gives 0.28.
    const int radius = std::max(1, int(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0)));
    FloatImage a = image, b = image;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < a.height; ++y)
            plainBoxLine(a.pixel(0, y), b.pixel(0, y), a.width, 4, radius);
        std::swap(a, b);
    }
    // Columns one float at a time: a one-channel "line" of height samples, width x 4 floats apart.
    for (int pass = 0; pass < 3; ++pass) {
        const std::size_t stride = std::size_t(a.width) * 4;
        const float scale = 1.0f / float(2 * radius + 1);
        // Four channels side by side need no special care here, as each float of a row only ever
        // meets the floats straight above and below it.
        for (std::size_t i = 0; i < stride; ++i) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k)
                sum += a.pixels[std::size_t(std::clamp(k, 0, a.height - 1)) * stride + i];
            for (int y = 0; y < a.height; ++y) {
                b.pixels[std::size_t(y) * stride + i] = sum * scale;
                sum += a.pixels[std::size_t(std::min(y + radius + 1, a.height - 1)) * stride + i]
                       - a.pixels[std::size_t(std::max(y - radius, 0)) * stride + i];
            }
        }
        std::swap(a, b);
    }
    return a;
}

QImage plainToQImage(const FloatImage &image)
{
    QImage result(image.width, image.height, QImage::Format_ARGB32_Premultiplied);
    // Clamping comes before the scaling, so values outside 0 to 1 end at 0 or 255.
    const auto toByte = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const float *in = image.pixel(x, y);
            // Alpha is rounded first because it caps the colours: a premultiplied pixel may not
            // have a channel above its alpha. Colour 0.9 with alpha 0.5 becomes 128 and not 230.
            const int a = toByte(in[3]);
            result.setPixel(x, y,
                            qRgba(std::min(toByte(in[0]), a), std::min(toByte(in[1]), a), std::min(toByte(in[2]), a), a));
        }
    return result;
}

void plainSharpenDeinterlace(FloatImage &image, float sharpen, bool blend)
{
    // Neighbours must be read from the untouched picture. Without the copy, the pixels above and
    // to the left would already be sharpened.
    const FloatImage src = image;
    const int w = image.width, h = image.height;
    // Gives one sample with its position clamped to the picture. Blending averages it with the row
    // below, and the last row is averaged with itself. Since the sharpening takes its neighbours
    // from here as well, it works on the blended picture.
    const auto s = [&](int x, int y, int c) {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        const float v = src.pixel(x, y)[c];
        return blend ? (v + src.pixel(x, std::min(y + 1, h - 1))[c]) / 2.0f : v;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float *out = image.pixel(x, y);
            for (int c = 0; c < 4; ++c) {
                float v = s(x, y, c);
                // Pushes the sample away from the mean of its four neighbours: 0.5 among
                // neighbours of mean 0.4 at amount 1 becomes 0.6. Alpha is sharpened like the
                // colours.
                if (sharpen > 0.0f)
                    v += (v - (s(x, y - 1, c) + s(x, y + 1, c) + s(x + 1, y, c) + s(x - 1, y, c)) / 4.0f) * sharpen;
                out[c] = v;
            }
            // Sharpening can overshoot. Alpha is limited first, because the colours are then held
            // between 0 and that alpha.
            out[3] = std::clamp(out[3], 0.0f, 1.0f);
            for (int c = 0; c < 3; ++c)
                out[c] = std::clamp(out[c], 0.0f, out[3]);
        }
}

// The per-pixel colour step as the formulas read, the gamma always through pow.
void plainColourStep(const ProcessParams &p, float c[3], float &a, float matteLuma)
{
    using processdetail::lumaRec601;
    using processdetail::lumaRec709;
    using processdetail::multiplyMatrix;
    // The colour arrives already divided by alpha, and this setting divides it once more, with 1
    // as the limit: 0.25 at alpha 0.5 becomes 0.5. Pixels of alpha 0 are left out to avoid
    // dividing by zero.
    if (p.premultiplied && a > 0.0f)
        for (int i = 0; i < 3; ++i)
            c[i] = std::min(c[i] / a, 1.0f);
    float ka = 1.0f;
    if (p.keyEnabled) {
        // d is the largest distance of any channel from the key colour beyond that channel's
        // tolerance. One channel outside its tolerance is enough to keep the pixel; at 0 or less
        // all three are inside and the pixel is keyed out.
        float d = -1.0f;
        for (int i = 0; i < 3; ++i)
            d = std::max(d, std::abs(c[i] - p.keyColour[i]) - p.tolerance[i]);
        // With softness, alpha rises in a ramp: d = 0.03 at softness 0.06 gives 0.5. Without it
        // the key is a hard step, whose small threshold keeps float noise on the key colour from
        // counting as a difference.
        ka = p.softness > 0.0f ? std::clamp(d / p.softness, 0.0f, 1.0f) : (d > 0.0001f ? 1.0f : 0.0f);
        if (p.chromaDistance > 0.0f) {
            // Compares only the colour difference values Cb and Cr in Rec. 709 scaling, so a
            // darker or lighter shade of the key colour stays close to it. Taking the minimum
            // means that this key can remove more of the pixel but never bring back what the first
            // one removed.
            const float y = lumaRec709(c);
            const float cb = (c[2] - y) / 1.8556f - p.keyCb;
            const float cr = (c[0] - y) / 1.5748f - p.keyCr;
            const float dist = std::sqrt(cb * cb + cr * cr);
            ka = std::min(ka, std::clamp((dist - p.chromaDistance) / std::max(p.softness, 0.04f), 0.0f, 1.0f));
        }
        if (p.spillAmount > 0.0f) {
            const int dc = p.dominantChannel;
            const float v = c[dc];
            // Spill is how far the key's main channel stands above the larger of the other two.
            // For 0.4, 0.8, 0.4 at amount 0.5 the spill is 0.4: green drops to 0.6, and as 4 * 0.4
            // is limited to 1, alpha is halved.
            const float spill = std::max(0.0f, v - std::max(c[(dc + 1) % 3], c[(dc + 2) % 3]));
            c[dc] = v - spill * p.spillAmount;
            ka *= 1.0f - p.spillAmount * std::clamp(4.0f * spill, 0.0f, 1.0f);
        }
    }
    if (p.lumaKey > 0.0f) {
        // The ramp runs from half the key value to the whole of it. With a key of 0.5, luma 0.25
        // and below gives 0, luma 0.375 gives 0.5, and 0.5 and above keeps the pixel.
        const float h = p.lumaKey / 2.0f;
        ka *= std::clamp((lumaRec601(c) - h) / h, 0.0f, 1.0f);
    }
    if (p.useMatte)
        ka *= matteLuma;
    // Comes after the keys on purpose: they compare the colour as it was in the picture, and a
    // matrix applied earlier would move it away from the key colour.
    if (p.rec601to709)
        multiplyMatrix(p.colourMatrix, c);
    // Values may leave 0 to 1 here and stay there until a later clamp, so saturation still sees
    // the full range.
    for (int i = 0; i < 3; ++i)
        c[i] = (c[i] - p.blackLevel) * p.stretch + p.offset[i];
    if (p.saturation != 1.0f) {
        const float y = lumaRec709(c);
        for (int i = 0; i < 3; ++i)
            c[i] = y + (c[i] - y) * p.saturation;
    }
    if (p.ccEnabled) {
        // Lift raises dark values most: at 0.1, black becomes 0.1 and full stays 1. Negative
        // values are cut to 0 before pow, because a negative base with a fractional exponent gives
        // NaN.
        for (int i = 0; i < 3; ++i)
            c[i] = std::clamp(std::pow(std::max(0.0f, (c[i] + p.lift[i] * (1.0f - c[i])) * p.gain[i]), p.gammaExponent[i]),
                              0.0f, 1.0f);
        // Hue turns the gamma-corrected colour, and the luma for the saturation is taken after the
        // turn, so neither step can trade places with the other.
        multiplyMatrix(p.hueMatrix, c);
        const float y = lumaRec709(c);
        for (int i = 0; i < 3; ++i)
            c[i] = y + (c[i] - y) * p.ccSaturation;
    }
    // The caller multiplies the colour by alpha, so keeping it within 1 here is what keeps the
    // premultiplied channels from rising above alpha.
    for (int i = 0; i < 3; ++i)
        c[i] = std::clamp(c[i], 0.0f, 1.0f);
    a = std::clamp(ka * a * p.alpha, 0.0f, 1.0f);
}

struct PlainRegion
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // x2 and y2 exclusive
};

PlainRegion plainEffectRegion(const VideoEffect &effect, int width, int height)
{
    return {int(std::lround(width * std::clamp(effect.cropX1, 0.0, 1.0))),
            int(std::lround(height * std::clamp(effect.cropY1, 0.0, 1.0))),
            int(std::lround(width * std::clamp(effect.cropX2, 0.0, 1.0))),
            int(std::lround(height * std::clamp(effect.cropY2, 0.0, 1.0)))};
}

void plainLut(FloatImage &image, const Lut3D &lut, float t, const PlainRegion &region)
{
    const int n = lut.size;
    for (int y = region.y1; y < region.y2; ++y)
        for (int x = region.x1; x < region.x2; ++x) {
            float *p = image.pixel(x, y);
            const float a = p[3];
            // A clear pixel has no colour to look up, and dividing by its alpha would fail.
            if (a <= 0.0f)
                continue;
            const float c[3] = {p[0] / a, p[1] / a, p[2] / a};
            int i0[3], i1[3];
            float f[3];
            for (int k = 0; k < 3; ++k) {
                // Places each channel on the grid: v is the position, i0 and i1 the entries on
                // both sides and f the distance from the lower one. With 2 entries, 0.25 lies
                // between 0 and 1 with f = 0.25. At full value i1 is held at the last entry, so
                // nothing past the table is read.
                const float v = (n - 1) * std::clamp(c[k], 0.0f, 1.0f);
                i0[k] = std::min(int(std::floor(v)), n - 1);
                i1[k] = std::min(i0[k] + 1, n - 1);
                f[k] = v - float(i0[k]);
            }
            float l[3] = {0, 0, 0};
            // Mixes the eight grid entries around the colour. Bits 0, 1 and 2 of the corner number
            // choose the upper entry for red, green and blue, and the eight weights add up to 1.
            for (int corner = 0; corner < 8; ++corner) {
                const int r = corner & 1 ? i1[0] : i0[0], g = corner & 2 ? i1[1] : i0[1], b = corner & 4 ? i1[2] : i0[2];
                const float weight = (corner & 1 ? f[0] : 1 - f[0]) * (corner & 2 ? f[1] : 1 - f[1])
                                     * (corner & 4 ? f[2] : 1 - f[2]);
                // Red runs fastest in the table and each entry has three floats: r = 1, g = 0, b =
                // 1 in a table of size 2 starts at ((1 * 2 + 0) * 2 + 1) * 3 = 15.
                const float *entry = lut.data.constData() + ((std::size_t(b) * n + g) * n + r) * 3;
                for (int k = 0; k < 3; ++k)
                    l[k] += weight * entry[k];
            }
            // t mixes from the old colour at 0 to the looked-up one at 1; the alpha that was
            // divided out is then multiplied back in.
            for (int k = 0; k < 3; ++k)
                p[k] = (c[k] + (l[k] - c[k]) * t) * a;
        }
}

// A privacy mask one pixel at a time: every pixel of its region tested against its shape.
void plainMask(FloatImage &image, const SceneMask &mask)
{
    const int w = image.width, h = image.height;
    // The rect is cut to the picture before its edges are rounded outwards, so a partly covered
    // pixel belongs to the mask. On 157 columns, 0.1 to 0.4 is 15.7 to 62.8 and covers columns 15
    // to 62.
    const QRectF r = mask.rect.intersected(QRectF(0, 0, 1, 1));
    const int x1 = std::max(0, int(std::floor(r.left() * w))), x2 = std::min(w, int(std::ceil(r.right() * w)));
    const int y1 = std::max(0, int(std::floor(r.top() * h))), y2 = std::min(h, int(std::ceil(r.bottom() * h)));
    if (r.isEmpty() || x2 <= x1 || y2 <= y1)
        return;
    // Centre and half sizes come from the rect after the cut. An ellipse that hangs over the
    // picture's edge is therefore fitted into the part that remains, and is not sliced off.
    const double cx = r.center().x(), cy = r.center().y();
    const double hx = std::max(r.width() / 2, 0.000001), hy = std::max(r.height() / 2, 0.000001);
    const auto inside = [&](int x, int y) {
        if (x < x1 || x >= x2 || y < y1 || y >= y2)
            return false;
        // Tests the middle of the pixel, hence the 0.5, in units of the half sizes, so the
        // ellipse's outline is at distance 1.
        const double dy = ((y + 0.5) / h - cy) / hy, dx = ((x + 0.5) / w - cx) / hx;
        return !mask.ellipse || dy * dy + dx * dx <= 1.0;
    };
    // Mosaic means must come from the picture before this mask; read from the image itself, they
    // would take in pixels already replaced.
    const FloatImage before = image;
    // Amounts are in lines of a 1080-line picture: 95 on 203 rows gives 17.86, so blocks of 18.
    // Blocks never get smaller than 2, since a block of 1 would change nothing.
    const int b = std::max(int(std::lround(h / 1080.0 * mask.amount)), 2);
    // As for the blur effect, a sigma under 0.3 leaves the picture unblurred.
    const FloatImage blurred = mask.style == 0 && h / 1080.0 * mask.amount >= 0.3 ? plainBlur(before, h / 1080.0 * mask.amount)
                                                                                  : before;
    // The picture is premultiplied, so the mask's colour has to be multiplied by its alpha as
    // well.
    const float a = float(mask.colour.alphaF());
    const float solid[4] = {float(mask.colour.redF()) * a, float(mask.colour.greenF()) * a, float(mask.colour.blueF()) * a, a};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inside(x, y))
                continue;
            float *out = image.pixel(x, y);
            if (mask.style == 0) {
                std::copy(blurred.pixel(x, y), blurred.pixel(x, y) + 4, out);
            } else if (mask.style == 1) {
                // Blocks are counted from the picture's corner and not from the mask's, and end at
                // the picture's edge: with b = 18 and 157 columns, x = 150 lies in a block from
                // 144 to 156. The mean takes the whole block, including pixels outside the mask.
                const int bx = x / b * b, by = y / b * b, ex = std::min(bx + b, w), ey = std::min(by + b, h);
                float mean[4] = {0, 0, 0, 0};
                for (int yy = by; yy < ey; ++yy)
                    for (int xx = bx; xx < ex; ++xx)
                        for (int c = 0; c < 4; ++c)
                            mean[c] += before.pixel(xx, yy)[c];
                for (int c = 0; c < 4; ++c)
                    out[c] = mean[c] / float((ex - bx) * (ey - by));
            } else {
                std::copy(solid, solid + 4, out);
            }
        }
}

// The mask file read again at every call, as the formulas read.
void plainAlphaMask(FloatImage &image, const QString &file, const PlainRegion &region)
{
    // The format is judged by the file's content and not by its extension. A file that gives no
    // picture leaves the image unmasked.
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    const QImage read = reader.read();
    if (read.isNull())
        return;
    // The mask is stretched to the whole picture, without regard to its proportions, even if the
    // effect covers only a region: the region selects pixels and does not move the mask.
    const QImage mask = read.scaled(image.width, image.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32);
    for (int y = region.y1; y < region.y2; ++y)
        for (int x = region.x1; x < region.x2; ++x) {
            // All four channels are multiplied by the same factor, so the pixel stays validly
            // premultiplied.
            const float m = qAlpha(mask.pixel(x, y)) / 255.0f;
            for (int c = 0; c < 4; ++c)
                image.pixel(x, y)[c] *= m;
        }
}

// The whole processing: filter, colour step, effects (blur, LUT, alpha mask) in their regions,
// then the masks, one step after the other over the whole picture.
QImage plainProcess(const QImage &picture, const SceneInput &settings, const Lut3D &lut, const QImage &matte = {})
{
    FloatImage image;
    image.width = picture.width();
    image.height = picture.height();
    image.pixels.resize(std::size_t(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const QRgb p = picture.pixel(x, y);
            float *out = image.pixel(x, y);
            out[0] = qRed(p) * (1.0f / 255.0f);
            out[1] = qGreen(p) * (1.0f / 255.0f);
            out[2] = qBlue(p) * (1.0f / 255.0f);
            out[3] = qAlpha(p) * (1.0f / 255.0f);
        }
    const ProcessParams params = makeProcessParams(settings, picture.size(), !matte.isNull());
    // One luma for each picture pixel, already at the picture's size. The list stays empty when no
    // matte is used, and the loop below then passes 1.
    const std::vector<float> lumas = params.useMatte ? matteLumas(matte, picture.size()) : std::vector<float>();
    // Has to run before the colour step, because it mixes neighbouring pixels and must see all of
    // them uncoloured.
    if (params.deinterlaceBlend || params.sharpenAmount > 0.0f)
        plainSharpenDeinterlace(image, params.sharpenAmount, params.deinterlaceBlend);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        float *p = image.pixels.data() + i;
        float a = p[3];
        float c[3];
        // The colour step works on colours without alpha, so they are divided here and multiplied
        // back with the new alpha afterwards. Clear pixels count as black.
        for (int k = 0; k < 3; ++k)
            c[k] = a > 0.0f ? std::min(p[k] / a, 1.0f) : 0.0f;
        plainColourStep(params, c, a, lumas.empty() ? 1.0f : lumas[i / 4]);
        for (int k = 0; k < 3; ++k)
            p[k] = c[k] * a;
        p[3] = a;
    }
    for (const VideoEffect &effect : settings.effects) {
        const PlainRegion r = plainEffectRegion(effect, image.width, image.height);
        // A disabled effect or one with an empty region is passed over; the others build on the
        // result of the effect before them.
        if (!effect.enabled || r.x2 <= r.x1 || r.y2 <= r.y1)
            continue;
        if (effect.type == 0) {
            const double sigma = blurSigma(effect.strength, image.height);
            if (sigma < 0.3)
                continue;
            // The whole picture is blurred and only the region copied back, so pixels at the
            // region's edge still take in colour from outside it.
            const FloatImage blurred = plainBlur(image, sigma);
            for (int y = r.y1; y < r.y2; ++y)
                std::copy(blurred.pixel(r.x1, y), blurred.pixel(r.x2, y), image.pixel(r.x1, y));
        } else if (effect.type == 1) {
            // The table comes from the caller and the effect's own file is not read, so the
            // settings under test may name only the file the caller loaded.
            plainLut(image, lut, float(std::clamp(effect.strength, 0.0, 1.0)), r);
        } else if (effect.type == 2) {
            plainAlphaMask(image, effect.file, r);
        }
    }
    for (const SceneMask &mask : settings.masks)
        plainMask(image, mask);
    return plainToQImage(image);
}

// Noise with every alpha, including 0, and colours never above alpha.
QImage noisePicture(QSize size, quint32 seed)
{
    // The fixed seed makes the picture the same on each run, so a reported position can be looked
    // at again.
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // One pixel in eight is made clear outright. A plain random alpha would be 0 only once
            // in 256 and hardly exercise the branches for clear pixels.
            const int a = random.bounded(8) == 0 ? 0 : random.bounded(256);
            image.setPixel(x, y, qRgba(random.bounded(a + 1), random.bounded(a + 1), random.bounded(a + 1), a));
        }
    return image;
}

// A mask picture of noisy alpha at another size than the pictures, so that it is scaled; it
// lives as long as the test program.
QString alphaMaskFile()
{
    // Both statics are set up at the first call, the directory first because the path is made
    // inside it. If the mask cannot be saved the path is empty, which the test checks for.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("mask.png"));
        QImage mask(23, 17, QImage::Format_ARGB32);
        QRandomGenerator random(11);
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                mask.setPixel(x, y, qRgba(random.bounded(256), 0, 0, random.bounded(256)));
        return mask.save(file) ? file : QString();
    }();
    return path;
}

// Restores the pool's thread count when a test ends.
class PoolThreads
{
public:
    // The global pool is shared by the whole program. Restoring it in the destructor also covers a
    // failed check, which leaves the test function early.
    explicit PoolThreads(int threads) : m_saved(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
    }
    ~PoolThreads() { QThreadPool::globalInstance()->setMaxThreadCount(m_saved); }

private:
    int m_saved;
};

// The largest difference of one channel between two pictures of one size, and where it is.
int maxChannelDifference(const QImage &a, const QImage &b, QString *where)
{
    // Both pictures must have one size, since only the first one's is walked. The position is
    // written only when a difference is found and otherwise stays as the caller passed it.
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (d > most) {
                most = d;
                *where = QStringLiteral("(%1, %2): %3 against %4").arg(x).arg(y).arg(p, 8, 16).arg(q, 8, 16);
            }
        }
    return most;
}

// One per channel for per-pixel steps alone; two where a blur or a mask sits in the processing.
int allowedDifference(const SceneInput &settings)
{
    // A disabled blur does not count, as it rounds nothing.
    const bool spatial = !settings.masks.isEmpty()
                         || std::any_of(settings.effects.begin(), settings.effects.end(),
                                        [](const VideoEffect &e) { return e.enabled && e.type == 0; });
    return spatial ? 2 : 1;
}

} // namespace

class ProcessingBandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blurMatchesPlainBlur_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("sigma");
        QTest::addColumn<int>("threads");
        QTest::addColumn<bool>("portable");
        // The portable forms too, which processors without AVX2 run.
        for (const bool portable : {false, true}) {
            const char *form = portable ? "portable" : "fastest";
            QTest::addRow("one pixel, %s", form) << QSize(1, 1) << 3.0 << 4 << portable;
            // Sigma 20 gives radius 20, a window of 41 samples on a line of 5, so most samples are
            // repeats of the two edge pixels.
            QTest::addRow("radius wider than the picture, %s", form) << QSize(5, 3) << 20.0 << 4 << portable;
            QTest::addRow("one column, %s", form) << QSize(1, 70) << 2.0 << 8 << portable;
            QTest::addRow("odd size, one thread, %s", form) << QSize(131, 77) << 4.0 << 1 << portable;
            QTest::addRow("odd size, many threads, %s", form) << QSize(131, 77) << 4.0 << 8 << portable;
            // 65 columns leave a last strip of a single column if the strips are 64 wide.
            QTest::addRow("strip edge plus one, %s", form) << QSize(65, 40) << 1.0 << 3 << portable;
            // Radius 60 makes the window 121 wide, more than the 99 rows but less than the 203
            // columns.
            QTest::addRow("large radius, %s", form) << QSize(203, 99) << 60.0 << 5 << portable;
        }
    }

    void blurMatchesPlainBlur()
    {
        QFETCH(QSize, size);
        QFETCH(double, sigma);
        QFETCH(int, threads);
        QFETCH(bool, portable);
        // Needs a name: an unnamed object would be destroyed at the end of this line, and the
        // thread count with it.
        const PoolThreads pool(threads);
        const QImage picture = noisePicture(size, quint32(size.width() * 7 + size.height()));
        // This switch outlives the call, so it is set back right after the blur and before the
        // first check that could leave the function.
        blurdetail::usePortableFormsOnly(portable);
        const QImage fast = blurPicture(picture, sigma);
        blurdetail::usePortableFormsOnly(false);
        const QImage plain = plainToQImage(plainBlur(toFloatImage(picture), sigma));
        QCOMPARE(fast.size(), plain.size());
        QString where;
        const int difference = maxChannelDifference(fast, plain, &where);
        // One step is enough here, as the blur is compared alone and its result turned into bytes
        // once.
        QVERIFY2(difference <= 1, qPrintable(QStringLiteral("difference %1 at %2").arg(difference).arg(where)));
    }

    // A region of a blur written into the picture itself: inside it the blur of the whole
    // picture, outside it the picture unchanged.
    void blurOfARegionInPlace()
    {
        const PoolThreads pool(4);
        const QImage picture = noisePicture(QSize(150, 97), 3);
        const QImage whole = blurPicture(picture, 5.0);
        // A deep copy, so that the original stays available as the expected value outside the
        // region.
        QImage target = picture.copy();
        const PixelRegion region{70, 10, 131, 60};
        // Source and target are the same picture. The blur therefore has to take in what it needs
        // from around the region before it overwrites any of it. The comparison is exact, as both
        // results come from the same blur.
        blurPictureInto(target, 5.0, target, region);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const bool inside = x >= region.x1 && x < region.x2 && y >= region.y1 && y < region.y2;
                QVERIFY2(target.pixel(x, y) == (inside ? whole : picture).pixel(x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
    }

    void processingMatchesPlainVersion_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<SceneInput>("settings");
        QTest::addColumn<int>("threads");
        QTest::addColumn<bool>("withMatte");
        // Most cases start as copies of this one or of the key case, so they test their own step
        // together with a busy colour step. The values are uneven between the channels to show up
        // swapped ones.
        SceneInput colour;
        colour.adjust.rec601to709 = true;
        colour.adjust.saturation = 35;
        colour.adjust.blackStretch = 12;
        colour.adjust.whiteStretch = 230;
        colour.adjust.red = -20;
        colour.cc.enabled = true;
        colour.cc.gammaR = 0.3;
        colour.cc.gammaB = -0.4;
        colour.cc.liftG = 0.1;
        colour.cc.gainB = 1.3;
        colour.cc.hue = 0.2;
        colour.cc.saturation = -0.3;
        SceneInput filtered = colour;
        filtered.sharpen = true;
        filtered.deinterlaceBlend = true;
        SceneInput key;
        key.key.enabled = true;
        key.key.colour = QColor(20, 220, 30);
        key.key.chroma = 40;
        key.key.chromaFilter = true;
        key.key.chromaFilterAmount = 60;
        key.key.antiAliasing = true;
        key.adjust.premultiplied = true;
        SceneInput blurred = colour;
        VideoEffect blur;
        // On 109 rows this is a sigma of 0.2 * 60 * 109 / 1080 = 1.21, well above the 0.3 that
        // switches the blur on.
        blur.strength = 0.2;
        VideoEffect lut;
        lut.type = 1;
        lut.file = QStringLiteral(VASK_TEST_DATA "/invert.cube");
        lut.strength = 0.7;
        blurred.effects << blur << lut;
        SceneInput sharpenOnly;
        sharpenOnly.sharpen = true;
        sharpenOnly.adjust.alpha = 200;
        // No anti-aliasing, so the key is a hard step. Both saturations are back at 0, which
        // covers the path where that step is neutral.
        SceneInput hardKey = colour;
        hardKey.adjust.saturation = 0;
        hardKey.adjust.alpha = 180;
        hardKey.cc.gammaG = 0.5;
        hardKey.cc.saturation = 0;
        hardKey.key.enabled = true;
        hardKey.key.colour = QColor(200, 40, 60);
        hardKey.key.toleranceR = 30;
        hardKey.key.toleranceB = 10;
        hardKey.key.chromaFilter = true;
        hardKey.key.chromaFilterAmount = 30;
        hardKey.key.lumaKey = 60;
        SceneInput deinterlaceOnly;
        deinterlaceOnly.deinterlaceBlend = true;
        SceneInput levelsOnly;
        levelsOnly.adjust.whiteStretch = 200;
        levelsOnly.adjust.green = 15;
        SceneInput lutOnly;
        // Changed only after the blur and LUT case has stored its own copy, which keeps 0.7. Later
        // cases start from full strength.
        lut.strength = 1.0;
        lutOnly.effects << lut;
        // Per-pixel effects in regions with no spatial step: one pass from bytes to bytes.
        SceneInput regions = colour;
        VideoEffect lutRegion = lut;
        lutRegion.strength = 0.6;
        lutRegion.cropX1 = 0.1;
        lutRegion.cropX2 = 0.7;
        lutRegion.cropY1 = 0.2;
        lutRegion.cropY2 = 0.9;
        VideoEffect alphaMask;
        alphaMask.type = 2;
        alphaMask.file = alphaMaskFile();
        alphaMask.cropX1 = 0.3;
        alphaMask.cropY2 = 0.5;
        // Neither this nor the disabled LUT may change the picture; they check that such effects
        // are passed over in the middle of a list.
        VideoEffect unreadableMask = alphaMask;
        unreadableMask.file = QStringLiteral(VASK_TEST_DATA "/broken.png");
        VideoEffect disabledLut = lut;
        disabledLut.enabled = false;
        regions.effects << lutRegion << alphaMask << unreadableMask << disabledLut;
        // Per-pixel steps on both sides of each spatial one: the passes hand over in floats.
        SceneInput mixed = key;
        mixed.sharpen = true;
        VideoEffect blurRegion = blur;
        blurRegion.cropY1 = 0.25;
        blurRegion.cropX2 = 0.8;
        mixed.effects << alphaMask << blurRegion << lutRegion << lut;
        SceneMask mosaic;
        mosaic.rect = QRectF(0.2, 0.1, 0.5, 0.6);
        mosaic.style = 1;
        mosaic.amount = 40;
        SceneMask solid;
        solid.rect = QRectF(0.5, 0.5, 0.4, 0.4);
        solid.ellipse = true;
        solid.style = 2;
        solid.colour = QColor(10, 200, 90, 128);
        mixed.masks << mosaic << solid;
        SceneInput maskThenBlur = colour;
        maskThenBlur.effects << alphaMask << blur;
        SceneInput keyedByMatte = key;
        // Any non-null id will do; what is keyed with is the matte given to processPicture. The
        // cases that use it set the last column to true.
        keyedByMatte.key.keyFillInput = QUuid::createUuid();
        SceneInput matteFiltered = keyedByMatte;
        matteFiltered.sharpen = true;
        matteFiltered.effects << lut;
        SceneInput blurredRegion;
        // The same object again: the earlier cases hold copies, so cropping it here affects only
        // this case.
        blur.cropX1 = 0.3;
        blur.cropX2 = 0.85;
        blur.cropY1 = 0.1;
        blur.cropY2 = 0.6;
        blurredRegion.effects << blur;
        // Masks over each other: a mosaic whose blocks straddle the picture's edge and the mask's,
        // an ellipse, a blur and a solid colour; amounts are in 1080ths of the height.
        SceneInput masks;
        // One object is changed and appended again and again. Fields not set anew carry over, so
        // the second mask is still a mosaic and the third still an ellipse.
        SceneMask mask;
        mask.rect = QRectF(0.37, -0.2, 0.8, 0.71);
        mask.style = 1;
        mask.amount = 95;
        masks.masks << mask;
        mask.rect = QRectF(0.05, 0.3, 0.5, 0.6);
        mask.ellipse = true;
        mask.amount = 140;
        masks.masks << mask;
        mask.rect = QRectF(0.6, 0.55, 0.33, 0.4);
        mask.style = 0;
        mask.amount = 40;
        masks.masks << mask;
        mask.ellipse = false;
        mask.rect = QRectF(0.1, 0.1, 0.3, 0.2);
        mask.style = 2;
        mask.colour = QColor(30, 200, 90, 140);
        masks.masks << mask;
        mask.rect = QRectF(0.8, 0.02, 0.17, 0.3);
        mask.ellipse = true;
        masks.masks << mask;
        // One thread and six must both match, so a fault in how the bands are joined shows as a
        // failure of the second only.
        for (int threads : {1, 6}) {
            QTest::addRow("key by a matte, %d threads", threads) << QSize(83, 29) << keyedByMatte << threads << true;
            QTest::addRow("matte, sharpen and LUT, %d threads", threads) << QSize(45, 22) << matteFiltered << threads << true;
            QTest::addRow("LUT and alpha mask in regions, %d threads", threads) << QSize(75, 41) << regions << threads << false;
            QTest::addRow("steps around blur and masks, %d threads", threads) << QSize(70, 57) << mixed << threads << false;
            QTest::addRow("alpha mask before a blur, %d threads", threads) << QSize(33, 29) << maskThenBlur << threads << false;
            QTest::addRow("hard key, luma key, alpha, %d threads", threads) << QSize(89, 31) << hardKey << threads << false;
            QTest::addRow("levels only, %d threads", threads) << QSize(64, 20) << levelsOnly << threads << false;
            QTest::addRow("LUT at full strength, %d threads", threads) << QSize(3, 2) << lutOnly << threads << false;
            QTest::addRow("neutral settings, %d threads", threads) << QSize(5, 7) << SceneInput() << threads << false;
            QTest::addRow("colour and correction, %d threads", threads) << QSize(97, 53) << colour << threads << false;
            QTest::addRow("sharpen and deinterlace, %d threads", threads) << QSize(61, 45) << filtered << threads << false;
            QTest::addRow("sharpen, one row, %d threads", threads) << QSize(40, 1) << sharpenOnly << threads << false;
            QTest::addRow("key, %d threads", threads) << QSize(83, 67) << key << threads << false;
            QTest::addRow("blur and LUT, %d threads", threads) << QSize(143, 109) << blurred << threads << false;
            QTest::addRow("sharpen, one column, %d threads", threads) << QSize(1, 23) << sharpenOnly << threads << false;
            QTest::addRow("deinterlace only, %d threads", threads) << QSize(33, 17) << deinterlaceOnly << threads << false;
            QTest::addRow("blurred region, %d threads", threads) << QSize(77, 91) << blurredRegion << threads << false;
            QTest::addRow("masks, %d threads", threads) << QSize(157, 203) << masks << threads << false;
        }
    }

    void processingMatchesPlainVersion()
    {
        QFETCH(QSize, size);
        QFETCH(SceneInput, settings);
        QFETCH(int, threads);
        QFETCH(bool, withMatte);
        const PoolThreads pool(threads);
        const QImage picture = noisePicture(size, quint32(size.width() * 31 + size.height()));
        // A matte of another size, so that it is scaled to the picture.
        const QImage matte = withMatte ? noisePicture(size + QSize(7, 3), 5) : QImage();
        // The table is loaded before processing starts, and the plain version gets the same one.
        // Without a valid table the LUT cases would prove nothing.
        const Lut3D lut = cachedLutWaiting(QStringLiteral(VASK_TEST_DATA "/invert.cube"));
        QVERIFY(lut.isValid());
        // An empty path would make both versions skip the alpha mask, and the cases would pass
        // without testing it.
        QVERIFY(!alphaMaskFile().isEmpty());
        const QImage fast = processPicture(picture, settings, matte);
        // Both versions take their numbers from makeProcessParams, so this test compares the pixel
        // work and not how settings become parameters.
        const QImage plain = plainProcess(picture, settings, lut, matte);
        QCOMPARE(fast.size(), plain.size());
        QString where;
        const int difference = maxChannelDifference(fast, plain, &where);
        QVERIFY2(difference <= allowedDifference(settings),
                 qPrintable(QStringLiteral("difference %1 at %2").arg(difference).arg(where)));
    }

    // Float pictures live on storage kept from earlier processings: nothing of an earlier
    // picture of the same size shows through, on the filter path or the blur path.
    void earlierPicturesNeverShowThrough()
    {
        const PoolThreads pool(3);
        SceneInput filtered;
        filtered.deinterlaceBlend = true;
        SceneInput blurred;
        VideoEffect blur;
        blur.strength = 0.05;
        blurred.effects << blur;
        for (const SceneInput &settings : {filtered, blurred}) {
            // Run only for what it leaves behind; the result is dropped. The second picture has
            // the same size but another seed, so leftovers would differ from what is expected.
            processPicture(noisePicture(QSize(41, 30), 1), settings, QImage());
            const QImage second = noisePicture(QSize(41, 30), 2);
            const QImage fast = processPicture(second, settings, QImage());
            // Neither of the two settings has a LUT effect, so an empty table is enough.
            const QImage plain = plainProcess(second, settings, Lut3D());
            QString where;
            const int difference = maxChannelDifference(fast, plain, &where);
            QVERIFY2(difference <= allowedDifference(settings),
                     qPrintable(QStringLiteral("difference %1 at %2").arg(difference).arg(where)));
        }
    }

    // Every row is painted exactly once, also when several callers on pool threads split their
    // rows at once and no helper is free (each caller then paints its own bands).
    void bandsCoverEveryRowOnce()
    {
        const auto runOnce = [](int rows) {
            // One atomic counter for each row, because bands are painted from several threads. A
            // missed row shows as 0 and one painted twice as 2. Reading the counters straight
            // after the call also checks that it returns only when all bands are done.
            std::vector<std::atomic<int>> painted(static_cast<size_t>(rows));
            forEachBand(rows, 7, [&painted](int begin, int end) {
                for (int row = begin; row < end; ++row)
                    painted[size_t(row)].fetch_add(1);
            });
            for (const std::atomic<int> &count : painted) {
                if (count.load() != 1)
                    return false;
            }
            return true;
        };
        QVERIFY(runOnce(1));
        QVERIFY(runOnce(1081));
        // One run right after the other: helpers still there from one run paint the next.
        for (int i = 0; i < 200; ++i)
            QVERIFY(runOnce(300 + i));
        // Three times as many callers as pool threads keep the pool busy with callers alone. If a
        // caller waited for a helper that never got a thread, this would hang.
        QList<QFuture<bool>> callers;
        for (int i = 0; i < 3 * QThreadPool::globalInstance()->maxThreadCount(); ++i)
            callers << QtConcurrent::run([runOnce, i] { return runOnce(500 + i); });
        // Waits for the caller to finish before looking at its answer.
        for (QFuture<bool> &caller : callers)
            QVERIFY(caller.result());
    }

    // Every float in 0..1 and a spread beyond it rounds to the byte lround gives.
    void byteRoundingMatchesLround()
    {
        FloatImage image;
        image.width = 4096;
        image.height = 64;
        image.pixels.resize(std::size_t(image.width) * image.height * 4);
        QRandomGenerator random(7);
        for (std::size_t i = 0; i < image.pixels.size(); ++i) {
            // Halfway points k + 0.5 (over 255) and their float neighbours, plus random values.
            const float half = (float(i % 256) + 0.5f) / 255.0f;
            // The remainder is also the channel: red, green and blue get the values at and beside
            // the halfway points, where a rounding shortcut goes wrong first, and alpha gets
            // random values from -0.2 to 1.2.
            switch (i % 4) {
            case 0: image.pixels[i] = half; break;
            case 1: image.pixels[i] = std::nextafter(half, 0.0f); break;
            case 2: image.pixels[i] = std::nextafter(half, 1.0f); break;
            default: image.pixels[i] = float(random.generateDouble() * 1.4 - 0.2); break;
            }
        }
        image.pixels[3] = std::nanf("");
        QImage bytes(image.width, image.height, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image.height; ++y)
            floatRowToBytes(image.pixel(0, y), reinterpret_cast<QRgb *>(bytes.scanLine(y)), image.width);
        // No tolerance here: the fast rounding has to give the same byte as lround, including the
        // cap of each colour at its alpha.
        QCOMPARE(bytes, plainToQImage(image));
    }
};

VASK_TEST_CLASS(ProcessingBandsTest)
#include "tst_processingbands.moc"
