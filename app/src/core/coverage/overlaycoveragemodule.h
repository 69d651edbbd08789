// The overlay coverage of program and preview for the overlay buttons, tiles and monitor hints:
// which overlays are on each screen, which the scene holds back in front of a YouTube player and
// which opaque full-frame layer hides the picture below. Its step of the frame, the last one,
// tells of an overlay status change (Engine::moduleChanged) when either summary changed. GUI thread.
#pragma once

#include "core/coverage/screencoverage.h"
#include "core/enginemodule.h"

#include <QList>
#include <QUuid>
#include <array>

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

private:
    ScreenCoverage computeScreenCoverage(bool program) const;
    // The input's picture covers its whole frame without any transparency.
    bool isFullyOpaque(const QUuid &key, const Scene &scene) const;

    struct CoverageSlot
    {
        ScreenCoverage coverage;
        qint64 revision = 0;
        qint64 atMs = 0;
        bool valid = false;
    };
    struct OpacityEntry
    {
        QUuid key;
        qint64 pictureKey = 0;
        bool opaque = false;
    };
    mutable std::array<CoverageSlot, 2> m_coverage{}; // program, preview
    std::array<ScreenCoverage, 2> m_published{};
    mutable QList<OpacityEntry> m_opacityCache;       // at most 64, oldest first
};

// The summaries of the engine's coverage module; empty, and nothing held back, on an engine
// without one.
const ScreenCoverage &screenCoverage(const Engine &engine, bool program);
bool overlayHeldBack(const Engine &engine, int channel);

} // namespace kelm
