// The production's news graphics configuration as a production file keeps it: compact JSON in
// CDATA children of one document-level "newsGraphics" element.
#pragma once

#include "core/newsgraphicsconfig.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kelm::news {

// The run-time parts of the configuration that a production never keeps, cleared.
void clearUnsavedNewsParts(NewsGraphicsConfig &config);

void writeNewsGraphicsSection(QXmlStreamWriter &xml, const NewsGraphicsConfig &config);
// Called on the "newsGraphics" start element; consumes it with its children. A newer form than
// this version understands keeps only its people and outlets.
NewsGraphicsConfig readNewsGraphicsSection(QXmlStreamReader &xml);

} // namespace kelm::news
