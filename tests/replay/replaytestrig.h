// Pieces every replay test file shares.
#pragma once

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

} // namespace replaytest
