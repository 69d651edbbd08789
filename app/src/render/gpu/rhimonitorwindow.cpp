/*
 * Shows a bus texture, fitted to a native window, with an optional overlay picture on top.
 * present() calls renderFrame() on the live windows; the first exposed frame builds the swap chain
 * and what depends on it, and later frames reuse these until releaseResources() clears them. The
 * windows borrow the device, shaders, sampler and bus textures through a raw pointer to the
 * compositor's state, so detachFromCompositor() has to run before that state goes.
 */
#include "render/gpu/rhimonitorwindow.h"

#include "render/gpu/rhicompositor.h"
#include "render/gpu/rhicompositor_p.h"

#include <QPlatformSurfaceEvent>
#include <QVulkanInstance>

namespace kelm {

namespace {

template<typename T>
void deleteMonitorResource(T *&resource)
{
    delete resource;
    resource = nullptr;
}

} // namespace

RhiMonitorWindow::RhiMonitorWindow(RhiCompositorState *state, int bus) : m_state(state), m_bus(bus)
{
#if QT_CONFIG(vulkan)
    // The surface type must match the API of the running device and be set before the platform
    // window exists. The instance is held only if Vulkan was the back end that started.
    if (state->device.vulkan) {
        setSurfaceType(QSurface::VulkanSurface);
        setVulkanInstance(state->device.vulkan.get());
        return;
    }
#endif
    setSurfaceType(QSurface::OpenGLSurface);
}

RhiMonitorWindow::~RhiMonitorWindow()
{
    // Needed here because event() of this class is no longer called when the QWindow base destroys
    // the surface.
    releaseResources();
}

void RhiMonitorWindow::detachFromCompositor()
{
    // Comes before destroy(), while the swap chain still has its surface. The surface event sent
    // by destroy() releases once more and finds only null pointers.
    releaseResources();
    // The platform window releases its Vulkan surface through the instance, which dies next.
    destroy();
#if QT_CONFIG(vulkan)
    setVulkanInstance(nullptr);
#endif
    m_state = nullptr;
}

void RhiMonitorWindow::setOverlayImage(const QImage &image)
{
    // Only stored here; the texture is made or replaced in the next frame drawn. A null image
    // takes the overlay away.
    m_overlayImage = image;
    m_overlayDirty = true;
}

bool RhiMonitorWindow::event(QEvent *event)
{
    // The swap chain has to go while the native surface still exists, hence before the base class
    // handles the event. The next renderFrame() on an exposed window builds a new one.
    if (event->type() == QEvent::PlatformSurface
        && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
               == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
        releaseResources();
    return QWindow::event(event);
}

void RhiMonitorWindow::releaseResources()
{
    deleteMonitorResource(m_pipeline);
    deleteMonitorResource(m_busBindings);
    deleteMonitorResource(m_overlayBindings);
    deleteMonitorResource(m_overlayTexture);
    deleteMonitorResource(m_vertexBuffer);
    deleteMonitorResource(m_uniformBuffer);
    deleteMonitorResource(m_renderPass);
    deleteMonitorResource(m_swapChain);
    // The overlay texture is gone, so a kept image is marked for upload again.
    m_overlayDirty = !m_overlayImage.isNull();
}

QRhiShaderResourceBindings *RhiMonitorWindow::createBindings(QRhiTexture *texture)
{
    return createRhiQuadBindings(m_state->rhi(), m_uniformBuffer, texture, m_state->sampler);
}

bool RhiMonitorWindow::createSwapChainResources(QRhi *rhi)
{
    m_swapChain = rhi->newSwapChain();
    m_swapChain->setWindow(this);
    m_swapChain->setFlags(QRhiSwapChain::NoVSync);
    // The descriptor has to be set before createOrResize(). An early return below leaves partial
    // resources, which renderFrame() releases.
    m_renderPass = m_swapChain->newCompatibleRenderPassDescriptor();
    m_swapChain->setRenderPassDescriptor(m_renderPass);
    if (m_swapChain->surfacePixelSize().isEmpty() || !m_swapChain->createOrResize())
        return false;
    // Four vertices for the bus quad and four for the overlay. The uniform buffer below has one
    // block for each, at offsets 0 and uniformStride, so 0 and 256 with the default stride.
    m_vertexBuffer = rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::VertexBuffer, 8 * int(sizeof(video::QuadVertex)));
    m_uniformBuffer = rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, 2 * int(m_state->uniformStride));
    if (!m_vertexBuffer->create() || !m_uniformBuffer->create())
        return false;
    m_busBindings = createBindings(m_state->busTextures[m_bus]);
    m_pipeline = RhiCompositor::createQuadPipeline(rhi, m_state->vertexShader, m_state->fragmentShader, m_renderPass,
                                                   m_busBindings, false, false);
    return m_pipeline != nullptr;
}

