/*
 * Allocates an object that lives until destroy() and drops every callback uncalled.
 */
#include "render/gpu/videoreadback.h"

namespace kelm {

D3D11Readback *D3D11Readback::create(QRhi *)
{
    return new D3D11Readback;
}

bool D3D11Readback::request(QRhiTexture *, Callback callback)
{
    callback = nullptr;
    return false;
}

} // namespace kelm
