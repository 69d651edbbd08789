// One video-call input's session: its hidden host page (a WebRTC page of our own whose captured
// pixels are the input's picture), the guest's sound from the page into the input's mixer ring,
// the return picture and the return mix to the page, the page's and the guest's messages, and in
// Connect mode the WebSocket to another switcher's call server. GUI thread, except where a
// member says otherwise.
#pragma once

#include "core/callruntime.h"
#include "core/inputcallsettings.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QWebSocket;

namespace kelm {
class Engine;
class MediaCache;
struct InputItem;
namespace audio {
class AudioRing;
}
namespace media {
class AudioEngine;
}
namespace platform {
class WebHost;
}
} // namespace kelm

namespace kelm::call {

class ReturnVideoHub;
struct AudioTarget;
struct VideoTarget;

// The host name the page is served under inside the web view: a reserved example domain that
// nothing outside resolves. Each session serves its own sub-host of it, so one page can never
// read another session's return media.
inline constexpr char kCallHostName[] = "call.vask.example";
// Page messages longer than this are dropped before they are parsed.
inline constexpr qsizetype kPageMessageLimit = 64 * 1024;

// What a session needs of the program; any pointer may be null.
struct SessionContext
{
    Engine *engine = nullptr;
    MediaCache *mediaCache = nullptr;
    media::AudioEngine *audioEngine = nullptr;
    ReturnVideoHub *returnHub = nullptr;
    QSize outputSize = QSize(1280, 720);
    QJsonArray iceServers;
    bool stamp = false;      // KELM_CALL_STAMP=1: frames carry time codes
    bool forceRelay = false; // KELM_CALL_FORCE_RELAY=1
    // Fills "{{LANG}}" and the "{{tr:…}}" markers of a page file in a translation context.
    std::function<QByteArray(const QByteArray &page, const char *context)> translatePage;
};

// The WebSocket of another switcher's call server for a Connect-mode address: a join link's own
// server, or a typed address (without TLS only for 127.0.0.1 and localhost, port 8098 unless
// given), at "/ws"; *room gets the join link's room.
QUrl callServerUrl(const QString &address, QString *room);

// Every "{{tr:…}}" and "{{trjs:…}}" key of the host page's files, translated in "CallHost".
QStringList hostPageTexts();

class CallSession : public QObject
{
    Q_OBJECT
public:
    CallSession(const InputItem &input, const SessionContext &context, QObject *parent = nullptr);
    ~CallSession() override;

    void applyInput(const InputItem &input);
    void setLink(const QString &link);
    void setIceServers(const QJsonArray &servers);
    void setJoinCode(const QString &code, qint64 expiryMs);
    bool relayOnly() const;
    double pageFps() const;

    // Guest events (Host mode), from the call service.
    void attachGuest(int guestId, const QString &name);
    void releaseGuest(int guestId);
    void deliverSignal(const QJsonObject &message);
    void applyGuestStatus(const QJsonObject &message);
    void restartCall();
    void hangUp();

    QUuid inputKey() const { return m_inputKey; }
    const InputCallSettings &settings() const { return m_settings; }
    const CallRuntime &runtime() const { return m_runtime; }
    qint64 guestAudioFrames() const { return m_guestAudioFrames; }
    int guestLatencyMs() const { return m_guestLatencyMs->load(); }
    bool pageReady() const { return m_pageReady; }
    platform::WebHost *host() const { return m_host; }
    // The configuration the page is sent.
    QJsonObject buildConfig() const;
    QSize pageSize() const;
    // What the page's virtual host answers for path (fonts, page files, the return media reads).
    QByteArray serveHostAsset(const QString &path, QString *mimeType) const;
    // The host the page is served under.
    QString pageHostName() const;

    // Kept for the call service.
    QString lastTallyMessage;
    QString lastGuestConfigMessage;

signals:
    void sendToGuest(int guestId, QJsonObject message);
    void dropGuest(int guestId, QJsonObject lastMessage);
    void chatFromHost(QUuid input, QString from, QString text);
    void runtimeChanged(QUuid input);

private:
    struct MediaShare;
    using PageTranslator = std::function<QByteArray(const QByteArray &, const char *)>;
    static QByteArray serveAsset(const PageTranslator &translate, const QString &path, QString *mimeType);
    // "/media/<secret>/<video|audio>/<generation>/<offset>/<length>": bytes of a return buffer.
    static QByteArray serveMedia(const std::shared_ptr<MediaShare> &share, const QString &path, QString *mimeType);
    // "/media/<secret>/audio/<generation>/since/<counter>".
    static QByteArray returnSoundSince(const MediaShare &share, const QString &generation, const QString &counter);

    void startPage();
    void onPageMessage(const QString &text);
    void postToPage(const QJsonObject &message);
    void sendConfig();
    void setState(int state, const QString &text);
    void clearStats();
    void failWith(const QString &text);
    // Clears the statistics and publishes the call in this state.
    void showState(int state, int health, const QString &statusText, const QString &guestName);
    void schedulePublish();
    void publishRuntime();
    QString partyName() const;
    bool returnEnabled() const;
    QSize returnSize() const;
    int returnKbps() const;
    void setReturnHidden(bool hidden);

    // Return media (callsession_media.cpp).
    void setupShare();
    bool hasVideoBuffer() const;
    bool hasAudioBuffer() const;
    void setupBuffers();
    void setupVideoReturn();
    void releaseBuffers();
    void releaseVideoBuffer();
    void onPcmMessage(const QString &text);
    void notifyVideoFrame(int slot, quint32 sequence, int width, int height);

    // Connect mode (callsession_connect.cpp).
    void connectToHost();
    void dropSocket(bool now);
    void sendJoin(const QString &room);
    void onHostMessage(const QJsonObject &message);
    void onSocketDisconnected();

    QUuid m_inputKey;
    SessionContext m_context;
    InputCallSettings m_settings;
    QString m_title;
    QString m_link;
    CallRuntime m_runtime;
    platform::WebHost *m_host = nullptr;
    bool m_pageReady = false;
    std::shared_ptr<audio::AudioRing> m_guestRing;
    std::shared_ptr<VideoTarget> m_videoTarget;
    std::shared_ptr<AudioTarget> m_audioTarget;
    // The return buffers, ours: the page engine shares no memory, so the page reads them on
    // request from the virtual host under the session's secret path.
    std::shared_ptr<MediaShare> m_share;
    QSize m_videoBufferSize;
    int m_returnOutput = 0;
    int m_videoSubscription = 0;
    int m_audioTap = 0;
    int m_guestId = 0;
    QString m_attachedGuestName;
    std::vector<float> m_pcmScratch;
    qint64 m_guestAudioFrames = 0;
    // Written on the capture thread.
    std::shared_ptr<std::atomic<int>> m_guestLatencyMs;
    QTimer m_runtimeTimer;
    bool m_runtimePending = false;
    QWebSocket *m_socket = nullptr;
    QTimer m_retryTimer;
    QString m_hostName;
    bool m_closing = false;
    QString m_mediaNotice;
    QElapsedTimer m_statsLogClock;
    bool m_returnHidden = false;
};

} // namespace kelm::call
