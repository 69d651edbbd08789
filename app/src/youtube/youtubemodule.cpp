#include "youtube/youtubemodule.h"

#include "api/statexml.h"
#include "core/inputitem.h"
#include "core/inputkinds.h"
#include "youtube/youtubedescription.h"
#include "youtube/youtubepreset.h"

namespace kelm::youtube {

void YouTubeModule::registerInputKinds(InputKindRegistry &kinds)
{
    // The input is added without the user's consent to the video site's terms: its source asks
    // for it and sends nothing to the site before.
    kinds.addReader({"YouTube"}, [](const AddInputRequest &request, InputItem &item, QString &error) {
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

} // namespace kelm::youtube
