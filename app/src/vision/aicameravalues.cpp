#include "vision/aicameravalues.h"

#include "core/valueparsing.h"

#include <array>
#include <cmath>

namespace kelm::vision {
namespace {

bool parseAiCameraName(const QStringList &names, const QString &text, int *value,
                       const char *alias = nullptr, int aliasValue = -1)
{
    const QString trimmed = text.trimmed();
    for (int i = 0; i < names.size(); ++i) {
        if (trimmed.compare(names.at(i), Qt::CaseInsensitive) == 0) {
            *value = i;
            return true;
        }
    }
    if (alias && trimmed.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0) {
        *value = aliasValue;
        return true;
    }
    return false;
}

enum class AiNumberForm { Real, Whole, HeadroomOrOff, ZoomOrAuto };

struct AiCameraNumberProperty
{
    const char *name;
    const char *alias;
    double AiCameraSettings::*real; // null for the int members
    int AiCameraSettings::*whole;
    double low;
    double high;
    AiNumberForm form;
    const char *error;
};

const std::array<AiCameraNumberProperty, 11> kAiCameraNumbers{{
    {"Headroom", nullptr, &AiCameraSettings::headroom, nullptr, 0.0, 0.4, AiNumberForm::HeadroomOrOff,
     "Headroom must be 0 to 0.4 (fraction of the frame height), or -1 for the shot's own."},
    {"LeadRoom", nullptr, &AiCameraSettings::leadRoom, nullptr, 0.0, 0.3, AiNumberForm::Real,
     "LeadRoom must be 0 to 0.3."},
    {"MaxZoom", nullptr, &AiCameraSettings::maxZoom, nullptr, 1.0, 4.0, AiNumberForm::ZoomOrAuto,
     "MaxZoom must be 0 (automatic) or 1 to 4."},
    {"DeadZone", nullptr, &AiCameraSettings::deadZone, nullptr, 0.0, 0.3, AiNumberForm::Real,
     "DeadZone must be 0 to 0.3."},
    {"Response", nullptr, &AiCameraSettings::response, nullptr, 0.3, 4.0, AiNumberForm::Real,
     "Response must be 0.3 to 4 seconds."},
    {"AutoResume", nullptr, nullptr, &AiCameraSettings::autoResume, 0.0, 3600.0, AiNumberForm::Whole,
     "AutoResume must be a whole number of seconds from 0 to 3600."},
    {"TargetHead", nullptr, &AiCameraSettings::targetHead, nullptr, 0.02, 0.9, AiNumberForm::Real,
     "TargetHead must be 0.02 to 0.9."},
    {"TargetEyeLine", nullptr, &AiCameraSettings::targetEyeLine, nullptr, 0.0, 0.95, AiNumberForm::Real,
     "TargetEyeLine must be 0 to 0.95."},
    {"TargetCentreX", "TargetCenterX", &AiCameraSettings::targetCentreX, nullptr, 0.05, 0.95,
     AiNumberForm::Real, "TargetCentreX must be 0.05 to 0.95."},
    {"TargetLookRoom", nullptr, &AiCameraSettings::targetLookRoom, nullptr, 0.0, 0.3, AiNumberForm::Real,
     "TargetLookRoom must be 0 to 0.3."},
    {"TargetLookSide", nullptr, nullptr, &AiCameraSettings::targetLookSide, -1.0, 1.0, AiNumberForm::Whole,
     "TargetLookSide must be -1, 0 or 1."},
}};

bool failAiCameraProperty(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

QString aiCameraModeName(int mode) { return aiCameraValueName(aiCameraModeNames(), mode); }
QString aiCameraShotName(int shot) { return aiCameraValueName(aiCameraShotNames(), shot); }
QString aiCameraSubjectName(int subject) { return aiCameraValueName(aiCameraSubjectNames(), subject); }
QString aiCameraOnAirName(int onAir) { return aiCameraValueName(aiCameraOnAirNames(), onAir); }

bool parseAiCameraMode(const QString &text, int *value) { return parseAiCameraName(aiCameraModeNames(), text, value); }
bool parseAiCameraShot(const QString &text, int *value)
{
    return parseAiCameraName(aiCameraShotNames(), text, value, "Close-Up", 0);
}
bool parseAiCameraSubject(const QString &text, int *value)
{
    return parseAiCameraName(aiCameraSubjectNames(), text, value, "Center", 1);
}
bool parseAiCameraOnAir(const QString &text, int *value) { return parseAiCameraName(aiCameraOnAirNames(), text, value); }

bool setAiCameraProperty(AiCameraSettings &settings, const QString &property, const QString &value,
                         QString *error)
{
    for (const AiCameraNumberProperty &row : kAiCameraNumbers) {
        if (property.compare(QLatin1String(row.name), Qt::CaseInsensitive) != 0
            && !(row.alias && property.compare(QLatin1String(row.alias), Qt::CaseInsensitive) == 0))
            continue;
        double number = 0.0;
        const QString message = QString::fromLatin1(row.error);
        if (!parseNumber(value, &number))
            return failAiCameraProperty(error, message);
        switch (row.form) {
        case AiNumberForm::HeadroomOrOff:
            if (number < 0.0)
                number = -1.0;
            else if (number > row.high)
                return failAiCameraProperty(error, message);
            break;
        case AiNumberForm::ZoomOrAuto:
            if (number != 0.0 && (number < row.low || number > row.high))
                return failAiCameraProperty(error, message);
            break;
        case AiNumberForm::Whole:
            if (number != std::trunc(number) || number < row.low || number > row.high)
                return failAiCameraProperty(error, message);
            break;
        case AiNumberForm::Real:
            if (number < row.low || number > row.high)
                return failAiCameraProperty(error, message);
            break;
        }
        if (row.whole)
            settings.*(row.whole) = int(number);
        else
            settings.*(row.real) = number;
        return true;
    }
    return failAiCameraProperty(error, QStringLiteral("Unknown AI camera property: %1").arg(property));
}

} // namespace kelm::vision
