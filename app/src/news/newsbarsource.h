// The sources of the news graphics inputs: News Bar and Quote inputs draw their pictures with
// the news renderers only on frames that need it, and publish a staged copy (what an editor
// prepared, not yet on air) under a key of its own. GUI thread.
#pragma once

#include "sources/mediasource.h"
#include "sources/sourcetable.h"

namespace kelm::news {

class NewsModule;

// The common base of the news graphics sources.
class NewsGfxSource : public media::ExtraSource
{
    Q_OBJECT

public:
    // stagedKey: where the staged copy is published.
    NewsGfxSource(const InputItem &item, const media::MediaContext &context, QObject *parent, const QUuid &stagedKey);
    // Drops the staged copy: left in the cache it would stay on screen with no source to update it.
    ~NewsGfxSource() override;

    // How many frame pictures the main renderer has had to allocate (a diagnostic count).
    virtual int frameImageAllocations() const = 0;
    // Main pictures drawn so far.
    int renderCount() const { return m_renderCount; }

protected:
    // The engine's news module; null when the engine has none (then nothing is drawn).
    NewsModule *newsModule() const;
    // The staged copy's picture in the media cache, and its removal (nothing when none is there).
    void publishStaged(const QImage &picture);
    void dropStaged();
    bool stagedPublished() const { return m_stagedPublished; }

    int m_renderCount = 0;

private:
    const QUuid m_stagedKey;
    bool m_stagedPublished = false;
};

// A QuoteSource for Quote inputs, a NewsBarSource for News Bar inputs, null for any other kind.
media::MediaSource *createNewsGfxSource(const InputItem &item, const media::SourceSetup &setup, QObject *parent);
// The Quote part of that factory.
media::MediaSource *createQuoteSource(const InputItem &item, const media::MediaContext &context, QObject *parent);

} // namespace kelm::news
