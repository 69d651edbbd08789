// The factories of the source objects by input kind: a new kind of source of the media area
// joins here with one line; a module's kinds join through its registerSources.
#pragma once

#include "sources/sourcetable.h"

namespace kelm {
class Engine;
}

namespace kelm::media {

// Video, Capture and Audio inputs: the files and devices the media manager keeps.
SourceKinds deviceSourceKinds();
// Every other kind that has a source, kept by the input source manager; each makes an ExtraSource.
SourceKinds extraSourceKinds();
// The input source manager's kinds: extraSourceKinds and those the engine's modules register.
SourceKinds inputSourceKinds(const Engine &engine);

} // namespace kelm::media
