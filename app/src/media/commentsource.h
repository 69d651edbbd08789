// The source of a Comments input: draws the input's comment card at construction and on every
// frame whose card changed or comes in. GUI thread; no sound.
#pragma once

#include "media/sourcetable.h"

namespace kelm::media {

MediaSource *createCommentSource(const InputItem &item, const SourceSetup &setup, QObject *parent);

} // namespace kelm::media
