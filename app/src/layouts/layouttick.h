// The layout runtime's step of every engine tick: finished motions retire, name tags are
// fitted, timed and animated, the per-box tag states are written back, and the resolved frame
// of every layout input is refreshed for render and API. GUI thread, inside the engine tick.
#pragma once

#include <QUuid>

namespace kelm {
class Engine;
}

namespace kelm::news {

class LayoutCalls;

// Sets `needsFrame` while anything still moves; never clears it.
void tickLayouts(const LayoutCalls &calls, qint64 now, bool &needsFrame);
// The program input, a running transition's inputs, an input shown in one of their layer slots,
// or an overlay on program.
bool showsOnProgram(const Engine &engine, const QUuid &key);

} // namespace kelm::news
