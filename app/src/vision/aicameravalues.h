// Names and checked setters of the AI camera settings, shared by files and functions. Any thread.
#pragma once

#include "core/aicamerasettings.h"

#include <QString>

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

// Sets one numeric property ("Headroom", "LeadRoom", ... names ignoring case) from its text;
// false with an English message and the record unchanged when the value is out of range.
bool setAiCameraProperty(AiCameraSettings &settings, const QString &property, const QString &value,
                         QString *error = nullptr);

} // namespace kelm::vision
