/*
 * Runs one call input through an embedded web page and keeps the published state of that call
 * current. Startup serves the page from a virtual host and installs a frame callback that feeds
 * the media cache; the page's "ready" message then triggers buffer setup, the first config and the
 * connection or guest announcement. Signalling passes between the page and the other party: over a
 * socket in connect mode, otherwise through sendToGuest and deliverSignal. State changes gather in
 * m_runtime and are published together by a timer. Messages posted before "ready" are dropped, so
 * early setters store their values for that first config.
 */
#include "call/callsession.h"

#include "audio/audioengine.h"
#include "audio/audioring.h"
#include "call/callmessages.h"
#include "call/callprotocol.h"
#include "call/callvocabulary.h"
#include "call/returnvideohub.h"
#include "core/busnames.h"
#include "core/engine.h"
#include "platform/webhost.h"
#include "render/mediacache.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QWebSocket>

namespace kelm::call {

Q_LOGGING_CATEGORY(lcCallSession, "kelm.call.session")

namespace {

constexpr int kGuestRingTargetFrames = 3840; // 80 ms at 48 kHz
constexpr int kGuestRingMaxFrames = 24000;   // 500 ms
constexpr int kRetryMs = 5000;

// The context must equal the one in the QT_TRANSLATE_NOOP marks of this class; with another
// context the lookup fails and the source text comes back.
QString sessionText(const char *text)
{
    return QCoreApplication::translate("kelm::call::CallSession", text);
}

struct HostAsset
{
    const char *path;
    const char *resource;
    const char *mimeType;
};

// Paths are matched exactly by serveAsset, so a request for another name or with a query string
// gets nothing from this table.
constexpr HostAsset kHostAssets[] = {
    {"/host.html", ":/call/host.html", "text/html; charset=utf-8"},
    {"/host.js", ":/call/host.js", "text/javascript; charset=utf-8"},
    {"/icon.svg", ":/call/icon.svg", "image/svg+xml"},
};

QString appName()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("VASK") : name;
}

} // namespace

// The source texts, untranslated. Their "CallHost" context is the one serveAsset hands to the page
// translator, so the two have to stay the same.
QStringList hostPageTexts()
{
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("CallHost", "게스트를 기다리는 중"),
        QT_TRANSLATE_NOOP("CallHost", "연결하는 중"),
        QT_TRANSLATE_NOOP("CallHost", "상대에게 연결하는 중"),
        QT_TRANSLATE_NOOP("CallHost", "링크(QR 코드)로 연결하기를 기다리는 중"),
        QT_TRANSLATE_NOOP("CallHost", "연결하지 못했습니다 (방화벽이 UDP를 막고 있을 수 있습니다)"),
    };
    QStringList list;
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

// A latency of -1 means that no stamped frame has been measured yet. The targets, timers and guest
// ring are created before startPage, which must come last because it can already change the state
// and schedule a publish.
CallSession::CallSession(const InputItem &input, const SessionContext &context, QObject *parent)
    : QObject(parent), m_inputKey(input.key), m_context(context), m_settings(input.call), m_title(input.title),
      m_guestLatencyMs(std::make_shared<std::atomic<int>>(-1))
{
    m_videoTarget = std::make_shared<VideoTarget>();
    m_videoTarget->stamp = context.stamp;
    m_audioTarget = std::make_shared<AudioTarget>();
    m_runtimeTimer.setSingleShot(true);
    // A zero interval fires on the next pass of the event loop, so several state changes made in
    // one handler reach the engine as one publish.
    m_runtimeTimer.setInterval(0);
    connect(&m_runtimeTimer, &QTimer::timeout, this, &CallSession::publishRuntime);
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(kRetryMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &CallSession::connectToHost);
    // Without an audio engine the ring stays null, and the code that clears or resets it checks
    // for that.
    if (m_context.audioEngine)
        m_guestRing = m_context.audioEngine->mixer().addInputBuffered(m_inputKey, m_title, kGuestRingTargetFrames,
                                                                      kGuestRingMaxFrames, true);
    startPage();
}

