// Sums the monitor streams of one loopback capture into one stream of 480-frame stereo
// blocks. The streams arrive in their own fragments and not quite together: a block goes out
// once every stream that is delivering holds a block, or once the fullest holds
// kLeadBlocks of them, so a stream that lags or has paused holds the others back by at most
// that much. Capture thread only.
#pragma once

#include <QHash>
#include <QtGlobal>
#include <functional>
#include <vector>

namespace kelm::platform {

class LoopbackMix
{
public:
    static constexpr int kBlockFrames = 480;
    static constexpr int kLeadBlocks = 3;

    using Deliver = std::function<void(const float *frames, int frameCount)>;

    // A stream must be added before its frames are pushed; removing drops what it holds.
    void addStream(quint32 id);
    void removeStream(quint32 id);
    bool hasStream(quint32 id) const { return m_streams.contains(id); }
    int streamCount() const { return int(m_streams.size()); }

    // Appends stereo frames of a stream (null for silence), then delivers every ready block.
    void push(quint32 id, const float *frames, int frameCount, const Deliver &deliver);

private:
    struct Stream
    {
        std::vector<float> fifo; // interleaved stereo, oldest first
        // Frames that went out without a full block from this stream since it last delivered:
        // past a few blocks it counts as paused and is no longer waited for.
        int starved = 0;
        bool delivering = false;
    };

    static int framesOf(const Stream &s) { return int(s.fifo.size() / 2); }
    bool blockReady() const;
    void mixBlock();

    QHash<quint32, Stream> m_streams;
    std::vector<float> m_block = std::vector<float>(2 * kBlockFrames);
};

} // namespace kelm::platform
