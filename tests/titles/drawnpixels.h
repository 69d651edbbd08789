// Reading what a title drew: the box of its visible pixels and the colour at a point.
#pragma once

#include <QImage>
#include <QRect>

namespace titletest {

// The bounding box of the pixels whose alpha is above `threshold`, in the picture's pixels.
inline QRect inkBounds(const QImage &picture, const QRect &area = QRect(), int threshold = 40)
{
    const QRect within = area.isNull() ? picture.rect() : area.intersected(picture.rect());
    QRect ink;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (qAlpha(picture.pixel(x, y)) > threshold)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

inline QImage transparentPicture(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace titletest
