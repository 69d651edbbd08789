#include "vision/aicameramodule.h"

#include "core/engine.h"
#include "core/functionregistry.h"
#include "core/presetvalues.h"
#include "vision/aicameravalues.h"
#include "vision/aicamerainputs.h"
#include "vision/aicameramanager.h"
#include "vision/boxcameratarget.h"
#include "core/valueparsing.h"

#include <QSettings>
#include <array>

namespace kelm::vision {
namespace {

using AiCameraEdit = std::function<QString(InputItem &)>;

void clearPause(InputItem &input)
{
    input.aiCamera.paused = false;
    input.aiCamera.pauseReason.clear();
    input.aiPausedAt = -1;
    input.aiPauseHold = false;
}

// The call's input (empty: the preview input), which must carry the AI camera; a non-empty text
// from `edit` fails the call with the input unchanged.
FunctionResult withAiCameraInput(Engine &engine, const FunctionCall &call, const AiCameraEdit &edit)
{
    QString error;
    const QUuid key = engine.resolveInputOrPreview(call.input, &error);
    InputItem *input = key.isNull() ? nullptr : engine.findInputForWrite(key);
    if (!input)
        return functionFailed(error.isEmpty() ? QStringLiteral("Input not found.") : error);
    if (!canCarryAiCamera(*input))
        return functionFailed(QStringLiteral("Input %1 has no picture the AI camera can frame.")
                                  .arg(engine.inputNumber(key)));
    InputItem changed = *input;
    error = edit(changed);
    if (!error.isEmpty())
        return functionFailed(error);
    *input = changed;
    engine.markChanged(true);
    Q_EMIT engine.moduleChanged({change::module, change::changed, key});
    return functionSucceeded();
}

struct NamedProperty
{
    const char *name;
    int AiCameraSettings::*field;
    bool (*parse)(const QString &, int *);
    const char *error;
};

const std::array<NamedProperty, 4> kNamedProperties{{
    {"Mode", &AiCameraSettings::mode, &parseAiCameraMode, "Mode must be Auto, Digital or PTZ."},
    {"Shot", &AiCameraSettings::shot, &parseAiCameraShot, "Shot must be CloseUp, Bust, Medium, Full or Custom."},
    {"Subject", &AiCameraSettings::subject, &parseAiCameraSubject, "Subject must be Largest, Centre or Group."},
    {"OnAir", &AiCameraSettings::onAir, &parseAiCameraOnAir, "OnAir must be Hold or Slow."},
}};

QString setProperty(AiCameraSettings &settings, const QString &text)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return QStringLiteral("Value must be \"<Property>,<value>\".");
    const QString property = text.left(comma).trimmed();
    const QString value = text.mid(comma + 1);
    for (const NamedProperty &row : kNamedProperties) {
        if (property.compare(QLatin1String(row.name), Qt::CaseInsensitive) != 0)
            continue;
        int parsed = 0;
        if (!row.parse(value, &parsed))
            return QString::fromLatin1(row.error);
        settings.*(row.field) = parsed;
        return QString();
    }
    QString error;
    return setAiCameraProperty(settings, property, value, &error) ? QString() : error;
}

QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

// "<layer 1-10>,<eye y>,<head>,<face x>[,<look room>]" in output pixels: the input shown in that
// layer slot of the call's input is framed for the slot's place.
FunctionResult matchBox(Engine &engine, const FunctionCall &call)
{
    const FunctionResult refused = functionFailed(QStringLiteral(
        "Value must be \"<layer 1-10>,<eye y px>,<head height px>,<face x px>[,<look room px>]\" (output pixels)."));
    const QStringList parts = call.value.split(QLatin1Char(','));
    int layer = 0;
    if ((parts.size() != 4 && parts.size() != 5) || !parseInteger(parts.at(0), &layer) || layer < 1 || layer > 10)
        return refused;
    std::array<double, 4> numbers{0, 0, 0, 0};
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (!parseNumber(parts.at(i), &numbers[size_t(i - 1)]))
            return refused;
    }
    QString error;
    const QUuid key = engine.resolveInputOrPreview(call.input, &error);
    const InputItem *layout = key.isNull() ? nullptr : engine.findInput(key);
    if (!layout)
        return functionFailed(error);
    const VideoLayer &slot = layout->video.layers[size_t(layer - 1)];
    const InputItem *shown = slot.visible ? engine.findInput(slot.input) : nullptr;
    if (!shown || !supportsAiCamera(*shown))
        return functionFailed(QStringLiteral("Layer %1 of input %2 shows no input with the AI camera on.")
                                  .arg(layer)
                                  .arg(engine.inputNumber(key)));
    const QSize output = engine.settings().displayOutputSize;
    const BoxCameraTarget t = boxCameraTarget(slot.position, output.isEmpty() ? QSizeF(1920, 1080) : QSizeF(output),
                                              numbers[0], numbers[1], numbers[2], numbers[3]);
    const AiCameraSettings &now = shown->aiCamera;
    if (now.shot == 4 && now.targetHead == t.head && now.targetEyeLine == t.eyeLine && now.targetCentreX == t.centreX
        && now.targetLookRoom == t.lookRoom && now.targetLookSide == t.lookSide)
        return functionSucceeded();
    const QUuid source = slot.input;
    const FunctionResult result = engine.editInput(source, [&t](InputItem &input) {
        AiCameraSettings &s = input.aiCamera;
        s.shot = 4;
        s.targetHead = t.head;
        s.targetEyeLine = t.eyeLine;
        s.targetCentreX = t.centreX;
        s.targetLookRoom = t.lookRoom;
        s.targetLookSide = t.lookSide;
        return functionSucceeded();
    }, Engine::InputChange::State);
    if (result.ok)
        Q_EMIT engine.moduleChanged({change::module, change::changed, source});
    return result;
}

} // namespace

