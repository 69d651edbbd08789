// Pieces every replay test file shares.
#pragma once

#include "common/enginerig.h"
#include "core/functionresult.h"
#include "core/settings.h"

#include <QString>

namespace replaytest {

// Settings whose recording folder, and so the replay session folders, is `folder`.
inline kelm::Settings recordingInto(const QString &folder)
{
    kelm::Settings settings;
    settings.recordingFolder = folder;
    return settings;
}

// The message of a refusal; empty for a success.
inline QString refusal(const kelm::FunctionResult &result)
{
    return result.ok ? QString() : result.message;
}

// A call from the operator, on replay channel `channel` ("A" to "D"; empty: the current one).
inline kelm::FunctionResult channelCall(kelm::testing::EngineRig &rig, const QString &function,
                                        const QString &value = {}, const QString &channel = {})
{
    kelm::FunctionCall call;
    call.function = function;
    call.value = value;
    call.channel = channel;
    call.origin = kelm::OriginUser;
    return rig.engine->executeCall(call);
}

} // namespace replaytest
