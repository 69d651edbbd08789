// How a control's value becomes the value text of the function a shortcut runs: MIDI controller
// values scaled to the range the function expects, and relative jog-wheel steps. Pure: any thread.
#pragma once

#include <QString>

namespace kelm::control {


// A controller value 0..127 (bounded first) as the value of the named function: "setfader" 0 to 255,
// "setbalance" -1 to 1, names with "gain" 0 to 24, with "volume" but not "fade" 0 to 100,
// beginning with "ptz" 0 to 1, else the value itself. The name is compared in lower case.
QString midiValueText(const QString &function, int value);

// A relative encoder's step: 1..63 forward, 65..127 back by 128 - value, else 0; times 10, 5 or 2
// for a mode ending in "10X", "5X" or "2X".
int jogWheelDelta(const QString &mode, int value);

} // namespace kelm::control