void AiCameraModule::registerFunctions(FunctionRegistry &registry)
{
    Engine &engine = this->engine();
    registry.add(QStringLiteral("SetAICamera"), [&engine](const FunctionCall &call) {
        return withAiCameraInput(engine, call, [&call](InputItem &input) { return setProperty(input.aiCamera, call.value); });
    });
    for (const bool on : {true, false}) {
        registry.add(on ? QStringLiteral("AICameraOn") : QStringLiteral("AICameraOff"), [&engine, on](const FunctionCall &call) {
            return withAiCameraInput(engine, call, [on](InputItem &input) {
                input.aiCamera.enabled = on;
                if (!supportsAiCamera(input))
                    clearPause(input);
                return QString();
            });
        });
    }
    registry.add(QStringLiteral("AICameraMatchBox"), [&engine](const FunctionCall &call) { return matchBox(engine, call); });
    registry.add(QStringLiteral("AICameraResume"), [&engine](const FunctionCall &call) {
        return withAiCameraInput(engine, call, [](InputItem &input) {
            clearPause(input);
            return QString();
        });
    });
}

// Only names and numbers: no free text of the operator's reaches the document from here.
void AiCameraModule::appendInputStateXml(const InputItem &input, QString &out) const
{
    const AiCameraSettings &s = input.aiCamera;
    if (!s.hasStoredSettings() && !s.paused)
        return;
    out += QStringLiteral("<aiCamera enabled=\"%1\" running=\"%2\" paused=\"%3\" mode=\"%4\" shot=\"%5\" subject=\"%6\" "
                          "onAir=\"%7\"")
               .arg(trueFalseText(s.enabled), trueFalseText(supportsAiCamera(input)), trueFalseText(s.paused),
                    aiCameraModeName(s.mode), aiCameraShotName(s.shot), aiCameraSubjectName(s.subject),
                    aiCameraOnAirName(s.onAir));
    const std::pair<const char *, double> numbers[] = {
        {"headroom", s.headroom},           {"leadRoom", s.leadRoom},          {"maxZoom", s.maxZoom},
        {"deadZone", s.deadZone},           {"response", s.response},          {"autoResume", double(s.autoResume)},
        {"targetHead", s.targetHead},       {"targetEyeLine", s.targetEyeLine}, {"targetCentreX", s.targetCentreX},
        {"targetLookRoom", s.targetLookRoom}};
    for (const auto &[name, value] : numbers)
        out += QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), numberText(value));
    out += QStringLiteral(" />");
}

AiCameraModule::AiCameraModule(Engine &engine) : EngineModule(engine) {}

AiCameraModule::~AiCameraModule() = default;

void AiCameraModule::start()
{
    m_manager = std::make_unique<AiCameraManager>(engine());
    m_manager->setVisionFps(QSettings().value(QStringLiteral("ai/visionFps"), 10.0).toDouble());
}

void AiCameraModule::stop()
{
    m_manager.reset();
}

void AiCameraModule::registerInputElements(preset::InputElements &elements) const
{
    registerAiCameraElements(elements);
}

} // namespace kelm::vision
