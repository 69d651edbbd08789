#include "render/video/processpicture.h"

#include "render/video/alphamasks.h"
#include "render/video/floatimage.h"
#include "render/video/lut3d.h"
#include "render/video/picturefilters.h"
#include "render/video/pixelsteps.h"
#include "render/video/processparams.h"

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

// The LUT effect as a per-pixel step; false when it does nothing.
bool lutStep(const VideoEffect &effect, const ProcessOptions &options, PixelStep &step)
{
    if (effect.file.isEmpty())
        return false;
    const LutLookup found = findLut(effect.file, options.waitForLuts);
    if (found.pending && options.lutPending)
        *options.lutPending = true;
    if (!found.lut.isValid())
        return false;
    step.kind = PixelStep::Kind::Lut;
    step.lut = found.lut;
    step.strength = float(std::clamp(effect.strength, 0.0, 1.0));
    return true;
}

// The alpha-mask effect as a per-pixel step; false when its file cannot be read (yet).
bool alphaMaskStep(const VideoEffect &effect, QSize size, const ProcessOptions &options, PixelStep &step)
{
    const AlphaMaskLookup found = findAlphaMask(effect.file, size, options.waitForLuts);
    if (found.pending && options.lutPending)
        *options.lutPending = true;
    step.kind = PixelStep::Kind::AlphaMask;
    step.mask = found.picture;
    return !step.mask.isNull();
}

void blurEffect(FloatImage &image, const VideoEffect &effect, const PixelRegion &r)
{
    const double sigma = blurSigma(effect.strength, image.height);
    if (sigma < 0.3)
        return;
    if (r.x1 == 0 && r.y1 == 0 && r.x2 == image.width && r.y2 == image.height)
        image = gaussianBlur(image, sigma);
    else
        copyRegion(image, gaussianBlur(image, sigma), r);
}

// Runs the steps in order: the per-pixel ones in fused passes between the spatial ones, the first
// pass reading the picture's bytes and the last writing the result's, so a float picture is
// made only where a spatial step needs one.
class ProcessingRun
{
public:
    explicit ProcessingRun(const QImage &picture)
        : m_source(picture.format() == QImage::Format_ARGB32_Premultiplied
                       ? picture
                       : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied))
    {
    }

    int width() const { return m_source.width(); }
    int height() const { return m_source.height(); }
    void addPixelStep(PixelStep step) { m_pending.push_back(std::move(step)); }
    // The float picture for a spatial step, with every step so far applied.
    FloatImage &floats()
    {
        if (!m_haveFloats && m_pending.empty())
            runPixelSteps({}, width(), height(), floatsFromBytes());
        else
            runPending(false);
        m_haveFloats = true;
        return m_floats;
    }
    QImage finish()
    {
        if (m_pending.empty())
            return toQImage(floats());
        runPending(true);
        return m_result;
    }

private:
    void runPending(bool last)
    {
        if (m_pending.empty())
            return;
        PixelEnds ends;
        if (!m_haveFloats)
            ends = last ? PixelEnds{&m_source, nullptr, nullptr} : floatsFromBytes();
        else
            ends.floats = &m_floats;
        ends.bytesOut = last ? &m_result : nullptr;
        runPixelSteps(m_pending, width(), height(), ends);
        m_pending.clear();
        m_haveFloats = m_haveFloats || !last;
    }

    // The first float picture, made by the pass from bytes.
    PixelEnds floatsFromBytes() { return {&m_source, &m_floats, nullptr}; }

    QImage m_source;
    FloatImage m_floats;
    bool m_haveFloats = false;
    std::vector<PixelStep> m_pending;
    QImage m_result;
};

void addEffects(ProcessingRun &run, const QList<VideoEffect> &effects, const ProcessOptions &options)
{
    const QSize size(run.width(), run.height());
    for (const VideoEffect &effect : effects) {
        if (!effect.enabled)
            continue;
        const PixelRegion r = effectRegion(effect, size.width(), size.height());
        if (r.isEmpty())
            continue;
        PixelStep step;
        step.region = r;
        switch (effect.type) {
        case 0:
            if (blurSigma(effect.strength, size.height()) >= 0.3)
                blurEffect(run.floats(), effect, r);
            break;
        case 1:
            if (lutStep(effect, options, step))
                run.addPixelStep(std::move(step));
            break;
        case 2:
            if (alphaMaskStep(effect, size, options, step))
                run.addPixelStep(std::move(step));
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
    ProcessingRun run(picture);
    const QSize size(run.width(), run.height());
    const ProcessParams params = makeProcessParams(settings, size, !matte.isNull());
    std::vector<float> lumas;
    if (params.useMatte)
        lumas = matteLumas(matte, size);
    if (params.deinterlaceBlend || params.sharpenAmount > 0.0f)
        filterSharpenDeinterlace(run.floats(), params.sharpenAmount, params.deinterlaceBlend);
    PixelStep colour;
    colour.region = {0, 0, size.width(), size.height()};
    colour.params = &params;
    colour.matteLumas = lumas.empty() ? nullptr : lumas.data();
    run.addPixelStep(std::move(colour));
    addEffects(run, settings.effects, options);
    for (const SceneMask &mask : settings.masks)
        applyMask(run.floats(), mask);
    return run.finish();
}

} // namespace kelm::video
