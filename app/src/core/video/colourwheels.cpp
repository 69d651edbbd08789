/*
 * Writes the wheel fields of a correction through one table of member pointers, so the three
 * wheels share the same code. Table rows follow the order of ColourWheel and the first three
 * columns that of WheelChannel, because both enums serve as indexes. Setting a channel ends by
 * recomputing Y from R, G and B.
 */
#include "core/video/colourwheels.h"

#include <algorithm>
#include <array>

namespace kelm {
namespace {

using WheelField = double ColourCorrection::*;

// R, G, B, Y of each wheel.
constexpr std::array<std::array<WheelField, 4>, 3> kWheels{{
    {&ColourCorrection::liftR, &ColourCorrection::liftG, &ColourCorrection::liftB, &ColourCorrection::liftY},
    {&ColourCorrection::gammaR, &ColourCorrection::gammaG, &ColourCorrection::gammaB, &ColourCorrection::gammaY},
    {&ColourCorrection::gainR, &ColourCorrection::gainG, &ColourCorrection::gainB, &ColourCorrection::gainY},
}};

double midpoint(const ColourCorrection &cc, const std::array<WheelField, 4> &w)
{
    const double r = cc.*w[0], g = cc.*w[1], b = cc.*w[2];
    return (std::min({r, g, b}) + std::max({r, g, b})) / 2.0;
}

} // namespace

void setWheelChannel(ColourCorrection &cc, ColourWheel wheel, WheelChannel channel, double value)
{
    const std::array<WheelField, 4> &w = kWheels[size_t(wheel)];
    switch (channel) {
    case WheelChannel::R:
    case WheelChannel::G:
    case WheelChannel::B:
        cc.*w[size_t(channel)] = value;
        break;
    case WheelChannel::RGB:
        cc.*w[0] = cc.*w[1] = cc.*w[2] = value;
        break;
    case WheelChannel::Y: {
        // R, G and B of 0.1, 0.2 and 0.5 have midpoint 0.3; a Y of 0.4 adds 0.1 to each, giving
        // 0.2, 0.3 and 0.6 with their differences kept.
        const double shift = value - midpoint(cc, w);
        for (size_t i = 0; i < 3; ++i)
            cc.*w[i] += shift;
        break;
    }
    }
    cc.*w[3] = midpoint(cc, w);
}

void updateMasterLevels(ColourCorrection &cc)
{
    for (const std::array<WheelField, 4> &w : kWheels)
        cc.*w[3] = midpoint(cc, w);
}

} // namespace kelm
