// Pixel storage for the float pictures of the CPU picture processing, kept between processings:
// a fresh full-frame buffer costs its zero fill and a page fault per page, more than a per-pixel
// step over it. Any thread.
#pragma once

#include <cstddef>
#include <vector>

namespace kelm::video {

// A buffer of exactly floats values, recycled when one of that size is kept; its contents are
// left over from an earlier picture, so the caller writes every value.
std::vector<float> takeFloatBuffer(std::size_t floats);
// Keeps the buffer for a later take; the oldest kept one goes past kFloatBuffersKept.
void recycleFloatBuffer(std::vector<float> &&buffer);
inline constexpr int kFloatBuffersKept = 2;

} // namespace kelm::video
