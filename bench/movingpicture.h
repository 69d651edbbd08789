// A benchmark picture with real work for an encoder's motion search: moving shapes over a
// drifting gradient, different for every index.
#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace benchpictures {

inline QImage movingPicture(QSize size, int index)
{
    QImage image(size, QImage::Format_RGBA8888_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(index * 4, 0, size.width(), size.height() - index * 2);
    gradient.setColorAt(0, QColor(20, 60 + index % 100, 140));
    gradient.setColorAt(1, QColor(220, 120, 30));
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 48; ++i) {
        const int x = (i * 97 + index * (3 + i % 5)) % size.width();
        const int y = (i * 53 + index * (1 + i % 3)) % size.height();
        painter.fillRect(QRect(x, y, 90, 70), QColor::fromHsv((i * 17 + index) % 360, 190, 210));
    }
    return image;
}

} // namespace benchpictures
