/*
 * Answers questions about channels, inputs, event lists and cameras purely from the ReplayState
 * passed in, keeping nothing of its own; unknown channels give a null key or are clamped,
 * depending on the question.
 */
#include "replay/replaystate.h"

#include <algorithm>

namespace kelm::replay {

int currentReplayChannel(const ReplayState &replay)
{
    return replay.channelBSelected() ? replayChannelB : replayChannelA;
}

QUuid replayChannelInputKey(const ReplayState &replay, int channel)
{
    if (!replay.hasInput)
        return {};
    if (channel == replayChannelA)
        return replay.inputAKey;
    if (channel == replayChannelB)
        return replay.inputBKey;
    return {};
}

bool isReplayInputKey(const ReplayState &replay, const QUuid &key)
{
    return replay.hasInput && !key.isNull() && (key == replay.inputAKey || key == replay.inputBKey);
}

int boundedListIndex(int index)
{
    return std::clamp(index, 0, replayEventListCount - 1);
}

ReplayEventList &channelEventList(ReplayState &replay, int channel)
{
    // Both the channel and its list index are clamped, so the reference always names an existing
    // list; channel -1 reads as channel 0.
    const int c = std::clamp(channel, 0, replayChannelCount - 1);
    return replay.lists[size_t(boundedListIndex(replay.channels[size_t(c)].listIndex))];
}

const ReplayEventList &channelEventList(const ReplayState &replay, int channel)
{
    const int c = std::clamp(channel, 0, replayChannelCount - 1);
    return replay.lists[size_t(boundedListIndex(replay.channels[size_t(c)].listIndex))];
}

QList<int> eventCameras(const ReplayEvent &event, int channelCamera)
{
    if (event.cameras == 0)
        return {channelCamera};
    QList<int> cameras;
    for (int n = 1; n <= replayCameraCount; ++n) {
        // A mask of 5 (bits 0 and 2) gives cameras 1 and 3; bits beyond the last camera are
        // ignored.
        if (event.cameras & (1u << (n - 1)))
            cameras << n;
    }
    return cameras;
}

} // namespace kelm::replay
