// What every layout function shares: the input resolved and edited, the durations and messages,
// the change applied through the box geometry step and told to the rest of the program.
// GUI thread, inside a function call of the engine.
#pragma once

#include "core/functioncall.h"
#include "core/functionresult.h"
#include "core/inputnewsgraphics.h"

#include <QString>
#include <functional>

namespace kelm {
class Engine;
class FunctionRegistry;
struct AddInputRequest;
struct InputItem;
} // namespace kelm

namespace kelm::news {

class LayoutRuntime;
struct NewsTheme;

class LayoutCalls
{
public:
    LayoutCalls(Engine &engine, LayoutRuntime &runtime) : engine(engine), runtime(runtime) {}

    Engine &engine;
    LayoutRuntime &runtime;

    using Body = std::function<FunctionResult(InputItem &input)>;
    // Resolves the call's input (empty: preview), refuses one without a layout, and runs `body`
    // on a copy that replaces the input when the body succeeds.
    FunctionResult runOnLayoutInput(const FunctionCall &call, const Body &body) const;
    // Runs `body` on a copy of the input named by `key`, without the layout check.
    FunctionResult editLayoutInput(const QUuid &key, const Body &body) const;
    // Writes the slots and the layout, planning the motion for a positive duration.
    void apply(InputItem &input, const Layout &layout, int durationMs, int keepBox) const;
    // After a change of news data: the news revision, and the news module change one call later.
    void notifyNewsChanged() const;
    // Advances the news revision, so that the news renderers rebuild.
    void touchNewsRevision() const;

    NewsTheme theme() const;
    // Empty: the default; else 0-10000 ms. False with the refusal otherwise.
    bool parseDuration(const FunctionCall &call, int fallback, int *ms, FunctionResult *refusal) const;
};

void registerLayoutFunctions(FunctionRegistry &registry, const LayoutCalls &calls);
void registerLayoutBoxFunctions(FunctionRegistry &registry, const LayoutCalls &calls);
void registerLayoutMaterialFunctions(FunctionRegistry &registry, const LayoutCalls &calls);
// AddInput of the "Layout" kind: false when the description is not one, else *result.
bool makeLayoutInput(const LayoutCalls &calls, const AddInputRequest &request, FunctionResult *result);
// SetLayerPositions over a layout input ends the layout and glides the boxes to their places.
void wrapLayerPositionsForLayouts(FunctionRegistry &registry, const LayoutCalls &calls);

} // namespace kelm::news
