// The named call functions: return feeds, Connect to Call, reconnect and hang-up, passwords,
// join codes, the shared bandwidth preset, chat and the call properties. GUI thread.
#pragma once

#include <QString>

namespace kelm {
class Engine;
class FunctionRegistry;
}

namespace kelm::call {

void registerCallFunctions(Engine &engine, FunctionRegistry &registry);
// Every plain call (either mode) takes the preset; the inputs are marked changed when any did.
void shareCallBandwidth(Engine &engine, const QString &preset);

} // namespace kelm::call