// The other party is told first, while the signal can still be delivered. The web host was created
// without a parent, so nothing else in the object tree deletes it; it goes after the buffers are
// released.
CallSession::~CallSession()
{
    if (m_socket)
        dropSocket(true);
    if (m_guestId != 0)
        emit dropGuest(m_guestId, bareMessage("ended"));
    releaseBuffers();
    delete m_host;
    m_host = nullptr;
    if (m_guestRing && m_context.audioEngine)
        m_context.audioEngine->mixer().resetInputStrip(m_inputKey);
}

// The input key makes the host name, and with it the page's web origin, different for each input.
// The braces of the UUID are left out because a host name cannot contain them.
QString CallSession::pageHostName() const
{
    return m_inputKey.toString(QUuid::WithoutBraces) + QLatin1Char('.') + QLatin1String(kCallHostName);
}

// If no web host can be created, the session stays alive in the error state with m_host null;
// postToPage and pageFps allow for that.
void CallSession::startPage()
{
    m_host = platform::createWebHost(nullptr);
    if (!m_host) {
        failWith(platform::webView2VersionText());
        return;
    }
    platform::WebHostOptions options;
    options.profileFolder = QStringLiteral("WebView2Call");
    options.disabledFeatures = {QStringLiteral("WebRtcHideLocalIpsWithMdns")};
    options.allowMediaDevices = false;
    options.muted = true;
    options.readsLocalFiles = false;
    m_host->setOptions(options);
    // The share must exist before the next lines copy its pointer, because the request handler
    // keeps that copy and does not look at m_share again.
    setupShare();
    const auto translate = m_context.translatePage;
    const std::shared_ptr<MediaShare> share = m_share;
    // The handler holds the translator and the share by value instead of the session, so answering
    // a request touches no session member.
    m_host->setVirtualHost(pageHostName(), [translate, share](const QString &path, QString *mimeType) {
        if (path.startsWith(QLatin1String("/media/")))
            return serveMedia(share, path, mimeType);
        return serveAsset(translate, path, mimeType);
    });
    const std::shared_ptr<std::atomic<int>> latency = m_guestLatencyMs;
    MediaCache *cache = m_context.mediaCache;
    const QUuid key = m_inputKey;
    const bool stamp = m_context.stamp;
    // The callback captures no session pointer either: the latency is shared, while the cache is a
    // plain pointer and must outlive the callback.
    m_host->setFrameCallback([cache, key, stamp, latency](const QImage &frame) {
        if (cache)
            cache->setImage(key, frame);
        quint64 code = 0;
        if (stamp && readStampTime(frame, &code)) {
            // The current time is cut to its low 40 bits to compare with the stamp. With 5000120
            // now and a stamp of 5000000, 120 ms is stored. A negative difference, as after the 40
            // bits wrap or when the clocks disagree, or one above 9999 leaves the previous value
            // in place.
            const qint64 now = QDateTime::currentMSecsSinceEpoch() & ((qint64(1) << 40) - 1);
            const qint64 delay = now - qint64(code);
            if (delay >= 0 && delay <= 9999)
                latency->store(int(delay));
        }
    });
    connect(m_host, &platform::WebHost::messageReceived, this, &CallSession::onPageMessage);
    connect(m_host, &platform::WebHost::failed, this, [this](const QString &error) { failWith(error); });
    // Only a failed load matters here; a successful one is not enough to talk to the page, which
    // reports "ready" itself.
    connect(m_host, &platform::WebHost::loadFinished, this, [this](bool ok, const QString &) {
        if (!ok)
            failWith(sessionText(QT_TRANSLATE_NOOP("kelm::call::CallSession", "통화 페이지를 열 수 없습니다")));
    });
    // The initial state is set before the load starts, so that an error reported by the load
    // replaces it and not the other way round.
    setState(m_settings.connectMode ? CallConnecting : CallWaiting, QString());
    m_host->start(pageSize(), QStringLiteral("https://%1/host.html").arg(pageHostName()), QString());
}

QByteArray CallSession::serveHostAsset(const QString &path, QString *mimeType) const
{
    if (path.startsWith(QLatin1String("/media/")))
        return serveMedia(m_share, path, mimeType);
    return serveAsset(m_context.translatePage, path, mimeType);
}

