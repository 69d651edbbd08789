// The replay operator's own picture, shown by every output of the target "Replay": the replay
// channels as they go to air, outlined in the tally colour of their bus, and below them the
// eight camera angles, the angles that channels A and B use outlined in colour.
// GUI thread (inside the output frames' tick); pictures are copied under the player's mutex and
// a camera thumbnail only asks for a decode, so painting never waits for one.
#pragma once

#include <QtGlobal>

class QImage;

namespace kelm {
class Engine;
class FrameSource;
} // namespace kelm

namespace kelm::replay {

class ReplayPlayer;

// Paints the whole image. `live` holds the inputs' current pictures; `replayNowMs` is the newest
// replayable time, which a channel position below 1 stands for.
void paintMultiview(const Engine &engine, ReplayPlayer &player, const FrameSource &live, qint64 replayNowMs,
                    QImage &image);

} // namespace kelm::replay
