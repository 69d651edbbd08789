// AddInput descriptions of plain calls ("VideoCall|...") and of remote camera and screen
// inputs ("RemoteCamera|..."): how their fields become a new video-call input. GUI thread.
#pragma once

#include <QString>

namespace kelm {
class Engine;
struct InputItem;
struct SwitcherState;
}

namespace kelm::call {

inline constexpr int kMaxPlainCalls = 8;
inline constexpr int kMaxRemoteInputs = 8;

// What a parse learned besides the new input.
struct CallDescription
{
    bool fromApi = false;       // in: the call chain began at the API
    bool bandwidthGiven = false; // out: every plain call is to take the new input's preset
};

// True when the type names a call family (remote types first); then a non-empty error refuses
// the text, else `item` is the new input. Changes nothing in the production.
bool parseCallInput(const Engine &engine, const QString &type, const QString &description, InputItem &item,
                    QString &error, CallDescription &parsed);
bool parseRemoteInput(const SwitcherState &state, const QString &type, const QString &description,
                      InputItem &item, QString &error);

// A Connect-mode address as a caller from the API may give it: host and port of an address
// with no scheme or an http, https, ws or wss one; false for any other scheme or no host.
bool reduceConnectAddress(const QString &text, QString *address);

} // namespace kelm::call
