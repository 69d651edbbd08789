// The source of a VideoDelay input: shows the program as it was a set number of seconds ago.
// Every program frame is copied on the render engine's thread (the GUI thread) and encoded as
// JPEG on the global thread pool into a store keyed by its time; for each new program frame the
// stored frame the delay older is decoded on the pool and published. The store is capped in
// bytes: a delay that needs more is refused with a message on the input until the delay changes.
#pragma once

#include "sources/mediasource.h"
#include "sources/sourcetable.h"

#include <QSize>
#include <memory>

namespace kelm {
class RenderEngine;
struct CpuFrame;
} // namespace kelm

namespace kelm::media {

class VideoDelaySource : public ExtraSource
{
    Q_OBJECT

public:
    static constexpr qint64 kDefaultMaxStoredBytes = qint64(1) << 30; // 1 GiB of JPEG pictures
    static constexpr int kMaxEncodes = 6;                              // encodes in flight
    static constexpr qint64 kKeepExtraNs = 125000000;                 // kept beyond the delay

    // Without a render engine the source shows why it cannot start and does nothing else.
    VideoDelaySource(const InputItem &item, const MediaContext &context, QObject *parent,
                     RenderEngine *renderEngine, qint64 maxStoredBytes = kDefaultMaxStoredBytes);
    ~VideoDelaySource() override;

    void applyItem(const InputItem &item) override;
    // One program frame, from the render engine's frame sink.
    void takeProgramFrame(const CpuFrame &frame);

    // Readings for tests and diagnostics: the store on any thread, the refusal on the GUI thread.
    int storedFrames() const;
    qint64 storedBytes() const;
    bool refused() const { return m_refusalShown; }

    struct State;

private:
    void applyDelay(qint64 delayNs);
    void showRefusal();

    RenderEngine *m_renderEngine = nullptr;
    int m_sinkId = 0;
    std::shared_ptr<State> m_state;
    qint64 m_delayNs = 20000000000LL;
    bool m_recording = true;
    bool m_refusalShown = false;
};

MediaSource *createVideoDelaySource(const InputItem &item, const SourceSetup &setup, QObject *parent);

} // namespace kelm::media
