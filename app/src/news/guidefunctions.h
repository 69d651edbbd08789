// The functions that switch the news guides overlay and name the news graphics in use, whose
// regions the overlay fills. GUI thread.
#pragma once

#include <QStringList>
#include <functional>

namespace kelm {
class Engine;
class FunctionRegistry;
} // namespace kelm

namespace kelm::news {

// The keys NewsGuidePlaceholders takes, in the order they are listed in its refusal.
const QStringList &guidePlaceholderKeys();

// "NewsGuides" (On, Off or empty to toggle) and "NewsGuidePlaceholders" (comma-separated keys in
// any case; empty clears the list). `changed` runs after a change, before the engine's signals.
void registerGuideFunctions(Engine &engine, FunctionRegistry &registry, std::function<void()> changed);

} // namespace kelm::news
