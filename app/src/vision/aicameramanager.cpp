#include "vision/aicameramanager.h"

#include "core/engine.h"
#include "vision/aicamerainputs.h"
#include "vision/aicameramodule.h"
#include "vision/visionservice.h"

#include <QSet>
#include <algorithm>

namespace kelm::vision {
namespace {

AiCameraManager *g_manager = nullptr; // GUI thread

AiCameraStatus statusOf(const InputItem &input)
{
    AiCameraStatus status;
    if (!supportsAiCamera(input))
        return status;
    if (input.aiPaused) {
        status.state = AiCameraStatus::Paused;
        status.reason = input.aiPauseReason;
        return status;
    }
    const VisionService *service = VisionService::instance();
    const int vision = service ? service->state() : VisionService::Unavailable;
    status.state = vision == VisionService::Unavailable ? AiCameraStatus::VisionUnavailable
                   : vision == VisionService::Ready     ? AiCameraStatus::Searching
                                                        : AiCameraStatus::Starting;
    if (vision == VisionService::Ready)
        status.persons = int(service->latestResult(input.key).subjects.size());
    return status;
}

} // namespace

AiCameraManager::AiCameraManager(Engine &engine, QObject *parent) : QObject(parent), m_engine(engine)
{
    g_manager = this;
    connect(&engine, &Engine::stateChanged, this, &AiCameraManager::update);
    connect(&engine, &Engine::inputsChanged, this, &AiCameraManager::update);
    if (VisionService *service = VisionService::instance()) {
        connect(service, &VisionService::stateChanged, this, &AiCameraManager::update);
        // Emitted on the vision worker: queued to this thread.
        connect(service, &VisionService::resultReady, this, &AiCameraManager::update);
    }
    connect(&engine, &Engine::moduleChanged, this, [this](const ModuleChange &change) {
        if (change.is(vision::change::module, vision::change::changed))
            update();
    });
    update();
}

AiCameraManager::~AiCameraManager()
{
    if (g_manager == this)
        g_manager = nullptr;
}

AiCameraManager *AiCameraManager::instance()
{
    return g_manager;
}

AiCameraStatus AiCameraManager::statusFor(const QUuid &key) const
{
    return m_status.value(key);
}

void AiCameraManager::setVisionFps(double fps)
{
    m_visionFps = std::clamp(fps, 2.0, 30.0);
}

void AiCameraManager::update()
{
    QList<QUuid> changed;
    QSet<QUuid> present;
    for (const InputItem &input : m_engine.state().inputs) {
        present.insert(input.key);
        const AiCameraStatus status = statusOf(input);
        auto found = m_status.find(input.key);
        if (found == m_status.end()) {
            if (status == AiCameraStatus())
                continue;
            m_status.insert(input.key, status);
            changed << input.key;
        } else if (!(found.value() == status)) {
            found.value() = status;
            changed << input.key;
        }
    }
    for (auto it = m_status.begin(); it != m_status.end();) {
        if (present.contains(it.key())) {
            ++it;
        } else {
            changed << it.key();
            it = m_status.erase(it);
        }
    }
    for (const QUuid &key : changed)
        Q_EMIT statusChanged(key);
}

} // namespace kelm::vision
