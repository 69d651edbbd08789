// What a Comments input reads (a linked channel or one video), the interface of a chat source
// that follows one live chat, and the delays every source keeps to. GUI thread.
#pragma once

#include "core/commentmessage.h"

#include <QList>
#include <QObject>
#include <QString>

namespace kelm::comments {

struct ChatTarget
{
    QString channelId; // at most one of the two is non-empty
    QString videoId;
};

// "c:" and the channel id, "v:" and the video id, or empty for a target with neither.
QString chatTargetKey(const ChatTarget &target);

// Milliseconds.
struct ChatSourceTiming
{
    int minPollMs = 3000;      // shortest delay between polls, base of the rate-limit delay
    int waitMs = 60000;        // before looking again for a live chat
    int retryMs = 10000;       // first delay after a failed request
    int quotaWaitMs = 900000;  // after the daily quota ran out
};

class ChatSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QString platformName() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual QString liveChatId() const = 0;
    // The channel whose access token the latest request used; empty with the API key.
    virtual QString tokenChannel() const { return {}; }
    virtual ChatTarget target() const = 0;

signals:
    // status is a kelm::CommentStatus.
    void statusChanged(int status, const QString &message, const QString &liveChatId, const QString &channelTitle);
    void messagesArrived(const QList<kelm::CommentMessage> &messages);
};

} // namespace kelm::comments
