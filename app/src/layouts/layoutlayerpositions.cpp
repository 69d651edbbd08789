// SetLayerPositions on an input with a layout: the positions are set as always, the layout ends,
// and each shown box glides from where it is drawn now to its new place.
#include "layouts/layoutcalls.h"
#include "layouts/layoutruntime.h"

#include "core/engine.h"
#include "core/functionregistry.h"

#include <array>

namespace kelm::news {

void wrapLayerPositionsForLayouts(FunctionRegistry &registry, const LayoutCalls &calls)
{
    // The wrapper keeps this pointer, so `calls` must live as long as the handler can run.
    const LayoutCalls *c = &calls;
    registry.wrap(QStringLiteral("SetLayerPositions"), [c](const FunctionCall &call,
                                                          const FunctionRegistry::Handler &inner) {
        Engine &engine = c->engine;
        const QUuid key = engine.resolveInputOrPreview(call.input);
        const InputItem *before = engine.findInput(key);
        // Without an input or a layout the original handler runs alone and gives its own result or
        // error.
        if (!before || before->newsGraphics.layout.preset.isEmpty())
            return inner(call);
        // Everything needed from the old state is copied out now, because the inner call and the
        // edit below can replace the input.
        const int d = before->newsGraphics.layout.duration;
        const qint64 now = engine.nowMs();
        std::array<bool, kLayerSlotCount> had{};
        std::array<InputPosition, kLayerSlotCount> pos{};
        for (int i = 0; i < kLayerSlotCount; ++i) {
            const VideoLayer &slot = before->video.layers[size_t(i)];
            had[size_t(i)] = slot.visible && engine.findInput(slot.input);
            pos[size_t(i)] = slot.position;
            // A box still in motion starts from where it is drawn at this moment, not from its
            // slot's target; otherwise it would jump before gliding.
            if (const LayerTransition *t = c->runtime.transitionOf(key, i))
                pos[size_t(i)] = t->positionAt(slot.position, now);
        }
        const FunctionResult result = inner(call);
        // A refused call leaves the layout and its running motion as they were.
        if (!result.ok)
            return result;
        engine.editInput(key, [](InputItem &input) {
            input.newsGraphics.layout = Layout();
            return functionSucceeded();
        });
        // Looked up again, as the edit puts a changed copy in the input's place.
        const InputItem *input = engine.findInput(key);
        if (!input)
            return result;
        c->runtime.forget(key);
        // Old transitions go before new ones are appended, so that a slot does not keep two.
        c->runtime.dropTransitions(key);
        if (d > 0) {
            for (int j = 0; j < kLayerSlotCount; ++j) {
                const VideoLayer &slot = input->video.layers[size_t(j)];
                // A glide needs a box that was shown before, has a source now and has really
                // moved. Slots are matched by index, not by source.
                if (!had[size_t(j)] || !engine.findInput(slot.input) || slot.position == pos[size_t(j)])
                    continue;
                LayerTransition t;
                t.input = key;
                t.layer = j;
                t.from = pos[size_t(j)];
                t.startMs = now;
                t.durationMs = d;
                t.motionKind = 1;
                c->runtime.transitions.append(t);
            }
        }
        c->notifyNewsChanged();
        return result;
    });
}

} // namespace kelm::news
