/*
 * Creates the page object at start only when the services offer both an ApiServer and
 * WebPageServices, and destroys it at stop.
 */
#include "control/livepenwebmodule.h"

#include "api/apiserver.h"
#include "control/livepenweb.h"
#include "core/engine.h"

namespace kelm::control {

LivePenWebModule::LivePenWebModule(Engine &engine) : EngineModule(engine) {}

// Defaulted here because the header only forward-declares LivePenWeb, and unique_ptr needs the
// complete type to delete it.
LivePenWebModule::~LivePenWebModule() = default;

void LivePenWebModule::start()
{
    const Services &services = engine().services();
    ApiServer *server = services.find<ApiServer>();
    const WebPageServices *pages = services.find<WebPageServices>();
    if (!server || !pages)
        return;
    m_web = std::make_unique<LivePenWeb>(*server, *pages);
    if (const auto *backgrounds = services.find<LivePenBackgrounds>())
        m_web->frameProvider = backgrounds->picture;
}

void LivePenWebModule::stop()
{
    m_web.reset();
}

} // namespace kelm::control
