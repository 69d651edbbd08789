// The answer of every named function, and the three ways to make one.
#pragma once

#include <QMetaType>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace kelm {

class FunctionCompletion;

struct FunctionResult
{
    bool ok = true;
    bool queued = false; // accepted, runs once the transition in progress has ended
    QString message;     // English, never translated
    // Set when the call goes on after it returned (a file read off the GUI thread): ok and
    // message say what it waits for, and the completion brings its final answer.
    std::shared_ptr<FunctionCompletion> completion;
};

// The final answer of a call that goes on after it returned. GUI thread: finished there once,
// and its waiters run there.
class FunctionCompletion
{
public:
    using Waiter = std::function<void(const FunctionResult &)>;

    bool isFinished() const { return m_finished; }
    // Runs the waiters; a second call does nothing.
    void finish(const FunctionResult &result);
    // Runs at once when finished already.
    void whenFinished(Waiter waiter);

private:
    bool m_finished = false;
    FunctionResult m_result;
    std::vector<Waiter> m_waiters;
};

// The result still waits for its completion.
bool isPendingResult(const FunctionResult &result);

FunctionResult functionFailed(const QString &message);
FunctionResult functionSucceeded(const QString &message = QString());
FunctionResult queuedFunctionResult();
QString defaultSuccessMessage();

} // namespace kelm

Q_DECLARE_METATYPE(kelm::FunctionResult)
