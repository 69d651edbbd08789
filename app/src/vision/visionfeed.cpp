/*
 * Compares the inputs that should be analysed with those registered last time and passes only the
 * differences to the service. Engine signals start the comparison; frame ticks only ask the
 * service to collect pictures.
 */
#include "vision/visionfeed.h"

#include "core/engine.h"
#include "vision/aicamerainputs.h"
#include "vision/aicameramanager.h"
#include "vision/aicameramodule.h"
#include "vision/visionservice.h"

namespace kelm::vision {

VisionFeed::VisionFeed(Engine &engine, VisionService &service, QObject *parent)
    : QObject(parent), m_engine(engine), m_service(service)
{
    connect(&engine, &Engine::stateChanged, this, &VisionFeed::updateInputs);
    connect(&engine, &Engine::inputsChanged, this, &VisionFeed::updateInputs);
    connect(&engine, &Engine::moduleChanged, this, [this](const ModuleChange &what) {
        if (what.is(change::module, change::changed))
            updateInputs();
    });
}

void VisionFeed::updateInputs()
{
    const AiCameraManager *manager = AiCameraManager::instance();
    const double rate = manager ? manager->visionFps() : 10.0;
    QSet<QUuid> wanted;
    for (const InputItem &input : m_engine.state().inputs) {
        if (supportsAiCamera(input) && !input.aiPaused)
            wanted.insert(input.key);
    }
    // A rate of 0 makes setInputRate() remove the input and its results.
    for (const QUuid &key : std::as_const(m_registered)) {
        if (!wanted.contains(key))
            m_service.setInputRate(key, 0.0);
    }
    for (const QUuid &key : std::as_const(wanted)) {
        // Known inputs are sent again only when the common rate has changed.
        if (!m_registered.contains(key) || rate != m_rate)
            m_service.setInputRate(key, rate);
    }
    // Stored last, because both loops compare with the previous set and rate.
    m_registered = wanted;
    m_rate = rate;
}

void VisionFeed::onFrame()
{
    if (!m_registered.isEmpty())
        m_service.submitFrames();
}

} // namespace kelm::vision
