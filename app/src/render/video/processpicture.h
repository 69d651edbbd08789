// The whole CPU processing of one input picture before it is positioned: sharpen and
// deinterlace, the per-pixel colour step, effects (blur, 3D LUT, alpha mask) and privacy masks.
#pragma once

#include "core/sceneinput.h"

#include <QImage>

namespace kelm::video {

struct ProcessOptions
{
    // Wait for LUT and alpha-mask files still loading instead of leaving their effect out for now.
    bool waitForLuts = true;
    // Set when a LUT or alpha-mask effect was left out because its file was still loading.
    bool *lutPending = nullptr;
};

// A null picture gives a null result. The matte, when not null, keys by its luma.
QImage processPicture(const QImage &picture, const SceneInput &settings, const QImage &matte,
                      const ProcessOptions &options = {});

} // namespace kelm::video
