// The sources of the news graphics inputs: News Bar and Quote inputs draw their pictures with
// the news renderers only on frames that need it, and publish a staged copy (what an editor
// prepared, not yet on air) under a key of its own. GUI thread.
#pragma once

#include "media/mediasource.h"
#include "media/sourcetable.h"

namespace kelm::news {
class NewsModule;
}

namespace kelm::media {

// The common base of the news graphics sources.
class NewsGfxSource : public ExtraSource
{
    Q_OBJECT

public:
    using ExtraSource::ExtraSource;

    // How many frame pictures the main renderer has had to allocate (a diagnostic count).
    virtual int frameImageAllocations() const = 0;
    // Main pictures drawn so far.
    int renderCount() const { return m_renderCount; }

protected:
    // The engine's news module; null when the engine has none (then nothing is drawn).
    news::NewsModule *newsModule() const;

    int m_renderCount = 0;
};

// A QuoteSource for Quote inputs, a NewsBarSource for News Bar inputs, null for any other kind.
MediaSource *createNewsGfxSource(const InputItem &item, const SourceSetup &setup, QObject *parent);
// The Quote part of that factory.
MediaSource *createQuoteSource(const InputItem &item, const MediaContext &context, QObject *parent);

} // namespace kelm::media
