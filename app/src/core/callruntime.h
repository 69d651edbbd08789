// The live status of one video call, as the input's call session last published it.
#pragma once

#include <QString>

namespace kelm::call {

// The states a call goes through; callStateName gives their names.
enum CallState : int {
    CallIdle = 0,
    CallWaiting = 1,
    CallConnecting = 2,
    CallConnected = 3,
    CallDisconnected = 4,
    CallError = 5,
};

// Written only through Engine::setCallRuntime; compared and copied whole.
struct CallRuntime
{
    int state = CallIdle;
    // 0 while idle or waiting; 1 good, 2 warning, 3 poor while connected; 3 in the other states.
    int health = 0;
    QString guestName; // the other party; empty while waiting
    QString statusText;
    QString videoStats; // one line on the received video
    QString audioStats;
    QString route;      // "relay" through a TURN server, else the local candidate type
    int rttMs = -1;     // -1 when unknown
    QString joinCode;   // relay join code, empty when none
    qint64 joinCodeExpiry = 0; // ms since the epoch, 0 without a code

    friend bool operator==(const CallRuntime &, const CallRuntime &) = default;
};

} // namespace kelm::call
