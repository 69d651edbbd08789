#include "render/video/scaledpictures.h"

#include "render/video/rowbands.h"

#include <QPainter>

#include <cmath>

namespace kelm::video {

namespace {

// The rectangle rect lands on, when all four of its edges are on whole pixels.
bool wholeRect(const QRectF &rect, QRect *out)
{
    const auto whole = [](double value, int *to) {
        const double rounded = std::round(value);
        *to = int(rounded);
        return std::abs(value - rounded) <= 1e-3;
    };
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!whole(rect.left(), &left) || !whole(rect.top(), &top) || !whole(rect.right(), &right)
        || !whole(rect.bottom(), &bottom) || right <= left || bottom <= top)
        return false;
    *out = QRect(left, top, right - left, bottom - top);
    return true;
}

} // namespace

QImage ScaledPictures::scaled(const QImage &picture, quint64 serial, const QRectF &source, const QTransform &transform, int bandRows,
                              QRect *placed)
{
    if (picture.isNull() || transform.type() != QTransform::TxScale || transform.m11() <= 0 || transform.m22() <= 0
        || !wholeRect(transform.mapRect(source), placed))
        return QImage();
    Copy &copy = m_copies[Key{picture.cacheKey(), serial, source, *placed}];
    const bool seenBefore = copy.paint != 0 && copy.paint + 1 >= m_paint;
    copy.paint = m_paint;
    if (!copy.image.isNull() || !seenBefore)
        return copy.image;
    // Drawn in the copy as in the target: the same samples, moved by whole pixels.
    copy.image = QImage(placed->size(), QImage::Format_ARGB32_Premultiplied);
    const QTransform moved = transform * QTransform::fromTranslate(-placed->x(), -placed->y());
    const auto draw = [&](int begin, int end) {
        QImage rows(copy.image.bits() + qsizetype(begin) * copy.image.bytesPerLine(), copy.image.width(), end - begin,
                    copy.image.bytesPerLine(), copy.image.format());
        rows.fill(Qt::transparent);
        QPainter painter(&rows);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.setTransform(moved * QTransform::fromTranslate(0, -begin));
        painter.drawImage(source, picture, source);
    };
    if (bandRows > 0)
        forEachBand(copy.image.height(), bandRows, draw);
    else
        draw(0, copy.image.height());
    return copy.image;
}

void ScaledPictures::endPaint()
{
    for (auto it = m_copies.begin(); it != m_copies.end();) {
        if (m_paint - it->paint > kKeptPaints)
            it = m_copies.erase(it);
        else
            ++it;
    }
    ++m_paint;
}

} // namespace kelm::video
