// Names and checked setters of the AI camera settings, shared by files and functions, and the
// framing targets that a layout box asks for. Any thread.
#pragma once

#include "core/aicamerasettings.h"
#include "core/inputposition.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

namespace kelm::vision {

QString aiCameraModeName(int mode);
QString aiCameraShotName(int shot);
QString aiCameraSubjectName(int subject);
QString aiCameraOnAirName(int onAir);

// Trimmed, any letter case, with the aliases "Close-Up" and "Center"; false leaves *value alone.
bool parseAiCameraMode(const QString &text, int *value);
bool parseAiCameraShot(const QString &text, int *value);
bool parseAiCameraSubject(const QString &text, int *value);
bool parseAiCameraOnAir(const QString &text, int *value);

// The sixteen properties setAiCameraProperty knows, in the order callers are told them.
const QStringList &aiCameraPropertyNames();

// Sets one property (names ignoring case, "TargetCenterX" too) from its text; false with an
// English message and the record unchanged when the name is unknown or the value refused.
bool setAiCameraProperty(AiCameraSettings &settings, const QString &property, const QString &value,
                         QString *error = nullptr);

// The five Custom target values of AiCameraSettings, in fractions of the input picture.
struct AiCameraTarget
{
    double head = 0.3;
    double eyeLine = 0.36;
    double centreX = 0.5;
    double lookRoom = 0.0;
    int lookSide = 0; // -1 the subject looks left, 1 right, 0 either way

    friend bool operator==(const AiCameraTarget &, const AiCameraTarget &) = default;
};

// Writes the target into the settings and makes the shot Custom.
void applyAiCameraTarget(AiCameraSettings &settings, const AiCameraTarget &target);

// 1 for a layer whose visible middle is left of 0.45 of the canvas (its subject should look
// right, towards the middle), -1 right of 0.55, else 0.
int lookSideForLayer(const InputPosition &layer);
// The target that puts a subject at fractions of what the layer shows of the picture.
AiCameraTarget targetFromLayerFractions(const InputPosition &layer, double head, double eyeLine, double centreX,
                                        double lookRoom);
// The target that puts a subject at canvas pixels (eye line height, head height, face middle,
// look room) of a canvas of `canvas` pixels.
AiCameraTarget targetFromCanvasPixels(const InputPosition &layer, QSizeF canvas, double eyeY, double head,
                                      double faceX, double lookRoom);

} // namespace kelm::vision
