// The source of a Virtual Set input: draws the chosen built-in set once, the layers that other
// inputs fill left transparent; an unknown set shows a status text. GUI thread; no sound.
#pragma once

#include "sources/sourcetable.h"

namespace kelm::media {

MediaSource *createVirtualSetSource(const InputItem &item, const SourceSetup &setup, QObject *parent);

} // namespace kelm::media
