// The session keys of the replay property setter, shared by SetReplayProperty and the
// "<Property>=<value>" pairs of the replay input's AddInput description. GUI thread.
#pragma once

#include "core/functionresult.h"
#include "core/replaystate.h"

namespace kelm {
class Engine;
}

namespace kelm::replay {

struct SessionPropertyContext
{
    const Engine &engine;
    bool creating = false;  // a description: the creation-only keys may be set
    bool recording = false; // replay recording runs
};

// Sets one session key of config. *handled is false, and nothing changes, for a key that is
// not a session key.
FunctionResult setSessionProperty(const SessionPropertyContext &context, ReplaySessionConfig &config,
                                  const QString &key, const QString &value, bool *handled);

} // namespace kelm::replay
