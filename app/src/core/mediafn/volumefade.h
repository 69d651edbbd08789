// Volume fades of inputs and the master: the Value text that starts one and the step that moves
// it. Volumes are fader percentages 0 to 100; times are engine clock ms.
#pragma once

#include <QString>
#include <QtGlobal>

namespace kelm {

// "<volume 0-100>,<milliseconds>": exactly two parts, the duration a whole count that fits the
// fade record's int. False (outputs untouched) for anything else.
bool parseVolumeFadeValue(const QString &value, double *target, int *durationMs);

// The volume of a running fade at nowMs, and whether it has reached its target (then the
// record ends). A duration of 0 reaches the target at once; a clock before the start holds
// the starting volume.
struct VolumeFadeStep
{
    double volume = 0.0;
    bool finished = false;
};
VolumeFadeStep volumeFadeAt(qint64 startMs, int durationMs, double from, double to, qint64 nowMs);

struct SwitcherState;
// Moves every running input and master volume fade to `nowMs` (engine clock); sets changed
// when a volume moved. GUI thread.
void tickVolumeFades(SwitcherState &state, qint64 nowMs, bool &changed);

} // namespace kelm