void RhiMonitorWindow::updateOverlay(QRhi *rhi, QRhiResourceUpdateBatch *batch)
{
    if (!m_overlayDirty)
        return;
    const bool bgra = rhi->isTextureFormatSupported(QRhiTexture::BGRA8);
    // An image of the same size overwrites the texture in place; another size needs a new one. The
    // bindings refer to the texture and go first.
    if (m_overlayImage.isNull() || !m_overlayTexture || m_overlayTexture->pixelSize() != m_overlayImage.size()) {
        deleteMonitorResource(m_overlayBindings);
        deleteMonitorResource(m_overlayTexture);
        if (!m_overlayImage.isNull()) {
            m_overlayTexture = rhi->newTexture(bgra ? QRhiTexture::BGRA8 : QRhiTexture::RGBA8, m_overlayImage.size());
            if (m_overlayTexture->create())
                m_overlayBindings = createBindings(m_overlayTexture);
            else
                deleteMonitorResource(m_overlayTexture);
        }
    }
    if (m_overlayTexture) {
        const QImage upload = m_overlayImage.convertToFormat(bgra ? QImage::Format_ARGB32_Premultiplied
                                                                  : QImage::Format_RGBA8888_Premultiplied);
        batch->uploadTexture(m_overlayTexture, upload);
    }
    m_overlayDirty = false;
}

void RhiMonitorWindow::renderFrame()
{
    QRhi *rhi = m_state ? m_state->rhi() : nullptr;
    if (!rhi || !m_state->busTextures[m_bus] || !isExposed())
        return;
    if (!m_swapChain && !createSwapChainResources(rhi)) {
        releaseResources();
        return;
    }
    if (m_swapChain->currentPixelSize() != m_swapChain->surfacePixelSize()) {
        // Leaving on an empty surface also keeps zero out of the divisions by the window size
        // below.
        if (m_swapChain->surfacePixelSize().isEmpty() || !m_swapChain->createOrResize())
            return;
    }
    if (rhi->beginFrame(m_swapChain) != QRhi::FrameOpSuccess)
        return;
    // From here to endFrame() there is no early return: a begun frame must be ended, and the batch
    // must reach beginPass().
    QRhiResourceUpdateBatch *batch = rhi->nextResourceUpdateBatch();
    updateOverlay(rhi, batch);

    const QSize window = m_swapChain->currentPixelSize();
    const QSize fitted = m_state->outputSize.scaled(window, Qt::KeepAspectRatio);
    // A 1920x1080 output in a 1600x1200 window fits as 1600x900, which gives x 0, y 150 / 1200 =
    // 0.125, width 1 and height 0.75.
    const QRectF busRect((window.width() - fitted.width()) * 0.5 / window.width(),
                         (window.height() - fitted.height()) * 0.5 / window.height(),
                         double(fitted.width()) / window.width(), double(fitted.height()) / window.height());
    video::QuadVertex vertices[8];
    // The bus picture was drawn by the device, so its row order depends on the framebuffer's Y
    // direction; the overlay is uploaded top row first and passes false.
    video::writeQuadVertices(video::quadFromRect(busRect), rhi->isYUpInFramebuffer(), vertices);
    video::writeQuadVertices(video::quadFromRect(QRectF(0, 0, 1, 1)), false, vertices + 4);
    batch->updateDynamicBuffer(m_vertexBuffer, 0, sizeof(vertices), vertices);
    QByteArray uniforms(int(m_state->uniformStride) * 2, '\0');
    for (int i = 0; i < 2; ++i)
        writeQuadUniformBlock(uniforms.data() + i * int(m_state->uniformStride), rhi, QColor(0, 0, 0, 0), 1.0f, true);
    batch->updateDynamicBuffer(m_uniformBuffer, 0, m_state->uniformStride * 2, uniforms.constData());

    QRhiCommandBuffer *cb = m_swapChain->currentFrameCommandBuffer();
    cb->beginPass(m_swapChain->currentFrameRenderTarget(), QColor(0, 0, 0, 255), {1.0f, 0}, batch);
    cb->setGraphicsPipeline(m_pipeline);
    cb->setViewport(QRhiViewport(0, 0, float(window.width()), float(window.height())));
    const QRhiCommandBuffer::VertexInput input(m_vertexBuffer, 0);
    cb->setVertexInput(0, 1, &input);
    const QRhiCommandBuffer::DynamicOffset busOffset(0, 0);
    cb->setShaderResources(m_busBindings, 1, &busOffset);
    cb->draw(4, 1, 0, 0);
    if (m_overlayBindings) {
        // Selects the second uniform block; the draw below starts at vertex 4, the overlay's quad.
        const QRhiCommandBuffer::DynamicOffset overlayOffset(0, m_state->uniformStride);
        cb->setShaderResources(m_overlayBindings, 1, &overlayOffset);
        cb->draw(4, 1, 4, 0);
    }
    cb->endPass();
    rhi->endFrame(m_swapChain);
}

QWindow *RhiCompositor::createMonitorWindow(int bus)
{
    if (!d->rhi())
        return nullptr;
    // Windows deleted elsewhere leave null pointers, which are dropped here so that the list does
    // not keep growing.
    d->windows.removeAll(QPointer<RhiMonitorWindow>());
    // A bus other than 1 becomes 0, which keeps the index within the two bus textures.
    auto *window = new RhiMonitorWindow(d.get(), bus == 1 ? 1 : 0);
    d->windows.append(window);
    return window;
}

void RhiCompositor::setWindowImage(QWindow *window, const QImage &image)
{
    for (const QPointer<RhiMonitorWindow> &w : std::as_const(d->windows)) {
        if (w && w.data() == window) {
            w->setOverlayImage(image);
            return;
        }
    }
}

void RhiCompositor::present()
{
    for (const QPointer<RhiMonitorWindow> &window : std::as_const(d->windows)) {
        if (window)
            window->renderFrame();
    }
}

} // namespace kelm