// An empty result means nothing is served, and mimeType is then left untouched. Fonts are returned
// byte for byte; the table's assets pass through the name replacement and the translator.
QByteArray CallSession::serveAsset(const PageTranslator &translate, const QString &path, QString *mimeType)
{
    if (path == QLatin1String("/fonts/NotoSansKR-Regular.otf") || path == QLatin1String("/fonts/NotoSansKR-Bold.otf")) {
        // Dropping the seven characters of "/fonts/" leaves the file name. The two exact
        // comparisons above keep the request from reaching other resources.
        QFile font(QLatin1String(":/fonts/") + path.mid(7));
        if (!font.open(QIODevice::ReadOnly))
            return {};
        *mimeType = QStringLiteral("font/otf");
        return font.readAll();
    }
    for (const HostAsset &asset : kHostAssets) {
        if (path != QLatin1String(asset.path))
            continue;
        QFile file(QString::fromLatin1(asset.resource));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QByteArray bytes = file.readAll();
        // The name is filled in before translation, so the translator sees the finished text. It
        // is escaped because it lands in markup.
        bytes.replace("{{APP}}", appName().toHtmlEscaped().toUtf8());
        if (translate)
            bytes = translate(bytes, "CallHost");
        *mimeType = QString::fromLatin1(asset.mimeType);
        return bytes;
    }
    return {};
}

// The new settings are stored even when the page is not ready; the "ready" handler builds
// everything from them, so returning early loses no change. Afterwards old and new are compared,
// so that only the affected parts are rebuilt.
void CallSession::applyInput(const InputItem &input)
{
    const InputCallSettings old = m_settings;
    m_settings = input.call;
    m_title = input.title;
    // A new password counts as a transport change only in connect mode, where this side presents
    // it. For a waiting session it is handled below by ending the guest's call.
    const bool transportChanged = m_settings.connectMode != old.connectMode
                                  || m_settings.connectAddress != old.connectAddress
                                  || m_settings.connectName != old.connectName
                                  || (m_settings.connectMode && m_settings.password != old.password);
    if (!m_pageReady)
        return;
    const bool remote = !m_settings.remote.isEmpty();
    // Only a remote input takes its page size from the quality; other inputs use the output size
    // of the context.
    if (remote && m_settings.quality != old.quality && m_host)
        m_host->resize(pageSize());
    if (m_settings.audioSource != old.audioSource && m_audioTap != 0 && m_context.audioEngine)
        m_context.audioEngine->setMixMinusBus(m_audioTap, audio::busIndexFromName(m_settings.audioSource));
    bool returnToggled = false;
    bool returnMoved = false;
    if (remote) {
        // True only when the return switches between "None" and some source. From "None" to a
        // source compares false with true and toggles; from one source to another compares true
        // with true, and only returnMoved is set.
        returnToggled = (effectiveReturnSource(old) != QLatin1String("None")) != returnEnabled();
        returnMoved = effectiveReturnSource(old) != effectiveReturnSource(m_settings)
                      || old.remoteReturnInput != m_settings.remoteReturnInput;
    }
    // Toggling needs the whole buffer setup and a restarted call further down, while a different
    // source or bandwidth needs only the video return rebuilt.
    if (returnToggled)
        setupBuffers();
    else if (returnMoved || m_settings.videoSource != old.videoSource || m_settings.bandwidth != old.bandwidth)
        setupVideoReturn();
    if (!m_settings.connectMode && m_settings.password != old.password && m_guestId != 0) {
        // The id is copied because releaseGuest clears m_guestId. If a slot of dropGuest has
        // already released this guest, the second release finds no match and does nothing.
        const int guest = m_guestId;
        emit dropGuest(guest, bareMessage("ended"));
        releaseGuest(guest);
    }
    // The config goes out before the restart, so the page knows the new return settings when the
    // guest is announced again.
    sendConfig();
    if (returnToggled && m_guestId != 0)
        restartCall();
    if (transportChanged) {
        // Connecting waits for the event loop, so it runs after this update has finished; with
        // this as context it is cancelled if the session is destroyed first.
        if (m_settings.connectMode)
            QTimer::singleShot(0, this, &CallSession::connectToHost);
        else if (m_socket)
            dropSocket(false);
    }
}

