// The bridge between a YouTube input and its player page: the input's wishes (play, pause, mute,
// volume, loop, seek, next or previous playlist video, another list entry) go to the page as JSON
// commands {"cmd": ...}; the page's JSON events {"vaskYouTube": 1, "ev": ...} come back as the
// input's player status, position, completion and error text, and a play state the viewer chose
// in the player is taken over. Seeks are paced to one per 200 ms, the last one winning; a page that
// never answers is reported after 20 s. Everything the page says is outside input: numbers are
// checked and bounded before use. GUI thread.
#pragma once

#include "core/youtubesettings.h"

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
    ~YouTubePlayerLink() override;

    // Takes over the input's wishes and sends what changed (everything on the first sync).
    void update(const InputItem &item);
    // True when the text was an event of the player page, handled here.
    bool handleMessage(const QString &text);
    // 0 or less: the input's start time.
    void seek(qint64 ms);
    // Logs the detail and shows the text of the code on the input.
    void reportPageError(const QString &detail, int code);

    // The operator's text of a player error code; empty for 0.
    static QString errorText(int code);

    bool ready() const { return m_ready; }
    const YouTubePlayerStatus &status() const { return m_status; }

    // Bounds of the page's numbers: a video's times, and a live stream's (30 days).
    static constexpr double kMaxVideoSeconds = 360000.0;
    static constexpr double kMaxLiveSeconds = 30.0 * 24 * 3600;

private:
    struct PlayerState
    {
        bool playing = false;
        bool loop = false;
        bool muted = false;
        int volume = 100;
        int next = 0;
        int previous = 0;
        int entrySerial = 0;
    };

    void takeWishes(const InputItem &item);
    void sync();
    void sendLoad();
    void sendSeek(qint64 ms);
    void send(const QJsonObject &command);
    void followPlayer(bool playing);
    void onAnswerTimeout();
    void onSeekTimer();
    void reportStatus();
    void showError();
    // The reported position, or -1 while a recent seek has not arrived near its target.
    qint64 filterPosition(qint64 ms);

    Engine *m_engine;
    QUuid m_key;
    Send m_send;
    bool m_ready = false;
    bool m_synced = false;
    PlayerState m_wanted;
    PlayerState m_applied;
    QString m_videoId;
    int m_start = 0; // whole seconds, 0 none
    int m_end = 0;
    bool m_liveHint = false;
    int m_initialSerial = 0;
    qint64 m_keptSeek = -1;      // asked before the page was ready
    qint64 m_deferredSeek = -1;  // waiting for the pacing timer
    qint64 m_lastSeekAt = 0;     // wall clock ms
    qint64 m_pendingTarget = -1; // the seek whose arrival the positions wait for
    qint64 m_lastCommandAt = 0;  // wall clock ms
    YouTubePlayerStatus m_status;
    QTimer m_answerTimer;
    QTimer m_seekTimer;
};

} // namespace kelm::media
