// Four-lane SSE2 forms of the float helpers the picture loops use. Each lane gets exactly the
// value the scalar expression gives, signed zeros included, so vector and scalar code can mix.
#pragma once

#ifdef __SSE2__
#include <emmintrin.h>

namespace kelm::video::lanes {

using V = __m128;

inline V splat(float v)
{
    return _mm_set1_ps(v);
}
// std::min(a, b): b < a ? b : a; MINPS returns its first operand only when it is the smaller.
inline V minOf(V a, V b)
{
    return _mm_min_ps(b, a);
}
// std::max(a, b): a < b ? b : a.
inline V maxOf(V a, V b)
{
    return _mm_max_ps(b, a);
}
// std::clamp as libstdc++ computes it: min(max(v, lo), hi).
inline V clampOf(V v, V lo, V hi)
{
    return minOf(maxOf(v, lo), hi);
}
inline V absOf(V v)
{
    return _mm_andnot_ps(_mm_set1_ps(-0.0f), v);
}
// Whether the AVX2 forms of the picture loops may run. Files built with -mavx2 must not include
// this header: their copies of these inline functions could stand in for the plain ones.
inline bool haveAvx2()
{
#if defined(__x86_64__)
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
#else
    return false;
#endif
}
// The same for forms that also use fused multiply-adds.
inline bool haveAvx2Fma()
{
#if defined(__x86_64__)
    static const bool have = haveAvx2() && __builtin_cpu_supports("fma");
    return have;
#else
    return false;
#endif
}

// Lanes of mask set to all ones take a, the others b.
inline V select(V mask, V a, V b)
{
    return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b));
}

} // namespace kelm::video::lanes
#endif
