#include "render/video/pixelsteps.h"

#include "render/video/pixelrows.h"
#include "render/video/rowbands.h"

#include <algorithm>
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

// The step on pixels x .. x + count - 1 of row y (floats from x on), where they meet its region.
void applyStepToSpan(const PixelStep &step, float *span, int y, int x, int count, int width)
{
    const PixelRegion &r = step.region;
    const int from = std::max(x, r.x1), to = std::min(x + count, r.x2);
    if (y < r.y1 || y >= r.y2 || from >= to)
        return;
    float *first = span + std::size_t(from - x) * 4;
    const int n = to - from;
    switch (step.kind) {
    case PixelStep::Kind::Colour:
        step.params->applyToPremultiplied(first, std::size_t(n),
                                          step.matteLumas ? step.matteLumas + std::size_t(y) * width + from : nullptr);
        break;
    case PixelStep::Kind::Lut:
        step.lut.blendPremultiplied(first, std::size_t(n), step.strength);
        break;
    case PixelStep::Kind::AlphaMask:
        applyAlphaMaskRow(first, reinterpret_cast<const QRgb *>(step.mask.constScanLine(y)) + from, n);
        break;
    }
}

// The colour step alone over whole rows, which goes from bytes to bytes without floats.
bool colourAlone(const std::vector<PixelStep> &steps, int width, int height)
{
    if (steps.size() != 1 || steps.front().kind != PixelStep::Kind::Colour)
        return false;
    const PixelRegion &r = steps.front().region;
    return r.x1 == 0 && r.x2 == width && r.y1 == 0 && r.y2 == height;
}

} // namespace

void runPixelStepsOnFloats(const std::vector<PixelStep> &steps, QSize picture, int y, int x, int count, float *pixels)
{
    for (const PixelStep &step : steps)
        applyStepToSpan(step, pixels, y, x, count, picture.width());
}

void runPixelStepsOnBytes(const std::vector<PixelStep> &steps, QSize picture, int y, int x, int count,
                          const QRgb *in, QRgb *out, std::vector<float> &buffer)
{
    if (colourAlone(steps, picture.width(), picture.height())) {
        const PixelStep &colour = steps.front();
        colour.params->applyToBytes(in, out, std::size_t(count),
                                    colour.matteLumas ? colour.matteLumas + std::size_t(y) * picture.width() + x : nullptr);
        return;
    }
    buffer.resize(std::size_t(count) * 4);
    bytesToFloatRow(in, buffer.data(), count);
    runPixelStepsOnFloats(steps, picture, y, x, count, buffer.data());
    floatRowToBytes(buffer.data(), out, count);
}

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
    // The colour step alone goes from bytes to bytes without floats, but not in place: such rows
    // are copied first.
    const bool copyRows = inBits == outBits && colourAlone(steps, width, height);
    const QSize size(width, height);
    forEachBand(height, processMinBand, [&](int begin, int end) {
        std::vector<float> buffer;
        std::vector<QRgb> copy;
        for (int y = begin; y < end; ++y) {
            auto *out = reinterpret_cast<QRgb *>(outBits + y * outStride);
            if (!inBits) {
                float *row = ends.floatsIn->pixel(0, y);
                runPixelStepsOnFloats(steps, size, y, 0, width, row);
                floatRowToBytes(row, out, width);
                continue;
            }
            const auto *in = reinterpret_cast<const QRgb *>(inBits + y * inStride);
            if (copyRows) {
                copy.assign(in, in + width);
                in = copy.data();
            }
            runPixelStepsOnBytes(steps, size, y, 0, width, in, out, buffer);
        }
    });
}

} // namespace kelm::video
