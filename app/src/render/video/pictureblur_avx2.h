// The AVX2 form of the blur's row passes (pictureblur_avx2.cpp, built with -mavx2), and what it
// shares with the portable form in pictureblur.cpp.
#pragma once

#include <QtGlobal>
#include <cstddef>
#include <cstdint>

namespace kelm::video::blurdetail {

// The row passes' results wait in the column strips as 16-bit integers in 1/128 steps of a byte:
// half the memory of floats, and the first column pass sums them exactly.
constexpr float stripSteps = 128.0f;
// Rows the AVX2 form takes at once.
constexpr int blurAvx2Rows = 4;

// Where one picture row goes in the strips: pixel x of the row at
// row start + (x / stripPixels) x span + (x % stripPixels) x 4 values.
struct StripTarget
{
    int stripPixels = 0; // even
    std::size_t span = 0;
};

// With on set, the blur runs its portable forms even where the processor has AVX2 (tests).
void usePortableFormsOnly(bool on);

// The three row passes of blurAvx2Rows picture rows (ARGB32 premultiplied, width pixels each),
// dealt out to their rows in the strips (each 16-byte aligned). scratch holds
// 2 x blurAvx2Rows x width x 4 floats.
void blurRowsAvx2(const uchar *const rows[blurAvx2Rows], int width, int radius, float *scratch,
                  const StripTarget &strips, std::int16_t *const stripRows[blurAvx2Rows]);

} // namespace kelm::video::blurdetail
