// What every source is given at construction and keeps unchanged for its life, so that any of
// its threads may read it.
#pragma once

#include <QSize>

namespace kelm {
class Engine;
class PictureSink;
} // namespace kelm

namespace kelm::media {

class AudioEngine;

struct MediaContext
{
    Engine *engine = nullptr;
    PictureSink *pictures = nullptr;    // where pictures are published: the media cache
    AudioEngine *audioEngine = nullptr; // null: the source delivers no sound
    QSize outputSize = QSize(1920, 1080);
};

} // namespace kelm::media
