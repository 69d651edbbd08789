/*
 * Shapes animation progress and recycles frame pictures, so that repeated frames of one size need
 * no new allocation while a free picture is left.
 */
#include "news/frameimagering.h"
#include "news/easing.h"

#include <algorithm>
#include <cmath>

namespace kelm::news {

double ease(int kind, double progress)
{
    const double p = std::clamp(progress, 0.0, 1.0);
    switch (kind) {
    case 1:
        return 1.0 - std::pow(1.0 - p, 3);
    case 2:
        return p * p * p;
    case 3:
        return cubicBezier(0.65, 0.0, 0.35, 1.0, p);
    default:
        return p;
    }
}

namespace gfx {

QImage &FrameImageRing::acquire(QSize size)
{
    // Skips pictures of another size as well as shared ones. After four misses m_next is back
    // where it began, and that slot is replaced; anyone still sharing its old picture keeps the
    // pixels.
    for (int tried = 0; tried < int(m_images.size()); ++tried) {
        QImage &image = m_images[size_t(m_next)];
        m_next = (m_next + 1) % int(m_images.size());
        // A picture still held by the media cache is not ours to paint over.
        if (image.size() == size && !image.isNull() && image.isDetached())
            return image;
    }
    QImage &slot = m_images[size_t(m_next)];
    m_next = (m_next + 1) % int(m_images.size());
    slot = QImage(size, QImage::Format_ARGB32_Premultiplied);
    ++m_allocations;
    return slot;
}

QImage &FrameImageRing::acquireClear(QSize size)
{
    QImage &image = acquire(size);
    image.fill(Qt::transparent);
    return image;
}

} // namespace gfx
} // namespace kelm::news
