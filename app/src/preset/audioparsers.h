// Text forms of an input's AI-audio role and of its device channels, as files and the API
// write them. Any thread.
#pragma once

#include "core/channelpick.h"
#include "core/channelspec.h"

#include <QString>

namespace kelm::AiAudio {
// "None"/"Off"/empty, "MIC<n>" (n 1..10, also "mic: 3"), "BGM:<name>"; false: *pick is unusable.
bool parseChannelPick(const QString &text, ChannelPick *pick);
} // namespace kelm::AiAudio

namespace kelm::audio {
// "a+b" (a odd, b = a + 1 <= 32) for a pair, "n" (1..32) for a mono channel, optional "Ch".
bool parseChannelSpec(const QString &text, ChannelSpec *spec);
} // namespace kelm::audio
