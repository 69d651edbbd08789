// The source of a Comments input: draws the input's comment card or chat list at construction
// and on every frame whose picture changed or animates. GUI thread; no sound.
#pragma once

#include "sources/sourcetable.h"

namespace kelm::comments {

// Null until the comment renderer is installed.
media::MediaSource *createCommentSource(const InputItem &item, const media::SourceSetup &setup, QObject *parent);

} // namespace kelm::comments