void CallSession::setLink(const QString &link)
{
    if (link == m_link)
        return;
    m_link = link;
    if (m_pageReady)
        sendConfig();
}

void CallSession::setIceServers(const QJsonArray &servers)
{
    m_context.iceServers = servers;
    if (m_pageReady)
        sendConfig();
}

// An empty code forces the expiry to 0, so clearing an already cleared code is seen as no change
// whatever expiry is passed. The code goes into the runtime only, not to the page.
void CallSession::setJoinCode(const QString &code, qint64 expiryMs)
{
    const qint64 expiry = code.isEmpty() ? 0 : expiryMs;
    if (code == m_runtime.joinCode && expiry == m_runtime.joinCodeExpiry)
        return;
    m_runtime.joinCode = code;
    m_runtime.joinCodeExpiry = expiry;
    schedulePublish();
}

// The "External" network of a remote input decides first. Otherwise the relay forced by the
// context yields to p2pOnly.
bool CallSession::relayOnly() const
{
    if (!m_settings.remote.isEmpty() && m_settings.network == QLatin1String("External"))
        return true;
    return m_context.forceRelay && !m_settings.p2pOnly;
}

double CallSession::pageFps() const
{
    return m_host ? m_host->frameRate() : 0.0;
}

QSize CallSession::pageSize() const
{
    if (m_settings.remote.isEmpty())
        return m_context.outputSize;
    return QSize(resolutionWidth(m_settings.quality), resolutionHeight(m_settings.quality));
}

// The two kinds of input keep the choice in different settings: videoSource for an ordinary guest,
// the effective return source for a remote.
bool CallSession::returnEnabled() const
{
    if (m_settings.remote.isEmpty())
        return m_settings.videoSource != QLatin1String("None");
    return effectiveReturnSource(m_settings) != QLatin1String("None");
}

// Remotes get a small fixed picture. An unknown bandwidth name falls back to 1280 x 720, which
// belongs with the 1200 kbps in returnKbps; change the two together.
QSize CallSession::returnSize() const
{
    if (!m_settings.remote.isEmpty())
        return QSize(640, 360);
    if (const QualityPreset *preset = findQualityPreset(m_settings.bandwidth))
        return QSize(preset->width, preset->height);
    return QSize(1280, 720);
}

int CallSession::returnKbps() const
{
    if (!m_settings.remote.isEmpty())
        return 600;
    if (const QualityPreset *preset = findQualityPreset(m_settings.bandwidth))
        return preset->kbps;
    return 1200;
}

// Builds the complete config each time, never a difference, so callers need not track what the
// page already has. The return flags depend on the buffers as well as the settings, so
// setupBuffers or setupVideoReturn has to run before this when either changes.
QJsonObject CallSession::buildConfig() const
{
    const bool remote = !m_settings.remote.isEmpty();
    const bool returnOn = returnEnabled();
    const QSize size = returnSize();
    const double rate = m_context.returnHub ? m_context.returnHub->returnRate() : 30.0;
    QString cardWord;
    if (!remote)
        cardWord = QStringLiteral("CONNECT");
    else if (m_settings.remote == QLatin1String("Camera"))
        cardWord = QStringLiteral("CAMERA");
    const QSize guest = pageSize();
    return QJsonObject{
        {QStringLiteral("t"), QStringLiteral("config")},
        {QStringLiteral("role"), m_settings.connectMode ? QStringLiteral("remote") : QStringLiteral("host")},
        {QStringLiteral("app"), appName()},
        {QStringLiteral("title"), m_title},
        {QStringLiteral("link"), m_link},
        {QStringLiteral("iceServers"), m_settings.p2pOnly ? withoutTurnServers(m_context.iceServers) : m_context.iceServers},
        {QStringLiteral("p2pOnly"), m_settings.p2pOnly},
        {QStringLiteral("icePolicy"), relayOnly() ? QStringLiteral("relay") : QStringLiteral("all")},
        {QStringLiteral("remote"), m_settings.remote},
        {QStringLiteral("remoteStartKbps"), remote ? defaultRemoteKbps(m_settings.quality) * 7 / 10 : 0},
        {QStringLiteral("card"), remote ? sourceDisplayName(m_settings.remote) : serviceBrandName()},
        {QStringLiteral("cardWord"), cardWord},
        {QStringLiteral("lowLatency"), m_settings.lowLatency},
        {QStringLiteral("debug"), m_settings.debugLogging},
        {QStringLiteral("blank"), m_settings.blankOnDisconnect},
        {QStringLiteral("returnVideo"),
         QJsonObject{{QStringLiteral("enabled"), returnOn && hasVideoBuffer()},
                     {QStringLiteral("w"), size.width()},
                     {QStringLiteral("h"), size.height()},
                     {QStringLiteral("kbps"), returnKbps()},
                     {QStringLiteral("fps"), rate},
                     {QStringLiteral("maxFps"), remote ? 15 : 30}}},
        {QStringLiteral("returnAudio"), returnOn && hasAudioBuffer()},
        {QStringLiteral("remoteMaxKbps"), m_settings.remoteBandwidth},
        {QStringLiteral("guestSize"), QJsonObject{{QStringLiteral("w"), guest.width()}, {QStringLiteral("h"), guest.height()}}},
    };
}

