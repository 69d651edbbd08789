/*
 * Builds the standard answers and delivers late ones: a completion stores the final result and
 * hands it to its waiters, whether they were added before or after it finished.
 */
#include "core/functionresult.h"

#include <utility>

namespace kelm {

QString defaultSuccessMessage()
{
    return QStringLiteral("Function completed successfully.");
}

FunctionResult functionFailed(const QString &message)
{
    return FunctionResult{false, false, message, {}};
}

FunctionResult functionSucceeded(const QString &message)
{
    return FunctionResult{true, false, message.isEmpty() ? defaultSuccessMessage() : message, {}};
}

FunctionResult queuedFunctionResult()
{
    // Carries no completion, so isPendingResult is false for a queued call.
    return FunctionResult{true, true, QStringLiteral("Function queued (transition in progress)."), {}};
}

void FunctionCompletion::finish(const FunctionResult &result)
{
    if (m_finished)
        return;
    // Set before the waiters run, so a waiter that calls finish again does nothing and one that
    // adds another waiter gets it run at once.
    m_finished = true;
    m_result = result;
    m_result.completion.reset(); // no cycle through the stored answer
    const std::vector<Waiter> waiters = std::exchange(m_waiters, {});
    for (const Waiter &waiter : waiters)
        waiter(m_result);
}

void FunctionCompletion::whenFinished(Waiter waiter)
{
    if (m_finished)
        waiter(m_result);
    else
        m_waiters.push_back(std::move(waiter));
}

bool isPendingResult(const FunctionResult &result)
{
    return result.completion && !result.completion->isFinished();
}

} // namespace kelm
