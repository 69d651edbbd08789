#include "render/video/processpicture.h"

#include "render/video/floatimage.h"
#include "render/video/lut3d.h"
#include "render/video/picturefilters.h"
#include "render/video/processparams.h"
#include "render/video/rowbands.h"

#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace kelm::video {

namespace {

PixelRegion effectRegion(const VideoEffect &effect, int width, int height)
{
    PixelRegion r;
    r.x1 = int(std::lround(width * std::clamp(effect.cropX1, 0.0, 1.0)));
    r.x2 = int(std::lround(width * std::clamp(effect.cropX2, 0.0, 1.0)));
    r.y1 = int(std::lround(height * std::clamp(effect.cropY1, 0.0, 1.0)));
    r.y2 = int(std::lround(height * std::clamp(effect.cropY2, 0.0, 1.0)));
    return r;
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
