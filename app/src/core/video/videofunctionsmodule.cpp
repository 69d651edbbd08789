#include "core/video/videofunctionsmodule.h"
#include "core/video/videoregistrars.h"

namespace kelm {

void VideoFunctionsModule::registerFunctions(FunctionRegistry &registry)
{
    Engine &e = engine();
    registerColourFunctions(e, registry);
    registerPositionFunctions(e, registry);
}

} // namespace kelm
