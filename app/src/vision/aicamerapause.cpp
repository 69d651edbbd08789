// The AI camera's hold on an input's picture: its digital view in the input's position, pauses
// by manual control and the resume after the auto-resume time. GUI thread, inside the engine's
// call road and tick.
#include "vision/aicameramodule.h"

#include "core/engine.h"
#include "core/valueparsing.h"
#include "vision/aicamerainputs.h"

#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>

namespace kelm::vision {
namespace {

void announceHold(Engine &engine, const QUuid &key)
{
    Q_EMIT engine.moduleChanged({change::module, change::changed, key});
}

bool isMainMix(const QString &mix)
{
    const QStringView m = QStringView(mix).trimmed();
    return m.isEmpty() || m == u"0";
}

bool isOneOf(QStringView name, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(), [name](const char *candidate) {
        return name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0;
    });
}

// A PTZ function that moves the camera (focus and the stored positions' bookkeeping do not).
bool movesPtzCamera(QStringView name)
{
    return name.startsWith(u"PTZ", Qt::CaseInsensitive)
           && !isOneOf(name, {"PTZCreateVirtualInput", "PTZUpdateVirtualInput", "PTZFocusAuto", "PTZFocusManual"});
}

double clampedOr(double value, double low, double high, double fallback)
{
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

} // namespace

bool isManualPositionFunction(const FunctionCall &call)
{
    const QStringView name = QStringView(call.function).trimmed();
    if (isOneOf(name, {"SetZoom", "SetPanX", "SetPanY", "SetCrop", "SetCropX1", "SetCropY1", "SetCropX2", "SetCropY2"}))
        return true;
    if (!isOneOf(name, {"SetInputPosition", "PasteInputPosition"}))
        return false;
    // Layer 0 is the input's own picture; 1-10 are its layers, which the AI camera leaves alone.
    const QStringView value(call.value);
    const qsizetype comma = value.indexOf(QLatin1Char(','));
    return (comma < 0 ? value : value.left(comma)).trimmed() == u"0";
}

bool AiCameraModule::applyAiCrop(QUuid key, double zoom, double panX, double panY)
{
    Engine &e = engine();
    const InputItem *found = e.findInput(key);
    if (!found || !supportsAiCamera(*found) || found->aiPaused || aiCameraUsesPtz(*found))
        return false;
    zoom = clampedOr(zoom, 0.1, 5.0, 1.0);
    panX = clampedOr(panX, -2.0, 2.0, 0.0);
    panY = clampedOr(panY, -2.0, 2.0, 0.0);
    const InputPosition &now = found->video.position;
    const bool same = now.zoomX == zoom && now.zoomY == zoom && now.panX == panX && now.panY == panY;
    if (found->aiCropApplied && same)
        return true;
    InputItem *input = e.findInputForWrite(key);
    const bool first = !input->aiCropApplied;
    if (first) {
        input->aiSavedPosition = input->video.position;
        input->aiCropApplied = true;
    }
    if (!same) {
        InputPosition &p = input->video.position;
        p.zoomX = p.zoomY = zoom;
        p.panX = panX;
        p.panY = panY;
        // Every frame may move the view: the scenes follow, the widgets are not reloaded.
        e.markChanged(false);
    }
    if (first)
        announceHold(e, key);
    return true;
}

void AiCameraModule::releaseAiCrop(QUuid key, bool restore)
{
    Engine &e = engine();
    const InputItem *found = e.findInput(key);
    if (!found || !found->aiCropApplied)
        return;
    releaseAiCropOf(*e.findInputForWrite(key), restore);
    e.markChanged(true);
    announceHold(e, key);
}

void AiCameraModule::pauseAiCamera(QUuid key, const QString &reason, bool byRecall)
{
    Engine &e = engine();
    InputItem *input = e.findInputForWrite(key);
    if (!input)
        return;
    pauseAiCameraOf(*input, reason, byRecall, e.nowMs());
    e.markChanged(true);
    announceHold(e, key);
}

void AiCameraModule::resumeAiCamera(QUuid key)
{
    Engine &e = engine();
    InputItem *input = e.findInputForWrite(key);
    if (!input)
        return;
    clearAiCameraPause(*input);
    e.markChanged(true);
    announceHold(e, key);
}

void AiCameraModule::tickAiCamera(qint64 nowMs)
{
    // Found on the list as it is (no detach), changed afterwards: most ticks change nothing.
    QVarLengthArray<QUuid, 4> due;
    QVarLengthArray<QUuid, 4> released;
    for (const InputItem &input : engine().state().inputs) {
        if (input.aiPaused && input.aiCamera.autoResume > 0 && input.aiPausedAtMs >= 0
            && nowMs - input.aiPausedAtMs >= qint64(input.aiCamera.autoResume) * 1000)
            due.append(input.key);
        if (input.aiCropApplied && (!supportsAiCamera(input) || aiCameraUsesPtz(input)))
            released.append(input.key);
    }
    for (const QUuid &key : due)
        resumeAiCamera(key);
    for (const QUuid &key : released)
        releaseAiCrop(key, true);
}

void AiCameraModule::tick(TickStage stage, qint64 nowMs, bool &)
{
    if (stage == TickStage::AfterTriggers)
        tickAiCamera(nowMs);
}

namespace {

// The call's input (empty: the preview), found by its number without a search of the list.
const InputItem *callInput(const Engine &engine, const QString &text)
{
    const QList<InputItem> &inputs = engine.state().inputs;
    if (int n = 0; parseInteger(text, &n) && n >= 1)
        return n <= inputs.size() ? &inputs.at(n - 1) : nullptr;
    return engine.findInput(engine.resolveInputOrPreview(text));
}

// The camera input of a stored PTZ position, looked for from the position backwards first: a
// position is made after its camera and added behind it.
const InputItem *cameraOf(const QList<InputItem> &inputs, const InputItem &position)
{
    const QUuid &camera = position.ptzVirtualOf;
    const qsizetype at = &position - inputs.constData();
    for (qsizetype i = at - 1; i >= 0; --i) {
        if (inputs.at(i).key == camera)
            return &inputs.at(i);
    }
    for (qsizetype i = at + 1; i < inputs.size(); ++i) {
        if (inputs.at(i).key == camera)
            return &inputs.at(i);
    }
    return nullptr;
}

} // namespace

void AiCameraModule::aiCameraCallHook(const FunctionCall &call, const QUuid &previewBefore,
                                      const QUuid &programBefore, bool before)
{
    if (!isMainMix(call.mix))
        return;
    Engine &e = engine();
    const QStringView name = QStringView(call.function).trimmed();
    const auto steered = [](const InputItem &input) {
        return !input.aiPaused && supportsAiCamera(input) && aiCameraUsesPtz(input);
    };
    // Pauses the AI camera that steers this PTZ camera input.
    const auto pauseSteered = [this, &e, name, &steered](const QUuid &camera, bool byRecall) {
        const InputItem *input = e.findInput(camera);
        if (input && steered(*input))
            pauseAiCamera(camera, name.toString(), byRecall);
    };
    if (movesPtzCamera(name)) {
        // Before the call, so that the move is the operator's from its start; a misspelt name moves nothing.
        if (!before)
            return;
        const InputItem *input = callInput(e, call.input);
        const InputItem *camera = !input || input->ptzVirtualOf.isNull() ? input : cameraOf(e.state().inputs, *input);
        if (camera && steered(*camera) && e.functions().find(name.toString()))
            pauseAiCamera(camera->key, name.toString(),
                          name.startsWith(u"PTZMoveToVirtualInputPosition", Qt::CaseInsensitive));
        return;
    }
    if (before)
        return;
    if (isManualPositionFunction(call)) {
        const InputItem *input = callInput(e, call.input);
        if (input && !input->aiPaused && supportsAiCamera(*input) && !aiCameraUsesPtz(*input))
            pauseAiCamera(input->key, name.toString(), false);
        return;
    }
    // A stored PTZ position that reaches preview or program, or a transition, moves its camera.
    const SwitcherState &state = e.state();
    QVarLengthArray<QUuid, 3> reached;
    if (state.preview != previewBefore && !state.preview.isNull())
        reached.append(state.preview);
    if (state.output != programBefore && !state.output.isNull())
        reached.append(state.output);
    if (state.transition.running && !state.transition.to.isNull())
        reached.append(state.transition.to);
    if (reached.isEmpty())
        return;
    // One pass from the end finds them and the cameras they refer to, which come before a
    // stored position unless the list was reordered; a camera not met is looked up after it.
    QVarLengthArray<QUuid, 3> cameras;
    QVarLengthArray<QUuid, 3> met;
    QVarLengthArray<QUuid, 3> paused;
    const InputItem *const first = state.inputs.constData();
    const qsizetype n = reached.size();
    const QUuid r0 = reached.at(0), r1 = reached.value(1), r2 = reached.value(2);
    qsizetype unseen = n;
    for (const InputItem *at = first + state.inputs.size(); at-- != first && (unseen > 0 || met.size() < cameras.size());) {
        const InputItem &input = *at;
        const QUuid &key = input.key;
        if (unseen > 0 && (key == r0 || (n > 1 && key == r1) || (n > 2 && key == r2))) {
            --unseen;
            if (!input.ptzVirtualOf.isNull() && !cameras.contains(input.ptzVirtualOf))
                cameras.append(input.ptzVirtualOf);
        } else if (!cameras.isEmpty() && cameras.contains(input.key)) {
            met.append(input.key);
            if (steered(input))
                paused.append(input.key);
        }
    }
    for (const QUuid &camera : cameras) {
        if (!met.contains(camera))
            pauseSteered(camera, true);
    }
    for (const QUuid &camera : paused)
        pauseAiCamera(camera, name.toString(), true);
}

void AiCameraModule::beforeCall(const FunctionCall &call, const QUuid &previewBefore, const QUuid &programBefore)
{
    aiCameraCallHook(call, previewBefore, programBefore, true);
}

void AiCameraModule::afterCall(const FunctionCall &call, const QUuid &previewBefore, const QUuid &programBefore)
{
    aiCameraCallHook(call, previewBefore, programBefore, false);
}

} // namespace kelm::vision
