// Read-back through staging textures mapped without waiting. Linux devices have no such path:
// this one reports itself unavailable and the compositor reads back through QRhi. GUI thread only.
#pragma once

#include <QByteArray>
#include <QSize>
#include <functional>

class QRhi;
class QRhiTexture;

namespace kelm::video {

class StagingReadback
{
public:
    using Completion = std::function<void(QByteArray bytes, QSize size)>;

    explicit StagingReadback(QRhi *rhi) { Q_UNUSED(rhi); }
    bool isAvailable() const { return false; }
    // False (the completion is dropped) when no copy can start.
    bool copyTexture(QRhiTexture *texture, Completion completion)
    {
        Q_UNUSED(texture);
        Q_UNUSED(completion);
        return false;
    }
    // Runs the completions of finished copies, in the order they started.
    void poll(bool wait) { Q_UNUSED(wait); }
};

} // namespace kelm::video
