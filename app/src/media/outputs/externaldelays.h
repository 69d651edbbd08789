// The picture and sound delays that shift an external output's picture against its sound.
// Each object is used by one thread at a time: the picture delay by the frame-delivering
// thread, the sound delay by the audio thread.
#pragma once

#include "audio/delayline.h" // the sound delay: kelm::audio::AudioDelayLine

#include <QImage>
#include <QtGlobal>

#include <deque>
#include <utility>

namespace kelm::media {

struct FrameDelay
{
    static constexpr int kMaxQueued = 600;

    qint64 delay = 0; // ns; 0 or less passes pictures straight through
    std::deque<std::pair<qint64, QImage>> queue; // (time in ns, picture), oldest first

    // The newest queued picture at least `delay` old (older ones are skipped), with its own time
    // in *outTime; a null picture while none is old enough.
    QImage process(const QImage &picture, qint64 timeNs, qint64 *outTime);
};

} // namespace kelm::media
