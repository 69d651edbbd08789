#include "vision/aicameramodule.h"

#include "core/engine.h"
#include "core/functionregistry.h"
#include "core/presetvalues.h"
#include "core/valueparsing.h"
#include "render/mediacache.h"
#include "vision/aicamerainputs.h"
#include "vision/aicameramanager.h"
#include "vision/aicameravalues.h"
#include "vision/visionservice.h"

#include <QSettings>
#include <array>
#include <cmath>

namespace kelm::vision {
namespace {

constexpr int kLayerSlots = 10;

// Returns a failure text, or empty when the input was edited.
using AiCameraEdit = std::function<QString(InputItem &)>;

void announce(Engine &engine, const QUuid &key)
{
    Q_EMIT engine.moduleChanged({change::module, change::changed, key});
}

QString cameraOffText(const Engine &engine, const QUuid &key)
{
    return QStringLiteral("The AI camera of input %1 is off.").arg(engine.inputNumber(key));
}

// The call's input (empty: the preview input), which must have a picture the AI camera can
// frame; an edit that fails leaves the input as it was.
FunctionResult withFramableInput(Engine &engine, const FunctionCall &call, const AiCameraEdit &edit)
{
    QString error;
    const QUuid key = engine.resolveInputOrPreview(call.input, &error);
    InputItem *input = key.isNull() ? nullptr : engine.findInputForWrite(key);
    if (!input)
        return functionFailed(error.isEmpty() ? QStringLiteral("Input not found.") : error);
    if (!hasFramablePicture(*input))
        return functionFailed(QStringLiteral("Input %1 has no picture the AI camera can frame.")
                                  .arg(engine.inputNumber(key)));
    error = edit(*input);
    if (!error.isEmpty())
        return functionFailed(error);
    engine.markChanged(true);
    announce(engine, key);
    return functionSucceeded();
}

QString setEnabled(InputItem &input, bool on)
{
    input.aiCamera.enabled = on;
    if (!supportsAiCamera(input)) {
        releaseAiCropOf(input, true);
        clearAiCameraPause(input);
    }
    return QString();
}

QString propertyValueText()
{
    return QStringLiteral("Value must be \"<Property>,<value>\" (%1).")
        .arg(aiCameraPropertyNames().join(QLatin1String(", ")));
}

// "<Property>,<value>"; a change between PTZ and digital framing gives the operator's position back.
FunctionResult setAiCameraFunction(Engine &engine, const FunctionCall &call)
{
    const qsizetype comma = call.value.indexOf(QLatin1Char(','));
    if (comma < 0)
        return functionFailed(propertyValueText());
    const QString property = call.value.left(comma).trimmed();
    const QString value = call.value.mid(comma + 1).trimmed();
    return withFramableInput(engine, call, [&](InputItem &input) {
        const bool usedPtz = aiCameraUsesPtz(input);
        QString error;
        if (!setAiCameraProperty(input.aiCamera, property, value, &error))
            return error;
        if (aiCameraUsesPtz(input) != usedPtz)
            releaseAiCropOf(input, true);
        return QString();
    });
}

// Each trimmed comma-separated part as a number; false when one is not.
bool readNumbers(const QString &value, QList<double> *numbers)
{
    const QStringList parts = value.split(QLatin1Char(','));
    numbers->clear();
    for (const QString &part : parts) {
        double n = 0.0;
        if (!parseNumber(part, &n))
            return false;
        numbers->append(n);
    }
    return true;
}

// The call's input (empty: the preview) whose layers show the boxes; null with the resolution text.
const InputItem *layoutInput(const Engine &engine, const FunctionCall &call, QUuid *key, QString *error)
{
    *key = engine.resolveInputOrPreview(call.input, error);
    return engine.findInput(*key);
}

// "<head>,<eye line>[,<centre x>[,<look room>]]" in fractions of each box: every AI camera input
// in an enabled layer of the call's input is framed for its box.
FunctionResult matchLayoutFunction(Engine &engine, const FunctionCall &call)
{
    QUuid key;
    QString error;
    const InputItem *layout = layoutInput(engine, call, &key, &error);
    if (!layout)
        return functionFailed(error);
    QList<double> given;
    const bool read = readNumbers(call.value, &given) && given.size() >= 2 && given.size() <= 4;
    std::array<double, 4> n{0.0, 0.0, 0.5, 0.0}; // head, eye line, centre x, look room
    for (qsizetype i = 0; read && i < given.size(); ++i)
        n[size_t(i)] = given.at(i);
    if (!read || n[0] < 0.02 || n[0] > 0.9 || n[1] < 0.0 || n[1] > 0.95 || n[2] < 0.0 || n[2] > 1.0 || n[3] < 0.0
        || n[3] > 0.3)
        return functionFailed(QStringLiteral(
            "Value must be \"<head 0.02-0.9>,<eye line 0-0.95>[,<centre x 0-1>[,<look room 0-0.3>]]\" "
            "(fractions of each box)."));
    // Worked out before any write: a write may detach the list under `layout`.
    QList<std::pair<QUuid, AiCameraTarget>> targets;
    for (const VideoLayer &layer : layout->video.layers) {
        const InputItem *shown = layer.visible ? engine.findInput(layer.input) : nullptr;
        if (shown && supportsAiCamera(*shown))
            targets.append({layer.input, targetFromLayerFractions(layer.position, n[0], n[1], n[2], n[3])});
    }
    QList<QUuid> changed;
    for (const auto &[shownKey, target] : std::as_const(targets)) {
        if (InputItem *shown = engine.findInputForWrite(shownKey)) {
            applyAiCameraTarget(shown->aiCamera, target);
            if (!changed.contains(shownKey))
                changed.append(shownKey);
        }
    }
    if (changed.isEmpty())
        return functionFailed(
            QStringLiteral("No layer of input %1 shows an input with the AI camera on.").arg(engine.inputNumber(key)));
    engine.markChanged(true);
    for (const QUuid &shownKey : std::as_const(changed))
        announce(engine, shownKey);
    return functionSucceeded(QStringLiteral("Size target set for %1 AI camera input(s).").arg(changed.size()));
}

// "<layer 1-10>,<eye y>,<head>,<face x>[,<look room>]" in output pixels: the input shown in that
// layer slot of the call's input (shown or not) is framed for the slot's place.
FunctionResult matchBoxFunction(Engine &engine, const FunctionCall &call)
{
    QUuid key;
    QString error;
    const InputItem *layout = layoutInput(engine, call, &key, &error);
    if (!layout)
        return functionFailed(error);
    QList<double> n;
    const bool read = readNumbers(call.value, &n) && (n.size() == 4 || n.size() == 5);
    if (!read || n[0] != std::trunc(n[0]) || n[0] < 1 || n[0] > kLayerSlots || n[2] <= 0.0
        || (n.size() == 5 && n[4] < 0.0))
        return functionFailed(QStringLiteral(
            "Value must be \"<layer 1-10>,<eye y px>,<head height px>,<face x px>[,<look room px>]\" (output pixels)."));
    const int layer = int(n[0]);
    const VideoLayer &slot = layout->video.layers[size_t(layer - 1)];
    const QUuid source = slot.input;
    const InputItem *shown = engine.findInput(source);
    if (!shown || !supportsAiCamera(*shown))
        return functionFailed(QStringLiteral("Layer %1 of input %2 shows no input with the AI camera on.")
                                  .arg(layer)
                                  .arg(engine.inputNumber(key)));
    const QSize output = engine.settings().displayOutputSize;
    const AiCameraTarget target = targetFromCanvasPixels(slot.position, output.isEmpty() ? QSizeF(1920, 1080)
                                                                                          : QSizeF(output),
                                                         n[1], n[2], n[3], n.size() == 5 ? n[4] : 0.0);
    AiCameraSettings wanted = shown->aiCamera;
    applyAiCameraTarget(wanted, target);
    // The layouts ask again on every change of theirs: an unchanged target is no change.
    if (wanted == shown->aiCamera)
        return functionSucceeded();
    engine.findInputForWrite(source)->aiCamera = wanted;
    engine.markChanged(true);
    announce(engine, source);
    return functionSucceeded();
}

QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

void AiCameraModule::registerFunctions(FunctionRegistry &registry)
{
    Engine &engine = this->engine();
    const auto edit = [&engine](const AiCameraEdit &change) {
        return [&engine, change](const FunctionCall &call) { return withFramableInput(engine, call, change); };
    };
    registry.add(QStringLiteral("AICameraOn"), edit([](InputItem &input) { return setEnabled(input, true); }));
    registry.add(QStringLiteral("AICameraOff"), edit([](InputItem &input) { return setEnabled(input, false); }));
    registry.add(QStringLiteral("AICameraOnOff"),
                 edit([](InputItem &input) { return setEnabled(input, !input.aiCamera.enabled); }));
    registry.add(QStringLiteral("AICameraPause"), [&engine](const FunctionCall &call) {
        return withFramableInput(engine, call, [&engine](InputItem &input) {
            if (!supportsAiCamera(input))
                return cameraOffText(engine, input.key);
            if (!input.aiPaused)
                pauseAiCameraOf(input, QStringLiteral("AICameraPause"), false, engine.nowMs());
            return QString();
        });
    });
    registry.add(QStringLiteral("AICameraResume"), [&engine](const FunctionCall &call) {
        return withFramableInput(engine, call, [&engine](InputItem &input) {
            if (!supportsAiCamera(input))
                return cameraOffText(engine, input.key);
            clearAiCameraPause(input);
            return QString();
        });
    });
    registry.add(QStringLiteral("SetAICamera"),
                 [&engine](const FunctionCall &call) { return setAiCameraFunction(engine, call); });
    registry.add(QStringLiteral("AICameraMatchLayout"),
                 [&engine](const FunctionCall &call) { return matchLayoutFunction(engine, call); });
    registry.add(QStringLiteral("AICameraMatchBox"),
                 [&engine](const FunctionCall &call) { return matchBoxFunction(engine, call); });
}

// Only names and numbers: no free text of the operator's reaches the document from here.
void AiCameraModule::appendInputStateXml(const InputItem &input, QString &out) const
{
    const AiCameraSettings &s = input.aiCamera;
    if (!s.hasStoredSettings() && !input.aiPaused)
        return;
    out += QStringLiteral("<aiCamera enabled=\"%1\" running=\"%2\" paused=\"%3\" mode=\"%4\" shot=\"%5\" subject=\"%6\" "
                          "onAir=\"%7\"")
               .arg(trueFalseText(s.enabled), trueFalseText(supportsAiCamera(input)), trueFalseText(input.aiPaused),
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
    // The vision service, before the manager that follows it: its GPU preference from
    // "ai/preferGpu", its pictures and their serials from the media cache. The program connects
    // the manager to the frames, the status bar, the PTZ cameras and the HTTP API.
    auto *cache = engine().services().find<MediaCache>();
    if (cache) {
        m_vision = std::make_unique<VisionService>();
        m_vision->setPreferGpu(QSettings().value(QStringLiteral("ai/preferGpu"), true).toBool());
        // A shared copy of the cache's picture: the worker reduces and converts it, never this thread.
        m_vision->setFrameSource([cache](const QUuid &key) { return QImage(cache->image(key)); },
                                 [cache](const QUuid &key) { return qint64(cache->serial(key)); });
    }
    m_manager = std::make_unique<AiCameraManager>(engine(), m_vision.get());
}

void AiCameraModule::stop()
{
    m_manager.reset();
    m_vision.reset();
}

void AiCameraModule::registerInputElements(preset::InputElements &elements) const
{
    registerAiCameraElements(elements);
}

} // namespace kelm::vision
