/*
 * Turns a linear level into a fraction of a 60 dB scale and paints that fraction as a bar. Callers
 * pass the result of meterFraction to one of the two paint functions, which fill the track and let
 * forEachBand split the filled length into colours. Bands are measured from the quiet end, so each
 * painter only maps lengths to its own direction.
 */
#include "ui/audio/levelbar.h"

#include "ui/theme/theme.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kelm::ui {
namespace {

struct Segment
{
    double stop;
    QRgb colour;
};
// The bands end at -24, -15, -9, -3 and 0 dBFS.
constexpr Segment kSegments[] = {
    {0.6, qRgb(47, 179, 79)}, {0.75, qRgb(139, 209, 60)}, {0.85, qRgb(232, 197, 26)},
    {0.95, qRgb(240, 140, 26)}, {1.0, qRgb(217, 58, 47)},
};
const QColor kMutedBlue(42, 124, 220);

// Calls band(from, to, colour) for every filled band of the fraction, as lengths along the bar.
template <class Band>
void forEachBand(int length, double fraction, bool muted, Band band)
{
    const int filled = int(std::lround(length * std::clamp(fraction, 0.0, 1.0)));
    if (filled <= 0)
        return;
    if (muted) {
        band(0, filled, kMutedBlue);
        return;
    }
    // Neighbouring bands round the same stop, so they meet without a gap: length 200 at fraction
    // 0.7 gives 0 to 120 and 120 to 140.
    double from = 0.0;
    for (const Segment &segment : kSegments) {
        const double to = std::min(fraction, segment.stop);
        if (from < to)
            band(int(std::lround(length * from)), int(std::lround(length * to)), QColor(segment.colour));
        from = segment.stop;
    }
}

} // namespace

double meterFraction(float level)
{
    // The negated test also catches NaN, and zero never reaches log10.
    if (!(level > 0.0f))
        return 0.0;
    return std::clamp((20.0 * std::log10(double(level)) + 60.0) / 60.0, 0.0, 1.0);
}

void paintLevelBar(QPainter &painter, const QRect &rect, double fraction, bool muted)
{
    painter.fillRect(rect, panelPalette()[panel::Track]);
    forEachBand(rect.width(), fraction, muted, [&](int from, int to, const QColor &colour) {
        painter.fillRect(QRect(rect.left() + from, rect.top(), to - from, rect.height()), colour);
    });
}

void paintVerticalLevelBar(QPainter &painter, const QRect &rect, double fraction, bool muted)
{
    painter.fillRect(rect, QColor(11, 13, 15));
    forEachBand(rect.height(), fraction, muted, [&](int from, int to, const QColor &colour) {
        // QRect::bottom() is the last row inside, hence the + 1.
        painter.fillRect(QRect(rect.left(), rect.bottom() + 1 - to, rect.width(), to - from), colour);
    });
}

} // namespace kelm::ui
