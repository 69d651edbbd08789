// The per-input picture block of a scene, also held by each input record as `video`.
// The picture settings (PictureSettings) travel with the input; the scene extras are derived
// by the engine for each scene it builds.
#pragma once

#include "core/inputposition.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <QUuid>
#include <array>

namespace kelm {

struct PictureAdjust
{
    int red = 0;   // -255..255, added after the levels
    int green = 0;
    int blue = 0;
    int saturation = 0;   // percent, -100..400
    int blackStretch = 0; // input black level, 0..255
    int whiteStretch = 255;
    int alpha = 255;
    bool premultiplied = false;
    bool rec601to709 = false;

    friend bool operator==(const PictureAdjust &, const PictureAdjust &) = default;
};

struct ColourCorrection
{
    bool enabled = true; // applied only when some value below differs from its default
    double liftR = 0.0, liftG = 0.0, liftB = 0.0, liftY = 0.0;
    double gammaR = 0.0, gammaG = 0.0, gammaB = 0.0, gammaY = 0.0;
    double gainR = 1.0, gainG = 1.0, gainB = 1.0, gainY = 1.0;
    double hue = 0.0;        // half turns, -1..1
    double saturation = 0.0; // -1..1

    friend bool operator==(const ColourCorrection &, const ColourCorrection &) = default;
};

struct ColourKey
{
    bool enabled = false;
    QColor colour = QColor(0, 0, 0);
    int toleranceR = 0, toleranceG = 0, toleranceB = 0; // 0..255
    int chroma = 0; // percent, 0 off
    bool chromaFilter = false;
    int chromaFilterAmount = 0; // percent
    bool antiAliasing = false;
    int antiAliasingLevel = 0; // 0..2
    int lumaKey = 0;           // 0 off
    QUuid keyFillInput;

    friend bool operator==(const ColourKey &, const ColourKey &) = default;
};

struct VideoLayer
{
    QUuid input;
    bool visible = true; // drawn only when set and `input` is not null
    InputPosition position = defaultLayerPosition();
    InputPosition templatePosition = defaultLayerPosition();
    bool hasTemplate = false;

    // Template positions count only when both slots have one.
    friend bool operator==(const VideoLayer &a, const VideoLayer &b)
    {
        if (a.input != b.input || a.visible != b.visible || a.position != b.position
            || a.hasTemplate != b.hasTemplate)
            return false;
        return !a.hasTemplate || a.templatePosition == b.templatePosition;
    }
};

struct VideoEffect
{
    int type = 0; // 0 "GaussianBlur", 1 "LUT", 2 "AlphaMask"
    QString name = QStringLiteral("GaussianBlur");
    bool enabled = true;
    double strength = 0.1; // blur amount, or the LUT mix; 1 for the other types
    QString file;          // forward slashes
    double cropX1 = 0.0, cropY1 = 0.0, cropX2 = 1.0, cropY2 = 1.0;

    friend bool operator==(const VideoEffect &, const VideoEffect &) = default;
};

struct SceneMask
{
    QRectF rect;          // picture fractions
    bool ellipse = false; // the ellipse inscribed in rect
    int style = 0;        // 0 gaussian, 1 mosaic, 2 solid
    double amount = 0.0;  // blur sigma or block size, lines of a 1080-line picture
    QColor colour;

    friend bool operator==(const SceneMask &, const SceneMask &) = default;
};

inline constexpr int kLayerSlotCount = 10;

// The picture settings of an input, copied field for field into the scene.
struct PictureSettings
{
    PictureAdjust adjust;
    ColourCorrection cc;
    ColourKey key;
    InputPosition position;
    std::array<VideoLayer, kLayerSlotCount> layers; // slot 1 first
    QList<VideoEffect> effects;                     // applied in list order
    QUuid source;  // the input a Virtual input shows
    QUuid preview; // of a Mix input
    QUuid active;  // program input of a Mix input
    QString effect = QStringLiteral("Fade");
    int duration = 500; // ms

    friend bool operator==(const PictureSettings &, const PictureSettings &) = default;
};

struct SceneInput : PictureSettings
{
    bool sharpen = false;
    bool deinterlaceBlend = false;
    int aspectMode = 0; // 0 source, 1 Normal (4:3), 2 Widescreen, 3 Anamorphic (16:9)
    QUuid pictureSource; // processed instead of the input's own picture when not null
    QList<SceneMask> masks;
    QUuid background;    // drawn under this picture (a quote's backdrop input)

    // Copies the picture settings alone and keeps this record's scene extras.
    void assign(const PictureSettings &settings) { PictureSettings::operator=(settings); }
    const PictureSettings &pictureSettings() const { return *this; }
    bool equalPicture(const SceneInput &other) const { return pictureSettings() == other.pictureSettings(); }

    // Any colour, key, mask, effect or filter work for the picture pipeline.
    bool hasAdjustments() const;
    // Some layer slot is visible and names an input.
    bool hasAssignedLayer() const;
    // The picture must be placed: a position that is not the identity, or an aspect box.
    bool needsGeometry() const;

    friend bool operator==(const SceneInput &, const SceneInput &) = default;
};

} // namespace kelm
