#include "render/generatedpictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace kelm {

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
