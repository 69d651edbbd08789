// The registrars of the media, output and output route function groups, in the order the
// module runs them. GUI thread; the handlers keep a plain reference to the engine.
#pragma once

#include <QString>

namespace kelm {

class Engine;
class FunctionRegistry;

void registerMediaFunctions(Engine &engine, FunctionRegistry &registry);
void registerOutputFunctions(Engine &engine, FunctionRegistry &registry);
// "SetOutput2" to "SetOutput8", "SetOutputExternal2", the fullscreen outputs and "SetOutputProperty".
void registerOutputRouteFunctions(Engine &engine, FunctionRegistry &registry);
// True for a function of the output route group: they read a call's Mix field themselves
// (a mix number of the Mix source) instead of running on a secondary mix.
bool isOutputRouteFunction(const QString &name);

} // namespace kelm
