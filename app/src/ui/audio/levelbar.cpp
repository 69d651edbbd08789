#include "ui/audio/levelbar.h"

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
constexpr Segment kSegments[] = {
    {0.6, qRgb(47, 179, 79)}, {0.75, qRgb(139, 209, 60)}, {0.85, qRgb(232, 197, 26)},
    {0.95, qRgb(240, 140, 26)}, {1.0, qRgb(217, 58, 47)},
};

} // namespace

double meterFraction(float level)
{
    if (!(level > 0.0f))
        return 0.0;
    return std::clamp((20.0 * std::log10(double(level)) + 60.0) / 60.0, 0.0, 1.0);
}

void paintLevelBar(QPainter &painter, const QRect &rect, double fraction, bool muted)
{
    painter.fillRect(rect, QColor(11, 13, 15));
    const int h = int(std::lround(rect.height() * fraction));
    if (h <= 0)
        return;
    if (muted) {
        painter.fillRect(QRect(rect.left(), rect.bottom() + 1 - h, rect.width(), h), QColor(42, 124, 220));
        return;
    }
    double from = 0.0;
    for (const Segment &segment : kSegments) {
        if (fraction <= from)
            break;
        const double to = std::min(fraction, segment.stop);
        const int top = int(std::lround(rect.height() * to));
        const int bottom = int(std::lround(rect.height() * from));
        painter.fillRect(QRect(rect.left(), rect.bottom() + 1 - top, rect.width(), top - bottom), QColor(segment.colour));
        from = segment.stop;
    }
}

} // namespace kelm::ui
