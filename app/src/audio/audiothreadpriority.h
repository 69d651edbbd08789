// Real-time priority for threads that move sound (the audio thread, capture threads): Qt's
// time-critical priority does nothing under Linux's default scheduler. Call on the thread itself.
#pragma once

#include <QString>

namespace kelm::media {

// SCHED_FIFO when allowed, else a raised nice value; returns what it got, in words, for the log.
// A producer left at normal priority holds its ring's lock while the audio thread waits for it.
QString raiseAudioThreadPriority();

} // namespace kelm::media
