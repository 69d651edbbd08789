// What the audio functions need of the engine: the input a call names, whether a bus is enabled,
// the audio defaults of a new input and the bus fades of the tick. GUI thread (the engine's).
#pragma once

#include "core/functioncall.h"
#include "core/functionresult.h"

#include <QString>
#include <functional>

namespace kelm {

class Engine;
struct InputItem;
struct Settings;
struct SwitcherState;

namespace audiofn {

// Changes one input; a non-empty text refuses the change.
using AudioInputEdit = std::function<QString(InputItem &)>;

// The engine's withAudioInput for edits that answer with a refusal text (empty: done).
FunctionResult withAudioInput(Engine &engine, const FunctionCall &call, const AudioInputEdit &edit);

} // namespace audiofn

// Bus 1-7 with an output device in the engine's settings; false for the Master and any other number.
bool audioBusEnabled(const Engine &engine, int bus);
// The routing, delay, solo-before-fader and meter point a new input takes from the settings.
void applyAudioDefaults(const Settings &settings, InputItem &input);
// Moves every running bus fade to its place at nowMs; true when any bus was fading.
bool tickBusVolumeFades(SwitcherState &state, qint64 nowMs);

} // namespace kelm
