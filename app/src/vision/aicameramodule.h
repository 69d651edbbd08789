// The AI camera function group (AICameraOn, AICameraOff, AICameraOnOff, AICameraPause,
// AICameraResume, SetAICamera, AICameraMatchLayout, AICameraMatchBox), the pause when an
// operator's call takes manual control of a framed picture or a steered PTZ camera, the resume
// after the input's auto-resume time, the digital view written into an input's position, and the
// input's AI camera settings in the state document; from the start, the vision service (with the
// media cache among the services) and the AI camera manager. GUI thread.
#pragma once

#include "core/enginemodule.h"

#include <memory>

namespace kelm::vision {

class AiCameraManager;
class VisionService;

// An input's AI camera settings, pause or digital view changed (Engine::moduleChanged, the input given).
namespace change {
inline constexpr QLatin1String module("aicamera");
inline constexpr QLatin1String changed("changed");
} // namespace change

class AiCameraModule : public EngineModule
{
public:
    explicit AiCameraModule(Engine &engine);
    ~AiCameraModule() override;

    QString name() const override { return change::module; }
    void registerFunctions(FunctionRegistry &registry) override;
    void appendInputStateXml(const InputItem &input, QString &out) const override;
    void registerInputElements(preset::InputElements &elements) const override;
    void start() override;
    void stop() override;
    void tick(TickStage stage, qint64 nowMs, bool &changed) override;
    void beforeCall(const FunctionCall &call, const QUuid &previewBefore, const QUuid &programBefore) override;
    void afterCall(const FunctionCall &call, const QUuid &previewBefore, const QUuid &programBefore) override;

    // Keys are taken by value: one read from the input list would change when it detaches.
    // Writes the AI camera's digital view (zoom 0.1-5, pans -2..2) into the input's position,
    // first keeping the operator's; false for an input that is gone, not running the AI camera,
    // paused or steering a PTZ camera. Advances the revision only: the scenes follow, the
    // widgets and the unsaved-change test do not.
    bool applyAiCrop(QUuid key, double zoom, double panX, double panY);
    // Ends the digital view; with restore the operator's position comes back.
    void releaseAiCrop(QUuid key, bool restore);
    // The picture stays where the AI camera left it. byRecall: a stored PTZ position was
    // recalled, so the camera is not sent a stop.
    void pauseAiCamera(QUuid key, const QString &reason, bool byRecall);
    void resumeAiCamera(QUuid key);
    // Resumes every pause whose auto-resume time has passed and ends the digital view of inputs
    // that no longer frame digitally. nowMs: engine clock.
    void tickAiCamera(qint64 nowMs);
    // Pauses the AI camera of the picture or PTZ camera a main-mix call takes over: before the
    // call for PTZ moves, after it (only when it succeeded) for the rest.
    void aiCameraCallHook(const FunctionCall &call, const QUuid &previewBefore, const QUuid &programBefore,
                          bool before);

    // Between start and stop; the service only when the media cache was among the services.
    AiCameraManager *manager() const { return m_manager.get(); }
    VisionService *vision() const { return m_vision.get(); }

private:
    std::unique_ptr<VisionService> m_vision;
    std::unique_ptr<AiCameraManager> m_manager;
};

// SetZoom, SetPanX/Y, SetCrop and its edges, or SetInputPosition/PasteInputPosition on the
// input's own picture (layer 0): a call that moves the picture by hand.
bool isManualPositionFunction(const FunctionCall &call);

// The "aiCamera" element of a stored input: its AI camera settings.
void registerAiCameraElements(preset::InputElements &elements);

} // namespace kelm::vision
