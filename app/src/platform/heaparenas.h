#pragma once

namespace kelm::platform {

// Caps the C library's heap arenas at a few for the whole process. Left alone, nearly every
// decoder thread gets an arena of its own, and the free tail of each stays mapped after its
// input is removed, so the memory of removed videos never goes back. Call first in main,
// before any thread starts; MALLOC_ARENA_MAX or GLIBC_TUNABLES in the environment win.
void limitHeapArenas();

} // namespace kelm::platform
