// The level laws of the mixer: percentages and dB to linear gains. Any thread.
#pragma once

#include <algorithm>
#include <cmath>

namespace kelm::audio {

// (clamp(v, 0, 100) / 100)^4: 100 gives 1.0, 50 gives 0.0625 (-24 dB).
inline float faderGain(double percent)
{
    const double v = std::clamp(percent, 0.0, 100.0) / 100.0;
    return float(v * v * v * v);
}

// 10^(clamp(d, 0, 24) / 20): a gain stage boosts, never cuts.
inline float dbGain(double db)
{
    return float(std::pow(10.0, std::clamp(db, 0.0, 24.0) / 20.0));
}

} // namespace kelm::audio
