// The overlay coverage of program and preview: which overlays are on each screen, which the
// scene holds back in front of a YouTube player, and which opaque full-frame layer hides the
// picture below. GUI thread, like the engine.
#include "core/controlinterfaces.h"
#include "core/coverage/overlaycoveragemodule.h"
#include "core/engine.h"

#include <QImage>

#include <cmath>

namespace kelm {
namespace {

constexpr int kCoverageCacheMs = 200;
constexpr int kOpacityCacheLimit = 64;
constexpr int kCoverageChannels = 8; // channels 9-16 are stingers and never reported

// The margin absorbs rounding in the placement sums: 0.0001 of a frame 1920 wide is about 0.2 of a
// pixel.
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
    // A source key whose input no longer exists does not count.
    if (!v.source.isNull() && engine.findInput(v.source))
        return true;
    return std::any_of(v.effects.cbegin(), v.effects.cend(),
                       [](const VideoEffect &e) { return e.enabled && e.type == 2; });
}

// Scans read 32-bit ARGB words, alpha in the top byte.
QImage argbPicture(const QImage &picture)
{
    // Both formats keep alpha in the same byte, so either is scanned as it is, without a converted
    // copy.
    return picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_ARGB32_Premultiplied
               ? picture
               : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// ANDs the words of a row, so a top-byte bit survives only when each pixel has it. One pixel of
// alpha 0xFE leaves at most 0xFEFFFFFF, which is below 0xFF000000, and the scan ends at that row.
bool everyPixelOpaque(const QImage &argb)
{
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

// ORs the words of a row: a single pixel of alpha 1 lifts the result to at least 0x01000000,
// whatever the colours are.
bool someAlphaInside(const QImage &argb, const QRect &rect)
{
    // Clipping keeps the reads inside the scan lines; a rectangle wholly outside leaves no rows
    // and gives false.
    const QRect r = rect.intersected(argb.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(argb.constScanLine(y)) + r.left();
        quint32 any = 0;
        for (int x = 0; x < r.width(); ++x)
            any |= row[x];
        if (any > 0x00FFFFFFu)
            return true;
    }
    return false;
}

} // namespace

const ScreenCoverage &OverlayCoverageModule::screenCoverage(bool program) const
{
    CoverageSlot &slot = m_coverage[program ? 0 : 1];
    const qint64 now = engine().nowMs();
    const qint64 age = now - slot.atMs;
    const qint64 revision = engine().revision();
    // A slot filled at 1000 ms still serves at 1199 and is recomputed at 1200. A negative age,
    // from a clock that went back, also recomputes; otherwise the old result could stay for long.
    if (slot.valid && slot.revision == revision && age >= 0 && age < kCoverageCacheMs)
        return slot.coverage;
    slot.coverage = computeScreenCoverage(program);
    // Stores the revision read before the computation, so a change made during it would not be
    // taken as already covered.
    slot.revision = revision;
    slot.atMs = now;
    slot.valid = true;
    return slot.coverage;
}

ScreenCoverage OverlayCoverageModule::computeScreenCoverage(bool program) const
{
    ScreenCoverage coverage;
    // The channel state that means on this screen: 1 for program, 2 for preview.
    const int mode = program ? 1 : 2;
    for (int channel = 1; channel <= kCoverageChannels; ++channel) {
        const OverlayChannel &ch = engine().state().overlays[channel - 1];
        if (!ch.input.isNull() && ch.state == mode)
            coverage.overlaysOn << channel;
    }
    if (coverage.overlaysOn.isEmpty())
        return coverage; // nothing to build a scene for

    const Scene scene = program ? engine().programScene() : engine().previewScene();
    for (int number : scene.overlaysHeldBack) {
        if (number >= 1 && number <= kCoverageChannels)
            coverage.overlaysHeldByYouTube << number;
    }
    coverage.youTubeKeys = scene.blockingPlayers;
    // Goes from the end of the list and stops at the first match, so later items win. A layer
    // still fading (level below 0.999) is no cover. The cheap number, level and placement tests
    // come first because isFullyOpaque may scan a whole picture.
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
    // The channel's state picks the screen to ask: 1 is the program, 2 the preview. The answer
    // comes from the cached summary, so asking for several channels in a row does not build a
    // scene each time.
    return screenCoverage(ch.state == 1).overlaysHeldByYouTube.contains(channel);
}

// Writes the result only on a hit; on a miss the caller's value stays as it was.
bool OverlayCoverageModule::PixelCache::find(const QUuid &key, qint64 pictureKey, const QRect &rect, bool *result)
{
    const QMutexLocker lock(&mutex);
    for (const Entry &entry : std::as_const(entries)) {
        if (entry.key == key && entry.pictureKey == pictureKey && entry.rect == rect) {
            *result = entry.result;
            return true;
        }
    }
    return false;
}

// Appends without looking for an equal entry. The order is that of insertion and a hit does not
// renew an entry, so the 65th one pushes out the first even if that is still in use.
void OverlayCoverageModule::PixelCache::add(const QUuid &key, qint64 pictureKey, const QRect &rect, bool result)
{
    const QMutexLocker lock(&mutex);
    entries.append({key, pictureKey, rect, result});
    while (entries.size() > kOpacityCacheLimit)
        entries.removeFirst();
}

qsizetype OverlayCoverageModule::PixelCache::size()
{
    const QMutexLocker lock(&mutex);
    return entries.size();
}

OverlayCoverageModule::PixelCache &OverlayCoverageModule::pixelCache() const
{
    // The shared pointer gives a changeable cache from a const module, which lets the const
    // queries store their results.
    return *m_pixels;
}

// For a width of 1000, edges 0.25 and 0.5 give floor(250.001) = 250 and ceil(499.999) = 500.
// Without the margin, a right edge computed as 500.0000001 would round up to 501 and take in a
// column of neighbouring pixels.
QRect pictureRectInPixels(const QRectF &rect, QSize picture)
{
    const int w = picture.width(), h = picture.height();
    int left = int(std::floor(rect.left() * w + 0.001));
    int top = int(std::floor(rect.top() * h + 0.001));
    const int right = std::min(int(std::ceil(rect.right() * w - 0.001)), w);
    const int bottom = std::min(int(std::ceil(rect.bottom() * h - 0.001)), h);
    left = std::max(left, 0);
    top = std::max(top, 0);
    if (left >= right || top >= bottom)
        return QRect();
    return QRect(left, top, right - left, bottom - top);
}

// Settles what it can without pixels and scans only a picture with an alpha channel. Where the
// pixels cannot decide, the answer is true, so the input counts as visible.
bool OverlayCoverageModule::hasVisiblePixels(const QUuid &key, const QRectF &rect, const Scene &scene) const
{
    // Written as a negated comparison so that a NaN size is refused too.
    if (key.isNull() || !(rect.width() > 0) || !(rect.height() > 0))
        return false;
    if (const auto v = scene.inputs.constFind(key); v != scene.inputs.cend()) {
        // Placed elsewhere or bringing in other pictures: this picture's pixels do not decide.
        if (v->needsGeometry() || v->hasAssignedLayer() || !v->background.isNull() || !v->source.isNull())
            return true;
    }
    const InputItem *input = engine().findInput(key);
    if (input && input->type == InputKind::Blank)
        return false;
    if (input && input->type == InputKind::Colour)
        return input->colour.isValid() && input->colour.alpha() > 0;
    const QImage picture = InputPictures::of(engine().services(), key);
    if (picture.isNull() || !picture.hasAlphaChannel())
        return true;
    const QRect pixels = pictureRectInPixels(rect, picture.size());
    // Besides having nothing to scan, an empty rectangle must not reach the cache, where it stands
    // for the opacity of the whole picture.
    if (pixels.isEmpty())
        return false;
    PixelCache &cache = pixelCache();
    bool visible = false;
    // A changed picture has another cacheKey, so its old results are no longer found and age out.
    if (cache.find(key, picture.cacheKey(), pixels, &visible))
        return visible;
    visible = someAlphaInside(argbPicture(picture), pixels);
    cache.add(key, picture.cacheKey(), pixels, visible);
    return visible;
}

// The cautious answer here is false: an unknown input, one without a picture or one that may show
// through is not reported as hiding what lies below.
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
    PixelCache &cache = pixelCache();
    bool opaque = false;
    if (cache.find(key, picture.cacheKey(), QRect(), &opaque))
        return opaque;
    opaque = everyPixelOpaque(argbPicture(picture));
    cache.add(key, picture.cacheKey(), QRect(), opaque);
    return opaque;
}

const ScreenCoverage &screenCoverage(const Engine &engine, bool program)
{
    // Lives as long as the program, so the returned reference stays valid on an engine without the
    // module.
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
        // Goes through the cached summary, so a picture that changes without a new revision may be
        // noticed up to 200 ms later.
        const ScreenCoverage &now = screenCoverage(i == 0);
        if (now != m_published[i]) {
            // Keeps a copy, because the reference points into a slot that the next recomputation
            // overwrites.
            m_published[i] = now;
            changed = true;
        }
    }
    // Sent after both screens are compared, so a frame that changes both gives one signal.
    if (changed)
        Q_EMIT engine().moduleChanged({coveragechange::module, coveragechange::overlayStatus});
}

} // namespace kelm
