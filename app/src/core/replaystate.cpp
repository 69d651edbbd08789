/*
 * Reads a channel's position, sending channels that follow A to A's entry.
 */
#include "core/replaystate.h"

namespace kelm {

bool ReplayState::channelFollowsA(int channel) const
{
    if (channel == 2 || channel == 3)
        return true;
    return channel == 1 && channelMode == QLatin1String("AB");
}

qint64 ReplayState::channelPositionMs(int channel) const
{
    if (channelFollowsA(channel))
        return channels[0].positionMs;
    // Guards the array index; an unknown channel gives 0.
    if (channel < 0 || channel >= replayChannelCount)
        return 0;
    return channels[static_cast<std::size_t>(channel)].positionMs;
}

} // namespace kelm
