// Where an input stands in the program and preview scenes, and the news bar layout of a scene
// made from the News Bar inputs it shows.
#pragma once

#include "news/newsbarlayout.h"

#include <QUuid>

namespace kelm {
class Engine;
struct Scene;
} // namespace kelm

namespace kelm::news {

// The input's most opaque occurrence in the scene (main input, transition target, overlay or
// layer); sceneFlag is stored in the box (1 program, 0 preview). Not found: the full frame.
FrameBox placementIn(const Scene &scene, const QUuid &key, int sceneFlag);
// Program first, then preview.
FrameBox placementIn(const Scene &program, const Scene &preview, const QUuid &key);
// The production's safe profile with what every News Bar input placed in the scene occupies.
NewsBarLayout sceneNewsBarLayout(const Engine &engine, const Scene &scene, int sceneFlag);

} // namespace kelm::news
