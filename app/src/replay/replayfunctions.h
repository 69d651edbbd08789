// The registry of the replay functions: every name, registered once through the adapter that
// resolves its channel or event. GUI thread.
#pragma once

namespace kelm {
class Engine;
class FunctionRegistry;
} // namespace kelm

namespace kelm::replay {

class ReplayModule;

void registerReplayFunctions(Engine &engine, ReplayModule &module, FunctionRegistry &registry);

} // namespace kelm::replay
