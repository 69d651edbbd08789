// The source of web page inputs (Browser) and YouTube inputs: one off-screen page host per input
// whose pictures go into the media cache and whose sound the page itself hands over (the page
// plays inside this process, so capturing the process would take our own output). A YouTube
// input plays the embedded player page, once the user agreed to the YouTube terms. Everything
// but the frame delivery (the host's capture thread) runs on the GUI thread.
#pragma once

#include "platform/webhost.h"
#include "sources/mediasource.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>

namespace kelm::media {

class BrowserPageAudio;
class YouTubeOEmbed;
class YouTubePlayerLink;

class BrowserSource : public ExtraSource
{
public:
    BrowserSource(const InputItem &item, const MediaContext &context, QObject *parent);
    // The sound first, then the host (out of the host table, its callback cleared), then the rest.
    ~BrowserSource() override;

    void applyItem(const InputItem &item) override;
    void seek(qint64 positionMs) override;

    // Starts the player page, or waits for the YouTube consent with the consent text shown.
    void startYouTube(const InputItem &item);
    // Title lookups of untitled list entries, one at a time, each entry once per source.
    void queueEntryTitles(const InputItem &item);
    void fetchNextEntryTitle();

    platform::WebHost *host() const { return m_host; }
    bool waitingForConsent() const { return m_waitingForConsent; }

private:
    void onMessage(const QString &message);
    void onConsentChanged();

    platform::WebHost *m_host = nullptr;
    BrowserPageAudio *m_pageAudio = nullptr;
    QPointer<YouTubePlayerLink> m_playerLink;
    QPointer<YouTubeOEmbed> m_titleLookup;
    QList<QPair<QString, QString>> m_pendingTitles; // (entry id, entry link)
    QSet<QString> m_requestedTitles;
    bool m_waitingForConsent = false;
    QString m_currentUrl;
    // The navigation counters of the record last acted on.
    int m_backCount = 0;
    int m_forwardCount = 0;
    int m_reloadCount = 0;
    QTimer *m_statsTimer = nullptr;
    // Page lines that no handler took: a page can post without end, the log takes a few a minute.
    platform::LogRateLimit m_messageLimit{20, 60000};
};

struct SourceSetup;

// Browser and YouTube inputs.
MediaSource *createBrowserSource(const InputItem &item, const SourceSetup &setup, QObject *parent);

} // namespace kelm::media
