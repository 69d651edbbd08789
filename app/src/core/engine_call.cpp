// The live status of call inputs, published by their call sessions. GUI thread.
#include "core/engine.h"

namespace kelm {

void Engine::setCallRuntime(const QUuid &input, const call::CallRuntime &runtime)
{
    InputItem *item = findInputForWrite(input);
    if (!item || item->type != InputKind::VideoCall || item->call.runtime == runtime)
        return;
    const int oldState = item->call.runtime.state;
    item->call.runtime = runtime;
    const bool wasConnected = oldState == call::CallConnected;
    const bool connected = runtime.state == call::CallConnected;
    const QString title = call::callTitle(item->call, runtime);
    // A title the operator typed stays; only an automatic one follows the guest.
    const bool retitled = call::followAutoTitle(item->title, item->call.autoTitle, title);
    if (wasConnected != connected)
        Q_EMIT callConnectionChanged(input, connected);
    if (retitled)
        markInputsChanged();
    else
        markChanged(true);
}

} // namespace kelm
