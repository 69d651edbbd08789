#include "core/kinds/inputtypesmodule.h"

#include "core/engine.h"
#include "core/kinds/listitems.h"

namespace kelm {

void InputTypeFunctionsModule::registerFunctions(FunctionRegistry &registry)
{
    registerListFunctions(engine(), registry);
    registerDeviceKindFunctions(engine(), registry);
}

// Moving to another entry fires no trigger event, and a list that stops fires none either.
bool InputTypeFunctionsModule::mediaCompleted(InputItem &input)
{
    if (!listMediaCompleted(input, engine().nowMs()))
        return false;
    engine().markChanged(true);
    return true;
}

} // namespace kelm
