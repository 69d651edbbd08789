#include "render/generatedpictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace kelm {

QImage renderColourBars(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    if (size.isEmpty())
        return image;
    QPainter painter(&image);
    const double w = size.width(), h = size.height();
    const double side = w / 8, barW = (w - 2 * side) / 7;
    const double topH = h * 7 / 12, rowH = h / 12;
    const QColor grey40(104, 104, 104);
    static const QColor bars75[7] = {QColor(191, 191, 191), QColor(191, 191, 0), QColor(0, 191, 191),
                                     QColor(0, 191, 0),     QColor(191, 0, 191), QColor(191, 0, 0),
                                     QColor(0, 0, 191)};
    painter.fillRect(QRectF(0, 0, side, topH), grey40);
    painter.fillRect(QRectF(w - side, 0, side, topH), grey40);
    for (int i = 0; i < 7; ++i)
        painter.fillRect(QRectF(side + i * barW, 0, barW + 1, topH), bars75[i]);
    // Full-intensity patches.
    painter.fillRect(QRectF(0, topH, side, rowH), QColor(0, 255, 255));
    painter.fillRect(QRectF(side, topH, barW, rowH), QColor(255, 255, 255));
    painter.fillRect(QRectF(side + barW, topH, barW * 6, rowH), QColor(191, 191, 191));
    painter.fillRect(QRectF(w - side, topH, side, rowH), QColor(0, 0, 255));
    // Grey ramp.
    QLinearGradient ramp(side, 0, w - side, 0);
    ramp.setColorAt(0, Qt::black);
    ramp.setColorAt(1, Qt::white);
    painter.fillRect(QRectF(0, topH + rowH, side, rowH), QColor(255, 255, 0));
    painter.fillRect(QRectF(side, topH + rowH, w - 2 * side, rowH), ramp);
    painter.fillRect(QRectF(w - side, topH + rowH, side, rowH), QColor(255, 0, 0));
    // Black-level patches.
    const double bottomY = topH + 2 * rowH;
    painter.fillRect(QRectF(0, bottomY, side, h - bottomY), QColor(38, 38, 38));
    painter.fillRect(QRectF(side * 2, bottomY, side, h - bottomY), Qt::white);
    painter.fillRect(QRectF(side * 4.5, bottomY, side / 3, h - bottomY), QColor(2, 2, 2));
    painter.fillRect(QRectF(side * 5.2, bottomY, side / 3, h - bottomY), QColor(4, 4, 4));
    painter.fillRect(QRectF(w - side, bottomY, side, h - bottomY), QColor(38, 38, 38));
    return image;
}

namespace graphics {

QImage renderGenerated(const QString &id, QSize size)
{
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Until the graphics catalogue exists every id gets a two-tone gradient of its own.
    const int hue = int(qHash(id.trimmed().toLower()) % 360);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor::fromHsv(hue, 160, 90));
    gradient.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 200, 30));
    QPainter painter(&image);
    painter.fillRect(image.rect(), gradient);
    return image;
}

} // namespace graphics
} // namespace kelm
