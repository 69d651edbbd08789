// The AVX2 form of the LUT effect's pixel loop (lut3d_avx2.cpp, built with -mavx2 -mfma). It
// sees no Qt header: inline functions compiled for AVX2 must not stand in for the plain ones.
#pragma once

#include <cstddef>

namespace kelm::video::lutdetail {

// Lut3D::blendPremultiplied over the first pixels of a run, eight at a time, from the table's
// padded entries (n >= 2); returns how many it did. Only on processors with AVX2 and FMA.
std::size_t blendPremultipliedAvx2(const float *entries, int n, float *pixels, std::size_t count, float t);

} // namespace kelm::video::lutdetail