void CallSession::sendConfig()
{
    postToPage(buildConfig());
}

// Messages are discarded, not queued, until the page is ready. The "ready" handler makes up for
// the config and the guest announcement by sending both itself.
void CallSession::postToPage(const QJsonObject &message)
{
    if (!m_host || !m_pageReady)
        return;
    m_host->postMessage(QString::fromUtf8(messageText(message)));
}

// A round trip of -1 stands for unknown, since 0 would be a possible reading.
void CallSession::clearStats()
{
    m_runtime.videoStats.clear();
    m_runtime.audioStats.clear();
    m_runtime.route.clear();
    m_runtime.rttMs = -1;
}

QString CallSession::partyName() const
{
    return m_settings.connectMode ? m_hostName : m_attachedGuestName;
}

void CallSession::failWith(const QString &text)
{
    showState(CallError, 3, text, partyName());
}

// Sets every visible field from its arguments and always clears the statistics, unlike setState,
// which derives health and name from the state and keeps the statistics when connected.
void CallSession::showState(int state, int health, const QString &statusText, const QString &guestName)
{
    clearStats();
    m_runtime.health = health;
    m_runtime.state = state;
    m_runtime.statusText = statusText;
    m_runtime.guestName = guestName;
    schedulePublish();
}

// The health test relies on the enum order: states above CallWaiting get 3, the others 0.
// Connecting without a text shows the guest's media notice, and waiting always blanks the name.
void CallSession::setState(int state, const QString &text)
{
    if (state != CallConnected) {
        clearStats();
        m_runtime.health = state > CallWaiting ? 3 : 0;
    }
    m_runtime.state = state;
    m_runtime.statusText = text.isEmpty() && state == CallConnecting ? m_mediaNotice : text;
    m_runtime.guestName = state == CallWaiting ? QString() : partyName();
    schedulePublish();
}

void CallSession::schedulePublish()
{
    if (m_runtimePending)
        return;
    m_runtimePending = true;
    m_runtimeTimer.start();
}

void CallSession::publishRuntime()
{
    // Cleared before the engine and the signal's receivers run, so a change they cause schedules
    // another publish instead of being swallowed.
    m_runtimePending = false;
    if (m_context.engine)
        m_context.engine->setCallRuntime(m_inputKey, m_runtime);
    emit runtimeChanged(m_inputKey);
}

