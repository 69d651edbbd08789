// The overlay coverage of program and preview for the overlay buttons, tiles and monitor hints:
// which overlays are on each screen, which the scene holds back in front of a YouTube player and
// which opaque full-frame layer hides the picture below. Its step of the frame, the last one,
// tells of an overlay status change (Engine::moduleChanged) when either summary changed. GUI thread.
#pragma once

#include "core/coverage/screencoverage.h"
#include "core/enginemodule.h"

#include <QList>
#include <QMutex>
#include <QRect>
#include <QRectF>
#include <QUuid>
#include <array>
#include <memory>

namespace kelm {

namespace coveragechange {
inline constexpr QLatin1String module("coverage");
inline constexpr QLatin1String overlayStatus("overlayStatus");
} // namespace coveragechange

class OverlayCoverageModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return coveragechange::module; }
    void tick(TickStage stage, qint64 nowMs, bool &changed) override;

    // What covers the program (true) or the preview; recomputed after a revision change and at
    // least every 200 ms (pictures change without one). Valid until the next recomputation.
    const ScreenCoverage &screenCoverage(bool program) const;
    // True while overlay channel 1-8 is on but held back from its picture.
    bool overlayHeldBack(int channel) const;

    // Whether the input's picture shows anything inside rect (0-1 units of its own picture), as
    // the scene places it; the scene builder's cover test over YouTube players.
    bool hasVisiblePixels(const QUuid &key, const QRectF &rect, const Scene &scene) const;
    // The input's picture covers its whole frame without any transparency.
    bool isFullyOpaque(const QUuid &key, const Scene &scene) const;

    // The results of the pixel scans by input, picture (QImage::cacheKey) and pixel rectangle (empty:
    // the whole picture's opacity), the oldest dropped past 64. The list is read and written only
    // under the mutex and pictures are scanned outside it, so two callers may scan one picture at
    // once (both add an entry; duplicates age out).
    struct PixelCache
    {
        struct Entry
        {
            QUuid key;
            qint64 pictureKey = 0;
            QRect rect;
            bool result = false;
        };
        bool find(const QUuid &key, qint64 pictureKey, const QRect &rect, bool *result);
        void add(const QUuid &key, qint64 pictureKey, const QRect &rect, bool result);
        qsizetype size();

        QMutex mutex;
        QList<Entry> entries;
    };
    PixelCache &pixelCache() const;

private:
    ScreenCoverage computeScreenCoverage(bool program) const;

    struct CoverageSlot
    {
        ScreenCoverage coverage;
        qint64 revision = 0;
        qint64 atMs = 0;
        bool valid = false;
    };
    mutable std::array<CoverageSlot, 2> m_coverage{}; // program, preview
    std::array<ScreenCoverage, 2> m_published{};
    const std::shared_ptr<PixelCache> m_pixels = std::make_shared<PixelCache>();
};

// The summaries of the engine's coverage module; empty, and nothing held back, on an engine
// without one.
const ScreenCoverage &screenCoverage(const Engine &engine, bool program);
bool overlayHeldBack(const Engine &engine, int channel);

// The pixel rectangle of rect (0-1 units) in a picture of the size, each edge moved in by a
// thousandth of a pixel before rounding outwards; empty when nothing is left.
QRect pictureRectInPixels(const QRectF &rect, QSize picture);

} // namespace kelm
