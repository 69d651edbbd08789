// An engine with the Video function group on a manual clock: three Colour inputs titled
// Cam, Guest and Logo, Cam on preview and Guest on the program. Test thread only.
#pragma once

#include "common/enginerig.h"
#include "core/video/videofunctionsmodule.h"

#include <QHash>
#include <QImage>

namespace videotest {

struct VideoRig : kelm::testing::EngineRig
{
    QHash<QUuid, QImage> pictures; // what the engine's picture lookup hands out

    explicit VideoRig(const kelm::Settings &settings = kelm::Settings()) : EngineRig(settings)
    {
        addModule<kelm::VideoFunctionsModule>();
        addInput(QStringLiteral("Cam"));
        addInput(QStringLiteral("Guest"));
        addInput(QStringLiteral("Logo"));
        engine->mutableState().preview = keys[0];
        engine->mutableState().output = keys[1];
        engine->imageProvider = [this](const QUuid &key) { return pictures.value(key); };
    }

    const kelm::PictureSettings &picture(int n) const { return engine->state().inputs.at(n - 1).video; }
    kelm::PictureSettings &pictureForWrite(int n) { return input(n).video; }
};

} // namespace videotest
