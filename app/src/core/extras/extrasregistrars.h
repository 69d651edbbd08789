// The registrars of the extras functions, one per file of this folder, and the steps the
// module's tick and scene hooks run. Handlers keep the engine and the module's state only.
#pragma once

#include "core/extras/extrasstate.h"

namespace kelm {

class Engine;
class FunctionRegistry;
class InputKindRegistry;
struct FunctionCall;
struct FunctionResult;
struct InputItem;
struct Scene;

// SetStreamProperty.
void registerStreamPropertyFunction(Engine &engine, FunctionRegistry &registry);
// ChangeInputSource.
void registerChangeSourceFunction(Engine &engine, FunctionRegistry &registry);
// AddInput learns "AudioInput|System Audio" and "AudioInput|Application Audio|...".
void registerAudioCaptureKinds(Engine &engine, InputKindRegistry &kinds);
// Stinger1-8 whose stinger input is an animated title are timed by the title's animation.
void registerStingerTitles(Engine &engine, FunctionRegistry &registry, ExtrasState &state);
// AddInput learns "VirtualSet|<id>"; SelectIndex picks a camera shot; SetVirtualSetProperty.
void registerVirtualSetFunctions(Engine &engine, FunctionRegistry &registry, ExtrasState &state);
// "VirtualSet[|<set id>]" adds a virtual set input.
void registerVirtualSetKind(Engine &engine, InputKindRegistry &kinds);

// Moves the virtual set input's camera to the shot (1-based) at the input's speed.
void moveVirtualSetCamera(Engine &engine, ExtrasState &state, const QUuid &input, int shot);
// Writes the picture positions of the camera into the input; nothing for an unknown set.
void applyVirtualSetCamera(InputItem &input, const VirtualSetCamera &camera);

// Overlay and stinger calls for a list of mixes: false when the call is none of them.
bool runOverlayForMixes(Engine &engine, ExtrasState &state, const FunctionCall &call, FunctionResult *result);
// Copies overlay items into the secondary mixes that show them.
void addMixOverlaysToScene(const Engine &engine, const ExtrasState &state, Scene &scene);

// The extras steps of the frame, in this order.
bool tickCameraMoves(Engine &engine, ExtrasState &state, qint64 nowMs);
bool tickMixMasks(const Engine &engine, ExtrasState &state);
bool tickStingerTitles(Engine &engine, ExtrasState &state, qint64 nowMs);
bool tickPendingMixCuts(Engine &engine, ExtrasState &state, qint64 nowMs);

} // namespace kelm
