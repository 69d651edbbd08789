// The replay records (held by the production state, core/replaystate.h) and the small rules
// about them that every part of the replay area shares: which channel is current, which input
// shows a channel, which event list a channel works on, which cameras an event plays.
// GUI thread, like the state.
#pragma once

#include "core/replaystate.h"

#include <QList>
#include <QUuid>

namespace kelm::replay {

inline constexpr int replayChannelA = 0;
inline constexpr int replayChannelB = 1;

// Channel B when the channel mode is exactly "B", otherwise channel A.
int currentReplayChannel(const ReplayState &replay);
// The input that shows channel 0 (A) or 1 (B); null for C, D and without the pair.
QUuid replayChannelInputKey(const ReplayState &replay, int channel);
// True for the keys of the Replay and ReplayPreview inputs while the pair exists.
bool isReplayInputKey(const ReplayState &replay, const QUuid &key);

// A list index outside 0 to 19 reads as the nearest bound.
int boundedListIndex(int index);
ReplayEventList &channelEventList(ReplayState &replay, int channel);
const ReplayEventList &channelEventList(const ReplayState &replay, int channel);

// The cameras an event plays, in ascending order: one per set bit of its mask (bit n-1 for
// camera n, cameras 1 to 8), or the channel's camera when the mask is 0.
QList<int> eventCameras(const ReplayEvent &event, int channelCamera);

} // namespace kelm::replay
