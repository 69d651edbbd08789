// Where a picture or a layer goes on the output: zoom, pan, rotation, crop and border.
#pragma once

#include <QColor>
#include <QRectF>

namespace kelm {

struct InputPosition
{
    double zoomX = 1.0; // fraction of the output width
    double zoomY = 1.0;
    double panX = 0.0;  // half output widths, right is positive
    double panY = 0.0;  // half output heights, up is positive
    double rotateX = 0.0; // degrees
    double rotateY = 0.0;
    double rotateZ = 0.0;
    double rotateOriginX = 0.0; // half picture widths from the centre
    double rotateOriginY = 0.0;
    double cropX1 = 0.0; // fractions of the source picture
    double cropY1 = 0.0;
    double cropX2 = 1.0;
    double cropY2 = 1.0;
    bool crop = true;        // the crop edges take effect only when set; layers start with it off
    int sourceRotation = 0;  // degrees: 0, 90, 180 or 270
    bool border = false;
    QColor borderColour = QColor(255, 255, 255);
    double borderThickness = 0.0; // pixels of the target size
    double borderRadius = 0.0;

    friend bool operator==(const InputPosition &, const InputPosition &) = default;
};

// Zoom 1, pan 0, no rotation, a crop without effect, no source rotation and no border drawn;
// the rotation origin does not count.
bool isIdentityPosition(const InputPosition &p);
// Where the unrotated picture lands, in output fractions.
QRectF positionDestination(const InputPosition &p);
// The part of the picture shown, in picture fractions; the full picture when the crop is off.
QRectF positionCropRect(const InputPosition &p);

// The default position of a layer slot: an input position with the crop switched off.
inline InputPosition defaultLayerPosition()
{
    InputPosition position;
    position.crop = false;
    return position;
}

} // namespace kelm
