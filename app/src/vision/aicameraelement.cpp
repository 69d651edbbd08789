// The "aiCamera" element: an input's AI camera settings, left out while all are defaults.
#include "vision/aicameramodule.h"

#include "core/presetvalues.h"
#include "preset/elementtable.h"
#include "vision/aicamerainputs.h"
#include "vision/aicameravalues.h"

#include <array>

namespace kelm::vision {
namespace {

using vision::AiCameraSettings;

// One number of the element: its attribute name in the file, the property name setAiCameraProperty
// takes on reading, the fallback handed to the attribute reader, and a getter for writing.
// Captureless lambdas turn into plain function pointers, so the rows carry no state.
struct AiCameraNumberAttribute
{
    const char *attribute;
    const char *property;
    double fallback;
    double (*value)(const AiCameraSettings &);
};

// In file order; "subject" and "onAir" stand between "response" and "autoResume".
const std::array<AiCameraNumberAttribute, 5> kAiCameraFraming{{
    {"headroom", "Headroom", -1.0, [](const AiCameraSettings &s) { return s.headroom; }},
    {"leadRoom", "LeadRoom", 0.1, [](const AiCameraSettings &s) { return s.leadRoom; }},
    {"maxZoom", "MaxZoom", 0.0, [](const AiCameraSettings &s) { return s.maxZoom; }},
    {"deadZone", "DeadZone", 0.06, [](const AiCameraSettings &s) { return s.deadZone; }},
    {"response", "Response", 1.0, [](const AiCameraSettings &s) { return s.response; }},
}};

// The getters of autoResume and targetLookSide cast to double, so these fields can share a table
// with the fractional ones.
const std::array<AiCameraNumberAttribute, 6> kAiCameraTargets{{
    {"autoResume", "AutoResume", 0.0, [](const AiCameraSettings &s) { return double(s.autoResume); }},
    {"targetHead", "TargetHead", 0.3, [](const AiCameraSettings &s) { return s.targetHead; }},
    {"targetEyeLine", "TargetEyeLine", 0.36, [](const AiCameraSettings &s) { return s.targetEyeLine; }},
    {"targetCentreX", "TargetCentreX", 0.5, [](const AiCameraSettings &s) { return s.targetCentreX; }},
    {"targetLookRoom", "TargetLookRoom", 0.0, [](const AiCameraSettings &s) { return s.targetLookRoom; }},
    {"targetLookSide", "TargetLookSide", 0.0, [](const AiCameraSettings &s) { return double(s.targetLookSide); }},
}};

QString aiCameraNumberText(double value)
{
    // Ten significant digits without trailing zeros: 0.1 becomes "0.1" and 5.0 becomes "5". The
    // same form goes to the file and, on reading, to the property setter.
    return QString::number(value, 'g', 10);
}

// N is deduced from the table, so the five framing rows and the six target rows share this code.
// The order of the rows is the order of the attributes in the file.
template <size_t N>
void writeAiCameraNumbers(QXmlStreamWriter &xml, const AiCameraSettings &settings,
                          const std::array<AiCameraNumberAttribute, N> &rows)
{
    for (const AiCameraNumberAttribute &row : rows)
        xml.writeAttribute(QLatin1String(row.attribute), aiCameraNumberText(row.value(settings)));
}

// Works on a copy and takes it over only when the setter accepts the value, so a refused number
// leaves the settings as they were, whatever the setter did to the copy.
void applyAiCameraNumber(AiCameraSettings &settings, const char *property, double value)
{
    AiCameraSettings changed = settings;
    if (vision::setAiCameraProperty(changed, QLatin1String(property), aiCameraNumberText(value)))
        settings = changed;
}

template <size_t N>
void readAiCameraNumbers(const QXmlStreamAttributes &attributes, AiCameraSettings &settings,
                         const std::array<AiCameraNumberAttribute, N> &rows)
{
    // A fallback goes through the setter just as a value from the file does. The rows are applied
    // one by one, so a refused number does not hold back the others.
    for (const AiCameraNumberAttribute &row : rows)
        applyAiCameraNumber(settings, row.property,
                            preset::readDoubleAttribute(attributes, row.attribute, row.fallback));
}

void writeAiCameraElement(QXmlStreamWriter &xml, const InputItem &input)
{
    const AiCameraSettings &settings = input.aiCamera;
    if (!settings.hasStoredSettings())
        return;
    // Must come before the attributes: QXmlStreamWriter adds them to the element just begun, and
    // an empty element needs no end call.
    xml.writeEmptyElement(QLatin1String("aiCamera"));
    preset::writeBoolAttribute(xml, "enabled", settings.enabled);
    preset::writeStringAttribute(xml, "mode", vision::aiCameraModeName(settings.mode));
    preset::writeStringAttribute(xml, "shot", vision::aiCameraShotName(settings.shot));
    writeAiCameraNumbers(xml, settings, kAiCameraFraming);
    preset::writeStringAttribute(xml, "subject", vision::aiCameraSubjectName(settings.subject));
    preset::writeStringAttribute(xml, "onAir", vision::aiCameraOnAirName(settings.onAir));
    writeAiCameraNumbers(xml, settings, kAiCameraTargets);
}

void readAiCameraElement(preset::ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    // Without an open input there is no record to fill, and the element is dropped.
    if (!input)
        return;
    // Begun afresh, not from the input's present settings, so nothing set earlier mixes with what
    // the file gives.
    AiCameraSettings settings;
    settings.enabled = preset::readBoolAttribute(attributes, "enabled", false);
    vision::parseAiCameraMode(preset::readStringAttribute(attributes, "mode", QString()), &settings.mode);
    vision::parseAiCameraShot(preset::readStringAttribute(attributes, "shot", QString()), &settings.shot);
    vision::parseAiCameraSubject(preset::readStringAttribute(attributes, "subject", QString()), &settings.subject);
    vision::parseAiCameraOnAir(preset::readStringAttribute(attributes, "onAir", QString()), &settings.onAir);
    readAiCameraNumbers(attributes, settings, kAiCameraFraming);
    readAiCameraNumbers(attributes, settings, kAiCameraTargets);
    // An opened production starts with its AI camera running and nothing held aside.
    input->aiCamera = settings;
    clearAiCameraPause(*input);
    // Cleared directly: releaseAiCropOf with restore would overwrite the input's position with the
    // saved one.
    input->aiCropApplied = false;
    input->aiSavedPosition = InputPosition();
}

} // namespace

void registerAiCameraElements(preset::InputElements &elements)
{
    elements.addReader(preset::place::kInputElements + 1,
                       {"aiCamera", preset::ReadScope::OpenInput, readAiCameraElement});
    elements.addInputWriter(preset::place::kInputElements + 2, writeAiCameraElement);
}

} // namespace kelm::vision
