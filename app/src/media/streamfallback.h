// Where a Stream input turns when the FFmpeg libraries cannot load: a player of another kind for
// the same input, installed once by whoever provides one. GUI thread.
#pragma once

#include <functional>

class QObject;

namespace kelm {
struct InputItem;
}

namespace kelm::media {

class ExtraSource;
struct SourceSetup;

// Makes the player of the input under the parent; null when it cannot.
using StreamFallbackMaker = std::function<ExtraSource *(const InputItem &item, const SourceSetup &setup, QObject *parent)>;

// Installs (or with an empty maker removes) the one maker of the process.
void setStreamFallbackMaker(StreamFallbackMaker maker);
// The installed maker's player, or null when none is installed or it made none.
ExtraSource *makeStreamFallback(const InputItem &item, const SourceSetup &setup, QObject *parent);

} // namespace kelm::media
