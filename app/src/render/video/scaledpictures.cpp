/*
 * Keeps smoothly scaled renderings of picture parts, so that a repeated draw becomes a plain blit.
 * The first request for a key only stamps its entry and returns null; another in the same or the
 * next paint renders the copy. endPaint advances the counter those stamps are compared with, so it
 * has to follow each paint.
 */
#include "render/video/scaledpictures.h"

#include "render/video/rowbands.h"
#include "render/video/wholepixels.h"

#include <QPainter>

namespace kelm::video {

QImage ScaledPictures::scaled(const QImage &picture, quint64 serial, const QRectF &source, const QTransform &transform, int bandRows,
                              QRect *placed)
{
    if (picture.isNull() || transform.type() != QTransform::TxScale || transform.m11() <= 0 || transform.m22() <= 0
        || !wholePixels(transform.mapRect(source), placed) || placed->isEmpty())
        return QImage();
    Copy &copy = m_copies[Key{picture.cacheKey(), serial, source, *placed}];
    // A stamp from paint 5 passes in paint 6 (5 + 1 >= 6) but not in 7, which merely restamps the
    // entry.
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
        // Each band is an image of its own starting at row 0, so the drawing moves up by begin.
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
        // An entry stamped 1 outlasts the end of paint 9 (9 - 1 = 8) and goes at the end of 10.
        if (m_paint - it->paint > kKeptPaints)
            it = m_copies.erase(it);
        else
            ++it;
    }
    ++m_paint;
}

} // namespace kelm::video
