/*
 * Draws a path's shadow from a ready-made image, building that image only when no cached one fits.
 * drawSoftShadow strips the translation from the painter's transform and derives the device radius
 * and the cache key from the rest. On a miss buildShadow rasterises the path to a mask, blurs its
 * alpha with boxBlurAlpha and tints the result. The image's position is stored relative to the
 * translation, which is added back at each draw.
 */
#include "titles/softshadow.h"

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>

#include <atomic>
#include <cmath>
#include <vector>

namespace kelm::titles {
namespace {

struct SoftShadowEntry
{
    QImage image;    // premultiplied, device pixels
    QPoint topLeft;  // relative to the painter's translation
};

struct SoftShadowCache
{
    QMutex mutex;
    // QCache drops the least recently used entry: a zoom that makes a new shadow every frame
    // pushes out old frames, not the shadows of the titles standing still.
    QCache<QString, SoftShadowEntry> entries{kSoftShadowCacheEntries};
};

SoftShadowCache &softShadowCache()
{
    static SoftShadowCache cache;
    return cache;
}

std::atomic<int> g_builds{0};

constexpr qint64 kMaxShadowPixels = 8192LL * 8192LL;

void blurLine(int *v, int n, int stride, int r, std::vector<int> &scratch)
{
    scratch.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        scratch[size_t(i)] = v[qsizetype(i) * stride];
    int sum = 0;
    for (int i = 0; i < std::min(r, n); ++i)
        sum += scratch[size_t(i)];
    const int box = 2 * r + 1;
    for (int i = 0; i < n; ++i) {
        if (i + r < n)
            sum += scratch[size_t(i + r)];
        if (i > r)
            sum -= scratch[size_t(i - r - 1)];
        v[qsizetype(i) * stride] = sum / box;
    }
}

bool buildShadow(const QPainterPath &path, const QTransform &t, int r, const QPointF &offset, const QColor &colour,
                 SoftShadowEntry *out)
{
    const QPainterPath moved = path.translated(offset);
    // Three passes carry alpha at most 3r pixels outwards, so the blur ends inside the image with
    // two pixels to spare.
    const int margin = 3 * r + 2;
    const QRect device = t.mapRect(moved.boundingRect()).toAlignedRect().adjusted(-margin, -margin, margin, margin);
    // The limit is on the area, not on a side. It is checked before anything is allocated, and a
    // refused shadow is simply not drawn.
    if (device.isEmpty() || qint64(device.width()) * device.height() > kMaxShadowPixels)
        return false;
    QImage mask(device.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // Applies t first and then moves the device rectangle's corner to the mask's origin.
        p.setTransform(t * QTransform::fromTranslate(-device.left(), -device.top()));
        p.drawPath(moved);
    }
    const int w = device.width(), h = device.height();
    std::vector<int> alpha(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[size_t(y) * size_t(w) + size_t(x)] = qAlpha(line[x]);
    }
    boxBlurAlpha(alpha.data(), w, h, r);
    QImage shadow(device.size(), QImage::Format_ARGB32_Premultiplied);
    const int ca = colour.alpha(), cr = colour.red(), cg = colour.green(), cb = colour.blue();
    for (int y = 0; y < h; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Scales the blurred coverage by the colour's own alpha, then premultiplies: alpha 128
            // over coverage 128 gives 64, and red 200 is stored as 50.
            const int a = ca * alpha[size_t(y) * size_t(w) + size_t(x)] / 255;
            line[x] = qRgba(cr * a / 255, cg * a / 255, cb * a / 255, a);
        }
    }
    ++g_builds;
    out->image = std::move(shadow);
    out->topLeft = device.topLeft();
    return true;
}

} // namespace

// Works in place on a row-major buffer of width * height values; a column is a line with a stride
// of width. A radius below 1 blurs as 1.
void boxBlurAlpha(int *alpha, int width, int height, int radius)
{
    const int r = std::max(1, radius);
    std::vector<int> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            blurLine(alpha + qsizetype(y) * width, width, 1, r, scratch);
        for (int x = 0; x < width; ++x)
            blurLine(alpha + x, height, width, r, scratch);
    }
}

void drawSoftShadow(QPainter &painter, const QPainterPath &path, const QString &key, double blur, const QPointF &offset,
                    const QColor &colour)
{
    // The negated comparison also turns away a NaN blur.
    if (path.isEmpty() || !(blur > 0.0) || colour.alpha() == 0)
        return;
    const QTransform full = painter.combinedTransform();
    const QTransform t(full.m11(), full.m12(), full.m21(), full.m22(), 0.0, 0.0);
    // The mean scale of both axes: scaling by 2 and 8 has determinant 16 and gives 4. A blur of 10
    // then gets r = 20.
    const double s = std::sqrt(std::abs(t.determinant()));
    if (!(s > 0.0))
        return;
    const int r = std::max(1, int(std::lround(blur * s * 0.5)));
    // The path itself is not part of the key, so two different paths under one caller key would
    // share a shadow.
    const QString fullKey = key + QLatin1Char('|')
                            + QStringLiteral("%1,%2,%3,%4|%5|%6,%7|%8")
                                  .arg(t.m11(), 0, 'g', 9)
                                  .arg(t.m12(), 0, 'g', 9)
                                  .arg(t.m21(), 0, 'g', 9)
                                  .arg(t.m22(), 0, 'g', 9)
                                  .arg(r)
                                  .arg(offset.x())
                                  .arg(offset.y())
                                  .arg(colour.name(QColor::HexArgb));
    SoftShadowCache &cache = softShadowCache();
    SoftShadowEntry entry;
    bool found = false;
    {
        QMutexLocker lock(&cache.mutex);
        if (const SoftShadowEntry *hit = cache.entries.object(fullKey)) {
            // Copied under the lock, since another thread's insertion may evict the entry as soon
            // as it is released.
            entry = *hit;
            found = true;
        }
    }
    // Two threads that miss the same key both build it; the later insertion replaces the earlier
    // one.
    if (!found) {
        if (!buildShadow(path, t, r, offset, colour, &entry))
            return;
        QMutexLocker lock(&cache.mutex);
        cache.entries.insert(fullKey, new SoftShadowEntry(entry));
    }
    // Rounded to whole pixels, so the image is drawn without resampling.
    const QPoint at = entry.topLeft + QPoint(int(std::lround(full.dx())), int(std::lround(full.dy())));
    painter.save();
    painter.resetTransform();
    painter.drawImage(at, entry.image);
    painter.restore();
}

int softShadowCacheSize()
{
    QMutexLocker lock(&softShadowCache().mutex);
    return int(softShadowCache().entries.count());
}

// Clearing the cache does not reset this count.
int softShadowBuilds()
{
    return g_builds.load();
}

void clearSoftShadowCache()
{
    QMutexLocker lock(&softShadowCache().mutex);
    softShadowCache().entries.clear();
}

} // namespace kelm::titles
