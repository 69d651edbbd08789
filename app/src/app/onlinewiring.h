// The services that talk to peers outside the program, made at their place in the start-up
// order: the call relay with its paired-device directory, and the live-chat comment service.
// GUI thread.
#pragma once

#include "call/devicedirectory.h"
#include "call/relayclient.h"

#include <memory>

namespace kelm {
class Engine;
struct Settings;
namespace comments {
class CommentService;
}
} // namespace kelm

namespace kelm::startup {

// Empty while calls do not go through a relay. The directory goes before its client.
struct CallRelay
{
    std::unique_ptr<call::RelayClient> client;
    std::unique_ptr<call::DeviceDirectory> directory;
};

// No account service here, so the directory has no request function and the token stays empty.
CallRelay startCallRelay(const Settings &settings);
// Follows the Comments inputs from its start on, the blank production's too.
std::unique_ptr<comments::CommentService> startCommentService(Engine &engine);

} // namespace kelm::startup
