// The source of a Telestrator input: paints the input's live-pen drawing every frame and
// publishes only what changed, with the changed region. It also gives the live pen runtime the
// provider of an input's background (its picture as the preview scene shows it), and takes it
// back when it goes. GUI thread; no sound.
#pragma once

#include "sources/sourcetable.h"

namespace kelm::livepen {

media::MediaSource *createLivePenSource(const InputItem &item, const media::SourceSetup &setup, QObject *parent);

} // namespace kelm::livepen
