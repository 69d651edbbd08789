// The replay session configuration as the "session" element inside a preset's "replay".
#pragma once

#include "core/replaystate.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kelm::replay {

void writeSessionConfigXml(QXmlStreamWriter &xml, const ReplaySessionConfig &config);
// Called at the start of "session"; consumes it with its children. A missing or unknown value
// keeps the configuration's own.
void readSessionConfigXml(QXmlStreamReader &xml, ReplaySessionConfig &config);

} // namespace kelm::replay
