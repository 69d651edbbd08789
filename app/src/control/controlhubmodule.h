// The control devices as a subsystem of the engine: from the start, the control hub (MIDI
// controllers, game controllers, PTZ cameras and tally lamps), which is the engine's
// ControlDevices and follows the settings. GUI thread.
#pragma once

#include "core/enginemodule.h"

#include <QMetaObject>
#include <memory>

namespace kelm::control {

class ControlHub;

class ControlHubModule final : public EngineModule
{
public:
    explicit ControlHubModule(Engine &engine);
    ~ControlHubModule() override;

    QString name() const override { return QStringLiteral("controlhub"); }
    // The hub starts with the start-up Settings among the services, else the engine's.
    void start() override;
    void stop() override;

private:
    std::unique_ptr<ControlHub> m_hub;
    QMetaObject::Connection m_settingsChanged;
};

} // namespace kelm::control
