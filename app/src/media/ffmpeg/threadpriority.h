// Work that keeps a queue ahead of its consumer (writers and their encoders, file decoders)
// gives way to the frame clock and the painters it waits for, which have no time to spare.
// Linux: the nice value belongs to each thread and is inherited by the threads it starts later.
#pragma once

namespace kelm::media {

// Five nice steps below the calling thread's own. Call on the thread itself, before it starts
// its helper threads (an encoder's or a decoder's), which then inherit it.
void lowerBackgroundThreadPriority();

} // namespace kelm::media
