// A program or preview monitor that shows a bus texture of the GPU compositor directly, through a
// swap chain of its own on the compositor's device, letterboxed, with an optional overlay image.
// GUI thread only; valid while the compositor's device exists.
#pragma once

#include <QImage>
#include <QWindow>
#include <QtGui/private/qrhi_p.h>

namespace kelm {

struct RhiCompositorState;

class RhiMonitorWindow : public QWindow
{
public:
    RhiMonitorWindow(RhiCompositorState *state, int bus);
    ~RhiMonitorWindow() override;

    int bus() const { return m_bus; }
    // A null image removes the overlay at the next frame.
    void setOverlayImage(const QImage &image);
    // Draws the bus texture the compositor rendered this tick; nothing while not exposed.
    void renderFrame();
    void releaseResources();
    // The compositor and its device are going away: the native surface goes with them, and the
    // window draws nothing from now on.
    void detachFromCompositor();
    bool hasSwapChain() const { return m_swapChain != nullptr; }
    bool hasOverlayTexture() const { return m_overlayTexture != nullptr; }
    QRhiTexture *overlayTexture() const { return m_overlayTexture; }

protected:
    bool event(QEvent *event) override;

private:
    bool createSwapChainResources(QRhi *rhi);
    QRhiShaderResourceBindings *createBindings(QRhiTexture *texture);
    void updateOverlay(QRhi *rhi, QRhiResourceUpdateBatch *batch);

    RhiCompositorState *m_state;
    int m_bus;
    QRhiSwapChain *m_swapChain = nullptr;
    QRhiRenderPassDescriptor *m_renderPass = nullptr;
    QRhiGraphicsPipeline *m_pipeline = nullptr;
    QRhiBuffer *m_vertexBuffer = nullptr;
    QRhiBuffer *m_uniformBuffer = nullptr;
    QRhiShaderResourceBindings *m_busBindings = nullptr;
    QRhiShaderResourceBindings *m_overlayBindings = nullptr;
    QRhiTexture *m_overlayTexture = nullptr;
    QImage m_overlayImage;
    bool m_overlayDirty = false;
};

} // namespace kelm
