// Easing curves of the news animations and a ring of reusable frame pictures for cross-fades.
#pragma once

#include <QImage>
#include <QSize>
#include <array>

namespace kelm::news {

// Progress 0..1 (clamped) eased by kind: 1 ease-out cubic, 2 ease-in cubic, 3 the cubic Bezier
// (0.65, 0, 0.35, 1); any other kind is linear.
double ease(int kind, double progress);

namespace gfx {

// Four pictures handed out in turn; one still shared elsewhere (a published copy) is passed over.
// One thread at a time.
class FrameImageRing
{
public:
    // Premultiplied ARGB32 of that size, contents undefined.
    QImage &acquire(QSize size);
    // The same, filled transparent.
    QImage &acquireClear(QSize size);
    int allocations() const { return m_allocations; }

private:
    std::array<QImage, 4> m_images;
    int m_next = 0;
    int m_allocations = 0;
};

} // namespace gfx
} // namespace kelm::news
