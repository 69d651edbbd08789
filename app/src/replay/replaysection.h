// The production's instant-replay set-up as a production file keeps it: the "replay" element
// with the channels in use, the cameras of channels A to D, the quad view and the session
// configuration inside.
#pragma once

#include "core/replaystate.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <array>

namespace kelm::replay {

struct StoredReplay
{
    ReplaySessionConfig session;
    QString channelMode = QStringLiteral("AB");
    std::array<int, 4> cameras{1, 2, 1, 2}; // channels A to D
    bool quad = false;
};

StoredReplay storedReplayOf(const ReplayState &replay);
void applyStoredReplay(const StoredReplay &stored, ReplayState &replay);

void writeReplaySection(QXmlStreamWriter &xml, const StoredReplay &stored);
// Called on the "replay" start element; consumes it with its children. A missing or unreadable
// value keeps the default.
StoredReplay readReplaySection(QXmlStreamReader &xml);

} // namespace kelm::replay
