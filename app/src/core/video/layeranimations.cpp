/*
 * Keeps a list of timed slot moves and blends each running one into the scene picture passed to
 * apply. The start call only appends, so drop must come first to replace a slot's earlier move.
 * Ended moves leave the list in tick.
 */
#include "core/video/layeranimations.h"
#include "core/layergeometry.h"

#include <algorithm>

namespace kelm {

void LayerAnimations::start(const QUuid &input, int layer, const InputPosition &from, qint64 nowMs, int durationMs)
{
    LayerAnimation animation;
    animation.input = input;
    animation.layer = layer;
    animation.start = from;
    animation.startMs = nowMs;
    animation.durationMs = durationMs;
    m_running.append(animation);
}

void LayerAnimations::drop(const QUuid &input, int layer)
{
    m_running.removeIf([&](const LayerAnimation &a) { return a.input == input && a.layer == layer; });
}

bool LayerAnimations::tick(qint64 nowMs)
{
    // Taken before the removal, so the tick that ends the last move still returns true.
    const bool any = !m_running.isEmpty();
    m_running.removeIf([nowMs](const LayerAnimation &a) { return nowMs - a.startMs >= qint64(a.delayMs) + a.durationMs; });
    return any;
}

void LayerAnimations::apply(const QUuid &input, SceneInput &picture, qint64 nowMs) const
{
    for (const LayerAnimation &a : m_running) {
        if (a.input != input || a.layer < 0 || a.layer >= kLayerSlotCount || a.durationMs <= 0)
            continue;
        // Started at 1000 for 500 ms, at 1250 t is 0.5.
        const double t = std::clamp(double(nowMs - a.startMs - a.delayMs) / a.durationMs, 0.0, 1.0);
        InputPosition &position = picture.layers[size_t(a.layer)].position;
        position = interpolateLayerPosition(LayerPosition{a.layer + 1, a.start}, LayerPosition{a.layer + 1, position}, t)
                       .position;
    }
}

} // namespace kelm
