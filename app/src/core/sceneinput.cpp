// Predicates of the per-input picture block and the two views of an input position.
#include "core/sceneinput.h"

#include <algorithm>

namespace kelm {

// Compares exactly, without a tolerance, so a zoom of 1.0001 already makes needsGeometry() true.
bool isIdentityPosition(const InputPosition &p)
{
    // Crop and border values count only while their switch is on; a border with a radius but no
    // thickness still counts.
    const bool cropInert = !p.crop || (p.cropX1 == 0.0 && p.cropY1 == 0.0 && p.cropX2 == 1.0 && p.cropY2 == 1.0);
    const bool borderInert = !p.border || (p.borderThickness <= 0.0 && p.borderRadius <= 0.0);
    return p.zoomX == 1.0 && p.zoomY == 1.0 && p.panX == 0.0 && p.panY == 0.0 && p.rotateX == 0.0
           && p.rotateY == 0.0 && p.rotateZ == 0.0 && cropInert && p.sourceRotation % 360 == 0 && borderInert;
}

QRectF positionDestination(const InputPosition &p)
{
    // Zoom scales about the frame centre and a pan of 1 shifts by half a frame, upwards for
    // positive panY because y grows downwards. Zoom 0.5 with both pans 1 gives x 0.75, y -0.25 and
    // size 0.5.
    return QRectF(0.5 + p.panX / 2 - p.zoomX / 2, 0.5 - p.panY / 2 - p.zoomY / 2, p.zoomX, p.zoomY);
}

QRectF positionCropRect(const InputPosition &p)
{
    if (!p.crop || (p.cropX1 <= 0.0 && p.cropY1 <= 0.0 && p.cropX2 >= 1.0 && p.cropY2 >= 1.0))
        return QRectF(0, 0, 1, 1);
    const double x1 = std::clamp(p.cropX1, 0.0, 1.0);
    const double y1 = std::clamp(p.cropY1, 0.0, 1.0);
    const double x2 = std::clamp(p.cropX2, 0.0, 1.0);
    const double y2 = std::clamp(p.cropY2, 0.0, 1.0);
    // Crossed edges, such as x1 0.8 with x2 0.3, give a width of 0 instead of a negative one.
    return QRectF(x1, y1, std::max(x2 - x1, 0.0), std::max(y2 - y1, 0.0));
}

bool SceneInput::hasAdjustments() const
{
    static const PictureAdjust plainAdjust;
    if (sharpen || deinterlaceBlend || !(adjust == plainAdjust) || key.enabled || key.lumaKey >= 1
        || !key.keyFillInput.isNull() || !masks.isEmpty())
        return true;
    // The correction is enabled by default, so the switch alone proves nothing; some value must
    // leave its neutral point, which is 1 for gain and 0 for the rest.
    if (cc.enabled) {
        const bool lifted = cc.liftR != 0.0 || cc.liftG != 0.0 || cc.liftB != 0.0 || cc.liftY != 0.0;
        const bool gamma = cc.gammaR != 0.0 || cc.gammaG != 0.0 || cc.gammaB != 0.0 || cc.gammaY != 0.0;
        const bool gain = cc.gainR != 1.0 || cc.gainG != 1.0 || cc.gainB != 1.0 || cc.gainY != 1.0;
        if (lifted || gamma || gain || cc.hue != 0.0 || cc.saturation != 0.0)
            return true;
    }
    return std::any_of(effects.cbegin(), effects.cend(), [](const VideoEffect &e) { return e.enabled; });
}

bool SceneInput::hasAssignedLayer() const
{
    return std::any_of(layers.cbegin(), layers.cend(),
                       [](const VideoLayer &l) { return l.visible && !l.input.isNull(); });
}

bool SceneInput::needsGeometry() const
{
    return !isIdentityPosition(position) || aspectMode != 0;
}

} // namespace kelm
