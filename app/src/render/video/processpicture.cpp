#include "render/video/processpicture.h"

#include "render/video/alphamasks.h"
#include "render/video/floatimage.h"
#include "render/video/lut3d.h"
#include "render/video/pictureblur.h"
#include "render/video/picturefilters.h"
#include "render/video/picturememory.h"
#include "render/video/pixelsteps.h"
#include "render/video/processparams.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

// False where the colour step would only take colour over alpha and back: on premultiplied
// pixels that leaves every byte as it is (and every pass ends with colour at most alpha).
bool colourStepChangesPixels(const ProcessParams &p)
{
    return p.premultiplied || p.keyEnabled || p.lumaKey > 0.0f || p.useMatte || p.rec601to709 || p.blackLevel != 0.0f
           || p.stretch != 1.0f || p.offset != Vec3{0, 0, 0} || p.saturation != 1.0f || p.alpha != 1.0f
           || p.ccEnabled;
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

// Runs the steps in order: the per-pixel ones in fused passes between the spatial ones, each pass
// from bytes to bytes; floats only from the filter, the first step, to the pass after it. A blur
// of the whole picture takes the per-pixel steps on either side of it into its own row work, so
// they need no passes of their own. Once the run has a picture of its own, the passes and
// spatial steps change it in place.
class ProcessingRun
{
public:
    explicit ProcessingRun(const QImage &picture)
        : m_picture(picture.format() == QImage::Format_ARGB32_Premultiplied
                        ? picture
                        : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied))
    {
    }

    int width() const { return m_picture.width(); }
    int height() const { return m_picture.height(); }
    // The float picture for the filter, before any other step.
    FloatImage &filterFloats()
    {
        m_floats = toFloatImage(m_picture);
        m_haveFloats = true;
        return m_floats;
    }
    void addPixelStep(PixelStep step) { (m_blur ? m_after : m_pending).push_back(std::move(step)); }
    void blur(double sigma, const PixelRegion &r)
    {
        runBlur();
        if (!m_haveFloats && r.x1 == 0 && r.y1 == 0 && r.x2 == width() && r.y2 == height()) {
            m_blur = sigma;
            m_before = std::move(m_pending);
            m_pending.clear();
            return;
        }
        QImage &picture = ownBytes();
        blurPictureInto(picture, sigma, picture, r);
    }
    // The picture with every step so far, to change in place.
    QImage &ownBytes()
    {
        runBlur();
        runPending();
        if (!m_owned) {
            QImage own = newPicture(m_picture.size());
            uchar *to = own.bits();
            for (int y = 0; y < height(); ++y)
                std::copy_n(m_picture.constScanLine(y), std::size_t(width()) * 4, to + y * own.bytesPerLine());
            m_picture = std::move(own);
            m_owned = true;
        }
        return m_picture;
    }
    QImage finish()
    {
        runBlur();
        runPending();
        return m_picture;
    }

private:
    void runPending()
    {
        if (m_pending.empty() && !m_haveFloats)
            return;
        if (m_haveFloats || !m_owned) {
            QImage out = newPicture(m_picture.size());
            runPixelSteps(m_pending, width(), height(),
                          m_haveFloats ? PixelEnds{nullptr, &m_floats, &out} : PixelEnds{&m_picture, nullptr, &out});
            m_picture = std::move(out);
        } else {
            runPixelSteps(m_pending, width(), height(), {&m_picture, nullptr, &m_picture});
        }
        m_pending.clear();
        m_floats = FloatImage();
        m_haveFloats = false;
        m_owned = true;
    }

    // The whole-picture blur waiting with the steps before and after it.
    void runBlur()
    {
        if (!m_blur)
            return;
        const double sigma = *m_blur;
        m_blur.reset();
        const std::vector<PixelStep> before = std::move(m_before), after = std::move(m_after);
        m_before.clear();
        m_after.clear();
        const QSize size = m_picture.size();
        BlurRowWork work;
        if (!before.empty())
            work.before = [&before, size](int y, const QRgb *in, QRgb *out) {
                thread_local std::vector<float> buffer;
                runPixelStepsOnBytes(before, size, y, 0, size.width(), in, out, buffer);
            };
        if (!after.empty())
            work.after = [&after, size](int y, int x, int count, float *pixels) {
                runPixelStepsOnFloats(after, size, y, x, count, pixels);
            };
        if (m_owned) {
            blurPictureInto(m_picture, sigma, m_picture, {0, 0, size.width(), size.height()}, work);
            return;
        }
        m_picture = blurPicture(m_picture, sigma, work);
        m_owned = true;
    }

    QImage m_picture;
    bool m_owned = false; // m_picture is not the caller's
    FloatImage m_floats;
    bool m_haveFloats = false;
    std::vector<PixelStep> m_pending;
    std::optional<double> m_blur; // a blur of the whole picture, sigma in pixels
    std::vector<PixelStep> m_before, m_after;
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
            if (const double sigma = blurSigma(effect.strength, size.height()); sigma >= 0.3)
                run.blur(sigma, r);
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
        filterSharpenDeinterlace(run.filterFloats(), params.sharpenAmount, params.deinterlaceBlend);
    if (colourStepChangesPixels(params)) {
        PixelStep colour;
        colour.region = {0, 0, size.width(), size.height()};
        colour.params = &params;
        colour.matteLumas = lumas.empty() ? nullptr : lumas.data();
        run.addPixelStep(std::move(colour));
    }
    addEffects(run, settings.effects, options);
    for (const SceneMask &mask : settings.masks)
        applyMask(run.ownBytes(), mask);
    return run.finish();
}

} // namespace kelm::video
