// Why the last recording ended on its own (a full disk, a failing encoder), kept on the engine
// beside its recording state for the API; cleared when a recording starts. GUI thread.
#pragma once

#include "core/engine.h"

namespace kelm {

inline constexpr char kRecordingStopReasonProperty[] = "recordingStopReason";

inline void setRecordingStopReason(Engine &engine, const QString &reason)
{
    engine.setProperty(kRecordingStopReasonProperty, reason);
}

inline QString recordingStopReason(const Engine &engine)
{
    return engine.property(kRecordingStopReasonProperty).toString();
}

} // namespace kelm
