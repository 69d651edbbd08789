// The registrars of the audio function groups, in the order the module runs them. GUI thread.
#pragma once

namespace kelm {

class Engine;
class FunctionRegistry;

void registerAudioBusFunctions(Engine &engine, FunctionRegistry &registry);
void registerAudioChannelFunctions(Engine &engine, FunctionRegistry &registry);
void registerAudioPropertyFunctions(Engine &engine, FunctionRegistry &registry);
void registerOutputAudioFunctions(Engine &engine, FunctionRegistry &registry);

} // namespace kelm
