/*
 * Finds where an input stands in a scene and turns a whole scene into one news bar layout. The
 * search of one scene compares all occurrences of the input and keeps the heaviest; the search of
 * two turns to preview only when program has none. The layout maker runs the first search for each
 * input of the production, hands the ones found to addInputOccupancy and lays out the collected
 * result once at the end. Item destinations are fractions of the frame and become 1920x1080 units
 * here.
 */
#include "news/newsplacement.h"

#include "core/engine.h"
#include "core/scene.h"
#include "news/newslayoutinput.h"

namespace kelm::news {
namespace {

bool coversFrame(const QRectF &destination)
{
    return qAbs(destination.left()) < 1e-6 && qAbs(destination.top()) < 1e-6
           && qAbs(destination.width() - 1.0) < 1e-6 && qAbs(destination.height() - 1.0) < 1e-6;
}

} // namespace

FrameBox placementIn(const Scene &scene, const QUuid &key, int sceneFlag)
{
    FrameBox best;
    const auto consider = [&](const FrameBox &box) {
        // Only a greater weight replaces the best so far, so on a tie the main input wins over
        // items, and an earlier item over a later one.
        if (!best.found || box.weight > best.weight)
            best = box;
    };
    // A null key would otherwise match the null target of a scene without a transition.
    if (key.isNull())
        return best;
    if (scene.input == key || scene.target == key) {
        FrameBox box;
        box.found = true;
        box.onProgram = sceneFlag == 1;
        // At position 0.3 the outgoing input weighs 0.7 and the target 0.3; without a target the
        // main input weighs 1. An input that is both stays at 1 throughout.
        box.weight = scene.input == key ? 1.0 - (scene.target.isNull() ? 0.0 : scene.position) : scene.position;
        if (scene.input == key && scene.target == key)
            box.weight = 1.0;
        consider(box);
    }
    for (const SceneItem &item : scene.items) {
        if (item.input != key)
            continue;
        FrameBox box;
        box.found = true;
        box.onProgram = sceneFlag == 1;
        box.overlay = true;
        box.fullFrame = coversFrame(item.destination);
        box.rect = QRectF(item.destination.x() * 1920, item.destination.y() * 1080, item.destination.width() * 1920,
                          item.destination.height() * 1080);
        box.crop = item.crop;
        box.weight = item.level;
        consider(box);
    }
    return best;
}

FrameBox placementIn(const Scene &program, const Scene &preview, const QUuid &key)
{
    // Program wins even where the input is more opaque on preview.
    const FrameBox onProgram = placementIn(program, key, 1);
    return onProgram.found ? onProgram : placementIn(preview, key, 0);
}

NewsBarLayout sceneNewsBarLayout(const Engine &engine, const Scene &scene, int sceneFlag)
{
    NewsLayoutInput input;
    input.safeProfile = engine.state().newsGraphics.safeProfile;
    for (const InputItem &item : engine.state().inputs) {
        const FrameBox box = placementIn(scene, item.key, sceneFlag);
        if (!box.found)
            continue;
        OccupancyPlacement placement;
        placement.visibility = box.weight;
        placement.fillsFrame = box.fullFrame;
        placement.rect = box.rect;
        placement.onProgram = sceneFlag == 1;
        placement.boxCount = engine.layoutBoxCount(item.key);
        addInputOccupancy(item, placement, input);
    }
    return layoutNewsBar(input);
}

} // namespace kelm::news
