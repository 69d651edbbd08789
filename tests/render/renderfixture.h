// A production of Colour inputs with its media cache, shared by the render tests.
#pragma once

#include "common/enginerig.h"
#include "render/mediacache.h"

#include <QColor>
#include <QImage>
#include <memory>

namespace rendertest {

inline kelm::InputItem colourInput(const QString &title, const QColor &colour)
{
    kelm::InputItem item;
    item.key = QUuid::createUuid();
    item.type = 1;
    item.title = title;
    item.colour = colour;
    return item;
}

struct Production : kelm::testing::EngineRig
{
    std::unique_ptr<kelm::MediaCache> cache;

    explicit Production(const QList<QColor> &colours, QSize outputSize = QSize(1920, 1080))
    {
        kelm::Settings settings = engine->settings();
        settings.displayOutputSize = outputSize;
        engine->applySettings(settings);
        for (int i = 0; i < colours.size(); ++i)
            engine->mutableState().inputs << colourInput(QStringLiteral("In %1").arg(i + 1), colours.at(i));
        cache = std::make_unique<kelm::MediaCache>(*engine, outputSize);
    }
};

// Compares a pixel with a colour, each channel within tolerance.
inline bool pixelNear(const QImage &image, int x, int y, const QColor &expected, int tolerance = 3)
{
    const QColor c = image.pixelColor(x, y);
    return std::abs(c.red() - expected.red()) <= tolerance && std::abs(c.green() - expected.green()) <= tolerance
           && std::abs(c.blue() - expected.blue()) <= tolerance;
}

inline QString describePixel(const QImage &image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return QStringLiteral("(%1,%2) = %3,%4,%5,%6").arg(x).arg(y).arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

} // namespace rendertest
