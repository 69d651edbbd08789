// The most recently registered engine that still exists, for dialogs built without an engine
// reference. GUI thread only; the list is not locked.
#pragma once

namespace kelm {

class Engine;

// Drops the entries of destroyed engines, then adds this one last.
void registerLiveEngine(Engine &engine);
// Null when no registered engine exists any more.
Engine *currentEngine();

} // namespace kelm
