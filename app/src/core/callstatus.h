// The state of one video call as the call service last reported it for an input.
#pragma once

#include <QString>

namespace kelm::call {

inline constexpr int kCallStateConnected = 3;

// Reported whole by the call service; the members after `quality` are its own.
struct CallStatus
{
    int state = 0; // 3: a guest is connected
    int quality = 0;
    QString guestName;
    QString guestId;
    QString message;
    QString remoteAddress;
    QString codec;
    int slot = -1;
    QString error;
    qint64 changedMs = 0;

    friend bool operator==(const CallStatus &, const CallStatus &) = default;
};

} // namespace kelm::call
