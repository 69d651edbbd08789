// One entry of a comment input's message list.
#pragma once

#include "core/commentmessage.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace kelm::comments {

struct Comment
{
    CommentMessage message;
    qint64 arrivedMs = 0; // engine clock
    bool hidden = false;  // hidden by the operator

    friend bool operator==(const Comment &, const Comment &) = default;
};

// What the comment service keeps of a comment input's feed; its meaning belongs to the service.
struct FeedState
{
    QList<Comment> received;
    QHash<QString, int> indexById;
    QHash<QString, qint64> seenAt;
    QStringList pending;
    QString cursor;
    qint64 counter = 0;

    friend bool operator==(const FeedState &, const FeedState &) = default;
};

} // namespace kelm::comments
