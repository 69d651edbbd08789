/*
 * Builds route values from a text or an input id; attaching them to the engine happens elsewhere.
 */
#include "audio/audioroute.h"

#include "audio/routetexts.h"

#include <algorithm>

namespace kelm::audio {

AudioRoute parseAudioRoute(const QString &text, int channels)
{
    AudioRoute route;
    if (text.trimmed().compare(QLatin1String("None"), Qt::CaseInsensitive) == 0)
        return route;
    route.buses = parseBusList(text);
    if (route.buses.isEmpty())
        route.buses = {0};
    // Each mix needs a channel pair: 4 channels keep two mixes, so a third is cut from the end.
    const qsizetype most = std::max(channels / 2, 1);
    while (route.buses.size() > most)
        route.buses.removeLast();
    return route;
}

AudioRoute inputAudioRoute(const QUuid &input, int mode)
{
    AudioRoute route;
    route.input = input;
    route.selector = mode;
    return route;
}

} // namespace kelm::audio
