// One entry of a Chat-mode comments input's message list.
#pragma once

#include "core/commentmessage.h"

namespace kelm {

struct ChatEntry
{
    CommentMessage message;
    qint64 receivedAt = 0; // engine clock ms when it was added
    bool hidden = false;   // hidden by the operator

    friend bool operator==(const ChatEntry &, const ChatEntry &) = default;
};

} // namespace kelm

Q_DECLARE_TYPEINFO(kelm::ChatEntry, Q_RELOCATABLE_TYPE);
