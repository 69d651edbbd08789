/*
 * Runs one embedded page per input and connects its pictures, sound and messages to the program.
 * The constructor wires the host's callbacks and options before it starts the page; a YouTube
 * input goes through startYouTube instead, which may stop to wait for consent and is then run
 * again by onConsentChanged. Later, applyItem compares the record with what was last acted on, or
 * hands it to the player link once there is one. Page messages are offered to the player link,
 * then to the page sound, and what neither takes is logged at a limited rate.
 */
#include "media/webpagesource.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "media/ffmpeg/medialog.h"
#include "media/sourcepictures.h"
#include "media/webhosttable.h"
#include "media/websound.h"
#include "media/youtubeconsent.h"
#include "media/youtubelink.h"
#include "media/youtubeoembed.h"
#include "media/youtubepage.h"
#include "media/youtubeplayerlink.h"
#include "platform/webhost.h"
#include "render/mediacache.h"
#include "sources/sourcetable.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

namespace kelm::media {

namespace {

constexpr int kStatsMs = 5000;
constexpr int kTargetFill = 4800; // 100 ms: page sound arrives in 20 ms blocks with jitter
// In the same unit as kTargetFill, so this is 500 ms.
constexpr int kMaxFill = 24000;
constexpr int kMessageChars = 200;

} // namespace

// The counters start at the record's present values, so back, forward and reload steps made before
// this source existed are not replayed.
BrowserSource::BrowserSource(const InputItem &item, const MediaContext &context, QObject *parent)
    : ExtraSource(item, context, parent)
    , m_backCount(item.media.browserBackCount)
    , m_forwardCount(item.media.browserForwardCount)
    , m_reloadCount(item.media.browserReloadCount)
{
    m_host = platform::createWebHost(this);
    if (!m_host) {
        setStatusText(platform::webView2VersionText());
        return;
    }
    // Runs on the host's capture thread: only the cache (which has its own lock) and copies.
    m_host->setFrameCallback([cache = context.pictures, key = item.key, size = context.outputSize](const QImage &frame) {
        if (cache)
            cache->setImage(key, frame.size() == size ? frame : fitToOutput(frame, size));
    });
    connect(m_host, &platform::WebHost::failed, this, [this](const QString &error) { setStatusText(error); });
    connect(m_host, &platform::WebHost::loadFinished, this, [this](bool ok, const QString &) {
        if (ok)
            setStatusText(QString());
        else if (m_playerLink)
            m_playerLink->reportPageError(QStringLiteral("the player page did not load"), -1);
    });
    connect(m_host, &platform::WebHost::messageReceived, this, &BrowserSource::onMessage);

    m_statsTimer = new QTimer(this);
    m_statsTimer->setInterval(kStatsMs);
    // The delivered rate is written when it first shows and when it moves by a frame a second
    // or a tenth, not every five seconds while it stays put: a steady page filled half the log.
    connect(m_statsTimer, &QTimer::timeout, this,
            [this, width = item.media.width, height = item.media.height, logged = -1.0]() mutable {
                const double rate = m_host->frameRate();
                // At a logged rate of 60 a change must reach 6, so 55 stays quiet and 54 is
                // written; at 5 the threshold is 1. The starting -1 lets the first reading
                // through.
                if (logged >= 0 && std::abs(rate - logged) < std::max(1.0, logged / 10))
                    return;
                logged = rate;
                qCInfo(lcMedia, "Web Browser input %s: %dx%d, %.1f frames/s delivered", qUtf8Printable(key().toString(QUuid::WithoutBraces)),
                       width, height, rate);
            });
    m_statsTimer->start();

    // Every page plays inside this process, so the sound always comes from inside the page; a
    // capture of the process would take the program's own output.
    if (item.type == InputKind::Browser && item.media.captureAudio) {
        static bool told = false;
        if (!told) {
            told = true;
            qCInfo(lcMedia, "Web Browser sound: \"Loopback\" capture takes the sound inside the page here");
        }
    }
    platform::WebHostOptions options;
    options.profileFolder = webInputProfileFolder(item);
    options.muted = true;
    options.readsLocalFiles = !item.fromOutside;
    options.documentScripts = QStringList{pageAudioScript()};
    // Set before start, so the sound script is in place for the first page.
    m_host->setOptions(options);
    registerWebHost(item, m_host);
    const std::shared_ptr<audio::AudioRing> ring = registerAudioBuffered(item.title, kTargetFill, kMaxFill);
    // The buffer callbacks hold a guarded pointer, so a call after the host is gone returns null
    // or does nothing.
    QPointer<platform::WebHost> host(m_host);
    BrowserPageAudio::SharedBuffers buffers{
        [host](qint64 size, const QString &data, bool writable) -> void * {
            return host ? host->createSharedBuffer(size, data, writable) : nullptr;
        },
        [host](void *memory) {
            if (host)
                host->releaseSharedBuffer(memory);
        }};
    m_pageAudio = new BrowserPageAudio(std::move(buffers), ring, this);

    if (item.type == InputKind::YouTube) {
        startYouTube(item);
        return;
    }
    m_host->start(QSize(item.media.width, item.media.height), item.media.url, item.media.css);
    m_currentUrl = item.media.url;
}

BrowserSource::~BrowserSource()
{
    // The page sound goes while the host still lives, because it releases its shared buffers
    // through the host.
    delete m_pageAudio;
    m_pageAudio = nullptr;
    if (m_host) {
        unregisterWebHost(key(), m_host);
        m_host->setFrameCallback({});
        // The player link is a child object and is deleted after this; its command callback then
        // finds the guarded host pointer null and posts nothing.
        delete m_host;
        m_host = nullptr;
    }
}

void BrowserSource::applyItem(const InputItem &item)
{
    if (!m_host)
        return;
    // Once a player link exists it handles the record, and the address and counters below are not
    // looked at.
    if (m_playerLink) {
        m_playerLink->update(item);
        queueEntryTitles(item);
        return;
    }
    if (item.media.url != m_currentUrl) {
        m_currentUrl = item.media.url;
        m_host->navigate(m_currentUrl);
    }
    // A counter that rose by several steps since the last record acts once.
    if (item.media.browserBackCount != m_backCount) {
        m_backCount = item.media.browserBackCount;
        m_host->goBack();
    }
    if (item.media.browserForwardCount != m_forwardCount) {
        m_forwardCount = item.media.browserForwardCount;
        m_host->goForward();
    }
    if (item.media.browserReloadCount != m_reloadCount) {
        m_reloadCount = item.media.browserReloadCount;
        m_host->reload();
    }
}

void BrowserSource::seek(qint64 positionMs)
{
    if (m_playerLink)
        m_playerLink->seek(positionMs);
}

void BrowserSource::startYouTube(const InputItem &item)
{
    Engine *engine = context().engine;
    if (!engine)
        return;
    if (!youtubeconsent::isAccepted()) {
        setStatusText(QCoreApplication::translate("YouTubeInput", "YouTube 약관 동의가 필요합니다 (입력 추가 > YouTube)"));
        // Keeps a repeated call from connecting to the notifier twice.
        if (!m_waitingForConsent) {
            m_waitingForConsent = true;
            connect(youtubeconsent::Notifier::instance(), &youtubeconsent::Notifier::changed, this,
                    &BrowserSource::onConsentChanged);
        }
        return;
    }
    QPointer<platform::WebHost> host(m_host);
    m_playerLink = new YouTubePlayerLink(item, engine, [host](const QString &command) {
        if (host)
            host->postMessage(command);
    }, this);
    const YouTubeInputSettings &youTube = item.media.youTube;
    // Resumes at the saved position only when it is more than a second past the start and before
    // the end: with start 30 and end 90, 45000 ms seeks, while 31000 and 90000 do not. An end of 0
    // sets no upper bound.
    if (item.position > qint64(youTube.start) * 1000 + 1000 && (youTube.end <= 0 || item.position < qint64(youTube.end) * 1000))
        m_playerLink->seek(item.position);

    const QString url = youTubePlayerPageUrl(item, QString());
    // The virtual host must be in place before start requests the page, since youTubePageResponse
    // answers for it.
    if (url.startsWith(QLatin1String("https://")) && url.contains(QLatin1String("/player/youtube/")))
        m_host->setVirtualHost(youTubePageOriginHost(), &youTubePageResponse);
    qCInfo(lcMedia, "YouTube input %s: %s (page %s)", qUtf8Printable(key().toString(QUuid::WithoutBraces)),
           qUtf8Printable(youTube.videoId.isEmpty() ? youTube.list : youTube.videoId),
           qUtf8Printable(url.section(QLatin1Char('?'), 0, 0)));
    // There are two page sizes: a height of 1440 gives 1920x1080, and 480 gives 1280x720.
    m_host->start(youTube.height >= 1080 ? QSize(1920, 1080) : QSize(1280, 720), url, QString());

    if (!youTube.items.isEmpty()) {
        queueEntryTitles(item);
        return;
    }
    if (!youTube.videoTitle.isEmpty())
        return;
    const YouTubeLink link = parseYouTubeLink(youTube.url.isEmpty() ? youTube.videoId : youTube.url);
    if (!link.ok)
        return;
    auto *lookup = new YouTubeOEmbed(this);
    connect(lookup, &YouTubeOEmbed::finished, this, [this, lookup](const OEmbedResult &result) {
        // The lookup is still emitting its signal here, so it is deleted later, from the event
        // loop.
        lookup->deleteLater();
        if (result.ok && m_playerLink && context().engine)
            setYouTubeVideoInfo(*context().engine, key(), result);
    });
    lookup->request(link);
}

void BrowserSource::onConsentChanged()
{
    Engine *engine = context().engine;
    if (!m_waitingForConsent || !youtubeconsent::isAccepted() || !engine || !m_host)
        return;
    // Reads the record as it is now, so edits made while waiting count, and then works on a copy
    // that does not depend on the engine's record staying in place.
    const InputItem *found = engine->findInput(key());
    if (!found)
        return;
    const InputItem item = *found;
    // Cleared first: the connection stays, and this flag makes later consent signals return early.
    m_waitingForConsent = false;
    setStatusText(QString());
    startYouTube(item);
}

void BrowserSource::queueEntryTitles(const InputItem &item)
{
    const QList<YouTubeListItem> &entries = item.media.youTube.items;
    if (entries.isEmpty() || !youtubeconsent::isAccepted() || !context().engine)
        return;
    for (const YouTubeListItem &entry : entries) {
        if (!entry.title.isEmpty() || m_requestedTitles.contains(entry.videoId))
            continue;
        // Marked before the lookup runs, so a failed lookup is not tried again when applyItem
        // queues the same list.
        m_requestedTitles.insert(entry.videoId);
        m_pendingTitles.append({entry.videoId, entry.url});
    }
    fetchNextEntryTitle();
}

void BrowserSource::fetchNextEntryTitle()
{
    // Goes round again only for links that cannot be parsed; the first valid one fills
    // m_titleLookup, which ends the loop, and its finished handler starts the next.
    while (!m_titleLookup && !m_pendingTitles.isEmpty()) {
        const auto [id, url] = m_pendingTitles.takeFirst();
        const YouTubeLink link = parseYouTubeLink(url.isEmpty() ? id : url);
        if (!link.ok)
            continue;
        auto *lookup = new YouTubeOEmbed(this);
        m_titleLookup = lookup;
        connect(lookup, &YouTubeOEmbed::finished, this, [this, lookup, entryId = id](const OEmbedResult &result) {
            lookup->deleteLater();
            // deleteLater leaves the object alive for now, so without this the call below would
            // see a lookup in progress and the chain would stop.
            m_titleLookup = nullptr;
            if (result.ok && context().engine)
                setYouTubeEntryInfo(*context().engine, key(), entryId, result);
            fetchNextEntryTitle();
        });
        lookup->request(link);
    }
}

void BrowserSource::onMessage(const QString &message)
{
    if (m_playerLink && m_playerLink->handleMessage(message))
        return;
    if (m_pageAudio && m_pageAudio->handleMessage(message))
        return;
    int heldBack = 0;
    // A message over the limit is dropped here; the count of such messages goes out with the next
    // one that is logged.
    if (!m_messageLimit.take(&heldBack))
        return;
    if (heldBack > 0)
        qCInfo(lcMedia, "Web Browser input %s: page message %s (%d earlier messages not logged)",
               qUtf8Printable(key().toString(QUuid::WithoutBraces)), qUtf8Printable(message.left(kMessageChars)), heldBack);
    else
        qCInfo(lcMedia, "Web Browser input %s: page message %s", qUtf8Printable(key().toString(QUuid::WithoutBraces)),
               qUtf8Printable(message.left(kMessageChars)));
}

MediaSource *createBrowserSource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    return new BrowserSource(item, setup.context, parent);
}

} // namespace kelm::media
