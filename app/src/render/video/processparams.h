// The per-pixel processing numbers of an input (colour, key, levels, colour correction), built
// once from its settings and shared by the CPU and GPU pipelines. Colour values are 0..1 floats.
#pragma once

#include "core/sceneinput.h"

#include <QSize>
#include <array>

namespace kelm::video {

using Matrix3 = std::array<float, 9>; // row major
using Vec3 = std::array<float, 3>;

struct ProcessParams
{
    float invWidth = 1.0f, invHeight = 1.0f;
    float sharpenAmount = 0.0f;
    bool deinterlaceBlend = false;
    bool premultiplied = false;
    bool rec601to709 = false;
    Matrix3 colourMatrix{1, 0, 0, 0, 1, 0, 0, 0, 1};
    float blackLevel = 0.0f;
    float stretch = 1.0f;
    Vec3 offset{0, 0, 0};
    float saturation = 1.0f;
    float alpha = 1.0f;
    bool ccEnabled = false;
    Vec3 lift{0, 0, 0};
    Vec3 gammaExponent{1, 1, 1};
    Vec3 gain{1, 1, 1};
    Matrix3 hueMatrix{1, 0, 0, 0, 1, 0, 0, 0, 1};
    float ccSaturation = 1.0f;
    bool keyEnabled = false;
    Vec3 keyColour{0, 0, 0};
    Vec3 tolerance{0, 0, 0};
    float softness = 0.0f;
    float chromaDistance = 0.0f;
    float keyCb = 0.0f, keyCr = 0.0f;
    float spillAmount = 0.0f;
    int dominantChannel = 1;
    float lumaKey = 0.0f;
    bool useMatte = false;

    // rgb arrives and leaves unpremultiplied; matteLuma is 1 without a matte.
    void applyToPixel(float rgb[3], float &a, float matteLuma) const;
};

ProcessParams makeProcessParams(const SceneInput &settings, QSize pictureSize, bool mattePresent);

} // namespace kelm::video
