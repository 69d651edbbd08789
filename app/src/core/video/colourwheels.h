// The lift, gamma and gain wheels of a colour correction: one channel set at a time, the level
// (Y) of each wheel kept at the midpoint of its R, G and B. Any thread.
#pragma once

#include "core/sceneinput.h"

namespace kelm {

enum class ColourWheel { Lift, Gamma, Gain };
// R, G, B, then RGB (all three) and Y (the level, moving all three by the same amount).
enum class WheelChannel { R, G, B, RGB, Y };

void setWheelChannel(ColourCorrection &cc, ColourWheel wheel, WheelChannel channel, double value);
// Y of every wheel = (min + max) / 2 of its R, G and B.
void updateMasterLevels(ColourCorrection &cc);

} // namespace kelm
