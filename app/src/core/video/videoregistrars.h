// The registrars of the Video group's function families, one per file of this folder; the module
// calls them in order. Each handler keeps only the engine and the fixed data chosen here.
#pragma once

#include <QtGlobal>

class QUuid;

namespace kelm {

class Engine;
class FunctionRegistry;
class InputKindRegistry;
class LayerAnimations;

// Colour correction wheels, hue, saturation and the colour adjust, with their analyses.
void registerColourFunctions(Engine &engine, FunctionRegistry &registry);
// Zoom, pan, crop, position properties, pasted positions and the picture flags.
void registerPositionFunctions(Engine &engine, FunctionRegistry &registry);
// SetColourKey, ColourKeyReset, ColourKeyAutoChroma.
void registerColourKeyFunctions(Engine &engine, FunctionRegistry &registry);
// The layer slot functions; layer moves are kept in `animations`, which lives as long as the registry.
void registerLayerFunctions(Engine &engine, FunctionRegistry &registry, LayerAnimations &animations);
// Effect1-4 with their On and Off forms, SetEffect1Strength-4, AddInputEffect, RemoveInputEffect,
// MoveInputEffect, SetInputEffect.
void registerEffectFunctions(Engine &engine, FunctionRegistry &registry);
// CreateVirtualInput, CopyInputSettings, and AddInput learns the type Mix.
void registerMixFunctions(Engine &engine, FunctionRegistry &registry);
// "Mix" adds a Mix input.
void registerMixKind(Engine &engine, InputKindRegistry &kinds);
// Stinger1-8, and Transition1-4 run the stinger their button names; after Transition1-4 exist.
void registerStingerFunctions(Engine &engine, FunctionRegistry &registry);
// Puts the stinger input `key` on overlay channel index `channel`, fully on air from `now`
// (engine clock ms); starting its media and timing its end are the caller's. GUI thread.
void putStingerOnChannel(Engine &engine, int channel, const QUuid &key, qint64 now);

} // namespace kelm
