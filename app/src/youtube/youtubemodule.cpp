/*
 * Hooks YouTube inputs into the engine by forwarding each callback to the parser, the
 * stored-production code, the state writer or the scene policy. It keeps no state of its own and
 * reads inputs and output size from the engine when called.
 */
#include "youtube/youtubemodule.h"

#include "core/coverage/overlaycoveragemodule.h"
#include "core/engine.h"
#include "core/inputitem.h"
#include "core/inputkinds.h"
#include "youtube/youtubedescription.h"
#include "youtube/youtubepreset.h"
#include "youtube/youtubestatexml.h"
#include "youtube/youtubescenepolicy.h"

namespace kelm::youtube {

void YouTubeModule::registerInputKinds(InputKindRegistry &kinds)
{
    // The input is added without the user's consent to the video site's terms: its source asks
    // for it and sends nothing to the site before.
    kinds.addReader({"YouTube"}, [](const AddInputRequest &request, InputItem &item, QString &error) {
        // The parser's result is not passed on: the reader returns true either way, so a bad
        // description shows only through the error text.
        parseYouTubeDescription(request.rest, item, &error);
        return true;
    });
    kinds.addReader({"YouTubeList"}, [](const AddInputRequest &request, InputItem &item, QString &error) {
        parseYouTubeListDescription(request.rest, item, &error);
        return true;
    });
}

void YouTubeModule::registerInputElements(preset::InputElements &elements) const
{
    registerYouTubeElements(elements);
}

void YouTubeModule::appendInputStateAttributes(const InputItem &input, QString &out) const
{
    out += youtubeControlAttributes(engine(), input);
}

void YouTubeModule::appendInputStateXml(const InputItem &input, QString &out) const
{
    appendYouTubeStateList(out, input);
}

void YouTubeModule::addSceneLayers(SceneStage stage, Scene &scene) const
{
    if (stage != SceneStage::VideoFinished)
        return;
    // Without a coverage module the test stays empty, and the policy then takes plain geometric
    // overlap as covering. The lambda holds the scene by reference, which is enough because it is
    // used during this call.
    YouTubeCoverTest coverTest;
    if (const OverlayCoverageModule *coverage = engine().module<OverlayCoverageModule>()) {
        coverTest = [coverage, &scene](const QUuid &key, const QRectF &rect) {
            return coverage->hasVisiblePixels(key, rect, scene);
        };
    }
    applyYouTubeScenePolicy(scene, engine().state().inputs, engine().settings().displayOutputSize, coverTest);
}

} // namespace kelm::youtube
