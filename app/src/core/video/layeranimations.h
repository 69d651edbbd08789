// Layer slots moving from one place to another after an animated swap. The scene shows a
// running slot between its start position and its own position. GUI thread; times are engine
// clock ms.
#pragma once

#include "core/inputposition.h"
#include "core/sceneinput.h"

#include <QList>
#include <QUuid>

namespace kelm {

struct LayerAnimation
{
    QUuid input;         // the input whose layer slot moves
    int layer = 0;       // slot index 0 to 9
    InputPosition start; // where the slot's picture starts
    qint64 startMs = 0;
    int durationMs = 0;
    int easing = 0;      // 0 linear
    int delayMs = 0;
};

class LayerAnimations
{
public:
    void start(const QUuid &input, int layer, const InputPosition &from, qint64 nowMs, int durationMs);
    // Drops the running moves of one slot of the input.
    void drop(const QUuid &input, int layer);
    // Removes the moves that have ended; true when any was running before.
    bool tick(qint64 nowMs);
    // Puts each running slot of the input between its start and the slot's own position.
    void apply(const QUuid &input, SceneInput &picture, qint64 nowMs) const;
    const QList<LayerAnimation> &running() const { return m_running; }
    void clear() { m_running.clear(); }

private:
    QList<LayerAnimation> m_running; // in start order
};

} // namespace kelm
