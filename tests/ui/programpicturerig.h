// The program picture of a settings rig's engine, composed by the CPU compositor from one input
// that shows a fixed picture; read back a pixel at a time. Test thread only.
#pragma once

#include "core/engine.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"

#include <QImage>

namespace inputsettingstest {

struct ProgramPicture
{
    kelm::Engine &engine;
    kelm::MediaCache cache;
    kelm::CpuCompositor compositor;

    // Input `key` becomes a capture input showing `picture` and goes on program.
    ProgramPicture(kelm::Engine &engine, const QUuid &key, const QImage &picture)
        : engine(engine), cache(engine, picture.size()), compositor(&cache, picture.size())
    {
        engine.findInputForWrite(key)->type = kelm::InputKind::Capture;
        cache.syncInputs();
        cache.setImage(key, picture);
        cache.update();
        engine.mutableState().output = key;
    }

    QColor pixel(QPoint at)
    {
        compositor.render(engine.programScene(), engine.previewScene(), 1, 0);
        return compositor.cpuImage(false)->pixelColor(at);
    }
};

} // namespace inputsettingstest
