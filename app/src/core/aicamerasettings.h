// The AI camera settings of an input, as stored; its run state is in InputItem.
#pragma once

#include <QString>
#include <QStringList>

namespace kelm::vision {

struct AiCameraSettings
{
    bool enabled = false;
    int mode = 0;  // aiCameraModeNames()
    int shot = 1;  // aiCameraShotNames(); 4 "Custom" uses the targets below
    double headroom = -1.0; // -1, or 0..0.4
    double leadRoom = 0.1;
    double maxZoom = 0.0;
    double deadZone = 0.06;
    double response = 1.0; // seconds
    int subject = 0; // aiCameraSubjectNames()
    int onAir = 1;   // aiCameraOnAirNames()
    int autoResume = 0; // seconds until a paused camera resumes, 0 never
    double targetHead = 0.3;
    double targetEyeLine = 0.36;
    double targetCentreX = 0.5;
    double targetLookRoom = 0.0;
    int targetLookSide = 0; // -1, 0 or 1

    friend bool operator==(const AiCameraSettings &, const AiCameraSettings &) = default;

    // True when one of the stored settings differs from its default.
    bool hasStoredSettings() const { return !(*this == AiCameraSettings()); }
};

inline const QStringList &aiCameraModeNames()
{
    static const QStringList names = {QStringLiteral("Auto"), QStringLiteral("Digital"),
                                      QStringLiteral("PTZ")};
    return names;
}

inline const QStringList &aiCameraShotNames()
{
    static const QStringList names = {QStringLiteral("CloseUp"), QStringLiteral("Bust"),
                                      QStringLiteral("Medium"), QStringLiteral("Full"),
                                      QStringLiteral("Custom")};
    return names;
}

inline const QStringList &aiCameraSubjectNames()
{
    static const QStringList names = {QStringLiteral("Largest"), QStringLiteral("Centre"),
                                      QStringLiteral("Group")};
    return names;
}

inline const QStringList &aiCameraOnAirNames()
{
    static const QStringList names = {QStringLiteral("Hold"), QStringLiteral("Slow")};
    return names;
}

// The name of a value in one of the lists above; values outside the list give the first name.
inline QString aiCameraValueName(const QStringList &names, int value)
{
    return value >= 0 && value < names.size() ? names.at(value) : names.first();
}

} // namespace kelm::vision
