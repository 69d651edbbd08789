// The overlay coverage of program and preview: which overlays are on each screen, which the
// scene holds back in front of a YouTube player, and which opaque full-frame layer hides the
// picture below. GUI thread, like the engine.
#include "core/controlinterfaces.h"
#include "core/coverage/overlaycoveragemodule.h"
#include "core/engine.h"

#include <QImage>

namespace kelm {
namespace {

constexpr int kCoverageCacheMs = 200;
constexpr int kOpacityCacheLimit = 64;
constexpr int kCoverageChannels = 8; // channels 9-16 are stingers and never reported

bool coversWholeFrame(const QRectF &r)
{
    return r.left() <= 0.0001 && r.top() <= 0.0001 && r.right() >= 0.9999 && r.bottom() >= 0.9999;
}

// Placement, keys and masks that let the picture below show through.
bool sceneInputMayShowThrough(const Engine &engine, const SceneInput &v)
{
    if (v.key.enabled || v.key.lumaKey > 0 || !v.key.keyFillInput.isNull() || v.adjust.alpha < 255)
        return true;
    if (!isIdentityPosition(v.position) || v.aspectMode != 0)
        return true;
    if (!v.source.isNull() && engine.findInput(v.source))
        return true;
    return std::any_of(v.effects.cbegin(), v.effects.cend(),
                       [](const VideoEffect &e) { return e.enabled && e.type == 2; });
}

bool everyPixelOpaque(const QImage &picture)
{
    const QImage argb = picture.format() == QImage::Format_ARGB32
                                || picture.format() == QImage::Format_ARGB32_Premultiplied
                            ? picture
                            : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(argb.constScanLine(y));
        quint32 all = 0xFFFFFFFFu;
        for (int x = 0; x < argb.width(); ++x)
            all &= row[x];
        if (all < 0xFF000000u)
            return false;
    }
    return true;
}

} // namespace

const ScreenCoverage &OverlayCoverageModule::screenCoverage(bool program) const
{
    CoverageSlot &slot = m_coverage[program ? 0 : 1];
    const qint64 now = engine().nowMs();
    const qint64 age = now - slot.atMs;
    const qint64 revision = engine().revision();
    if (slot.valid && slot.revision == revision && age >= 0 && age < kCoverageCacheMs)
        return slot.coverage;
    slot.coverage = computeScreenCoverage(program);
    slot.revision = revision;
    slot.atMs = now;
    slot.valid = true;
    return slot.coverage;
}

ScreenCoverage OverlayCoverageModule::computeScreenCoverage(bool program) const
{
    ScreenCoverage coverage;
    const int mode = program ? 1 : 2;
    for (int channel = 1; channel <= kCoverageChannels; ++channel) {
        const OverlayChannel &ch = engine().state().overlays[channel - 1];
        if (!ch.input.isNull() && ch.state == mode)
            coverage.overlaysOn << channel;
    }
    if (coverage.overlaysOn.isEmpty())
        return coverage; // nothing to build a scene for

    const Scene scene = program ? engine().programScene() : engine().previewScene();
    for (int number : scene.youTubeCoverOverlays) {
        if (number >= 1 && number <= kCoverageChannels)
            coverage.overlaysHeldByYouTube << number;
    }
    coverage.youTubeKeys = scene.coveredYouTubeInputs;
    for (auto it = scene.items.crbegin(); it != scene.items.crend(); ++it) {
        if (it->number < 1 || it->number > kCoverageChannels || it->level < 0.999)
            continue;
        if (!coversWholeFrame(it->destination))
            continue;
        if (isFullyOpaque(it->input, scene)) {
            coverage.topCover = it->number;
            coverage.topCoverKey = it->input;
            break;
        }
    }
    return coverage;
}

bool OverlayCoverageModule::overlayHeldBack(int channel) const
{
    if (channel < 1 || channel > kCoverageChannels)
        return false;
    const OverlayChannel &ch = engine().state().overlays[channel - 1];
    if ((ch.state != 1 && ch.state != 2) || ch.input.isNull())
        return false;
    return screenCoverage(ch.state == 1).overlaysHeldByYouTube.contains(channel);
}

bool OverlayCoverageModule::isFullyOpaque(const QUuid &key, const Scene &scene) const
{
    if (key.isNull())
        return false;
    if (const auto v = scene.inputs.constFind(key); v != scene.inputs.cend() && sceneInputMayShowThrough(engine(), *v))
        return false;
    const InputItem *input = engine().findInput(key);
    if (!input || input->type == InputKind::Blank)
        return false;
    if (input->type == InputKind::Colour)
        return input->colour.isValid() && input->colour.alpha() == 255;
    const QImage picture = InputPictures::of(engine().services(), key);
    if (picture.isNull())
        return false;
    if (!picture.hasAlphaChannel())
        return true;
    const qint64 pictureKey = picture.cacheKey();
    for (const OpacityEntry &entry : std::as_const(m_opacityCache)) {
        if (entry.key == key && entry.pictureKey == pictureKey)
            return entry.opaque;
    }
    const bool opaque = everyPixelOpaque(picture);
    m_opacityCache.append({key, pictureKey, opaque});
    while (m_opacityCache.size() > kOpacityCacheLimit)
        m_opacityCache.removeFirst();
    return opaque;
}

const ScreenCoverage &screenCoverage(const Engine &engine, bool program)
{
    static const ScreenCoverage kNothing;
    const OverlayCoverageModule *module = engine.module<OverlayCoverageModule>();
    return module ? module->screenCoverage(program) : kNothing;
}

bool overlayHeldBack(const Engine &engine, int channel)
{
    const OverlayCoverageModule *module = engine.module<OverlayCoverageModule>();
    return module && module->overlayHeldBack(channel);
}

void OverlayCoverageModule::tick(TickStage stage, qint64, bool &)
{
    if (stage != TickStage::AfterFrame)
        return;
    bool changed = false;
    for (int i = 0; i < 2; ++i) {
        const ScreenCoverage &now = screenCoverage(i == 0);
        if (now != m_published[i]) {
            m_published[i] = now;
            changed = true;
        }
    }
    if (changed)
        Q_EMIT engine().moduleChanged({coveragechange::module, coveragechange::overlayStatus});
}

} // namespace kelm
