#include "render/video/pixelsteps.h"

#include "render/video/pixelrows.h"
#include "render/video/rowbands.h"

#include <array>

namespace kelm::video {

namespace {

// alpha / 255 for every mask byte, as the plain division gives it.
const std::array<float, 256> &maskFactors()
{
    static const std::array<float, 256> factors = [] {
        std::array<float, 256> f{};
        for (int i = 0; i < 256; ++i)
            f[std::size_t(i)] = float(i) / 255.0f;
        return f;
    }();
    return factors;
}

void applyAlphaMaskRow(float *pixels, const QRgb *mask, int count)
{
    const std::array<float, 256> &factors = maskFactors();
    for (int x = 0; x < count; ++x, pixels += 4) {
        const float m = factors[std::size_t(qAlpha(mask[x]))];
        for (int c = 0; c < 4; ++c)
            pixels[c] *= m;
    }
}

void applyStepToRow(const PixelStep &step, float *row, int y, int width)
{
    const PixelRegion &r = step.region;
    if (y < r.y1 || y >= r.y2)
        return;
    float *first = row + std::size_t(r.x1) * 4;
    const int count = r.x2 - r.x1;
    switch (step.kind) {
    case PixelStep::Kind::Colour:
        step.params->applyToPremultiplied(first, std::size_t(count),
                                          step.matteLumas ? step.matteLumas + std::size_t(y) * width + r.x1 : nullptr);
        break;
    case PixelStep::Kind::Lut:
        step.lut.blendPremultiplied(first, std::size_t(count), step.strength);
        break;
    case PixelStep::Kind::AlphaMask:
        applyAlphaMaskRow(first, reinterpret_cast<const QRgb *>(step.mask.constScanLine(y)) + r.x1, count);
        break;
    }
}

} // namespace

void runPixelSteps(const std::vector<PixelStep> &steps, int width, int height, const PixelEnds &ends)
{
    if (width <= 0 || height <= 0 || !ends.bytesOut)
        return;
    // bits() detaches on every call: take the pointers once, here. Where the pass works in place
    // the picture is not shared, so neither call copies it.
    const uchar *inBits = ends.bytesIn ? ends.bytesIn->constBits() : nullptr;
    const qsizetype inStride = ends.bytesIn ? ends.bytesIn->bytesPerLine() : 0;
    uchar *outBits = ends.bytesOut->bits();
    const qsizetype outStride = ends.bytesOut->bytesPerLine();
    if (ends.bytesIn == ends.bytesOut)
        inBits = outBits;
    // The colour step alone from bytes to other bytes needs no float row.
    const bool colourOnly = inBits && inBits != outBits && steps.size() == 1
                            && steps.front().kind == PixelStep::Kind::Colour && steps.front().region.x1 == 0
                            && steps.front().region.x2 == width && steps.front().region.y1 == 0
                            && steps.front().region.y2 == height;
    if (colourOnly) {
        const PixelStep &colour = steps.front();
        forEachBand(height, processMinBand, [&](int begin, int end) {
            for (int y = begin; y < end; ++y)
                colour.params->applyToBytes(reinterpret_cast<const std::uint32_t *>(inBits + y * inStride),
                                            reinterpret_cast<std::uint32_t *>(outBits + y * outStride),
                                            std::size_t(width),
                                            colour.matteLumas ? colour.matteLumas + std::size_t(y) * width : nullptr);
        });
        return;
    }
    forEachBand(height, processMinBand, [&](int begin, int end) {
        // A row read from bytes lives only here.
        std::vector<float> buffer(inBits ? std::size_t(width) * 4 : 0);
        for (int y = begin; y < end; ++y) {
            float *row = inBits ? buffer.data() : ends.floatsIn->pixel(0, y);
            if (inBits)
                bytesToFloatRow(reinterpret_cast<const QRgb *>(inBits + y * inStride), row, width);
            for (const PixelStep &step : steps)
                applyStepToRow(step, row, y, width);
            floatRowToBytes(row, reinterpret_cast<QRgb *>(outBits + y * outStride), width);
        }
    });
}

} // namespace kelm::video
