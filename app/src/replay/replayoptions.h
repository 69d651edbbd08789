// The named options of a replay set-up: session configuration, operator options, export
// defaults and the loop and music switches. The Instant Replay input's description sets them
// as "<Property>=<value>" while it is created, SetReplayProperty as "<Property>,<value>"
// afterwards. They only change fields: saving and notifying are the callers' work. GUI thread.
#pragma once

#include "core/replaystate.h"

#include <QString>

namespace kelm {
class Engine;
}

namespace kelm::replay {

// False with *message, and nothing changed, when the option is refused. `creating` allows the
// options that only a new session takes (Folder, Resolution, FrameRate). `engine` resolves
// camera inputs only.
bool applyReplayOption(const Engine &engine, ReplayState &replay, const QString &property, const QString &value,
                       bool creating, QString *message);
// "True", "False" (any case), "1" or "0".
bool parseTrueFalse(const QString &value, const QString &property, bool &flag, QString &message);
// "None", "Clips", "Output1".."Output4", else an input reference that names a capture input.
bool setReplayCameraSource(const Engine &engine, const QString &value, ReplayCameraSource &source,
                           QString &message);
// "<effect>" or "<effect>,<ms>" with 0 to 60000 ms; the effect alone keeps the duration.
bool parseTransitionSetting(const QString &text, ReplayTransition &transition, QString &error);

} // namespace kelm::replay
