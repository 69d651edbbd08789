// Registrars of the picture function groups that set keys, effects, layers, secondary mixes,
// virtual inputs and stingers. Each adds its handlers to the engine's registry once; the
// handlers keep only the engine and the fixed data of their name. GUI thread.
#pragma once

namespace kelm {

class Engine;
class FunctionRegistry;
class LayerAnimations;

// SetColourKey, ColourKeyReset, ColourKeyAutoChroma.
void registerColourKeyFunctions(Engine &engine, FunctionRegistry &registry);
// Effect1-4 with their On and Off forms, SetEffect1Strength-4, AddInputEffect, RemoveInputEffect,
// MoveInputEffect, SetInputEffect.
void registerEffectFunctions(Engine &engine, FunctionRegistry &registry);
// The layer slot functions; layer moves are kept in `animations`, which must outlive the engine's registry.
void registerLayerFunctions(Engine &engine, FunctionRegistry &registry, LayerAnimations &animations);
// CreateVirtualInput, CopyInputSettings, and AddInput learns the type Mix.
void registerMixFunctions(Engine &engine, FunctionRegistry &registry);
// Stinger1-8, and Transition1-4 run the stinger their button names. After Transition1-4 exist.
void registerStingerFunctions(Engine &engine, FunctionRegistry &registry);

} // namespace kelm
