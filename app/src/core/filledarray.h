#pragma once

#include <array>
#include <cstddef>

namespace kelm {

// An array whose every element starts at `value`, for default member initialisers.
template <std::size_t N>
constexpr std::array<double, N> filledArray(double value)
{
    std::array<double, N> values{};
    values.fill(value);
    return values;
}

} // namespace kelm
