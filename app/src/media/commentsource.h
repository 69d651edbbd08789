// The source of a Comments input: draws the input's comment card or chat list at construction
// and on every frame whose picture changed or animates. GUI thread; no sound.
#pragma once

#include "media/sourcetable.h"

namespace kelm::media {

// Null until the comment renderer is installed.
MediaSource *createCommentSource(const InputItem &item, const SourceSetup &setup, QObject *parent);

} // namespace kelm::media
