// Whether an input's sound reaches some output at a useful level now, and when it does not, the
// first reason along its road (input, Master, buses A to G). Mirrors the mixer's gain structure
// from the production state alone, without touching the mixer. GUI thread, no lock.
#pragma once

#include <QString>

namespace kelm {
struct InputItem;
struct Settings;
struct SwitcherState;
}

namespace kelm::audio {

struct AudibilityReport
{
    bool audible = false;
    int code = 0;      // 0 when audible; 1 to 9 below
    QString reason;    // English; empty when audible
    double level = 0;  // linear level of the loudest path to an output; 0 when none was computed
};

AudibilityReport diagnoseInputAudibility(const SwitcherState &state, const Settings &settings, const InputItem &input);
// Bus 1 to 7 reaches an output: a device of its own, or the audio route of a recording, stream or output.
bool busFeedsOutput(const Settings &settings, int bus);
bool routeIncludesBus(const QString &routeText, int mix);

} // namespace kelm::audio
