#include "core/titles/titlefunctionsmodule.h"
#include "core/titles/titleregistrars.h"

namespace kelm {

void TitleFunctionsModule::registerFunctions(FunctionRegistry &registry)
{
    registerTitleFieldFunctions(engine(), registry);
    registerTitlePresetFunctions(engine(), registry);
    registerTitleGuestFunctions(engine(), registry);
}

} // namespace kelm