void CallSession::onPageMessage(const QString &text)
{
    // Nothing the page has to say is this long: not even parsed.
    if (text.size() > kPageMessageLimit)
        return;
    // Audio arrives as plain text with a leading A and is split off before parsing; a JSON object
    // cannot begin with that letter. Malformed JSON becomes an empty object whose type matches no
    // branch below.
    if (text.startsWith(QLatin1Char('A'))) {
        onPcmMessage(text);
        return;
    }
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString type = message.value(QLatin1String("t")).toString();
    if (type == QLatin1String("ready")) {
        // The order matters: the flag opens postToPage, and the buffers must exist before the
        // config reports whether return video and audio are available. A guest attached earlier is
        // announced here because attachGuest's own message was dropped.
        m_pageReady = true;
        setupBuffers();
        sendConfig();
        if (m_settings.connectMode)
            connectToHost();
        else if (m_guestId != 0)
            postToPage({{QStringLiteral("t"), QStringLiteral("guest")}, {QStringLiteral("name"), m_attachedGuestName}});
    } else if (type == QLatin1String("signal")) {
        const QJsonObject data = message.value(QLatin1String("data")).toObject();
        if (m_settings.connectMode) {
            if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
                m_socket->sendTextMessage(QString::fromUtf8(messageText(data)));
        } else if (m_guestId != 0) {
            emit sendToGuest(m_guestId, data);
        }
    } else if (type == QLatin1String("state")) {
        const QString state = message.value(QLatin1String("state")).toString();
        if (state == QLatin1String("connected")) {
            m_runtime.state = CallConnected;
            m_runtime.statusText.clear();
            m_runtime.guestName = partyName();
            schedulePublish();
        } else if (state == QLatin1String("connecting")) {
            showState(CallConnecting, 3, m_mediaNotice, partyName());
        } else if (state == QLatin1String("failed") || state == QLatin1String("disconnected")) {
            // A party is an attached guest or, in connect mode, an existing socket. With one the
            // call shows as disconnected and keeps the name; without one it goes back to waiting.
            const bool party = m_guestId != 0 || (m_settings.connectMode && m_socket);
            setState(party ? CallDisconnected : CallWaiting, message.value(QLatin1String("message")).toString());
        }
    } else if (type == QLatin1String("stats")) {
        // Late statistics from an ended call would otherwise refill the fields that clearStats
        // emptied.
        if (m_runtime.state != CallConnected)
            return;
        applyPageStats(message, m_runtime);
        schedulePublish();
        // The first statistics of a remote are logged at once because the clock is not yet valid;
        // after that a line follows only when at least 30 seconds have passed.
        if (!m_settings.remote.isEmpty() && (!m_statsLogClock.isValid() || m_statsLogClock.elapsed() > 29999)) {
            m_statsLogClock.start();
            const QJsonObject video = message.value(QLatin1String("video")).toObject();
            qCInfo(lcCallSession, "Remote %s: %s | loss %.1f%% freezes %d dropped %d | route %s rtt %d ms | page %.1f fps",
                   qUtf8Printable(m_title), qUtf8Printable(m_runtime.videoStats),
                   video.value(QLatin1String("lossPct")).toDouble(), video.value(QLatin1String("freezes")).toInt(),
                   video.value(QLatin1String("dropped")).toInt(), qUtf8Printable(m_runtime.route), m_runtime.rttMs,
                   pageFps());
        }
    } else if (type == QLatin1String("log")) {
        if (m_settings.debugLogging)
            qCInfo(lcCallSession, "Call %s: %s", qUtf8Printable(m_inputKey.toString(QUuid::WithoutBraces)),
                   qUtf8Printable(message.value(QLatin1String("text")).toString().left(2000)));
    } else if (type == QLatin1String("error")) {
        qCWarning(lcCallSession, "Call %s page error: %s", qUtf8Printable(m_inputKey.toString(QUuid::WithoutBraces)),
                  qUtf8Printable(message.value(QLatin1String("text")).toString().left(500)));
    }
}

// The id and name are stored first, which lets the "ready" handler and restartCall announce the
// same guest again later.
void CallSession::attachGuest(int guestId, const QString &name)
{
    m_guestId = guestId;
    m_attachedGuestName = name;
    showState(CallConnecting, 3, m_mediaNotice, name);
    postToPage({{QStringLiteral("t"), QStringLiteral("guest")}, {QStringLiteral("name"), name}});
}

// Wraps the guest's message under "data", the same envelope onPageMessage unwraps in the other
// direction.
void CallSession::deliverSignal(const QJsonObject &message)
{
    postToPage({{QStringLiteral("t"), QStringLiteral("signal")}, {QStringLiteral("data"), message}});
}

