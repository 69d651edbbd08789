// The reply of a function call that goes on after it returned: given once, with the call's
// final answer when its completion comes, or with what the call said at first once the time
// limit has passed. GUI thread; the servers keep serving other calls meanwhile.
#pragma once

#include "core/functionresult.h"

#include <QObject>
#include <chrono>
#include <functional>

namespace kelm {

// `first` is the pending result; `reply` runs at most once, never after `context` is gone.
void holdCallReply(QObject *context, const FunctionResult &first, std::chrono::milliseconds limit,
                   std::function<void(const FunctionResult &)> reply);

} // namespace kelm
