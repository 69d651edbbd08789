// The factories of the source objects by input kind: a new kind of source lives in a folder of
// its own and joins here with one line.
#pragma once

#include "media/sourcetable.h"

namespace kelm::media {

// Video, Capture and Audio inputs: the files and devices the media manager keeps.
SourceKinds deviceSourceKinds();
// Every other kind that has a source, kept by the input source manager; each makes an ExtraSource.
SourceKinds extraSourceKinds();

} // namespace kelm::media
