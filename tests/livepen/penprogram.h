// The program picture of an engine with telestrators: each telestrator's drawing goes through a
// canvas into the media cache, as its source does every frame, and the CPU compositor composes
// the program from the cache. Test thread only.
#pragma once

#include "core/engine.h"
#include "livepen/livepencanvas.h"
#include "livepen/livepenmodule.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"

#include <QHash>
#include <QImage>
#include <memory>

namespace livepentest {

struct PenProgram
{
    kelm::Engine &engine;
    QSize size;
    kelm::MediaCache cache;
    kelm::CpuCompositor compositor;
    QHash<QUuid, std::shared_ptr<kelm::livepen::LivePenCanvas>> canvases;

    PenProgram(kelm::Engine &engine, QSize size) : engine(engine), size(size), cache(engine, size), compositor(&cache, size) {}

    QImage program()
    {
        cache.syncInputs();
        for (const kelm::InputItem &input : engine.state().inputs) {
            if (input.type != kelm::InputKind::LivePen)
                continue;
            auto &canvas = canvases[input.key];
            if (!canvas)
                canvas = std::make_shared<kelm::livepen::LivePenCanvas>(size);
            kelm::livepen::Document &document = kelm::livepen::documentForInput(engine, input.key);
            document.expire(engine.nowMs());
            if (canvas->update(document, engine.nowMs()))
                cache.setImageRegion(input.key, canvas->image(), canvas->dirtyRegion());
        }
        cache.update();
        compositor.render(engine.programScene(), engine.previewScene(), 1, 0);
        return compositor.cpuImage(false)->copy();
    }
};

inline bool isReddish(QColor colour)
{
    return colour.red() > 150 && colour.green() < 120 && colour.blue() < 120;
}

inline QColor pixelOf(const QImage &picture, double u, double v)
{
    return picture.pixelColor(int(u * (picture.width() - 1)), int(v * (picture.height() - 1)));
}

} // namespace livepentest
