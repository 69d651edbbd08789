#include "core/functionresult.h"

namespace kelm {

QString defaultSuccessMessage()
{
    return QStringLiteral("Function completed successfully.");
}

FunctionResult functionFailed(const QString &message)
{
    return FunctionResult{false, false, message};
}

FunctionResult functionSucceeded(const QString &message)
{
    return FunctionResult{true, false, message.isEmpty() ? defaultSuccessMessage() : message};
}

FunctionResult queuedFunctionResult()
{
    return FunctionResult{true, true, QStringLiteral("Function queued (transition in progress).")};
}

} // namespace kelm
