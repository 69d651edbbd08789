/*
 * Passes a widget's call on to Engine::executeFunction, leaving three strings empty and marking it
 * OriginUser.
 */
#include "ui/callenginefunction.h"

#include "core/engine.h"

namespace kelm::ui {

FunctionResult callEngineFunction(Engine &engine, const QString &function, const QString &input, const QString &value)
{
    return engine.executeFunction(function, input, value, QString(), QString(), QString(), OriginUser);
}

} // namespace kelm::ui
