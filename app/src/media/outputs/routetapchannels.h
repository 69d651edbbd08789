// How many interleaved channels a route tap delivers.
#pragma once

#include "audio/audioroute.h"

namespace kelm::media {

// The interleaved channels a route tap delivers: two per mix of a mix route, two for an input.
inline int routeTapChannels(const audio::AudioRoute &route)
{
    return route.input.isNull() ? 2 * int(route.buses.size()) : 2;
}

} // namespace kelm::media
