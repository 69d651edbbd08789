// The functions that change the production's people list. GUI thread.
#pragma once

#include <functional>

namespace kelm {
class Engine;
class FunctionRegistry;
} // namespace kelm

namespace kelm::news {

// "PersonAdd": appends the person of a JSON object (an id is made when it has none) and answers
// with its id. `changed` runs after the list changed, before the engine's signals.
void registerPeopleFunctions(Engine &engine, FunctionRegistry &registry, std::function<void()> changed);

} // namespace kelm::news
