// The source of a Telestrator input: paints the input's live-pen drawing every frame and
// publishes only what changed, with the changed region. It also gives the live pen runtime the
// provider of an input's background (its picture as the preview scene shows it), and takes it
// back when it goes. GUI thread; no sound.
#pragma once

#include "media/sourcetable.h"

namespace kelm::media {

MediaSource *createLivePenSource(const InputItem &item, const SourceSetup &setup, QObject *parent);

} // namespace kelm::media
