// The names of what an output or fullscreen output shows, as preset files and the API spell them.
#pragma once

#include <QString>

namespace kelm {

// "Output", "Preview", "MultiView", "MultiView2", "Replay", "Mix", "Input"; "Output" outside 0..6.
QString outputTargetName(int target);
// Ignoring case; a number appended to a name ("Mix2") is ignored. False leaves *target alone.
bool parseOutputTarget(const QString &text, int *target);

} // namespace kelm
