// An engine with the news and live pen modules, a media cache of a quarter of 1920x1080 and the
// sources of the generated-graphic inputs made straight from their factories. Test thread.
#pragma once

#include "livepen/livepenmodule.h"
#include "news/newsbarsource.h"
#include "news/newsmodule.h"
#include "sourcefixture.h"

#include <QColor>
#include <QImage>
#include <memory>

namespace mediatest {

inline constexpr QSize kNewsOutput(480, 270); // 1920x1080 / 4

struct NewsRig : MediaRig
{
    kelm::news::NewsModule &news = addModule<kelm::news::NewsModule>();
    kelm::livepen::LivePenModule &livePen = addModule<kelm::livepen::LivePenModule>();

    explicit NewsRig(QSize outputSize = kNewsOutput) : MediaRig(outputSize), output(outputSize) {}

    kelm::media::SourceSetup setup() const
    {
        kelm::media::SourceSetup made;
        made.context = kelm::media::MediaContext{engine.get(), cache.get(), nullptr, output};
        return made;
    }

    // Makes the source of the input with the factory after the cache took the input list, as
    // the render engine's cache does; the test owns the source.
    std::unique_ptr<kelm::media::MediaSource> make(const kelm::media::SourceFactory &factory, const QUuid &key)
    {
        cache->syncInputs();
        return std::unique_ptr<kelm::media::MediaSource>(factory(*engine->findInput(key), setup(), nullptr));
    }

    // Runs the source's per-frame update at ms on the engine clock, then lets the cache take
    // what it published.
    void frameAt(kelm::media::MediaSource &source, qint64 ms)
    {
        clock->setNowMs(ms);
        static_cast<kelm::media::ExtraSource &>(source).frameTick(*engine->findInput(source.key()));
        cache->update();
    }

    // The picture in the cache at a point given in 1920x1080 units.
    QColor pixelAt(const QUuid &key, double x, double y) const
    {
        const QImage &picture = cache->image(key);
        if (picture.isNull())
            return QColor();
        return picture.pixelColor(int(x * picture.width() / 1920.0), int(y * picture.height() / 1080.0));
    }

    QSize output;
};

// Colours compared per channel within a few steps (antialiasing and premultiplication).
inline bool near(const QColor &a, const QColor &b, int tolerance = 6)
{
    return a.isValid() && b.isValid() && qAbs(a.red() - b.red()) <= tolerance
           && qAbs(a.green() - b.green()) <= tolerance && qAbs(a.blue() - b.blue()) <= tolerance
           && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

} // namespace mediatest
