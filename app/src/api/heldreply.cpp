/*
 * The completion and a timer race for one shared callback, and whichever comes first uses it up.
 */
#include "api/heldreply.h"

#include <QPointer>
#include <QTimer>
#include <memory>
#include <utility>

namespace kelm {

void holdCallReply(QObject *context, const FunctionResult &first, std::chrono::milliseconds limit,
                   std::function<void(const FunctionResult &)> reply)
{
    auto once = std::make_shared<std::function<void(const FunctionResult &)>>(std::move(reply));
    const QPointer<QObject> alive(context);
    const auto answer = [once, alive](const FunctionResult &result) {
        if (!*once || !alive)
            return;
        // Emptied before the call, so a second answer arriving while the reply runs finds nothing.
        const auto run = std::exchange(*once, {});
        run(result);
    };
    FunctionResult said = first;
    said.completion.reset();
    QTimer::singleShot(limit, context, [answer, said] { answer(said); });
    // `first` must carry a completion.
    first.completion->whenFinished(answer);
}

} // namespace kelm