// Repeats the announcement for the guest already attached; its id, name and connection are kept.
void CallSession::restartCall()
{
    if (m_settings.connectMode)
        connectToHost();
    else if (m_guestId != 0)
        postToPage({{QStringLiteral("t"), QStringLiteral("guest")}, {QStringLiteral("name"), m_attachedGuestName}});
}

// Ignores 0 and any id that is not the current one, so with guest 5 attached a late release of
// guest 4 changes nothing. It does not emit dropGuest; callers that want the connection closed do
// so first.
void CallSession::releaseGuest(int guestId)
{
    if (guestId == 0 || guestId != m_guestId)
        return;
    m_guestId = 0;
    m_attachedGuestName.clear();
    lastTallyMessage.clear();
    m_mediaNotice.clear();
    lastGuestConfigMessage.clear();
    // The next guest must not inherit a hidden return picture, so this is undone before the
    // hang-up is posted.
    setReturnHidden(false);
    postToPage(bareMessage("hangup"));
    // Sound still buffered from this guest would otherwise play on after the call or into the next
    // one.
    if (m_guestRing)
        m_guestRing->clear();
    showState(CallWaiting, 0, QString(), QString());
}

// The "pip" state only shows or hides the return video, and a missing "on" counts as shown. Any
// other unknown state yields an empty notice, which clears the stored one.
void CallSession::applyGuestStatus(const QJsonObject &message)
{
    const QString state = message.value(QLatin1String("state")).toString();
    if (state == QLatin1String("pip")) {
        setReturnHidden(!message.value(QLatin1String("on")).toBool(true));
        return;
    }
    QString notice;
    if (state == QLatin1String("idle"))
        notice = sessionText(QT_TRANSLATE_NOOP("kelm::call::CallSession", "상대가 화면 공유를 시작하기를 기다리는 중"));
    else if (state == QLatin1String("stopped"))
        notice = sessionText(QT_TRANSLATE_NOOP("kelm::call::CallSession", "상대가 화면 공유를 멈췄습니다"));
    else if (state == QLatin1String("nomedia"))
        notice = sessionText(QT_TRANSLATE_NOOP("kelm::call::CallSession", "상대 기기에서 카메라·화면을 쓸 수 없습니다: %1"))
                     .arg(message.value(QLatin1String("error")).toString().left(120));
    if (notice == m_mediaNotice)
        return;
    m_mediaNotice = notice;
    // In other states the notice is only stored; attachGuest and setState show it once the session
    // is connecting.
    if (m_runtime.state == CallConnecting || (m_runtime.state == CallConnected && !notice.isEmpty())) {
        m_runtime.statusText = notice;
        schedulePublish();
    }
}

// Before the page is ready, or with the return switched off, only the flag is kept. Otherwise the
// video return is rebuilt before the page hears of the change.
void CallSession::setReturnHidden(bool hidden)
{
    if (hidden == m_returnHidden)
        return;
    m_returnHidden = hidden;
    if (m_pageReady && returnEnabled()) {
        setupVideoReturn();
        postToPage({{QStringLiteral("t"), QStringLiteral("returnActive")}, {QStringLiteral("on"), !hidden}});
    }
}

// In connect mode the retry timer stops first, or connectToHost could undo the hang-up seconds
// later, and "bye" is sent before the close because nothing can follow it. That side ends as
// disconnected, while a session with a guest returns to waiting through releaseGuest.
void CallSession::hangUp()
{
    if (m_settings.connectMode) {
        m_retryTimer.stop();
        m_closing = true;
        if (m_socket) {
            m_socket->sendTextMessage(QStringLiteral("{\"t\":\"bye\"}"));
            m_socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
        }
        postToPage(bareMessage("hangup"));
        showState(CallDisconnected, 3, QString(), m_hostName);
        return;
    }
    if (m_guestId == 0)
        return;
    const int guest = m_guestId;
    emit dropGuest(guest, bareMessage("ended"));
    releaseGuest(guest);
}

} // namespace kelm::call
