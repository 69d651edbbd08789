// Follows one YouTube live chat: finds the chat of a linked channel's active broadcast or of
// one video, polls its messages at the API's pace, waits for the next broadcast when one ends
// and backs off on errors and quota exhaustion. GUI thread; one request in flight at a time.
#pragma once

#include "comments/chatsource.h"
#include "comments/youtubeapi.h"

#include <QPointer>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace kelm::comments {

class YouTubeAuth;

class YouTubeChatSource : public ChatSource
{
    Q_OBJECT
public:
    enum Step : int { None = 0, Resolve = 1, Poll = 2 };

    YouTubeChatSource(QNetworkAccessManager *manager, YouTubeAuth *auth, const ChatTarget &target,
                      const ChatSourceTiming &timing, QObject *parent = nullptr);
    ~YouTubeChatSource() override;

    QString platformName() const override { return QStringLiteral("YouTube"); }
    void start() override;
    void stop() override;
    QString liveChatId() const override { return m_chatId; }
    QString tokenChannel() const override { return m_tokenChannel; }
    ChatTarget target() const override { return m_target; }
    // The UI language code whose messages the chat is asked for ("hl").
    void setLanguage(const QString &code) { m_language = code; }

    int status() const { return m_status; }
    QString statusMessage() const { return m_statusMessage; }
    // The step waiting on the timer and its delay; -1 when none waits. With a manual timer
    // (tests) steps only wait until runScheduledStep runs them.
    void setManualTimer(bool manual) { m_manualTimer = manual; }
    Step scheduledStep() const { return m_pending ? m_nextStep : None; }
    int scheduledDelayMs() const { return m_pending ? m_pendingDelayMs : -1; }
    void runScheduledStep();

private:
    using Builder = void (YouTubeChatSource::*)(const QString &token, const QString &key);

    void schedule(Step step, int delayMs);
    void onTimer();
    void withAuth(Builder builder);
    void resolve(const QString &token, const QString &key);
    void poll(const QString &token, const QString &key);
    void request(const QString &path, const QList<QPair<QString, QString>> &items, const QString &token,
                 const QString &key, Step step);
    void onReply(QNetworkReply *reply, Step step);
    void onResolveReply(const QJsonObject &body);
    void onPollReply(const QJsonObject &body);
    void handleError(const YouTubeApiError &error, Step step);
    void setStatus(int status, const QString &message);

    QNetworkAccessManager *m_manager;
    QPointer<YouTubeAuth> m_auth;
    ChatTarget m_target;
    ChatSourceTiming m_timing;
    QTimer *m_timer;
    Step m_nextStep = None;
    bool m_pending = false;
    int m_pendingDelayMs = 0;
    bool m_manualTimer = false;
    QPointer<QNetworkReply> m_reply;
    QString m_chatId;
    QString m_pageToken;
    QString m_channelTitle;
    int m_status = 2; // CommentNotConnected
    QString m_statusMessage;
    QString m_reportedChat;
    int m_errorDelayMs = 0;
    int m_rateBackoffMs = 0;
    bool m_authRetried = false;
    bool m_running = false;
    QString m_tokenChannel;
    QString m_language;
};

// Bounds of what a poll reply may ask for.
inline constexpr int kMaxPollingIntervalMs = 600000;
inline constexpr qint64 kMaxChatReplyBytes = 4 * 1024 * 1024;

} // namespace kelm::comments
