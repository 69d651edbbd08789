// The bridge between a YouTube input and its player page: the input's wishes (play, pause, mute,
// volume, loop, seek) go to the page as JSON commands {"cmd": ...}; the page's JSON events
// {"vaskYouTube": 1, "ev": ...} come back as the input's position, completion and error text.
// Seeks are paced to one per 200 ms, the last one winning; a page that never answers is reported
// after 20 s. GUI thread.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUuid>

#include <functional>

class QJsonObject;

namespace kelm {
class Engine;
struct InputItem;
} // namespace kelm

namespace kelm::media {

class YouTubePlayerLink : public QObject
{
public:
    using Send = std::function<void(const QString &command)>;

    // engine may be null (nothing is reported), send empty (nothing is posted).
    YouTubePlayerLink(const InputItem &item, Engine *engine, Send send, QObject *parent);

    // Takes over the player settings and sends what changed (everything on the first sync).
    void applyItem(const InputItem &item);
    // True when the text was an event of the player page, handled here.
    bool handleMessage(const QString &message);
    // 0 or less: the input's start time.
    void seek(qint64 positionMs);
    // Logs the detail and shows the text of the code on the input.
    void reportError(const QString &detail, int code);

    // The operator's text of a player error code; empty for 0.
    static QString errorText(int code);

    bool ready() const { return m_ready; }

private:
    struct PlayerWish
    {
        bool playing = false;
        bool loop = false;
        bool muted = false;
        int volume = 100;
    };

    void takeWishes(const InputItem &item);
    void sync();
    void send(const QJsonObject &command);
    void sendSeek(qint64 ms);
    void onSeekTimer();
    void onAnswerTimeout();
    void showError(int code);

    Engine *m_engine;
    QUuid m_key;
    Send m_send;
    bool m_ready = false;
    bool m_synced = false;
    PlayerWish m_wanted;
    PlayerWish m_applied;
    int m_startSeconds = 0;
    qint64 m_keptSeek = -1;     // asked before the page was ready
    qint64 m_deferredSeek = -1; // waiting for the pacing timer
    QElapsedTimer m_sinceSeek;
    int m_errorCode = 0;
    QTimer m_answerTimer;
    QTimer m_seekTimer;
};

} // namespace kelm::media
