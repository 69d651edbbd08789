// Read-back of GPU textures straight from a Direct3D 11 device. That device does not exist on
// this platform, so the object is never ready and refuses every request; the compositor then
// reads its textures back through QRhi. GUI thread only.
#pragma once

#include <QByteArray>
#include <QSize>
#include <functional>

class QRhi;
class QRhiTexture;

namespace kelm {

class D3D11Readback
{
public:
    using Callback = std::function<void(QByteArray pixels, QSize size)>;

    static D3D11Readback *create(QRhi *rhi);
    bool isReady() const { return false; }
    // False: refused, and the callback is destroyed without being called.
    bool request(QRhiTexture *texture, Callback callback);
    void collect() {}
    void destroy() { delete this; }

private:
    D3D11Readback() = default;
};

} // namespace kelm
